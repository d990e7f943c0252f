#pragma once
// What the art files share: every picture is queued for the files that show it in each
// image set, and at the end each distinct picture is rendered and encoded once, several
// at a time, and written into its files in the order they were queued.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AssetWriter.h"
#include "Drawing.h"

namespace gen {

class PngCache {
 public:
  // Queues the drawing at the scale for the file.
  void add(const std::string& path, const Drawing& d, double scale);
  // Encodes the queued pictures and writes their files.
  void flush(AssetWriter& out);

 private:
  std::vector<std::pair<std::string, size_t>> files_;  // path, picture
  std::map<std::string, size_t> pictureOf_;            // drawing and scale, picture
  std::vector<std::pair<Drawing, double>> pictures_;
};

// Queues the drawing for the file of that name in every image set.
void writeAllSets(PngCache& cache, const std::string& file, const Drawing& d);

}  // namespace gen
