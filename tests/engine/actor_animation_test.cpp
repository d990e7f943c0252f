// An actor's animations: the frame tiles cut from a sheet, the placeholder of an
// animation without an image, switching (size, origin, shapes, no restart of the one
// shown), the default animation, frames advancing through the engine's steps and
// redrawn after them, synchronised actors showing the same frame, and the loading
// and unloading of animation images.

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Actor.h"

using com::quentyl::Data;
using com::quentyl::Engine;
using com::quentyl::graphics::SheetAnimation;
using com::quentyl::models::Actor;
using engine_testing::addFixtureType;
using engine_testing::AnimSpec;
using engine_testing::EngineHarness;
using engine_testing::sampleType;
using engine_testing::TypeSpec;

namespace {

std::shared_ptr<SheetAnimation> sheetOf(const Actor& a, const std::string& name) {
  return a.animationMap->get(name).as<SheetAnimation>();
}

AnimSpec anim(int32_t id, std::string name, std::vector<uint32_t> colors, std::vector<int32_t> durations) {
  AnimSpec a;
  a.id = id;
  a.name = std::move(name);
  a.colors = std::move(colors);
  a.durations = std::move(durations);
  return a;
}

}  // namespace

TEST(ActorAnimation, FramesAreCutLeftToRightThenTopToBottom) {
  EngineHarness h;
  auto a = Actor::create(h.engine.get(), 1, 3, 0, 0, 0, 32, 32);
  auto image = platform::BitmapData::create(64, 64);
  a->addAnim(0, "four", image, 4, 999, 999, 2, 2, 0, 0, {100, 100, 100, 100});  // frame size from the image
  a->addAnim(1, "three", image, 3, 0, 0, 2, 2, 0, 0, {100, 100, 100});
  auto four = sheetOf(*a, "four");
  ASSERT_EQ(four->tilesheet->tileCount(), 4);
  const double expected[4][2] = {{0, 0}, {32, 0}, {0, 32}, {32, 32}};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(four->tilesheet->tile(i)->rect.x, expected[i][0]) << i;
    EXPECT_DOUBLE_EQ(four->tilesheet->tile(i)->rect.y, expected[i][1]) << i;
    EXPECT_DOUBLE_EQ(four->tilesheet->tile(i)->rect.width, 32) << i;
  }
  EXPECT_EQ(sheetOf(*a, "three")->tilesheet->tileCount(), 3);
  // Without a usable image: a 16 by 16 placeholder of one endless frame.
  a->addAnim(2, "none", platform::BitmapData::create(0, 10), 5, 0, 0, 1, 1, 0, 0, {10});
  auto none = sheetOf(*a, "none");
  EXPECT_EQ(none->tilesheet->image()->width(), 16);
  EXPECT_EQ(none->getNumFrames(), 1);
  EXPECT_FALSE(none->looping);
  EXPECT_EQ(none->durations, std::vector<int32_t>{1000000});
  a->destroy();
}

TEST(ActorAnimation, SwitchingTakesTheSizeAndOriginOfTheNewAnimation) {
  EngineHarness h;
  TypeSpec spec;
  AnimSpec idle = anim(0, "Idle", {0xFFFF0000, 0xFF00FF00}, {100, 100});
  AnimSpec wide = anim(1, "Wide", {0xFF0000FF}, {100});
  wide.frameWidth = 32;
  wide.originX = 0;  // pivot at the top-left corner
  wide.originY = 0;
  wide.withHitbox = false;
  spec.animations = {idle, wide};
  auto a = h.engine->createActorOfType(addFixtureType(spec), 100, 50, 3);
  EXPECT_DOUBLE_EQ(a->cacheWidth, 16);
  EXPECT_DOUBLE_EQ(a->realX, 108);
  auto shape = a->get_shape();

  a->setAnimation("Wide");
  EXPECT_EQ(a->getAnimation(), "Wide");
  EXPECT_DOUBLE_EQ(a->cacheWidth, 32);
  EXPECT_DOUBLE_EQ(a->currOffset->x, -16);
  EXPECT_DOUBLE_EQ(a->currOffset->y, -8);
  EXPECT_NE(a->get_shape(), shape);  // the shapes of "Wide" (none) are its own list
  EXPECT_EQ(sheetOf(*a, "Idle")->parent(), nullptr);
  EXPECT_EQ(sheetOf(*a, "Wide")->parent(), a.get());

  shape = a->get_shape();
  a->setAnimation("recyclingDefault");  // an animation without an entry of shapes
  EXPECT_EQ(a->get_shape(), shape);

  a->setAnimation("Idle");
  a->setCurrentFrame(1);
  a->setAnimation("Idle");  // the one shown: no restart
  EXPECT_EQ(a->getCurrentFrame(), 1);
  a->setAnimation("Nothing");
  EXPECT_EQ(a->getAnimation(), "Idle");
}

