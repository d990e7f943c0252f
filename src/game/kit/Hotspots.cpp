/*
 * Routes a click on a hotspot by Selected_Item: the plain action with no item or for a
 * self-dispatching hotspot, else the first matching reply, else the refusal.
 */
#include "game/kit/Hotspots.h"

#include <string>

#include "game/kit/GameValues.h"
#include "game/kit/RoomLines.h"

namespace scripts::kit {

void dispatch(com::quentyl::behavior::Script& room, const Hotspot& hotspot) {
  if (!itemSelected() || hotspot.dispatchesItself) {
    perform(room, hotspot.action);
    return;
  }
  const std::string item = attributeText("Selected_Item");
  for (const auto& reply : hotspot.replies)
    if (item == reply.item && holds(room, reply.condition)) {
      perform(room, reply.action);
      if (!reply.keepsItem) deselect();
      return;
    }
  // Op::Nothing means the hotspot has no line of its own, so refuse() answers instead, and
  // dispatch does not deselect here.
  if (hotspot.refusal->op == Op::Nothing) {
    refuse();
    return;
  }
  perform(room, hotspot.refusal);
  deselect();
}

}  // namespace scripts::kit
