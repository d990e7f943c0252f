/*
 * Loads the game data once per run and serves it afterwards. get or getWith create the single
 * Data, whose constructor checks game.xml. loadAll then parses the data files, builds the readers,
 * reads the behaviours, lets the project tables fill the asset cache, turns each resources.xml
 * element into a Resource through the first reader that accepts its element name, and takes the
 * scene list from the tables. The result stays in the static instance until reset. During play,
 * loadAtlas and unloadAtlas switch the graphics of an atlas's members on and off, and
 * getGraphicAsset serves images from the shared cache.
 */
#include "engine/Data.h"

#include <unordered_set>

#include "engine/DeferredImage.h"
#include "engine/behavior/Behavior.h"
#include "engine/io/ActorTypeReader.h"
#include "engine/io/BackgroundReader.h"
#include "engine/io/BehaviorReader.h"
#include "engine/io/DataValues.h"
#include "engine/io/FontReader.h"
#include "engine/io/SoundReader.h"
#include "engine/io/SpriteReader.h"
#include "engine/io/TilesetReader.h"
#include "engine/models/Font.h"
#include "engine/models/GameModel.h"
#include "engine/models/actor/ActorType.h"
#include "engine/models/actor/Animation.h"
#include "engine/models/actor/Sprite.h"
#include "engine/models/scene/Tileset.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "platform/xml/XmlDocument.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"

