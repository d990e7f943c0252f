/*
 * Builds the game-wide model once from Data's game XML: screen sizes, collision shapes, atlases,
 * autotile formats, groups, collision pairs and game attributes. get creates the single instance
 * lazily, and the constructor then releases the XML it read. As a result, once reset has run, get
 * throws until game XML is loaded again. The collision table is filled from the read groups plus
 * the five built-in ones, and from the pairs. Scenes are read separately by loadScenes, which also
 * releases the scene XML.
 */
#include "engine/models/GameModel.h"

#include <algorithm>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/io/DataValues.h"
#include "engine/io/SpriteReader.h"
#include "engine/physics/B2PolygonShape.h"
#include "runtime/Error.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace com::quentyl::models {

using io::DataValues;
using platform::XmlElement;

namespace {

// Lists and tables indexed from the data grow to the largest index; an index beyond
// this would only serve to exhaust memory, so it is traced and skipped.
constexpr int32_t kMaxDataIndex = 65535;
}  // namespace

GameModel::GameModel(const XmlElement& root) {
  name = root.attribute("name");
  width = DataValues::intAttribute(root, "width");
  height = DataValues::intAttribute(root, "height");
  actualWidth = DataValues::intAttribute(root, "awidth");
  actualHeight = DataValues::intAttribute(root, "aheight");
  scale = DataValues::intAttribute(root, "scale");
  defaultSceneID = 0;
  try {
    // The attribute is optional: a text error from a missing or bad value leaves the default scene
    // at 0.
    defaultSceneID = DataValues::intAttribute(root, "defaultSceneID");
  } catch (const rt::Error& e) {
    if (!e.isText()) throw;
  }
  shapes = readShapes(root.child("collisions").children());
  atlases = readAtlases(root.child("atlases").children());
  autotileFormats = readAutotileFormats(root.child("autotileFormats").children());
  groups = readGroups(root.child("groups").children());
  // The built-in groups are appended before the collision map is built, so the largest of their
  // ids counts toward the table's size.
  groups.push_back(std::make_shared<GroupDef>(REGION_ID, "Regions"));
  groups.push_back(std::make_shared<GroupDef>(PLAYER_ID, "Players"));
  groups.push_back(std::make_shared<GroupDef>(TERRAIN_ID, "Terrain"));
  groups.push_back(std::make_shared<GroupDef>(DOODAD_ID, "Doodads"));
  groups.push_back(std::make_shared<GroupDef>(ACTOR_ID, "Actors"));
  groupsCollidesWith.clear();
  collisionGroups = readCollisionGroups(root.child("cgroups").children());
  buildCollisionMap();
  gameAttributes = readGameAttributes(root.child("attributes").children());
  // Releasing the XML means a later get after reset throws at the check in get.
  if (Data::instance) Data::instance->gameXML = XmlElement();
}

std::shared_ptr<GameModel> GameModel::get() {
  if (instance) return instance;
  auto data = Data::get();
  // get needs the game XML loaded in Data; otherwise it throws a text error.
  if (!data->gameXML) rt::throwText("GameModel - game.xml is not loaded");
  instance = std::make_shared<GameModel>(data->gameXML);
  return instance;
}

void GameModel::reset() {
  instance.reset();
  collisionMap.clear();
}

void GameModel::buildCollisionMap() {
  // Starting from 0 gives the table at least one row even when every id is negative; ids 0, 3 and
  // 9 give 10 rows.
  int32_t largest = 0;
  for (auto& g : groups) largest = std::max(largest, g->ID);
  collisionMap.reset(static_cast<int64_t>(largest) + 1);
  // Without physics, every group is also paired with the region group.
  if (Engine::NO_PHYSICS)
    for (auto& g : groups) collisionGroups.push_back(std::make_shared<CollisionGroupDef>(g->ID, REGION_ID));
  for (auto& pair : collisionGroups) {
    int32_t g1 = pair->group1, g2 = pair->group2;
    groupsCollidesWith[g1];
    groupsCollidesWith[g2];
    // A pair naming a group without a cell (negative, or above every declared group)
    // marks no cell.
    if (!Engine::NO_PHYSICS || (g1 >= 0 && g2 >= 0)) collisionMap.set(g1, g2);
    // The neighbour lists keep duplicates: a pair read twice appears twice, and a group paired
    // with itself lists itself twice.
    groupsCollidesWith[g1].push_back(g2);
    groupsCollidesWith[g2].push_back(g1);
  }
}

