#pragma once
// A sound effect or a piece of music. An effect loads its file when it is created and
// whenever its atlas loads; music opens a fresh stream at each start. (Playback on
// the engine's channels is built on top of this.)

#include <cstdint>
#include <string>

#include "engine/models/Resource.h"
#include "platform/media/Sound.h"

namespace com::quentyl::models {

class Sound : public Resource {
  RT_OBJECT(Sound)
 public:
  Sound() = default;
  // The type given is ignored: sound files always end in ".aud". The atlas id starts
  // at -1; the reader sets the real one.
  Sound(int32_t ID, std::string name, bool streaming, bool looping, double panning, double volume, const std::string& type);

  void loadGraphics() override;
  void unloadGraphics() override;
  // "assets/sfx/sound-<id>.aud" or "assets/music/sound-<id>.aud".
  std::string path() const;

  bool streaming = false;
  bool looping = false;
  double panning = 0;
  double volume = 1;
  std::string ext = "aud";
  platform::SoundPtr src;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace com::quentyl::models
