/*
 * Wraps one platform playback at a time for an engine channel. start stops and unhooks any current
 * playback, plays the clip through Sound::play or Sound::loop, and hooks stoppedListener_ to its
 * end. A pause stops the playback and saves its position, and a resume plays the clip once from
 * there with the listener chosen by looping. Volume and fades both act through the shared
 * transform, which onUpdate and setVolume reassign to the playback.
 */
#include "engine/models/SoundChannel.h"

#include "engine/Engine.h"
#include "engine/models/Sound.h"
#include "platform/tween/Tweener.h"

namespace com::quentyl::models {

SoundChannel::SoundChannel(Engine* engine_, int32_t channelNum_) : channelNum(channelNum_), engine(engine_) {}

SoundChannel::~SoundChannel() {
  if (!currentSound) return;
  unlisten();
  currentSound->stop();
}

void SoundChannel::unlisten() {
  // Both listeners are removed because either one may be attached, depending on how the playback
  // was started or resumed.
  currentSound->removeEventListener(platform::SoundChannel::SOUND_COMPLETE, stoppedListener_);
  currentSound->removeEventListener(platform::SoundChannel::SOUND_COMPLETE, loopedListener_);
}

platform::SoundChannelPtr SoundChannel::start(const std::shared_ptr<Sound>& clip, bool loop) {
  if (currentSound) {
    unlisten();
    currentSound->stop();
    currentSound = nullptr;
  }
  paused = false;
  if (clip) {
    // The clip's own volume is set to channel volume times master volume before it plays, e.g. 0.5
    // * 0.8 = 0.4.
    clip->volume = volume * masterVolume;
    currentClip = clip;
    currentSound = loop ? clip->loop(channelNum) : clip->play(channelNum);
    // On a failed start the channel forgets the clip, but currentSource keeps the data of the last
    // successful start.
    if (!currentSound) {
      currentClip = nullptr;
      return nullptr;
    }
    setVolume(volume);
    // A fresh start always hooks stopped, even for a loop; the looped listener is only hooked on a
    // resume.
    currentSound->addEventListener(platform::SoundChannel::SOUND_COMPLETE, stoppedListener_);
    currentSource = clip->src;
  }
  // Position and looping are reset even when the clip is null and nothing plays.
  position = 0;
  looping = loop;
  return currentSound;
}

platform::SoundChannelPtr SoundChannel::playSound(const std::shared_ptr<Sound>& clip) { return start(clip, false); }

platform::SoundChannelPtr SoundChannel::loopSound(const std::shared_ptr<Sound>& clip) { return start(clip, true); }

void SoundChannel::setPause(bool pause) {
  if (!currentSound) return;
  if (pause) {
    if (paused) return;
    // The listeners come off before the stop, so no end of this playback reaches stopped or looped
    // while the channel is paused.
    unlisten();
    position = currentSound->getPosition();
    currentSound->stop();
    paused = true;
    return;
  }
  // A resume needs a real pause and both the data and the clip of the last start; otherwise it
  // does nothing.
  if (!paused || !currentSource || !currentClip) return;
  paused = false;
  // A resume plays once from the saved position, even for a loop.
  currentSound = currentClip->play(channelNum, position);
  if (!currentSound) return;
  currentSource = currentClip->src;
  currentSound->setSoundTransform(transform);
  currentSound->addEventListener(platform::SoundChannel::SOUND_COMPLETE, looping ? loopedListener_ : stoppedListener_);
}

bool SoundChannel::fromCurrent(const platform::EventPtr& event) const {
  // A null event is taken as coming from the current playback.
  return currentSound && (!event || event->getTarget() == currentSound);
}

void SoundChannel::looped(const platform::EventPtr& event) {
  if (!fromCurrent(event)) return;
  unlisten();
  // loopSound stops this playback and starts the loop again from position 0.
  loopSound(currentClip);
}

void SoundChannel::stopped(const platform::EventPtr& event) {
  if (!fromCurrent(event)) return;
  unlisten();
  // currentSound is left set here, so the channel counts as busy until the engine acts.
  if (engine) engine->soundFinished(channelNum);
}

void SoundChannel::stopSound() {
  if (!currentSound) return;
  unlisten();
  currentSound->stop();
  position = 0;
  // currentClip is kept, but with currentSource gone a later resume does nothing.
  currentSource = nullptr;
  currentSound = nullptr;
  paused = false;
}

void SoundChannel::fadeTo(double target, double seconds) {
  if (!currentSound) return;
  // The tween holds only a weak reference, so it never keeps the channel alive, and updates after
  // the channel is gone are skipped.
  std::weak_ptr<rt::Object> self = weak_from_this();
  platform::Tweener::shared()
      .tween(*transform, seconds)
      .to("volume", target)
      .onUpdate([self] {
        if (auto channel = std::static_pointer_cast<SoundChannel>(self.lock())) channel->onUpdate();
      })
      .start();
}

void SoundChannel::fadeInSound(double seconds) { fadeTo(1, seconds); }

void SoundChannel::fadeOutSound(double seconds) { fadeTo(0, seconds); }

void SoundChannel::onUpdate() {
  if (currentSound) currentSound->setSoundTransform(transform);
}

void SoundChannel::setVolume(double v) {
  volume = v;
  if (!currentSound) return;
  // The stored volume changes even with no playback, but the transform is only updated while
  // something plays.
  transform->volume = v * masterVolume;
  currentSound->setSoundTransform(transform);
}

RT_REFLECT(SoundChannel, "com.quentyl.models.SoundChannel", rt::Object) {
  c.field("currentSource", &SoundChannel::currentSource)
      .field("currentSound", &SoundChannel::currentSound)
      .field("currentClip", &SoundChannel::currentClip)
      .field("volume", &SoundChannel::volume)
      .field("channelNum", &SoundChannel::channelNum)
      .field("looping", &SoundChannel::looping)
      .field("position", &SoundChannel::position)
      .field("transform", &SoundChannel::transform)
      .field("paused", &SoundChannel::paused)
      .staticField("masterVolume", &SoundChannel::masterVolume)
      .staticField("muted", &SoundChannel::muted)
      .method("playSound", &SoundChannel::playSound)
      .method("loopSound", &SoundChannel::loopSound)
      .method("setPause", &SoundChannel::setPause)
      .method("looped", &SoundChannel::looped)
      .method("stopped", &SoundChannel::stopped)
      .method("stopSound", &SoundChannel::stopSound)
      .method("fadeInSound", &SoundChannel::fadeInSound)
      .method("fadeOutSound", &SoundChannel::fadeOutSound)
      .method("onUpdate", &SoundChannel::onUpdate)
      .method("setVolume", &SoundChannel::setVolume);
}

}  // namespace com::quentyl::models
