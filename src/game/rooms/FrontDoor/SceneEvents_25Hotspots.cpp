// The front-door side's hotspots: what the pointer names and what each click does. The
// door, the window, the umbrella stand and the luggage answer by the story: before the
// escape from the aunt the player has only just arrived; after it the house is a trap.

#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/GameValues.h"
#include "game/kit/MirrorReplies.h"
#include "game/kit/RoomExit.h"
#include "game/kit/RoomLines.h"
#include "game/kit/Timeline.h"
#include "game/rooms/FrontDoor/SceneEvents_25.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_25;
using namespace front_door;

namespace {

// One label per region. The closed and open luggage rows take turns on the Hall2_LuggageOpen flag,
// so the luggage is named "Luggage" until it is opened and by the open row after.
constexpr HoverRow HOVER[] = {
    {WAY_BACK, "Turn around"},
    {WAY_BACK_TOO, "Turn around"},
    {PORTRAIT, "Painting"},
    {MIRROR, "Mirror"},
    {LUGGAGE, "Luggage", unless("Hall2_LuggageOpen")},
    {OPEN_LUGGAGE, "Loggage", when("Hall2_LuggageOpen")},
    {FRONT_DOOR, "Door"},
    {WINDOW, "Glass"},
    {UMBRELLA_STAND, "Umbrella stand"},
};

// Both WAY_BACK and WAY_BACK_TOO leave through this exit to the main hall, with sound::DoorA.
constexpr RoomExit TO_HALL{.target = sceneName(kSceneHall), .sound = sound::DoorA};

// ---- The front door and the barred window ----
constexpr Do WRONG_KEY = say("It's not the right key!");
constexpr Do DOESNT_FIT = say("The key doesn't fit.");
constexpr Do TOO_STURDY = say("It's no use, the door is too sturdy!");
// Rows are keyed by item name, and several items share one line: both drawer and bathroom keys get
// DOESNT_FIT, the studio door and car keys get WRONG_KEY, the paperweight and shovel get
// TOO_STURDY.
constexpr Reply DOOR_REPLIES[] = {
    {"Hammer", say("This hammer is too small to do any damage", "to the door.")},
    {"LetterOpener", say("It's for opening letters, not doors!")},
    {"Screwdriver", say("I can't see any screws.")},
    {"Paperweight", TOO_STURDY},
    {"StudioDrawerKey", DOESNT_FIT},
    {"StudioDoorKey", WRONG_KEY},
    {"DoorHandle", say("The door already has an handle...")},
    {"BathroomKey", DOESNT_FIT},
    {"CarKey", WRONG_KEY},
    {"Matches", say("One match is not enough to set the door on fire.")},
    {"Shovel", TOO_STURDY},
    {"Wrench", say("There are no bolts on the door.")},
};
// frontDoor dispatches this once Escaped_From_vero is true, when the house has become a trap.
constexpr Hotspot LOCKED_DOOR =
    direct(FRONT_DOOR, say("The door is locked!", "I need to find another way out!"), DOOR_REPLIES);
// Before the escape, with no reply table, so every click on the door gets this same line.
constexpr Hotspot JUST_ARRIVED = direct(FRONT_DOOR, say("I just reached, why should I leave already?"));

constexpr Do BARS = say("No point in breaking the glass. Those metal ", "bars will still block the way out.");
// Five force tools share BARS; only the screwdriver has a line of its own.
constexpr Reply WINDOW_REPLIES[] = {
    {"Hammer", BARS}, {"LetterOpener", BARS}, {"Paperweight", BARS},
    {"Shovel", BARS}, {"Wrench", BARS},       {"Screwdriver", say("I don't see any screws.")},
};
// Only window() dispatches this, and only after the escape.
constexpr Hotspot BARRED_WINDOW = direct(
    WINDOW, say("Even if I break the glass, there are still those", "metal bars blocking the way."), WINDOW_REPLIES);

// ---- The portrait and the mirror ----
constexpr Do RUIN_PAINTING = say("I don't want to ruin the painting.");
// The portrait has no handler: its HOTSPOTS row uses these replies directly.
constexpr Reply PORTRAIT_REPLIES[] = {
    {"Brush", say("I'm not a painter.")},
    {"Hammer", say("I don't want to break it.")},
    {"LetterOpener", say("I don't want to ruin it.")},
    {"Paint", RUIN_PAINTING},
    {"Screwdriver", RUIN_PAINTING},
    {"BrushWithPaint", RUIN_PAINTING},
    {"Coal", RUIN_PAINTING},
    {"Rat", say("It's just going to nibble it.")},
    {"Matches", say("I don't want to set it on fire.")},
    {"Scissors", say("I have no reason to ruin the painting.")},
};
// The mirror's replies come from the shared mirrorReplies table chosen by Mirror::FrontDoor.
constexpr auto MIRROR_REPLIES = mirrorReplies<Mirror::FrontDoor>();

// ---- The umbrella stand: journal page 11 lies in it ----
constexpr Hotspot DUSTY_STAND = direct(UMBRELLA_STAND, say("An old umbrella stand. It's covered in dust."));
// umbrellaStand uses OLD_STAND before the escape, and DUSTY_STAND after it once the note is found
// or while an item is held.
constexpr Hotspot OLD_STAND = direct(UMBRELLA_STAND, say("An old umbrella stand."));

// ---- The luggage: opened after the escape, then the sock and the thread ----
constexpr Do NO_NEED_TO_BREAK = say("There is no need to break it, I just need", "to unzip it...");
constexpr Do LIKE_ITS_COLOUR = say("I like it's color, I don't want to paint it.");
constexpr Do NO_FIRE = say("I don't want to set the house on fire...", "with me in it!");
// Dispatched through UNPACKED_LUGGAGE only when an item is held after the escape and before the
// luggage is opened.
constexpr Reply CLOSED_LUGGAGE_REPLIES[] = {
    {"Hammer", NO_NEED_TO_BREAK},
    {"LetterOpener", NO_NEED_TO_BREAK},
    {"Screwdriver", NO_NEED_TO_BREAK},
    {"Paperweight", NO_NEED_TO_BREAK},
    {"Paint", LIKE_ITS_COLOUR},
    {"BrushWithPaint", LIKE_ITS_COLOUR},
    {"Matches", NO_FIRE},
};
constexpr Do ALREADY_OPEN = say("It's already open.");
// The same items as the closed table, but the force tools now answer ALREADY_OPEN.
constexpr Reply OPEN_LUGGAGE_REPLIES[] = {
    {"Hammer", ALREADY_OPEN},      {"LetterOpener", ALREADY_OPEN}, {"Screwdriver", ALREADY_OPEN},
    {"Paperweight", ALREADY_OPEN}, {"Paint", LIKE_ITS_COLOUR},     {"BrushWithPaint", LIKE_ITS_COLOUR},
    {"Matches", NO_FIRE},
};
// The luggage opens behind the shadow, timed from the fade to black at 4000 ms.
constexpr auto OPENING =
    timeline(at(0, setFlag("Cutscene", true)), at(0, setFlag("Hall2_LuggageOpen", true)),
             at(0, say("It's my luggage. Let's see maybe I packed something", "that might help.")),
             at(4000, create(actor::Shadow, 0, 0, "PauseLayer", SHADOW)), at(4000, fadeTo(SHADOW, 0, 0)),
             at(4000, fadeTo(SHADOW, 1, 1)), at(5000, effect({LUGGAGE_UNZIPS, 17})),
             at(7000, animate(sceneActor(LUGGAGE_ACTOR), "Open")).from(4000),
             at(7000, place(sceneActor(LUGGAGE_ACTOR), 50, 175)).from(4000), at(7000, fadeTo(SHADOW, 0, 1)).from(4000),
             at(8000, say("Let's see...")), at(8000, setFlag("Cutscene", false)));
// The plain answer is nothing() because luggage() runs OPENING for an empty-handed click instead
// of dispatching this.
constexpr Hotspot UNPACKED_LUGGAGE = direct(LUGGAGE, nothing(), CLOSED_LUGGAGE_REPLIES);
// Before the escape every click on the luggage gets this line.
constexpr Hotspot TOO_TIRED = direct(LUGGAGE, say("That's my luggage. I'm too tired", "now, I'll unpack later."));
// luggageContents dispatches this only when an item is held; empty-handed clicks are handled in
// code.
constexpr Hotspot LUGGAGE_CONTENTS = direct(OPEN_LUGGAGE, nothing(), OPEN_LUGGAGE_REPLIES);

// ---- The hotspots, in the order the room registers them ----
constexpr Hotspot HOTSPOTS[] = {
    directByState(FRONT_DOOR, handle<&S::frontDoor>()),
    direct(WAY_BACK, leave(TO_HALL)),
    direct(WAY_BACK_TOO, leave(TO_HALL)),
    direct(PORTRAIT, say("\"Portrait of Count Amadeus III of Redezadi\"", "Oil on canvas, 1784 - by Zazavi' Vov Arev."),
           PORTRAIT_REPLIES),
    direct(MIRROR, say("It's an old dirty mirror."), MIRROR_REPLIES),
    directByState(UMBRELLA_STAND, handle<&S::umbrellaStand>()),
    directByState(LUGGAGE, handle<&S::luggage>()),
    directByState(OPEN_LUGGAGE, handle<&S::luggageContents>()),
    directByState(WINDOW, handle<&S::window>()),
};

// The story switch read by the door, window, umbrella stand and luggage handlers.
bool escaped() { return attributeIsTrue("Escaped_From_vero"); }

}  // namespace

