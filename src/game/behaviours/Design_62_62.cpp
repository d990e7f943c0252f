/*
 * Counts two dialog countdowns down once a second and draws the dialog lines they guard, all
 * through game attributes rather than this script's own fields. init registers a 1000 ms tick and
 * a drawing callback through kit helpers. DialogTrigger starts DialogT1 at 5, each tick takes a
 * second off DialogT1 and DialogT2, and a countdown that has reached zero writes the text "0" into
 * its lines. draw picks a one-line box, a two-line box or a placeholder box from the counters and
 * lines, then prints a read-out of the counters, the engine's pause state and a line-due flag.
 */
#include "game/behaviours/Design_62_62.h"

#include "engine/Engine.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/graphics/G.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"

namespace scripts {

using com::quentyl::graphics::G;
using kit::attribute;
using kit::holdsNumber;
using kit::holdsNumberEqualTo;
using kit::setAttribute;

namespace {

// Strings, empty values and zero give false, so a countdown holding text or already at zero is
// never decremented.
bool positiveNumber(const rt::Value& v) { return holdsNumber(v) && v.toFloat() > 0; }
bool isText(const rt::Value& v, const char* text) { return v.isString() && v.str() == text; }

// One second off a countdown that holds a positive number (a whole number stays whole);
// once it has run out, the lines it keeps read "0".
void countDown(const char* counter, std::initializer_list<const char*> lines) {
  rt::Value left = attribute(counter);
  if (positiveNumber(left)) {
    left = kit::decremented(left);
    setAttribute(counter, left);
  }
  // Only the first listed line is tested. While it does not hold the number 0, every listed line
  // is set to the text "0". A counter that is not a number, or is still above zero, leaves the
  // lines untouched.
  if (holdsNumber(left) && left.toFloat() <= 0 && !holdsNumberEqualTo(attribute(*lines.begin()), 0))
    for (const char* line : lines) setAttribute(line, "0");
}

// Fills and then outlines one rounded rectangle of radius 15 at the caller's alpha (0.7 in draw).
// It then sets alpha back to 1, so the text drawn next is opaque.
void box(G& g, double x, double y, double w, double h) {
  g.fillRoundRect(x, y, w, h, 15);
  g.drawRoundRect(x, y, w, h, 15);
  g.alpha = 1;
}

}  // namespace

void Design_62_62::init() {
  kit::everyWhileEnabled(*this, 1000, [](Design_62_62& self, auto&) { self.tick(); });
  kit::drawWhileEnabled(*this, [](Design_62_62& self, G& g) { self.draw(g); });
}

// Five seconds. With one second taken per tick, Dialog and Dialog2 are cleared on the fifth tick.
void Design_62_62::_customEvent_DialogTrigger() { setAttribute("DialogT1", 5); }

void Design_62_62::tick() {
  countDown("DialogT1", {"Dialog", "Dialog2"});
  countDown("DialogT2", {"SystemDialog"});
}

void Design_62_62::draw(G& g) {
  const rt::Value t1 = attribute("DialogT1"), t2 = attribute("DialogT2");
  const rt::Value dialog = attribute("Dialog"), dialog2 = attribute("Dialog2");
  g.setFont(kit::font(39));
  g.fillColor = 0x000000;
  g.strokeColor = 0x660000;
  g.strokeSize = 2;
  g.alpha = 0.7;
  // Example: DialogT1 is 3, Dialog2 is 0 and Dialog is "Hi", so the one-line box shows "Hi". If
  // Dialog2 holds a line and DialogT2 is running, both lines are shown. Anything else shows the
  // PLACEHOLDER text.
  if (positiveNumber(t1) && holdsNumberEqualTo(dialog2, 0) && !holdsNumberEqualTo(dialog, 0)) {
    box(g, 15, 317, 610, 34);
    g.drawString(dialog.toString(), 20, 322);
  } else if (positiveNumber(t2) && !holdsNumberEqualTo(dialog2, 0)) {
    box(g, 15, 287, 610, 68);
    g.drawString(dialog.toString(), 20, 290);
    g.drawString(dialog2.toString(), 20, 320);
  } else {
    box(g, 15, 317, 610, 34);
    g.drawString(PLACEHOLDER, 20, 322);
  }
  g.setFont(kit::font(98));
  g.alpha = 1;
  // Compares with the text "0" rather than the number 0, so it can disagree with the first
  // branch's test. It is only printed in the read-out.
  const bool lineDue = positiveNumber(t1) && isText(dialog2, "0") && !isText(dialog, "0");
  g.drawString("DTimer = " + t1.toString(), 20, 130);
  g.drawString("Dtimer2 = " + t2.toString(), 20, 145);
  g.drawString(std::string("Pause = ") + (com::quentyl::Engine::engine->isPaused() ? "true" : "false"), 20, 160);
  g.drawString(lineDue ? "true" : "false", 20, 175);
}

// Publishes the fields under their attribute names and maps the event "DialogTrigger" to
// _customEvent_DialogTrigger.
RT_SCRIPT(Design_62_62, "scripts.Design_62_62", com::quentyl::behavior::SceneScript) {
  c.attribute("DialogTimer", &Design_62_62::_DialogTimer)
      .attribute("asd", &Design_62_62::_asd)
      .attribute("DialogTimer2", &Design_62_62::_DialogTimer2)
      .event("DialogTrigger", &Design_62_62::_customEvent_DialogTrigger);
}

}  // namespace scripts
