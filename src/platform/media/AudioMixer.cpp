#include "platform/media/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/media/SoundChannel.h"
#include "runtime/Trace.h"

namespace platform {

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;

// What the audio thread shares with the main thread for one mixing channel.
struct Slot {
  // The generation of the bound playback; 0 while none is, and from the moment a
  // playback is stopped.
  std::atomic<uint64_t> generation{0};
  std::atomic<uint64_t> mixed{0};
  // Main thread only: the chunk SDL_mixer plays (a view of pcm), the data and the playback.
  Mix_Chunk chunk{};
  PcmDataPtr pcm;
  std::shared_ptr<SoundChannel> playback;
};

std::atomic<AudioMixer*> theMixer{nullptr};
bool openFailed = false;

int mixerVolume(double v) {
  if (!(v > 0)) return 0;
  return v >= 1 ? MIX_MAX_VOLUME : static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

bool openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) == 0)
    return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

struct AudioMixer::State {
  Slot slots[CHANNELS];
  mutable std::mutex queueLock;
  std::deque<std::pair<int, uint64_t>> ends;  // guarded by queueLock
  std::deque<std::shared_ptr<SoundChannel>> endAtPoll;
  uint64_t nextGeneration = 1;
};

namespace {

// Audio thread (or the halting thread): queue the end with the generation the channel
// holds now; a halt after a stop finds 0 and queues nothing.
void channelFinished(int channel) {
  AudioMixer* mixer = theMixer.load(std::memory_order_acquire);
  if (!mixer || channel < 0 || channel >= AudioMixer::CHANNELS) return;
  mixer->queueEnd(channel);
}

// Audio thread: counts the bytes a channel mixes; the samples pass unchanged.
void countMixed(int, void*, int len, void* slot) {
  static_cast<Slot*>(slot)->mixed.fetch_add(static_cast<uint64_t>(len), std::memory_order_relaxed);
}

}  // namespace

AudioMixer::AudioMixer() : state_(std::make_unique<State>()) {}
AudioMixer::~AudioMixer() = default;

AudioMixer* AudioMixer::current() { return theMixer.load(std::memory_order_acquire); }

AudioMixer* AudioMixer::get() {
  if (AudioMixer* m = current()) return m;
  if (openFailed) return nullptr;
  auto* mixer = new AudioMixer();
  if (!mixer->open()) {
    delete mixer;
    openFailed = true;
    return nullptr;
  }
  return mixer;
}

bool AudioMixer::open() {
  if (!openDevice()) {
    std::string why = SDL_GetError();
    // Without sound the game must still hear of every sound's end on time.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!openDevice()) {
      RT_TRACE("No audio output: " + why);
      return false;
    }
    RT_TRACE("No audio output (" + why + "): sounds play silently");
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_OPUS);
  int rate = 0, channels = 0;
  Uint16 sampleFormat = 0;
  Mix_QuerySpec(&rate, &sampleFormat, &channels);
  format_ = {rate, channels, channels * static_cast<int>(SDL_AUDIO_BITSIZE(sampleFormat) / 8)};
  Mix_AllocateChannels(CHANNELS);
  theMixer.store(this, std::memory_order_release);
  Mix_ChannelFinished(channelFinished);
  return true;
}

