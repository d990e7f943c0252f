#pragma once
// An autotile format: the corner cells of each variant, by flag value 0 to 255, and
// the variant index of every flag value (flag values sharing one Corners object
// share a variant).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/models/scene/Corners.h"

namespace com::quentyl::models::scene {

class AutotileFormat : public rt::Object {
  RT_OBJECT(AutotileFormat)
 public:
  AutotileFormat() = default;
  // animCorners is indexed by flag value and may have null gaps and fewer than 256 entries.
  AutotileFormat(std::string name, int32_t id, int32_t tilesAcross, int32_t tilesDown, std::vector<CornersPtr> animCorners);

  std::string name;
  int32_t id = 0;
  int32_t tilesAcross = 0;
  int32_t tilesDown = 0;
  std::vector<CornersPtr> animCorners;
  std::array<int32_t, 256> animIndex{};
  // Number of distinct variants among the 256 flag values.
  int32_t autotileArrayLength = 0;
  int32_t defaultAnimationIndex = 0;
};

using AutotileFormatPtr = std::shared_ptr<AutotileFormat>;

}  // namespace com::quentyl::models::scene
