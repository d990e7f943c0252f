/*
 * Exercises the platform wrappers for process, file system, message box, browser and screen
 * queries against the real operating system, not mocks. Each test puts back the global state it
 * touches. The working directory is restored by hand, the command line and executable path are
 * reset, and environment changes are undone when their ScopedEnv leaves scope. The browser test
 * depends on a POSIX shell and on the URL handler being looked up on PATH.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/system/Browser.h"
#include "platform/system/Capabilities.h"
#include "platform/system/FileSystem.h"
#include "platform/system/MessageBox.h"
#include "platform/system/Process.h"
#include "runtime/Error.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::FileSystem;
using platform::Process;
using testing_support::TempDir;

using testing_support::ScopedEnv;

// arguments() drops argv[0] and keeps "two words" as one element; hasArgument matches exactly, so
// a change of case is not found.
TEST(Process, CommandLineKeepsTheArgumentsAfterTheProgram) {
  const char* argv[] = {"/x/pale_lantern", "-livereload", "two words"};
  Process::setCommandLine(3, argv);
  EXPECT_EQ(Process::arguments(), (std::vector<std::string>{"-livereload", "two words"}));
  EXPECT_TRUE(Process::hasArgument("-livereload"));
  EXPECT_FALSE(Process::hasArgument("-liveReload"));
  // A zero count with a null array clears the stored command line, so later tests see no
  // arguments.
  Process::setCommandLine(0, nullptr);
  EXPECT_TRUE(Process::arguments().empty());
}

TEST(Process, ExecutableFolderIsTheFolderOfTheRunningProgram) {
  std::string exe = Process::executablePath();
  ASSERT_FALSE(exe.empty());
  EXPECT_TRUE(fs::exists(exe));
  // Ties the test to the name of the test executable; renaming the build target breaks this check.
  EXPECT_EQ(fs::path(exe).filename(), "platform_tests");
  EXPECT_EQ(Process::executableDirectory(), fs::path(exe).parent_path().string());
  // An explicit path overrides detection, and the folder is its parent: "/opt/game/pale_lantern"
  // gives "/opt/game".
  Process::setExecutablePath("/opt/game/pale_lantern");
  EXPECT_EQ(Process::executableDirectory(), "/opt/game");
  // An empty path drops the override and brings back the detected path.
  Process::setExecutablePath("");
  EXPECT_EQ(Process::executablePath(), exe);
}

TEST(Process, WorkingFolderChangesOrRaisesNamingTheFolder) {
  TempDir dir;
  auto old = fs::current_path();
  Process::setWorkingDirectory(dir.path());
  // Compared in canonical form because workingDirectory reports the resolved folder.
  EXPECT_EQ(fs::path(Process::workingDirectory()), fs::canonical(dir.path()));
  try {
    Process::setWorkingDirectory(dir.file("missing"));
    ADD_FAILURE() << "no error";
  } catch (const rt::Error& e) {
    // The error's text must carry the folder that was asked for.
    EXPECT_NE(e.value().toString().find(dir.file("missing")), std::string::npos);
  }
  // A failed change leaves the working directory where it was.
  EXPECT_EQ(fs::path(Process::workingDirectory()), fs::canonical(dir.path()));
  EXPECT_THROW(Process::setWorkingDirectory(""), rt::Error);
  // Restored before TempDir removes the folder, so no later test runs inside a deleted directory.
  fs::current_path(old);
}

TEST(Process, StandardErrorGetsTheTextAsItIs) {
  ::testing::internal::CaptureStderr();
  // No newline is added, and the embedded one passes through unchanged.
  Process::writeStandardError("a line\nand no newline");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "a line\nand no newline");
}

TEST(Process, ExitEndsTheProcessWithTheCode) {
  // A fresh process for each exit: a forked copy of a process that holds a GL
  // context runs the GL library's exit handlers without it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(Process::exit(3), ::testing::ExitedWithCode(3), "");
  // Only the low 8 bits of an exit code reach the parent, so -1 arrives as 255.
  EXPECT_EXIT(Process::exit(-1), ::testing::ExitedWithCode(255), "");
}

TEST(FileSystem, FullPathsModificationTimesAndReads) {
  TempDir dir;
  auto old = fs::current_path();
  fs::current_path(dir.path());
  testing_support::writeFile("data.bin", std::string("a\0b", 3));
  // fullPath joins the path to the current folder and collapses "sub/.." even though "sub" does
  // not exist.
  EXPECT_EQ(FileSystem::fullPath("sub/../data.bin"), (fs::current_path() / "data.bin").string());
  EXPECT_TRUE(FileSystem::exists("data.bin"));
  // The embedded NUL must survive, so all 3 bytes come back.
  EXPECT_EQ(FileSystem::readFile("data.bin"), std::string("a\0b", 3));
  EXPECT_FALSE(FileSystem::readFile("missing").has_value());
  // A directory gives no value instead of an error.
  EXPECT_FALSE(FileSystem::readFile(".").has_value());

  // Milliseconds since the epoch, the same unit modificationTime reports.
  double now = static_cast<double>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count());
  double t = FileSystem::modificationTime("data.bin");
  EXPECT_NEAR(t, now, 60'000);
  fs::last_write_time("data.bin", fs::last_write_time("data.bin") + std::chrono::seconds(10));
  // Moving the file time 10 s later shows up as 10 000 ms, within 1 ms.
  EXPECT_NEAR(FileSystem::modificationTime("data.bin") - t, 10'000, 1);
  EXPECT_THROW(FileSystem::modificationTime("missing"), rt::Error);
  fs::current_path(old);
}

TEST(MessageBox, WithoutADisplayTheMessageGoesToStandardError) {
  // With both display variables empty no dialog can open, so showError returns false and prints
  // "title: message".
  ScopedEnv noX("DISPLAY", "");
  ScopedEnv noWayland("WAYLAND_DISPLAY", "");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(platform::MessageBox::showError("Error", "It broke"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: It broke\n");
}

// The browser is the desktop's URL handler; a recording handler first on the PATH notes
// what it was asked to open.
TEST(Browser, OpenURLHandsTheAddressToTheDesktopsHandler) {
  TempDir dir;
  std::string handler = dir.file("xdg-open");
  // The fake handler writes its first argument, with no newline, into the file "opened".
  testing_support::writeFile(handler, "#!/bin/sh\nprintf '%s' \"$1\" > \"" + dir.file("opened") + "\"\n");
  fs::permissions(handler, fs::perms::owner_all);
  // Prepending the folder makes the fake handler the first one found; an unset PATH becomes an
  // empty tail.
  ScopedEnv path("PATH", dir.path() + ":" + std::string(std::getenv("PATH") ? std::getenv("PATH") : ""));
  ASSERT_TRUE(platform::Browser::openURL("https://example.org/?a=1&b=2"));
  // openURL can return before the handler runs, so this polls for up to 200 × 10 ms = 2 s.
  for (int i = 0; i < 200 && !fs::exists(dir.file("opened")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The shell redirection creates the file before printf writes to it, so the read waits a little
  // longer.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(testing_support::readFile(dir.file("opened")), "https://example.org/?a=1&b=2");
  EXPECT_FALSE(platform::Browser::openURL(""));
}

TEST(Capabilities, ReportsTheScreenOrTheValuesGivenInItsPlace) {
  // While an override is set, all three queries return its values instead of the screen's.
  platform::Capabilities::setOverride(platform::ScreenCapabilities{1366, 768, 120});
  EXPECT_EQ(platform::Capabilities::screenResolutionX(), 1366);
  EXPECT_EQ(platform::Capabilities::screenResolutionY(), 768);
  EXPECT_EQ(platform::Capabilities::screenDPI(), 120);
  // Clearing the override goes back to the real screen, which must report positive sizes.
  platform::Capabilities::setOverride(std::nullopt);
  EXPECT_GT(platform::Capabilities::screenResolutionX(), 0);
  EXPECT_GT(platform::Capabilities::screenDPI(), 0);
}

}  // namespace
