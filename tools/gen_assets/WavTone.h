#pragma once

#include <string>

namespace gen {

// A WAV file (16-bit mono PCM, 22050 Hz) holding a sine tone with short fades at
// both ends.
std::string wavTone(double seconds, double frequency, double volume);

}  // namespace gen
