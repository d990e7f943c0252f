/*
 * Builds an autotile format's flag-to-variant table by giving each distinct Corners pointer a
 * variant number the first time a flag value uses it.
 */
#include "engine/models/scene/AutotileFormat.h"

#include <map>

namespace com::quentyl::models::scene {

AutotileFormat::AutotileFormat(std::string n, int32_t i, int32_t across, int32_t down,
                               const std::vector<CornersPtr>& corners)
    : name(std::move(n)), id(i), tilesAcross(across), tilesDown(down) {
  // Keyed by pointer identity, not by corner values: two equal but separate Corners objects make
  // two variants.
  std::map<const Corners*, int32_t> seen;
  for (size_t flag = 0; flag < animIndex.size(); ++flag) {
    const CornersPtr none;
    const CornersPtr& c = flag < corners.size() ? corners[flag] : none;
    // Example: corners {A, A, B} gives flags 0 and 1 variant 0, flag 2 variant 1, and flags 3 to
    // 255, which read null, variant 2.
    auto [it, added] = seen.emplace(c.get(), autotileArrayLength);
    if (added) {
      ++autotileArrayLength;
      animCorners.push_back(c);
    }
    animIndex[flag] = it->second;
  }
  defaultAnimationIndex = animIndex[255];
}

RT_REFLECT(AutotileFormat, "com.quentyl.models.scene.AutotileFormat", rt::Object) {
  c.field("autotileArrayLength", &AutotileFormat::autotileArrayLength)
      .field("defaultAnimationIndex", &AutotileFormat::defaultAnimationIndex)
      .field("name", &AutotileFormat::name)
      .field("id", &AutotileFormat::id)
      .field("tilesAcross", &AutotileFormat::tilesAcross)
      .field("tilesDown", &AutotileFormat::tilesDown);
}

}  // namespace com::quentyl::models::scene
