/*
 * Lays out and draws a label. Most property setters store a value only when it differs and then
 * call changed, which lays the label out again at once through updateBitmapData. Layout splits the
 * text into rows at line breaks and turns each row into lines: as they are, by word wrapping, or
 * by cutting at the width. It then sizes the box and appends tile records for the outline or
 * shadow and the text of each line, and draws them all in one call. lines_, boxWidth_, boxHeight_
 * and _drawData hold the last layout and are rebuilt from empty each time.
 */
#include "engine/graphics/fonts/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/fonts/DefaultFontGenerator.h"
#include "engine/graphics/fonts/TextAlign.h"

namespace com::quentyl::graphics::fonts {

namespace {

// Always yields at least one part: an empty text gives one empty part, and two separators in a row
// give an empty part between them, so "a  b" splits into "a", "" and "b".
std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(at, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// Drops at most one trailing blank, the one that wrapWords and cutRow add after each accepted
// word.
std::string withoutTrailingBlank(const std::string& line) {
  return !line.empty() && line.back() == ' ' ? line.substr(0, line.size() - 1) : line;
}

// Only the ASCII letters a to z change; every other byte is kept.
void upperCase(std::string& s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

}  // namespace

// A null font falls back to the registered "default" font, generating and storing it the first
// time; the first layout then runs at once.
Label::Label(BitmapFontPtr font) : _font(std::move(font)) {
  if (!_font) {
    _font = BitmapFont::fetch("default");
    if (!_font) {
      DefaultFontGenerator::generateAndStoreDefaultFont();
      _font = BitmapFont::fetch("default");
    }
  }
  _pendingTextChange = true;
  update();
}

// With no font, updateBitmapData returns before touching the graphics, so the last drawing stays
// and _pendingTextChange stays set.
void Label::destroy() { _font = nullptr; }

// Redraws only while a change is pending; updateBitmapData clears the flag only after a complete
// draw.
void Label::update() {
  if (_pendingTextChange) updateBitmapData();
}

void Label::changed() {
  _pendingTextChange = true;
  update();
}

// All fitting is measured with the same letter spacing and scale that the render calls are given.
int32_t Label::widthOf(std::string_view text) const { return _font->getTextWidth(text, _letterSpacing, _fontScale); }

// Fits words greedily into _fieldWidth, each measured with its following blank, so a word must fit
// together with that blank. Example: if "aa " fits but "aa bb " does not, "aa bb" gives the lines
// "aa" and "bb".
void Label::wrapWords(std::string_view row) {
  auto words = split(row, ' ');
  std::string current;
  bool lastEndedLine = false;
  for (size_t i = 0; i < words.size();) {
    std::string candidate = current;
    candidate.append(words[i]).push_back(' ');
    if (widthOf(candidate) <= _fieldWidth) {
      current = std::move(candidate);
      lastEndedLine = false;
      ++i;
      continue;
    }
    // The line ends: a word that fits on no line is dropped; otherwise it starts the
    // next line.
    lastEndedLine = true;
    if (current.empty())
      ++i;
    else
      lines_.push_back(withoutTrailingBlank(current));
    current.clear();
    // A single-line label keeps only the first line of the row; the rest of the row is not laid
    // out.
    if (!_multiLine) return;
  }
  // The last step ends a line only when the final word was too wide for any line; then nothing
  // more is added, so a row made only of such words yields no line.
  if (!lastEndedLine) lines_.push_back(withoutTrailingBlank(current));
}

void Label::cutRow(std::string_view row) {
  // Each row gives one line. Whole words (with their blank) while they fit; then the
  // word's characters while they fit; the row ends at the first that does not, and
  // also when a word (or an empty word between two blanks) fits only without its
  // blank. The line keeps every character that fitted.
  std::string current;
  for (std::string_view word : split(row, ' ')) {
    std::string candidate = current;
    candidate.append(word).push_back(' ');
    if (widthOf(candidate) <= _fieldWidth) {
      current = std::move(candidate);
      continue;
    }
    for (char c : word) {
      std::string longer = current + c;
      if (widthOf(longer) > _fieldWidth) break;
      current = std::move(longer);
    }
    break;
  }
  lines_.push_back(withoutTrailingBlank(current));
}

// Returns early without a font and leaves the pending flag set, so the next change that brings a
// font redraws.
void Label::updateBitmapData() {
  if (!_font) return;
  lines_.clear();
  // In fixed-width mode the box is exactly _fieldWidth wide. Otherwise it starts at that width and
  // widens to the widest row, so it is never narrower than _fieldWidth.
  double textWidth = _fieldWidth;
  auto rows = split(_text, '\n');
  // split returns at least one part, so this only truncates: a single-line label shows just the
  // text before the first line break.
  if (!_multiLine) rows.resize(1);
  for (std::string_view row : rows) {
    if (!_fixedWidth) {
      lines_.emplace_back(row);
      // Without fixed width, each row is one line, however wide.
      textWidth = std::max(textWidth, std::floor(static_cast<double>(widthOf(row))));
    } else if (_wordWrap) {
      wrapWords(row);
    } else {
      cutRow(row);
    }
  }

  const double fontHeight = _font->getFontHeight();
  const double count = static_cast<double>(lines_.size());
  const double margin = _outline ? 2 : 0;
  // The outline margin of 2 covers the 3 by 3 ring of copies drawn around each glyph.
  boxWidth_ = textWidth + 2.0 * _padding + margin;
  // Example: 2 lines, font height 7, scale 1, shadow on, padding 2 and line spacing 3 give max(1,
  // 14 + 1) + 4 = 19, then 19 + 1 * 3 = 22 pixels.
  boxHeight_ =
      std::floor(std::max(1.0, _fontScale * (count * fontHeight) + (_shadow ? 1 : 0) + margin) + 2.0 * _padding);
  // Skipped when there are no lines, so an empty layout takes off no line spacing; its height is
  // then at least 1 plus twice the padding.
  if (!lines_.empty()) boxHeight_ += (count - 1) * _lineSpacing;

  // The previous drawing is cleared each time. The background box is drawn before the glyphs, in
  // the text's alpha.
  graphics().clear();
  if (_background) {
    graphics().beginFill(static_cast<uint32_t>(_backgroundColor), _alpha);
    graphics().drawRect(0, 0, boxWidth_, boxHeight_);
    graphics().endFill();
  }
  // The records of every line and of every outline or shadow pass collect here and go out together
  // at the end.
  _drawData.clear();
  // Each line's top moves by the scaled font height, floored, plus the line spacing. With height
  // 7, scale 1.5 and spacing 2, lines start at 0, 12 and 24.
  const int32_t step = static_cast<int32_t>(std::floor(_fontScale * fontHeight)) + _lineSpacing;
  for (size_t n = 0; n < lines_.size(); ++n) {
    const std::string& line = lines_[n];
    const int32_t w = widthOf(line);
    int32_t x = 0, y = 0;
    // Left alignment, or any other code, keeps x at 0. Centre uses the field width in fixed-width
    // mode and the box width otherwise: a 40-pixel line in a 100-pixel field starts at 30, and
    // right alignment puts it at 60. The padding is added on top when rendering.
    if (_alignment == TextAlign::CENTER)
      x = static_cast<int32_t>(std::floor(((_fixedWidth ? _fieldWidth : boxWidth_) - w) * 0.5));
    else if (_alignment == TextAlign::RIGHT)
      x = static_cast<int32_t>(_fixedWidth ? _fieldWidth - w : boxWidth_ - w - 2.0 * _padding);
    const int32_t top = static_cast<int32_t>(n) * step;
    // The outline is the line drawn nine times in the outline colour, shifted 0 to 2 pixels each
    // way. The text itself then moves one pixel right and down to sit in the middle of that ring.
    if (_outline) {
      for (int32_t dy = 0; dy < 3; ++dy)
        for (int32_t dx = 0; dx < 3; ++dx)
          _font->render(_drawData, line, _outlineColor, _alpha, _padding + x + dx, _padding + dy + top, _letterSpacing,
                        _fontScale);
      ++x;
      ++y;
    }
    // The shadow copy sits one pixel right and down; like the outline, its records come before the
    // text's in the same batch.
    if (_shadow)
      _font->render(_drawData, line, _shadowColor, _alpha, _padding + x + 1, _padding + y + 1 + top, _letterSpacing,
                    _fontScale);
    // Only the text's own pass passes useColor on; the outline and shadow passes take the default
    // and are always tinted.
    _font->render(_drawData, line, _color, _alpha, _padding + x, _padding + y + top, _letterSpacing, _fontScale, 0,
                  _useColor);
  }
  _font->drawText(graphics(), _drawData);
  _pendingTextChange = false;
}

// A backslash followed by an n becomes one line break; a backslash before anything else, or at the
// end, is kept. Example: a, backslash, n, b becomes a, line break, b.
const std::string& Label::set_text(const std::string& text) {
  std::string next;
  next.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      next += '\n';
      ++i;
    } else {
      next += text[i];
    }
  }
  // The check comes before upper-casing. So with autoUpperCase on, lower-case text that matches
  // the current text in letters is stored again and redrawn.
  if (next == _text) return _text;
  _text = std::move(next);
  if (_autoUpperCase) upperCase(_text);
  changed();
  return _text;
}

// Each generated setter ignores an equal value, otherwise stores the value and lays out again, and
// returns the argument.
#define PL_LABEL_SETTER(Type, name, field) \
  Type Label::set_##name(Type v) {         \
    if (v != field) {                      \
      field = v;                           \
      changed();                           \
    }                                      \
    return v;                              \
  }
