/*
 * Parses form text into decoded name and value pairs in their order, and writes them back encoded.
 */
#include "platform/net/URLVariables.h"

#include "runtime/PercentEncoding.h"

namespace platform {

namespace {
std::string decoded(std::string_view s) { return rt::percentDecoded(s).value_or(std::string(s)); }
}  // namespace

URLVariables::URLVariables(const std::string& encoded) {
  std::string_view rest(encoded);
  while (!rest.empty()) {
    size_t amp = rest.find('&');
    std::string_view pair = rest.substr(0, amp);
    // The last piece, with no "&" after it, empties the rest and ends the loop.
    rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
    // Empty pieces, as in "a=1&&b=2" or a trailing "&", are skipped.
    if (pair.empty()) continue;
    // Split at the first "=": "a=b=c" gives the name "a" and the value "b=c".
    size_t eq = pair.find('=');
    if (eq == std::string_view::npos)
      pairs.emplace_back(decoded(pair), "");
    else
      pairs.emplace_back(decoded(pair.substr(0, eq)), decoded(pair.substr(eq + 1)));
  }
}

std::string URLVariables::toString() const {
  std::string out;
  for (auto& [name, value] : pairs) {
    if (!out.empty()) out += '&';
    rt::percentEncode(name, out);
    out += '=';
    rt::percentEncode(value, out);
  }
  return out;
}

RT_REFLECT(URLVariables, "platform.URLVariables", rt::Object) {}

}  // namespace platform
