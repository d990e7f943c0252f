/*
 * Wraps plain handler functions as runtime functions, installs them on dispatchers, and keeps each
 * wrapper so that removeAll can detach that same wrapper later.
 */
#include "engine/ListenerSet.h"

namespace com::quentyl {

void ListenerSet::add(const std::shared_ptr<platform::EventDispatcher>& target, const std::string& type,
                      Handler handler, int32_t priority) {
  if (!target) return;
  // An entry whose dispatcher is gone locks to null and never matches.
  for (const Entry& e : entries_)
    if (e.handler == handler && e.type == type && e.target.lock() == target) return;
  auto function = rt::makeFunction([handler](rt::Args args) {
    // The first argument is passed as an Event, or null when there are no arguments.
    handler(args.empty() ? nullptr : args[0].as<platform::Event>());
    return rt::Value();
  });
  target->addEventListener(type, function, false, priority);
  // The wrapper is stored because removeEventListener needs the same function object.
  entries_.push_back(Entry{target, type, handler, function});
}

void ListenerSet::removeAll() {
  for (const Entry& e : entries_)
    if (auto target = e.target.lock()) target->removeEventListener(e.type, e.function);
  entries_.clear();
}

}  // namespace com::quentyl
