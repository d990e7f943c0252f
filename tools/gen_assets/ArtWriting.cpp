/*
 * Queues pictures keyed by drawing and scale, so identical pictures share one render and encoding.
 * flush renders and encodes each distinct picture on up to eight threads, then writes every queued
 * path in queue order.
 */
#include "ArtWriting.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "GameWriter.h"
#include "PngFile.h"

namespace gen {

void PngCache::add(const std::string& path, const Drawing& d, double scale) {
  // The key joins the drawing's key and the scale. A repeated key reuses the existing picture
  // index.
  auto [it, added] = pictureOf_.emplace(d.key() + "@" + std::to_string(scale), pictures_.size());
  if (added) pictures_.emplace_back(d, scale);
  files_.emplace_back(path, it->second);
}

void PngCache::flush(AssetWriter& out) {
  std::vector<std::string> encoded(pictures_.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic counter gives each index to exactly one thread, so each thread writes only its
    // own slots of encoded.
    for (size_t i = next++; i < pictures_.size(); i = next++)
      encoded[i] = encodePng(pictures_[i].first.render(pictures_[i].second));
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  for (const auto& [path, picture] : files_) out.write(path, encoded[picture], "IMAGE");
  // Clearing all three containers leaves the cache empty and ready to queue again.
  files_.clear();
  pictureOf_.clear();
  pictures_.clear();
}

void writeAllSets(PngCache& cache, const std::string& file, const Drawing& d) {
  for (auto& set : kImageSets) cache.add(std::string("assets/graphics/") + set.folder + "/" + file, d, set.scale);
}

}  // namespace gen
