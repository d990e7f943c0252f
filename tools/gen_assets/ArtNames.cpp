/*
 * Splits resource and actor type names into words at separators and at case and digit changes, and
 * builds lower-case word lists and player-facing labels from them. nameWords is the only splitter,
 * and lowerWords and displayName both start from its output, so any change to the split rules
 * changes both.
 */
#include "ArtNames.h"

#include <cctype>

namespace gen {

namespace {
bool isUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool isLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
}  // namespace

std::vector<std::string> nameWords(const std::string& name) {
  std::vector<std::string> words;
  std::string w;
  // Pushes only non-empty words, so leading, trailing or doubled separators add no empty words,
  // and an empty name gives an empty list.
  auto flush = [&] {
    if (!w.empty()) words.push_back(w), w.clear();
  };
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == ' ' || c == '_' || c == '-') {
      flush();
      continue;
    }
    if (!w.empty()) {
      const char p = w.back();
      // Looks one character ahead so a capital run splits before its last capital: "HTTPServer" at
      // 'S' has p 'P', c 'S' and next 'e', giving "HTTP", "Server".
      const bool next = i + 1 < name.size() && isLower(name[i + 1]);
      // "aB", "a1", "1a", and the last capital of a run before a lower-case letter ("ABc").
      if ((isLower(p) && isUpper(c)) || (isDigit(p) != isDigit(c)) || (isUpper(p) && isUpper(c) && next)) flush();
    }
    w += c;
  }
  flush();
  return words;
}

std::vector<std::string> lowerWords(const std::string& name) {
  auto words = nameWords(name);
  for (auto& w : words)
    for (auto& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return words;
}

std::string displayName(const std::string& name) {
  auto words = nameWords(name);
  if (words.size() > 1 && words.front() == "Sheet") words.erase(words.begin());
  // Stops at one word, so "InvIcon" drops "Icon" but keeps "Inv".
  while (words.size() > 1 &&
         (words.back() == "Button" || words.back() == "Pickup" || words.back() == "Icon" || words.back() == "Inv"))
    words.pop_back();
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

std::string upper(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace gen
