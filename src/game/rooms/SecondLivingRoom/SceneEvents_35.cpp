/*
 * The script of the second living room, where the monster's state in Fogna_Status (0 to 4) decides
 * what the room holds and how each piece of furniture answers. The constant tables describe
 * replies, hotspots, hover labels and restore rows. init builds the room frame, restores the
 * monster's state, schedules the music and autosave, and registers the listeners. Each click
 * handler reads monsterState and dispatches the hotspot value for that state, or runs one of the
 * room's timed chains. tables() hands every table and every value a handler dispatches to the
 * check against the game data, and RT_SCRIPT binds the fields and the four custom events.
 */
#include "game/rooms/SecondLivingRoom/SceneEvents_35.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Joined.h"
#include "game/kit/LiveActors.h"
#include "game/kit/RoomEntry.h"
#include "game/kit/RoomExit.h"
#include "game/kit/RoomLines.h"
#include "game/rooms/SecondLivingRoom/Ids.h"
#include "platform/tween/EasingValue.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_35;
using com::quentyl::behavior::Script;

namespace {

// ---- Scene actors and the room's own actors (ids in Ids.h) ----
using namespace second_living_room;
// The note under the cushion; armchair recycles it when taken, and NOTE_RESTORED recycles it again
// on every later entry.
constexpr ActorRef NOTE = sceneActor(NOTE_ACTOR);
// Names the actor held in the _Dentures field, so the create row in _customEvent_FognaVomit leaves
// the new dentures where the code after it reads them.
constexpr ActorRef DENTURES = held("_Dentures");

// Only three monster states get names here; state 3 is spelled out in MONSTER_RESTORED, and state
// 0 appears only through monsterState.
constexpr Condition WATCHING = equals("Fogna_Status", 1);
constexpr Condition DISTRACTED = equals("Fogna_Status", 2);
constexpr Condition DEAD = equals("Fogna_Status", 4);

// Shared by the way back, the soldier and remains probes, and fireplaceTools when an item is
// selected.
constexpr Do NO_USE = say("I can't use these two items together");
constexpr Do MONSTER_IN_THE_WAY = say("That monster is in the way, I can't reach it.");
constexpr Do BURNS_THE_HOUSE = say("That will set the whole house on fire!");
constexpr Do NO_SCREWS = say("I don't see any screws.");

// ---- Hover labels ----
constexpr HoverRow HOVER[] = {
    {WAY_BACK, "Go back"},
    {CLOCK_FACE, "Clock face"},
    {CLOCK, "Clock"},
    {CLOCK_DOOR, "Clock door"},
    {MONSTER, "?!?!", WATCHING},
    {FIREPLACE_TOOLS, "Fireplace tools", equals("Fogna_Status", 0)},
    {PLATE, "Decorative plate"},
    {FIRST_CUPBOARD, "Cupboard"},
    {SECOND_CUPBOARD, "Cupboard"},
    {PIANO, "Piano"},
    {GO_BACK_LABEL, "Go back"},
    {ARMCHAIR, "Armchair"},
};

// ---- The monster ----
constexpr Do KILLS = shoutTo(CENTIPEDE, "_customEvent_Death");
// Shared by the brush, the paint and the brush with paint; the four weapons above all send the
// centipede its Death event instead.
constexpr Do MAKE_UP = say("Make up will not improve its looks.");
constexpr Reply MONSTER_REPLIES[] = {
    {"ToySoldier2", handle<&S::distract>(), {}, KEEPS_ITEM},
    {"Poison", handle<&S::_customEvent_FognaDeath>(), {}, KEEPS_ITEM},
    {"Hammer", KILLS, {}, KEEPS_ITEM},
    {"LetterOpener", KILLS, {}, KEEPS_ITEM},
    {"Screwdriver", KILLS, {}, KEEPS_ITEM},
    {"Paperweight", KILLS, {}, KEEPS_ITEM},
    {"Brush", MAKE_UP},
    {"Paint", MAKE_UP},
    {"BrushWithPaint", MAKE_UP},
    {"Radio", say("This won't help, the radio is broken.")},
};

// ---- The furniture ----
constexpr Reply PLATE_REPLIES[] = {
    {"Hammer", say("Aunty was very fond of this,", "I don't want to break it!")},
    {"Shovel", say("Aunty was very fond of this,", "I don't want to break it!")},
};
// The plate's answer in states 0 and 4, when nothing stands in front of it.
constexpr Hotspot PLATE_REACHABLE =
    direct(PLATE, say("A decorative plate. I think it's made of porcelain."), PLATE_REPLIES);
// Defined on the plate's region but also dispatched by both cupboard handlers while the monster
// blocks them; the same line answers a plain click and any item.
constexpr Hotspot BEHIND_THE_MONSTER = direct(PLATE, MONSTER_IN_THE_WAY, MONSTER_IN_THE_WAY);

constexpr Do ALREADY_OPEN = say("It's already open.");
constexpr Reply CUPBOARD_REPLIES[] = {
    {"Brush", say("It's very dusty but I don't have time to clean it.")},
    {"Hammer", ALREADY_OPEN},
    {"StudioDrawerKey", ALREADY_OPEN},
    {"StudioDoorKey", ALREADY_OPEN},
    {"BathroomKey", ALREADY_OPEN},
    {"CarKey", ALREADY_OPEN},
    {"BrushWithPaint", say("I don't have time to paint it.")},
    {"Matches", BURNS_THE_HOUSE},
    {"Nails", say("I don't want to nail the doors shut.")},
    {"TeaCup1", say("No, I need the tea cup.")},
};
// Used for both cupboards in states 0 and 4, so both give the same answers.
constexpr Hotspot CUPBOARD_REACHABLE =
    probe(FIRST_CUPBOARD, say("Nothing interesting in the cupboard."), CUPBOARD_REPLIES);

constexpr Reply ARMCHAIR_REPLIES[] = {
    {"Screwdriver", say("There are no screws.")},
    {"Matches", BURNS_THE_HOUSE},
    {"Magazine", say("I have no time to relax and \"read\" it.")},
    {"Scissors", say("The fabric is too thick and there isn't", "much stuffing in the cushion.")},
    {"Stuffing", say("I have no interest in making this", "armchair more comfortable.")},
};

// The way back leaves through this exit with the door sound.
constexpr RoomExit TO_FIRST_LIVING_ROOM{.target = sceneName(kSceneLivingRoom), .sound = sound::DoorA};

// ---- The grandfather clock ----
constexpr Do THING_IN_THE_WAY = say("That thing is in the way, I can't reach it.");
// The clock's face, door and body all answer this in state 2, when the monster watches the
// soldier.
constexpr Do PUSH_MY_LUCK = say("The monster is distracted, but I shouldn't", "push my luck...");
constexpr Do ALREADY_BROKEN = say("It's already broken...");
constexpr Do NO_BATTERIES = say("It doesn't need any batteries.");
constexpr Do NO_KEYHOLE = say("There is no keyhole.");
constexpr Reply CLOCK_FACE_REPLIES[] = {
    {"Hammer", ALREADY_BROKEN}, {"Screwdriver", NO_SCREWS}, {"Batteries", NO_BATTERIES}};
constexpr Reply CLOCK_DOOR_REPLIES[] = {
    {"Hammer", say("Divo, this clock is quite sturdy!", "I'm unable to pry the door open.")},
    {"LetterOpener", say("Divo, this clock is quite sturdy!", "I'm unable to pry the door open.")},
    {"Shovel", say("Divo, this clock is quite sturdy!", "I'm unable to pry the door open.")},
    {"Screwdriver", NO_SCREWS},
    {"BathroomKey", NO_KEYHOLE},
    {"CarKey", NO_KEYHOLE},
    {"Matches", BURNS_THE_HOUSE},
};
constexpr Reply CLOCK_REPLIES[] = {
    {"Hammer", ALREADY_BROKEN},  {"Screwdriver", NO_SCREWS}, {"Batteries", NO_BATTERIES},
    {"BathroomKey", NO_KEYHOLE}, {"CarKey", NO_KEYHOLE},     {"Matches", BURNS_THE_HOUSE},
};
// The clock hotspots come in sets: one for states 0 and 4 per part, the face having its own for
// state 4, then CLOCK_BLOCKED for states 1 and 3 and CLOCK_WATCHED for state 2.
constexpr Hotspot CLOCK_FACE_STOPPED =
    direct(CLOCK_FACE, say("The clock has stopped. I think it's broken."), CLOCK_FACE_REPLIES);
constexpr Hotspot CLOCK_FACE_AFTER = direct(CLOCK_FACE, say("Nothing else interesting here."), CLOCK_FACE_REPLIES);
constexpr Hotspot CLOCK_DOOR_REACHABLE =
    direct(CLOCK_DOOR, say("There is a small door at the bottom", "of the clock. It's locked."), CLOCK_DOOR_REPLIES);
constexpr Hotspot CLOCK_REACHABLE =
    direct(CLOCK, say("This is grandpa's clock.", "Really, it was my grandfather's."), CLOCK_REPLIES);
constexpr Hotspot CLOCK_BLOCKED = direct(CLOCK, THING_IN_THE_WAY, THING_IN_THE_WAY);
constexpr Hotspot CLOCK_WATCHED = direct(CLOCK, PUSH_MY_LUCK, PUSH_MY_LUCK);

// ---- The piano ----
constexpr Do AUNTYS_PIANO =
    say("This is aunty's piano. I remember she was very ", "fond of it and would never let me play it.");
// The piano's answer in state 2, for a plain click and any item alike.
constexpr Do SHOULD_BE_QUIET = say("The monster seems distracted,", "I shouldn't make any noise!");
// The answers while the monster is dead; while it listens, the loud items come first.
constexpr Reply PIANO_QUIET_REPLIES[] = {
    {"BlankPaper", say("The paper is blank, I have no use for it here.")},
    {"Brush", say("It's very dusty but I don't have time to clean it.")},
    {"Screwdriver", say("I don't want to take it apart.")},
    {"Matches", BURNS_THE_HOUSE},
};
// Either item wakes the monster at once, without the counting that playPiano does for plain
// clicks.
constexpr Reply PIANO_WAKERS[] = {
    {"Hammer", handle<&S::wakeMonster>(), {}, KEEPS_ITEM},
    {"Paperweight", handle<&S::wakeMonster>(), {}, KEEPS_ITEM},
};
// The piano's reply table in states 1 and 3: the wakers joined ahead of the quiet answers into one
// table.
constexpr auto PIANO_NOISES = joined<Reply>(PIANO_WAKERS, PIANO_QUIET_REPLIES);
// State 0: the piano only describes itself and has no item replies.
constexpr Hotspot PIANO_UNTOUCHED = probe(PIANO, AUNTYS_PIANO);
// States 1 and 3: a plain click goes to playPiano, which counts.
constexpr Hotspot PIANO_LISTENED_TO = probe(PIANO, handle<&S::playPiano>(), PIANO_NOISES);
constexpr Hotspot PIANO_AFTER = probe(PIANO, AUNTYS_PIANO, PIANO_QUIET_REPLIES);
constexpr Hotspot PIANO_WATCHED = probe(PIANO, SHOULD_BE_QUIET, SHOULD_BE_QUIET);

// ---- Listeners, in the order init registers them ----
constexpr Hotspot CLICK_REGIONS[] = {
    probe(ARMCHAIR, handle<&S::armchair>(), ARMCHAIR_REPLIES),
    probe(WAY_BACK, leave(TO_FIRST_LIVING_ROOM), NO_USE),
    probeByState(FIRST_CUPBOARD, handle<&S::firstCupboard>()),
    probeByState(SECOND_CUPBOARD, handle<&S::secondCupboard>()),
    probeByState(PIANO, handle<&S::piano>()),
    onlyWhen(probe(MONSTER, handle<&S::examineMonster>(), MONSTER_REPLIES), WATCHING),
    onlyWhen(probe(SOLDIER_SPOT, say("Looks like the toy soldier is doing a great job", "in keeping it distracted!"),
                   NO_USE),
             DISTRACTED),
    onlyWhen(probe(REMAINS_SPOT, say("I almost feel bad for it..."), NO_USE), DEAD),
};
// Each row hands the click to a handler that picks, from monsterState, one of the hotspot values
// defined above and dispatches it.
constexpr Hotspot HOTSPOTS[] = {
    directByState(FIREPLACE_TOOLS, handle<&S::fireplaceTools>()),
    directByState(PLATE, handle<&S::plate>()),
    directByState(CLOCK_FACE, handle<&S::clockFace>()),
    directByState(CLOCK_DOOR, handle<&S::clockDoor>()),
    directByState(CLOCK, handle<&S::clock>()),
};

// ---- The room as the monster's state left it ----
constexpr Do LIE_DOWN = spin(SOLDIER, -90);
// Rows run in table order, so each create comes before the rows that act on CENTIPEDE or SOLDIER.
// For example, state 4 creates the body at (193, 60) and shows it Dead, lays the soldier down at
// -90 degrees, and recreates the remains at (303, 191).
constexpr Restore MONSTER_RESTORED[] = {
    {WATCHING, create(type::BODY, 154, 70, "Scene1", CENTIPEDE)},
    {WATCHING, shoutTo(CENTIPEDE, "_customEvent_IdleHead")},
    {DISTRACTED, create(type::BODY, 154, 70, "Scene1", CENTIPEDE)},
    {DISTRACTED, shoutTo(CENTIPEDE, "_customEvent_TurnRight")},
    {DISTRACTED, create(type::TOY_SOLDIER, 364, 160, "Scene1", SOLDIER)},
    {DISTRACTED, shoutTo(SOLDIER, "_customEvent_StartMoving")},
    {equals("Fogna_Status", 3), create(type::BODY, 154, 70, "Scene1", CENTIPEDE)},
    {equals("Fogna_Status", 3), shoutTo(CENTIPEDE, "_customEvent_IdleHead")},
    {equals("Fogna_Status", 3), create(type::TOY_SOLDIER, 364, 160, "Scene1", SOLDIER)},
    {equals("Fogna_Status", 3), LIE_DOWN},
    {DEAD, create(type::BODY, 193, 60, "Scene1", CENTIPEDE)},
    {DEAD, animate(CENTIPEDE, "Dead")},
    {DEAD, create(type::TOY_SOLDIER, 364, 160, "Scene1", SOLDIER)},
    {DEAD, LIE_DOWN},
    {DEAD, create(type::REMAINS, 303, 191, "Scene1")},
};
// Once the page has been picked up, every later entry recycles the note actor again.
constexpr Restore NOTE_RESTORED[] = {{when("JournalPage03_PickedUp"), recycle(NOTE)}};

// The room music with the silent ambience, unless it plays already (before the monster
// came, also during a chase).
constexpr Do QUIET_MUSIC[] = {
    stop(1),      loop({sound::RoomMusic, 1}),
    stop(4),      loop({sound::RoomMusicLayer, 4}),
    volume(4, 0), setText("BackgroundMusic", "Ingame10"),
};

// A function-local static, built on the first call and shared by the tweens of soldierFalls and
// headFlies.
const rt::Value& linear() {
  static const rt::Value value = platform::easingValue(platform::Ease::Linear);
  return value;
}

}  // namespace

