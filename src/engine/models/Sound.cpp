/*
 * Holds the loading and playback of one sound resource. An effect fetches its data through
 * Assets::getSound when it is built and in loadGraphics, while music fetches it through
 * Assets::getMusic at each start, so src is replaced on every start of music. play and loop both
 * go through start and differ only in the play count.
 */
#include "engine/models/Sound.h"

#include "engine/Engine.h"
#include "engine/models/SoundChannel.h"
#include "engine/utils/Utils.h"
#include "platform/assets/Assets.h"
#include "runtime/Trace.h"

namespace com::quentyl::models {

Sound::Sound(int32_t id, std::string n, bool stream, bool loop, double pan, double vol, const std::string&)
    : Resource(id, std::move(n), -1), streaming(stream), looping(loop), panning(pan), volume(vol) {
  loadGraphics();
}

std::string Sound::path() const {
  // The extension comes from ext, which keeps "aud"; the constructor's type argument plays no
  // part.
  return std::string(streaming ? "assets/music/sound-" : "assets/sfx/sound-") + std::to_string(ID) + "." + ext;
}

void Sound::loadGraphics() {
  if (streaming) return;
  src = platform::Assets::getSound(path(), false);
}

void Sound::unloadGraphics() {
  if (streaming) return;
  if (src) {
    // Channels are stopped before src is cleared, because stopInstances finds them by comparing
    // their currentSource with src.
    stopInstances();
    src->close();
  }
  src = nullptr;
}

platform::SoundChannelPtr Sound::start(double position, int32_t plays) {
  if (streaming) src = platform::Assets::getMusic(path(), false);
  if (!src) {
    RT_TRACE("Trying to play uninitialized sound: " + name + " - " + std::to_string(ID));
    return nullptr;
  }
  return src->play(position, plays);
}

platform::SoundChannelPtr Sound::play(int32_t, double position) { return start(position, 1); }

platform::SoundChannelPtr Sound::loop(int32_t, double position) { return start(position, utils::Utils::INTEGER_MAX); }

void Sound::stopInstances() {
  auto engine = Engine::engine;
  if (!engine || !engine->channels) return;
  for (int32_t i = 0; i < engine->channels->length(); ++i) {
    auto channel = engine->channels->get(i).as<SoundChannel>();
    // Channels are matched by the sound data they last started, so channels that hold the same
    // data as this sound are all stopped.
    if (channel && channel->currentSource == src) channel->stopSound();
  }
}

RT_REFLECT(Sound, "com.quentyl.models.Sound", Resource) {
  c.field("streaming", &Sound::streaming)
      .field("looping", &Sound::looping)
      .field("panning", &Sound::panning)
      .field("volume", &Sound::volume)
      .field("ext", &Sound::ext)
      .field("src", &Sound::src)
      .method("play", &Sound::play)
      .method("loop", &Sound::loop)
      .method("stopInstances", &Sound::stopInstances);
}

}  // namespace com::quentyl::models
