#pragma once
// Makes a WAV file safe to hand to the audio library's reader, which allocates what a
// chunk header claims before reading it. A chunk (or the RIFF header) that claims more
// than the file holds is cut to what it holds, so a truncated file plays what it has; a
// file without a usable format or data chunk, with an unplayable format, or whose audio
// would decode to more than maxDecodedBytes in the output format is refused.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/PcmData.h"

namespace platform {

// The empty text when the bytes (patched in place) may be decoded; otherwise the reason.
std::string prepareWav(std::vector<uint8_t>& bytes, const PcmFormat& output, uint64_t maxDecodedBytes);

}  // namespace platform