TEST(ActorAnimation, TheDefaultAnimationFallsBackToTheFirstOne) {
  EngineHarness h;
  TypeSpec spec;
  spec.defaultAnimation = 7;  // no such animation
  spec.animations = {anim(3, "Third", {0xFFFF0000}, {100}), anim(1, "First", {0xFF00FF00, 0xFF0000FF}, {100, 100})};
  auto a = h.engine->createActorOfType(addFixtureType(spec), 0, 0, 3);
  EXPECT_EQ(a->getAnimation(), "First");
  a->setCurrentFrame(1);
  a->setAnimation("Third");
  a->switchToDefaultAnimation();
  EXPECT_EQ(a->getAnimation(), "First");
  EXPECT_EQ(a->getCurrentFrame(), 0);
}

TEST(ActorAnimation, FramesAdvanceWithTheStepsAndAreRedrawnAfterThem) {
  EngineHarness h;
  TypeSpec spec;
  spec.animations = {anim(0, "Blink", {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}, {100, 50, 100})};
  auto looping = h.engine->createActorOfType(addFixtureType(spec), 10, 10, 3);
  spec.typeID = 9951;
  spec.spriteID = 9961;
  spec.animations[0].looping = false;
  auto once = h.engine->createActorOfType(addFixtureType(spec), 40, 10, 3);
  std::vector<int32_t> seen;
  for (int i = 0; i < 30; ++i) {
    h.engine->update(10);
    seen.push_back(looping->getCurrentFrame());
  }
  // 100 ms on frame 0 (the change comes in the 11th step), 50 ms on frame 1, ...
  EXPECT_EQ(seen[9], 0);
  EXPECT_EQ(seen[10], 1);
  EXPECT_EQ(seen[14], 1);
  EXPECT_EQ(seen[15], 2);
  EXPECT_EQ(seen[24], 2);
  EXPECT_EQ(seen[25], 0);
  EXPECT_EQ(once->getCurrentFrame(), 2);
  EXPECT_FALSE(once->isAnimationPlaying());
  EXPECT_TRUE(looping->isAnimationPlaying());

  auto sheet = std::dynamic_pointer_cast<SheetAnimation>(looping->currAnimation);
  EXPECT_TRUE(sheet->needsBitmapUpdate());
  h.frameAfter(1);  // no step, but the frame's pass redraws the changed sheet
  EXPECT_FALSE(sheet->needsBitmapUpdate());
  EXPECT_DOUBLE_EQ(sheet->data[2], 0);
}

TEST(ActorAnimation, SynchronisedActorsShowTheSameFrameWheneverTheyStarted) {
  EngineHarness h;
  TypeSpec spec;
  spec.animations = {anim(0, "Pulse", {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}, {50, 50, 50})};
  spec.animations[0].sync = true;
  auto type = addFixtureType(spec);
  auto first = h.engine->createActorOfType(type, 10, 10, 3);
  for (int i = 0; i < 7; ++i) h.engine->update(10);
  ASSERT_EQ(first->getCurrentFrame(), 1);
  // A new actor shows its default animation from frame 0, which sets the shared frame
  // (not the shared timer): everyone showing it starts that frame again together.
  auto second = h.engine->createActorOfType(type, 40, 10, 3);
  for (int i = 0; i < 5; ++i) {
    h.engine->update(10);
    EXPECT_EQ(second->getCurrentFrame(), first->getCurrentFrame()) << i;
  }
  EXPECT_EQ(first->getCurrentFrame(), 1);
  second->setCurrentFrame(2);  // every actor showing it jumps
  h.engine->update(10);
  EXPECT_EQ(first->getCurrentFrame(), 2);
}

TEST(ActorAnimation, AnimationImagesLoadFromTheImageSetAndUnloadToAPlaceholder) {
  EngineHarness h;  // image set "1x"
  auto sprite = Data::get()->resources->get(9011).as<com::quentyl::models::actor::Sprite>();
  auto flicker = sprite->animations.at(1);
  EXPECT_EQ(flicker->imageKey(), "9011-1.png");
  auto loaded = flicker->imgData.as<platform::BitmapData>();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width(), 4 * 32);
  EXPECT_TRUE(Data::get()->resourceAssets->exists("9011-1.png"));

  auto shown = h.engine->createActorOfType(sampleType(9001), 0, 0, 3);
  flicker->unloadGraphics();
  auto placeholder = flicker->imgData.as<platform::BitmapData>();
  ASSERT_TRUE(placeholder);
  EXPECT_EQ(placeholder->width(), flicker->framesAcross);
  EXPECT_EQ(placeholder->height(), flicker->framesDown);
  EXPECT_FALSE(Data::get()->resourceAssets->exists("9011-1.png"));
  // Actors keep drawing from the sheets they built.
  EXPECT_EQ(sheetOf(*shown, "Flicker")->tilesheet->image(), loaded);

  flicker->loadGraphics();
  auto again = flicker->imgData.as<platform::BitmapData>();
  ASSERT_TRUE(again);
  EXPECT_NE(again, loaded);
  EXPECT_EQ(again->width(), loaded->width());
  EXPECT_EQ(again->pixels(), loaded->pixels());
}
