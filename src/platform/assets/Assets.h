#pragma once
// The asset registry: libraries registered by name, and requests by id. An id
// "name:rest" asks the library "name" for "rest"; an id without a colon asks the
// library "default". A request for an id the library does not hold for that kind
// traces the miss and gives nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/AssetType.h"
#include "platform/assets/ByteArray.h"

namespace platform {

class Assets {
 public:
  // Registers (or replaces) the library under name and sets its event callback.
  static void registerLibrary(const std::string& name, std::shared_ptr<AssetLibrary> library);
  static void unregisterLibrary(const std::string& name);
  static std::shared_ptr<AssetLibrary> getLibrary(const std::string& name);

  // Creates the DefaultAssetLibrary (reading the manifest in the working folder) and
  // registers it as "default", once per process; later calls do nothing. With the
  // argument "-livereload" the library watches the manifest.
  static void initialize(const std::vector<std::string>& commandLine);
  static bool isInitialized();

  static bool exists(const std::string& id, std::optional<AssetType> type = std::nullopt);
  static std::vector<std::string> list(std::optional<AssetType> type = std::nullopt);
  static std::string getPath(const std::string& id);

  static std::string getText(const std::string& id);
  static ByteArrayPtr getBytes(const std::string& id);
  static std::shared_ptr<BitmapData> getBitmapData(const std::string& id, bool useCache = true);
  // Images read ahead of their getBitmapData(id, false), several at a time and without
  // the cache or any report: null for each that its library does not read ahead or
  // that cannot be read (getBitmapData reports those).
  static std::vector<std::shared_ptr<BitmapData>> decodeBitmapsAhead(const std::vector<std::string>& ids);
  static ByteArrayPtr getFont(const std::string& id, bool useCache = true);
  static std::shared_ptr<Sound> getSound(const std::string& id, bool useCache = true);
  static std::shared_ptr<Sound> getMusic(const std::string& id, bool useCache = true);

  // Drops every cached bitmap, font and sound.
  static void clearCache();
  // Lets libraries watch their files; the main loop calls it once per cycle.
  static void poll();

  // Called after a library reported "change" (its cache entries are dropped first).
  static void addChangeListener(std::function<void(const std::string& libraryName)> listener);

  // Forgets every library, cache entry and listener (tests).
  static void reset();
};

}  // namespace platform
