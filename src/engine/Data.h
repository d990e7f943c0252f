#pragma once
// Loads the game data once per run and owns it: the four data files, the behaviour
// definitions, every resource by id and by name, and the cache of loaded images and
// font descriptions. It also switches texture atlases on and off.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetLoader.h"
#include "engine/io/AbstractReader.h"
#include "engine/models/Resource.h"
#include "platform/xml/XmlElement.h"
#include "runtime/ClassInfo.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflect.h"

namespace com::quentyl {

class Data : public rt::Object {
  RT_OBJECT(Data)
 public:
  static constexpr const char* LOADER_CLASS = "scripts.MyAssets";

  // Checks that game.xml has content; raises the start-up error text otherwise.
  Data();

  // The one Data, created and loaded on the first call with the project tables
  // "scripts.MyAssets". Loading errors (unreadable files, missing required attributes
  // or elements) leave this call as text errors.
  static std::shared_ptr<Data> get();
  // The same with the given project tables instead of "scripts.MyAssets" (tests,
  // tools and benchmarks).
  static std::shared_ptr<Data> getWith(std::shared_ptr<AssetLoader> loader);
  // Forgets the loaded data and the game model built from it.
  static void reset();

  virtual void updatePreloader(int32_t percent);
  virtual void loadAll();
  virtual void loadReaders();
  virtual void loadBehaviors();
  virtual void loadResources();
  virtual void readResourceXML(const platform::XmlElement& root);
  virtual models::ResourcePtr readResource(int32_t ID, int32_t atlasID, const std::string& type,
                                           const std::string& name, const platform::XmlElement& xml);
  // The resources that are instances of the class (subclasses included), in the order
  // resources.xml first listed their ids.
  virtual std::vector<models::ResourcePtr> getResourcesOfType(const rt::ClassInfo& type);
  virtual std::vector<models::ResourcePtr> getAllActorTypes();
  // The image cached under key, fetched from path (registry cache off) when missing;
  // a DeferredImage filed under the key is read from its own path now.
  virtual rt::Value getGraphicAsset(const std::string& key, const std::string& path);
  // Reads the images of the atlas's members ahead, several at a time, then loads their
  // graphics in member order.
  virtual void loadAtlas(int32_t atlasID);
  virtual void unloadAtlas(int32_t atlasID);

  std::shared_ptr<AssetLoader> loader;
  rt::Value preloader;
  std::vector<std::shared_ptr<io::AbstractReader>> readers;
  platform::XmlElement gameXML;
  platform::XmlElement resourceListXML;
  platform::XmlElement sceneListXML;
  platform::XmlElement behaviorListXML;
  rt::IntMapPtr scenesXML;
  // Resource id -> Resource (null for an element no reader accepts).
  rt::IntMapPtr resources;
  // Name -> Resource; sprites under "Sprite_" + name.
  rt::StringMapPtr resourceMap;
  // Asset cache: file name without folder and kind prefix -> image (or a
  // DeferredImage until it is first needed) or font text.
  rt::StringMapPtr resourceAssets;
  // Behaviour id -> Behavior definition.
  rt::IntMapPtr behaviors;

  static inline std::shared_ptr<Data> instance;
  static inline std::shared_ptr<AssetLoader> theLoader;

 private:
  // Decodes the images the members' graphics will ask for, on several threads, into
  // resourceAssets; an image that cannot be read is left to getGraphicAsset.
  void decodeAhead(const std::vector<models::ResourcePtr>& members);
  static std::shared_ptr<Data> create(std::shared_ptr<AssetLoader> loader, bool byName);
};

using DataPtr = std::shared_ptr<Data>;

}  // namespace com::quentyl