// Tests 0 to 4 in turn and returns the first match; any other value (say 2.5, or no number) gives
// -1. In the handlers below, -1 matches no branch and the click does nothing.
int S::monsterState() {
  for (int state = 0; state <= 4; ++state)
    if (holdsNumberEqualTo(attribute("Fogna_Status"), state)) return state;
  return -1;
}

void S::init() {
  createPointer();
  // Snapshot off: this room records its scene with CanTakeSnapshot false.
  recordScene(false);
  createClickProbe();
  // The arrival runs only on the visit after Escaped_From_vero is set while the monster has not
  // yet come; arrivalEnds later moves the state to 1.
  if (attributeIsTrue("Escaped_From_vero") && monsterState() == 0) run(ARRIVAL);
  // The body takes the room as Script&. 100 ms after init, state 0 restarts the quiet music only
  // if BackgroundMusic is not already Ingame10. Every other state, including -1, keeps Ingame11.
  // The autosave follows in both cases.
  later(*this, 100, [](Script& room) {
    if (monsterState() == 0) {
      if (attributeText("BackgroundMusic") != "Ingame10")
        for (const auto& row : QUIET_MUSIC) perform(room, row);
    } else {
      keepRoomMusic(Music::Ingame11);
    }
    autosave();
  });
  // Restored before the listeners are registered, so the monster and soldier actors exist when
  // clicks can reach them.
  restore(MONSTER_RESTORED);
  // The side table moves down a layer only when it exists and is live.
  if (auto actor = Script::getActor(SIDE_TABLE); actor && isLive(*actor)) actor->moveDown();
  // Entering while Chased is true sets Cutscene at once and starts the chase death 500 ms later,
  // reaching the room through the delayed step's room parameter.
  if (attributeIsTrue("Chased")) {
    setAttribute("Cutscene", rt::Value(true));
    later(*this, 500, [](S& room) { room._customEvent_ChaseDeath(); });
  }
  restore(NOTE_RESTORED);
  // The click regions are registered before the state-chosen hotspots, then the clock's cut-scene
  // steps, the click probe, the pointer follower and the hover labels.
  listen(CLICK_REGIONS);
  listen(HOTSPOTS);
  listenCutsceneSteps(CLOCK_STEPS);
  placeClickProbeOnRelease();
  followPointer();
  showHoverLabels(HOVER);
}

