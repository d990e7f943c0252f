/*
 * Checks a file's size and kind, then decodes it whole with SDL_mixer into the open output's
 * format. WAV bytes are first copied and their header checked and repaired by prepareWav. The
 * decoded chunk is copied, trimmed to whole frames, into a PcmData, and the chunk is freed.
 */
#include "platform/media/SoundDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/media/AudioMixer.h"
#include "platform/media/WavCheck.h"

namespace platform {

SoundDecoder::Container SoundDecoder::containerOf(const uint8_t* d, size_t n) {
  // The same first-bytes tests SDL_mixer makes, so that what passes here reaches
  // exactly the WAV, Ogg or MP3 decoder.
  if (n >= 12 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WAVE", 4) == 0) return Container::Wav;
  if (n >= 12 && std::memcmp(d, "OggS", 4) == 0) return Container::Ogg;
  if (n >= 12 && (std::memcmp(d, "ID3", 3) == 0 || (d[0] == 0xFF && (d[1] & 0xE6) == 0xE2))) return Container::Mp3;
  return Container::Unknown;
}

PcmDataPtr SoundDecoder::decode(const uint8_t* data, size_t size, std::string& error) {
  if (size > MAX_FILE_BYTES) {
    error = "the file is too large";
    return nullptr;
  }
  const Container container = containerOf(data, size);
  if (container == Container::Unknown) {
    error = "not a WAV, Ogg or MP3 file";
    return nullptr;
  }
  AudioMixer* mixer = AudioMixer::get();
  if (!mixer) {
    error = "no audio output";
    return nullptr;
  }
  std::vector<uint8_t> wav;
  if (container == Container::Wav) {
    // The copy is needed because prepareWav rewrites chunk sizes in place, while the caller's
    // bytes are const.
    wav.assign(data, data + size);
    error = prepareWav(wav, mixer->format(), MAX_DECODED_BYTES);
    if (!error.empty()) return nullptr;
    data = wav.data();
  }
  // MAX_FILE_BYTES keeps size within int; the 1 passed to Mix_LoadWAV_RW makes it close rw.
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV_RW(rw, 1), Mix_FreeChunk);
  if (!chunk) {
    error = Mix_GetError();
    return nullptr;
  }
  auto pcm = std::make_shared<PcmData>();
  pcm->format = mixer->format();
  // A trailing partial frame is dropped: with 4-byte frames, 1027 bytes keep 1024.
  size_t usable = chunk->abuf ? chunk->alen - chunk->alen % static_cast<size_t>(pcm->format.bytesPerFrame) : 0;
  pcm->bytes.assign(chunk->abuf, chunk->abuf + usable);
  return pcm;
}

}  // namespace platform
