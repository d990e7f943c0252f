#pragma once
// The conditions that room tables attach to their rows (a hover label, a piece of the
// room restored on entry, a lens label): up to two tests, both of which must hold, of
// game attributes or of the room script's own fields.
//
//   when("Pasta_Eaten", unless("TeaCup_PickedUp"))   // both
//   equals("Hall_FireplaceState", 3)                  // a number equal to 3
//   fieldIs("_CoatExists")                            // the script's own flag
//   fieldEquals("_DiningScene", 2)                    // the script's own number
//
// "True" is the game's reading of a flag (kit::isTrue: a missing value is false).

#include <cstdint>

namespace com::quentyl::behavior {
class Script;
}

namespace scripts::kit {

struct Test {
  enum class Kind : uint8_t { Always, True, NotTrue, Equals, FieldTrue, FieldNotTrue, FieldEquals };
  Kind kind = Kind::Always;
  const char* name = nullptr;
  double value = 0;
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
constexpr Condition fieldIs(const char* field, Condition also = {}) {
  return {{Test::Kind::FieldTrue, field}, also.first};
}
// The script's own field holds a number equal to n.
constexpr Condition fieldEquals(const char* field, double n, Condition also = {}) {
  return {{Test::Kind::FieldEquals, field, n}, also.first};
}
constexpr Condition fieldIsNot(const char* field, Condition also = {}) {
  return {{Test::Kind::FieldNotTrue, field}, also.first};
}

// Both tests hold; fields are read from the script by name.
bool holds(const com::quentyl::behavior::Script& script, const Condition& condition);

}  // namespace scripts::kit