// ---- The arrival ----

void S::recycleFirstHead() { recycleLiveActorsOfType(type::FIRST_HEAD); }

// Ends the arrival: the cut-scene ends, saving is allowed again, the monster is watching (state
// 1), and music channels 1 and 4 fade in. BackgroundMusic becomes Ingame11, which later entries
// keep through keepRoomMusic.
void S::arrivalEnds() {
  act(setFlag("Cutscene", false));
  act(setFlag("Can_Save", true));
  act(setNumber("Fogna_Status", 1));
  act(musicFadeIn(1, 1));
  act(musicFadeIn(4, 1));
  act(setText("BackgroundMusic", "Ingame11"));
}

// ---- The monster ----

// The two examine replies alternate, starting with the first on every entry.
void S::examineMonster() {
  // The field flips and is written back under its name. On entry it is false, so the first click
  // sets it true and shows the first line; the next sets it false and shows the second.
  assign(*this, "_CentipedeExam", _CentipedeExam, !_CentipedeExam);
  act(_CentipedeExam ? say("What the hell is this? I must be having", "a nightmare... this can't be real!")
                     : say("I don't think it can see me, but I'd better try to make",
                           "no noise at all - I believe it can hear just fine."));
}

// Giving the watching monster the wind-up soldier runs the distraction chain.
void S::distract() { run(DISTRACTION); }

