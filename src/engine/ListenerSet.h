#pragma once
// Handlers installed on event dispatchers (non-capturing), remembered so that they
// can all be removed again. Installing a handler that is already installed for the
// same type on the same dispatcher does nothing.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace com::quentyl {

class ListenerSet {
 public:
  using Handler = void (*)(const platform::EventPtr&);

  void add(const std::shared_ptr<platform::EventDispatcher>& target, const std::string& type, Handler handler,
           int32_t priority = 0);
  // Removes every handler from the dispatchers that still exist, and forgets them.
  void removeAll();

 private:
  struct Entry {
    std::weak_ptr<platform::EventDispatcher> target;
    std::string type;
    Handler handler;
    rt::FunctionPtr function;
  };
  std::vector<Entry> entries_;
};

}  // namespace com::quentyl
