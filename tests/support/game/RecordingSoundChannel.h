#pragma once
// A sound channel of the engine that records each operation asked of it (and then
// does it as usual). Operations a channel does to itself on the way (the stop before a
// start) are not recorded.

#include "engine/models/SoundChannel.h"
#include "support/game/GameRecords.h"

namespace game_testing {

class RecordingSoundChannel : public com::quentyl::models::SoundChannel {
 public:
  RecordingSoundChannel(com::quentyl::Engine* engine, int32_t channelNum, GameRecords& records)
      : SoundChannel(engine, channelNum), records_(records) {}

  platform::SoundChannelPtr playSound(const std::shared_ptr<com::quentyl::models::Sound>& clip) override;
  platform::SoundChannelPtr loopSound(const std::shared_ptr<com::quentyl::models::Sound>& clip) override;
  void setPause(bool pause) override;
  void stopSound() override;
  void fadeInSound(double seconds) override;
  void fadeOutSound(double seconds) override;
  void setVolume(double volume) override;

  // The volume the current playback hears now: the transform's.
  double audibleVolume() const;

 private:
  // Records the operation unless it comes from inside another one.
  template <class F>
  auto recorded(const char* op, int32_t sound, double amount, F&& body) {
    const bool outer = depth_++ == 0;
    if (outer) records_.sounds.push_back({op, channelNum, sound, amount, records_.now});
    struct Leave {
      int& d;
      ~Leave() { --d; }
    } leave{depth_};
    return body();
  }

  GameRecords& records_;
  int depth_ = 0;
};

}  // namespace game_testing
