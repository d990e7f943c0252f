#pragma once
// How the game reads values: game attributes, list elements and attributes read as a
// number or as a condition, and the game attributes themselves by name.

#include <string>

#include "runtime/List.h"
#include "runtime/OrderedMap.h"

#include "runtime/Value.h"

namespace scripts::kit {

// 0 for no value, the number itself, 1 or 0 for a boolean, the leading number of a
// text (0 when it has none), 0 for anything else.
double numberOf(const rt::Value& value);
// Present and reading as a non-zero number: a stored true, a number other than 0, a
// text starting with such a number.
bool isTrue(const rt::Value& value);
// A whole or floating-point number (a text never is).
bool holdsNumber(const rt::Value& value);
// The value is a number equal to n (a text or no value never is).
bool holdsNumberEqualTo(const rt::Value& value, double n);

// The value less one, of the same kind for a whole or floating-point number (any other
// value is read as a number first and gives a floating-point result).
rt::Value decremented(const rt::Value& value);
// A number as the game writes a constant: a whole number within the integer range as
// an integer, anything else as a floating-point number.
rt::Value numberValue(double n);
rt::Value incremented(const rt::Value& value);

rt::Value attribute(const std::string& name);
void setAttribute(const std::string& name, const rt::Value& value);
double attributeNumber(const std::string& name);
bool attributeIsTrue(const std::string& name);
// The attribute's plain text form ("null" when it was never written).
std::string attributeText(const std::string& name);

// The list or text-keyed map held in a game attribute. One that is missing, or a value
// of another kind (traced), is replaced by a new empty one, so that code which fills it
// in place always has one to fill.
rt::ListPtr listAttribute(const std::string& name);
rt::StringMapPtr mapAttribute(const std::string& name);

}  // namespace scripts::kit
