/*
 * Delivers queued native events to a script function. checkEvents reads the list of the listener's
 * kind from EventMaster, matches each entry against the listener's code and calls the function.
 */
#include "engine/event/NativeListener.h"

#include "engine/event/EventMaster.h"
#include "engine/event/QuentylEvent.h"

namespace com::quentyl::event {

void NativeListener::checkEvents(const std::shared_ptr<EventMaster>& master) {
  if (!master || !fn) return;
  auto events = master->eventsOf(metaType);
  if (!events) return;
  // A copy: a function may post or clear events while it runs.
  auto queued = events->items;
  for (auto& v : queued) {
    auto e = v.as<QuentylEvent>();
    // Entries that are not QuentylEvent objects, or that carry another code, are skipped. For
    // example, a listener of kind 4 and code 401 sees only KEYBOARD_DONE events.
    if (!e || e->type != type) continue;
    if (metaType == EventMaster::TYPE_ADS)
      (*fn)();
    else if (metaType == EventMaster::TYPE_GAMECENTER || metaType == EventMaster::TYPE_KEYBOARD)
      (*fn)(e->data1);
  }
}

RT_REFLECT(NativeListener, "com.quentyl.event.NativeListener", rt::Object) {
  c.field("metaType", &NativeListener::metaType)
      .field("type", &NativeListener::type)
      .field("fn", &NativeListener::fn)
      .method("checkEvents", &NativeListener::checkEvents);
}

}  // namespace com::quentyl::event