bool GameModel::collides(int32_t g1, int32_t g2) { return collisionMap.collides(g1, g2); }

AtlasPtr GameModel::atlas(int32_t id) const {
  auto it = atlases.find(id);
  // An unknown id gives null.
  return it == atlases.end() ? nullptr : it->second;
}

void GameModel::loadScenes() {
  auto data = Data::get();
  // Without a scene list, scenes and scenesLoaded are left as they were.
  if (!data->sceneListXML) return;
  scenes = readScenes(data->sceneListXML);
  scenesLoaded = true;
}

std::map<int32_t, ScenePtr> GameModel::readScenes(const XmlElement& root) {
  std::map<int32_t, ScenePtr> out;
  for (auto& e : root.children()) {
    int32_t id = DataValues::intAttribute(e, "id");
    // Scenes are keyed by id, so a later element with the same id replaces an earlier one.
    out[id] = std::make_shared<Scene>(id, e.attribute("name"));
  }
  if (Data::instance) {
    Data::instance->sceneListXML = XmlElement();
    // The scene XML is dropped after reading, so scenes can be read only once per load of the
    // data.
    Data::instance->scenesXML = nullptr;
  }
  return out;
}

std::map<int32_t, std::shared_ptr<b2PolygonShape>> GameModel::readShapes(const std::vector<XmlElement>& list) {
  std::map<int32_t, std::shared_ptr<b2PolygonShape>> out;
  for (auto& e : list) {
    std::vector<b2Vec2> vertices;
    for (auto& point : DataValues::split(e.attribute("pts"), '#')) {
      auto xy = DataValues::split(point, ',');
      double x = DataValues::toReal(xy[0]) * 3.1;
      // A point without a comma reads its y from an empty string.
      double y = DataValues::toReal(xy.size() > 1 ? xy[1] : "") * 3.1;
      vertices.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    // The vertex order is corrected before the polygon is built. Shapes that asArray refuses are
    // dropped, and a repeated id keeps the later shape.
    io::SpriteReader::EnsureCorrectVertexDirection(vertices);
    int32_t id = DataValues::intAttribute(e, "id");
    if (auto shape = physics::B2PolygonShape::asArray(vertices)) out[id] = shape;
  }
  return out;
}

std::map<int32_t, AtlasPtr> GameModel::readAtlases(const std::vector<XmlElement>& list) {
  std::map<int32_t, AtlasPtr> out;
  for (auto& e : list) {
    int32_t id = DataValues::intAttribute(e, "id");
    std::string atlasName = e.attribute("name");
    std::string membersText = e.attribute("members");
    // allScenes takes precedence; the start attribute is read only when allScenes is absent.
    bool all = e.hasAttribute("allScenes") ? DataValues::toBool(e.attribute("allScenes"))
                                           : DataValues::toBool(e.attribute("start"));
    std::vector<int32_t> members;
    if (!membersText.empty()) {
      members = DataValues::toIntList(membersText);
      members.pop_back();  // the piece after the last comma is always dropped
    }
    out[id] = std::make_shared<Atlas>(id, atlasName, all, std::move(members));
  }
  return out;
}

platform::Point GameModel::readPoint(std::string_view text) {
  auto pieces = DataValues::split(text, ',');
  // A missing second piece reads y from an empty string.
  return platform::Point(DataValues::toInt(pieces[0]), DataValues::toInt(pieces.size() > 1 ? pieces[1] : ""));
}

std::map<int32_t, scene::AutotileFormatPtr> GameModel::readAutotileFormats(const std::vector<XmlElement>& list) {
  std::map<int32_t, scene::AutotileFormatPtr> out;
  for (auto& f : list) {
    std::string formatName = f.attribute("name");
    int32_t id = DataValues::intAttribute(f, "id");
    int32_t across = DataValues::intAttribute(f, "across");
    int32_t down = DataValues::intAttribute(f, "down");
    std::vector<scene::CornersPtr> table;
    // The format reads flag values 0 to 255 only; others are left out rather than
    // growing the table without bound.
    auto assign = [&table](int32_t index, const scene::CornersPtr& c) {
      if (index < 0 || index > 255) return;
      if (static_cast<size_t>(index) >= table.size()) table.resize(static_cast<size_t>(index) + 1);
      table[static_cast<size_t>(index)] = c;
    };
    for (auto& child : f.children()) {
      auto pts = DataValues::split(child.attribute("corners"), ' ');
      // The list is padded to four entries, so missing corners are read from empty strings.
      pts.resize(std::max<size_t>(pts.size(), 4));
      auto corners =
          std::make_shared<scene::Corners>(readPoint(pts[0]), readPoint(pts[1]), readPoint(pts[2]), readPoint(pts[3]));
      for (auto& entry : DataValues::split(child.attribute("flag"), ',')) {
        auto dash = entry.find('-');
        if (dash == std::string::npos) {
          assign(DataValues::toInt(entry), corners);
          continue;
        }
        std::string rest = entry.substr(dash + 1);
        int32_t a = DataValues::toInt(entry.substr(0, dash));
        int32_t b = DataValues::toInt(rest.substr(0, rest.find('-')));
        // A range "a-b" is clipped to 0..255, and text after a second dash is ignored: "10-12-3"
        // assigns 10 to 12. A reversed range assigns nothing.
        for (int32_t i = std::max(a, 0); i <= std::min(b, 255); ++i) assign(i, corners);
      }
    }
    // The table is sized to the largest flag assigned plus one; flags never assigned stay as empty
    // pointers.
    out[id] = std::make_shared<scene::AutotileFormat>(formatName, id, across, down, std::move(table));
  }
  return out;
}

std::vector<std::shared_ptr<GroupDef>> GameModel::readGroups(const std::vector<XmlElement>& list) {
  std::vector<std::shared_ptr<GroupDef>> out;
  for (auto& e : list) {
    int32_t id = DataValues::intAttribute(e, "id");
    out.push_back(std::make_shared<GroupDef>(id, e.attribute("name")));
  }
  return out;
}

std::vector<std::shared_ptr<CollisionGroupDef>> GameModel::readCollisionGroups(const std::vector<XmlElement>& list) {
  std::vector<std::shared_ptr<CollisionGroupDef>> out;
  for (auto& e : list) {
    int32_t g1 = DataValues::intAttribute(e, "g1");
    int32_t g2 = DataValues::intAttribute(e, "g2");
    out.push_back(std::make_shared<CollisionGroupDef>(g1, g2));
  }
  return out;
}

rt::StringMapPtr GameModel::readGameAttributes(const std::vector<XmlElement>& list) {
  auto map = rt::makeStringMap();
  for (auto& e : list) {
    // The element's tag picks the value type; tags not listed here are skipped.
    const std::string type = e.name();
    if (type == "number") {
      std::string n = e.attribute("name");
      map->set(n, rt::Value(DataValues::realAttribute(e, "value")));
    } else if (type == "text") {
      std::string n = e.attribute("name");
      map->set(n, rt::Value(e.attribute("value")));
    } else if (type == "bool" || type == "boolean") {
      std::string n = e.attribute("name");
      map->set(n, rt::Value(DataValues::boolAttribute(e, "value")));
    } else if (type == "list") {
      std::string n = e.attribute("name");
      auto items = std::make_shared<rt::List>();
      for (auto& item : e.children()) {
        std::string value = item.attribute("value");
        int32_t order = DataValues::intAttribute(item, "order");
        // Items with a negative order are dropped quietly; only the upper bound is traced.
        if (order < 0) continue;
        if (order > kMaxDataIndex) {
          RT_TRACE("Game attribute " + n + ": list order " + std::to_string(order) + " is too large; item skipped");
          continue;
        }
        // Items are placed by their order rather than their position in the XML.
        items->set(order, rt::Value(value));
      }
      map->set(n, rt::Value(items));
    } else if (type == "map") {
      std::string n = e.attribute("name");
      auto entries = rt::makeStringMap();
      for (auto& item : e.children()) {
        std::string value = item.attribute("value");
        entries->set(item.attribute("key"), rt::Value(value));
      }
      map->set(n, rt::Value(entries));
    }
  }
  return map;
}

// Registers the model's name, sizes, scale, default scene and game attributes with the runtime
// reflection.
RT_REFLECT(GameModel, "com.quentyl.models.GameModel", rt::Object) {
  c.field("name", &GameModel::name)
      .field("width", &GameModel::width)
      .field("height", &GameModel::height)
      .field("actualWidth", &GameModel::actualWidth)
      .field("actualHeight", &GameModel::actualHeight)
      .field("scale", &GameModel::scale)
      .field("defaultSceneID", &GameModel::defaultSceneID)
      .field("gameAttributes", &GameModel::gameAttributes);
}

}  // namespace com::quentyl::models
