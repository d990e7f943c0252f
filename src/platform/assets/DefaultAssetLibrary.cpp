/*
 * Serves assets listed in a manifest file: loadManifest fills the id-to-path map and the ordered
 * id-to-kind map, and each getter reads the asset's file when asked. exists decides which
 * requested kinds an id answers, and both list and the batch image read go through it. With live
 * reload, poll paces checks of the manifest's modification time by the clock, reloads the manifest
 * when it changed and reports "change" through the registry's callback.
 */
#include "platform/assets/DefaultAssetLibrary.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/Clock.h"
#include "platform/display/BitmapData.h"
#include "platform/media/Sound.h"
#include "platform/system/ParallelFor.h"
#include "runtime/Error.h"
#include "runtime/List.h"
#include "runtime/Object.h"
#include "runtime/Trace.h"
#include "runtime/Unserializer.h"

namespace platform {

namespace {

// Modification time in milliseconds; nothing when the file cannot be examined.
std::optional<double> modifiedMillis(const std::string& path) {
  std::error_code ec;
  auto t = std::filesystem::last_write_time(path, ec);
  if (ec) return std::nullopt;
  // The file clock's epoch is left to the library, so these values are only compared with each
  // other, never with Clock time.
  return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count());
}

rt::Value fieldOf(const rt::Value& record, const char* name) {
  auto obj = record.object();
  return obj ? obj->getField(name) : rt::Value();
}

}  // namespace

DefaultAssetLibrary::DefaultAssetLibrary(bool liveReload, std::string manifestPath)
    : manifestPath_(std::move(manifestPath)), liveReload_(liveReload) {
  loadManifest();
  if (liveReload_) {
    std::error_code ec;
    // An absolute path keeps the watch on the same file if the working folder changes later; on
    // failure the relative path is kept.
    manifestFullPath_ = std::filesystem::absolute(manifestPath_, ec).string();
    if (ec) manifestFullPath_ = manifestPath_;
    // A manifest missing at start counts as time 0, so its first appearance is seen as a change.
    lastModified_ = modifiedMillis(manifestFullPath_).value_or(0);
    nextCheck_ = Clock::millis() + RELOAD_INTERVAL_MS;
  }
}

bool DefaultAssetLibrary::wantsLiveReload(const std::vector<std::string>& commandLine) {
  return std::find(commandLine.begin(), commandLine.end(), "-livereload") != commandLine.end();
}

void DefaultAssetLibrary::loadManifest() {
  try {
    auto bytes = ByteArray::fromFile(manifestPath_);
    if (!bytes) {
      RT_TRACE("Warning: Could not load asset manifest (bytes was null)");
      return;
    }
    // An empty manifest, or one without a list, lists nothing: it is named as the
    // cause, or the first missing asset would be the only report.
    bytes->position = 0;
    if (bytes->length() == 0) rt::throwText("the file is empty");
    std::string text = bytes->readUTFBytes(bytes->length());
    if (text.empty()) rt::throwText("the file is empty");
    rt::Value value = rt::Unserializer(text).unserialize();
    auto records = value.list();
    if (!records) rt::throwText("it holds no list of records");
    // A record with an unknown type name throws out of this loop, so records after it are not
    // read, while those read before it stay.
    for (int32_t i = 0; i < records->length(); ++i) {
      rt::Value record = records->get(i);
      std::string id = fieldOf(record, "id").toString();
      std::string kindName = fieldOf(record, "type").toString();
      auto kind = assetTypeFromName(kindName);
      path_[id] = fieldOf(record, "path").toString();
      if (!kind) rt::throwText("No such constructor " + kindName);
      type_.set(id, static_cast<int32_t>(*kind));
    }
  } catch (const rt::Error& e) {
    RT_TRACE("Warning: Could not load asset manifest (" + e.value().toString() + ")");
  }
}

std::optional<AssetType> DefaultAssetLibrary::kindOf(const std::string& id) const {
  const rt::Value* v = type_.find(id);
  if (!v) return std::nullopt;
  return static_cast<AssetType>(v->intValue());
}

