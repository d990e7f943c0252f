/*
 * Runs the kid's room as one cutscene led by clicks. init names the scene, allows snapshots,
 * starts the cutscene, makes the pointer and click probe, runs OPENING and registers CLICKS.
 * OPENING's line waits for code 1; that click plays the roar and runs WHAT_WAS_THAT, whose line
 * waits for code 2. The second click closes the box and runs THE_MONSTER, which ends by switching
 * to the end-of-preview scene.
 */
#include "game/rooms/KidRoom/SceneEvents_32.h"

#include "engine/behavior/ScriptClass.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/GameValues.h"
#include "game/kit/RoomLines.h"
#include "game/rooms/KidRoom/Ids.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_32;

namespace {

constexpr auto OPENING =
    timeline(at(700, line("Uhm?! Why is it so dark in here?")), after(500, counter(1)), at(2200, fadeOut(1, 3)));
// From the first click; its box stays open and takes the second line.
constexpr auto WHAT_WAS_THAT =
    timeline(at(500, setNumber("HeartbeatCounter", 20000)), at(500, tell("Heartbeat", "_customEvent_MedHB")),
             at(500, line("What was that?!")), after(500, counter(2)));
// One sound is reused for all four footsteps, 200 ms apart.
constexpr Sound STEP{sound::MonsterStep, 13};
// From the second click: four footsteps, the strike at 1200 ms, the end of the preview.
// The music is timed from the strike, the switch from the count at 2200 ms.
constexpr auto THE_MONSTER =
    timeline(at(200, play(STEP)), at(400, play(STEP)), at(600, play(STEP)), at(800, play(STEP)),
             at(1200, create(kid_room::MONSTER_TYPE, 241, 50, "Scene3", CHASER)), at(1200, toTop(CHASER)),
             at(1200, spin(CHASER, 0)), at(1200, moveTo(CHASER, 241, 55, 0.1)), at(1200, deathEffect("Slash")),
             at(1200, play({sound::DeathEffect, 3})), at(1200, fadeOut(2, 3.5)), at(1200, shake(0.02, 1)),
             at(1200, stopHeartbeat()), at(1200, play({sound::DeathBlow, 14})),
             at(2200, play({sound::MonsterKillCount, 15})), at(4700, play({sound::GameOverMusic, 2})).from(1200),
             at(4700, musicFadeIn(2, 0.2)).from(1200), at(4700, setText("BackgroundMusic", "GameOver")).from(1200),
             at(6200, switchTo(kSceneEndOfPreview, 2, 2)).from(2200));
// The codes match the counter(1) and counter(2) rows. stop false on the first click keeps the box
// open for the second line, and stop true on the second closes it.
constexpr CutsceneStep CLICKS[] = {
    {.code = 1, .stop = false, .next = 0, .effect = {sound::MonsterRoar, 12}, .then = WHAT_WAS_THAT},
    {.code = 2, .stop = true, .next = 0, .then = THE_MONSTER},
};

}  // namespace

void S::init() {
  setAttribute("Current_Scene", rt::Value("" + Script::getCurrentSceneName()));
  setAttribute("CanTakeSnapshot", rt::Value(true));
  startCutscene();
  createPointer();
  createClickProbe();
  run(OPENING);
  listenCutsceneSteps(CLICKS);
}

// WHAT_WAS_THAT and THE_MONSTER are not listed here; they are reached only through the .then links
// in CLICKS.
kit::RoomTables S::tables() const { return {.cutscenes = {CLICKS}, .timelines = {OPENING}}; }

RT_SCRIPT(S, "scripts.SceneEvents_32", com::quentyl::behavior::SceneScript) {
  c.attribute("CutsceneDialog", &S::_CutsceneDialog)
      .attribute("ChaseActor", &S::_ChaseActor)
      .attribute("Cursor", &S::_Cursor)
      .attribute("ClickActor", &S::_ClickActor);
}

}  // namespace scripts
