#pragma once
// A scene of the game's scene list. Loading reads its document (scene-<id>.xml) and its
// tile file (scene-<id>.scn) into tables: size and tile size, gravity, layers, placed
// actors, behaviour values, regions, terrain regions, terrain outlines, joints and the
// atlases it needs. The engine builds the running scene from these tables; unloading
// drops them again, and the Scene stays in the game model to be loaded later.

#include <cstdint>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include "engine/models/Resource.h"

#include "platform/assets/ByteArray.h"
#include "platform/geom/Point.h"
#include "platform/xml/XmlElement.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflect.h"

namespace com::quentyl::models {

namespace scene {
class ActorInstance;
class RegionDef;
class TerrainDef;
class TileLayer;
}  // namespace scene

class Scene : public rt::Object {
  RT_OBJECT(Scene)
 public:
  static inline int32_t MAX_VERTICES = 200;

  Scene() = default;
  Scene(int32_t ID, std::string name) : ID(ID), name(std::move(name)) {}

  // Reads both files and replaces every table. A missing required element or
  // attribute raises the XML access error that names it; a missing tile file leaves
  // every tile layer empty.
  virtual void load();
  virtual void unload();
  virtual int32_t getID() const { return ID; }
  // The scene's document, "assets/data/scene-<id>.xml".
  std::string documentPath() const;
  // The scene as traces name it: scene 21 "Scene_Hall01" in assets/data/scene-21.xml.
  std::string where() const;

  virtual rt::IntMapPtr readActors(const std::vector<platform::XmlElement>& list);
  virtual std::shared_ptr<scene::ActorInstance> readActorInstance(const platform::XmlElement& xml);
  // Also sets colorBackground from a colour or gradient child.
  virtual rt::IntMapPtr readAllLayers(const std::vector<platform::XmlElement>& list, const rt::IntMapPtr& rawLayers);
  virtual std::vector<int32_t> readAtlases(const platform::XmlElement& xml);
  // Regions, terrain regions, terrain outlines and joints (SceneAreaReaders.cpp):
  // positions and sizes from pixels to physics units, polygons decomposed into convex
  // pieces, joints by their element name ("STICK_JOINT", "HINGE_JOINT",
  // "SLIDING_JOINT"; any other is traced and left out). A later element of an id
  // replaces an earlier one.
  virtual rt::IntMapPtr readRegions(const std::vector<platform::XmlElement>& list);
  virtual std::shared_ptr<scene::RegionDef> readRegion(const platform::XmlElement& xml);
  virtual rt::IntMapPtr readTerrainRegions(const std::vector<platform::XmlElement>& list);
  virtual std::shared_ptr<scene::TerrainDef> readTerrainRegion(const platform::XmlElement& xml);
  virtual rt::IntMapPtr readJoints(const std::vector<platform::XmlElement>& list);
  virtual rt::Value readJoint(const platform::XmlElement& xml);
  virtual rt::ListPtr readWireframes(const std::vector<platform::XmlElement>& list);
  // Appends the shapes of one convex piece (a polygon region's or terrain region's) to
  // shapeList, placed by currX, currY, currW, currH.
  virtual void addPolygonRegion(const std::vector<platform::PointPtr>& piece);
  virtual void addPolygonTerrain(const std::vector<platform::PointPtr>& piece) { addPolygonRegion(piece); }
  // The tile file: numLayers record lengths, then the records (SceneTileFile.cpp).
  // Null bytes give the empty table.
  virtual rt::IntMapPtr readRawLayers(const platform::ByteArrayPtr& bytes, int32_t numLayers);
  // One record of the given declared length from the bytes' position; null when not
  // even its header is there. Leaves the position anywhere inside the record.
  virtual std::shared_ptr<scene::TileLayer> readRawLayer(platform::ByteArray& bytes, int32_t length);
  // An empty tile layer over the scene's grid, with its collision grid (none when a
  // size of the scene is not positive).
  std::shared_ptr<scene::TileLayer> newTileLayer(int32_t layerID, int32_t zOrder);

  int32_t ID = 0;
  std::string name;
  int32_t sceneWidth = 0;
  int32_t sceneHeight = 0;
  int32_t tileWidth = 0;
  int32_t tileHeight = 0;
  double gravityX = 0;
  double gravityY = 0;
  int32_t eventID = 0;
  // A ColorBackground or GradientBackground.
  ResourcePtr colorBackground;
  // Layer id -> RegularLayer (tile layers and background layers).
  rt::IntMapPtr layers;
  // Placement id -> ActorInstance.
  rt::IntMapPtr actors;
  // Behaviour id text -> BehaviorInstance.
  rt::StringMapPtr behaviorValues;
  std::vector<int32_t> atlases;
  bool retainsAtlases = false;
  rt::ListPtr wireframes;
  rt::IntMapPtr joints;
  rt::IntMapPtr regions;
  rt::IntMapPtr terrainRegions;
  // Tiles with more than one frame that the tile file places, each once.
  rt::ListPtr animatedTiles;
  // The shapes of the region or terrain region being read, and its place (physics
  // units) and size (pixels).
  std::vector<std::shared_ptr<b2Shape>> shapeList;
  double currX = 0, currY = 0, currW = 0, currH = 0;
};

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace com::quentyl::models
