#pragma once
// A group of actors: collision groups and the actors listeners address by group.

#include <cstdint>
#include <string>

#include "runtime/List.h"
#include "runtime/Reflect.h"

namespace com::quentyl::models::actor {

class Group : public rt::Object {
  RT_OBJECT(Group)
 public:
  Group() : list(std::make_shared<rt::List>()) {}
  Group(int32_t ID_, std::string name_) : ID(ID_), name(std::move(name_)), list(std::make_shared<rt::List>()) {}

  virtual void addChild(const rt::Value& actor) { list->push(actor); }
  // Keeps the actor: the list is only ever appended to.
  virtual void removeChild(const rt::Value&) {}
  std::string toString() const override { return "[Group " + std::to_string(ID) + "," + name + "]"; }

  int32_t ID = 0;
  std::string name;
  rt::ListPtr list;
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace com::quentyl::models::actor
