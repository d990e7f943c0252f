#pragma once
// One report of a native device service (advertising, purchases, game centre, on-screen
// keyboard): an event code and a text payload. The hundreds digit of a code is the
// number of its service kind in EventMaster.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Reflect.h"

namespace com::quentyl::event {

class QuentylEvent : public rt::Object {
  RT_OBJECT(QuentylEvent)
  QuentylEvent() = default;
  explicit QuentylEvent(int32_t type_, std::string data1_ = "") : type(type_), data1(std::move(data1_)) {}

  static constexpr int32_t AD_USER_OPEN = 100;
  static constexpr int32_t AD_USER_CLOSE = 101;
  static constexpr int32_t AD_LOADED = 102;
  static constexpr int32_t AD_FAILED = 103;
  static constexpr int32_t AD_CLICKED = 104;
  static constexpr int32_t FULL_AD_USER_OPEN = 105;
  static constexpr int32_t FULL_AD_USER_CLOSE = 106;
  static constexpr int32_t FULL_AD_LOADED = 107;
  static constexpr int32_t FULL_AD_FAILED = 108;
  static constexpr int32_t FULL_AD_CLICKED = 109;
  static constexpr int32_t PURCHASE_READY = 200;
  static constexpr int32_t PURCHASE_SUCCESS = 201;
  static constexpr int32_t PURCHASE_FAIL = 202;
  static constexpr int32_t PURCHASE_RESTORE = 203;
  static constexpr int32_t PURCHASE_CANCEL = 204;
  static constexpr int32_t PURCHASE_PRODUCTS_VERIFIED = 205;
  static constexpr int32_t GAME_CENTER_READY = 300;
  static constexpr int32_t GAME_CENTER_SCORE = 301;
  static constexpr int32_t GAME_CENTER_ACHIEVEMENT = 302;
  static constexpr int32_t GAME_CENTER_ACHIEVEMENT_RESET = 303;
  static constexpr int32_t GAME_CENTER_READY_FAIL = 304;
  static constexpr int32_t GAME_CENTER_SCORE_FAIL = 305;
  static constexpr int32_t GAME_CENTER_ACHIEVEMENT_FAIL = 306;
  static constexpr int32_t GAME_CENTER_ACHIEVEMENT_RESET_FAIL = 307;
  static constexpr int32_t KEYBOARD_EVENT = 400;
  static constexpr int32_t KEYBOARD_DONE = 401;
  static constexpr int32_t KEYBOARD_SHOW = 402;
  static constexpr int32_t KEYBOARD_HIDE = 403;

  int32_t type = 0;
  std::string data1;  // never null: a missing payload is the empty text
};

using QuentylEventPtr = std::shared_ptr<QuentylEvent>;

}  // namespace com::quentyl::event