PL_LABEL_SETTER(bool, background, _background)
PL_LABEL_SETTER(int32_t, shadowColor, _shadowColor)
PL_LABEL_SETTER(int32_t, padding, _padding)
PL_LABEL_SETTER(int32_t, color, _color)
PL_LABEL_SETTER(bool, useColor, _useColor)
PL_LABEL_SETTER(int32_t, alignment, _alignment)
PL_LABEL_SETTER(bool, multiLine, _multiLine)
PL_LABEL_SETTER(int32_t, outlineColor, _outlineColor)
#undef PL_LABEL_SETTER

int32_t Label::set_backgroundColor(int32_t v) {
  // While no background is shown, the colour is only stored; the next layout that draws the box
  // uses it.
  if (v == _backgroundColor) return v;
  _backgroundColor = v;
  if (_background) changed();
  return v;
}

// Shadow and outline exclude each other: any change of the shadow, even turning it off, also turns
// the outline off.
bool Label::set_shadow(bool v) {
  if (v != _shadow) {
    _shadow = v;
    _outline = false;
    changed();
  }
  return v;
}

bool Label::set_outline(bool v) {
  if (v != _outline) {
    _outline = v;
    _shadow = false;
    changed();
  }
  return v;
}

void Label::setWidth(int32_t width) {
  width = std::max(width, 1);
  if (width == _fieldWidth) return;
  _fieldWidth = width;
  changed();
}