void AudioMixer::close() {
  AudioMixer* mixer = current();
  openFailed = false;
  if (!mixer) return;
  mixer->stopAll();
  Mix_ChannelFinished(nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  theMixer.store(nullptr, std::memory_order_release);
  delete mixer;
}

void AudioMixer::queueEnd(int channel) {
  uint64_t generation = state_->slots[channel].generation.load(std::memory_order_acquire);
  if (generation == 0) return;
  std::lock_guard<std::mutex> lock(state_->queueLock);
  state_->ends.emplace_back(channel, generation);
}

AudioMixer::Binding AudioMixer::start(const std::shared_ptr<SoundChannel>& playback, PcmDataPtr pcm, size_t offset,
                                      size_t length, int32_t plays, double volume, double pan) {
  int channel = -1;
  for (int i = 0; i < CHANNELS && channel < 0; ++i)
    if (!state_->slots[i].playback && !Mix_Playing(i)) channel = i;
  if (channel < 0) return {};
  Slot& slot = state_->slots[channel];
  uint64_t generation = state_->nextGeneration++;
  slot.chunk =
      Mix_Chunk{0, const_cast<Uint8*>(pcm->bytes.data() + offset), static_cast<Uint32>(length), MIX_MAX_VOLUME};
  slot.pcm = std::move(pcm);
  slot.mixed.store(0, std::memory_order_relaxed);
  slot.generation.store(generation, std::memory_order_release);
  Binding b{channel, generation};
  Mix_Volume(channel, mixerVolume(volume));
  Mix_RegisterEffect(channel, countMixed, nullptr, &slot);
  setVolume(b, volume, pan);
  if (Mix_PlayChannel(channel, &slot.chunk, std::max(1, plays) - 1) < 0) {
    RT_TRACE(std::string("Cannot start a sound: ") + Mix_GetError());
    slot.generation.store(0, std::memory_order_release);
    Mix_UnregisterAllEffects(channel);
    slot.pcm.reset();
    return {};
  }
  slot.playback = playback;
  return b;
}

void AudioMixer::endAtNextPoll(const std::shared_ptr<SoundChannel>& playback) { state_->endAtPoll.push_back(playback); }

void AudioMixer::stop(const Binding& b) {
  if (b.channel < 0 || b.channel >= CHANNELS) return;
  Slot& slot = state_->slots[b.channel];
  if (!slot.playback || slot.generation.load(std::memory_order_acquire) != b.generation) return;
  slot.generation.store(0, std::memory_order_release);
  Mix_HaltChannel(b.channel);
  slot.playback.reset();
  slot.pcm.reset();
}

void AudioMixer::setVolume(const Binding& b, double volume, double pan) {
  if (b.channel < 0 || b.channel >= CHANNELS) return;
  if (state_->slots[b.channel].generation.load(std::memory_order_acquire) != b.generation) return;
  Mix_Volume(b.channel, mixerVolume(volume));
  // Equal-power panning would change the level of a centred sound; this keeps the
  // near side at full level and lowers the far side.
  double p = std::isnan(pan) ? 0 : std::clamp(pan, -1.0, 1.0);
  auto left = static_cast<Uint8>(std::lround(255 * (p > 0 ? 1 - p : 1)));
  auto right = static_cast<Uint8>(std::lround(255 * (p < 0 ? 1 + p : 1)));
  Mix_SetPanning(b.channel, left, right);
}

uint64_t AudioMixer::mixedBytes(const Binding& b) const {
  if (b.channel < 0 || b.channel >= CHANNELS) return 0;
  const Slot& slot = state_->slots[b.channel];
  if (slot.generation.load(std::memory_order_acquire) != b.generation) return 0;
  return slot.mixed.load(std::memory_order_relaxed);
}

void AudioMixer::poll() {
  // One end at a time: a listener that throws leaves the rest queued for the next poll.
  for (;;) {
    std::pair<int, uint64_t> end;
    {
      std::lock_guard<std::mutex> lock(state_->queueLock);
      if (state_->ends.empty()) break;
      end = state_->ends.front();
      state_->ends.pop_front();
    }
    Slot& slot = state_->slots[end.first];
    if (!slot.playback || slot.generation.load(std::memory_order_acquire) != end.second) continue;
    std::shared_ptr<SoundChannel> playback = std::move(slot.playback);
    slot.generation.store(0, std::memory_order_release);
    slot.pcm.reset();
    playback->ended();
  }
  // Only those queued before this poll: a listener may queue another.
  for (size_t n = state_->endAtPoll.size(); n > 0 && !state_->endAtPoll.empty(); --n) {
    std::shared_ptr<SoundChannel> playback = std::move(state_->endAtPoll.front());
    state_->endAtPoll.pop_front();
    if (playback->isPlaying()) playback->ended();
  }
}

void AudioMixer::stopAll() {
  for (int i = 0; i < CHANNELS; ++i) {
    Slot& slot = state_->slots[i];
    std::shared_ptr<SoundChannel> playback = std::move(slot.playback);
    if (playback) playback->halted();
    slot.generation.store(0, std::memory_order_release);
    Mix_HaltChannel(i);
    slot.pcm.reset();
  }
  for (auto& playback : state_->endAtPoll) playback->halted();
  state_->endAtPoll.clear();
  std::lock_guard<std::mutex> lock(state_->queueLock);
  state_->ends.clear();
}

size_t AudioMixer::pendingEnds() const {
  std::lock_guard<std::mutex> lock(state_->queueLock);
  return state_->ends.size() + state_->endAtPoll.size();
}

int AudioMixer::busyChannels() const {
  int n = 0;
  for (auto& slot : state_->slots) n += slot.playback ? 1 : 0;
  return n;
}

}  // namespace platform
