/*
 * Turns runtime values into numbers and truth values the way game scripts read them, and wraps
 * reading and writing game attributes by name. List and map attributes are handed out as objects
 * that can be filled in place; a missing or wrong-kind value is first replaced by a new empty one
 * that is stored back.
 */
#include "game/kit/GameValues.h"

#include <climits>
#include <cmath>

#include "engine/behavior/Script.h"
#include "runtime/Trace.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;

double numberOf(const rt::Value& value) {
  switch (value.kind()) {
    case rt::Kind::Int:
    case rt::Kind::Float:
    case rt::Kind::Bool:
    case rt::Kind::String: {
      double n = value.toFloat();
      return std::isnan(n) ? 0 : n;
    }
    default: return 0;
  }
}

bool isTrue(const rt::Value& value) { return numberOf(value) != 0; }

bool holdsNumber(const rt::Value& value) { return value.isNumber(); }

// The comparison uses toFloat, so an integer 3 equals 3.0.
bool holdsNumberEqualTo(const rt::Value& value, double n) { return value.isNumber() && value.toFloat() == n; }

rt::Value decremented(const rt::Value& value) {
  if (value.isInt()) return rt::Value(value.intValue() - 1);
  return rt::Value(numberOf(value) - 1);
}

rt::Value incremented(const rt::Value& value) {
  // The addition is done in unsigned arithmetic, so INT32_MAX wraps to INT32_MIN instead of
  // overflowing a signed int.
  if (value.isInt()) return rt::Value(static_cast<int32_t>(static_cast<uint32_t>(value.intValue()) + 1u));
  return rt::Value(numberOf(value) + 1);
}

rt::Value numberValue(double n) {
  // For example, 3.0 becomes the integer 3, while 3.5 and 3e10 stay floating-point; NaN fails
  // floor(n) == n and also stays floating-point.
  if (std::floor(n) == n && n >= INT32_MIN && n <= INT32_MAX) return rt::Value(static_cast<int32_t>(n));
  return rt::Value(n);
}

rt::Value attribute(const std::string& name) { return Script::getGameAttribute(name); }

void setAttribute(const std::string& name, const rt::Value& value) { Script::setGameAttribute(name, value); }

double attributeNumber(const std::string& name) { return numberOf(attribute(name)); }

bool attributeIsTrue(const std::string& name) { return isTrue(attribute(name)); }

std::string attributeText(const std::string& name) { return attribute(name).toString(); }

namespace {

// A held container is returned as it is. Otherwise the fresh one is stored in the attribute before
// it is returned, so later in-place fills land in the stored object.
template <class Ptr>
Ptr containerAttribute(const std::string& name, Ptr held, Ptr fresh, const char* kind) {
  if (held) return held;
  // The trace fires only when some non-null value was overwritten; an attribute that was never set
  // is replaced silently.
  if (!attribute(name).isNull())
    RT_TRACE("Game attribute " + name + " is not a " + kind + "; an empty one replaces it");
  setAttribute(name, rt::Value(fresh));
  return fresh;
}

}  // namespace

rt::ListPtr listAttribute(const std::string& name) {
  return containerAttribute(name, attribute(name).list(), std::make_shared<rt::List>(), "list");
}

rt::StringMapPtr mapAttribute(const std::string& name) {
  return containerAttribute(name, attribute(name).stringMap(), rt::makeStringMap(), "map");
}

}  // namespace scripts::kit
