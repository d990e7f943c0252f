#pragma once
// The queue of events that native device services post for the game scripts: one list
// per service kind, kept until clear. The lists are created once and never replaced,
// so a holder of one list always sees the queue's current content. This platform has
// no native services, so nothing posts to the queue; it exists for the scripts' native
// listeners.

#include <cstdint>
#include <memory>

#include "engine/event/QuentylEvent.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflect.h"

namespace com::quentyl::event {

class EventMaster : public rt::Object {
  RT_OBJECT(EventMaster)
  static constexpr int32_t TYPE_ADS = 1;
  static constexpr int32_t TYPE_PURCHASES = 2;
  static constexpr int32_t TYPE_GAMECENTER = 3;
  static constexpr int32_t TYPE_KEYBOARD = 4;

  EventMaster();

  // Each appends the event to the list of its service kind, whatever the event's type.
  void addAdEvent(const rt::Value& event);
  void addPurchaseEvent(const rt::Value& event);
  void addGameCenterEvent(const rt::Value& event);
  void addKeyboardEvent(const rt::Value& event);
  // Empties the four lists in place, kinds 1 to 4.
  void clear();

  // The list of one service kind, or null for a kind the queue does not have.
  rt::ListPtr eventsOf(int32_t kind) const;

  // Service kind -> list of QuentylEvent.
  rt::IntMapPtr eventTable;
};

using EventMasterPtr = std::shared_ptr<EventMaster>;

}  // namespace com::quentyl::event
