#pragma once
// Files by path: full paths, modification times and whole-file reads.

#include <optional>
#include <string>

namespace platform {

class FileSystem {
 public:
  // The path made absolute against the working folder and normalised.
  static std::string fullPath(const std::string& path);
  static bool exists(const std::string& path);
  // Modification time in milliseconds since the epoch; raises a text error naming the
  // file when it cannot be examined.
  static double modificationTime(const std::string& path);
  // The whole file; nothing when it cannot be read.
  static std::optional<std::string> readFile(const std::string& path);
};

}  // namespace platform
