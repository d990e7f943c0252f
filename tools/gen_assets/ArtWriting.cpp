#include "ArtWriting.h"

#include "GameWriter.h"
#include "PngFile.h"

namespace gen {

const std::string& PngCache::get(const Drawing& d, double scale) {
  auto key = d.key() + "@" + std::to_string(scale);
  auto it = cache_.find(key);
  if (it == cache_.end()) it = cache_.emplace(std::move(key), encodePng(d.render(scale))).first;
  return it->second;
}

void writeAllSets(AssetWriter& out, PngCache& cache, const std::string& file, const Drawing& d) {
  for (auto& set : kImageSets)
    out.write(std::string("assets/graphics/") + set.folder + "/" + file, cache.get(d, set.scale), "IMAGE");
}

}  // namespace gen
