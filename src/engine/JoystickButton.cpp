/*
 * Parses the text of a game-controller control into a numeric description and exposes the class to
 * scripts by reflection. fromID keeps the text in id and builds the list a, choosing among axis,
 * hat and button from the words the text contains. Its two helpers, numberAfterLastBlank and
 * splitAtBlanks, read pieces of the text separated by single blanks. equals compares only the kept
 * texts.
 */
#include "engine/JoystickButton.h"

#include <vector>

namespace com::quentyl {

// Scripts reach the two fields, equals, fromID and every kind and position constant under these
// names.
RT_REFLECT(JoystickButton, "com.quentyl.JoystickButton", rt::Object) {
  c.field("id", &JoystickButton::id).field("a", &JoystickButton::a);
  c.method("equals", &JoystickButton::equals);
  c.staticMethod("fromID", &JoystickButton::fromID);
  c.staticField("DEVICE", &JoystickButton::DEVICE).staticField("TYPE", &JoystickButton::TYPE);
  c.staticField("AXIS", &JoystickButton::AXIS).staticField("HAT", &JoystickButton::HAT);
  c.staticField("BUTTON", &JoystickButton::BUTTON).staticField("BALL", &JoystickButton::BALL);
  c.staticField("UP", &JoystickButton::UP).staticField("DOWN", &JoystickButton::DOWN);
  c.staticField("LEFT", &JoystickButton::LEFT).staticField("RIGHT", &JoystickButton::RIGHT);
}

namespace {

// With no blank the whole text is parsed, so "7" gives 7.
int32_t numberAfterLastBlank(const std::string& s) {
  size_t blank = s.rfind(' ');
  return rt::parseIntPrefix(blank == std::string::npos ? s : s.substr(blank + 1));
}

std::vector<std::string> splitAtBlanks(const std::string& s) {
  // Starts with one empty piece and opens a new one at each blank, so two blanks in a row leave an
  // empty piece between them.
  std::vector<std::string> pieces(1);
  for (char ch : s) {
    if (ch == ' ')
      pieces.emplace_back();
    else
      pieces.back() += ch;
  }
  return pieces;
}

}  // namespace

std::shared_ptr<JoystickButton> JoystickButton::fromID(const std::string& id) {
  auto b = std::make_shared<JoystickButton>();
  b->id = id;
  // With no comma, find gives npos and the whole text is parsed as the device.
  int32_t device = rt::parseIntPrefix(id.substr(0, id.find(',')));
  if (size_t axis = id.find("axis"); axis != std::string::npos) {
    // The check on axis > 0 keeps id[axis - 1] inside the text; any character before "axis" other
    // than '+' counts as negative.
    int32_t direction = axis > 0 && id[axis - 1] == '+' ? 1 : -1;
    b->a = rt::makeList(device, AXIS, numberAfterLastBlank(id), direction);
  } else if (id.find("hat") != std::string::npos) {
    auto pieces = splitAtBlanks(id);
    // In "1, left hat" the pieces are "1,", "left" and "hat", so the direction word is piece 1; an
    // empty or unknown word gives axis 0, direction 0.
    std::string name = pieces.size() > 1 ? pieces[1] : "";
    int32_t hatAxis = name == "up" || name == "down" ? 1 : 0;
    int32_t direction = name == "down" || name == "right" ? 1 : name == "up" || name == "left" ? -1 : 0;
    b->a = rt::makeList(device, HAT, hatAxis, direction);
  } else {
    b->a = rt::makeList(device, BUTTON, numberAfterLastBlank(id));
  }
  return b;
}

// A null other is never equal.
bool JoystickButton::equals(const std::shared_ptr<JoystickButton>& other) const { return other && other->id == id; }

}  // namespace com::quentyl
