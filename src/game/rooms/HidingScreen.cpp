/*
 * Runs the shared part of a hiding screen. listenWhileHiding arms a press listener that acts only
 * while the chaser is near and no cutscene runs: it marks the player found and shows heardLine()
 * 1000 ms later. The relief line's click (code 1) closes that line, and 1000 ms on, afterRelief
 * picks caught() or escape() by _Found.
 */
#include "game/rooms/HidingScreen.h"

#include "game/kit/Behaviours.h"
#include "game/kit/ClickGates.h"
#include "game/kit/GameValues.h"
#include "game/kit/RoomLines.h"

namespace scripts {

using namespace kit;

namespace {

// The calm after the escape, then (1000 ms later) the chase is over; escape() adds the
// way back at 1000 ms.
constexpr Row CALM_DOWN_ROWS[] = {
    at(0, setNumber("HeartbeatCounter", 10)),
    at(0, tell("Heartbeat", "_customEvent_MedHB")),
    at(0, fadeOut(2, 2.0)),
    at(0, setText("BackgroundMusic", "Ingame10")),
    at(0, musicFadeIn(1, 2.0)),
    at(1000, endCutscene()),
    at(1000, setFlag("Chased", false)),
    at(1000, setNumber("ChaseState", 0)),
};
// This is only handed to the tables. escape() builds its own timeline from the same rows because
// each screen has its own way back.
constexpr auto CALM_DOWN = timeline(CALM_DOWN_ROWS);

// The relief line's click: 1000 ms later the escape or, after a heard press, the catch.
constexpr auto AFTER_RELIEF = timeline(at(1000, handle<&HidingScreen::afterRelief>()));
constexpr CutsceneStep RELIEF[] = {{.code = 1, .stop = true, .next = 0, .then = AFTER_RELIEF}};

}  // namespace

// ChaseState 1 or 100 gives true, 101 gives false, and a non-number gives false.
bool HidingScreen::monsterCode() {
  const rt::Value code = attribute("ChaseState");
  return holdsNumber(code) && numberOf(code) <= 100;
}

void HidingScreen::listenWhileHiding() {
  onPressWhileEnabled(*this, [](HidingScreen& self) {
    if (sceneTransitioning() || enginePaused()) return;
    // A second press after being found does nothing, as does a press during a cutscene or one
    // before search() has set _MonsterNearby.
    if (self._Found || attributeIsTrue("Cutscene") || !self._MonsterNearby) return;
    assign(self, "_Found", self._Found, true);
    setAttribute("Cutscene", rt::Value(true));
    later(self, 1000, [](HidingScreen& screen) { showLine({screen.heardLine()}); });
  });
  listenCutsceneSteps(RELIEF);
  followPointer();
}

kit::RoomTables HidingScreen::hidingTables() const { return {.cutscenes = {RELIEF}, .timelines = {CALM_DOWN}}; }

void HidingScreen::search(std::span<const Step> steps) {
  assign(*this, "_MonsterNearby", _MonsterNearby, true);
  run(steps);
}

// The death type is stored before the 1000 ms wait so that `then` can read it.
void HidingScreen::seenOnArrival(double deathType, void (*then)(HidingScreen&)) {
  assign(*this, "_ChaseDeathType", _ChaseDeathType, deathType);
  setAttribute("Cutscene", rt::Value(true));
  later(*this, 1000, then);
}

void HidingScreen::afterRelief() {
  if (_Found) return caught();
  escape();
}

void HidingScreen::escape() { run(timeline(CALM_DOWN_ROWS, at(1000, leave(wayBack())))); }

}  // namespace scripts
