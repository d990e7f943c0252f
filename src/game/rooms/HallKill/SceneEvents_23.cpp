/*
 * Plays out the hall's kill scene with no player input. init turns snapshots off, rebuilds the
 * hall from its flags (HALL), puts the aunt at the back and starts APPROACH. APPROACH's rows move
 * her forward, strike, count the death and end in game over, and at 3200 ms they call
 * hintAfterTheThirdKill. A draw callback keeps the examine text and the custom cursor switched off
 * throughout. tables() hands out the same three constant arrays, and RT_SCRIPT binds three script
 * attributes to members.
 */
#include "game/rooms/HallKill/SceneEvents_23.h"

#include "engine/behavior/ScriptClass.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/rooms/Hall/Ids.h"
#include "game/rooms/HallKill/Ids.h"
#include "runtime/List.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_23;
using namespace hall_kill;

namespace {

// The hall as the hall left it.
constexpr Restore HALL[] = {
    {when("Matches_PickedUp"), recycle(sceneActor(MATCHES))},
    {when("Corridor3_Wallpaper_Removed"), dropRegion(WALLPAPER)},
    {when("Corridor3_Wallpaper_Removed"), create(hall::GLYPH_TYPE, 93, 38, "Scene1")},
};

// The aunt starts at scale 0.4 on the Back layer, and APPROACH's first pose at 700 ms takes her to
// Scene1 at 0.5. Every pose addresses CHASER, so these rows are acted before the timeline is run.
constexpr Do AUNT_AT_THE_BACK[] = {
    create(actor::Aunt, 322, 41, "Back", CHASER),
    toBottom(CHASER),
    animate(CHASER, "Standing"),
    grow(CHASER, 0.4),
    place(CHASER, 322, 46),
};

// Times from the end of init. The count, the music and the switch are timed from the
// strike.
constexpr auto APPROACH = timeline(
    at(400, alpha(sceneActor(LAMP), 0)), at(400, alpha(sceneActor(CANDLE), 0)),
    at(700, pose(CHASER, {.scale = 0.5, .angle = 0, .x = 304, .y = 59, .layer = "Scene1"}, {sound::AuntStepNear, 20})),
    at(900, pose(CHASER, {.scale = 0.6, .angle = 359, .x = 288, .y = 64})),
    at(1100, pose(CHASER, {.scale = 0.7, .angle = 0, .x = 269, .y = 73})),
    at(1300, pose(CHASER, {.scale = 0.8, .angle = 1, .x = 245, .y = 78}, {sound::AuntStepFar, 13})),
    at(1500, pose(CHASER, {.scale = 0.9, .angle = 359, .x = 219, .y = 87})),
    at(1700, pose(CHASER, {.scale = 1.0, .angle = 0, .x = 194, .y = 90}, {sound::AuntStepNear, 20})),
    at(1900, pose(CHASER, {.scale = 1.1, .angle = 1, .x = 199, .y = 86})),
    at(2200, killPose(CHASER, {.animation = "Death", .x = 159, .y = 44})), at(2200, play({sound::AuntCatch, 14})),
    at(2200, play({sound::DeathEffect, 3})), at(2200, fadeOut(2, 3.5)), at(2200, deathEffect()),
    at(2200, shake(0.02, 1)), at(2200, stopHeartbeat()), at(3200, countDeath(3)),
    at(3200, handle<&S::hintAfterTheThirdKill>()), at(3200, play({sound::DeathBlow, 15})),
    at(5700, play({sound::GameOverMusic, 2})).from(2200), at(5700, musicFadeIn(2, 0.2)).from(2200),
    at(5700, setText("BackgroundMusic", "GameOver")).from(2200), at(6200, gameOver()).from(2200));

}  // namespace

void S::init() {
  setAttribute("CanTakeSnapshot", rt::Value(false));
  restore(HALL);
  act(AUNT_AT_THE_BACK);
  run(APPROACH);
  // The lambda ignores the graphics argument and is handed to drawWhileEnabled, so the two resets
  // are repeated with drawing rather than done once.
  drawWhileEnabled(*this, [](com::quentyl::graphics::G&) {
    setAttribute("Examine_Text", rt::Value("null"));
    Script::sayToScene("CustomCursor", "_customEvent_CursorOFF");
  });
}

// DeathsCount is a list indexed by cause, and slot 3 is the one countDeath(3) feeds; this handler
// is listed after it at 3200 ms. With no list, or a non-number in slot 3, nothing changes. A value
// of 3 sets GameOverHint to 4, while 2 leaves it as it was.
void S::hintAfterTheThirdKill() {
  auto counts = attribute("DeathsCount").list();
  if (!counts) return;
  const rt::Value third = counts->get(3);
  if (holdsNumber(third) && numberOf(third) >= 3) setAttribute("GameOverHint", rt::Value(4));
}

// These are the same arrays init uses, so the tables cannot differ from what runs.
kit::RoomTables S::tables() const {
  return {.restore = {HALL}, .timelines = {APPROACH}, .actions = {AUNT_AT_THE_BACK}};
}

RT_SCRIPT(S, "scripts.SceneEvents_23", com::quentyl::behavior::SceneScript) {
  c.attribute("ChaseActor", &S::_ChaseActor).attribute("Game_Over", &S::_GameOver).attribute("Cursor", &S::_Cursor);
}

}  // namespace scripts
