/*
 * Turns a sound file, or its bytes, into a Sound decoded whole by SoundDecoder, which opens the
 * audio output on first use. play checks that the data still matches the output, turns the start
 * time into a frame boundary inside the data and makes a SoundChannel for the rest. It either
 * binds that playback to a mixer channel or, when nothing is left to play, queues it to end at the
 * next poll.
 */
#include "platform/media/Sound.h"

#include <cmath>

#include "platform/assets/ByteArray.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/SoundDecoder.h"
#include "runtime/Trace.h"

namespace platform {

std::shared_ptr<Sound> Sound::load(const std::string& path, bool streaming) {
  auto bytes = ByteArray::fromFile(path);
  if (!bytes) {
    RT_TRACE("Cannot read sound file " + path);
    return nullptr;
  }
  return fromBytes(path, bytes->data.data(), bytes->data.size(), streaming);
}

std::shared_ptr<Sound> Sound::fromBytes(const std::string& path, const uint8_t* data, size_t size, bool streaming) {
  std::string error;
  PcmDataPtr pcm = SoundDecoder::decode(data, size, error);
  if (!pcm) {
    RT_TRACE("Cannot decode sound file " + path + ": " + error);
    return nullptr;
  }
  return std::make_shared<Sound>(path, std::move(pcm), streaming);
}

std::shared_ptr<SoundChannel> Sound::play(double startTime, int32_t loops, const SoundTransformPtr& transform) {
  if (!pcm_) {
    RT_TRACE("Cannot play the closed sound " + path_);
    return nullptr;
  }
  AudioMixer* mixer = AudioMixer::get();
  if (!mixer) return nullptr;
  const PcmFormat& format = pcm_->format;
  // The output can be closed and reopened with other settings, so data decoded earlier may no
  // longer match the current format.
  if (!(format == mixer->format())) {
    RT_TRACE("Cannot play " + path_ + ": it was decoded for another audio output");
    return nullptr;
  }
  const size_t frame = static_cast<size_t>(format.bytesPerFrame);
  const size_t frames = pcm_->bytes.size() / frame;
  // startTime is in milliseconds: at 44100 Hz, 10.5 ms gives floor(463.05), frame 463. NaN or a
  // negative start gives frame 0, and a start past the end gives frames, which leaves length 0.
  double startFrame = std::floor(startTime * format.rate / 1000.0);
  size_t first = !(startFrame > 0)                           ? 0
                 : startFrame >= static_cast<double>(frames) ? frames
                                                             : static_cast<size_t>(startFrame);
  size_t offset = first * frame;
  size_t length = pcm_->bytes.size() - offset;
  SoundTransform t = transform ? *transform : SoundTransform(1, 0);
  auto playback = std::make_shared<SoundChannel>(format, offset, length, loops, t);
  if (length == 0) {
    mixer->endAtNextPoll(playback);
    return playback;
  }
  // The mixer plays max(1, loops) times. Channel -1 means nothing was bound, so the playback made
  // above is dropped and null returned.
  AudioMixer::Binding b = mixer->start(playback, pcm_, offset, length, loops, t.volume, t.pan);
  if (b.channel < 0) {
    RT_TRACE("Cannot play " + path_ + ": every audio channel is busy");
    return nullptr;
  }
  // Until bound the playback is in its initial Ending state; only binding makes it Playing, with
  // positions read from the mixer.
  playback->bound(b);
  return playback;
}

RT_REFLECT(Sound, "platform.media.Sound", rt::Object) {
  c.property("length", &Sound::getLength, nullptr).method("close", &Sound::close);
}

}  // namespace platform
