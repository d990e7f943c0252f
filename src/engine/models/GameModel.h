#pragma once
// The game-wide model read from game.xml (groups, collision pairs and matrix, polygon
// shapes, atlases, autotile formats, game attributes) and, for the scene list, from
// scenes.xml. One instance per run, built from the parsed game.xml that Data keeps.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <box2d/box2d.h>

#include "engine/models/Atlas.h"
#include "engine/models/CollisionGroupDef.h"
#include "engine/models/CollisionMap.h"
#include "engine/models/GroupDef.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/AutotileFormat.h"
#include "platform/geom/Point.h"
#include "platform/xml/XmlElement.h"
#include "runtime/OrderedMap.h"

namespace com::quentyl::models {

class GameModel : public rt::Object {
  RT_OBJECT(GameModel)
 public:
  static constexpr int32_t INHERIT_ID = -1000;
  static constexpr int32_t REGION_ID = -2;
  static constexpr int32_t PLAYER_ID = 0;
  static constexpr int32_t TERRAIN_ID = 1;
  static constexpr int32_t DOODAD_ID = 2;
  static constexpr int32_t ACTOR_ID = 3;

  GameModel() = default;
  // Builds the model from the root of game.xml and releases Data's copy of it.
  explicit GameModel(const platform::XmlElement& root);

  // The model, built on first use from Data's parsed game.xml. Raises a text error
  // when there is none to build it from.
  static std::shared_ptr<GameModel> get();
  // Forgets the model (tests, and a second load of the game data).
  static void reset();

  // Sets scenes from Data's parsed scenes.xml; a second call keeps the scenes it has.
  void loadScenes();
  std::map<int32_t, ScenePtr> readScenes(const platform::XmlElement& root);
  std::map<int32_t, std::shared_ptr<b2PolygonShape>> readShapes(const std::vector<platform::XmlElement>& list);
  std::map<int32_t, AtlasPtr> readAtlases(const std::vector<platform::XmlElement>& list);
  std::map<int32_t, scene::AutotileFormatPtr> readAutotileFormats(const std::vector<platform::XmlElement>& list);
  static platform::Point readPoint(std::string_view text);
  std::vector<std::shared_ptr<GroupDef>> readGroups(const std::vector<platform::XmlElement>& list);
  std::vector<std::shared_ptr<CollisionGroupDef>> readCollisionGroups(const std::vector<platform::XmlElement>& list);
  static rt::StringMapPtr readGameAttributes(const std::vector<platform::XmlElement>& list);

  // The atlas of that id, or null.
  AtlasPtr atlas(int32_t id) const;
  // Whether two groups collide by the matrix; false for groups without a cell.
  static bool collides(int32_t group1, int32_t group2);

  std::string name;
  int32_t width = 0;
  int32_t height = 0;
  int32_t actualWidth = 0;
  int32_t actualHeight = 0;
  int32_t scale = 0;
  int32_t defaultSceneID = 0;
  std::vector<std::shared_ptr<GroupDef>> groups;
  std::map<int32_t, std::vector<int32_t>> groupsCollidesWith;
  std::vector<std::shared_ptr<CollisionGroupDef>> collisionGroups;
  rt::StringMapPtr gameAttributes;
  std::map<int32_t, std::shared_ptr<b2PolygonShape>> shapes;
  std::map<int32_t, AtlasPtr> atlases;
  // Empty until loadScenes has run (scenesLoaded tells).
  std::map<int32_t, ScenePtr> scenes;
  bool scenesLoaded = false;
  std::map<int32_t, scene::AutotileFormatPtr> autotileFormats;

  static inline std::shared_ptr<GameModel> instance;
  // Row a, column b: groups a and b collide. Cells for group ids 0 up to the largest
  // declared one; it keeps only the cells set, so a large id costs no more than a small one.
  static inline CollisionMap collisionMap;

 private:
  void buildCollisionMap();
};

using GameModelPtr = std::shared_ptr<GameModel>;

}  // namespace com::quentyl::models
