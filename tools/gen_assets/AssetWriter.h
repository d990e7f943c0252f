#pragma once
// Writes the files of the game data into an output folder and lists each one in the
// manifest (id and path: the path relative to the output folder; type: its kind).
// A file whose content is unchanged is left untouched, and files under assets/ that
// this run did not write are removed, so the folder always matches the description.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace gen {

class AssetWriter {
 public:
  explicit AssetWriter(std::filesystem::path outDir) : outDir_(std::move(outDir)) {}

  // kind: "TEXT", "BINARY", "IMAGE", "SOUND", "MUSIC".
  void write(const std::string& relativePath, const std::string& bytes, const std::string& kind);
  // Writes "manifest" and removes stale files; returns the number of assets listed.
  size_t finish();

  size_t bytesWritten() const { return bytes_; }

 private:
  struct Entry {
    std::string path, kind;
  };
  std::filesystem::path outDir_;
  std::vector<Entry> entries_;
  std::set<std::string> written_;
  size_t bytes_ = 0;
};

}  // namespace gen
