/*
 * Exposes an event's code and payload, and each code constant, to scripts by name, so that scripts
 * can compare an event's type field with the named codes rather than with raw numbers.
 */
#include "engine/event/QuentylEvent.h"

namespace com::quentyl::event {

RT_REFLECT(QuentylEvent, "com.quentyl.event.QuentylEvent", rt::Object) {
  using E = QuentylEvent;
  c.field("type", &E::type).field("data1", &E::data1);
  // Advertising codes are in the 100s, matching EventMaster.TYPE_ADS. 100 to 104 are the AD_
  // names, and 105 to 109 are the FULL_AD_ names in the same order.
  c.staticField("AD_USER_OPEN", &E::AD_USER_OPEN).staticField("AD_USER_CLOSE", &E::AD_USER_CLOSE);
  c.staticField("AD_LOADED", &E::AD_LOADED).staticField("AD_FAILED", &E::AD_FAILED);
  c.staticField("AD_CLICKED", &E::AD_CLICKED).staticField("FULL_AD_USER_OPEN", &E::FULL_AD_USER_OPEN);
  c.staticField("FULL_AD_USER_CLOSE", &E::FULL_AD_USER_CLOSE).staticField("FULL_AD_LOADED", &E::FULL_AD_LOADED);
  c.staticField("FULL_AD_FAILED", &E::FULL_AD_FAILED).staticField("FULL_AD_CLICKED", &E::FULL_AD_CLICKED);
  // Purchase codes run from 200 to 205, matching TYPE_PURCHASES.
  c.staticField("PURCHASE_READY", &E::PURCHASE_READY).staticField("PURCHASE_SUCCESS", &E::PURCHASE_SUCCESS);
  c.staticField("PURCHASE_FAIL", &E::PURCHASE_FAIL).staticField("PURCHASE_RESTORE", &E::PURCHASE_RESTORE);
  c.staticField("PURCHASE_CANCEL", &E::PURCHASE_CANCEL);
  c.staticField("PURCHASE_PRODUCTS_VERIFIED", &E::PURCHASE_PRODUCTS_VERIFIED);
  // Game centre codes run from 300 to 307, and each _FAIL name from 304 on pairs with the name
  // four codes before it.
  c.staticField("GAME_CENTER_READY", &E::GAME_CENTER_READY).staticField("GAME_CENTER_SCORE", &E::GAME_CENTER_SCORE);
  c.staticField("GAME_CENTER_ACHIEVEMENT", &E::GAME_CENTER_ACHIEVEMENT);
  c.staticField("GAME_CENTER_ACHIEVEMENT_RESET", &E::GAME_CENTER_ACHIEVEMENT_RESET);
  c.staticField("GAME_CENTER_READY_FAIL", &E::GAME_CENTER_READY_FAIL);
  c.staticField("GAME_CENTER_SCORE_FAIL", &E::GAME_CENTER_SCORE_FAIL);
  c.staticField("GAME_CENTER_ACHIEVEMENT_FAIL", &E::GAME_CENTER_ACHIEVEMENT_FAIL);
  c.staticField("GAME_CENTER_ACHIEVEMENT_RESET_FAIL", &E::GAME_CENTER_ACHIEVEMENT_RESET_FAIL);
  // Keyboard codes 400 to 403 go with TYPE_KEYBOARD.
  c.staticField("KEYBOARD_EVENT", &E::KEYBOARD_EVENT).staticField("KEYBOARD_DONE", &E::KEYBOARD_DONE);
  c.staticField("KEYBOARD_SHOW", &E::KEYBOARD_SHOW).staticField("KEYBOARD_HIDE", &E::KEYBOARD_HIDE);
}

}  // namespace com::quentyl::event
