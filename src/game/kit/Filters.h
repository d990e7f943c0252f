#pragma once
// Display filters for Actor::setFilter: a list of filters, each a list with its kind
// first.

#include "runtime/List.h"

namespace scripts::kit {

// The list holding one greyscale filter.
rt::ListPtr greyscaleFilters();

}  // namespace scripts::kit
