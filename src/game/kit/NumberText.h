#pragma once
// Numbers as the game prints them: the shortest general form with up to 15
// significant digits (3 is "3", not "3.0"; 2.5 stays "2.5"), and the plain text
// conversion of any value ("null" for no value).

#include <string>

#include "runtime/Value.h"

namespace scripts::kit {

std::string numberText(double n);
std::string text(const rt::Value& value);

}  // namespace scripts::kit
