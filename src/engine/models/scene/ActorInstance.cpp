/*
 * Builds one scene placement from its parsed values and exposes each field to the runtime's
 * reflection under the member's own name.
 */
#include "engine/models/scene/ActorInstance.h"

#include "engine/Data.h"

namespace com::quentyl::models::scene {

ActorInstance::ActorInstance(int32_t elementID_, int32_t x_, int32_t y_, double scaleX_, double scaleY_,
                             int32_t layerID_, int32_t angle_, int32_t groupID_, int32_t actorID_,
                             rt::StringMapPtr behaviorValues_, bool isCustomized_)
    : elementID(elementID_),
      x(x_),
      y(y_),
      scaleX(scaleX_),
      scaleY(scaleY_),
      layerID(layerID_),
      angle(angle_),
      groupID(groupID_),
      actorID(actorID_),
      isCustomized(isCustomized_),
      behaviorValues(std::move(behaviorValues_)) {
  // When no game data or resource table is loaded, the lookup is skipped and actorType stays null,
  // so a placement built before loading carries no type even if its actorID is valid.
  if (auto data = Data::instance; data && data->resources)
    actorType = data->resources->get(actorID).as<actor::ActorType>();
}

// actorType is registered with the plain fields, so scripts see the resolved type next to the raw
// actorID.
RT_REFLECT(ActorInstance, "com.quentyl.models.scene.ActorInstance", rt::Object) {
  c.field("elementID", &ActorInstance::elementID)
      .field("x", &ActorInstance::x)
      .field("y", &ActorInstance::y)
      .field("scaleX", &ActorInstance::scaleX)
      .field("scaleY", &ActorInstance::scaleY)
      .field("layerID", &ActorInstance::layerID)
      .field("angle", &ActorInstance::angle)
      .field("groupID", &ActorInstance::groupID)
      .field("actorID", &ActorInstance::actorID)
      .field("isCustomized", &ActorInstance::isCustomized)
      .field("behaviorValues", &ActorInstance::behaviorValues)
      .field("actorType", &ActorInstance::actorType);
}

}  // namespace com::quentyl::models::scene
