#pragma once
// The resource of the game data with an id, as the kind the caller asks for: null when
// no resource has the id; a resource of another kind raises "Invalid Cast".

#include <memory>

#include "engine/Data.h"
#include "runtime/Error.h"

namespace com::quentyl::behavior {

template <class T>
std::shared_ptr<T> resourceOfKind(int32_t id) {
  rt::Value found = Data::get()->resources->get(id);
  if (found.isNull()) return nullptr;
  auto resource = found.as<T>();
  if (!resource) rt::throwText("Invalid Cast");
  return resource;
}

}  // namespace com::quentyl::behavior
