// Actor: the mouse and simple-collision operations by name (part of the actor's
// class table, ActorReflection.cpp).

#include "engine/models/Actor.h"
#include "engine/models/actor/Collision.h"

namespace com::quentyl::models {

namespace {

rt::Value arg(rt::Args a, size_t i) { return i < a.size() ? a[i] : rt::Value(); }
double number(rt::Args a, size_t i) { return a.size() > i ? a[i].toFloat() : 0; }

}  // namespace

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
                   return rt::Value(a.alreadyCollided(arg(x, 0).as<Actor>().get(), arg(x, 1).as<Actor>().get()));
                 })
      .method("adjustByWidth", &Actor::adjustByWidth)
      .method("adjustByHeight", &Actor::adjustByHeight)
      .method("getAllCollisionInfo", &Actor::getAllCollisionInfo)
      .method("fillCollisionInfo", &Actor::fillCollisionInfo)
      .rawMethod("moveActorBy",
                 [](Actor& a, rt::Args x) {
                   a.moveActorBy(number(x, 0), number(x, 1), arg(x, 2), arg(x, 3).toBool());
                   return rt::Value();
                 })
      .rawMethod("moveActorTo",
                 [](Actor& a, rt::Args x) {
                   a.moveActorTo(number(x, 0), number(x, 1), arg(x, 2), arg(x, 3).toBool());
                   return rt::Value();
                 })
      .rawMethod("moveActorTowards",
                 [](Actor& a, rt::Args x) {
                   a.moveActorTowards(number(x, 0), number(x, 1), number(x, 2), arg(x, 3), arg(x, 4).toBool());
                   return rt::Value();
                 })
      .method("moveCollideX", &Actor::moveCollideX)
      .method("moveCollideY", &Actor::moveCollideY)
      .method("handleCollisions", &Actor::handleCollisions)
      .method("handleCollisionsSimple", &Actor::handleCollisionsSimple)
      .method("getLastCollidedActor", &Actor::getLastCollidedActor);
}

}  // namespace com::quentyl::models
