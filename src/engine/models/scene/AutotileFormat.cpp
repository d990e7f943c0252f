#include "engine/models/scene/AutotileFormat.h"

#include <map>

namespace com::quentyl::models::scene {

AutotileFormat::AutotileFormat(std::string n, int32_t i, int32_t across, int32_t down, std::vector<CornersPtr> corners)
    : name(std::move(n)), id(i), tilesAcross(across), tilesDown(down), animCorners(std::move(corners)) {
  std::map<const Corners*, int32_t> seen;
  for (size_t flag = 0; flag < animIndex.size(); ++flag) {
    const Corners* c = flag < animCorners.size() ? animCorners[flag].get() : nullptr;
    auto [it, added] = seen.emplace(c, autotileArrayLength);
    if (added) ++autotileArrayLength;
    animIndex[flag] = it->second;
  }
}

RT_REFLECT(AutotileFormat, "com.quentyl.models.scene.AutotileFormat", rt::Object) {
  c.field("name", &AutotileFormat::name)
      .field("id", &AutotileFormat::id)
      .field("tilesAcross", &AutotileFormat::tilesAcross)
      .field("tilesDown", &AutotileFormat::tilesDown);
}

}  // namespace com::quentyl::models::scene
