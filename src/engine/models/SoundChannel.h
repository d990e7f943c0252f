#pragma once
// One of the engine's 32 playback channels. It holds at most one current playback,
// applies its own volume times the master volume to it, fades it (a tween of the
// channel's transform, which every playback of the channel follows), pauses it (by
// stopping it and keeping its position) and resumes it from that position, and tells
// the engine when a playback ends by itself. A channel is free while it has no current
// playback: at creation, after stopSound, after a start that failed and after the
// engine has been told of an end.
//
// A loop runs Utils::INTEGER_MAX times. A resumed loop plays once from the saved
// position and then starts the loop again from the beginning without telling the
// engine; a resumed single sound reports its end like any other. Resuming a channel
// that is not paused does nothing.

#include <cstdint>
#include <memory>

#include "platform/events/Event.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundTransform.h"
#include "runtime/Reflect.h"

namespace com::quentyl {
class Engine;
}

namespace com::quentyl::models {

class Sound;

class SoundChannel : public rt::Object {
  RT_OBJECT(SoundChannel)
 public:
  SoundChannel() = default;
  SoundChannel(Engine* engine, int32_t channelNum);
  // Stops the current playback: its end must not reach a channel that is gone.
  ~SoundChannel() override;

  // Stop what plays and start the sound once, or looping, from its beginning. A null
  // sound only stops (the channel is then free). Both give the new playback, null
  // when nothing started.
  virtual platform::SoundChannelPtr playSound(const std::shared_ptr<Sound>& clip);
  virtual platform::SoundChannelPtr loopSound(const std::shared_ptr<Sound>& clip);
  virtual void setPause(bool pause);
  // Listeners of the current playback's "soundComplete": the end of a resumed loop
  // starts the loop again; any other end goes to Engine::soundFinished.
  virtual void looped(const platform::EventPtr& event);
  virtual void stopped(const platform::EventPtr& event);
  virtual void stopSound();
  // Tween the transform's volume to 1 or 0 over the seconds (exponential ease-out; at
  // once for 0 or less), replacing a fade still running. The playback keeps running
  // at the end, and the channel's own volume is left as it is.
  virtual void fadeInSound(double seconds);
  virtual void fadeOutSound(double seconds);
  // Assigns the transform to the current playback.
  virtual void onUpdate();
  virtual void setVolume(double volume);

  static inline double masterVolume = 1;
  static inline bool muted = false;

  // The data of the sound last started (cleared only by stopSound; a resume needs it).
  platform::SoundPtr currentSource;
  // The current playback; kept while paused.
  platform::SoundChannelPtr currentSound;
  // The sound last started; cleared when a start fails.
  std::shared_ptr<Sound> currentClip;
  double volume = 1;
  int32_t channelNum = 0;
  bool looping = false;
  // The position (milliseconds) saved by a pause; 0 after a start or a stop.
  double position = 0;
  Engine* engine = nullptr;
  platform::SoundTransformPtr transform = std::make_shared<platform::SoundTransform>(1, 0);
  bool paused = false;

 private:
  platform::SoundChannelPtr start(const std::shared_ptr<Sound>& clip, bool loop);
  void fadeTo(double target, double seconds);
  // Whether the event comes from the current playback; a late end of any other is ignored.
  bool fromCurrent(const platform::EventPtr& event) const;
  void unlisten();

  rt::FunctionPtr stoppedListener_ = rt::bindMethod<&SoundChannel::stopped>(this);
  rt::FunctionPtr loopedListener_ = rt::bindMethod<&SoundChannel::looped>(this);
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

}  // namespace com::quentyl::models