// Any selected item only gets NO_USE and is put back; the tools themselves are never used with an
// item.
void S::fireplaceTools() {
  if (itemSelected()) {
    act(NO_USE);
    return deselect();
  }
  const int state = monsterState();
  // States 0 and 4 describe the tools, state 2 starts the theft chain, and states 1 and 3 do
  // nothing.
  if (state == 0 || state == 4) act(say("A set of fireplace tools."));
  if (state == 2) run(THEFT);
}

// Reads the soldier through the named field and turns it to -90 over 0.5 s, the angle LIE_DOWN
// restores on later entries.
void S::soldierFalls() {
  if (auto soldier = getField("_ToySoldier").as<com::quentyl::models::Actor>(); soldier && isLive(*soldier))
    soldier->spinTo(-90, 0.5, linear());
}

void S::_customEvent_IncreaseDeathCounter() { act(countDeath(4)); }

// ---- The monster's death ----

void S::_customEvent_FognaDeath() { run(MONSTER_DIES); }

// The head is doubled at once, then shrinks and turns as it flies up.
void S::headFlies() {
  // Does nothing if the uncle's head is missing or no longer live.
  auto head = _UncleHead;
  if (!head || !isLive(*head)) return;
  // A zero-length tween doubles the head at once, then over 2 s it shrinks to half size and turns
  // 340 degrees while the impulse at -90 carries it off.
  head->growTo(2, 2, 0, linear());
  head->growTo(0.5, 0.5, 2, linear());
  head->spinBy(340, 2, linear());
  head->applyImpulseInDirection(-90, 305);
}

