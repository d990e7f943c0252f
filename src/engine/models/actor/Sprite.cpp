/*
 * Hands graphics loading, unloading and the list of image files to each of the sprite's animations
 * in id order, skipping null entries.
 */
#include "engine/models/actor/Sprite.h"

namespace com::quentyl::models::actor {

void Sprite::loadGraphics() {
  for (auto& [id, a] : animations)
    if (a) a->loadGraphics();
}

void Sprite::graphicFiles(std::vector<GraphicFile>& out) const {
  for (auto& [id, a] : animations)
    if (a) out.push_back(a->graphicFile());
}

void Sprite::unloadGraphics() {
  for (auto& [id, a] : animations)
    if (a) a->unloadGraphics();
}

// Only size and default animation are reflected; the animations map is not.
RT_REFLECT(Sprite, "com.quentyl.models.actor.Sprite", Resource) {
  c.field("width", &Sprite::width)
      .field("height", &Sprite::height)
      .field("defaultAnimation", &Sprite::defaultAnimation);
}

}  // namespace com::quentyl::models::actor
