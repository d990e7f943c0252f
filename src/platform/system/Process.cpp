/*
 * Keeps the command line and an optional executable-path override in function-local statics, and
 * answers everything else from std::filesystem and the C stdio streams. Lookups give an empty
 * string when they fail, while setWorkingDirectory raises a runtime text error.
 */
#include "platform/system/Process.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "runtime/Error.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
std::vector<std::string>& args() {
  static std::vector<std::string> a;
  return a;
}

std::string& executableOverride() {
  static std::string path;
  return path;
}
}  // namespace

void Process::setCommandLine(int argc, const char* const* argv) {
  args().clear();
  // Starts at 1 to skip the program name. A null entry is kept as an empty string, so arguments
  // keep their positions.
  for (int i = 1; i < argc; ++i) args().emplace_back(argv[i] ? argv[i] : "");
}

const std::vector<std::string>& Process::arguments() { return args(); }

bool Process::hasArgument(const std::string& exact) {
  return std::find(args().begin(), args().end(), exact) != args().end();
}

void Process::setExecutablePath(const std::string& path) { executableOverride() = path; }

std::string Process::executablePath() {
  if (!executableOverride().empty()) return executableOverride();
  std::error_code ec;
  // /proc/self/exe is the Linux link to the running binary; when it cannot be read, the path is
  // empty.
  auto p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

std::string Process::executableDirectory() {
  std::string exe = executablePath();
  // An unknown executable gives an empty folder rather than the parent of an empty path.
  if (exe.empty()) return {};
  return fs::path(exe).parent_path().string();
}

std::string Process::workingDirectory() {
  std::error_code ec;
  auto p = fs::current_path(ec);
  return ec ? std::string() : p.string();
}

void Process::setWorkingDirectory(const std::string& path) {
  std::error_code ec;
  // An empty folder is rejected with its own message before std::filesystem is asked.
  if (path.empty()) rt::throwText("Cannot change the working folder: no folder given");
  fs::current_path(path, ec);
  if (ec) rt::throwText("Cannot change the working folder to " + path + ": " + ec.message());
}

void Process::writeStandardError(const std::string& text) {
  // stdout is flushed first, so that earlier normal output appears before the error text when both
  // streams go to the same place.
  std::fflush(stdout);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

void Process::exit(int code) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(code);
}

}  // namespace platform
