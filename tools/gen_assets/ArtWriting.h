#pragma once
// What the art files share: pictures are encoded once per look and scale and written
// into every image set.

#include <map>
#include <string>

#include "AssetWriter.h"
#include "Drawing.h"

namespace gen {

// Encoded pictures by drawing and scale, so that identical pictures (copies of a
// sprite, repeated looks) are encoded once.
class PngCache {
 public:
  const std::string& get(const Drawing& d, double scale);

 private:
  std::map<std::string, std::string> cache_;
};

// Writes the drawing into the file of that name in every image set.
void writeAllSets(AssetWriter& out, PngCache& cache, const std::string& file, const Drawing& d);

}  // namespace gen
