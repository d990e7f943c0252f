// Actor: the mouse and simple-collision operations by name (part of the actor's
// class table, ActorReflection.cpp).

#include "engine/models/Actor.h"
#include "engine/models/actor/Collision.h"
#include "runtime/Arguments.h"

namespace com::quentyl::models {

using rt::argAt;
using rt::numberArg;

// Binds the mouse, shape, collision and move members of Actor to script names. Plain members bind
// by member pointer; rawMethod entries convert arguments themselves. The collision record fields
// are exposed directly, so scripts can change the table, count and list position that the
// collision methods rely on.
void describeActorMouseAndCollision(rt::ClassBuilder<Actor>& c) {
  c.field("colMask", &Actor::colMask)
      .field("simpleCollisions", &Actor::simpleCollisions)
      .field("collisionsCount", &Actor::collisionsCount)
      .field("collidedList", &Actor::collidedList)
      .field("listChecked", &Actor::listChecked)
      .method("isMouseOver", &Actor::isMouseOver)
      .method("isMouseHover", &Actor::isMouseHover)
      .method("isMouseDown", &Actor::isMouseDown)
      .method("isMousePressed", &Actor::isMousePressed)
      .method("isMouseReleased", &Actor::isMouseReleased)
      .method("get_shape", &Actor::get_shape)
      .method("set_shape", &Actor::set_shape)
      .method("collide", &Actor::collide)
      .method("collideTypes", &Actor::collideTypes)
      .method("collideWith", &Actor::collideWith)
      .method("collideInto", &Actor::collideInto)
      .method("clearCollisionInfoList", &Actor::clearCollisionInfoList)
      .method("clearCollidedList", &Actor::clearCollidedList)
      .method("addCollision", &Actor::addCollision)
      .rawMethod("alreadyCollided",
                 [](Actor& a, rt::Args x) {
                   // Arguments that are not actors become null pointers before the lookup.
                   return rt::Value(a.alreadyCollided(argAt(x, 0).as<Actor>().get(), argAt(x, 1).as<Actor>().get()));
                 })
      .method("adjustByWidth", &Actor::adjustByWidth)
      .method("adjustByHeight", &Actor::adjustByHeight)
      .method("getAllCollisionInfo", &Actor::getAllCollisionInfo)
      .method("fillCollisionInfo", &Actor::fillCollisionInfo)
      .rawMethod("moveActorBy",
                 [](Actor& a, rt::Args x) {
                   // The two numbers go through numberArg, the third argument is passed on as a
                   // raw value and the fourth as a bool. An empty Value is returned to the script.
                   a.moveActorBy(numberArg(x, 0), numberArg(x, 1), argAt(x, 2), argAt(x, 3).toBool());
                   return rt::Value();
                 })
      .rawMethod("moveActorTo",
                 [](Actor& a, rt::Args x) {
                   a.moveActorTo(numberArg(x, 0), numberArg(x, 1), argAt(x, 2), argAt(x, 3).toBool());
                   return rt::Value();
                 })
      .rawMethod("moveActorTowards",
                 [](Actor& a, rt::Args x) {
                   // Same conversion as the other move bindings, with three leading numbers.
                   a.moveActorTowards(numberArg(x, 0), numberArg(x, 1), numberArg(x, 2), argAt(x, 3),
                                      argAt(x, 4).toBool());
                   return rt::Value();
                 })
      .method("moveCollideX", &Actor::moveCollideX)
      .method("moveCollideY", &Actor::moveCollideY)
      .method("handleCollisions", &Actor::handleCollisions)
      .method("handleCollisionsSimple", &Actor::handleCollisionsSimple)
      .method("getLastCollidedActor", &Actor::getLastCollidedActor);
}

}  // namespace com::quentyl::models
