// Building actors: the defaults of a bare actor, actors made from placements and actor
// types (size, place, name, animations, behaviours, ids), physics mode 0 turned into
// 1 while physics is off, an actor built around a mask, and the refusal of an actor
// type that does not exist.

#include <gtest/gtest.h>

#include "engine/Data.h"
#include "engine/models/actor/Sprite.h"
#include "platform/display/BitmapData.h"

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/Group.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/models/scene/ActorInstance.h"

using com::quentyl::Engine;
using com::quentyl::models::Actor;
using com::quentyl::models::scene::ActorInstance;
using engine_testing::addFixtureType;
using engine_testing::EngineHarness;
using engine_testing::sampleType;
using engine_testing::Traces;
using engine_testing::TypeSpec;

TEST(ActorConstruction, ABareActorTakesTheDefaults) {
  EngineHarness h;
  auto a = Actor::create(h.engine.get(), 5, 3);
  EXPECT_DOUBLE_EQ(a->realX, 0);
  EXPECT_DOUBLE_EQ(a->realY, 0);
  EXPECT_EQ(a->layerID, 0);
  EXPECT_EQ(a->physicsMode, 0);
  EXPECT_TRUE(a->autoScale);
  EXPECT_FALSE(a->ignoreGravity);
  EXPECT_DOUBLE_EQ(a->lastX, -1000);
  EXPECT_DOUBLE_EQ(a->lastY, -1000);
  EXPECT_DOUBLE_EQ(a->minMove, 3);
  EXPECT_DOUBLE_EQ(a->maxMove, 99999);
  EXPECT_DOUBLE_EQ(a->moveMultiplier, 0.33);
  EXPECT_EQ(a->getName(), "Unknown");
  EXPECT_EQ(a->toString(), "[Actor 5,Unknown]");
  ASSERT_EQ(a->animationMap->size(), 1u);
  EXPECT_TRUE(a->animationMap->exists("recyclingDefault"));
  // No sprite: nothing is shown, and the frame queries answer as before a switch.
  EXPECT_EQ(a->currAnimation, nullptr);
  EXPECT_TRUE(a->isAnimationPlaying());
  EXPECT_EQ(a->getNumFrames(), 0);
  EXPECT_TRUE(a->isAlive());
  a->destroy();
}

TEST(ActorConstruction, AnActorOfATypeShowsItsSpriteAtItsPlacement) {
  EngineHarness h;
  auto type = sampleType(9001);  // Lantern: animations "Lit" (2 frames) and "Flicker" (4), 32 by 32
  auto a = h.engine->createActorOfType(type, 10.9, -3.7, 3);
  ASSERT_TRUE(a);
  EXPECT_DOUBLE_EQ(a->getX(), 10);  // truncated toward zero
  EXPECT_DOUBLE_EQ(a->getY(), -3);
  EXPECT_DOUBLE_EQ(a->cacheWidth, 32);
  EXPECT_DOUBLE_EQ(a->cacheHeight, 32);
  EXPECT_DOUBLE_EQ(a->realX, 26);  // the frame's centre is the origin point
  EXPECT_DOUBLE_EQ(a->colX, 10);
  EXPECT_EQ(a->getName(), "Lantern");
  EXPECT_EQ(a->getType(), type);
  EXPECT_EQ(a->layerID, 3);
  EXPECT_EQ(a->getAnimation(), "Lit");
  EXPECT_EQ(a->defaultAnim, "Lit");
  EXPECT_EQ(a->getNumFrames(), 2);
  for (auto name : {"Lit", "Flicker", "recyclingDefault"}) EXPECT_TRUE(a->animationMap->exists(name)) << name;
  EXPECT_EQ(a->currAnimation->parent(), a.get());
  EXPECT_TRUE(a->hasBehavior("Placeholder_Behaviour"));
  EXPECT_EQ(a->getGroup()->ID, type->groupID);
  EXPECT_EQ(h.engine->getActor(a->ID), a);
}

// An actor of a sprite whose atlas is not loaded reads the sprite's images when it is
// created, so it shows them; atlases only decide what is loaded ahead.
TEST(ActorConstruction, AnActorReadsImagesThatNoLoadedAtlasHolds) {
  EngineHarness h;
  auto type = sampleType(9001);  // Lantern, in atlas 1, which scene 9861 loaded
  com::quentyl::Data::get()->unloadAtlas(1);
  auto lit = com::quentyl::Data::get()
                 ->resources->get(type->spriteID)
                 .as<com::quentyl::models::actor::Sprite>()
                 ->animations.at(0);
  ASSERT_TRUE(lit->placeholderImage);
  auto a = h.engine->createActorOfType(type, 10, 10, 3);
  ASSERT_TRUE(a);
  EXPECT_FALSE(lit->placeholderImage);
  auto image = lit->imgData.as<platform::BitmapData>();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), lit->imgWidth);  // the image of the 1x set, not a placeholder
  EXPECT_DOUBLE_EQ(a->cacheWidth, 32);
}

