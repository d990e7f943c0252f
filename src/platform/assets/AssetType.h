#pragma once
// The kinds of asset the registry knows, and their names in the asset manifest.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class AssetType { BINARY, FONT, IMAGE, MOVIE_CLIP, MUSIC, SOUND, TEMPLATE, TEXT };

// "BINARY", "FONT", ... exactly as the manifest writes them.
const char* assetTypeName(AssetType type);
// The kind of that name; nothing for any other text (letter case counts).
std::optional<AssetType> assetTypeFromName(std::string_view name);

}  // namespace platform
