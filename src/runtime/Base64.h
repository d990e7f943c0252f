#pragma once
// Base 64 with the save-store alphabet: "A"-"Z", "a"-"z", "0"-"9", "%", ":" and no padding.

#include <string>
#include <string_view>

namespace rt::base64 {

std::string encode(std::string_view bytes);
// Raises a text error for a character outside the alphabet or a length that no byte
// count encodes to (a remainder of one character).
std::string decode(std::string_view text);

}  // namespace rt::base64
