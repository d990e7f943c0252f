/*
 * Percent-encodes and decodes bytes. Encoding keeps a fixed set of plain bytes and writes each
 * other byte as two upper-case hex digits. Decoding checks each escape and fails as a whole on a
 * bad one.
 */
#include "runtime/PercentEncoding.h"

namespace rt {

namespace {

constexpr bool plainByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void percentEncode(std::string_view s, std::string& out) {
  static constexpr char hex[] = "0123456789ABCDEF";
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    if (plainByte(c)) {
      out += ch;
    } else {
      out += '%';
      // The high four bits come first, so a space (0x20) becomes "%20".
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
}

std::string percentEncoded(std::string_view s) {
  std::string out;
  // The exact length is reserved first, so the appends never reallocate.
  out.reserve(percentEncodedLength(s));
  percentEncode(s, out);
  return out;
}

size_t percentEncodedLength(std::string_view s) {
  size_t n = s.size();
  for (char ch : s)
    if (!plainByte(static_cast<unsigned char>(ch))) n += 2;
  return n;
}

std::optional<std::string> percentDecoded(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '%') {
      // Both digits must exist, so a trailing "%4" fails; the low digit is read only when the high
      // one was valid.
      int hi = i + 2 < s.size() ? hexDigit(s[i + 1]) : -1;
      int lo = hi >= 0 ? hexDigit(s[i + 2]) : -1;
      if (lo < 0) return std::nullopt;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      // Because '+' decodes to a space, a literal plus must arrive as "%2B", which the encoder
      // produces.
      out += c == '+' ? ' ' : c;
    }
  }
  return out;
}

}  // namespace rt
