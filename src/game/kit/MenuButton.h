#pragma once
// What every clickable menu actor does the same way: the press-release-leave rule and
// the feedback that goes with it.
//
// - A press over the actor that the button accepts makes it pressed (`_Pressed`); a
//   release over it while pressed is a click, and the pointer leaving it ends the press
//   without one. A release while idle does nothing, so press and release must fall on
//   the same actor.
// - Feedback is data (ButtonLook): the sound and animation on entering, the sound,
//   animation and growth on a press, the sound and rest look on a release, the rest
//   look (and a sound when it was pressed) on leaving. Growth is a pulse over 0.1 s,
//   linear, to the pressed scale and back to 1.
// - The rules a button adds are its hooks: when the pointer's entry shows the hover
//   look, when a press and a release are accepted, and what a click does.
//
// Every handler does nothing while the script's behaviour is disabled.

#include <cstdint>

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/ScriptClass.h"

namespace scripts::kit {

// A sound on a channel; sound -1 for none.
struct ButtonSound {
  int32_t sound = -1;
  int32_t channel = 0;
};

struct ButtonLook {
  ButtonSound hover{};
  ButtonSound press{};
  ButtonSound release{};
  // Played on leaving while pressed.
  ButtonSound leavePressed{};
  // The sounds play only while the option OPT_SFXEnabled is true.
  bool soundsFollowOption = false;
  const char* hoverAnimation = nullptr;
  const char* pressAnimation = nullptr;
  // Set on leaving, and on a release when restOnRelease.
  const char* restAnimation = nullptr;
  bool restOnRelease = false;
  // The scale of a press (both axes); 0 for no growth.
  double pressScale = 0;
};

// The look of the inventory bar's buttons (the pause icon, the page arrows): 1189 on
// channel 8 at a press, 1190 on channel 9 at a release or leaving while pressed, as the
// effects option allows; "Pressed" while pressed, "Inactive" after.
extern const ButtonLook HUD_BUTTON_LOOK;

class MenuButton : public com::quentyl::behavior::ActorScript {
 public:
  void init() override;

  bool _Pressed = false;
  bool _IsClickable = true;

  // The mouse state of the actor, one step's worth: 1 entered, 3 pressed, 5 released,
  // -1 left (others do nothing).
  void onMouseState(int32_t state);

 protected:
  virtual const ButtonLook& look() const = 0;
  // The pointer's entry shows the hover look and sound.
  virtual bool hoverShows() const { return _IsClickable; }
  virtual bool pressAccepted() const { return _IsClickable; }
  // Whether an accepted press plays its sound.
  virtual bool pressSounds() const { return true; }
  // Tested only while pressed.
  virtual bool releaseAccepted() const { return true; }
  // Whether a release that is no click (not pressed, or not accepted) still ends the
  // press: the pulse back, the rest animation and `_Pressed` false.
  virtual bool releaseAlwaysEnds() const { return false; }
  // Whether leaving sets the rest animation.
  virtual bool leaveRestores() const { return true; }
  virtual void clicked() = 0;

  void setPressed(bool pressed);
  void setClickable(bool clickable);
  // `_IsClickable` becomes true delayMs after now, by a task the actor owns (which
  // runs while the engine is paused as long as the actor is not).
  void clickableAfter(double delayMs);
  void animate(const char* animation);
  void play(const ButtonSound& sound);
  void grow(double scale);
};

}  // namespace scripts::kit
