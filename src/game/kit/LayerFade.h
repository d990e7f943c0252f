#pragma once
// Fades a whole scene layer (tiles and actors on it), found by name, to an opacity over
// a number of seconds, linearly; a second fade of the same layer replaces the first.
// A name the running scene does not hold is traced ("Layer does not exist: ...") and
// nothing fades.

#include <string>

namespace scripts::kit {

void fadeLayerTo(const std::string& layerName, double alpha, double seconds);

}  // namespace scripts::kit
