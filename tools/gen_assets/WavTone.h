#pragma once

#include <string>

namespace gen {

// A WAV file (16-bit mono PCM at 44100 Hz, the audio output's rate, so that loading it
// needs no resampling) holding a sine tone with short fades at both ends.
std::string wavTone(double seconds, double frequency, double volume);

}  // namespace gen
