#pragma once
// Reads sound files: WAV, Ogg (Vorbis or Opus) and MP3, told apart by their first bytes,
// decoded whole into PCM in the audio device's output format. Anything else is refused
// before it reaches a decoder, so no other decoder of the audio library ever sees
// outside data.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/media/PcmData.h"

namespace platform {

class SoundDecoder {
 public:
  enum class Container { Unknown, Wav, Ogg, Mp3 };

  // Larger files are refused: 128 MB is over twelve minutes of CD-quality WAV audio and
  // hours of compressed audio.
  static constexpr size_t MAX_FILE_BYTES = 128u << 20;
  // WAV audio that would decode to more (about 100 minutes in the output format) is refused.
  static constexpr uint64_t MAX_DECODED_BYTES = 1ull << 30;

  static Container containerOf(const uint8_t* data, size_t size);
  // The decoded data, or null with the reason in `error` (the data is unreadable, of
  // another kind, too large, or no audio output exists).
  static PcmDataPtr decode(const uint8_t* data, size_t size, std::string& error);
};

}  // namespace platform
