#include "game/rooms/Hall/SceneEvents_21.h"

#include "engine/behavior/ScriptClass.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"
#include "game/kit/RoomLines.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_21;
using namespace hall;
using com::quentyl::behavior::Script;

namespace {

// Where the used coat hanger hangs, at every drawing scale.
constexpr double HANGER_X = 341, HANGER_Y = 153.5;

// The aunt's reach: entering the hall while she chases, the player has six seconds to
// escape by the coat hanger.
constexpr int AUNT_TIMEOUT_MS = 6000;

}  // namespace

bool S::auntInTheHall() { return attributeIsTrue("Chased_By_Vero"); }

void S::init() {
  createPointer();
  recordScene(true);
  createClickProbe();
  assign(*this, "_CoatHX", _CoatHX, HANGER_X);
  assign(*this, "_CoatHY", _CoatHY, HANGER_Y);
  if (holdsNumberEqualTo(attribute("VisionIntro"), 1)) {
    startCutscene();
    setAttribute("VisionIntro", rt::Value(2));
    _customEvent_Vision2();
  }
  playDoorSoundIfDue();
  // Can_Save is read when the entry task runs: the broken door found below holds it.
  scheduleEntry(EntryTask::Save);
  if (auntInTheHall())
    later(*this, AUNT_TIMEOUT_MS, [](S& room) {
      if (auntInTheHall()) room.auntKills();
    });
  if (!auntInTheHall()) keepRoomMusic(Music::Ingame10Hard);
  restoreAfterEscape();
  if (attributeIsTrue("WiresPuzzle_Solved")) {
    act(recycle(sceneActor(HANGER_ACTOR)));
    if (!attributeIsTrue("Hall1_DoorBrokenFound")) {
      // Entering during a chase marks the door found without the scene.
      if (attributeIsTrue("Chased")) {
        setAttribute("Hall1_DoorBrokenFound", rt::Value(true));
      } else {
        startCutscene();
        _customEvent_DoorBrokenFound();
      }
    }
  } else {
    act(toTop(sceneActor(CLOSED_DOOR)));
  }
  act(recycle(attributeIsTrue("ClosetUnlocked") ? sceneActor(CLOSET_BOARDS) : sceneActor(OPEN_CLOSET)));
  restoreFireplace();
  if (attributeIsTrue("Matches_PickedUp")) {
    act(recycle(sceneActor(MATCHBOX_ACTOR)));
    act(dropRegion(MATCHBOX));
  }
  if (attributeIsTrue("Corridor3_Wallpaper_Removed")) {
    act(dropRegion(WALLPAPER));
    act(create(GLYPH_TYPE, 93, 38, "Scene1"));
  }
  listen(hotspots());
  listenCutsceneSteps(cutsceneSteps());
  placeClickProbeOnRelease();
  lensOver(lensLabels());
  showHoverLabels(hoverLabels());
  followPointer();
}

// After the escape from the aunt the hanger hangs used and the coat lies on the floor
// with its buttons (unless taken); once the wires puzzle is solved the door behind the
// hall shows broken instead of the hanger.
void S::restoreAfterEscape() {
  if (auntInTheHall() || !attributeIsTrue("Escaped_From_vero")) return;
  const bool wires = attributeIsTrue("WiresPuzzle_Solved");
  if (wires) {
    act(animate(sceneActor(BROKEN_DOOR), "Broken"));
    act(place(sceneActor(BROKEN_DOOR), 377, 96));
    act(recycle(sceneActor(CLOSED_DOOR)));
  } else {
    act(animate(sceneActor(HANGER_ACTOR), "Used"));
    act(place(sceneActor(HANGER_ACTOR), _CoatHX, _CoatHY));
    act(toTop(sceneActor(HANGER_ACTOR)));
  }
  // The coat goes on the layer of id 0, the room's backmost.
  act(createOnLayerId(COAT_TYPE, 238, 200, 0));
  assign(*this, "_CoatExists", _CoatExists, true);
  if (!attributeIsTrue("Buttons_PickedUp")) act(create(BUTTONS_TYPE, 274, 220, "Scene2"));
  if (!wires) act(recycle(sceneActor(HANGING_COAT)));
}

