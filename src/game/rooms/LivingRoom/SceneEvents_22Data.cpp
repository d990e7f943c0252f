// The living room's tables: hover labels, hotspots with their replies, the pieces of
// the room restored on entry, the bookcase's cut-scene.

#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/RoomExit.h"
#include "game/rooms/LivingRoom/Ids.h"
#include "game/rooms/LivingRoom/SceneEvents_22.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_22;

namespace {

using namespace living_room;

// ---- Exits: during the room's own chase (5, 105) the hall door is the way out and the
// way right is shut; during any other chase the hall door leads into the chaser.
constexpr CodeRule HALL_WHILE_CHASED[] = {isCode(5, LEAVES), isCode(105, LEAVES), otherwise(DIES)};
constexpr CodeRule RIGHT_WHILE_CHASED[] = {isCode(5, STAYS), isCode(105, STAYS), otherwise(LEAVES)};
// Both exits play DoorA; unlike the pantry's exit, they set no doorCloses.
constexpr RoomExit TO_HALL{.target = sceneName(kSceneHall), .sound = sound::DoorA, .whileChased = HALL_WHILE_CHASED};
constexpr RoomExit TO_RIGHT{
    .target = sceneName(kSceneSecondLivingRoom), .sound = sound::DoorA, .whileChased = RIGHT_WHILE_CHASED};

// showHoverLabels shows the label of the first row, in this order, whose region holds the cursor,
// so where regions overlap the earlier row wins.
constexpr HoverRow HOVER_ROWS[] = {
    {TO_HALL_DOOR, "To hall"}, {BOOKCASE, "Bookcase"}, {DRAWER, "Bookcase door"}, {PLANT, "Plant"},
    {NEWSPAPER, "Newspaper"},  {RADIO, "Radio"},       {CURTAIN, "Curtain"},      {WAY_RIGHT, "Go right"},
};

// Shared by the bookcase and the open drawer as the reply to the matches.
constexpr Do FIRE = say("I don't want to set the house on fire...", "especially while I'm inside!");
constexpr Do BARS = say("Even if I break the window, metal bars", "are blocking the way out.");
constexpr Reply CURTAIN_REPLIES[] = {
    {"Hammer", BARS},
    {"Paperweight", BARS},
    {"Shovel", BARS},
    {"Brick", BARS},
    {"Scissors", say("There is no point in cutting the curtain.")},
};
constexpr Reply BOOKCASE_REPLIES[] = {
    {"Matches", FIRE},
    {"Magazine", say("No, I like it, I don't want to put", "it in the bookcase.")},
    {"Scissors", say("I have no reason to cut them.")},
    {"Glue", say("It's not nice to ruin works of literature! ")},
};

// Probe rows react when the click probe, moved to the release point, enters the region; direct
// rows react to the mouse on the region itself. The drawer, newspaper and plant rows hand over to
// handlers that read the room's flags before replying.
constexpr Hotspot HOTSPOT_ROWS[] = {
    probe(CURTAIN, say("Metal bars are installed in front of the window.", "When did they become so paranoid?"),
          CURTAIN_REPLIES),
    probe(BOOKCASE, handle<&S::bookcase>(), BOOKCASE_REPLIES),
    probeByState(DRAWER, handle<&S::bookcaseDoor>()),
    probeByState(NEWSPAPER, handle<&S::newspaper>()),
    direct(TO_HALL_DOOR, leave(TO_HALL)),
    direct(WAY_RIGHT, leave(TO_RIGHT)),
    direct(RADIO, handle<&S::takeRadio>()),
    directByState(PLANT, handle<&S::plant>()),
};

// ---- The drawer at the bottom of the bookcase ----
constexpr Do ALREADY_OPEN = say("It's already open.");
constexpr Do NO_FORCE = say("No need to force it, it's already open.");
// Used only by DRAWER_OPEN; the shut drawer has no item replies.
constexpr Reply OPEN_DRAWER_REPLIES[] = {
    {"Hammer", NO_FORCE},
    {"LetterOpener", NO_FORCE},
    {"Paperweight", NO_FORCE},
    {"StudioDrawerKey", ALREADY_OPEN},
    {"StudioDoorKey", ALREADY_OPEN},
    {"BathroomKey", ALREADY_OPEN},
    {"CarKey", ALREADY_OPEN},
    {"Rat", say("It would be cruel to close it in there!")},
    {"Matches", FIRE},
};

// ---- The plant, by Mandrake_State ----
constexpr Do BREAK_VASE = say("I don't want to break the vase.");
constexpr Do NO_NEED = say("There is no need for this anymore.");
constexpr Do NOT_HERE = say("This isn't a great place for doing this...");
// The two ways on from the withered plant: TeaCup2 pours the tea and sets state 1, while TeaCup3
// pours water and leaves the state at 0.
constexpr Reply WITHERED_REPLIES[] = {
    {"TeaCup2", handle<&S::pourTea>()},
    {"Hammer", BREAK_VASE},
    {"Paperweight", BREAK_VASE},
    {"MrBeef", say("I don't think this will help the plant recover.")},
    {"Scissors", say("I have no reason to cut the plant. ")},
    {"TeaCup1", say("The empty cup won't help...")},
    {"TeaCup3", handle<&S::pourWater>()},
};
// No pouring here: at state 1 the revival follows on the next entry, not from another cup.
constexpr Reply RECOVERING_REPLIES[] = {
    {"Hammer", BREAK_VASE},
    {"Paperweight", BREAK_VASE},
    {"MrBeef", say("I don't think this will help the plant recover.")},
    {"Scissors", say("I have no reason to cut the plant. ")},
    {"TeaCup1", say("The empty cup won't help...")},
};
// Clicking the revived plant pulls it out through pullPlant; the cups are no longer needed.
constexpr Reply REVIVED_REPLIES[] = {
    {"Hammer", BREAK_VASE},
    {"Paperweight", BREAK_VASE},
    {"MrBeef", say("The plant just managed to recover,", "I don't want to kill it!")},
    {"Scissors", say("I won't need the scissors for this.")},
    {"TeaCup2", NO_NEED},
    {"TeaCup3", NO_NEED},
};
constexpr Reply DIRT_REPLIES[] = {
    {"Hammer", BREAK_VASE}, {"Paperweight", BREAK_VASE}, {"TeaCup2", NO_NEED},
    {"Hair", NOT_HERE},     {"TeaCup3", NO_NEED},        {"GluedMonkey", NOT_HERE},
};
// Indexed by Mandrake_State through plant(): rows 0 to 3 are withered, recovering, revived and
// dirt, and the last row answers any other value.
constexpr Hotspot PLANT_ROWS[] = {
    direct(PLANT, handle<&S::examineWitheredPlant>(), WITHERED_REPLIES),
    direct(PLANT, say("Weird, I think the plant is starting to regain its", "color!"), RECOVERING_REPLIES,
           say("I can't use these two items together")),
    direct(PLANT, handle<&S::pullPlant>(), REVIVED_REPLIES),
    direct(PLANT, say("There is only some dirt left in the vase."), DIRT_REPLIES),
    direct(PLANT, say("It's a vase with some soil in it. There is a withered", "old plant in it.")),
};

// ---- Restored on entry ----
constexpr Restore RESTORE_ROWS[] = {
    {when("Living1PuzzleSolved"), animate(DRAWER_DOOR, "Open")},
    {when("Living1PuzzleSolved"), place(DRAWER_DOOR, 86, 144)},
    {when("Radio_PickedUp"), recycle(THE_RADIO)},
    {when("Radio_PickedUp"), dropRegion(RADIO)},
    {equals("Mandrake_State", 1, unless("Chased")), handle<&S::revive>()},
    {equals("Mandrake_State", 2), animate(THE_PLANT, "Animation 1")},
    {equals("Mandrake_State", 3), animate(THE_PLANT, "Animation 0")},
    {when("JournalPage09_PickedUp"), recycle(THE_NEWSPAPER)},
    {when("JournalPage09_PickedUp"), dropRegion(NEWSPAPER)},
};

// ---- The bookcase's cut-scene: a click closes the line, the close-up 1000 ms later ----
constexpr auto TO_CLOSE_UP = timeline(
    at(1000, setText("Next_Scene", sceneName(kSceneBookShelf))), at(1000, setFlag("Cutscene", false)),
    at(1000, setFlag("Can_Save", true)), at(1000, fadeOut(1, 2.0)),
    at(1000, tell("Inventory_Behaviour", "_customBlock_TransitionZoomEffect", 145, 100, 50, 1)),
    at(1000, switchTo(kSceneLoading, 1.0, 0.3)), at(1500, stopHeartbeat()), at(1500, play({sound::DoorA, 10})));
// The only cut-scene row, cued by startBookcaseCutscene with code 1. TO_CLOSE_UP names the
// book-shelf close-up as the next scene, turns Cutscene off and saving on, and then switches to
// the loading scene.
constexpr CutsceneStep CUTSCENE_ROWS[] = {{.code = 1, .stop = true, .next = 2, .then = TO_CLOSE_UP}};

}  // namespace

// The spans view this file's static arrays and stay valid for the program's life.
const std::span<const HoverRow> S::HOVER = HOVER_ROWS;
const std::span<const Hotspot> S::HOTSPOTS = HOTSPOT_ROWS;
const std::span<const Restore> S::RESTORE = RESTORE_ROWS;
const std::span<const CutsceneStep> S::CUTSCENE = CUTSCENE_ROWS;
// A description only, with no item replies, until Living1PuzzleSolved makes bookcaseDoor pick
// DRAWER_OPEN.
const Hotspot S::DRAWER_SHUT = direct(DRAWER, say("Something is holding the door,", "but I don't see any keyholes."));
// takeKey gives the key once and afterwards reports the drawer empty.
const Hotspot S::DRAWER_OPEN = direct(DRAWER, handle<&S::takeKey>(), OPEN_DRAWER_REPLIES);
const std::span<const Hotspot> S::PLANT_BY_STATE = PLANT_ROWS;

}  // namespace scripts