// Both return spans over namespace-scope arrays, so the views stay valid for the program's life.
std::span<const HoverRow> S::hoverLabels() { return HOVER; }
std::span<const Hotspot> S::hotspots() { return HOTSPOTS; }

// Lists HOTSPOTS plus each alternative Hotspot the handlers can dispatch, wrapped by one(), and
// the OPENING timeline; tables() adds the cut-scene, first line, death plan and luggage rows.
RoomTables S::hotspotTables() {
  return {.hover = {HOVER},
          .hotspots = {HOTSPOTS, one(LOCKED_DOOR), one(JUST_ARRIVED), one(BARRED_WINDOW), one(DUSTY_STAND),
                       one(OLD_STAND), one(UNPACKED_LUGGAGE), one(TOO_TIRED), one(LUGGAGE_CONTENTS)},
          .timelines = {OPENING}};
}

// Picks the door's whole hotspot, replies included, by the escape flag.
void S::frontDoor() { dispatch(*this, escaped() ? LOCKED_DOOR : JUST_ARRIVED); }

void S::window() {
  // There is no else: before the escape a click on the window does nothing.
  if (escaped()) dispatch(*this, BARRED_WINDOW);
}

// The note is found by the first click with nothing held after the escape. A page
// never written reads as not found.
void S::umbrellaStand() {
  // Before the escape the stand is only described and the note cannot be found.
  if (!escaped()) return dispatch(*this, OLD_STAND);
  const rt::Value page = attribute("JournalPage11_Status");
  // A page never written, or holding a non-number, reads as not found; a status of 1 or more is
  // found.
  const bool found = holdsNumber(page) && numberOf(page) >= 1;
  // Holding an item gets the dusty line too, so the note is taken only by an empty-handed click.
  if (found || itemSelected()) return dispatch(*this, DUSTY_STAND);
  // The status is set first, so any later click takes the found branch above.
  act(setNumber("JournalPage11_Status", 1));
  act(tellText("Inventory_Behaviour", "_customBlock_SceneNotePickup", "Note2"));
  act(say("There was a crumpled note inside the umbrella", "stand... I wonder who put it in there?"));
  act(tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems"));
}

void S::luggage() {
  if (!escaped()) return dispatch(*this, TOO_TIRED);
  // Once open, clicks on the closed region do nothing; the OPEN_LUGGAGE region answers instead.
  if (attributeIsTrue("Hall2_LuggageOpen")) return;
  if (itemSelected()) return dispatch(*this, UNPACKED_LUGGAGE);
  // OPENING sets Hall2_LuggageOpen at 0 ms, so a second click while it runs stops at the check
  // above.
  run(OPENING);
}

void S::luggageContents() {
  // Guards against clicks on the open region before the luggage is opened.
  if (!attributeIsTrue("Hall2_LuggageOpen")) return;
  if (itemSelected()) return dispatch(*this, LUGGAGE_CONTENTS);
  // Empty-handed clicks take the sock, then the thread, then the fallback line: three clicks pass
  // through the three branches in order, both items added at (84, 170).
  if (!attributeIsTrue("Sock_PickedUp") && !attributeIsTrue("Thread_PickedUp")) {
    act(setFlag("Sock_PickedUp", true));
    act(say("Hey, that's my lucky sock! I'd better take it with me,", "I will need all the luck I can take."));
    act(addToInv("Sock", 84, 170));
  } else if (attributeIsTrue("Sock_PickedUp") && !attributeIsTrue("Thread_PickedUp")) {
    act(setFlag("Thread_PickedUp", true));
    act(say("\"Emergency sewing kit\". I forgot I had this in my", "luggage!"));
    act(addToInv("Thread", 84, 170));
  } else {
    act(say("Nothing useful in here. I really packed in a rush and", "only brought some clothes with me."));
  }
}

}  // namespace scripts
