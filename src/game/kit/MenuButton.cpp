/*
 * Handles mouse input for menu actors in one place. init subscribes a listener that holds the
 * script only weakly, and onMouseState turns each state into sounds, animations, growth and a
 * click, consulting the subclass's look and hooks at each step. The pressed and clickable flags
 * are written here through setPressed and setClickable, which pass the field's name to assign.
 */
#include "game/kit/MenuButton.h"

#include <memory>

#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"
#include "runtime/Function.h"

namespace scripts::kit {

namespace {
constexpr double kPulseSeconds = 0.1;
}

const ButtonLook HUD_BUTTON_LOOK{.press = {1189, 8},
                                 .release = {1190, 9},
                                 .leavePressed = {1190, 9},
                                 .soundsFollowOption = true,
                                 .pressAnimation = "Pressed",
                                 .restAnimation = "Inactive",
                                 .restOnRelease = true};

void MenuButton::init() {
  // The listener keeps only a weak pointer, so it neither keeps the script alive nor calls it
  // after it is gone.
  std::weak_ptr<MenuButton> weak = std::static_pointer_cast<MenuButton>(shared_from_this());
  addMouseOverActorListener(actor, rt::fn([weak](int32_t state) {
                              if (auto button = weak.lock()) button->onMouseState(state);
                            }));
}

void MenuButton::onMouseState(int32_t state) {
  if (!isEnabled(*this)) return;
  const ButtonLook& l = look();
  switch (state) {
    case 1:
      if (!hoverShows()) return;
      play(l.hover);
      animate(l.hoverAnimation);
      return;
    case 3:
      if (!pressAccepted()) return;
      setPressed(true);
      animate(l.pressAnimation);
      if (pressSounds()) play(l.press);
      if (l.pressScale > 0) grow(l.pressScale);
      return;
    case 5:
      // This branch is not a click: it is a release while idle, or a release the button rejects.
      // By default it leaves everything as it is; with releaseAlwaysEnds, the pulse is undone only
      // if a press had grown it.
      if (!_Pressed || !releaseAccepted()) {
        if (!releaseAlwaysEnds()) return;
        if (_Pressed && l.pressScale > 0) grow(1);
        animate(l.restAnimation);
        setPressed(false);
        return;
      }
      // The look is restored and _Pressed cleared before clicked() runs, so the click handler sees
      // an idle button and may set its own animation afterwards.
      if (l.pressScale > 0) grow(1);
      if (l.restOnRelease) animate(l.restAnimation);
      play(l.release);
      setPressed(false);
      clicked();
      return;
    case -1:
      if (_Pressed) play(l.leavePressed);
      if (l.pressScale > 0) grow(1);
      if (leaveRestores()) animate(l.restAnimation);
      setPressed(false);
      return;
    default: return;
  }
}

void MenuButton::setPressed(bool pressed) { assign(*this, "_Pressed", _Pressed, pressed); }

void MenuButton::setClickable(bool clickable) { assign(*this, "_IsClickable", _IsClickable, clickable); }

void MenuButton::clickableAfter(double delayMs) {
  std::weak_ptr<MenuButton> weak = std::static_pointer_cast<MenuButton>(shared_from_this());
  later(
      delayMs,
      [weak] {
        if (auto button = weak.lock()) button->setClickable(true);
      },
      actor);
}

void MenuButton::animate(const char* animation) {
  if (animation && actor) actor->setAnimation(animation);
}

void MenuButton::play(const ButtonSound& sound) {
  if (sound.sound < 0) return;
  if (look().soundsFollowOption && !attributeIsTrue("OPT_SFXEnabled")) return;
  playOnChannel(sound.sound, sound.channel);
}

void MenuButton::grow(double scale) {
  if (actor) actor->growTo(scale, scale, kPulseSeconds);
}

}  // namespace scripts::kit
