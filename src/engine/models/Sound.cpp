#include "engine/models/Sound.h"

#include "platform/assets/Assets.h"

namespace com::quentyl::models {

Sound::Sound(int32_t id, std::string n, bool stream, bool loop, double pan, double vol, const std::string&)
    : Resource(id, std::move(n), -1), streaming(stream), looping(loop), panning(pan), volume(vol) {
  loadGraphics();
}

std::string Sound::path() const {
  return std::string(streaming ? "assets/music/sound-" : "assets/sfx/sound-") + std::to_string(ID) + "." + ext;
}

void Sound::loadGraphics() {
  if (streaming) return;
  src = platform::Assets::getSound(path(), false);
}

void Sound::unloadGraphics() {
  if (streaming) return;
  if (src) src->close();
  src = nullptr;
}

RT_REFLECT(Sound, "com.quentyl.models.Sound", Resource) {
  c.field("streaming", &Sound::streaming)
      .field("looping", &Sound::looping)
      .field("panning", &Sound::panning)
      .field("volume", &Sound::volume)
      .field("ext", &Sound::ext);
}

}  // namespace com::quentyl::models
