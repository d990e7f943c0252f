/*
 * Evaluates a two-test Condition against game attributes or the room script's own members; both
 * tests must hold.
 */
#include "game/kit/Conditions.h"

#include "engine/behavior/Script.h"
#include "game/kit/GameValues.h"

namespace scripts::kit {

namespace {

rt::Value fieldOf(const com::quentyl::behavior::Script& script, const Test& test) {
  // With no reader the value is empty, which the true and equals tests count as false.
  return test.member ? test.member(script) : rt::Value();
}

bool passes(const com::quentyl::behavior::Script& script, const Test& test) {
  switch (test.kind) {
    case Test::Kind::Always: return true;
    case Test::Kind::True: return attributeIsTrue(test.name);
    case Test::Kind::NotTrue: return !attributeIsTrue(test.name);
    case Test::Kind::Equals: return holdsNumberEqualTo(attribute(test.name), test.value);
    case Test::Kind::FieldTrue: return isTrue(fieldOf(script, test));
    case Test::Kind::FieldNotTrue: return !isTrue(fieldOf(script, test));
    case Test::Kind::FieldEquals: return holdsNumberEqualTo(fieldOf(script, test), test.value);
  }
  return false;
}

}  // namespace

bool holds(const com::quentyl::behavior::Script& script, const Condition& condition) {
  // The second test defaults to Always, so a one-test condition rests on its first test alone; the
  // second is skipped when the first fails.
  return passes(script, condition.first) && passes(script, condition.second);
}

}  // namespace scripts::kit
