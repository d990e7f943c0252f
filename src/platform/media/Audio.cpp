/*
 * Each call goes to the open mixer without opening one; with no mixer, poll and stopAll do nothing
 * and the counts are 0, while close still goes to AudioMixer::close, which also clears an earlier
 * failed open.
 */
#include "platform/media/Audio.h"

#include "platform/media/AudioMixer.h"

namespace platform {

void Audio::poll() {
  if (AudioMixer* mixer = AudioMixer::current()) mixer->poll();
}

void Audio::stopAll() {
  if (AudioMixer* mixer = AudioMixer::current()) mixer->stopAll();
}

void Audio::close() { AudioMixer::close(); }

size_t Audio::pendingEnds() {
  AudioMixer* mixer = AudioMixer::current();
  return mixer ? mixer->pendingEnds() : 0;
}

int Audio::busyChannels() {
  AudioMixer* mixer = AudioMixer::current();
  return mixer ? mixer->busyChannels() : 0;
}

}  // namespace platform
