#pragma once
// The engine's handle on one touching Box2D contact, filed in the tables of the actors
// it joins: its key (unique among the contacts touching at the same time) and the
// contact itself, which is null once the contact has ended, so that nothing that
// still holds the handle reaches a contact Box2D has reused.

#include <cstdint>
#include <memory>

#include "runtime/Reflect.h"

class b2Contact;

namespace com::quentyl::physics {

class ContactRef : public rt::Object {
  RT_OBJECT(ContactRef)
 public:
  ContactRef() = default;
  ContactRef(b2Contact* contact_, int32_t key_) : contact(contact_), key(key_) {}

  b2Contact* contact = nullptr;
  int32_t key = 0;
};

using ContactRefPtr = std::shared_ptr<ContactRef>;

}  // namespace com::quentyl::physics
