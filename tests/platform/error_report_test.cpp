/*
 * Checks formatUncaughtError. The report is the error's text, then one "Called from" line per
 * stack frame outside the error machinery, then a blank line; with no stack it is only the text
 * and a newline.
 */
#include <gtest/gtest.h>

#include "platform/app/ErrorReport.h"
#include "runtime/Error.h"

namespace {

// noinline keeps makeError as its own frame, so the captured stack starts in code outside the
// error machinery.
[[gnu::noinline]] rt::Error makeError() { return rt::Error(rt::Value("lost")); }

TEST(ErrorReport, TextThenStackThenANewline) {
  rt::Error e = makeError();
  ASSERT_FALSE(e.stack().empty());
  std::string report = platform::formatUncaughtError(e.value(), &e.stack());
  // rfind with start 0 returning 0 is a starts-with test.
  EXPECT_EQ(report.rfind("lost\nCalled from ", 0), 0u) << report;
  EXPECT_EQ(report.substr(report.size() - 2), "\n\n");
  // The error machinery is left out: the stack starts in the code that made the error.
  EXPECT_EQ(report.find("rt::CallStack"), std::string::npos) << report;
  EXPECT_EQ(report.find("rt::Error::"), std::string::npos) << report;
  size_t lines = 0;
  for (size_t at = report.find("Called from "); at != std::string::npos; at = report.find("Called from ", at + 1))
    ++lines;
  EXPECT_GE(lines, 2u);
  // Fewer lines than frames shows that the machinery's own frames were dropped.
  EXPECT_LT(lines, e.stack().size());
}

TEST(ErrorReport, WithoutAStackOnlyTheNewline) {
  EXPECT_EQ(platform::formatUncaughtError(rt::Value("plain"), nullptr), "plain\n");
  // A null value and an empty string both print as nothing before the newline; a number prints in
  // decimal.
  EXPECT_EQ(platform::formatUncaughtError(rt::Value(), nullptr), "\n");
  EXPECT_EQ(platform::formatUncaughtError(rt::Value(""), nullptr), "\n");
  EXPECT_EQ(platform::formatUncaughtError(rt::Value(7), nullptr), "7\n");
}

TEST(ErrorReport, ANullErrorWritesOnlyItsStack) {
  rt::Error e(rt::Value{});
  std::string report = platform::formatUncaughtError(e.value(), &e.stack());
  // A null value prints no text, so the report starts directly with the first stack line.
  EXPECT_EQ(report.rfind("Called from ", 0), 0u) << report;
}

}  // namespace
