/*
 * Sets up the per-kind event queue and exposes it to scripts. The constructor fills the table with
 * one empty list per kind. Each add method routes its event through append to the list of its
 * kind, and clear empties those same lists without replacing them. Scripts reach the table, the
 * add methods, clear and the kind numbers by name through the reflection block.
 */
#include "engine/event/EventMaster.h"

namespace com::quentyl::event {

RT_REFLECT(EventMaster, "com.quentyl.event.EventMaster", rt::Object) {
  c.field("eventTable", &EventMaster::eventTable);
  c.method("addAdEvent", &EventMaster::addAdEvent)
      .method("addPurchaseEvent", &EventMaster::addPurchaseEvent)
      .method("addGameCenterEvent", &EventMaster::addGameCenterEvent)
      .method("addKeyboardEvent", &EventMaster::addKeyboardEvent)
      .method("clear", &EventMaster::clear);
  c.staticField("TYPE_ADS", &EventMaster::TYPE_ADS)
      .staticField("TYPE_PURCHASES", &EventMaster::TYPE_PURCHASES)
      .staticField("TYPE_GAMECENTER", &EventMaster::TYPE_GAMECENTER)
      .staticField("TYPE_KEYBOARD", &EventMaster::TYPE_KEYBOARD);
}

EventMaster::EventMaster() : eventTable(rt::makeIntMap()) {
  for (int32_t kind : {TYPE_ADS, TYPE_PURCHASES, TYPE_GAMECENTER, TYPE_KEYBOARD})
    eventTable->set(kind, std::make_shared<rt::List>());
}

// This is also null when the table itself is null, so every caller checks the result before use.
rt::ListPtr EventMaster::eventsOf(int32_t kind) const { return eventTable ? eventTable->get(kind).list() : nullptr; }

namespace {
void append(const EventMaster& master, int32_t kind, const rt::Value& event) {
  // An event for a kind that has no list is dropped without a trace.
  if (auto list = master.eventsOf(kind)) list->push(event);
}
}  // namespace

void EventMaster::addAdEvent(const rt::Value& event) { append(*this, TYPE_ADS, event); }
void EventMaster::addPurchaseEvent(const rt::Value& event) { append(*this, TYPE_PURCHASES, event); }
void EventMaster::addGameCenterEvent(const rt::Value& event) { append(*this, TYPE_GAMECENTER, event); }
void EventMaster::addKeyboardEvent(const rt::Value& event) { append(*this, TYPE_KEYBOARD, event); }

void EventMaster::clear() {
  for (int32_t kind : {TYPE_ADS, TYPE_PURCHASES, TYPE_GAMECENTER, TYPE_KEYBOARD})
    if (auto list = eventsOf(kind)) list->clear();
}

}  // namespace com::quentyl::event
