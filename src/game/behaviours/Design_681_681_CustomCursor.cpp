/*
 * Draws a cursor image at the mouse each frame. init picks the system cursor's visibility from
 * _CursorMode: "Default" shows it and any other mode hides it. Only "Custom" creates the two
 * cursor actors, with their own drawing switched off so that only draw paints them. The four
 * events set the opacity to 0 or 100 and choose between the normal and the hotspot look. A 100 ms
 * task adds or clears a grayscale filter on the normal look when the Cutscene attribute changes.
 */
#include "game/behaviours/Design_681_681_CustomCursor.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"

namespace scripts {

using com::quentyl::behavior::Script;
using com::quentyl::graphics::G;

// draw divides this by 100, so 0 draws the cursor fully transparent.
void Design_681_681_CustomCursor::_customEvent_HideCursor() {
  kit::assign(*this, "_CursorOpacity", _CursorOpacity, 0.0);
}

void Design_681_681_CustomCursor::_customEvent_ShowCursor() {
  kit::assign(*this, "_CursorOpacity", _CursorOpacity, 100.0);
}

// While true, draw uses _CursorActor2 instead of _CursorActor.
void Design_681_681_CustomCursor::_customEvent_CursorON() { kit::assign(*this, "_CursorON", _CursorON, true); }

void Design_681_681_CustomCursor::_customEvent_CursorOFF() { kit::assign(*this, "_CursorON", _CursorON, false); }

// Created at (0, 0) on "Cursor"; its position does not matter since draw places the image. A null
// actor is returned as it is, and draw then skips that look.
Design_681_681_CustomCursor::ActorPtr Design_681_681_CustomCursor::createCursor(int32_t type) {
  auto cursor = kit::createOnLayer(type, 0, 0, "Cursor");
  if (cursor) cursor->disableActorDrawing();
  return cursor;
}

void Design_681_681_CustomCursor::init() {
  // A mode other than "Default" or "Custom" hides the system cursor and creates no actors. Nothing
  // is drawn then unless the actors were set through the attributes.
  if (_CursorMode == "Default")
    Script::showCursor();
  else
    Script::hideCursor();
  if (_CursorMode == "Custom") {
    kit::assign(*this, "_CursorActor", _CursorActor, createCursor(NORMAL_TYPE));
    kit::assign(*this, "_CursorActor2", _CursorActor2, createCursor(HOTSPOT_TYPE));
  }
  kit::drawWhileEnabled(*this, [](Design_681_681_CustomCursor& self, G& g) { self.draw(g); });
  // Checks the Cutscene attribute ten times a second.
  kit::everyWhileEnabled(*this, 100, [](Design_681_681_CustomCursor& self, auto&) { self.followCutscene(); });
}

// The chosen look's image with its top-left corner at the mouse plus the offsets.
void Design_681_681_CustomCursor::draw(G& g) {
  // A dead or missing actor for the chosen look draws nothing; the other look is not used as a
  // fallback.
  const ActorPtr& look = _CursorON ? _CursorActor2 : _CursorActor;
  if (!look || !look->isAlive()) return;
  // The drawing origin and opacity are shared with the scene's other drawing
  // listeners: they are given back as they were found.
  const double dx = Script::getMouseX() + _XOffset, dy = Script::getMouseY() + _YOffset;
  const double alpha = g.alpha;
  g.translate(dx, dy);
  // Example: _CursorOpacity 50 gives alpha 0.5.
  g.alpha = _CursorOpacity / 100;
  // The layer is set before the image is drawn.
  Script::setDrawingLayer(1, "Cursor");
  look->drawImage(std::static_pointer_cast<G>(g.shared_from_this()));
  g.translate(-dx, -dy);
  g.alpha = alpha;
}

// Only the normal look is greyed; the filter changes only when Cutscene does.
void Design_681_681_CustomCursor::followCutscene() {
  const bool cutscene = kit::attributeIsTrue("Cutscene");
  // Returns when nothing changed, so the filter is replaced once per Cutscene change instead of
  // every 100 ms.
  if (cutscene == _CursorGreyedOut) return;
  kit::assign(*this, "_CursorGreyedOut", _CursorGreyedOut, cutscene);
  // The flag is updated even without a normal-look actor, so a later actor is not filtered until
  // Cutscene changes again.
  if (!_CursorActor) return;
  if (cutscene)
    _CursorActor->setFilter(rt::makeList(rt::Value(Script::createGrayscaleFilter())));
  else
    _CursorActor->clearFilters();
}

// Maps the attribute and event names to fields and _customEvent_ methods.
RT_SCRIPT(Design_681_681_CustomCursor, "scripts.Design_681_681_CustomCursor", com::quentyl::behavior::SceneScript) {
  c.attribute("Custom Cursor", &Design_681_681_CustomCursor::_CustomCursor)
      .attribute("X-Offset", &Design_681_681_CustomCursor::_XOffset)
      .attribute("Y-Offset", &Design_681_681_CustomCursor::_YOffset)
      .attribute("Cursor Actor", &Design_681_681_CustomCursor::_CursorActor)
      .attribute("Cursor Mode", &Design_681_681_CustomCursor::_CursorMode)
      .attribute("Cursor Actor2", &Design_681_681_CustomCursor::_CursorActor2)
      .attribute("CursorON", &Design_681_681_CustomCursor::_CursorON)
      .attribute("CursorOpacity", &Design_681_681_CustomCursor::_CursorOpacity)
      .attribute("CursorGreyedOut", &Design_681_681_CustomCursor::_CursorGreyedOut)
      .event("HideCursor", &Design_681_681_CustomCursor::_customEvent_HideCursor)
      .event("ShowCursor", &Design_681_681_CustomCursor::_customEvent_ShowCursor)
      .event("CursorON", &Design_681_681_CustomCursor::_customEvent_CursorON)
      .event("CursorOFF", &Design_681_681_CustomCursor::_customEvent_CursorOFF);
}

}  // namespace scripts