// A null font is accepted; layout then stops at once and the label keeps its last drawing, because
// only the constructor fetches the default font.
BitmapFontPtr Label::set_font(const BitmapFontPtr& font) {
  if (font != _font) {
    _font = font;
    changed();
  }
  return font;
}

// Stores the absolute value, with INT32_MIN mapped to INT32_MAX because its absolute value does
// not fit. The check uses the raw argument, so -3 over a stored 3 lays out again. Returns the
// argument, not the stored value.
int32_t Label::set_lineSpacing(int32_t v) {
  if (v != _lineSpacing) {
    _lineSpacing = v == INT32_MIN ? INT32_MAX : std::abs(v);
    changed();
  }
  return v;
}

// Any value is stored as given and passed to the background fill and to every render pass.
void Label::setAlpha(double alpha) {
  if (alpha == _alpha) return;
  _alpha = alpha;
  changed();
}

// A negative scale is stored as positive, -2 becoming 2; the argument is returned as given.
double Label::set_fontScale(double scale) {
  double stored = std::abs(scale);
  if (stored != _fontScale) {
    _fontScale = stored;
    changed();
  }
  return scale;
}

// Stores the whole part of the absolute value: 2.7 gives 2, -3.5 gives 3, NaN gives 0, and values
// past the int range, infinity included, give 2147483647. Returns the stored value.
int32_t Label::set_letterSpacing(double spacing) {
  double whole = std::floor(std::abs(spacing));
  int32_t stored = std::isnan(whole) ? 0 : static_cast<int32_t>(std::min(whole, 2147483647.0));
  if (stored != _letterSpacing) {
    _letterSpacing = stored;
    changed();
  }
  return _letterSpacing;
}

