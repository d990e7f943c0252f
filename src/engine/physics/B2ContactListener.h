#pragma once
// The engine's contact listener: files every touching Box2D contact in the tables of
// the actors it joins, and tells regions of the actors that enter and leave them.
// Nothing of the game runs here: regions only queue entries and exits, which they
// report in their own update after the step, and collision events are made in the
// actors' update.
//
// Begin: the contact gets a key unique among the contacts touching at that time
// (Box2D reuses contact objects, so the key is kept in a table by contact and erased
// at the end). A contact of a region with an actor that is neither a region nor a
// terrain piece makes the region queue the actor's entry and files the contact in the
// actor's regionContacts; any other contact goes into both actors' contacts.
//
// End: only a contact that began (is in the table) is ended, once; Box2D also reports
// the end of touching contacts when a body or fixture is destroyed or disabled, so
// ending contacts by hand first (endContact) makes that report a no-op. A region
// contact queues the actor's exit unless the actor still touches the region through
// another contact (a pooled actor leaves at once).

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include <box2d/box2d.h>

#include "engine/physics/ContactRef.h"

namespace com::quentyl::physics {

class B2ContactListener : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override { beginContact(contact); }
  void EndContact(b2Contact* contact) override { endContact(contact); }

  void beginContact(b2Contact* contact);
  void endContact(b2Contact* contact);
  // The handle of a touching contact, or null.
  ContactRefPtr find(b2Contact* contact) const;
  size_t touching() const { return live_.size(); }
  // Clears every handle's contact (the world is going away with its contacts).
  void forgetAll();

 private:
  int32_t nextKey();

  std::unordered_map<b2Contact*, ContactRefPtr> live_;
  std::unordered_set<int32_t> keysInUse_;
  int32_t counter_ = 0;
};

}  // namespace com::quentyl::physics
