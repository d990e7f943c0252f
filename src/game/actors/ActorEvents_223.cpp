/*
 * While the behaviour is enabled, mouse state 5 on the actor asks the inventory behaviour to
 * remove the selected item, but only when the selection is one of the generic test items.
 */
#include "game/actors/ActorEvents_223.h"

#include <string>

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "runtime/Function.h"
#include "runtime/List.h"

namespace scripts {

namespace {
constexpr int kFirstItem = 2, kLastItem = 19;

void receive(com::quentyl::models::Actor& receiver) {
  const std::string selected = kit::attributeText("Selected_Item");
  // Names are built as "Item" plus the number, so n 7 gives "Item7"; a selection that matches no
  // name, such as "none", changes nothing.
  for (int n = kFirstItem; n <= kLastItem; ++n) {
    const std::string item = "Item" + std::to_string(n);
    if (selected != item) continue;
    receiver.say("Inv_Mgmt_Behaviour", "_customBlock_Remove_Item_From_Inv", rt::makeList(rt::Value(item)));
    kit::setAttribute("Selected_Item", "none");
    return;
  }
}
}  // namespace

void ActorEvents_223::init() {
  kit::onMouseWhileEnabled(*this, actor, [](ActorEvents_223& self, int32_t state) {
    if (state == 5 && self.actor) receive(*self.actor);
  });
}

RT_SCRIPT(ActorEvents_223, "scripts.ActorEvents_223", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts
