/*
 * Reads a scene's XML document and its big-endian tile file into the Scene's tables, using the
 * readers declared on Scene; unload drops those tables again. load reads the root's sizes first
 * and stops on a non-positive tile size before reading anything else. It then reads actors,
 * behaviours, joints, regions, terrain and outlines. The raw tile layers are read before the layer
 * list, which is built from them.
 */
#include "engine/models/Scene.h"

#include "engine/behavior/BehaviorInstance.h"
#include "engine/io/ActorTypeReader.h"
#include "engine/io/DataValues.h"
#include "engine/models/scene/ActorInstance.h"
#include "platform/assets/Assets.h"
#include "platform/xml/XmlDocument.h"
#include "runtime/Error.h"

namespace com::quentyl::models {

using io::DataValues;

// ID 21 gives "assets/data/scene-21.xml".
std::string Scene::documentPath() const { return "assets/data/scene-" + std::to_string(ID) + ".xml"; }

std::string Scene::where() const { return "scene " + std::to_string(ID) + " \"" + name + "\" in " + documentPath(); }

void Scene::load() {
  const std::string path = documentPath();
  auto root = platform::XmlDocument::parseAsset(path).root();
  // depth is used only as the number of layer records that readRawLayers expects in the tile file.
  int32_t depth = DataValues::intAttribute(root, "depth");
  sceneWidth = DataValues::intAttribute(root, "width");
  sceneHeight = DataValues::intAttribute(root, "height");
  tileWidth = DataValues::intAttribute(root, "tilew");
  tileHeight = DataValues::intAttribute(root, "tileh");
  // Every layer's grid of cells is the scene's size in tiles: without a tile size it
  // would have no cells at all, which no scene means.
  if (tileWidth <= 0 || tileHeight <= 0)
    rt::throwText("Scene " + std::to_string(ID) + " (" + path + "): the tile width and height must be above 0, not " +
                  std::to_string(tileWidth) + " by " + std::to_string(tileHeight));
  gravityX = DataValues::realAttribute(root, "gravx");
  gravityY = DataValues::realAttribute(root, "gravy");
  // Made fresh on every load, so a reload does not keep the tiles of the previous one.
  animatedTiles = std::make_shared<rt::List>();
  actors = readActors(root.child("actors").children());
  behaviorValues = io::ActorTypeReader::readBehaviors(root.child("snippets"));

  // A missing or empty eventsnippetid adds no event behaviour, and a negative id is not added
  // either. The event behaviour is stored under its id text with an empty property map.
  std::string event = root.hasAttribute("eventsnippetid") ? root.attribute("eventsnippetid") : std::string();
  if (!event.empty()) {
    eventID = DataValues::toInt(event);
    if (eventID >= 0)
      behaviorValues->set(event, rt::Value(std::make_shared<behavior::BehaviorInstance>(eventID, rt::makeStringMap())));
  }

  joints = readJoints(root.child("joints").children());
  regions = readRegions(root.child("regions").children());
  terrainRegions = readTerrainRegions(root.child("terrainRegions").children());
  wireframes = readWireframes(root.child("terrain").children());
  // A missing tile file gives null bytes, which readRawLayers turns into an empty table; the byte
  // order is set only when the file exists.
  auto tileFile = platform::Assets::getBytes("assets/data/scene-" + std::to_string(ID) + ".scn");
  if (tileFile) tileFile->bigEndian = true;
  auto rawLayers = readRawLayers(tileFile, depth);
  layers = readAllLayers(root.child("layers").children(), rawLayers);

  // Takes the first child named "atlases". Without one, the scene retains atlases and lists none;
  // with one, only the exact text "true" retains them.
  platform::XmlElement atlasElement;
  for (auto& child : root.children())
    if (child.name() == "atlases") {
      atlasElement = child;
      break;
    }
  retainsAtlases = atlasElement ? atlasElement.attribute("retainAtlases") == "true" : true;
  atlases = retainsAtlases ? std::vector<int32_t>() : readAtlases(atlasElement);
}

// Only the tables are released; the ID, name, sizes, gravity, eventID and atlas list stay as
// loaded.
void Scene::unload() {
  colorBackground = nullptr;
  actors = nullptr;
  behaviorValues = nullptr;
  layers = nullptr;
  wireframes = nullptr;
  joints = nullptr;
  regions = nullptr;
  terrainRegions = nullptr;
  animatedTiles = nullptr;
}

RT_REFLECT(Scene, "com.quentyl.models.Scene", rt::Object) {
  c.field("ID", &Scene::ID)
      .field("name", &Scene::name)
      .field("sceneWidth", &Scene::sceneWidth)
      .field("sceneHeight", &Scene::sceneHeight)
      .field("tileWidth", &Scene::tileWidth)
      .field("tileHeight", &Scene::tileHeight)
      .field("gravityX", &Scene::gravityX)
      .field("gravityY", &Scene::gravityY)
      .field("eventID", &Scene::eventID)
      .field("colorBackground", &Scene::colorBackground)
      .field("layers", &Scene::layers)
      .field("actors", &Scene::actors)
      .field("behaviorValues", &Scene::behaviorValues)
      .field("retainsAtlases", &Scene::retainsAtlases)
      .field("wireframes", &Scene::wireframes)
      .field("joints", &Scene::joints)
      .field("regions", &Scene::regions)
      .field("terrainRegions", &Scene::terrainRegions)
      .field("animatedTiles", &Scene::animatedTiles)
      .staticField("MAX_VERTICES", &Scene::MAX_VERTICES)
      .method("load", &Scene::load)
      .method("unload", &Scene::unload)
      .method("getID", &Scene::getID);
}

}  // namespace com::quentyl::models
