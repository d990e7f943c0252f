#pragma once
// The running process: its command line, the executable's folder, the working
// folder, standard error and the exit code.

#include <string>
#include <vector>

namespace platform {

class Process {
 public:
  // Recorded once by the process entry; the arguments after the program name.
  static void setCommandLine(int argc, const char* const* argv);
  static const std::vector<std::string>& arguments();
  static bool hasArgument(const std::string& exact);

  // Full path of the running executable, and the folder that holds it.
  static std::string executablePath();
  static std::string executableDirectory();
  // Tests: the path to report instead of the real executable's (empty: the real one).
  static void setExecutablePath(const std::string& path);

  static std::string workingDirectory();
  // Raises a text error naming the folder when it cannot be entered.
  static void setWorkingDirectory(const std::string& path);

  // Writes the text to standard error as it is (no newline added) and flushes.
  static void writeStandardError(const std::string& text);

  // Ends the process at once with the code (after flushing the standard streams).
  [[noreturn]] static void exit(int code);
};

}  // namespace platform
