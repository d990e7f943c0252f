#include "game/rooms/TutorialBedroom/SceneEvents_51.h"

#include <array>

#include "engine/behavior/ScriptClass.h"
#include "engine/graphics/G.h"
#include "engine/models/Font.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/DialogLines.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryPages.h"
#include "game/kit/RoomExit.h"
#include "game/kit/RoomLines.h"
#include "game/rooms/TutorialBedroom/Ids.h"
#include "runtime/List.h"

namespace scripts {

using namespace kit;
using namespace tutorial_bedroom;
using S = SceneEvents_51;

namespace {

constexpr ActorRef FOLDER = sceneActor(FOLDER_ACTOR);
// The face brush, shown in the drawer the letter opener opened.
constexpr Do BRUSH_IN_THE_DRAWER = create(BRUSH_TYPE, 81, 183, "Scene1");

constexpr HoverRow HOVER[] = {{DOOR_LABEL, "Door"}, {DRAWER, "Drawer"},   {BED, "Bed"},        {FILE_FOLDER, "Journal"},
                              {MIRROR, "Mirror"},   {DRAWERS, "Drawers"}, {CURTAIN, "Curtain"}};
constexpr HoverOptions HOVER_OPTIONS{.rightClickDeselects = false};

// In the order their listeners are registered. Which stage a hotspot answers at, and
// whether the held item matters, is the handlers' own.
constexpr Hotspot HOTSPOTS[] = {
    directByState(DOOR, handle<&S::door>()),
    probe(BED, handle<&S::bed>()),
    probeByState(DRAWERS, handle<&S::chestOfDrawers>()),
    probe(CURTAIN, say("It's dark now, I must have been asleep for a few hours")),
    probe(MIRROR, say("An old mirror")),
    probeByState(DRAWER, handle<&S::drawer>()),
    directByState(FILE_FOLDER, handle<&S::fileFolder>()),
};

constexpr RoomExit TO_THE_CORRIDOR{.target = "Scene_Corridor1",
                                   .sound = sound::DoorB,
                                   .soundLater = sound::DoorB,
                                   .fadeOut = 1.0,
                                   .doorCloses = true,
                                   .clearsDialog = true,
                                   .zoomX = 10,
                                   .zoomY = 131};

// ---- The monologues ----
constexpr auto WAKE_UP =
    timeline(at(4000, line("My head hurts.... what just happened?", "Where am I? This looks like aunty's bedroom...")),
             at(4500, counter(1)));
constexpr auto AFTER_THE_JOURNAL =
    timeline(at(400, line("That was uncles' handwriting... He must have been", "delirious during his last days...")),
             at(900, counter(10)));

// A stage begins 500 ms after the line that leads to it was clicked away.
constexpr std::array<Step, 2> stageAfter500(int32_t stage) {
  return timeline(at(500, setFieldNumber("_TutorialPhase", stage)), at(500, shout("_customEvent_StepTutorial")));
}
// The wake-up's end: the room music 300 ms after the click, stage 1 after 500.
constexpr auto STAGE_1 =
    timeline(at(300, handle<&S::startRoomMusic>()), at(500, setFieldNumber("_TutorialPhase", 1)).from(0),
             at(500, shout("_customEvent_StepTutorial")).from(0));
constexpr auto STAGE_2 = stageAfter500(2);
constexpr auto STAGE_3 = stageAfter500(3);
constexpr auto STAGE_4 = stageAfter500(4);
constexpr auto STAGE_5 = stageAfter500(5);
constexpr auto STAGE_6 = stageAfter500(6);
constexpr auto STAGE_7 = stageAfter500(7);
constexpr auto STAGE_8 = stageAfter500(8);
constexpr auto STAGE_9 = stageAfter500(9);
constexpr auto LOOK_AROUND =
    timeline(at(0, line("I must have fallen asleep... but how did I get here?", "I'd better take a look around...")),
             at(500, counter(2)));
constexpr auto LOOK_FOR_AUNTY =
    timeline(at(0, line("I'd better look for aunty, she might be able to explain", "what that was about.")),
             at(500, counter(11)));
constexpr auto DOOR_STUCK = timeline(at(0, line("Arghh!! It's stuck! I can't manage to open it. Divo!",
                                                "If only I had some grease I could easily open it.")),
                                     at(500, counter(13)));

// The counter says which step a click runs (the room's monologue lines and the
// remarks that lead to each stage); any other value, 0 included, waits.
constexpr CutsceneStep MONOLOGUE[] = {
    {.code = 1, .next = 0, .then = LOOK_AROUND},
    {.code = 2, .stop = true, .next = 0, .then = STAGE_1},
    {.code = 10, .next = 0, .then = LOOK_FOR_AUNTY},
    {.code = 11, .stop = true, .next = 0, .then = STAGE_4},
    {.code = 12, .next = 0, .then = DOOR_STUCK},
    {.code = 13, .stop = true, .next = 0, .then = STAGE_5},
    {.code = 14, .stop = true, .next = 0, .then = STAGE_6},
    {.code = 15, .stop = true, .next = 0, .then = STAGE_7},
    {.code = 16, .stop = true, .next = 0, .then = STAGE_8},
    {.code = 17, .stop = true, .next = 0, .then = STAGE_9},
    {.code = 20, .next = 21},
    {.code = 21, .stop = true, .next = 0, .then = STAGE_2},
    {.code = 25, .stop = true, .next = 0, .then = STAGE_3},
};

// A cut-scene line whose counter step comes 500 ms later.
void remark(S& room, Line words, double step) {
  setAttribute("Cutscene", rt::Value(true));
  showCutsceneLine(words);
  cueStep(room, step, 500);
}
// The inventory redrawn once the folder is in it.
constexpr auto REFRESH_INVENTORY = timeline(at(50, tell("Inventory_Behaviour", "_customEvent_RefreshInv")));

}  // namespace

void S::init() {
  createPointer();
  recordScene(true);
  setAttribute("Can_Save", rt::Value(false));
  createClickProbe();
  if (auto font = dialogsTextFont()) assign(*this, "_DialogsTextFont", _DialogsTextFont, font);
  if (attributeIsTrue("Journal_PickedUp")) act(recycle(FOLDER));
  if (!attributeIsTrue("JustWokeUp")) {
    setAttribute("JustWokeUp", rt::Value(true));
    startCutscene();
    run(WAKE_UP);
  }
  if (attributeIsTrue("JustWokeUp") && !attributeIsTrue("Bedroom_JournalDialogShow")) {
    setAttribute("Bedroom_JournalDialogShow", rt::Value(true));
    startCutscene();
    run(AFTER_THE_JOURNAL);
  }
  if (attributeIsTrue("Journal_PickedUp") && !attributeIsTrue("JournalPage01_Read"))
    act(setFieldNumber("_TutorialPhase", 3));
  listen(HOTSPOTS);
  listenCutsceneSteps(MONOLOGUE);
  placeClickProbeOnRelease();
  drawWhileEnabled(*this, [](S& room, com::quentyl::graphics::G& g) { room.drawTutorialOverlay(g); });
  followPointer();
  showHoverLabels(HOVER, HOVER_OPTIONS);
}

// The room music of the hard kind, taken from "Ingame11" too.
void S::startRoomMusic() { keepRoomMusic(Music::Ingame10Hard); }

// The door: the bolt at stage 4, the lotion at stage 8, the way out once the tutorial
// is over.
void S::door() {
  if (_TutorialPhase == 4) {
    setAttribute("Can_Save", rt::Value(false));
    remark(*this, {"The door bolt is closed... but how is it possible? I don't", "remember closing it..."}, 12);
  } else if (_TutorialPhase == 8 && attributeText("Selected_Item") == "Lotion2") {
    setAttribute("Cutscene", rt::Value(true));
    setAttribute("Selected_Item", rt::Value("none"));
    act(removeFromInv("Lotion2"));
    showCutsceneLine({"Yes! The body lotion worked and I managed to open", "the door bolt!"});
    Script::sayToScene("Inventory_Behaviour", "_customEvent_EvalSelectedItems");
    cueStep(*this, 17, 500);
  } else if (_TutorialPhase == 11) {
    act(stop(3));
    act(leave(TO_THE_CORRIDOR));
  }
}

// The file folder: picked up at stage 2; at stage 1, once its panel is closed, finding
// it is what leads to stage 2.
void S::fileFolder() {
  if (_TutorialPhase == 1) {
    remark(*this, {"Here it is, the file folder!"}, 20);
    return;
  }
  if (_TutorialPhase != 2) return;
  act(dropRegion(FILE_FOLDER));
  setAttribute("Cutscene", rt::Value(true));
  // The folder goes before the phone (kit/InventoryPages.h).
  addAheadOfPhone([this] { act(addToInv("Journal", 0, 0)); });
  setAttribute("Journal_PickedUp", rt::Value(true));
  act(recycle(FOLDER));
  setDialog("It's a file folder, could it be uncle's? Most of the", "pages have been thorn, what could have happened?");
  Script::sayToScene("Dialog_Behaviour", "_customEvent_CutsceneDialog");
  run(REFRESH_INVENTORY);
  cueStep(*this, 25, 500);
}

// Of the cutter and the lotion, the one found second is a cut-scene line that leads to
// stage 6; the one found first is a plain reply.
void S::bed() {
  if (_TutorialPhase != 5) return;
  if (_CutterPickedUp) {
    act(say("This bed has definitely seen better days."));
    return;
  }
  assign(*this, "_CutterPickedUp", _CutterPickedUp, true);
  act(addToInv("Cutter", 0, 0));
  const Line found{"I've found a rusty old cutter under the bed!", "How did it get down there?"};
  if (_LotionPickedUp)
    remark(*this, found, 14);
  else
    showLine(found);
}

void S::chestOfDrawers() {
  if (_TutorialPhase != 5) return;
  if (_LotionPickedUp) {
    act(say("Nothing else but old clothes in here."));
    return;
  }
  assign(*this, "_LotionPickedUp", _LotionPickedUp, true);
  act(addToInv("Lotion1", 0, 0));
  const Line found{"An old body lotion bottle... I think this can be useful..."};
  if (_CutterPickedUp)
    remark(*this, found, 14);
  else
    showLine(found);
}

// The locked drawer: a letter opener opens it and the brush lies inside.
void S::drawer() {
  const std::string item = attributeText("Selected_Item");
  const bool open = attributeIsTrue("BedroomDrawer_Open");
  if (item == "none") {
    if (open) {
      if (attributeIsTrue("Brush_PickedUp")) act(say("There is nothing else in the drawer"));
    } else if (Script::randomInt(1, 10) == 10) {
      act(say("I can see what's holding the drawer, maybe I can", "open it with something thin enough"));
    } else {
      act(say("The drawer is locked"));
    }
  } else if (item == "LetterOpener") {
    if (open) {
      act(say("It's already open"));
      return;
    }
    setAttribute("BedroomDrawer_Open", rt::Value(true));
    act(BRUSH_IN_THE_DRAWER);
    deselect();
    act(say("It's open now!"));
  }
}

kit::RoomTables S::tables() const {
  // The rows the handlers do in code; the tutorial's buttons, hands, footsteps and
  // scenery (SceneEvents_51Tutorial.cpp) and the layers they move between.
  static constexpr Do HANDLER_ROWS[] = {recycle(FOLDER), leave(TO_THE_CORRIDOR), dropRegion(FILE_FOLDER),
                                        BRUSH_IN_THE_DRAWER};
  static constexpr int32_t TUTORIAL_TYPES[] = {YES_BUTTON_TYPE, NO_BUTTON_TYPE, HAND_TYPE, FOOTSTEPS_TYPE,
                                               SCENERY_TYPE};
  static constexpr const char* TUTORIAL_LAYERS[] = {"Tutorial", "HUD3"};
  kit::RoomTables t{.hover = {HOVER},
                    .hotspots = {HOTSPOTS},
                    .cutscenes = {MONOLOGUE},
                    .timelines = {WAKE_UP, AFTER_THE_JOURNAL, REFRESH_INVENTORY},
                    .actions = {HANDLER_ROWS},
                    .code = {{.types = TUTORIAL_TYPES, .layers = TUTORIAL_LAYERS}}};
  t += tutorialTables();
  return t;
}

RT_SCRIPT(S, "scripts.SceneEvents_51", com::quentyl::behavior::SceneScript) {
  c.attribute("DialogTimer", &S::_DialogTimer)
      .attribute("TutorialTimer", &S::_TutorialTimer)
      .attribute("TutorialPhase", &S::_TutorialPhase)
      .attribute("TutorialTextFadeIn", &S::_TutorialTextFadeIn)
      .attribute("TutorialShadeFadeIn", &S::_TutorialShadeFadeIn)
      .attribute("TutorialHand", &S::_TutorialHand)
      .attribute("TutorialText1", &S::_TutorialText1)
      .attribute("TutorialText2", &S::_TutorialText2)
      .attribute("TutorialText3", &S::_TutorialText3)
      .attribute("TutorialShadowOpacity", &S::_TutorialShadowOpacity)
      .attribute("TutorialTextOpacity", &S::_TutorialTextOpacity)
      .attribute("CutsceneDialog", &S::_CutsceneDialog)
      .attribute("ClickX", &S::_ClickX)
      .attribute("ClickY", &S::_ClickY)
      .attribute("ClickActor", &S::_ClickActor)
      .attribute("ContinueClickable", &S::_ContinueClickable)
      .attribute("TutorialText4", &S::_TutorialText4)
      .attribute("Lotion_PickedUp", &S::_LotionPickedUp)
      .attribute("Cutter_PickedUp", &S::_CutterPickedUp)
      .attribute("FootstepsActor", &S::_FootstepsActor)
      .attribute("TutorialHand2", &S::_TutorialHand2)
      .attribute("DialogsTextFont", &S::_DialogsTextFont)
      .attribute("Cursor", &S::_Cursor)
      .event("StepTutorial", &S::_customEvent_StepTutorial)
      .event("YesPressed", &S::_customEvent_YesPressed)
      .event("TutNoPressed", &S::_customEvent_TutNoPressed)
      .event("OpenJournal", &S::_customEvent_OpenJournal)
      .event("ItemExamined", &S::_customEvent_ItemExamined)
      .event("ItemsCombined", &S::_customEvent_ItemsCombined)
      .event("Paused", &S::_customEvent_Paused)
      .event("Unpaused", &S::_customEvent_Unpaused);
}

}  // namespace scripts
