/*
 * One filter list whose only entry is the list ["GrayscaleFilter"].
 */
#include "game/kit/Filters.h"

namespace scripts::kit {

rt::ListPtr greyscaleFilters() { return rt::makeList(rt::Value(rt::makeList("GrayscaleFilter"))); }

}  // namespace scripts::kit
