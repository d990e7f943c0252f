/*
 * Drives the inventory selection through the "Selected_Item" attribute. init turns mouse state 5
 * into a click. clicked then selects, deselects, or looks up a combination to reply, craft or hand
 * over. Without a combination it uses the item's fallback line or a random dialog. The reply,
 * craft and fallback paths clear the selection through deselect.
 */
#include "game/actors/ItemIcon.h"

#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/ClickGates.h"
#include "game/kit/DialogLines.h"
#include "game/kit/GameValues.h"
#include "game/kit/ItemCombinations.h"
#include "game/kit/Pickup.h"
#include "runtime/List.h"

namespace scripts {

using com::quentyl::behavior::Script;

namespace {

void evaluateSelection() { Script::sayToScene("Inventory_Behaviour", "_customEvent_EvalSelectedItems"); }

void deselect() { kit::setAttribute("Selected_Item", rt::Value("none")); }

// The dialog lines are set before the dialog is triggered.
void reply(const char* line1, const char* line2) {
  kit::setDialog(line1, line2);
  Script::sayToScene("Dialog_Behaviour", "_customEvent_DialogTrigger");
  deselect();
}

void craft(com::quentyl::models::Actor& icon, const kit::ItemCombination& c) {
  Script::sayToScene("Dialog_Behaviour", "_customEvent_DialogTrigger");
  kit::setDialog(c.line1, c.line2);
  deselect();
  // Either consumed name may be null; only the non-null names are removed. The product is then
  // added with a pop-up at 240, 135.
  for (const char* consumed : {c.consumed1, c.consumed2})
    if (consumed)
      icon.say("Inv_Mgmt_Behaviour", "_customBlock_Remove_Item_From_Inv", rt::makeList(rt::Value(consumed)));
  kit::addItemWithPopup(icon, c.product, 240, 135);
}

}  // namespace

void ItemIcon::init() {
  kit::onMouseWhileEnabled(*this, actor, [](ItemIcon& self, int32_t state) {
    if (state == 5) self.clicked();
  });
}

void ItemIcon::clicked() {
  // Any one of these gates ends the click with no change, and the selection is not evaluated
  // again.
  if (kit::attributeIsTrue("Inventory_Transitioning") || kit::enginePaused() || !kit::noExamineOrCutscene()) return;
  const std::string selected = kit::attributeText("Selected_Item");
  if (selected == "none") {
    kit::setAttribute("Selected_Item", rt::Value(item_));
  } else if (selected == item_) {
    deselect();
  } else if (const kit::ItemCombination* c = kit::findCombination(item_, selected)) {
    switch (c->kind) {
      case kit::Combine::Reply: reply(c->line1, c->line2); break;
      case kit::Combine::Craft:
        // Without an actor nothing is crafted, but evaluateSelection still runs below.
        if (actor) craft(*actor, *c);
        break;
      // Returns before evaluateSelection, so the selection is left unchanged for the scene to
      // handle.
      case kit::Combine::HandOver: shoutToScene("_customEvent_ItemsCombined"); return;
    }
  } else if (const char* line = kit::fallbackReply(item_)) {
    reply(line, "none");
  } else {
    sayToScene("Dialog_Behaviour", "_customEvent_RandomDialog");
    deselect();
  }
  evaluateSelection();
}

}  // namespace scripts
