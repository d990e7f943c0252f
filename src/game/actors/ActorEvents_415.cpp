/*
 * Shows the selected item's picture, or stays invisible when the selection is "none". On mouse
 * state 5 while the game is idle and the plastic bag is selected, it clears the selection, shows a
 * dialog and adds three items with pop-ups. It then removes the bag and, 100 ms later, asks the
 * big inventory object to re-evaluate the selection.
 */
#include "game/actors/ActorEvents_415.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/ClickGates.h"
#include "game/kit/DialogLines.h"
#include "game/kit/GameValues.h"
#include "game/kit/Pickup.h"
#include "runtime/List.h"

namespace scripts {

namespace {

struct BagItem {
  const char* item;
  double x, y;
};
// Each entry is an item name and the x, y handed to its pop-up, 100 apart along one row.
constexpr BagItem kBagContents[] = {{"Magazine", 150, 120}, {"BlockNotes", 250, 120}, {"EmptyBag", 350, 120}};
constexpr const char* kBag = "PlasticBag";
constexpr double kHideAfterMs = 100;

bool selectedIs(const char* item) {
  const rt::Value selected = kit::attribute("Selected_Item");
  // A selection that is not a string never matches, so in init it takes the visible branch.
  return selected.isString() && selected.toString() == item;
}

}  // namespace

void ActorEvents_415::init() {
  actor->setAlpha(0);
  if (selectedIs("none")) {
    actor->setAlpha(0);
  } else {
    actor->setAlpha(1);
    actor->setAnimation(kit::attributeText("Selected_Item"));
  }
  kit::onMouseWhileEnabled(*this, actor, [](ActorEvents_415& self, int32_t state) {
    if (self.actor && state == 5 && kit::gameIdle() && selectedIs(kBag)) self.emptyBag();
  });
}

void ActorEvents_415::emptyBag() {
  kit::setAttribute("Selected_Item", rt::Value("none"));
  kit::setDialog("There is a notebook and an old magazine in the", "plastic bag. These must have been uncle's.");
  sayToScene("Dialog_Behaviour", "_customEvent_DialogTrigger");
  for (const auto& content : kBagContents) kit::addItemWithPopup(*actor, content.item, content.x, content.y);
  actor->say("Inv_Mgmt_Behaviour", "_customBlock_Remove_Item_From_Inv", rt::makeList(rt::Value(kBag)));
  kit::later(
      *this, kHideAfterMs,
      [](ActorEvents_415& self) {
        // The null check covers an actor gone during the delay.
        if (self.actor) self.actor->say("InventoryObjectBig_B", "_customEvent_EvaluateSelectedItem", nullptr);
      },
      actor);
}

RT_SCRIPT(ActorEvents_415, "scripts.ActorEvents_415", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts
