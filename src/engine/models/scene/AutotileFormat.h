#pragma once
// An autotile format: the variant each of the 256 neighbour flag values draws, and
// the corner cells each variant is composed from. Flag values that share one Corners
// object share a variant; variants are numbered in order of first appearance.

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
  // corners is indexed by flag value; it may hold fewer than 256 entries, and null
  // entries, which together make one variant without corners.
  AutotileFormat(std::string name, int32_t id, int32_t tilesAcross, int32_t tilesDown,
                 const std::vector<CornersPtr>& corners);

  int32_t autotileArrayLength = 0;    // number of distinct variants
  int32_t defaultAnimationIndex = 0;  // the variant of flag value 255
  std::string name;
  int32_t id = 0;
  int32_t tilesAcross = 0;
  int32_t tilesDown = 0;
  std::array<int32_t, 256> animIndex{};
  // Indexed by variant.
  std::vector<CornersPtr> animCorners;
};

using AutotileFormatPtr = std::shared_ptr<AutotileFormat>;

}  // namespace com::quentyl::models::scene
