/*
 * Takes a player out of a room. chaseOutcome reads the exit's chase rules only while Chased is
 * true, and leave acts on that outcome. leaveNow runs the exit's steps, sets Next_Scene and
 * switches to the loading scene.
 */
#include "game/kit/RoomExit.h"

#include <cmath>

#include "engine/behavior/Script.h"
#include "game/kit/Behaviours.h"
#include "game/kit/DialogLines.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"
#include "game/kit/SceneLookup.h"
#include "runtime/List.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;

namespace {
constexpr int32_t EXIT_CHANNEL = 10;
}  // namespace

ChaseOutcome chaseOutcome(const RoomExit& exit) {
  if (!attributeIsTrue("Chased") || exit.whileChased.empty()) return LEAVES;
  // LEAVES is the fallback given to chaseCodeRule, and its int result is cast straight to
  // ChaseOutcome.
  return static_cast<ChaseOutcome>(chaseCodeRule(exit.whileChased, LEAVES));
}

void leave(Script& room, const RoomExit& exit) {
  switch (chaseOutcome(exit)) {
    case LEAVES: leaveNow(room, exit); return;
    case DIES:
      // A room without that method does nothing on DIES, the same as STAYS.
      if (room.hasMethod("_customEvent_ChaseDeath")) room.call("_customEvent_ChaseDeath");
      return;
    case STAYS: return;
  }
}

void leaveNow(Script& room, const RoomExit& exit) {
  if (exit.clearsDialog) setDialog("none", "none");
  if (exit.sound) playOnChannel(exit.sound, EXIT_CHANNEL);
  if (exit.doorCloses) setAttribute("Sound_DoorClose", rt::Value(true));
  if (!std::isnan(exit.zoomX))
    Script::sayToScene("Inventory_Behaviour", "_customBlock_TransitionZoomEffect",
                       rt::makeList(exit.zoomX, exit.zoomY, 50, 1));
  // The id is captured by value, and the sound plays 500 ms later on the same channel.
  if (const int32_t sound = exit.soundLater) later(room, 500, [sound](Script&) { playOnChannel(sound, EXIT_CHANNEL); });
  // Next_Scene is written before the switch to the loading scene.
  setAttribute("Next_Scene", rt::Value(exit.target));
  switchToScene(QUICK_LOAD_SCENE, Script::createFadeOut(exit.fadeOut, rt::Value(0)),
                Script::createFadeIn(0, rt::Value(0)));
}

}  // namespace scripts::kit