// Turning it on upper-cases the current text through set_text, which redraws only if some letter
// changed. Turning it off leaves the text upper-cased and does not redraw.
bool Label::set_autoUpperCase(bool v) {
  if (v == _autoUpperCase) return v;
  _autoUpperCase = v;
  if (v) {
    std::string upper = _text;
    upperCase(upper);
    set_text(upper);
  }
  return _autoUpperCase;
}

bool Label::set_wordWrap(bool v) {
  if (v != _wordWrap) {
    _wordWrap = v;
    changed();
  }
  return _wordWrap;
}

bool Label::set_fixedWidth(bool v) {
  if (v != _fixedWidth) {
    _fixedWidth = v;
    changed();
  }
  return _fixedWidth;
}

// The factory builds a label with the default font. The raw fields are bound to the members
// themselves, not to setWidth or setAlpha, and updateGlyphs does nothing.
RT_REFLECT(Label, "com.quentyl.graphics.fonts.Label", platform::Sprite) {
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<Label>()); });
  c.property("text", &Label::get_text, &Label::set_text)
      .property("background", &Label::get_background, &Label::set_background)
      .property("backgroundColor", &Label::get_backgroundColor, &Label::set_backgroundColor)
      .property("shadow", &Label::get_shadow, &Label::set_shadow)
      .property("shadowColor", &Label::get_shadowColor, &Label::set_shadowColor)
      .property("padding", &Label::get_padding, &Label::set_padding)
      .property("color", &Label::get_color, &Label::set_color)
      .property("useColor", &Label::get_useColor, &Label::set_useColor)
      .property("alignment", &Label::get_alignment, &Label::set_alignment)
      .property("multiLine", &Label::get_multiLine, &Label::set_multiLine)
      .property("outline", &Label::get_outline, &Label::set_outline)
      .property("outlineColor", &Label::get_outlineColor, &Label::set_outlineColor)
      .property("font", &Label::get_font, &Label::set_font)
      .property("lineSpacing", &Label::get_lineSpacing, &Label::set_lineSpacing)
      .property("fontScale", &Label::get_fontScale, &Label::set_fontScale)
      .property("letterSpacing", &Label::get_letterSpacing, &Label::set_letterSpacing)
      .property("autoUpperCase", &Label::get_autoUpperCase, &Label::set_autoUpperCase)
      .property("wordWrap", &Label::get_wordWrap, &Label::set_wordWrap)
      .property("fixedWidth", &Label::get_fixedWidth, &Label::set_fixedWidth)
      .field("_fieldWidth", &Label::_fieldWidth)
      .field("_pendingTextChange", &Label::_pendingTextChange)
      .field("_alpha", &Label::_alpha)
      .method("destroy", &Label::destroy)
      .method("update", &Label::update)
      .method("updateBitmapData", &Label::updateBitmapData)
      .method("setWidth", &Label::setWidth)
      .method("setAlpha", &Label::setAlpha)
      .method("getAlpha", &Label::getAlpha)
      .rawMethod("updateGlyphs", [](Label&, rt::Args) { return rt::Value(); });
}

}  // namespace com::quentyl::graphics::fonts
