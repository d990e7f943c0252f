#pragma once
// A group of actors: collision groups and the actors listeners address by group. The
// engine adds every actor it creates (of physics mode 0 or 1) and takes it out again
// when it removes the actor, so that simple collision never meets a dead actor.
//
// A group of the engine's scene files its members of its own group id in the engine's
// actor grid, under that id, and keeps each member's place in the list, so that
// simple collision asks the grid for the members near a position and still meets them
// in list order. A member of another group id (one a script put into the list, which
// stays filed with its own group) is a guest: every query tests its box.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/List.h"
#include "runtime/Reflect.h"

namespace com::quentyl::models {
class Actor;
}

namespace com::quentyl::models::actor {

class ActorGrid;

class Group : public rt::Object {
  RT_OBJECT(Group)
 public:
  Group() : Group(0, "") {}
  Group(int32_t ID_, std::string name_)
      : list(std::make_shared<rt::List>()),
        name(std::move(name_)),
        ID(ID_),
        sID("[Group " + std::to_string(ID) + "," + name + "]") {}

  // Appends, also an actor already in the list.
  virtual void addChild(const rt::Value& actor);
  // Takes out every entry that is the actor itself.
  virtual void removeChild(const rt::Value& actor);
  std::string toString() const override { return sID; }

  // Files the members in the grid from now on (the engine's scene groups).
  void useGrid(std::shared_ptr<ActorGrid> grid);
  // The members whose collision boxes meet the box from (x0, y0) to (x1, y1), edges
  // included, each once, in list order (the order of their first entries). Without a
  // grid, every member.
  void membersNear(double x0, double y0, double x1, double y1, std::vector<Actor*>& out);

  rt::ListPtr list;
  std::string name;
  int32_t ID = 0;
  std::string sID;

 private:
  // Makes the places match the list again when it was replaced or changed in length
  // by a script, and files every member.
  void syncPlaces();
  void place(Actor* a);

  std::shared_ptr<ActorGrid> grid_;
  // Member -> position of its first entry, in list order (not necessarily its index).
  std::unordered_map<const Actor*, uint64_t> places_;
  // The members not filed under this group's id; held, as the list holds them.
  std::vector<std::shared_ptr<Actor>> guests_;
  uint64_t nextPlace_ = 0;
  const rt::List* placedList_ = nullptr;
  size_t placedEntries_ = 0;
  std::vector<Actor*> near_;
  std::vector<std::pair<uint64_t, Actor*>> ordered_;
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace com::quentyl::models::actor