namespace com::quentyl {

using platform::XmlElement;

namespace {

constexpr const char* kGameFile = "assets/data/game.xml";

XmlElement parseAsset(const char* path) { return platform::XmlDocument::parseAsset(path).root(); }

}  // namespace

Data::Data() {
  // An empty game.xml stops the start with this text error before anything else is read.
  if (platform::Assets::getText(kGameFile).empty())
    rt::throwText("Data - Could not load game. Check your logs for a possible cause (likely a bad MP3 file).");
}

std::shared_ptr<Data> Data::get() {
  if (instance) return instance;
  return create(nullptr, true);
}

// When a Data already exists, the given loader is ignored and that Data is returned.
std::shared_ptr<Data> Data::getWith(std::shared_ptr<AssetLoader> l) {
  if (instance) return instance;
  return create(std::move(l), false);
}

std::shared_ptr<Data> Data::create(std::shared_ptr<AssetLoader> l, bool byName) {
  auto data = std::make_shared<Data>();
  // The instance is set before loading, so a Data::get made while loadAll runs returns this object
  // rather than creating another.
  instance = data;
  if (byName) {
    auto object = rt::registry::create(LOADER_CLASS);
    l = std::dynamic_pointer_cast<AssetLoader>(object);
    if (!l) {
      // Clearing the instance lets a later get try again instead of returning a Data with no
      // tables.
      instance.reset();
      rt::throwText(std::string("Data - Could not create the project tables ") + LOADER_CLASS);
    }
  }
  theLoader = l;
  data->loader = std::move(l);
  data->loadAll();
  return data;
}

void Data::reset() {
  // Clears the shared animation list and the game model as well, so the next get reloads
  // everything from the files.
  models::actor::Animation::allAnimations.clear();
  instance.reset();
  theLoader.reset();
  models::GameModel::reset();
}

void Data::updatePreloader(int32_t) {}

// The order matters: readers and behaviours must exist before resources are read, and the project
// tables' assets are filed before the resources that use them. The percentages go to
// updatePreloader, which does nothing in this class.
void Data::loadAll() {
  gameXML = parseAsset("assets/data/game.xml");
  resourceListXML = parseAsset("assets/data/resources.xml");
  sceneListXML = parseAsset("assets/data/scenes.xml");
  behaviorListXML = parseAsset("assets/data/behaviors.xml");
  updatePreloader(5);
  loadReaders();
  loadBehaviors();
  updatePreloader(15);
  loadResources();
  updatePreloader(90);
  scenesXML = rt::makeIntMap();
  if (loader) loader->loadScenes(scenesXML);
  updatePreloader(100);
  // The resource and behaviour lists are released once read; gameXML and sceneListXML are kept.
  resourceListXML = XmlElement();
  behaviorListXML = XmlElement();
}

void Data::loadReaders() {
  // readResource takes the first reader that accepts an element name, so the order of this list
  // decides any overlap.
  readers = {std::make_shared<io::BackgroundReader>(), std::make_shared<io::SoundReader>(),
             std::make_shared<io::TilesetReader>(),    std::make_shared<io::ActorTypeReader>(),
             std::make_shared<io::SpriteReader>(),     std::make_shared<io::FontReader>()};
}

void Data::loadBehaviors() {
  behaviors = rt::makeIntMap();
  for (auto& child : behaviorListXML.children()) {
    auto behavior = io::BehaviorReader::readBehavior(child);
    behaviors->set(io::DataValues::intAttribute(child, "id"), rt::Value(behavior));
  }
}

void Data::loadResources() {
  resourceAssets = rt::makeStringMap();
  if (loader) loader->loadResources(resourceAssets);
  updatePreloader(65);
  readResourceXML(resourceListXML);
  resourceMap = rt::makeStringMap();
  // Elements that no reader accepted hold null and get no name. Sprites get a prefix so a sprite
  // and another resource can share a name.
  for (auto& [id, value] : *resources) {
    auto resource = value.as<models::Resource>();
    if (!resource) continue;
    bool sprite = resource->classInfo().isA(models::actor::Sprite::staticClass());
    resourceMap->set(sprite ? "Sprite_" + resource->name : resource->name, value);
  }
}

void Data::readResourceXML(const XmlElement& root) {
  resources = rt::makeIntMap();
  {
    // Made without their graphics, which load below once every resource exists. Their
    // images are read now and decoded when first drawn (or read), so that the start
    // decodes only what its first frames show.
    struct Hold {
      // The destructor clears the flag even if a reader throws, so later resources are not left
      // holding their graphics.
      Hold() { models::Resource::holdGraphics = true; }
      ~Hold() { models::Resource::holdGraphics = false; }
    } hold;
    for (auto& child : root.children()) {
      int32_t atlasID = child.hasAttribute("atlasID") ? io::DataValues::intAttribute(child, "atlasID") : 0;
      int32_t id = io::DataValues::intAttribute(child, "id");
      std::string type = child.name();
      std::string name = child.attribute("name");
      resources->set(id, rt::Value(readResource(id, atlasID, type, name, child)));
    }
  }
  std::vector<models::ResourcePtr> held;
  for (auto& [id, value] : *resources)
    if (auto r = value.as<models::Resource>(); r && r->graphicsLoadAtCreation()) held.push_back(r);
  for (auto& r : held) r->loadGraphics();
}

models::ResourcePtr Data::readResource(int32_t ID, int32_t atlasID, const std::string& type, const std::string& name,
                                       const XmlElement& xml) {
  for (auto& reader : readers)
    if (reader->accepts(type)) return reader->read(ID, atlasID, type, name, xml);
  // Null when no reader accepts the element name.
  return nullptr;
}

std::vector<models::ResourcePtr> Data::getResourcesOfType(const rt::ClassInfo& type) {
  std::vector<models::ResourcePtr> out;
  // Before readResourceXML has run there are no resources, so the result is empty.
  if (!resources) return out;
  for (auto& [id, value] : *resources) {
    auto r = value.as<models::Resource>();
    if (r && r->classInfo().isA(type)) out.push_back(r);
  }
  return out;
}

std::vector<models::ResourcePtr> Data::getAllActorTypes() {
  return getResourcesOfType(models::actor::ActorType::staticClass());
}

// Three cases: nothing (or null) under the key reads the image from path; a DeferredImage is
// replaced by the image read from its own path; anything else is returned as cached. Needs
// resourceAssets, which loadResources creates.
rt::Value Data::getGraphicAsset(const std::string& key, const std::string& path) {
  const rt::Value* cached = resourceAssets->find(key);
  if (!cached || cached->isNull()) {
    resourceAssets->set(key, rt::Value(platform::Assets::getBitmapData(path, false)));
  } else if (auto deferred = cached->as<DeferredImage>()) {
    // Preloaded by path only: read now, from the path it was filed with.
    resourceAssets->set(key, rt::Value(platform::Assets::getBitmapData(deferred->path, false)));
  }
  return resourceAssets->get(key);
}

void Data::loadAtlas(int32_t atlasID) {
  RT_TRACE("Load Atlas: " + std::to_string(atlasID));
  auto atlas = models::GameModel::get()->atlas(atlasID);
  // An unknown atlas or one already active does nothing, so repeated calls load the graphics only
  // once.
  if (!atlas || atlas->active) return;
  atlas->active = true;
  std::vector<models::ResourcePtr> members;
  // Members without a resource (unknown id or null) are skipped.
  for (int32_t member : atlas->members)
    if (auto r = resources->get(member).as<models::Resource>()) members.push_back(r);
  decodeAhead(members);
  for (auto& r : members) r->loadGraphics();
}

void Data::decodeAhead(const std::vector<models::ResourcePtr>& members) {
  // The images the members' loadGraphics will ask for that are not decoded yet and that
  // it reads at once (tilesets and fonts cut theirs), each once, read from where
  // getGraphicAsset would read them. The others' images are decoded when first drawn,
  // those of a frame together (the renderer decodes them on several threads).
  std::vector<models::Resource::GraphicFile> files, wanted;
  for (auto& r : members)
    if (r->classInfo().isA(models::scene::Tileset::staticClass()) || r->classInfo().isA(models::Font::staticClass()))
      r->graphicFiles(files);
  std::unordered_set<std::string> seen;
  std::vector<std::string> paths;
  for (auto& f : files) {
    // Each key is decoded once, even when several members share it.
    if (!seen.insert(f.key).second) continue;
    const rt::Value* cached = resourceAssets->find(f.key);
    // Already decoded: only empty keys and DeferredImages are decoded here.
    if (cached && !cached->isNull() && !cached->ptr<DeferredImage>()) continue;
    auto deferred = cached ? cached->as<DeferredImage>() : nullptr;
    paths.push_back(deferred ? deferred->path : f.path);
    wanted.push_back(std::move(f));
  }
  // Fewer than two images gain nothing from decoding in parallel; getGraphicAsset reads a single
  // one when asked.
  if (wanted.size() < 2) return;  // nothing to share out
  auto images = platform::Assets::decodeBitmapsAhead(paths);
  // images lines up with paths and wanted; a null entry leaves the key as it was, so
  // getGraphicAsset reads that image later.
  for (size_t i = 0; i < wanted.size(); ++i)
    if (images[i]) resourceAssets->set(wanted[i].key, rt::Value(std::move(images[i])));
}

void Data::unloadAtlas(int32_t atlasID) {
  RT_TRACE("Unload Atlas: " + std::to_string(atlasID));
  auto atlas = models::GameModel::get()->atlas(atlasID);
  // Mirrors loadAtlas: only an active atlas is switched off, and each member unloads its graphics.
  if (!atlas || !atlas->active) return;
  atlas->active = false;
  for (int32_t member : atlas->members)
    if (auto r = resources->get(member).as<models::Resource>()) r->unloadGraphics();
}

// Makes these fields and methods reachable by name from the runtime.
RT_REFLECT(Data, "com.quentyl.Data", rt::Object) {
  c.field("resources", &Data::resources)
      .field("resourceMap", &Data::resourceMap)
      .field("resourceAssets", &Data::resourceAssets)
      .field("behaviors", &Data::behaviors)
      .field("scenesXML", &Data::scenesXML)
      .method("loadAtlas", &Data::loadAtlas)
      .method("unloadAtlas", &Data::unloadAtlas)
      .method("getGraphicAsset", &Data::getGraphicAsset);
}

}  // namespace com::quentyl