void S::_customEvent_FognaVomit() {
  // The remains row matches the one MONSTER_RESTORED uses for state 4, so a later visit finds them
  // in the same place.
  act(create(type::DENTURES, 284, 101, "Scene2", DENTURES));
  act(create(type::REMAINS, 303, 191, "Scene1"));
  if (_Dentures && isLive(*_Dentures)) {
    _Dentures->applyImpulseInDirection(80, 20);
    _Dentures->setAngularVelocity(0.43633231299856945);
  }
  // One second later the dentures stop rotating and float; the step is skipped if they are gone by
  // then.
  later(*this, 1000, [](S& room) {
    auto dentures = room._Dentures;
    if (!dentures || !isLive(*dentures)) return;
    dentures->disableRotation();
    dentures->setIgnoreGravity(true);
  });
}

// ---- The furniture ----

void S::plate() {
  const int state = monsterState();
  if (state == 0 || state == 4) return dispatch(*this, PLATE_REACHABLE);
  // States 1 to 3 are blocked; -1 matches neither branch and gets no answer.
  if (state >= 1) dispatch(*this, BEHIND_THE_MONSTER);
}

void S::firstCupboard() {
  const int state = monsterState();
  if (state == 0 || state == 4) return dispatch(*this, CUPBOARD_REACHABLE);
  if (state >= 1) dispatch(*this, BEHIND_THE_MONSTER);
}

