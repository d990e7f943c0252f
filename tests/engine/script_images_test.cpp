// Images that scripts attach to actors, the HUD and layers: the wrapper's position and
// origin, attaching at a drawing scale of 4, ordering among the parent's children,
// tweens (by name too, with their defaults), filters, removal, and the blend-mode
// names.

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/BitmapWrapper.h"
#include "engine/graphics/BlendModes.h"
#include "engine/models/Actor.h"
#include "platform/display/ColorMatrix.h"

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using com::quentyl::graphics::BitmapWrapper;
using com::quentyl::graphics::BlendModes;
using engine_testing::addFixtureType;
using engine_testing::EngineHarness;
using engine_testing::TypeSpec;

namespace {

// An 8-by-8 image in a fresh wrapper with no parent. Each call gives a distinct wrapper, so images
// can be attached and ordered independently.
std::shared_ptr<BitmapWrapper> wrapper() {
  return std::make_shared<BitmapWrapper>(std::make_shared<platform::Bitmap>(platform::BitmapData::create(8, 8)));
}

// Each step advances the platform clock by 0.01 s and updates the engine by 10 ms, so n steps
// cover n hundredths of a second. For example, 50 steps cover half a second.
void steps(EngineHarness& h, int n) {
  for (int i = 0; i < n; ++i) {
    platform::Clock::advance(0.01);
    h.engine->update(10);
  }
}

}  // namespace

TEST(BitmapWrapper, TheOriginMovesThePivotNotTheImage) {
  auto w = wrapper();
  EXPECT_DOUBLE_EQ(w->img->x(), 0);
  w->set_imgX(100);
  w->set_imgY(50);
  // After an origin of (10, 20), the wrapper's own position is imgX + 10 and imgY + 20, giving 110
  // and 70. The inner image moves by -10 to compensate, so its corner stays at (100, 50) on
  // screen.
  w->setOrigin(10, 20);
  EXPECT_DOUBLE_EQ(w->get_imgX(), 100);
  EXPECT_DOUBLE_EQ(w->x(), 110);
  EXPECT_DOUBLE_EQ(w->y(), 70);
  EXPECT_DOUBLE_EQ(w->img->x(), -10);
  platform::Point corner = w->img->localToGlobal(platform::Point(0, 0));
  EXPECT_DOUBLE_EQ(corner.x, 100);
  EXPECT_DOUBLE_EQ(corner.y, 50);
  // Writing imgX by name goes through the same setter, and the origin is kept, so x becomes 0 +
  // 10.
  w->setField("imgX", rt::Value(0.0));
  EXPECT_DOUBLE_EQ(w->x(), 10);
  w->set_smoothing(true);
  EXPECT_TRUE(w->getField("smoothing").toBool());
}

// Lookups are case-sensitive: "Multiply" and unknown names give nullopt. The map holds 13 names,
// and getValue returns the mode's name as upper-case text.
TEST(BlendModes, ExactNamesOnly) {
  EXPECT_EQ(BlendModes::get("multiply"), platform::BlendMode::Multiply);
  EXPECT_EQ(BlendModes::get("Multiply"), std::nullopt);
  EXPECT_EQ(BlendModes::get("layer"), std::nullopt);
  EXPECT_EQ(BlendModes::stringBlendMap().size(), 13u);
  EXPECT_EQ(BlendModes::getValue("add").toString(), "ADD");
}

TEST(ScriptImages, AttachingPlacesImagesInScenePixelsTimesTheScale) {
  EngineHarness h;
  // With SCALE 4, scene-pixel positions are multiplied when images are attached, so (10, 5) on the
  // HUD becomes imgX 40 and imgY 20.
  Engine::SCALE = 4;
  auto hud = wrapper();
  Script::attachImageToHUD(hud, 10, 5);
  EXPECT_DOUBLE_EQ(hud->get_imgX(), 40);
  EXPECT_DOUBLE_EQ(hud->get_imgY(), 20);
  EXPECT_EQ(hud->parent(), h.engine->hudLayer.get());

  TypeSpec spec;
  spec.animations[0].frameWidth = 80;  // 20 by 10 scene pixels at scale 4
  spec.animations[0].frameHeight = 40;
  auto actor = h.engine->createActorOfType(addFixtureType(spec), 0, 0, 3);
  ASSERT_DOUBLE_EQ(actor->getWidth(), 20);
  auto onActor = wrapper(), behind = wrapper();
  Script::attachImageToActor(onActor, actor, 0, 0);
  // The actor is 20 by 10 scene pixels, so 80 by 40 when drawn. An offset of (0, 0) therefore
  // starts at minus half of each, which shows that the actor's position is its centre.
  EXPECT_DOUBLE_EQ(onActor->get_imgX(), -40);  // the actor's top-left corner
  EXPECT_DOUBLE_EQ(onActor->get_imgY(), -20);
  // The trailing 2 places the image behind the actor's other attached images, at child order 0.
  Script::attachImageToActor(behind, actor, 0, 0, 2);
  EXPECT_EQ(Script::getOrderForImage(behind), 0);
  EXPECT_EQ(actor->attachedImages->length(), 2);
  Script::removeImage(onActor);
  EXPECT_EQ(onActor->parent(), nullptr);
  EXPECT_EQ(actor->attachedImages->length(), 1);

  auto back = wrapper(), front = wrapper();
  // The same trailing 2 puts back at index 0 of the layer, while front, attached without it, goes
  // to the top.
  Script::attachImageToLayer(back, 1, "Front", 1, 1, 2);
  Script::attachImageToLayer(front, 1, "Front", 1, 1);
  auto* layer = back->parent();
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->getChildIndex(back), 0);
  EXPECT_EQ(layer->getChildIndex(front), layer->numChildren() - 1);
  EXPECT_TRUE(back->get_smoothing());  // the project's antialias setting
}

