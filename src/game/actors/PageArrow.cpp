/*
 * Page arrow that turns pages by target(). Each draw while enabled shows "Active" or "Inactive" by
 * canTurn, unless the arrow is pressed. A press needs no scene transition, no pause, no Zooming
 * and a possible turn. A release needs no slide, no transition and no pause. A click asks the
 * inventory for the slide, then sets Current_Inv and Inventory_Transitioning.
 */
#include "game/actors/PageArrow.h"

#include <string>

#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/ClickGates.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryPages.h"

namespace scripts {

void PageArrow::init() {
  MenuButton::init();
  kit::drawWhileEnabled(*this, [](PageArrow& self, com::quentyl::graphics::G&) {
    if (self.actor && !self._Pressed) self.animate(self.canTurn() ? "Active" : "Inactive");
  });
}

const kit::ButtonLook& PageArrow::look() const { return kit::HUD_BUTTON_LOOK; }

bool PageArrow::pressAccepted() const {
  return !kit::sceneTransitioning() && !kit::enginePaused() && !kit::attributeIsTrue("Zooming") && canTurn();
}

bool PageArrow::releaseAccepted() const {
  return !kit::attributeIsTrue("Inventory_Transitioning") && !kit::sceneTransitioning() && !kit::enginePaused();
}

void PageArrow::clicked() {
  // Both values are computed once, so the message and Current_Inv agree: from page 2 with a target
  // of 3 the inventory gets "_customEvent_2to3" and Current_Inv becomes 3.
  const int shown = shownPage(), to = target(shown);
  if (to == 0) return;
  sayToScene("Inventory_Behaviour", "_customEvent_" + std::to_string(shown) + "to" + std::to_string(to));
  kit::setAttribute("Current_Inv", rt::Value(to));
  kit::setAttribute("Inventory_Transitioning", rt::Value(true));
}

// Returns the first page from 1 to PAGE_COUNT that Current_Inv holds as a number, or 0 when it
// holds none; canTurn then depends on target(0).
int PageArrow::shownPage() const {
  const rt::Value shown = kit::attribute("Current_Inv");
  for (int page = 1; page <= kit::PAGE_COUNT; ++page)
    if (kit::holdsNumberEqualTo(shown, page)) return page;
  return 0;
}

}  // namespace scripts