// The fireplace by its stage: empty (0), wood (1), wood and paper (2), burnt out (3).
void S::restoreFireplace() {
  const rt::Value stage = attribute("Hall_FireplaceState");
  if (holdsNumberEqualTo(stage, 0)) {
    act(alpha(sceneActor(FIREPLACE_FILLING), 0));
    act(alpha(sceneActor(FLAMES), 0));
  } else if (holdsNumberEqualTo(stage, 1) || holdsNumberEqualTo(stage, 2)) {
    act(alpha(sceneActor(FLAMES), 0));
  } else if (holdsNumberEqualTo(stage, 3)) {
    act(recycle(sceneActor(FLAMES)));
    act(animate(sceneActor(FIREPLACE_FILLING), "Coal"));
  }
}

void S::auntKills() { act(switchTo(kSceneHallKill, 0, 0)); }

kit::RoomTables S::tables() const {
  // The rows init and its restores do in code.
  static constexpr Do INIT_ROWS[] = {
      recycle(sceneActor(HANGER_ACTOR)),
      toTop(sceneActor(CLOSED_DOOR)),
      recycle(sceneActor(CLOSET_BOARDS)),
      recycle(sceneActor(OPEN_CLOSET)),
      recycle(sceneActor(MATCHBOX_ACTOR)),
      dropRegion(MATCHBOX),
      dropRegion(WALLPAPER),
      create(GLYPH_TYPE, 93, 38, "Scene1"),
      animate(sceneActor(BROKEN_DOOR), "Broken"),
      recycle(sceneActor(CLOSED_DOOR)),
      animate(sceneActor(HANGER_ACTOR), "Used"),
      createOnLayerId(COAT_TYPE, 238, 200, 0),
      create(BUTTONS_TYPE, 274, 220, "Scene2"),
      recycle(sceneActor(HANGING_COAT)),
      alpha(sceneActor(FIREPLACE_FILLING), 0),
      alpha(sceneActor(FLAMES), 0),
      recycle(sceneActor(FLAMES)),
      animate(sceneActor(FIREPLACE_FILLING), "Coal"),
      switchTo(kSceneHallKill, 0, 0),
  };
  kit::RoomTables t = hotspotTables();
  t += {.cutscenes = {cutsceneSteps()},
        .timelines = {visionSteps(), doorBrokenSteps(), chaseSteps(3), chaseSteps(4)},
        .deaths = {&deathPlan()},
        .actions = {INIT_ROWS}};
  return t;
}

RT_SCRIPT(S, "scripts.SceneEvents_21", com::quentyl::behavior::SceneScript) {
  c.attribute("Inv_slot", &S::_Invslot)
      .attribute("asd", &S::_asd)
      .attribute("Timer", &S::_Timer)
      .attribute("DiningScene", &S::_DiningScene)
      .attribute("Shadow", &S::_Shadow)
      .attribute("NoiseActor", &S::_NoiseActor)
      .attribute("AuntVision", &S::_AuntVision)
      .attribute("CutsceneDialog", &S::_CutsceneDialog)
      .attribute("ChaseDeathType", &S::_ChaseDeathType)
      .attribute("ChaseActor", &S::_ChaseActor)
      .attribute("ChaseType", &S::_ChaseType)
      .attribute("ClickActor", &S::_ClickActor)
      .attribute("ClickX", &S::_ClickX)
      .attribute("ClickY", &S::_ClickY)
      .attribute("Coat_Exists", &S::_CoatExists)
      .attribute("Cursor", &S::_Cursor)
      .attribute("CoatH_X", &S::_CoatHX)
      .attribute("CoatH_Y", &S::_CoatHY)
      .event("Vision2", &S::_customEvent_Vision2)
      .event("DoorBrokenFound", &S::_customEvent_DoorBrokenFound)
      .event("StartChase", &S::_customEvent_StartChase)
      .event("ChaseDeath", &S::_customEvent_ChaseDeath);
}

}  // namespace scripts
