// Feeds mutated sound files through the sound reader (the container check and the
// decoders behind it) on SDL's dummy audio output, and plays what decodes from a
// position the input chooses. Bad data must give a refusal, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/media/Audio.h"
#include "platform/media/PcmData.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundDecoder.h"
#include "runtime/Trace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (setenv("SDL_AUDIODRIVER", "dummy", 1), rt::setTraceSink([](const std::string&) {}), true);
  (void)ready;
  std::string error;
  platform::PcmDataPtr pcm = platform::SoundDecoder::decode(data, size, error);
  if (!pcm) return 0;
  if (pcm->format.bytesPerFrame <= 0 || pcm->bytes.size() % static_cast<size_t>(pcm->format.bytesPerFrame) != 0)
    std::abort();
  platform::Sound sound("fuzz", pcm, false);
  double start = size > 0 ? data[size - 1] * sound.getLength() / 200.0 : 0;
  auto playback = sound.play(start);
  if (playback) playback->stop();
  platform::Audio::poll();
  return 0;
}
