// Labels: breaking text into lines (word wrap, cutting, single and multi-line, the
// inputs that must not loop), the box size with padding, outline and shadow, the
// setters' rules, and aligned and wrapped text on the real renderer.
//
// The sample font's advances: A 5, B 4, C 3, blank 2; its line height is 6.

#include <gtest/gtest.h>

#include "engine/FontFixture.h"
#include "engine/GameConfig.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/graphics/fonts/Label.h"
#include "engine/graphics/fonts/TextAlign.h"
#include "support/OffscreenStage.h"

using com::quentyl::GameConfig;
using com::quentyl::graphics::fonts::BitmapFont;
using com::quentyl::graphics::fonts::Label;
using com::quentyl::graphics::fonts::TextAlign;
using engine_testing::sampleFont;

namespace {

std::shared_ptr<Label> label(int32_t width, const std::string& text, bool multiLine = true, bool wordWrap = true,
                             bool fixedWidth = true) {
  auto l = std::make_shared<Label>(sampleFont());
  l->set_multiLine(multiLine);
  l->set_wordWrap(wordWrap);
  l->set_fixedWidth(fixedWidth);
  l->setWidth(width);
  l->set_text(text);
  return l;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(Label, BreaksTextIntoLines) {
  struct Case {
    const char* what;
    int32_t width;
    const char* text;
    bool multiLine, wordWrap, fixedWidth;
    Lines lines;
  } cases[] = {
      {"the default width fits no word", 1, "AB", false, true, true, {}},
      {"greedy wrap", 11, "AB AB", true, true, true, {"AB", "AB"}},
      {"a word measured with its blank", 10, "AB A", true, true, true, {"A"}},
      {"single line keeps the first", 11, "AB AB AB", false, true, true, {"AB"}},
      {"single line, first word too wide", 6, "AB A", false, true, true, {}},
      {"a word wider than the line is dropped", 7, "AAA A", true, true, true, {"A"}},
      {"two blanks are an empty word", 100, "A  B", true, true, true, {"A  B"}},
      {"line breaks split rows", 100, "AB\\nC", true, true, true, {"AB", "C"}},
      {"single line keeps the first row", 100, "AB\\nC", false, true, true, {"AB"}},
      {"an empty text is one empty line", 100, "", true, true, true, {""}},
      {"cutting mid-word", 18, "AB AB", true, false, true, {"AB A"}},
      {"cutting at a word's start", 12, "AB AB", true, false, true, {"AB"}},
      {"cutting: a word that fits only without its blank ends the row", 9, "AB C", true, false, true, {"AB"}},
      {"cutting: two blanks end the row", 8, "A  B", true, false, true, {"A"}},
      {"cutting each row", 12, "AB AB\\nCCCCCC", true, false, true, {"AB", "CCCC"}},
      {"without fixed width a row is a line", 1, "AB AB\\nA", true, true, false, {"AB AB", "A"}},
  };
  for (auto& c : cases) {
    auto l = label(c.width, c.text, c.multiLine, c.wordWrap, c.fixedWidth);
    EXPECT_EQ(l->lines(), c.lines) << c.what;
  }
}

TEST(Label, BoxGrowsWithPaddingOutlineShadowAndLines) {
  auto l = label(20, "AB\\nAB");  // two lines of height 6
  EXPECT_EQ(l->boxWidth(), 20);
  EXPECT_EQ(l->boxHeight(), 12);
  l->set_padding(3);
  l->set_lineSpacing(-2);  // stored as 2
  EXPECT_EQ(l->get_lineSpacing(), 2);
  EXPECT_EQ(l->boxWidth(), 26);
  EXPECT_EQ(l->boxHeight(), 12 + 6 + 2);
  l->set_outline(true);
  EXPECT_EQ(l->boxWidth(), 28);
  EXPECT_EQ(l->boxHeight(), 22);
  l->set_shadow(true);  // turns the outline off
  EXPECT_FALSE(l->get_outline());
  EXPECT_EQ(l->boxWidth(), 26);
  EXPECT_EQ(l->boxHeight(), 21);
  l->set_shadow(false);
  EXPECT_FALSE(l->get_outline());

  auto free = label(1, "AB", false, true, false);
  EXPECT_EQ(free->boxWidth(), 9);  // the text's width
  auto empty = label(1, "");
  EXPECT_EQ(empty->boxHeight(), 1);
}

TEST(Label, SettersStoreTheirRules) {
  auto l = label(5, "abc");
  l->set_autoUpperCase(true);
  EXPECT_EQ(l->get_text(), "ABC");
  l->set_text("xyz");
  EXPECT_EQ(l->get_text(), "XYZ");
  l->setWidth(0);
  EXPECT_EQ(l->_fieldWidth, 1);
  l->setWidth(-5);
  EXPECT_EQ(l->_fieldWidth, 1);
  l->set_fontScale(-2);
  EXPECT_EQ(l->get_fontScale(), 2);
  EXPECT_EQ(l->set_letterSpacing(-3.7), 3);

  // Setting the same text does not lay out again; a new text does.
  auto m = label(100, "AB");
  m->_pendingTextChange = true;  // a layout would clear it
  m->set_text("AB");
  EXPECT_TRUE(m->_pendingTextChange);
  m->set_text("B");
  EXPECT_FALSE(m->_pendingTextChange);

  // The box colour waits until the box is shown.
  m->_pendingTextChange = true;
  m->set_backgroundColor(0x123456);
  EXPECT_TRUE(m->_pendingTextChange);
  m->set_background(true);
  EXPECT_FALSE(m->_pendingTextChange);
  EXPECT_EQ(m->get_backgroundColor(), 0x123456);

  // A destroyed label keeps its drawing and no longer lays out.
  m->destroy();
  m->set_text("AAA");
  EXPECT_TRUE(m->_pendingTextChange);
  EXPECT_EQ(m->lines(), Lines{"B"});
}

TEST(Label, WithoutAFontUsesTheBuiltInOne) {
  BitmapFont::store("default", nullptr);
  Label l;
  EXPECT_NE(l.get_font(), nullptr);
  EXPECT_EQ(l.get_font(), BitmapFont::fetch("default"));
  l.set_fixedWidth(false);
  l.set_text("Hi");
  EXPECT_EQ(l.boxHeight(), 7);
}

TEST(Label, ByNameWritesGoThroughTheSetters) {
  auto l = label(100, "AB");
  l->setField("text", rt::Value("x\\ny"));
  EXPECT_EQ(l->get_text(), "x\ny");
  l->setField("outline", rt::Value(true));
  l->setField("shadow", rt::Value(true));
  EXPECT_FALSE(l->get_outline());
  l->callMethod("setWidth", rt::Args());
  EXPECT_EQ(l->_fieldWidth, 1);
}

class LabelDrawing : public ::testing::Test {
 protected:
  void SetUp() override { GameConfig::setOverride("antialias", false); }
  void TearDown() override { GameConfig::clearOverrides(); }

  // Renders the label at (10, 10), glyphs in their own colours.
  void show(const std::shared_ptr<Label>& l) {
    l->set_useColor(false);
    l->setX(10);
    l->setY(10);
    stage.stage().addChild(l);
    stage.render();
  }
  testing_support::OffscreenStage stage;
};

TEST_F(LabelDrawing, CentredAndRightAlignedLinesStartWhereTheyShould) {
  for (auto [alignment, start] : {std::pair{TextAlign::LEFT, 0}, {TextAlign::CENTER, 15}, {TextAlign::RIGHT, 31}}) {
    auto l = label(40, "AB");  // 9 wide
    l->set_alignment(alignment);
    show(l);
    EXPECT_EQ(stage.rgb(10 + start, 10), 0xFF0000u) << alignment;
    EXPECT_EQ(stage.rgb(10 + start - 1, 10), 0u) << alignment;
    EXPECT_EQ(stage.rgb(10 + start + 5, 15), 0x00FF00u) << alignment;
    stage.stage().removeChild(l);
  }
}

TEST_F(LabelDrawing, WrappedLinesStackByTheLineStep) {
  auto l = label(11, "AB CA");
  l->set_lineSpacing(3);
  show(l);
  ASSERT_EQ(l->lines(), (Lines{"AB", "CA"}));
  EXPECT_EQ(stage.rgb(10, 10), 0xFF0000u);          // A of line one
  EXPECT_EQ(stage.rgb(10, 10 + 9 + 1), 0x0000FFu);  // C of line two, one pixel down
  EXPECT_EQ(stage.rgb(10 + 3, 10 + 9), 0xFF0000u);  // A after C's advance of 3
  EXPECT_EQ(stage.stats().drawCalls, 1u);
}

TEST_F(LabelDrawing, BackgroundBoxAndOutlineSitBehindTheText) {
  auto l = std::make_shared<Label>(sampleFont(true));
  l->setWidth(20);
  l->set_text("A");
  l->set_background(true);
  l->set_backgroundColor(0x0000FF);
  l->set_outline(true);
  l->set_outlineColor(0xFFFFFF);
  l->set_color(0x00FF00);
  l->set_useColor(true);
  l->setX(10);
  l->setY(10);
  stage.stage().addChild(l);
  stage.render();
  EXPECT_EQ(stage.rgb(10 + 21, 10 + 7), 0x0000FFu);  // the box, 22 by 8
  EXPECT_EQ(stage.rgb(10 + 22, 10), 0u);
  EXPECT_EQ(stage.rgb(10, 10), 0xFFFFFFu);          // outline copy at (0, 0)
  EXPECT_EQ(stage.rgb(10 + 1, 10 + 1), 0x00FF00u);  // the text, one pixel in
  EXPECT_EQ(stage.rgb(10 + 5, 10 + 7), 0xFFFFFFu);  // outline copy at (2, 2)
}