// While the monster watches the soldier this cupboard gives no answer at all.
void S::secondCupboard() {
  const int state = monsterState();
  if (state == 0 || state == 4) return dispatch(*this, CUPBOARD_REACHABLE);
  // State 2 matches neither branch, which is what keeps this cupboard silent.
  if (state == 1 || state == 3) dispatch(*this, BEHIND_THE_MONSTER);
}

void S::armchair() {
  if (attributeIsTrue("JournalPage03_PickedUp")) {
    act(say("Nothing else below the cushion apart from dirt", "and breadcrumbs."));
    return;
  }
  // The flag is set before the note is recycled, so NOTE_RESTORED and the first branch take over
  // on every later click and entry.
  act(setFlag("JournalPage03_PickedUp", true));
  act(recycle(NOTE));
  act(tellText("Inventory_Behaviour", "_customBlock_SceneNotePickup", "Note"));
  act(say("There was a note behind the cushion of the chair!"));
}

// ---- The grandfather clock ----

void S::clockFace() {
  // State 0 says the clock has stopped, state 4 has nothing more, state 2 warns, and states 1 and
  // 3 are blocked by the monster.
  const int state = monsterState();
  if (state == 0) return dispatch(*this, CLOCK_FACE_STOPPED);
  if (state == 4) return dispatch(*this, CLOCK_FACE_AFTER);
  if (state == 2) return dispatch(*this, CLOCK_WATCHED);
  if (state >= 1) dispatch(*this, CLOCK_BLOCKED);
}

void S::clockDoor() {
  const int state = monsterState();
  // The clock's door and body follow the same split, except that states 0 and 4 share one answer.
  if (state == 0 || state == 4) return dispatch(*this, CLOCK_DOOR_REACHABLE);
  if (state == 2) return dispatch(*this, CLOCK_WATCHED);
  if (state >= 1) dispatch(*this, CLOCK_BLOCKED);
}

void S::clock() {
  const int state = monsterState();
  if (state == 0 || state == 4) return dispatch(*this, CLOCK_REACHABLE);
  if (state == 2) return dispatch(*this, CLOCK_WATCHED);
  if (state >= 1) dispatch(*this, CLOCK_BLOCKED);
}

// ---- The piano ----

void S::piano() {
  // Unknown states (-1) fall to the default and do nothing.
  switch (monsterState()) {
    case 0: return dispatch(*this, PIANO_UNTOUCHED);
    case 1:
    case 3: return dispatch(*this, PIANO_LISTENED_TO);
    case 2: return dispatch(*this, PIANO_WATCHED);
    case 4: return dispatch(*this, PIANO_AFTER);
    default: return;
  }
}

