#pragma once
// Percent-encoding of texts, as the save-store text and URL query values use it:
// ASCII letters, digits, "-", "_" and "." stand for themselves, every other byte is
// "%XX" (upper-case hexadecimal). Decoding also reads "+" as a space.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

void percentEncode(std::string_view s, std::string& out);
std::string percentEncoded(std::string_view s);
// The length percentEncode gives.
size_t percentEncodedLength(std::string_view s);
// Nothing when a "%" is not followed by two hexadecimal digits.
std::optional<std::string> percentDecoded(std::string_view s);

}  // namespace rt