TEST(ScriptImages, OrderingStaysInsideTheParent) {
  EngineHarness h;
  std::vector<std::shared_ptr<BitmapWrapper>> images;
  for (int i = 0; i < 3; ++i) {
    images.push_back(wrapper());
    Script::attachImageToHUD(images.back(), 0, 0);
  }
  auto& last = images[2];
  // The last of three HUD images is already in front, so it stays at order 2.
  Script::bringImagetoFront(last);
  EXPECT_EQ(Script::getOrderForImage(last), 2);
  Script::setOrderForImage(last, 3);  // equal to the number of children: nothing
  EXPECT_EQ(Script::getOrderForImage(last), 2);
  Script::bringImageBack(last);
  EXPECT_EQ(Script::getOrderForImage(last), 1);
  // bringImageBack at order 0 leaves it at 0, so the order is clamped at the bottom of the parent.
  Script::bringImageToBack(last);
  Script::bringImageBack(last);
  EXPECT_EQ(Script::getOrderForImage(last), 0);
  Script::bringImageForward(last);
  EXPECT_EQ(Script::getOrderForImage(last), 1);
  // An image with no parent, or a null image, reports -1 rather than an index.
  EXPECT_EQ(Script::getOrderForImage(wrapper()), -1);
  EXPECT_EQ(Script::getOrderForImage(nullptr), -1);
}

TEST(ScriptImages, TweensOfImagesAndTheirDefaults) {
  EngineHarness h;
  Engine::SCALE = 4;
  auto w = wrapper();
  Script::attachImageToHUD(w, 10, 0);  // imgX 40
  // Spinning by 90 from 30 should end at 120. Moving by 5 scene pixels is scaled by 4 to 20,
  // taking imgX from 40 to 60.
  w->setRotation(30);
  Script::spinImageBy(w, 90, 0.1);
  Script::moveImageBy(w, 5, 0, 0.1);
  auto* fade = Script::staticClass().staticMethod("fadeImageTo");
  std::vector<rt::Value> args = {rt::Value(w), 0.0};  // no duration: one second, linear
  // Only two arguments are passed, so the duration and easing take their defaults, which the
  // comment above gives as one second, linear.
  fade->invoke(rt::Args(args.data(), args.size()));
  // 50 steps are half a second. The 0.1-second spin and move are finished, and the linear
  // one-second fade is about halfway, at alpha 0.5.
  steps(h, 50);
  EXPECT_DOUBLE_EQ(w->rotation(), 120);
  EXPECT_DOUBLE_EQ(w->get_imgX(), 60);
  EXPECT_DOUBLE_EQ(w->x(), 60);  // the display follows the tweened value
  EXPECT_NEAR(w->alpha(), 0.5, 0.02);
  // 60 more steps bring the total to 1.1 s, past the fade's end, so alpha is exactly 0.
  steps(h, 60);
  EXPECT_DOUBLE_EQ(w->alpha(), 0);

  w->setColorMatrixFilter(platform::ColorMatrix());
  // An empty filter list leaves the existing colour matrix in place. Only clearFiltersForImage
  // removes it.
  Script::setFilterForImage(w, rt::makeList());
  EXPECT_TRUE(w->colorMatrixFilter().has_value());
  Script::clearFiltersForImage(w);
  EXPECT_FALSE(w->colorMatrixFilter().has_value());
}

// The list of attached images is a field scripts may write by name: attaching after
// it was set to null starts a new list.
TEST(ScriptImages, AttachingAfterTheListWasWrittenNullStartsANewOne) {
  EngineHarness h;
  auto actor = h.engine->createActorOfType(addFixtureType(TypeSpec{}), 0, 0, 3);
  ASSERT_TRUE(actor);
  // Scripts can write the field by name, including setting it to null.
  actor->setField("attachedImages", rt::Value());
  auto image = wrapper();
  // Attaching after that must create a new list holding just this image, rather than dereferencing
  // the null one.
  Script::attachImageToActor(image, actor, 0, 0);
  EXPECT_EQ(image->parent(), actor.get());
  ASSERT_TRUE(actor->attachedImages);
  EXPECT_EQ(actor->attachedImages->length(), 1);
}
