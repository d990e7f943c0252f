#include "game/rooms/KidRoom/SceneEvents_32.h"

#include "engine/behavior/ScriptClass.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/GameValues.h"
#include "game/rooms/KidRoom/Ids.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_32;

namespace {

constexpr Step OPENING[] = {
    {700, line("Uhm?! Why is it so dark in here?")},
    {1200, counter(1)},
    {2200, fadeOut(1, 3)},
};
// From the first click; its box stays open and takes the second line.
constexpr Step WHAT_WAS_THAT[] = {
    {500, setNumber("HeartbeatCounter", 20000)},
    {500, tell("Heartbeat", "_customEvent_MedHB")},
    {500, line("What was that?!")},
    {1000, counter(2)},
};
constexpr Sound STEP{sound::MonsterStep, 13};
// From the second click: four footsteps, the strike at 1200 ms, the end of the preview.
constexpr Step THE_MONSTER[] = {
    {200, play(STEP)},
    {400, play(STEP)},
    {600, play(STEP)},
    {800, play(STEP)},
    {1200, create(kid_room::MONSTER_TYPE, 241, 50, "Scene3", CHASER)},
    {1200, toTop(CHASER)},
    {1200, spin(CHASER, 0)},
    {1200, moveTo(CHASER, 241, 55, 0.1)},
    {1200, deathEffect("Slash")},
    {1200, play({sound::DeathEffect, 3})},
    {1200, fadeOut(2, 3.5)},
    {1200, shake(0.02, 1)},
    {1200, stopHeartbeat()},
    {1200, play({sound::DeathBlow, 14})},
    {2200, play({sound::MonsterKillCount, 15})},
    {4700, play({sound::GameOverMusic, 2}), 1200},
    {4700, musicFadeIn(2, 0.2), 1200},
    {4700, setText("BackgroundMusic", "GameOver"), 1200},
    {6200, switchTo(kSceneEndOfPreview, 2, 2), 2200},
};
constexpr CutsceneStep CLICKS[] = {
    {.code = 1, .stop = false, .next = 0, .effect = {sound::MonsterRoar, 12}, .then = WHAT_WAS_THAT},
    {.code = 2, .stop = true, .next = 0, .then = THE_MONSTER},
};

}  // namespace

void S::init() {
  setAttribute("Current_Scene", rt::Value("" + Script::getCurrentSceneName()));
  setAttribute("CanTakeSnapshot", rt::Value(true));
  setAttribute("Cutscene", rt::Value(true));
  setAttribute("Can_Save", rt::Value(false));
  createPointer();
  createClickProbe();
  run(OPENING);
  listenCutsceneSteps(CLICKS);
}

kit::RoomTables S::tables() const { return {.cutscenes = {CLICKS}, .timelines = {OPENING}}; }

RT_SCRIPT(S, "scripts.SceneEvents_32", com::quentyl::behavior::SceneScript) {
  c.attribute("CutsceneDialog", &S::_CutsceneDialog)
      .attribute("ChaseActor", &S::_ChaseActor)
      .attribute("Cursor", &S::_Cursor)
      .attribute("ClickActor", &S::_ClickActor);
}

}  // namespace scripts
