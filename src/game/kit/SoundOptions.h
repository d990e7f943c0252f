#pragma once
// The two sound options and their channels: the music plays on channels 1 to 4
// (OPT_BGMEnabled), the effects on channels 5 to 26 (OPT_SFXEnabled). Channel 0 and
// channels 27 to 31 follow neither option.

namespace scripts::kit {

void setMusicVolume(double volume);
void setEffectsVolume(double volume);
// Each group of channels at full volume when its option is true, silent otherwise.
void applySoundOptions();

}  // namespace scripts::kit
