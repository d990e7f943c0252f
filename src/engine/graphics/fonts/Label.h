#pragma once
// A block of text in a bitmap font, drawn into the label's own graphics: lines break
// at "\n" and, in fixed-width mode, by word wrapping or by cutting each row at the
// width; each line is aligned, and a background box, an outline or a drop shadow can
// go behind the text. All glyphs of a layout go out in one batched tile call. The
// label lays itself out again after every property change that alters it, never per
// frame. Without a font it uses the built-in "default" font, made on first need.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/fonts/BitmapFont.h"
#include "platform/display/Sprite.h"

namespace com::quentyl::graphics::fonts {

class Label : public platform::Sprite {
  RT_OBJECT(Label)
 public:
  explicit Label(BitmapFontPtr font = nullptr);

  // Detaches the font; the label keeps its last drawing and no longer redraws.
  void destroy();
  void update();
  // Lays the text out and redraws.
  void updateBitmapData();
  // Kept for callers that ask for glyph changes; a redraw does all the work.
  void updateGlyphs(bool = false, bool = false, bool = false) {}

  const std::string& get_text() const { return _text; }
  // "\\n" (a backslash and an n) becomes a line break; upper-cased when autoUpperCase.
  const std::string& set_text(const std::string& text);
  bool get_background() const { return _background; }
  bool set_background(bool v);
  int32_t get_backgroundColor() const { return _backgroundColor; }
  int32_t set_backgroundColor(int32_t v);
  bool get_shadow() const { return _shadow; }
  bool set_shadow(bool v);
  int32_t get_shadowColor() const { return _shadowColor; }
  int32_t set_shadowColor(int32_t v);
  int32_t get_padding() const { return _padding; }
  int32_t set_padding(int32_t v);
  int32_t get_color() const { return _color; }
  int32_t set_color(int32_t v);
  bool get_useColor() const { return _useColor; }
  bool set_useColor(bool v);
  // The width lines are fitted into (fixed-width mode); 0 or less becomes 1.
  void setWidth(int32_t width);
  int32_t get_alignment() const { return _alignment; }
  int32_t set_alignment(int32_t v);
  bool get_multiLine() const { return _multiLine; }
  bool set_multiLine(bool v);
  bool get_outline() const { return _outline; }
  // Also turns the shadow off.
  bool set_outline(bool v);
  int32_t get_outlineColor() const { return _outlineColor; }
  int32_t set_outlineColor(int32_t v);
  const BitmapFontPtr& get_font() const { return _font; }
  BitmapFontPtr set_font(const BitmapFontPtr& font);
  int32_t get_lineSpacing() const { return _lineSpacing; }
  int32_t set_lineSpacing(int32_t v);
  // The text's alpha (outline, shadow and box too), not the display object's.
  void setAlpha(double alpha);
  double getAlpha() const { return _alpha; }
  double get_fontScale() const { return _fontScale; }
  double set_fontScale(double scale);
  int32_t get_letterSpacing() const { return _letterSpacing; }
  int32_t set_letterSpacing(double spacing);
  bool get_autoUpperCase() const { return _autoUpperCase; }
  bool set_autoUpperCase(bool v);
  bool get_wordWrap() const { return _wordWrap; }
  bool set_wordWrap(bool v);
  bool get_fixedWidth() const { return _fixedWidth; }
  bool set_fixedWidth(bool v);

  // The lines of the last layout.
  const std::vector<std::string>& lines() const { return lines_; }
  // The size of the last layout's box.
  double boxWidth() const { return boxWidth_; }
  double boxHeight() const { return boxHeight_; }

  BitmapFontPtr _font;
  std::string _text;
  int32_t _color = 0;
  bool _useColor = true;
  bool _outline = false;
  int32_t _outlineColor = 0;
  bool _shadow = false;
  int32_t _shadowColor = 0;
  bool _background = false;
  int32_t _backgroundColor = 0xFFFFFF;
  int32_t _alignment = 1;
  int32_t _padding = 0;
  int32_t _lineSpacing = 0;
  int32_t _letterSpacing = 0;
  double _fontScale = 1.0;
  bool _autoUpperCase = false;
  bool _wordWrap = true;
  bool _fixedWidth = true;
  bool _pendingTextChange = true;
  int32_t _fieldWidth = 1;
  bool _multiLine = false;
  double _alpha = 1.0;
  std::vector<double> _drawData;

 private:
  // Marks a redraw and lays out at once.
  void changed();
  int32_t widthOf(std::string_view text) const;
  // The lines of one row, appended to lines_.
  void wrapWords(std::string_view row);
  void cutRow(std::string_view row);

  std::vector<std::string> lines_;
  double boxWidth_ = 0, boxHeight_ = 0;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace com::quentyl::graphics::fonts
