#pragma once
// Base 64: six bits a character, most significant first, a last partial group filled
// with zero bits. The save store's alphabet is "A"-"Z", "a"-"z", "0"-"9", "%", ":"
// without padding; other alphabets can be given.

#include <string>
#include <string_view>

namespace rt::base64 {

std::string encode(std::string_view bytes);
// Raises a text error for a character outside the alphabet or a length that no byte
// count encodes to (a remainder of one character).
std::string decode(std::string_view text);

// The same coding with another alphabet of 64 characters (no padding is added).
std::string encodeWith(std::string_view bytes, std::string_view alphabet);
// Leftover bits at the end are dropped; a character outside the alphabet raises the
// text error given.
std::string decodeWith(std::string_view text, std::string_view alphabet, const char* badCharacterError);

}  // namespace rt::base64
