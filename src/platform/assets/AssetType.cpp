/*
 * Converts asset kinds to manifest names and back through one table indexed by the enum value.
 */
#include "platform/assets/AssetType.h"

#include <array>

namespace platform {

namespace {
// The order must match the enum: a kind's number indexes this table, and a matched index is cast
// back to a kind.
constexpr std::array<const char*, 8> kNames = {"BINARY", "FONT",  "IMAGE",    "MOVIE_CLIP",
                                               "MUSIC",  "SOUND", "TEMPLATE", "TEXT"};
}

const char* assetTypeName(AssetType type) { return kNames[static_cast<size_t>(type)]; }

std::optional<AssetType> assetTypeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<AssetType>(i);
  return std::nullopt;
}

}  // namespace platform
