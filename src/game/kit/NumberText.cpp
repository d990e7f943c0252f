/*
 * Both functions forward straight to the runtime's own number formatting and value conversion.
 */
#include "game/kit/NumberText.h"

namespace scripts::kit {

std::string numberText(double n) { return rt::formatFloat(n); }

std::string text(const rt::Value& value) { return value.toString(); }

}  // namespace scripts::kit
