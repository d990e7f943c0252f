// Actor: one display animation per animation of its sprite (with its collision shapes
// and origin point, all by name), the one shown, and switching between them. The
// frame size and origin of the shown animation become the actor's size and pivot.

#include <cmath>

#include "engine/Engine.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Actor.h"
#include "engine/models/collision/Masklist.h"

namespace com::quentyl::models {

using graphics::SheetAnimation;

// Registers one animation under name: it stores that name's collision shapes in shapeMap, builds a
// SheetAnimation from a grid of frames on imgData, and records the origin point in originMap. The
// two unnamed int parameters are ignored. Adding under a name already used replaces the earlier
// entries.
void Actor::addAnim(int32_t animID, const std::string& name, const platform::BitmapDataPtr& imgData, int32_t frameCount,
                    int32_t, int32_t, int32_t framesAcross, int32_t framesDown, double originX_, double originY_,
                    const std::vector<int32_t>& durations, bool looping, const rt::IntMapPtr& shapes) {
  if (shapes) {
    auto list = std::make_shared<rt::List>();
    // In mode 1 each Hitbox is cloned and assigned to this actor, so actors never share hitbox
    // objects; other values pass through unchanged. In mode 0 every value is kept as it is. In any
    // other mode the list stays empty.
    if (physicsMode == 1) {
      for (auto& [id, value] : *shapes) {
        if (auto hitbox = value.as<collision::Hitbox>()) {
          auto copy = hitbox->clone();
          copy->assignTo(this);
          list->push(rt::Value(copy));
        } else {
          list->push(value);
        }
      }
    } else if (physicsMode == 0) {
      for (auto& [id, value] : *shapes) list->push(value);
    }
    // Mode 0 keeps the raw list. Every other mode wraps the list in a Masklist bound to this
    // actor, which switchAnimation later reads back as a Mask in mode 1.
    if (physicsMode == 0)
      shapeMap->set(name, rt::Value(list));
    else
      shapeMap->set(name, rt::Value(std::make_shared<collision::Masklist>(list, this)));
  }

  std::shared_ptr<SheetAnimation> anim;
  if (imgData && imgData->width() > 0 && imgData->height() > 0) {
    // Clamping the grid to at least 1×1 keeps the divisions below from dividing by zero.
    int32_t across = std::max(framesAcross, 1), down = std::max(framesDown, 1);
    auto sheet = std::make_shared<platform::Tilesheet>(imgData);
    // Integer division drops any remainder: a 100-pixel-wide sheet with 3 frames across gives fw
    // 33, and the last pixel column is never used.
    int32_t fw = imgData->width() / across, fh = imgData->height() / down;
    // No more frames than the sheet has cells of at least one pixel, whatever the count says.
    int64_t cells = int64_t{std::min(across, imgData->width())} * std::min(down, imgData->height());
    // For example, frameCount 10 on a 3×2 grid gives 6 frames. A negative count gives none.
    int32_t count = static_cast<int32_t>(std::min<int64_t>(frameCount, cells));
    // Frames fill the grid row by row: with 3 across, i = 4 lands at column 1, row 1, which is
    // (fw, fh).
    for (int32_t i = 0; i < count; ++i) sheet->addTileRect((i % across) * fw, (i / across) * fh, fw, fh);
    actor::AnimationPtr model;
    if (sprite) {
      auto found = sprite->animations.find(animID);
      // The sprite's model animation is passed only when it exists and is marked sync; otherwise
      // SheetAnimation gets nullptr.
      if (found != sprite->animations.end() && found->second->sync) model = found->second;
    }
    anim = std::make_shared<SheetAnimation>(sheet, durations, fw, fh, looping, model);
    anim->framesAcross = across;
  } else {
    // With no image, or one of zero size, a single 16×16 non-looping frame with a 1000000 duration
    // stands in, so switching to this name still works.
    auto sheet = std::make_shared<platform::Tilesheet>(platform::BitmapData::create(16, 16, true, 0));
    sheet->addTileRect(0, 0, 16, 16);
    anim = std::make_shared<SheetAnimation>(sheet, std::vector<int32_t>{1000000}, 16, 16, false, nullptr);
    anim->framesAcross = 1;
  }
  animationMap->set(name, rt::Value(anim));
  originMap->set(name, rt::Value(platform::makePoint(originX_, originY_)));
}

// switchAnimation reads entries as SheetAnimation and returns early if that fails.
void Actor::addAnimation(const std::string& name, const graphics::AbstractAnimationPtr& sheet) {
  if (animationMap) animationMap->set(name, rt::Value(sheet));
}

void Actor::switchAnimation(const std::string& name) {
  // Asking for the current name does nothing, so the running animation is not restarted.
  if (name == currAnimationName || !animationMap) return;
  auto next = animationMap->get(name).as<SheetAnimation>();
  if (!next) return;
  if (currAnimation && currAnimation->parent() == this) removeChild(currAnimation);
  // This is computed before currAnimationName changes, because fixturesDiffer compares the old
  // name with the new one.
  const bool rebuild = physicsMode == 0 && body && fixturesDiffer(currAnimationName, name);
  currAnimationName = name;
  currAnimation = next;
  addChild(next);
  auto origin = originMap->get(name).as<platform::Point>();
  const double ox = origin ? origin->x : 0, oy = origin ? origin->y : 0;
  if (physicsMode == 0) updateTweenProperties();
  if (rebuild) {
    // From the origin point to the frame's centre, in pixels.
    rebuildFixtures(name, next->width() / Engine::SCALE * 0.5 - ox, next->height() / Engine::SCALE * 0.5 - oy);
  } else if (physicsMode == 1) {
    if (auto mask = shapeMap->get(name).as<collision::Mask>()) {
      set_shape(mask);
      HITBOX = _mask;
    }
  }
  // The cached size is in scaled units. It is set before boxChanged so that the box is built from
  // the new frame.
  cacheWidth = next->width() / Engine::SCALE;
  cacheHeight = next->height() / Engine::SCALE;
  boxChanged();
  // After the size change, the real position is reread from the body.
  if (physicsMode == 0 && body) {
    realX = getX(false);
    realY = getY(false);
  }
  // Fractional origins are truncated toward zero.
  setOriginPoint(rt::truncToInt(ox), rt::truncToInt(oy));
  updateMatrix = true;
  // The new animation always starts from its beginning.
  next->reset();
}

void Actor::switchToDefaultAnimation() {
  if (!sprite || sprite->animations.empty()) return;
  auto found = sprite->animations.find(sprite->defaultAnimation);
  // If the sprite's default ID is missing, the first entry in the map is used.
  auto& anim = found != sprite->animations.end() ? found->second : sprite->animations.begin()->second;
  defaultAnim = anim->animName;
  switchAnimation(defaultAnim);
  setCurrentFrame(0);
}

// An actor without a current animation counts as playing.
bool Actor::isAnimationPlaying() { return currAnimation ? !currAnimation->isFinished() : true; }

int32_t Actor::getCurrentFrame() { return currAnimation ? currAnimation->getCurrentFrame() : 0; }

void Actor::setCurrentFrame(int32_t frame) {
  if (currAnimation) currAnimation->setFrame(frame);
}

int32_t Actor::getNumFrames() { return currAnimation ? currAnimation->getNumFrames() : 0; }

platform::BitmapDataPtr Actor::getCurrentImage() { return currAnimation ? currAnimation->getCurrentImage() : nullptr; }

// Returns null when the current animation is not a SheetAnimation.
graphics::SheetAnimation* Actor::currentSheet() const { return dynamic_cast<SheetAnimation*>(currAnimation.get()); }

}  // namespace com::quentyl::models
