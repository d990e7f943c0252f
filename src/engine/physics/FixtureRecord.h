#pragma once
// What the engine keeps beside a Box2D fixture (the fixture's user data points here):
// its actor and its engine collision group (GameModel::INHERIT_ID, -1000: the group
// of the body). Box2D's own filter data stays at its defaults; the engine's contact
// filter reads these groups instead.

#include <cstdint>

namespace com::quentyl::models {
class Actor;
}

namespace com::quentyl::physics {

struct FixtureRecord {
  models::Actor* actor = nullptr;
  int32_t groupID = 0;
};

}  // namespace com::quentyl::physics
