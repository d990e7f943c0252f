/*
 * Registers Date for reflection with its millisecond time as the one field, and converts between
 * that time and local "YYYY-MM-DD hh:mm:ss" text. Parsing checks the fixed shape by separator
 * positions and digit runs, then lets the C library turn the local fields into seconds. Formatting
 * goes the other way through localtime_r and strftime.
 */
#include "runtime/Date.h"

#include <cmath>
#include <ctime>

namespace rt {

RT_REFLECT(Date, "Date", Object) { c.field("time", &Date::time); }

namespace {
// Reads `count` decimal digits at `pos`, or returns -1.
int digitsAt(std::string_view s, size_t pos, size_t count) {
  int v = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return -1;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}
}  // namespace

std::shared_ptr<Date> Date::fromLocalText(std::string_view text) {
  // Positions of the separators in "YYYY-MM-DD hh:mm:ss".
  static constexpr struct {
    size_t pos;
    char c;
  } seps[] = {{4, '-'}, {7, '-'}, {10, ' '}, {13, ':'}, {16, ':'}};
  bool ok = text.size() == 19;
  // The length test comes first, so the && stops the separator reads from indexing past a shorter
  // text.
  for (auto& s : seps) ok = ok && text[s.pos] == s.c;
  int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
  int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
  if (!ok || year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
    throwText("Invalid date " + std::string(text));
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // A negative flag lets mktime decide whether daylight saving applies at that local time.
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  return std::make_shared<Date>(static_cast<double>(t) * 1000.0);
}

std::string Date::toString() const {
  // Beyond 100 million days either side of 1970 no calendar date is formed.
  if (!std::isfinite(time) || std::fabs(time) > 8.64e15) return "Invalid Date";
  // floor rounds toward the earlier second for times before 1970, so -500 ms gives -1 s, one
  // second before midnight UTC, not midnight itself.
  std::time_t t = static_cast<std::time_t>(std::floor(time / 1000.0));
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

}  // namespace rt
