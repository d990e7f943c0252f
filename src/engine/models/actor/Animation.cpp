#include "engine/models/actor/Animation.h"

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/models/GameModel.h"

namespace com::quentyl::models::actor {

Animation::Animation(int32_t id, std::string n, int32_t parent, SimpleShapes simple, PhysicsShapes phys, bool loop,
                     bool syn, int32_t w, int32_t h, double ox, double oy, std::vector<int32_t> durs, int32_t count,
                     int32_t across, int32_t down, int32_t atlas)
    : animID(id), animName(std::move(n)), parentID(parent), simpleShapes(std::move(simple)), physicsShapes(std::move(phys)),
      looping(loop), sync(syn), imgWidth(w), imgHeight(h), originX(ox), originY(oy), durations(std::move(durs)),
      frameCount(count), framesAcross(across), framesDown(down), atlasID(atlas) {
  auto a = GameModel::get()->atlas(atlasID);
  if (a && a->active) loadGraphics();
}

std::string Animation::imageKey() const { return std::to_string(parentID) + "-" + std::to_string(animID) + ".png"; }

void Animation::loadGraphics() {
  imgData = Data::get()->getGraphicAsset(imageKey(), "assets/graphics/" + Engine::IMG_BASE + "/sprite-" + imageKey());
}

void Animation::unloadGraphics() {
  imgData = rt::Value();
  Data::get()->resourceAssets->remove(imageKey());
}

RT_REFLECT(Animation, "com.quentyl.models.actor.Animation", rt::Object) {
  c.field("animID", &Animation::animID)
      .field("animName", &Animation::animName)
      .field("parentID", &Animation::parentID)
      .field("looping", &Animation::looping)
      .field("sync", &Animation::sync)
      .field("imgWidth", &Animation::imgWidth)
      .field("imgHeight", &Animation::imgHeight)
      .field("originX", &Animation::originX)
      .field("originY", &Animation::originY)
      .field("frameCount", &Animation::frameCount)
      .field("framesAcross", &Animation::framesAcross)
      .field("framesDown", &Animation::framesDown)
      .field("atlasID", &Animation::atlasID)
      .field("imgData", &Animation::imgData);
}

}  // namespace com::quentyl::models::actor
