/*
 * Key codes are plain integer constants, declared constexpr so that the switch in Key.cpp can use
 * them as case labels. nameOfKey depends on their ranges: A to Z, F1 to F15 and NUMPAD_0 to
 * NUMPAD_9 must each stay contiguous, because names in those ranges are computed from the code.
 * Keys outside those ranges get a name only from the switch table, or else fall back to a single
 * character.
 */
#pragma once
// Keyboard key codes, as the platform's keyboard events carry them, and the name of a
// key as a player reads it. ANY is no key: in a control's key list it stands for any
// key at all.

#include <cstdint>
#include <string>

#include "runtime/Reflect.h"

namespace com::quentyl {

class Key : public rt::Object {
  RT_OBJECT(Key)
 public:
  // -1 lies outside every range and every table entry, so nameOfKey gives the single character of
  // byte 255.
  static constexpr int32_t ANY = -1;
  // The arrows, 37 to 40, are named by the table, not by a range.
  static constexpr int32_t LEFT = 37;
  static constexpr int32_t UP = 38;
  static constexpr int32_t RIGHT = 39;
  static constexpr int32_t DOWN = 40;
  static constexpr int32_t ENTER = 13;
  static constexpr int32_t CONTROL = 17;
  static constexpr int32_t SPACE = 32;
  static constexpr int32_t SHIFT = 16;
  static constexpr int32_t BACKSPACE = 8;
  static constexpr int32_t CAPS_LOCK = 20;
  static constexpr int32_t DELETE = 46;
  static constexpr int32_t END = 35;
  static constexpr int32_t ESCAPE = 27;
  static constexpr int32_t HOME = 36;
  static constexpr int32_t INSERT = 45;
  static constexpr int32_t TAB = 9;
  static constexpr int32_t PAGE_DOWN = 34;
  static constexpr int32_t PAGE_UP = 33;
  // The brackets have no table entry, so nameOfKey gives the single character of their code's low
  // byte, for example byte 219.
  static constexpr int32_t LEFT_SQUARE_BRACKET = 219;
  static constexpr int32_t RIGHT_SQUARE_BRACKET = 221;
  // A to Z match the uppercase character codes 65 to 90; nameOfKey casts the code directly to the
  // character.
  static constexpr int32_t A = 65;
  static constexpr int32_t B = 66;
  static constexpr int32_t C = 67;
  static constexpr int32_t D = 68;
  static constexpr int32_t E = 69;
  static constexpr int32_t F = 70;
  static constexpr int32_t G = 71;
  static constexpr int32_t H = 72;
  static constexpr int32_t I = 73;
  static constexpr int32_t J = 74;
  static constexpr int32_t K = 75;
  static constexpr int32_t L = 76;
  static constexpr int32_t M = 77;
  static constexpr int32_t N = 78;
  static constexpr int32_t O = 79;
  static constexpr int32_t P = 80;
  static constexpr int32_t Q = 81;
  static constexpr int32_t R = 82;
  static constexpr int32_t S = 83;
  static constexpr int32_t T = 84;
  static constexpr int32_t U = 85;
  static constexpr int32_t V = 86;
  static constexpr int32_t W = 87;
  static constexpr int32_t X = 88;
  static constexpr int32_t Y = 89;
  static constexpr int32_t Z = 90;
  // nameOfKey subtracts 111 from codes in F1..F15, so these must stay contiguous from 112.
  static constexpr int32_t F1 = 112;
  static constexpr int32_t F2 = 113;
  static constexpr int32_t F3 = 114;
  static constexpr int32_t F4 = 115;
  static constexpr int32_t F5 = 116;
  static constexpr int32_t F6 = 117;
  static constexpr int32_t F7 = 118;
  static constexpr int32_t F8 = 119;
  static constexpr int32_t F9 = 120;
  static constexpr int32_t F10 = 121;
  static constexpr int32_t F11 = 122;
  static constexpr int32_t F12 = 123;
  static constexpr int32_t F13 = 124;
  static constexpr int32_t F14 = 125;
  static constexpr int32_t F15 = 126;
  // Digit codes equal the characters '0' to '9', so they get their names from nameOfKey's
  // fallback.
  static constexpr int32_t DIGIT_0 = 48;
  static constexpr int32_t DIGIT_1 = 49;
  static constexpr int32_t DIGIT_2 = 50;
  static constexpr int32_t DIGIT_3 = 51;
  static constexpr int32_t DIGIT_4 = 52;
  static constexpr int32_t DIGIT_5 = 53;
  static constexpr int32_t DIGIT_6 = 54;
  static constexpr int32_t DIGIT_7 = 55;
  static constexpr int32_t DIGIT_8 = 56;
  static constexpr int32_t DIGIT_9 = 57;
  // nameOfKey subtracts 96 from codes in NUMPAD_0..NUMPAD_9.
  static constexpr int32_t NUMPAD_0 = 96;
  static constexpr int32_t NUMPAD_1 = 97;
  static constexpr int32_t NUMPAD_2 = 98;
  static constexpr int32_t NUMPAD_3 = 99;
  static constexpr int32_t NUMPAD_4 = 100;
  static constexpr int32_t NUMPAD_5 = 101;
  static constexpr int32_t NUMPAD_6 = 102;
  static constexpr int32_t NUMPAD_7 = 103;
  static constexpr int32_t NUMPAD_8 = 104;
  static constexpr int32_t NUMPAD_9 = 105;
  // The numpad operators fill 106 to 111, between NUMPAD_9 and F1, and are named only through the
  // switch table.
  static constexpr int32_t NUMPAD_ADD = 107;
  static constexpr int32_t NUMPAD_DECIMAL = 110;
  static constexpr int32_t NUMPAD_DIVIDE = 111;
  static constexpr int32_t NUMPAD_ENTER = 108;
  static constexpr int32_t NUMPAD_MULTIPLY = 106;
  static constexpr int32_t NUMPAD_SUBTRACT = 109;

  // "A" for 65, "F1" for 112, "NUMPAD 0" for 96, "CAPS LOCK" for 20; a code without a
  // name gives the one character of that code ("0" for 48).
  static std::string nameOfKey(int32_t code);
};

}  // namespace com::quentyl
