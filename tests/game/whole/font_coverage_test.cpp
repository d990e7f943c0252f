// Every character of every text the game can draw has a glyph in every font of the
// sample data. The texts are the game's own (every string literal of the game's code:
// its dialog lines, labels, menus, credits, journal pages, slide and slot texts) and
// the data's (scene names, which slots show, and the text values of the game
// attributes). A missing character is named with its font and a text that needs it.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Data.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Font.h"
#include "engine/models/GameModel.h"
#include "runtime/OrderedMap.h"
#include "support/game/GameHarness.h"

namespace fs = std::filesystem;

namespace {

using game_testing::GameHarness;

// The string literals of a C++ source, escapes resolved; comments, character literals
// and raw strings are read as the compiler reads them.
std::vector<std::string> stringLiterals(const std::string& src) {
  std::vector<std::string> out;
  size_t i = 0;
  auto escaped = [&](char c) -> char {
    switch (c) {
      case 'n': return '\n';
      case 't': return '\t';
      case '0': return '\0';
      default: return c;
    }
  };
  while (i < src.size()) {
    if (src.compare(i, 2, "//") == 0) {
      i = src.find('\n', i);
      if (i == std::string::npos) break;
    } else if (src.compare(i, 2, "/*") == 0) {
      i = src.find("*/", i + 2);
      if (i == std::string::npos) break;
      i += 2;
    } else if (src[i] == '\'') {
      for (++i; i < src.size() && src[i] != '\''; ++i)
        if (src[i] == '\\') ++i;
      ++i;
    } else if (src[i] == 'R' && src.compare(i, 2, "R\"") == 0 &&
               (i == 0 || !std::isalnum(static_cast<unsigned char>(src[i - 1])))) {
      const size_t open = src.find('(', i);
      const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
      const size_t end = src.find(close, open);
      out.push_back(src.substr(open + 1, end - open - 1));
      i = end + close.size();
    } else if (src[i] == '"') {
      std::string text;
      for (++i; i < src.size() && src[i] != '"'; ++i) text += src[i] == '\\' ? escaped(src[++i]) : src[i];
      out.push_back(text);
      ++i;
    } else {
      ++i;
    }
  }
  return out;
}

// Every text that may reach the screen, and for each character one text that holds it.
std::map<unsigned char, std::string> charactersToDraw() {
  std::map<unsigned char, std::string> needed;
  auto add = [&](const std::string& text) {
    for (unsigned char c : text)
      if (c >= 32 && c != 127) needed.emplace(c, text);
  };
  const char* root = std::getenv("PL_SOURCE_DIR");
  EXPECT_NE(root, nullptr) << "PL_SOURCE_DIR names the source tree";
  if (root)
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / "src" / "game")) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      for (const auto& literal : stringLiterals(text.str())) add(literal);
    }
  auto model = com::quentyl::models::GameModel::get();
  for (const auto& [id, scene] : model->scenes) add(scene->name);
  for (const auto& name : model->gameAttributes->keys()) add(model->gameAttributes->get(name).toString());
  return needed;
}

TEST(FontCoverage, EveryFontHoldsEveryCharacterTheGameDraws) {
  GameHarness game(GameHarness::kQuietScene);
  const auto needed = charactersToDraw();
  ASSERT_GT(needed.size(), 60u) << "the texts were read";
  std::vector<std::shared_ptr<com::quentyl::models::Font>> fonts;
  auto resources = com::quentyl::Data::get()->resources;
  for (int32_t id : resources->keys())
    if (auto font = resources->get(id).as<com::quentyl::models::Font>()) fonts.push_back(font);
  ASSERT_FALSE(fonts.empty());
  for (const auto& font : fonts) {
    ASSERT_TRUE(font->font) << "font " << font->ID << " has no glyphs";
    for (const auto& [c, example] : needed)
      EXPECT_NE(font->font->glyph(c), nullptr) << "font " << font->ID << " lacks '" << static_cast<char>(c)
                                               << "' (code " << int(c) << "), needed by \"" << example << "\"";
  }
}

}  // namespace
