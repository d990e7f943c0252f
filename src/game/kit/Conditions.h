#pragma once
// The conditions that room tables attach to their rows (a hover label, a piece of the
// room restored on entry, a lens label): up to two tests, both of which must hold, of
// game attributes or of the room script's own fields.
//
//   when("Pasta_Eaten", unless("TeaCup_PickedUp"))   // both
//   equals("Hall_FireplaceState", 3)                  // a number equal to 3
//   fieldIs<&SceneEvents_21::_CoatExists>()           // the room's own flag
//   fieldEquals<&SceneEvents_55::_DiningScene>(2)     // the room's own number
//
// The room's own fields are named by the member itself, so a typo does not compile; the
// member is read as the engine reads the field of its name.
//
// "True" is the game's reading of a flag (kit::isTrue: a missing value is false).

#include <cstdint>

#include "runtime/Value.h"

namespace com::quentyl::behavior {
class Script;
}

namespace scripts::kit {

// A member of the room read as the engine reads the field (for the typed tests).
using MemberReader = rt::Value (*)(const com::quentyl::behavior::Script&);

struct Test {
  enum class Kind : uint8_t { Always, True, NotTrue, Equals, FieldTrue, FieldNotTrue, FieldEquals };
  Kind kind = Kind::Always;
  const char* name = nullptr;
  double value = 0;
  MemberReader member = nullptr;  // the room's member, for the field tests (`name` unused)
};

struct Condition {
  Test first{};
  Test second{};
};

constexpr Condition always() { return {}; }
constexpr Condition when(const char* attribute, Condition also = {}) {
  return {{Test::Kind::True, attribute}, also.first};
}
constexpr Condition unless(const char* attribute, Condition also = {}) {
  return {{Test::Kind::NotTrue, attribute}, also.first};
}
// The attribute holds a number (whole or not) equal to n; a text or no value never does.
constexpr Condition equals(const char* attribute, double n, Condition also = {}) {
  return {{Test::Kind::Equals, attribute, n}, also.first};
}
template <class Member>
struct MemberClass;
template <class T, class Room>
struct MemberClass<T Room::*> {
  using type = Room;
};
template <auto M>
rt::Value readMember(const com::quentyl::behavior::Script& script) {
  using Room = typename MemberClass<decltype(M)>::type;
  return rt::Value(static_cast<const Room&>(script).*M);
}

// The room's own member, typed: fieldIs<&Room::_CoatExists>().
template <auto M>
constexpr Condition fieldIs(Condition also = {}) {
  return {{Test::Kind::FieldTrue, nullptr, 0, &readMember<M>}, also.first};
}
template <auto M>
constexpr Condition fieldIsNot(Condition also = {}) {
  return {{Test::Kind::FieldNotTrue, nullptr, 0, &readMember<M>}, also.first};
}
template <auto M>
constexpr Condition fieldEquals(double n, Condition also = {}) {
  return {{Test::Kind::FieldEquals, nullptr, n, &readMember<M>}, also.first};
}

// Both tests hold.
bool holds(const com::quentyl::behavior::Script& script, const Condition& condition);

}  // namespace scripts::kit
