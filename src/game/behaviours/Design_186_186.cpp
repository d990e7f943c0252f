/*
 * Builds the inventory HUD once, when its actor is created. init places the icons of the one page
 * whose number equals the game attribute Current_Inv, then creates the fixed HUD actors from the
 * FIXED table. placeIcons walks that page's entries with _Invslot as the running slot index, so a
 * free entry still uses up its slot.
 */
#include "game/behaviours/Design_186_186.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryHud.h"
#include "game/kit/InventoryPages.h"
#include "game/kit/NumberText.h"
#include "game/kit/Resources.h"

namespace scripts {

namespace {

// A fixed HUD actor, moved to (x, y) after its creation when a move is given.
struct FixedActor {
  int32_t type;
  double x, y;
  const char* layer;
  // A negative movedX means no move; only the two arrows move, by a quarter pixel in x and half a
  // pixel in y (49 to 49.25, 232 to 232.5).
  double movedX = -1, movedY = -1;
};

constexpr FixedActor FIXED[] = {
    {kit::INVENTORY_BAR, 0, 220, "HUD2"},
    {kit::ARROW_BACK, 49, 232, "HUD3", 49.25, 232.5},
    {kit::ARROW_FORWARD, 392, 232, "HUD3", 392.25, 232.5},
    {kit::PAUSE_BUTTON, 430, 220, "HUD3"},
    {kit::EXAMINE_VIEW, 5, 225, "HUD3"},
};

}  // namespace

void Design_186_186::placeIcons(int page) {
  // _Invslot is published through assign and reset to 0 before and after the walk, so it reads 0
  // between calls.
  kit::assign(*this, "_Invslot", _Invslot, 0.0);
  auto list = kit::inventoryPage(page);
  for (int32_t i = 0; i < list->length(); ++i) {
    const rt::Value entry = list->get(i);
    if (kit::text(entry) != "empty") {
      // Example: the third entry goes to slot 2 even when the first two were "empty".
      const int slot = static_cast<int>(std::trunc(_Invslot));
      kit::createIcon(entry, kit::slotX(slot), kit::slotY(slot));
    }
    kit::assign(*this, "_Invslot", _Invslot, _Invslot + 1);
  }
  kit::assign(*this, "_Invslot", _Invslot, 0.0);
}

void Design_186_186::init() {
  const rt::Value shown = kit::attribute("Current_Inv");
  // If Current_Inv matches no page from 1 to PAGE_COUNT, no icons are placed, but the fixed actors
  // still appear.
  for (int page = 1; page <= kit::PAGE_COUNT; ++page)
    if (kit::holdsNumberEqualTo(shown, page)) placeIcons(page);
  for (const auto& fixed : FIXED) {
    auto a = kit::createOnLayer(fixed.type, fixed.x, fixed.y, fixed.layer);
    // A type that cannot be created is skipped, and the rest of the table is still created.
    if (!a) continue;
    if (fixed.movedX >= 0) {
      a->setX(fixed.movedX, true, true);
      a->setY(fixed.movedY, true, true);
    }
    // At drawing scale 2 the pause button sits at y 219.5 instead of 220.
    if (fixed.type == kit::PAUSE_BUTTON && com::quentyl::Engine::SCALE == 2) a->setY(219.5, true, true);
  }
}

// The editor names differ from the fields: "Inv_slot" is _Invslot and "Map_Inv" is _MapInv.
RT_SCRIPT(Design_186_186, "scripts.Design_186_186", com::quentyl::behavior::ActorScript) {
  c.attribute("Inv_slot", &Design_186_186::_Invslot)
      .attribute("no_empty_slots", &Design_186_186::_noemptyslots)
      .attribute("Counter", &Design_186_186::_Counter)
      .attribute("Map_Inv", &Design_186_186::_MapInv);
}

}  // namespace scripts
