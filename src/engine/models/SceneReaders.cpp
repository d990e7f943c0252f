// The readers of the scene document: placed actors, layers and the colour background,
// and the atlas list (regions, terrain regions, terrain outlines and joints:
// SceneAreaReaders.cpp).

#include "engine/Data.h"
#include "engine/io/ActorTypeReader.h"
#include "engine/io/BackgroundReader.h"
#include "engine/io/DataValues.h"
#include "engine/models/GameModel.h"
#include "engine/models/Scene.h"
#include "engine/models/actor/ActorType.h"
#include "engine/models/scene/ActorInstance.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/layers/BackgroundLayer.h"
#include "runtime/Trace.h"

namespace com::quentyl::models {

using io::DataValues;
using platform::XmlElement;

rt::IntMapPtr Scene::readActors(const std::vector<XmlElement>& list) {
  auto map = rt::makeIntMap();
  for (auto& child : list)
    if (auto instance = readActorInstance(child)) map->set(DataValues::intAttribute(child, "aid"), rt::Value(instance));
  return map;
}

std::shared_ptr<scene::ActorInstance> Scene::readActorInstance(const XmlElement& xml) {
  int32_t aid = DataValues::intAttribute(xml, "aid");
  int32_t x = DataValues::intAttribute(xml, "x");
  int32_t y = DataValues::intAttribute(xml, "y");
  double scaleX = 1, scaleY = 1;
  if (xml.hasAttribute("sx")) {
    scaleX = DataValues::realAttribute(xml, "sx");
    // The "sy" attribute is read only when "sx" is present, so an element with "sy" but no "sx"
    // keeps a scale of 1 by 1.
    if (xml.hasAttribute("sy")) scaleY = DataValues::realAttribute(xml, "sy");
  }
  int32_t layerID = DataValues::intAttribute(xml, "z");
  int32_t angle = DataValues::intAttribute(xml, "a");
  int32_t groupID = DataValues::intAttribute(xml, "group");
  int32_t actorID = DataValues::intAttribute(xml, "id");
  bool customized = DataValues::boolAttribute(xml, "c");
  // Behaviour values come from the "snippets" child only when the "c" flag is set; an instance
  // that is not customized gets null values.
  rt::StringMapPtr values = customized ? io::ActorTypeReader::readBehaviors(xml.child("snippets")) : nullptr;
  // A zero on either axis resets both axes, so sx=2, sy=0 gives a scale of 1 by 1 rather than
  // keeping the 2.
  if (scaleX == 0 || scaleY == 0) scaleX = scaleY = 1;
  auto data = Data::instance;
  // The attributes are all read first, but no instance is built unless the game data is loaded and
  // its resources hold the actor type; the trace names the scene through where(), and readActors
  // then leaves the aid out of its map.
  if (!data || !data->resources || !data->resources->exists(actorID)) {
    RT_TRACE("Skipped actor instance " + std::to_string(aid) + " of " + where() + ": its actor type " +
             std::to_string(actorID) + " is not in the game data");
    return nullptr;
  }
  auto instance = std::make_shared<scene::ActorInstance>(aid, x, y, scaleX, scaleY, layerID, angle, groupID, actorID,
                                                         values, customized);
  // When the built instance has an actor type, that type's group replaces the value read from
  // "group".
  if (instance->actorType) instance->groupID = instance->actorType->groupID;
  return instance;
}

rt::IntMapPtr Scene::readAllLayers(const std::vector<XmlElement>& list, const rt::IntMapPtr& rawLayers) {
  auto table = rt::makeIntMap();
  for (auto& child : list) {
    std::string kind = child.name();
    // Background elements build no layer: each one replaces colorBackground, so the last of them
    // in the list is the one kept.
    if (kind == "color-bg" || kind == "grad-bg") {
      colorBackground = io::BackgroundReader().read(0, 0, kind, "", child);
      continue;
    }
    int32_t id = DataValues::intAttribute(child, "id");
    std::string layerName = child.attribute("name");
    int32_t order = DataValues::intAttribute(child, "order");
    double sfx = DataValues::realAttribute(child, "scrollFactorX");
    double sfy = DataValues::realAttribute(child, "scrollFactorY");
    // Opacity is stored as a percentage, so an attribute of 50 gives 0.5.
    double opacity = DataValues::realAttribute(child, "opacity") / 100;
    auto blend = platform::blendModeFromName(child.attribute("blendMode"));
    rt::Value layer;
    if (kind == "layer") {
      // A tile layer reuses the layer of the same id from the tile file when rawLayers has one,
      // and otherwise starts from an empty layer of the scene's size; either way it takes the
      // element's name.
      auto tiles = rawLayers ? rawLayers->get(id).as<scene::TileLayer>() : nullptr;
      if (!tiles) tiles = newTileLayer(id, order);
      tiles->setName(layerName);
      layer = rt::Value(std::make_shared<scene::Layer>(id, layerName, order, sfx, sfy, opacity, blend, tiles));
    } else if (kind == "background") {
      int32_t rid = DataValues::intAttribute(child, "rid");
      bool custom = DataValues::boolAttribute(child, "customScrollFactor");
      layer = rt::Value(std::make_shared<scene::layers::BackgroundLayer>(id, layerName, order, sfx, sfy, opacity, blend,
                                                                         rid, custom));
    } else {
      // Elements of any other name are skipped and never enter the table.
      continue;
    }
    table->set(id, layer);
  }
  return table;
}

std::vector<int32_t> Scene::readAtlases(const XmlElement& xml) {
  std::vector<int32_t> out;
  std::string members = xml.attribute("members");
  // A missing or empty "members" attribute gives an empty list.
  if (members.empty()) return out;
  auto model = GameModel::instance;
  for (auto& piece : DataValues::splitList(members)) {
    if (piece.empty()) continue;
    int32_t id = DataValues::toInt(piece);
    auto atlas = model ? model->atlas(id) : nullptr;
    // Atlases flagged allScenes are left out of the scene's list; an id with no game model or no
    // known atlas is kept.
    if (atlas && atlas->allScenes) continue;
    out.push_back(id);
  }
  return out;
}

}  // namespace com::quentyl::models
