// Key codes and the names players read.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Key.h"
#include "runtime/ClassInfo.h"

namespace {

using com::quentyl::Key;

// Letters, digits, F keys and named keys give upper-case words, with multi-word names split by one
// space, as in CAPS LOCK or NUMPAD 0; a code with no name comes back as a one-character string
// holding that code cast to char.
TEST(Key, NamesOfKeys) {
  // Each case pairs a key code with the exact string nameOfKey must return.
  const struct {
    int32_t code;
    std::string name;
  } cases[] = {
      {Key::A, "A"},
      {Key::Z, "Z"},
      {Key::DIGIT_0, "0"},
      {Key::DIGIT_9, "9"},
      {Key::F1, "F1"},
      {Key::F15, "F15"},
      {Key::NUMPAD_0, "NUMPAD 0"},
      {Key::NUMPAD_9, "NUMPAD 9"},
      {Key::BACKSPACE, "BACKSPACE"},
      {Key::TAB, "TAB"},
      {Key::ENTER, "ENTER"},
      {Key::SHIFT, "SHIFT"},
      {Key::CONTROL, "CONTROL"},
      {Key::CAPS_LOCK, "CAPS LOCK"},
      {Key::ESCAPE, "ESCAPE"},
      {Key::SPACE, "SPACE"},
      {Key::PAGE_UP, "PAGE UP"},
      {Key::PAGE_DOWN, "PAGE DOWN"},
      {Key::END, "END"},
      {Key::HOME, "HOME"},
      {Key::LEFT, "LEFT"},
      {Key::UP, "UP"},
      {Key::RIGHT, "RIGHT"},
      {Key::DOWN, "DOWN"},
      {Key::INSERT, "INSERT"},
      {Key::DELETE, "DELETE"},
      {Key::NUMPAD_MULTIPLY, "NUMPAD MULTIPLY"},
      {Key::NUMPAD_ADD, "NUMPAD ADD"},
      {Key::NUMPAD_ENTER, "NUMPAD ENTER"},
      {Key::NUMPAD_SUBTRACT, "NUMPAD SUBTRACT"},
      {Key::NUMPAD_DECIMAL, "NUMPAD DECIMAL"},
      {Key::NUMPAD_DIVIDE, "NUMPAD DIVIDE"},
      // Codes without a name give the character of the code.
      {Key::LEFT_SQUARE_BRACKET, std::string(1, static_cast<char>(219))},
      {Key::RIGHT_SQUARE_BRACKET, std::string(1, static_cast<char>(221))},
      {188, std::string(1, static_cast<char>(188))},
  };
  // Streaming the code into the failure message shows which case failed, since the names alone can
  // be non-printable single characters.
  for (const auto& c : cases) EXPECT_EQ(Key::nameOfKey(c.code), c.name) << c.code;
}

// Every constant, ANY included, goes into one array; a set drops repeats, so its size equals the
// array's length only when no two codes share a value.
TEST(Key, CodesAreDistinct) {
  // A constant added to Key is checked here only if it is also added to this list.
  const int32_t codes[] = {Key::ANY,
                           Key::LEFT,
                           Key::UP,
                           Key::RIGHT,
                           Key::DOWN,
                           Key::ENTER,
                           Key::CONTROL,
                           Key::SPACE,
                           Key::SHIFT,
                           Key::BACKSPACE,
                           Key::CAPS_LOCK,
                           Key::DELETE,
                           Key::END,
                           Key::ESCAPE,
                           Key::HOME,
                           Key::INSERT,
                           Key::TAB,
                           Key::PAGE_DOWN,
                           Key::PAGE_UP,
                           Key::LEFT_SQUARE_BRACKET,
                           Key::RIGHT_SQUARE_BRACKET,
                           Key::A,
                           Key::B,
                           Key::C,
                           Key::D,
                           Key::E,
                           Key::F,
                           Key::G,
                           Key::H,
                           Key::I,
                           Key::J,
                           Key::K,
                           Key::L,
                           Key::M,
                           Key::N,
                           Key::O,
                           Key::P,
                           Key::Q,
                           Key::R,
                           Key::S,
                           Key::T,
                           Key::U,
                           Key::V,
                           Key::W,
                           Key::X,
                           Key::Y,
                           Key::Z,
                           Key::F1,
                           Key::F2,
                           Key::F3,
                           Key::F4,
                           Key::F5,
                           Key::F6,
                           Key::F7,
                           Key::F8,
                           Key::F9,
                           Key::F10,
                           Key::F11,
                           Key::F12,
                           Key::F13,
                           Key::F14,
                           Key::F15,
                           Key::DIGIT_0,
                           Key::DIGIT_1,
                           Key::DIGIT_2,
                           Key::DIGIT_3,
                           Key::DIGIT_4,
                           Key::DIGIT_5,
                           Key::DIGIT_6,
                           Key::DIGIT_7,
                           Key::DIGIT_8,
                           Key::DIGIT_9,
                           Key::NUMPAD_0,
                           Key::NUMPAD_1,
                           Key::NUMPAD_2,
                           Key::NUMPAD_3,
                           Key::NUMPAD_4,
                           Key::NUMPAD_5,
                           Key::NUMPAD_6,
                           Key::NUMPAD_7,
                           Key::NUMPAD_8,
                           Key::NUMPAD_9,
                           Key::NUMPAD_ADD,
                           Key::NUMPAD_DECIMAL,
                           Key::NUMPAD_DIVIDE,
                           Key::NUMPAD_ENTER,
                           Key::NUMPAD_MULTIPLY,
                           Key::NUMPAD_SUBTRACT};
  // Building the set from the whole array collapses any duplicate codes into one entry.
  std::set<int32_t> distinct(std::begin(codes), std::end(codes));
  // std::size counts the array's entries, duplicates included, so any clash makes the two counts
  // differ.
  EXPECT_EQ(distinct.size(), std::size(codes));
}

// Looks up Key in the runtime registry by its full dotted name and calls nameOfKey through it.
TEST(Key, NameOfKeyByName) {
  const rt::ClassInfo* info = rt::registry::find("com.quentyl.Key");
  // The assertions stop the test before a missing class or method would be dereferenced.
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->staticMethod("nameOfKey"), nullptr);
  // The code 20 is passed as a runtime value; the reply must read CAPS LOCK, the same word the
  // direct call gives.
  EXPECT_EQ(info->staticMethod("nameOfKey")->invoke(std::vector<rt::Value>{20}).toString(), "CAPS LOCK");
  // staticField returns null for ESCAPE, so Key's code constants cannot be read through the
  // registry, unlike JoystickButton's constants.
  EXPECT_EQ(info->staticField("ESCAPE"), nullptr);  // the constants are not read by name
}

}  // namespace
