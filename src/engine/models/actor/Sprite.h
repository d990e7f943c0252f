/*
 * Declares the sprite resource that holds its animations by id and hands graphics work to them.
 */
#pragma once
// A sprite resource: its size and animations by id.

#include <cstdint>
#include <map>

#include "engine/models/Resource.h"
#include "engine/models/actor/Animation.h"

namespace com::quentyl::models::actor {

class Sprite : public Resource {
  RT_OBJECT(Sprite)
 public:
  Sprite() = default;
  Sprite(int32_t ID, int32_t atlasID, std::string name, int32_t width, int32_t height, int32_t defaultAnimation)
      : Resource(ID, std::move(name), atlasID), width(width), height(height), defaultAnimation(defaultAnimation) {}

  void loadGraphics() override;
  // Appends one file per non-null animation and never clears out.
  void graphicFiles(std::vector<GraphicFile>& out) const override;
  // Graphics load when the sprite is made only if its atlas is active.
  bool graphicsLoadAtCreation() const override { return isAtlasActive(); }
  void unloadGraphics() override;

  int32_t width = 0;
  int32_t height = 0;
  int32_t defaultAnimation = 0;
  std::map<int32_t, AnimationPtr> animations;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace com::quentyl::models::actor
