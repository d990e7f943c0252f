#include "engine/graphics/SheetAnimation.h"

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/graphics/G.h"

namespace com::quentyl::graphics {

using platform::Tilesheet;

SheetAnimation::SheetAnimation(platform::TilesheetPtr sheet, std::vector<int32_t> durs, int32_t fw, int32_t fh, bool loop,
                               models::actor::AnimationPtr model_)
    : looping(loop), frameWidth(fw), frameHeight(fh), tilesheet(std::move(sheet)), durations(std::move(durs)),
      model(std::move(model_)) {
  setX(-fw * 0.5 * Engine::SCALE);
  setY(-fh * 0.5 * Engine::SCALE);
  numFrames = static_cast<int32_t>(durations.size());
  data = {0, 0, 0, 1, 1, 1};
  updateBitmap();
}

void SheetAnimation::update(double elapsed) {
  if (model && looping) {
    timer = model->sharedTimer;
    if (frameIndex != model->sharedFrameIndex) {
      frameIndex = model->sharedFrameIndex;
      needsUpdate = true;
    }
    return;
  }
  timer += elapsed;
  if (numFrames < 1) return;
  double duration = frameIndex >= 0 && frameIndex < static_cast<int32_t>(durations.size())
                        ? durations[static_cast<size_t>(frameIndex)]
                        : 0;
  if (timer <= duration) return;
  timer -= duration;
  int32_t before = frameIndex;
  ++frameIndex;
  if (frameIndex >= numFrames) {
    if (looping) {
      frameIndex = 0;
    } else {
      finished = true;
      frameIndex = numFrames - 1;
    }
  }
  if (frameIndex != before) needsUpdate = true;
}

void SheetAnimation::setFrame(int32_t frame) {
  if (frame < 0 || frame >= numFrames) frame = 0;
  if (frame != frameIndex) {
    frameIndex = frame;
    needsUpdate = true;
  }
  timer = 0;
  finished = false;
  if (model) model->sharedFrameIndex = frame;
}

void SheetAnimation::reset() {
  timer = 0;
  frameIndex = 0;
  finished = false;
  needsUpdate = true;
}

int32_t SheetAnimation::drawFlags() const {
  if (tint) return Tilesheet::TILE_RGB;
  if (blendName == "ADD") return Tilesheet::TILE_RGB | Tilesheet::TILE_BLEND_ADD;
  if (blendName == "MULTIPLY") return Tilesheet::TILE_RGB | Tilesheet::TILE_BLEND_MULTIPLY;
  if (blendName == "SCREEN") return Tilesheet::TILE_RGB | Tilesheet::TILE_BLEND_SCREEN;
  return Tilesheet::TILE_RGB;
}

void SheetAnimation::updateBitmap() {
  data.resize(6);
  data[0] = 0;
  data[1] = 0;
  data[2] = frameIndex;
  data[3] = tint ? redValue : 1;
  data[4] = tint ? greenValue : 1;
  data[5] = tint ? blueValue : 1;
  graphics().clear();
  if (tilesheet) graphics().drawTiles(tilesheet, data, GameConfig::antialias(), drawFlags());
  needsUpdate = false;
}

void SheetAnimation::draw(const std::shared_ptr<G>& g, double x, double y, double angle, double alpha) {
  if (!g || !g->graphics || !tilesheet) return;
  data.resize(6);
  data[0] = x;
  data[1] = y;
  data[2] = frameIndex;
  data[3] = angle;
  data[4] = alpha;
  g->graphics->drawTiles(tilesheet, data, GameConfig::antialias(), Tilesheet::TILE_ROTATION | Tilesheet::TILE_ALPHA, 5);
}

rt::ListPtr SheetAnimation::getFrameDurations() {
  auto list = std::make_shared<rt::List>();
  for (int32_t d : durations) list->push(d);
  return list;
}

void SheetAnimation::setFrameDurations(int32_t time) {
  durations.assign(durations.size(), time);
  individualDurations = true;
}

void SheetAnimation::setFrameDuration(int32_t frame, int32_t time) {
  individualDurations = true;
  if (frame >= 0 && frame < static_cast<int32_t>(durations.size())) durations[static_cast<size_t>(frame)] = time;
}

platform::BitmapDataPtr SheetAnimation::getBitmap() { return tilesheet ? tilesheet->image() : nullptr; }

platform::BitmapDataPtr SheetAnimation::getCurrentImage() {
  double dw = width(), dh = height();
  int32_t w = rt::truncToInt(dw), h = rt::truncToInt(dh);
  auto out = platform::BitmapData::create(w, h, true, 0x00FFFFFF);
  auto sheet = getBitmap();
  if (sheet && framesAcross > 0) {
    double sx = (frameIndex % framesAcross) * dw, sy = (frameIndex / framesAcross) * dh;
    out->copyPixels(*sheet, platform::Rectangle(sx, sy, w, h), platform::Point(0, 0));
  }
  return out;
}

RT_REFLECT(SheetAnimation, "com.quentyl.graphics.SheetAnimation", AbstractAnimation) {
  c.field("tint", &SheetAnimation::tint)
      .field("redValue", &SheetAnimation::redValue)
      .field("greenValue", &SheetAnimation::greenValue)
      .field("blueValue", &SheetAnimation::blueValue)
      .field("blendName", &SheetAnimation::blendName)
      .field("frameIndex", &SheetAnimation::frameIndex)
      .field("looping", &SheetAnimation::looping)
      .field("timer", &SheetAnimation::timer)
      .field("finished", &SheetAnimation::finished)
      .field("needsUpdate", &SheetAnimation::needsUpdate)
      .field("framesAcross", &SheetAnimation::framesAcross)
      .field("frameWidth", &SheetAnimation::frameWidth)
      .field("frameHeight", &SheetAnimation::frameHeight)
      .field("numFrames", &SheetAnimation::numFrames)
      .field("individualDurations", &SheetAnimation::individualDurations)
      .field("model", &SheetAnimation::model)
      .method("update", &SheetAnimation::update)
      .method("getCurrentFrame", &SheetAnimation::getCurrentFrame)
      .method("getNumFrames", &SheetAnimation::getNumFrames)
      .method("setFrame", &SheetAnimation::setFrame)
      .method("isFinished", &SheetAnimation::isFinished)
      .method("needsBitmapUpdate", &SheetAnimation::needsBitmapUpdate)
      .method("reset", &SheetAnimation::reset)
      .method("updateBitmap", &SheetAnimation::updateBitmap)
      .method("getFrameDurations", &SheetAnimation::getFrameDurations)
      .method("setFrameDurations", &SheetAnimation::setFrameDurations)
      .method("setFrameDuration", &SheetAnimation::setFrameDuration)
      .method("getCurrentImage", &SheetAnimation::getCurrentImage)
      .method("getBitmap", &SheetAnimation::getBitmap);
}

}  // namespace com::quentyl::graphics
