#pragma once
// The base of asset libraries. The registry (Assets) asks a library whether an id
// exists for a kind and then fetches it; a library tells the registry that its
// contents changed through eventCallback ("change").

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetType.h"
#include "platform/assets/ByteArray.h"

namespace platform {

class BitmapData;
class Sound;

class AssetLibrary {
 public:
  AssetLibrary() = default;
  AssetLibrary(const AssetLibrary&) = delete;
  AssetLibrary& operator=(const AssetLibrary&) = delete;
  virtual ~AssetLibrary() = default;

  // No kind (nullopt) means any kind.
  virtual bool exists(const std::string& id, std::optional<AssetType> type) const;
  // The image's file is read and checked now, its pixels may be decoded only when first
  // needed (BitmapData::fromPngOnDemand).
  virtual std::shared_ptr<BitmapData> getBitmapData(const std::string& id);
  // Reads and decodes the images ahead of their getBitmapData, several at a time, without reporting
  // anything: one that cannot be read or decoded is null (getBitmapData then reports
  // it). The base library reads none ahead (all null).
  virtual std::vector<std::shared_ptr<BitmapData>> decodeBitmapsAhead(const std::vector<std::string>& ids);
  virtual ByteArrayPtr getBytes(const std::string& id);
  // A platform font is the font file's data; nothing in the game draws with one.
  virtual ByteArrayPtr getFont(const std::string& id);
  virtual std::shared_ptr<Sound> getMusic(const std::string& id);
  virtual std::string getPath(const std::string& id) const;
  virtual std::shared_ptr<Sound> getSound(const std::string& id);
  // The bytes of getBytes as text; empty when there are none.
  virtual std::string getText(const std::string& id);
  virtual bool isLocal(const std::string& id, std::optional<AssetType> type) const;
  virtual std::vector<std::string> list(std::optional<AssetType> type) const;

  // Called by the main loop through Assets::poll; libraries that watch files use it.
  virtual void poll() {}

  // Set by the registry when it registers the library.
  std::function<void(AssetLibrary& library, const std::string& event)> eventCallback;
};

}  // namespace platform
