/*
 * Applies one volume to every channel of a fixed range, one engine call per channel, and drives
 * both ranges from the two option attributes.
 */
#include "game/kit/SoundOptions.h"

#include "engine/behavior/Script.h"
#include "game/kit/GameValues.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;

void setMusicVolume(double volume) {
  for (int channel = 1; channel <= 4; ++channel) Script::setVolumeForChannel(volume, channel);
}

void setEffectsVolume(double volume) {
  for (int channel = 5; channel <= 26; ++channel) Script::setVolumeForChannel(volume, channel);
}

void applySoundOptions() {
  // Each option is either on or off: a true attribute gives 1.0 and anything else 0.0, with no
  // level in between.
  setMusicVolume(attributeIsTrue("OPT_BGMEnabled") ? 1.0 : 0.0);
  setEffectsVolume(attributeIsTrue("OPT_SFXEnabled") ? 1.0 : 0.0);
}

}  // namespace scripts::kit