// The monster listens: four plays are answered, the fifth wakes it. The count lasts
// the visit.
void S::playPiano() {
  // The counter starts at 0 on each visit and is never reset. Clicks one to four raise it to 1, 2,
  // 3 and 4 and describe the piano; the fifth finds 4 > 3 and wakes the monster, as does any later
  // click.
  if (_PianoClickCount > 3) return wakeMonster();
  assign(*this, "_PianoClickCount", _PianoClickCount, _PianoClickCount + 1);
  act(AUNTYS_PIANO);
}

void S::wakeMonster() { run(PIANO_WAKES_IT); }

// ---- The chase death ----

void S::_customEvent_ChaseDeath() { runChaseDeath(DEATHS); }

// Besides the listened tables, every hotspot value a handler dispatches is listed through one(),
// so the check covers what code picks at run time.
kit::RoomTables S::tables() const {
  // The rows the handlers do in code, the scene actor init moves down, and the type of
  // the first head, whose actors the arrival recycles.
  static constexpr Do HANDLER_ROWS[] = {create(type::DENTURES, 284, 101, "Scene2", DENTURES),
                                        create(type::REMAINS, 303, 191, "Scene1"), recycle(NOTE)};
  // The side table moved in init and the first head's type, whose actors recycleFirstHead removes,
  // are named here for the check.
  static constexpr int32_t ACTORS[] = {SIDE_TABLE};
  static constexpr int32_t TYPES[] = {type::FIRST_HEAD};
  return {.hover = {HOVER},
          .hotspots = {CLICK_REGIONS, HOTSPOTS, one(PLATE_REACHABLE), one(BEHIND_THE_MONSTER), one(CUPBOARD_REACHABLE),
                       one(CLOCK_FACE_STOPPED), one(CLOCK_FACE_AFTER), one(CLOCK_DOOR_REACHABLE), one(CLOCK_REACHABLE),
                       one(CLOCK_BLOCKED), one(CLOCK_WATCHED), one(PIANO_UNTOUCHED), one(PIANO_LISTENED_TO),
                       one(PIANO_AFTER), one(PIANO_WATCHED)},
          .restore = {MONSTER_RESTORED, NOTE_RESTORED},
          .cutscenes = {CLOCK_STEPS},
          .timelines = {ARRIVAL, DISTRACTION, THEFT, MONSTER_DIES, PIANO_WAKES_IT},
          .deaths = {&DEATHS},
          .actions = {QUIET_MUSIC, HANDLER_ROWS},
          .code = {{.actors = ACTORS, .types = TYPES}}};
}

// Binds each field to its attribute name and the four custom events to their handlers.
RT_SCRIPT(S, "scripts.SceneEvents_35", com::quentyl::behavior::SceneScript) {
  // The two debug attributes give their field name explicitly, since their attribute names differ
  // from the fields.
  c.attribute("Piano", &S::_Piano)
      .attribute("Centipede", &S::_Centipede)
      .attribute("ToySoldier", &S::_ToySoldier)
      .attribute("Image", &S::_Image)
      .attribute("ImageInstance", &S::_ImageInstance)
      .attribute("HeadImageInstance", &S::_HeadImageInstance)
      .attribute("HeadImage", &S::_HeadImage)
      .attribute("HeadActor", &S::_HeadActor)
      .attribute("Counter", &S::_Counter)
      .attribute("Dentures", &S::_Dentures)
      .attribute("debug-headWidth", "_debugheadWidth", &S::_debugheadWidth)
      .attribute("debug-headHeight", "_debugheadHeight", &S::_debugheadHeight)
      .attribute("UncleHead", &S::_UncleHead)
      .attribute("CutsceneDialog", &S::_CutsceneDialog)
      .attribute("Shadow", &S::_Shadow)
      .attribute("ClickActor", &S::_ClickActor)
      .attribute("SceneData", &S::_SceneData)
      .attribute("PianoClickCount", &S::_PianoClickCount)
      .attribute("Cursor", &S::_Cursor)
      .attribute("CentipedeExam", &S::_CentipedeExam)
      .event("FognaDeath", &S::_customEvent_FognaDeath)
      .event("FognaVomit", &S::_customEvent_FognaVomit)
      .event("IncreaseDeathCounter", &S::_customEvent_IncreaseDeathCounter)
      .event("ChaseDeath", &S::_customEvent_ChaseDeath);
}

}  // namespace scripts
