// Script statics: the transitions a script hands to a scene switch. Each only builds
// the transition; nothing starts until the engine uses it.

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/transitions/BlindsTransition.h"
#include "engine/graphics/transitions/BubblesTransition.h"
#include "engine/graphics/transitions/CircleTransition.h"
#include "engine/graphics/transitions/CrossfadeTransition.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/graphics/transitions/FadeOutTransition.h"
#include "engine/graphics/transitions/PixelizeTransition.h"
#include "engine/graphics/transitions/RectangleTransition.h"
#include "engine/graphics/transitions/SlideTransition.h"

namespace com::quentyl::behavior {

using namespace graphics::transitions;

namespace {

// These counts are fixed: scripts can choose only the pixel size (default 15 when null), not the
// number of bubbles (50) or blinds (10).
constexpr int32_t kDefaultPixelSize = 15;
constexpr int32_t kBubbles = 50;
constexpr int32_t kBlinds = 10;

// Null gives the default size; any other value goes through toInt.
int32_t pixelSizeOf(const rt::Value& v) { return v.isNull() ? kDefaultPixelSize : v.toInt(); }
// Only a null colour is replaced, by this fixed constant; any other value passes through
// unchanged. Bubbles, blinds and rectangles use this, while fade and circle transitions get the
// script's colour as is, null included.
rt::Value colorOf(const rt::Value& v) { return v.isNull() ? rt::Value(static_cast<int32_t>(0xFF000000u)) : v; }

}  // namespace

// Out passes 1 and then the size; in passes the same two values swapped.
Script::TransitionPtr Script::createPixelizeOut(double duration, const rt::Value& pixelSize) {
  return std::make_shared<PixelizeTransition>(duration, 1, pixelSizeOf(pixelSize));
}

Script::TransitionPtr Script::createPixelizeIn(double duration, const rt::Value& pixelSize) {
  return std::make_shared<PixelizeTransition>(duration, pixelSizeOf(pixelSize), 1);
}

Script::TransitionPtr Script::createBubblesOut(double duration, const rt::Value& color) {
  return std::make_shared<BubblesTransition>(Transition::OUT, duration, kBubbles, colorOf(color));
}

Script::TransitionPtr Script::createBubblesIn(double duration, const rt::Value& color) {
  return std::make_shared<BubblesTransition>(Transition::IN, duration, kBubbles, colorOf(color));
}

Script::TransitionPtr Script::createBlindsOut(double duration, const rt::Value& color) {
  return std::make_shared<BlindsTransition>(Transition::OUT, duration, kBlinds, colorOf(color));
}

Script::TransitionPtr Script::createBlindsIn(double duration, const rt::Value& color) {
  return std::make_shared<BlindsTransition>(Transition::IN, duration, kBlinds, colorOf(color));
}

Script::TransitionPtr Script::createRectangleOut(double duration, const rt::Value& color) {
  return std::make_shared<RectangleTransition>(Transition::OUT, duration, colorOf(color));
}

Script::TransitionPtr Script::createRectangleIn(double duration, const rt::Value& color) {
  return std::make_shared<RectangleTransition>(Transition::IN, duration, colorOf(color));
}

// Without an engine, the slide is built with null master and color layers; the direction string is
// passed through unchecked.
Script::TransitionPtr Script::createSlideTransition(double duration, const std::string& direction) {
  return std::make_shared<SlideTransition>(engine ? engine->master : nullptr, engine ? engine->colorLayer : nullptr,
                                           duration, direction);
}

Script::TransitionPtr Script::createSlideUpTransition(double duration) {
  return createSlideTransition(duration, SlideTransition::SLIDE_UP);
}

Script::TransitionPtr Script::createSlideDownTransition(double duration) {
  return createSlideTransition(duration, SlideTransition::SLIDE_DOWN);
}

Script::TransitionPtr Script::createSlideLeftTransition(double duration) {
  return createSlideTransition(duration, SlideTransition::SLIDE_LEFT);
}

Script::TransitionPtr Script::createSlideRightTransition(double duration) {
  return createSlideTransition(duration, SlideTransition::SLIDE_RIGHT);
}

// Crossfades act on the engine's root, or on null without an engine.
Script::TransitionPtr Script::createCrossfadeTransition(double duration) {
  return std::make_shared<CrossfadeTransition>(engine ? engine->root : nullptr, duration);
}

Script::TransitionPtr Script::createFadeOut(double duration, const rt::Value& color) {
  return std::make_shared<FadeOutTransition>(duration, color);
}

Script::TransitionPtr Script::createFadeIn(double duration, const rt::Value& color) {
  return std::make_shared<FadeInTransition>(duration, color);
}

Script::TransitionPtr Script::createCircleOut(double duration, const rt::Value& color) {
  return std::make_shared<CircleTransition>(Transition::OUT, duration, color);
}

Script::TransitionPtr Script::createCircleIn(double duration, const rt::Value& color) {
  return std::make_shared<CircleTransition>(Transition::IN, duration, color);
}

}  // namespace com::quentyl::behavior
