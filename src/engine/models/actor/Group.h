#pragma once
// A group of actors: collision groups and the actors listeners address by group. The
// engine adds every actor it creates (of physics mode 0 or 1) and takes it out again
// when it removes the actor, so that simple collision never meets a dead actor.

#include <cstdint>
#include <string>

#include "runtime/List.h"
#include "runtime/Reflect.h"

namespace com::quentyl::models::actor {

class Group : public rt::Object {
  RT_OBJECT(Group)
 public:
  Group() : Group(0, "") {}
  Group(int32_t ID_, std::string name_)
      : list(std::make_shared<rt::List>()), name(std::move(name_)), ID(ID_),
        sID("[Group " + std::to_string(ID) + "," + name + "]") {}

  // Appends, also an actor already in the list.
  virtual void addChild(const rt::Value& actor) { list->push(actor); }
  // Takes out every entry that is the actor itself.
  virtual void removeChild(const rt::Value& actor);
  std::string toString() const override { return sID; }

  rt::ListPtr list;
  std::string name;
  int32_t ID = 0;
  std::string sID;
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace com::quentyl::models::actor
