/*
 * Builds sprite animations, keeps the shared frame clock of looping multi-frame ones, and loads or
 * unloads each one's sheet image through the game data's asset cache. Only create lists an
 * animation for updateAll; the constructor alone never does. update steps the shared frame at most
 * once per call and carries leftover time forward.
 */
#include "engine/models/actor/Animation.h"

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/models/GameModel.h"
#include "platform/display/BitmapData.h"

namespace com::quentyl::models::actor {

Animation::Animation(int32_t id, std::string n, int32_t parent, SimpleShapes simple, PhysicsShapes phys, bool loop,
                     bool syn, int32_t w, int32_t h, double ox, double oy, std::vector<int32_t> durs, int32_t count,
                     int32_t across, int32_t down, int32_t atlas)
    : animID(id),
      animName(std::move(n)),
      parentID(parent),
      simpleShapes(std::move(simple)),
      physicsShapes(std::move(phys)),
      looping(loop),
      sync(syn),
      imgWidth(w),
      imgHeight(h),
      originX(ox),
      originY(oy),
      durations(std::move(durs)),
      frameCount(count),
      framesAcross(across),
      framesDown(down),
      atlasID(atlas) {
  // The image loads at once when the atlas is active (and game data is loaded at all),
  // unless the sprite's reading holds it for its sprite to load.
  if (!Data::instance || Resource::holdGraphics) return;
  // With no such atlas in the game model, the image is not loaded here and must be loaded later.
  auto a = GameModel::get()->atlas(atlasID);
  if (a && a->active) loadGraphics();
}

std::shared_ptr<Animation> Animation::create(int32_t id, std::string n, int32_t parent, SimpleShapes simple,
                                             PhysicsShapes phys, bool loop, bool syn, int32_t w, int32_t h, double ox,
                                             double oy, std::vector<int32_t> durs, int32_t count, int32_t across,
                                             int32_t down, int32_t atlas) {
  auto a = std::make_shared<Animation>(id, std::move(n), parent, std::move(simple), std::move(phys), loop, syn, w, h,
                                       ox, oy, std::move(durs), count, across, down, atlas);
  if (a->looping && a->frameCount > 1) allAnimations.push_back(a);
  return a;
}

void Animation::update(double elapsed) {
  sharedTimer += elapsed;
  if (frameCount <= 1) return;
  // A frame with no duration entry counts as zero length, so it is left as soon as any time has
  // passed.
  double d = sharedFrameIndex >= 0 && sharedFrameIndex < static_cast<int32_t>(durations.size())
                 ? durations[static_cast<size_t>(sharedFrameIndex)]
                 : 0;
  // Example: durations {100, 100}, timer 90, elapsed 30 gives timer 120 > 100, so the timer drops
  // to 20 and frame 0 becomes 1. The remainder is kept, so a long step advances one frame now and
  // the rest on later calls.
  if (sharedTimer <= d) return;
  sharedTimer -= d;
  ++sharedFrameIndex;
  // Past the last frame, a looping animation wraps to 0 and a non-looping one holds its last
  // frame.
  if (sharedFrameIndex >= frameCount) sharedFrameIndex = looping ? 0 : frameCount - 1;
}

void Animation::updateAll(double elapsed) {
  for (auto& a : allAnimations) a->update(elapsed);
}

std::string Animation::imageKey() const { return std::to_string(parentID) + "-" + std::to_string(animID) + ".png"; }

// For sprite 3, animation 7, the key is 3-7.png and the file is sprite-3-7.png under the engine's
// image base folder.
models::Resource::GraphicFile Animation::graphicFile() const {
  return {imageKey(), "assets/graphics/" + Engine::IMG_BASE + "/sprite-" + imageKey()};
}

void Animation::loadGraphics() {
  auto file = graphicFile();
  imgData = Data::get()->getGraphicAsset(file.key, file.path);
  // Clearing the flag makes loadGraphicsIfNeeded skip this image until unloadGraphics runs again.
  placeholderImage = false;
}

void Animation::unloadGraphics() {
  // The placeholder is sized by the frame counts across and down, not by imgWidth and imgHeight.
  imgData = rt::Value(platform::BitmapData::create(framesAcross, framesDown, true, 0));
  placeholderImage = true;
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
      .field("imgData", &Animation::imgData)
      .field("sharedTimer", &Animation::sharedTimer)
      .field("sharedFrameIndex", &Animation::sharedFrameIndex)
      .method("update", &Animation::update)
      .method("loadGraphics", &Animation::loadGraphics)
      .method("unloadGraphics", &Animation::unloadGraphics);
}

}  // namespace com::quentyl::models::actor
