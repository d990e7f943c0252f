#pragma once
// The game's asset library. It learns which assets exist from the manifest, a file in
// the working folder listing every asset's id, file path and kind in the save-store
// serialization text, and loads each asset from its file on demand. With live reload
// it checks the manifest's modification time every 2000 ms (driven by poll) and reads
// it again when it changed, then reports "change" to the registry.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/AssetLibrary.h"
#include "runtime/OrderedMap.h"

namespace platform {

class DefaultAssetLibrary : public AssetLibrary {
 public:
  static constexpr const char* MANIFEST = "manifest";
  static constexpr int64_t RELOAD_INTERVAL_MS = 2000;

  // Reads the manifest at once; manifestPath is relative to the working folder.
  explicit DefaultAssetLibrary(bool liveReload = false, std::string manifestPath = MANIFEST);

  // True when the command line holds the exact argument "-livereload".
  static bool wantsLiveReload(const std::vector<std::string>& commandLine);

  bool exists(const std::string& id, std::optional<AssetType> type) const override;
  std::shared_ptr<BitmapData> getBitmapData(const std::string& id) override;
  // Reads and decodes the image files on several threads.
  std::vector<std::shared_ptr<BitmapData>> decodeBitmapsAhead(const std::vector<std::string>& ids) override;
  ByteArrayPtr getBytes(const std::string& id) override;
  ByteArrayPtr getFont(const std::string& id) override;
  std::shared_ptr<Sound> getMusic(const std::string& id) override;
  std::string getPath(const std::string& id) const override;
  std::shared_ptr<Sound> getSound(const std::string& id) override;
  bool isLocal(const std::string& id, std::optional<AssetType> type) const override;
  std::vector<std::string> list(std::optional<AssetType> type) const override;
  void poll() override;

  // Asynchronous loads (DefaultAssetLibraryLoads.cpp): the matching get operation runs
  // on the worker of AssetLoadQueue and the handler gets the result on the main thread
  // (null, or empty text, when there is none).
  void loadBitmapData(const std::string& id, std::function<void(std::shared_ptr<BitmapData>)> handler);
  void loadBytes(const std::string& id, std::function<void(ByteArrayPtr)> handler);
  void loadFont(const std::string& id, std::function<void(ByteArrayPtr)> handler);
  void loadSound(const std::string& id, std::function<void(std::shared_ptr<Sound>)> handler);
  void loadMusic(const std::string& id, std::function<void(std::shared_ptr<Sound>)> handler);
  // The bytes read as UTF-8 text.
  void loadText(const std::string& id, std::function<void(std::string)> handler);

  // Reads the manifest into path and type. Entries are only added or replaced; a
  // missing or unreadable manifest traces a warning and keeps what was read.
  void loadManifest();

  bool liveReload() const { return liveReload_; }

 private:
  std::optional<AssetType> kindOf(const std::string& id) const;
  void loadSoundAs(const std::string& path, bool streamed, std::function<void(std::shared_ptr<Sound>)> handler);
  void watchManifest();
  // Traces an image file that cannot be read or decoded, once per path, so that a
  // broken image asked for again and again does not flood the trace.
  void reportUnreadableImage(const std::string& path, const std::string& message);

  std::string manifestPath_;
  std::string manifestFullPath_;
  std::map<std::string, std::string> path_;
  // Ids in the order the manifest first listed them.
  rt::OrderedMap<std::string, rt::StringKeyHash, rt::StringKeyEq> type_;
  bool liveReload_;
  double lastModified_ = 0;
  int64_t nextCheck_ = 0;
  std::set<std::string> reportedImages_;
};

}  // namespace platform
