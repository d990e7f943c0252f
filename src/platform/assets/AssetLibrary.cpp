/*
 * Gives the base library's defaults: it holds no assets, so lookups answer false, null or empty.
 * decodeBitmapsAhead returns one null per requested id, and isLocal says true.
 */
#include "platform/assets/AssetLibrary.h"

namespace platform {

bool AssetLibrary::exists(const std::string&, std::optional<AssetType>) const { return false; }
std::shared_ptr<BitmapData> AssetLibrary::getBitmapData(const std::string&) { return nullptr; }
std::vector<std::shared_ptr<BitmapData>> AssetLibrary::decodeBitmapsAhead(const std::vector<std::string>& ids) {
  return std::vector<std::shared_ptr<BitmapData>>(ids.size());
}
ByteArrayPtr AssetLibrary::getBytes(const std::string&) { return nullptr; }
ByteArrayPtr AssetLibrary::getFont(const std::string&) { return nullptr; }
std::shared_ptr<Sound> AssetLibrary::getMusic(const std::string&) { return nullptr; }
std::string AssetLibrary::getPath(const std::string&) const { return {}; }
std::shared_ptr<Sound> AssetLibrary::getSound(const std::string&) { return nullptr; }
bool AssetLibrary::isLocal(const std::string&, std::optional<AssetType>) const { return true; }
std::vector<std::string> AssetLibrary::list(std::optional<AssetType>) const { return {}; }

// Built on getBytes, so a subclass that overrides getBytes gets text without overriding this
// method.
std::string AssetLibrary::getText(const std::string& id) {
  auto bytes = getBytes(id);
  if (!bytes) return {};
  return bytes->toString();
}

}  // namespace platform
