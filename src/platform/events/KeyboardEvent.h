#pragma once
// A key went down or up. The key code is the legacy virtual key code (letters are
// their upper-case character code, digits '0'..'9', arrows 37..40, shift 16,
// control 17, enter 13, escape 27); the character code is the character typed.

#include "platform/events/Event.h"

namespace platform {

class KeyboardEvent : public Event {
  RT_OBJECT(KeyboardEvent)
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";

  explicit KeyboardEvent(std::string type_ = KEY_DOWN, int32_t keyCode_ = 0, int32_t charCode_ = 0,
                         bool bubbles_ = true, bool cancelable_ = false)
      : Event(std::move(type_), bubbles_, cancelable_), keyCode(keyCode_), charCode(charCode_) {}

  static std::shared_ptr<KeyboardEvent> make(std::string type, int32_t keyCode, int32_t charCode = 0) {
    return std::make_shared<KeyboardEvent>(std::move(type), keyCode, charCode);
  }
  std::string toString() const override;

  int32_t keyCode = 0;
  int32_t charCode = 0;
  int32_t keyLocation = 0;  // 0 standard, 1 left, 2 right, 3 numeric pad
  bool shiftKey = false;
  bool ctrlKey = false;
  bool altKey = false;
};

using KeyboardEventPtr = std::shared_ptr<KeyboardEvent>;

}  // namespace platform
