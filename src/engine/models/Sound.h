#pragma once
// A sound effect or a piece of music. An effect loads its file when it is created and
// whenever its atlas loads, and releases it (stopping the channels that play it) when
// its atlas unloads; music opens its file afresh at every start, so only music that
// plays holds audio data.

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
  Sound(int32_t ID, std::string name, bool streaming, bool looping, double panning, double volume,
        const std::string& type);

  void loadGraphics() override;
  void unloadGraphics() override;
  // Starts one playback at the position (milliseconds; the channel number is not
  // used); null, with a trace, when there is nothing to play.
  virtual platform::SoundChannelPtr play(int32_t channelNum, double position = 0);
  // As play, repeated Utils::INTEGER_MAX times.
  virtual platform::SoundChannelPtr loop(int32_t channelNum, double position = 0);
  // Stops every engine channel whose current source is this sound's data.
  virtual void stopInstances();
  // "assets/sfx/sound-<id>.aud" or "assets/music/sound-<id>.aud".
  std::string path() const;

  bool streaming = false;
  bool looping = false;
  double panning = 0;
  double volume = 1;
  std::string ext = "aud";
  platform::SoundPtr src;

 private:
  platform::SoundChannelPtr start(double position, int32_t plays);
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace com::quentyl::models
