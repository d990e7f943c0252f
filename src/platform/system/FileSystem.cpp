/*
 * Wraps std::filesystem calls that report errors through error codes instead of exceptions.
 * fullPath falls back to its input, exists to false and readFile to nothing, while
 * modificationTime raises a runtime text error.
 */
#include "platform/system/FileSystem.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/Error.h"

namespace platform {

namespace fs = std::filesystem;

std::string FileSystem::fullPath(const std::string& path) {
  std::error_code ec;
  auto p = fs::absolute(path, ec);
  // A path that cannot be made absolute is returned unchanged, without normalising.
  if (ec) return path;
  return p.lexically_normal().string();
}

bool FileSystem::exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

double FileSystem::modificationTime(const std::string& path) {
  std::error_code ec;
  auto t = fs::last_write_time(path, ec);
  if (ec) rt::throwText("Cannot read the modification time of " + path + ": " + ec.message());
  // The file clock counts from its own epoch; report system-clock milliseconds.
  auto sys = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::file_clock::to_sys(t));
  return static_cast<double>(sys.time_since_epoch().count());
}

std::optional<std::string> FileSystem::readFile(const std::string& path) {
  std::error_code ec;
  // Directories are refused before opening, so they give nothing rather than an empty string.
  if (fs::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reaching end of file sets only eof and fail, which is expected here; bad() marks a real read
  // error.
  if (in.bad()) return std::nullopt;
  return data;
}

}  // namespace platform
