// Feeds arbitrary bytes to the asset library as its manifest file, then asks the
// library about what it read. A broken manifest must end in the library's warning,
// never a crash or unbounded memory.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/assets/DefaultAssetLibrary.h"
#include "runtime/Trace.h"

namespace {

std::string manifestPath() {
  char pattern[] = "/tmp/pl-fuzz-manifest-XXXXXX";
  int fd = mkstemp(pattern);
  if (fd >= 0) close(fd);
  return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (rt::setTraceSink([](const std::string&) {}), true);
  (void)quiet;
  static const std::string path = manifestPath();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  platform::DefaultAssetLibrary library(false, path);
  for (const std::string& id : library.list(std::nullopt)) {
    library.exists(id, platform::AssetType::TEXT);
    library.getPath(id);
  }
  return 0;
}