TEST(ActorConstruction, PlacementsKeepTheirIdsAndRuntimeActorsGetTheNextOnes) {
  EngineHarness h;
  auto type = sampleType(9002);
  auto placed = std::make_shared<ActorInstance>(7, 0, 0, 1, 1, 3, 0, type->groupID, type->ID, nullptr, false);
  auto a = h.engine->createActor(placed, true);
  EXPECT_EQ(a->ID, 7);
  EXPECT_EQ(h.engine->nextID, 7);
  EXPECT_EQ(h.engine->createActorOfType(type, 0, 0, 3)->ID, 8);
}

TEST(ActorConstruction, APlacementTurnsAndScalesTheActorAtOnce) {
  EngineHarness h;
  auto type = sampleType(9002);
  auto placed = std::make_shared<ActorInstance>(50, 100, 60, 2, 0.5, 3, 90, type->groupID, type->ID, nullptr, false);
  auto a = h.engine->createActor(placed, true);
  EXPECT_DOUBLE_EQ(a->realAngle, 90);
  EXPECT_DOUBLE_EQ(a->realScaleX, 2);
  EXPECT_DOUBLE_EQ(a->realScaleY, 0.5);
  EXPECT_EQ(a->activePositionTweens + a->activeAngleTweens, 0);
  // The drawing transform is already built: turned and scaled about the centre.
  EXPECT_NEAR(a->transformMatrix->a, 0, 1e-9);
  EXPECT_NEAR(a->transformMatrix->b, 2, 1e-9);
  EXPECT_NEAR(a->transformMatrix->c, -0.5, 1e-9);
}

TEST(ActorConstruction, ATypeThatDoesNotExistCreatesNothing) {
  EngineHarness h;
  Traces traces;
  size_t before = h.engine->allActors->size();
  EXPECT_EQ(h.engine->createActorOfType(nullptr, 1, 2, 3), nullptr);
  auto unknown = std::make_shared<ActorInstance>(60, 0, 0, 1, 1, 3, 0, 3, 424242, nullptr, false);
  EXPECT_EQ(h.engine->createActor(unknown, true), nullptr);
  EXPECT_EQ(traces.count("Tried to create actor with null or invalid type."), 2);
  EXPECT_EQ(h.engine->allActors->size(), before);
  EXPECT_EQ(h.engine->getRecycledActorOfTypeOnLayer(nullptr, 0, 0, 3), nullptr);
}

TEST(ActorConstruction, PhysicsModeZeroBecomesSimpleCollisionWhilePhysicsIsOff) {
  EngineHarness h;
  Engine::NO_PHYSICS = true;
  auto a = Actor::create(h.engine.get(), 1, 3);
  EXPECT_EQ(a->physicsMode, 1);
  EXPECT_EQ(a->body, nullptr);
  a->destroy();
}

TEST(ActorConstruction, AnActorBuiltAroundAMaskTakesTheGivenSize) {
  EngineHarness h;
  auto mask = std::make_shared<com::quentyl::models::collision::Hitbox>(64, 48);
  auto a = Actor::create(h.engine.get(), 1, 1, 0, 0, 0, 64.0, 48.0, nullptr, nullptr, nullptr, nullptr, false, true,
                         false, false, rt::Value(mask));
  EXPECT_TRUE(a->isTerrain);
  EXPECT_EQ(a->get_shape(), mask);
  EXPECT_EQ(mask->parent, a.get());
  EXPECT_EQ(a->body, nullptr);
  EXPECT_DOUBLE_EQ(a->cacheWidth, 64);
  EXPECT_DOUBLE_EQ(a->cacheHeight, 48);
  a->destroy();
}

TEST(ActorConstruction, SimpleModeActorsGetTheirOwnCopiesOfTheAnimationHitboxes) {
  EngineHarness h;
  auto type = addFixtureType(TypeSpec{});
  auto a = h.engine->createActorOfType(type, 0, 0, 3);
  auto b = h.engine->createActorOfType(type, 0, 0, 3);
  ASSERT_TRUE(a->get_shape());
  EXPECT_EQ(a->get_shape(), a->HITBOX);
  EXPECT_EQ(a->get_shape()->parent, a.get());
  EXPECT_NE(a->get_shape(), b->get_shape());
}

TEST(ActorConstruction, ActorsOfModeTwoRunNoScriptsButKeepTheirBehaviours) {
  EngineHarness h;
  TypeSpec spec;
  spec.physicsMode = 2;
  auto type = addFixtureType(spec);
  type->behaviorValues = sampleType(9001)->behaviorValues;
  int created = 0;
  auto listener = rt::Value(rt::fn([&created] { ++created; }));
  h.engine->whenTypeGroupCreatedListeners->set(rt::Value(type), rt::Value(rt::makeList(listener)));
  auto a = h.engine->createActorOfType(type, 0, 0, 3);
  EXPECT_TRUE(a->hasBehavior("Placeholder_Behaviour"));
  EXPECT_FALSE(a->handlesCollisions);
  EXPECT_EQ(created, 1);  // the type's listeners still hear of it
  // Its own when-created listeners are never called.
  int own = 0;
  a->whenCreatedListeners->push(rt::Value(rt::fn([&own] { ++own; })));
  a->initScripts();
  EXPECT_EQ(own, 0);
  // In the type's lists, but in no group.
  EXPECT_EQ(h.engine->getActorsOfType(type)->length(), 1);
  EXPECT_FALSE(a->getGroup()->list->contains(rt::Value(a)));
}
