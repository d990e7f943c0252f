// Script statics: sound resources and the engine's 32 sound channels.
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptResources.h"
#include "engine/models/Sound.h"
#include "engine/models/SoundChannel.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"

namespace com::quentyl::behavior {

using models::Sound;
using models::SoundChannel;

namespace {

// Returns null when there is no engine, no channel list, or n is outside 0..CHANNELS-1, and also
// when the slot does not hold a SoundChannel, so every per-channel call below does nothing on a
// bad channel number.
std::shared_ptr<SoundChannel> channel(int32_t n) {
  Engine* e = Script::engine;
  if (!e || !e->channels || n < 0 || n >= Script::CHANNELS) return nullptr;
  return e->channels->get(n).as<SoundChannel>();
}

// Calls f only on the channels that resolve, skipping any empty slots.
template <class F>
void eachChannel(F f) {
  const int32_t count = Script::CHANNELS;
  for (int32_t n = 0; n < count; ++n)
    if (auto c = channel(n)) f(*c);
}

// The first channel without a current playback, from 0.
std::shared_ptr<SoundChannel> firstFree() {
  const int32_t count = Script::CHANNELS;
  for (int32_t n = 0; n < count; ++n)
    if (auto c = channel(n); c && !c->currentSound) return c;
  // Null when every channel has a current playback; playSound and loopSound then only trace.
  return nullptr;
}

}  // namespace

void Script::mute() {}

void Script::unmute() {}

Script::SoundPtr Script::getSound(int32_t id) { return resourceOfKind<Sound>(id); }

// Linear scan over all sound resources; with duplicate names the first match wins, and null comes
// back when nothing matches.
Script::SoundPtr Script::getSoundByName(const std::string& name) {
  for (auto& r : Data::get()->getResourcesOfType(Sound::staticClass()))
    if (r->name == name) return std::static_pointer_cast<Sound>(r);
  return nullptr;
}

void Script::playSound(const SoundPtr& clip) {
  if (!clip) return;
  if (auto c = firstFree())
    c->playSound(clip);
  else
    RT_TRACE("No channels available to play sound");
}

void Script::loopSound(const SoundPtr& clip) {
  if (!clip) return;
  if (auto c = firstFree())
    c->loopSound(clip);
  else
    RT_TRACE("No channels available to loop sound");
}

void Script::playSoundOnChannel(const SoundPtr& clip, int32_t n) {
  if (auto c = channel(n)) c->playSound(clip);
}

void Script::loopSoundOnChannel(const SoundPtr& clip, int32_t n) {
  if (auto c = channel(n)) c->loopSound(clip);
}

void Script::stopSoundOnChannel(int32_t n) {
  if (auto c = channel(n)) c->stopSound();
}

void Script::pauseSoundOnChannel(int32_t n) {
  if (auto c = channel(n)) c->setPause(true);
}

void Script::resumeSoundOnChannel(int32_t n) {
  if (auto c = channel(n)) c->setPause(false);
}

void Script::setVolumeForChannel(double volume, int32_t n) {
  if (auto c = channel(n)) c->setVolume(volume);
}

void Script::stopAllSounds() {
  eachChannel([](SoundChannel& c) { c.stopSound(); });
}

void Script::setVolumeForAllSounds(double volume) {
  // The master value is stored first, then each channel is given back its own stored volume so
  // that its setVolume runs again after the master has changed.
  SoundChannel::masterVolume = volume;
  eachChannel([](SoundChannel& c) { c.setVolume(c.volume); });
}

void Script::fadeInSoundOnChannel(int32_t n, double seconds) {
  if (auto c = channel(n)) c->fadeInSound(seconds);
}

void Script::fadeOutSoundOnChannel(int32_t n, double seconds) {
  if (auto c = channel(n)) c->fadeOutSound(seconds);
}

void Script::fadeInForAllSounds(double seconds) {
  eachChannel([seconds](SoundChannel& c) { c.fadeInSound(seconds); });
}

void Script::fadeOutForAllSounds(double seconds) {
  eachChannel([seconds](SoundChannel& c) { c.fadeOutSound(seconds); });
}

double Script::getPositionForChannel(int32_t n) {
  auto c = channel(n);
  // Gives 0 for a bad channel number or an idle channel, the same as a playback at its very start.
  return c && c->currentSound ? c->currentSound->getPosition() : 0.0;
}

double Script::getSoundLengthForChannel(int32_t n) {
  auto c = channel(n);
  // Unlike the position, the length is read from the channel's currentSource, not from
  // currentSound, and is 0 when that is absent.
  return c && c->currentSource ? c->currentSource->getLength() : 0.0;
}

// Gives 0 for a null clip or a clip without a source.
double Script::getSoundLength(const SoundPtr& clip) { return clip && clip->src ? clip->src->getLength() : 0.0; }

}  // namespace com::quentyl::behavior