bool DefaultAssetLibrary::exists(const std::string& id, std::optional<AssetType> requested) const {
  auto stored = kindOf(id);
  if (!stored) return false;
  // Any listed id answers a BINARY request. Examples: MUSIC stored, SOUND asked gives true; BINARY
  // stored, TEXT asked gives true; IMAGE stored, TEXT asked gives false.
  if (!requested || *requested == *stored || *requested == AssetType::BINARY) return true;
  auto audio = [](AssetType t) { return t == AssetType::SOUND || t == AssetType::MUSIC; };
  if (audio(*requested) && audio(*stored)) return true;
  return *stored == AssetType::BINARY && *requested == AssetType::TEXT;
}

bool DefaultAssetLibrary::isLocal(const std::string&, std::optional<AssetType>) const { return true; }

std::string DefaultAssetLibrary::getPath(const std::string& id) const {
  auto it = path_.find(id);
  return it == path_.end() ? std::string() : it->second;
}

ByteArrayPtr DefaultAssetLibrary::getBytes(const std::string& id) { return ByteArray::fromFile(getPath(id)); }

ByteArrayPtr DefaultAssetLibrary::getFont(const std::string& id) { return ByteArray::fromFile(getPath(id)); }

std::shared_ptr<BitmapData> DefaultAssetLibrary::getBitmapData(const std::string& id) {
  const std::string path = getPath(id);
  auto bytes = ByteArray::fromFile(path);
  if (!bytes) {
    reportUnreadableImage(path, "Cannot read image file " + path);
    return nullptr;
  }
  std::string why;
  auto image = BitmapData::fromPngOnDemand(std::move(bytes->data), path, &why);
  if (!image) reportUnreadableImage(path, "Cannot decode image file " + path + ": " + why);
  return image;
}

std::vector<std::shared_ptr<BitmapData>> DefaultAssetLibrary::decodeBitmapsAhead(const std::vector<std::string>& ids) {
  std::vector<std::string> paths;
  paths.reserve(ids.size());
  // Paths are looked up here, on the calling thread, so the worker threads only read files; ids
  // that are not images get an empty path and stay null.
  for (auto& id : ids) paths.push_back(exists(id, AssetType::IMAGE) ? getPath(id) : std::string());
  std::vector<std::shared_ptr<BitmapData>> images(ids.size());
  parallelFor(paths.size(), workerThreads(), [&](size_t i) {
    if (paths[i].empty()) return;
    if (auto bytes = ByteArray::fromFile(paths[i]))
      images[i] = BitmapData::fromPng(bytes->data.data(), bytes->data.size());
  });
  return images;
}

void DefaultAssetLibrary::reportUnreadableImage(const std::string& path, const std::string& message) {
  // insert reports whether the path was new, so each path is traced at most once for the life of
  // the library.
  if (reportedImages_.insert(path).second) RT_TRACE(message);
}

std::shared_ptr<Sound> DefaultAssetLibrary::getSound(const std::string& id) {
  // The flag is true only when the manifest lists the id as MUSIC; getMusic below passes true
  // whatever the kind.
  return Sound::load(getPath(id), kindOf(id) == AssetType::MUSIC);
}

std::shared_ptr<Sound> DefaultAssetLibrary::getMusic(const std::string& id) { return Sound::load(getPath(id), true); }

std::vector<std::string> DefaultAssetLibrary::list(std::optional<AssetType> type) const {
  std::vector<std::string> out;
  // Walks ids in manifest order; with a kind given, exists' rules apply, so asking for BINARY
  // lists every id.
  for (auto& entry : type_)
    if (!type || exists(entry.first, type)) out.push_back(entry.first);
  return out;
}

void DefaultAssetLibrary::poll() {
  if (!liveReload_) return;
  int64_t now = Clock::millis();
  if (now < nextCheck_) return;
  // A repeating timer: one check however many intervals passed, then the next one.
  while (nextCheck_ <= now) nextCheck_ += RELOAD_INTERVAL_MS;
  watchManifest();
}

void DefaultAssetLibrary::watchManifest() {
  // A manifest that cannot be examined (being rewritten, or removed) counts as
  // unchanged; the next check looks again.
  auto modified = modifiedMillis(manifestFullPath_);
  if (!modified || *modified <= lastModified_) return;
  lastModified_ = *modified;
  loadManifest();
  // The manifest is reloaded before the event, so listeners told of the change already see the new
  // entries.
  if (eventCallback) eventCallback(*this, "change");
}

}  // namespace platform
