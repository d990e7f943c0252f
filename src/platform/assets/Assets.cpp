/*
 * Keeps the process-wide registry of named asset libraries and answers requests by splitting each
 * id into a library name and a symbol. Lookups go through resolve; the typed getters also go
 * through find, which checks the kind and traces misses. Bitmaps, fonts, sounds and music pass
 * through per-kind caches keyed by the full id. Each registered library gets an event callback
 * that drops that library's cache entries on "change" and then tells the change listeners.
 */
#include "platform/assets/Assets.h"

#include <map>

#include "platform/assets/DefaultAssetLibrary.h"
#include "runtime/Trace.h"

namespace platform {

namespace {

struct Registry {
  std::map<std::string, std::shared_ptr<AssetLibrary>> libraries;
  std::map<std::string, std::shared_ptr<BitmapData>> bitmaps;
  std::map<std::string, ByteArrayPtr> fonts;
  std::map<std::string, std::shared_ptr<Sound>> sounds;
  std::map<std::string, std::shared_ptr<Sound>> music;
  std::vector<std::function<void(const std::string&)>> changeListeners;
  bool initialized = false;
};

// A function-local static, so the registry is built on first use and shared by every static member
// of Assets.
Registry& registry() {
  static Registry r;
  return r;
}

struct Target {
  std::shared_ptr<AssetLibrary> library;
  std::string symbol;
};

// The library named before the first colon ("default" when there is none or it is
// empty) and the id inside that library.
Target resolve(const std::string& id) {
  // Examples: "ui:btn" gives library "ui" and "btn"; ":btn" gives "default" and "btn"; "a:b:c"
  // gives "a" and "b:c". An unregistered name gives a null library.
  std::string name = "default";
  std::string symbol = id;
  if (auto colon = id.find(':'); colon != std::string::npos) {
    if (colon > 0) name = id.substr(0, colon);
    symbol = id.substr(colon + 1);
  }
  auto& libs = registry().libraries;
  auto it = libs.find(name);
  return {it == libs.end() ? nullptr : it->second, symbol};
}

// The library and symbol when the id exists for the kind; traces the miss otherwise.
std::optional<Target> find(const std::string& id, AssetType type) {
  Target t = resolve(id);
  if (!t.library) {
    auto colon = id.find(':');
    // Rebuilds the name the same way resolve chose it, so the trace names the library that was
    // looked for.
    RT_TRACE("[Assets] There is no asset library named \"" +
             (colon == std::string::npos || colon == 0 ? std::string("default") : id.substr(0, colon)) + "\"");
    return std::nullopt;
  }
  if (!t.library->exists(t.symbol, type)) {
    RT_TRACE(std::string("[Assets] There is no ") + assetTypeName(type) + " asset with an ID of \"" + id + "\"");
    return std::nullopt;
  }
  return t;
}

void dropCachedIdsOf(const std::string& libraryName) {
  auto belongs = [&](const std::string& id) {
    auto colon = id.find(':');
    std::string name = (colon == std::string::npos || colon == 0) ? "default" : id.substr(0, colon);
    return name == libraryName;
  };
  auto prune = [&](auto& cache) {
    for (auto it = cache.begin(); it != cache.end();) it = belongs(it->first) ? cache.erase(it) : std::next(it);
  };
  prune(registry().bitmaps);
  prune(registry().fonts);
  prune(registry().sounds);
  prune(registry().music);
}

// With useCache false the cache is neither read nor written. With it on, only non-null results are
// stored, so a miss is tried again on the next call.
template <class Cache, class Fetch>
auto cached(Cache& cache, const std::string& id, bool useCache, Fetch fetch) -> typename Cache::mapped_type {
  if (useCache) {
    if (auto it = cache.find(id); it != cache.end()) return it->second;
  }
  auto value = fetch();
  if (useCache && value) cache[id] = value;
  return value;
}

}  // namespace

void Assets::registerLibrary(const std::string& name, std::shared_ptr<AssetLibrary> library) {
  auto& r = registry();
  if (auto old = r.libraries.find(name); old != r.libraries.end()) {
    // The replaced library stops reaching the registry: its later "change" events no longer drop
    // caches or notify listeners under this name.
    old->second->eventCallback = nullptr;
    // Cached assets came from the old library, so they are dropped before the new one serves the
    // name.
    dropCachedIdsOf(name);
  }
  if (!library) {
    r.libraries.erase(name);
    return;
  }
  library->eventCallback = [name](AssetLibrary&, const std::string& event) {
    if (event != "change") return;
    dropCachedIdsOf(name);
    // Copied so that a listener that adds listeners does not invalidate the loop over them.
    auto listeners = registry().changeListeners;
    for (auto& l : listeners) l(name);
  };
  r.libraries[name] = std::move(library);
}

void Assets::unregisterLibrary(const std::string& name) { registerLibrary(name, nullptr); }

std::shared_ptr<AssetLibrary> Assets::getLibrary(const std::string& name) {
  auto& libs = registry().libraries;
  auto it = libs.find(name);
  return it == libs.end() ? nullptr : it->second;
}

void Assets::initialize(const std::vector<std::string>& commandLine) {
  auto& r = registry();
  // A second call returns here, keeping the first default library and its live-reload setting.
  if (r.initialized) return;
  registerLibrary("default", std::make_shared<DefaultAssetLibrary>(DefaultAssetLibrary::wantsLiveReload(commandLine)));
  r.initialized = true;
}

bool Assets::isInitialized() { return registry().initialized; }

bool Assets::exists(const std::string& id, std::optional<AssetType> type) {
  Target t = resolve(id);
  return t.library && t.library->exists(t.symbol, type);
}

std::vector<std::string> Assets::list(std::optional<AssetType> type) {
  std::vector<std::string> out;
  for (auto& [name, lib] : registry().libraries) {
    // Ids of "default" are listed bare and others as "name:id", so each listed id resolves back to
    // its library; libraries come in name order.
    for (auto& id : lib->list(type)) out.push_back(name == "default" ? id : name + ":" + id);
  }
  return out;
}

std::string Assets::getPath(const std::string& id) {
  Target t = resolve(id);
  // Unlike the typed getters, there is no kind check and no trace; an unknown library gives empty
  // text.
  return t.library ? t.library->getPath(t.symbol) : std::string();
}

std::string Assets::getText(const std::string& id) {
  auto t = find(id, AssetType::TEXT);
  return t ? t->library->getText(t->symbol) : std::string();
}

ByteArrayPtr Assets::getBytes(const std::string& id) {
  auto t = find(id, AssetType::BINARY);
  return t ? t->library->getBytes(t->symbol) : nullptr;
}

std::shared_ptr<BitmapData> Assets::getBitmapData(const std::string& id, bool useCache) {
  return cached(registry().bitmaps, id, useCache, [&]() -> std::shared_ptr<BitmapData> {
    auto t = find(id, AssetType::IMAGE);
    return t ? t->library->getBitmapData(t->symbol) : nullptr;
  });
}

std::vector<std::shared_ptr<BitmapData>> Assets::decodeBitmapsAhead(const std::vector<std::string>& ids) {
  std::vector<std::shared_ptr<BitmapData>> images(ids.size());
  // One batch per run of ids of one library.
  for (size_t i = 0; i < ids.size();) {
    // Example: ids "a", "b", "ui:c", "d" make three batches: default with a and b, ui with c, then
    // default with d. Ids of an unregistered library leave null entries.
    Target t = resolve(ids[i]);
    std::vector<std::string> symbols{t.symbol};
    size_t end = i + 1;
    for (; end < ids.size(); ++end) {
      Target u = resolve(ids[end]);
      if (u.library != t.library) break;
      symbols.push_back(u.symbol);
    }
    if (t.library) {
      auto batch = t.library->decodeBitmapsAhead(symbols);
      // A library that returns fewer images than symbols leaves the rest null; extra images are
      // ignored.
      for (size_t k = 0; k < batch.size() && i + k < end; ++k) images[i + k] = std::move(batch[k]);
    }
    i = end;
  }
  return images;
}

ByteArrayPtr Assets::getFont(const std::string& id, bool useCache) {
  return cached(registry().fonts, id, useCache, [&]() -> ByteArrayPtr {
    auto t = find(id, AssetType::FONT);
    return t ? t->library->getFont(t->symbol) : nullptr;
  });
}

std::shared_ptr<Sound> Assets::getSound(const std::string& id, bool useCache) {
  return cached(registry().sounds, id, useCache, [&]() -> std::shared_ptr<Sound> {
    auto t = find(id, AssetType::SOUND);
    return t ? t->library->getSound(t->symbol) : nullptr;
  });
}

std::shared_ptr<Sound> Assets::getMusic(const std::string& id, bool useCache) {
  return cached(registry().music, id, useCache, [&]() -> std::shared_ptr<Sound> {
    auto t = find(id, AssetType::MUSIC);
    return t ? t->library->getMusic(t->symbol) : nullptr;
  });
}

void Assets::clearCache() {
  registry().bitmaps.clear();
  registry().fonts.clear();
  registry().sounds.clear();
  registry().music.clear();
}

void Assets::poll() {
  // A library's poll may register or replace libraries through its callback.
  auto libs = registry().libraries;
  for (auto& [name, lib] : libs) lib->poll();
}

void Assets::addChangeListener(std::function<void(const std::string&)> listener) {
  registry().changeListeners.push_back(std::move(listener));
}

void Assets::reset() {
  auto& r = registry();
  // Callbacks are cleared first, so a library still held elsewhere cannot call into the emptied
  // registry or notify the old listeners.
  for (auto& [name, lib] : r.libraries) lib->eventCallback = nullptr;
  // Assigning a fresh Registry also sets initialized back to false, so a later initialize builds a
  // new default library.
  r = Registry();
}

}  // namespace platform
