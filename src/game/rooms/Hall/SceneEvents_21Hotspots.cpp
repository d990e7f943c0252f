// The main hall's hotspots: what the pointer names, what each click does with and
// without an item, and the four ways out. While the aunt is in the hall
// (Chased_By_Vero) most hotspots kill the player whatever they hold; the coat hanger is
// the escape.

#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/CutsceneDriver.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/RoomExit.h"
#include "game/kit/RoomLines.h"
#include "game/rooms/Hall/SceneEvents_21.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_21;
using namespace hall;

namespace {

// The reply to any held item on the dining-room door; both dining-door rows take it as their third
// argument.
constexpr Do NO_USE = say("I can't use these two items together");
// Drops the held item. ESCAPE runs it at time 0, so whatever the player held when the aunt came is
// no longer selected.
constexpr Do DESELECT = setText("Selected_Item", "none");
// Asks Inventory_Behaviour to run _customEvent_EvalSelectedItems. takeNote sends it last, after
// the note has gone to the inventory.
constexpr Do REEVALUATE = tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems");
// A cut-scene a hotspot starts waits for its first click from 300 ms on.
constexpr int32_t CUE_AFTER_MS = 300;

// ---- Hover labels and the lens ----
constexpr HoverRow HOVER[] = {
    {PAINTING, "Painting"},
    {WALLPAPER, "Wallpaper", unless("Corridor3_Wallpaper_Removed")},
    {GLYPH, "Glyph", when("Corridor3_Wallpaper_Removed")},
    {LIVING_ROOM, "To livingroom"},
    {CLOSET, "Closet door"},
    {STAIRS, "Stairs"},
    {DINING_DOOR, "Dining room door"},
    {HANGER, "Coathanger", unless("Escaped_From_vero")},
    {COAT, "Coat", fieldIs<&S::_CoatExists>()},
    {TURN_AROUND, "Turn around"},
    {FIREPLACE, "Fireplace"},
    {MATCHBOX, "Matchbox"},
};

// The lens names only two things: the glyph once the wallpaper is off, and the matchbox until the
// matches are picked up.
constexpr LensRow LENS[] = {
    {GLYPH, "Glyph", when("Corridor3_Wallpaper_Removed")},
    {MATCHBOX, "Matchbox", unless("Matches_PickedUp")},
};

// ---- Ways out ----
// During a monster chase the living room is death on the codes of the living room's
// chase, and a dead end on those of the aunt's second chase; the stairs are death on
// the codes of the chases that came down them.
constexpr CodeRule LIVING_ROOM_WHILE_CHASED[] = {isCode(5, DIES), isCode(105, DIES), isCode(6, STAYS),
                                                 isCode(106, STAYS), otherwise(LEAVES)};
// For example, while chased, code 15 or 115 means death on the stairs, and code 5 falls through to
// LEAVES.
constexpr CodeRule STAIRS_WHILE_CHASED[] = {between(10, 22, DIES), between(110, 122, DIES), otherwise(LEAVES)};

// This exit and UP_THE_STAIRS are the only two that carry whileChased rules; the door sound plays
// after the 1.0 fade, zoomed on (153, 126).
constexpr RoomExit TO_LIVING_ROOM{.target = sceneName(kSceneLivingRoom),
                                  .soundLater = sound::DoorA,
                                  .fadeOut = 1.0,
                                  .zoomX = 153,
                                  .zoomY = 126,
                                  .whileChased = LIVING_ROOM_WHILE_CHASED};
constexpr RoomExit UP_THE_STAIRS{.target = sceneName(kSceneStairsCorridor),
                                 .soundLater = sound::Creak,
                                 .fadeOut = 1.0,
                                 .zoomX = 239,
                                 .zoomY = 130,
                                 .whileChased = STAIRS_WHILE_CHASED};
// No whileChased rules here: diningRoomDoor returns before any dispatch while Chased is true. This
// is the only exit with doorCloses set.
constexpr RoomExit TO_DINING_ROOM{.target = sceneName(kSceneDiningRoom),
                                  .soundLater = sound::DoorB,
                                  .fadeOut = 1.0,
                                  .doorCloses = true,
                                  .zoomX = 383,
                                  .zoomY = 131};
// INTO_CLOSET and HIDE_IN_CLOSET share the sound, the fade and the zoom point (199, 133) and
// differ only in target; closetDoor picks one by Chased.
constexpr RoomExit INTO_CLOSET{
    .target = sceneName(kSceneUtilityRoom), .soundLater = sound::DoorB, .fadeOut = 1.0, .zoomX = 199, .zoomY = 133};
constexpr RoomExit HIDE_IN_CLOSET{
    .target = sceneName(kSceneClosetHiding), .soundLater = sound::DoorB, .fadeOut = 1.0, .zoomX = 199, .zoomY = 133};

// These rows are not registered on their own. The handlers in HOTSPOTS pick them at click time and
// hand them to dispatch.
constexpr Hotspot LIVING_ROOM_WAY = direct(LIVING_ROOM, leave(TO_LIVING_ROOM));
constexpr Hotspot STAIRS_UP = probe(STAIRS, leave(UP_THE_STAIRS));
// The same exit that cut-scene step 2 takes after the escape lines.
constexpr Hotspot BACK_TO_FRONT_DOOR = direct(TURN_AROUND, leave(S::TO_FRONT_DOOR_SIDE));
// DINING_ROOM_WAY and NOT_GOING_BACK share the DINING_DOOR region. diningRoomDoor chooses between
// them by WiresPuzzle_Solved and Escaped_From_vero.
constexpr Hotspot DINING_ROOM_WAY = direct(DINING_DOOR, leave(TO_DINING_ROOM), NO_USE);
constexpr Hotspot NOT_GOING_BACK = direct(DINING_DOOR, handle<&S::notGoingBack>(), NO_USE);
constexpr Hotspot CLOSET_WAY = direct(CLOSET, leave(INTO_CLOSET));
constexpr Hotspot CLOSET_HIDING = direct(CLOSET, leave(HIDE_IN_CLOSET));

// ---- The boarded closet door ----
constexpr Reply BOARD_REPLIES[] = {
    {"LetterOpener", say("I won't be able to remove the boards with this...")},
    {"Screwdriver", say("I won't be able to remove the boards with this...")},
};
// Answers while ClosetUnlocked is false and the held item is not Hammer; the letter opener and
// screwdriver get their own line.
constexpr Hotspot BOARDED_DOOR =
    direct(CLOSET, say("Wooden boards are blocking the door. Somebody", "really wanted to keep people out... or in?"),
           BOARD_REPLIES);

// ---- The fireplace: empty, wood, wood and paper, burnt out ----
constexpr Do NOT_BURN = say("I don't want to burn it.");
// Stage 0 replies. WoodenBoards is absent because STAGE_CHANGES catches it before this row is
// dispatched.
constexpr Reply EMPTY_REPLIES[] = {
    {"Magazine", say("Just the paper won't be enough to start the fire...")},
    {"Matches", say("I can't start a fire with just a match...")},
    {"BlankPaper", say("I'd rather not to burn this one.")},
    {"BlockNotes", say("Just the paper won't be enough to start the fire...")},
    {"Brush", NOT_BURN},
    {"Hammer", NOT_BURN},
    {"Sock", NOT_BURN},
    {"Broom", NOT_BURN},
    {"Hair", NOT_BURN},
};
// Stage 1 replies; Magazine is absent because it moves the fireplace on to stage 2.
constexpr Reply WOOD_REPLIES[] = {
    {"Matches", say("I only have one match, I don't think that's enough to set", "these wooden boards on fire.")},
    {"BlankPaper", say("I'd rather not to burn this one.")},
    {"BlockNotes", say("This one seems important, I don't want to burn it!")},
    {"Brush", NOT_BURN},
    {"Hammer", NOT_BURN},
    {"Sock", NOT_BURN},
    {"Broom", NOT_BURN},
    {"Hair", NOT_BURN},
};
// Stage 2 replies; Matches is absent because it lights the fire.
constexpr Reply PAPER_REPLIES[] = {
    {"BlankPaper", say("There is no need to add more paper.")},
    {"BlockNotes", say("There is no need to add more paper.")},
    {"Brush", NOT_BURN},
    {"Hammer", NOT_BURN},
    {"Sock", NOT_BURN},
    {"Broom", NOT_BURN},
    {"Hair", NOT_BURN},
};
// Indexed by Hall_FireplaceState 0 to 2. Stage 3 (lit or burnt out) uses COAL_LEFT or COAL_TAKEN
// instead.
constexpr Hotspot FIREPLACE_STAGES[] = {
    direct(FIREPLACE, say("An old fireplace. It hasn't been", "used in a while"), EMPTY_REPLIES),
    direct(FIREPLACE, say("I placed the wooden boards in the fireplace."), WOOD_REPLIES),
    direct(FIREPLACE, say("There are some wooden boards and paper in the fireplace."), PAPER_REPLIES),
};
// The item that takes the fireplace from a stage to the next.
struct StageChange {
  // Matched against the loop index in fireplace(), so it must be 0, 1 or 2.
  int stage;
  // Compared with the Selected_Item text.
  const char* item;
  Do action;
};
// For example, at stage 1 with Magazine held, putPaperIn runs and sets Hall_FireplaceState to 2;
// the same click with Magazine at stage 0 gets EMPTY_REPLIES' line instead.
constexpr StageChange STAGE_CHANGES[] = {
    {0, "WoodenBoards", handle<&S::putWoodIn>()},
    {1, "Magazine", handle<&S::putPaperIn>()},
    {2, "Matches", handle<&S::lightFire>()},
};
constexpr Reply COAL_LEFT_REPLIES[] = {{"BlockNotes", say("I should pick up some of the coal first...")}};
// Used at stage 3 until Coal_PickedUp. takeCoal sets that flag, so the next click gets COAL_TAKEN.
constexpr Hotspot COAL_LEFT = direct(FIREPLACE, handle<&S::takeCoal>(), COAL_LEFT_REPLIES);
constexpr Reply COAL_TAKEN_REPLIES[] = {{"BlockNotes", say("I should just use the coal I picked up", "earlier...")}};
constexpr Hotspot COAL_TAKEN = direct(FIREPLACE, say("I don't need any more coal."), COAL_TAKEN_REPLIES);

// ---- The coat hanger, the escape from the aunt, and the coat ----
constexpr auto ESCAPE = timeline(
    at(0, setFlag("Cutscene", true)), at(0, setFlag("Chased_By_Vero", false)), at(0, DESELECT),
    at(0, setFlag("Can_Move", true)), at(0, setFlag("Escaped_From_vero", true)),
    at(0, recycle(sceneActor(HANGING_COAT))), at(0, effect({HANGER_SOUND, 18})),
    at(0, animate(sceneActor(HANGER_ACTOR), "Used")), at(0, handle<&S::hangUsedHanger>()),
    at(0, toTop(sceneActor(HANGER_ACTOR))), at(0, create(COAT_TYPE, 238, 200, "Scene1")),
    at(0, create(BUTTONS_TYPE, 274, 220, "Scene2")), at(1000, play({ESCAPE_STING, 17})),
    at(5000, fadeOut(2, 1)).from(0), at(5000, line("No, this can't be real!", "And that can't be my aunt!")).from(0),
    at(5000, counter(1)).from(0), at(6000, setNumber("HeartbeatCounter", 20)),
    at(6000, tell("Heartbeat", "_customEvent_MedHB")), at(6000, stop(2)));

// Shared by NOTE_INSIDE_REPLIES and NO_BUTTONS_REPLIES as well as the two-buttons replies.
constexpr Do NO_TIME_TO_PATCH = say("There is no time to patch it up.");
constexpr Do COLOURS_DONT_MATCH = say("The colors don't match!");
constexpr Reply NOTE_INSIDE_REPLIES[] = {{"Thread", NO_TIME_TO_PATCH}};
constexpr Reply TWO_BUTTONS_REPLIES[] = {
    {"Thread", NO_TIME_TO_PATCH},
    {"Sock", COLOURS_DONT_MATCH},
    {"StuffedMonkey", say("Hmmm, those buttons would be a great addition", "to my sock monkey...")},
    {"LetterOpener", say("It's not sharp enough, I can't cut anything with it...")},
    {"Scissors", handle<&S::cutButtons>()},
};
constexpr Reply NO_BUTTONS_REPLIES[] = {
    {"Sock", COLOURS_DONT_MATCH},
    {"Buttons", say("I removed them for a reason, I don't want", "to put them back!")},
    {"Thread", NO_TIME_TO_PATCH},
};
// The coat's rows go in order: the note until JournalPage02_PickedUp, then the two buttons until
// Buttons_PickedUp, then no buttons.
constexpr Hotspot NOTE_INSIDE = probe(COAT, handle<&S::takeNote>(), NOTE_INSIDE_REPLIES);
constexpr Hotspot TWO_BUTTONS_LEFT =
    probe(COAT, say("It's a worn brown coat. It's missing most of", "its buttons, there are only two left."),
          TWO_BUTTONS_REPLIES);
constexpr Hotspot NO_BUTTONS = probe(COAT, say("I removed the last buttons from the coat."), NO_BUTTONS_REPLIES);

// ---- The painting, the matchbox, the wallpaper and the glyph ----
constexpr Do RUIN_PAINTING = say("I don't want to ruin the painting.");
// NO_REASON and UNCLE are each shared by two items in PAINTING_REPLIES.
constexpr Do NO_REASON = say("I have no reason to ruin the painting.");
constexpr Do UNCLE = say("Uncle... I still can't believe ", "this happened to you...");
constexpr Reply PAINTING_REPLIES[] = {
    {"BlankPaper", say("I have no time to draw sketches.")},
    {"Brush", say("The painting is already finished.")},
    {"BrushWithPaint", say("The painting is already finished.")},
    {"Hammer", say("I don't want to break it.")},
    {"LetterOpener", RUIN_PAINTING},
    {"Paint", RUIN_PAINTING},
    {"Screwdriver", RUIN_PAINTING},
    {"Coal", RUIN_PAINTING},
    {"Rat", say("It's just going to nibble it.")},
    {"Matches", say("I don't want to set it on fire.")},
    {"Scissors", NO_REASON},
    {"Pliers", NO_REASON},
    {"UncleHead", UNCLE},
    {"PoisonedHead", UNCLE},
};
// The row's click line is chosen in paintingLooks by Hall1PictureCreepy.
constexpr Hotspot PAINTING_TALKS = probe(PAINTING, handle<&S::paintingLooks>(), PAINTING_REPLIES);
// takeMatches drops the MATCHBOX region and sets Matches_PickedUp, which also takes the matchbox
// off the lens.
constexpr Hotspot MATCHBOX_TAKEN = direct(MATCHBOX, handle<&S::takeMatches>());

// Attached straight to the WALLPAPER row in HOTSPOTS, with no handler choosing between rows.
constexpr Reply WALLPAPER_REPLIES[] = {
    {"DoorHandle", say("I don't think there is hidden door ", "behind the wallpaper.")},
    {"Matches", say("I don't want to set the house on fire...", "with me inside!")},
};

constexpr Do IMPORTANT = say("This looks important, I don't want to ruin it.");
// The glyph's replies, used by GLYPH_TALKS.
constexpr Reply GLYPH_REPLIES[] = {
    {"Brush", IMPORTANT},
    {"Paint", IMPORTANT},
    {"Screwdriver", IMPORTANT},
    {"BrushWithPaint", IMPORTANT},
    {"Hammer", say("I don't want to make a dent in the wall.")},
};
// Dispatched by glyph only once Corridor3_Wallpaper_Removed is set, the same flag that gates its
// hover and lens labels.
constexpr Hotspot GLYPH_TALKS =
    direct(GLYPH, say("This must be the glyph mentioned", "in uncle's note!"), GLYPH_REPLIES);

// ---- The hotspots, in the order the hall registers them ----
constexpr Hotspot HOTSPOTS[] = {
    directByState(LIVING_ROOM, handle<&S::auntFirst<LIVING_ROOM_WAY>>(), MOVING_GATE),
    probeByState(STAIRS, handle<&S::auntFirst<STAIRS_UP>>()),
    // The hanger does not wait for a running transition.
    probeByState(HANGER, handle<&S::coatHanger>(), Gate{.transition = false}),
    probeByState(COAT, handle<&S::coat>()),
    probeByState(PAINTING, handle<&S::auntFirst<PAINTING_TALKS>>(), MOVING_GATE),
    directByState(DINING_DOOR, handle<&S::diningRoomDoor>(), MOVING_GATE),
    directByState(CLOSET, handle<&S::closetDoor>(), MOVING_GATE),
    directByState(TURN_AROUND, handle<&S::auntFirst<BACK_TO_FRONT_DOOR>>(), MOVING_GATE),
    directByState(MATCHBOX, handle<&S::auntFirst<MATCHBOX_TAKEN>>()),
    directByState(FIREPLACE, handle<&S::fireplace>()),
    direct(WALLPAPER, handle<&S::wallpaper>(), WALLPAPER_REPLIES),
    directByState(GLYPH, handle<&S::glyph>()),
};

}  // namespace

// The tables are returned whole; hotspotTables also lists HOVER and LENS.
std::span<const HoverRow> S::hoverLabels() { return HOVER; }
std::span<const Hotspot> S::hotspots() { return HOTSPOTS; }
std::span<const LensRow> S::lensLabels() { return LENS; }

// Every row a handler can dispatch is listed in .hotspots alongside HOTSPOTS, each single row
// wrapped by one() and the three fireplace stages as their array. ESCAPE is listed under
// .timelines because coatHanger runs it directly.
RoomTables S::hotspotTables() {
  // The rows the handlers below do in code, the actor they place where the room keeps
  // the hanger, and the type whose actors they recycle.
  static constexpr Do HANDLER_ROWS[] = {alpha(sceneActor(FIREPLACE_FILLING), 1), recycle(sceneActor(MATCHBOX_ACTOR)),
                                        dropRegion(MATCHBOX)};
  static constexpr int32_t HANDLER_ACTORS[] = {HANGER_ACTOR};
  static constexpr int32_t HANDLER_TYPES[] = {BUTTONS_TYPE};
  return {.hover = {HOVER},
          .hotspots = {HOTSPOTS, one(LIVING_ROOM_WAY), one(STAIRS_UP), one(BACK_TO_FRONT_DOOR), one(DINING_ROOM_WAY),
                       one(NOT_GOING_BACK), one(CLOSET_WAY), one(CLOSET_HIDING), one(BOARDED_DOOR), FIREPLACE_STAGES,
                       one(COAL_LEFT), one(COAL_TAKEN), one(NOTE_INSIDE), one(TWO_BUTTONS_LEFT), one(NO_BUTTONS),
                       one(PAINTING_TALKS), one(MATCHBOX_TAKEN), one(GLYPH_TALKS)},
          .lens = {LENS},
          .timelines = {ESCAPE},
          .actions = {HANDLER_ROWS},
          .code = {{.actors = HANDLER_ACTORS, .types = HANDLER_TYPES}}};
}

// Row is a reference to a constexpr Hotspot, so each use such as auntFirst<STAIRS_UP> is its own
// member function that handle<> can name.
template <const Hotspot& Row>
void S::auntFirst() {
  if (auntInTheHall()) return auntKills();
  dispatch(*this, Row);
}

// ---- Ways out ----

void S::diningRoomDoor() {
  // During a creature chase this door does nothing at all, not even the aunt's kill.
  if (attributeIsTrue("Chased")) return;
  const bool escaped = attributeIsTrue("Escaped_From_vero");
  // Once the player has escaped from the aunt, this branch ends the click without a kill.
  if (auntInTheHall()) {
    if (!escaped) auntKills();
    return;
  }
  // The solved wires puzzle takes precedence. An escaped player with the puzzle unsolved gets
  // nothing.
  if (attributeIsTrue("WiresPuzzle_Solved"))
    dispatch(*this, NOT_GOING_BACK);
  else if (!escaped)
    dispatch(*this, DINING_ROOM_WAY);
}

// Shows the line and deselects the item, so the player stays in the hall.
void S::notGoingBack() {
  act(say("I'm not going back there!"));
  deselect();
}

// ---- The closet door: boarded, then the way into the utility room, and during a
// monster chase a hiding place ----

void S::closetDoor() {
  if (auntInTheHall()) return auntKills();
  // The boards are already off, so a chase turns the closet into a hiding place rather than the
  // way to the utility room.
  if (attributeIsTrue("ClosetUnlocked")) return dispatch(*this, attributeIsTrue("Chased") ? CLOSET_HIDING : CLOSET_WAY);
  // The hammer does nothing during a chase, not even the boarded-door line.
  if (attributeText("Selected_Item") == "Hammer") {
    if (!attributeIsTrue("Chased")) takeBoardsOff();
    return;
  }
  dispatch(*this, BOARDED_DOOR);
}

// ClosetUnlocked is set before the cut-scene plays, so the next click on the closet already goes
// through. Step 20 plays BOARDS_SOUND and runs BOARDS, which adds the boards and nails; step 22
// then ends the cut-scene.
void S::takeBoardsOff() {
  startCutscene();
  setAttribute("ClosetUnlocked", rt::Value(true));
  deselect();
  act(line("I should be able to remove the boards with this", "hammer..."));
  cueStep(*this, 20, CUE_AFTER_MS);
}

// ---- The fireplace ----

void S::fireplace() {
  if (auntInTheHall()) return auntKills();
  if (attributeIsTrue("Chased")) return act(say("I don't have time for this right now!"));
  // A stage that holds no number from 0 to 3 matches no branch, and the click does nothing.
  const rt::Value stage = attribute("Hall_FireplaceState");
  if (holdsNumberEqualTo(stage, 3)) return dispatch(*this, attributeIsTrue("Coal_PickedUp") ? COAL_TAKEN : COAL_LEFT);
  for (int s = 0; s < 3; ++s) {
    if (!holdsNumberEqualTo(stage, s)) continue;
    // The item is read only after the stage has matched, then checked against that stage's changes
    // before the stage's row.
    const std::string item = attributeText("Selected_Item");
    for (const auto& change : STAGE_CHANGES)
      if (change.stage == s && item == change.item) return act(change.action);
    return dispatch(*this, FIREPLACE_STAGES[s]);
  }
}

// Shows the filling actor; BURNT_OUT later animates it to "Coal".
void S::putWoodIn() {
  act(alpha(sceneActor(FIREPLACE_FILLING), 1));
  deselect();
  act(setNumber("Hall_FireplaceState", 1));
  act(removeFromInv("WoodenBoards"));
  act(say("I've put the wood into the fireplace."));
}

void S::putPaperIn() {
  act(setNumber("Hall_FireplaceState", 2));
  deselect();
  act(removeFromInv("Magazine"));
  act(say("I've placed some paper below the wood. Hopefully this", "will help the wood catch fire."));
}

// Hall_FireplaceState becomes 3 before the fire cut-scene plays. Step 10 runs FIRE (flames at 2000
// ms), whose counter(12) leads on to BURNT_OUT.
void S::lightFire() {
  act(beginCutscene());
  deselect();
  act(removeFromInv("Matches"));
  act(setNumber("Hall_FireplaceState", 3));
  act(line("Hopefully this is enough for the wood to catch fire."));
  cueStep(*this, 10, CUE_AFTER_MS);
}

// Sets Coal_PickedUp, so the fireplace switches from COAL_LEFT to COAL_TAKEN.
void S::takeCoal() {
  act(addToInv("Coal", 66, 175));
  act(setFlag("Coal_PickedUp", true));
  act(say("Ok, I have some coal... and now what?"));
}

// ---- The coat hanger and the coat ----

void S::coatHanger() {
  // While the aunt is in the hall, the hanger is the escape: ESCAPE clears Chased_By_Vero, sets
  // Escaped_From_vero and drops the coat and buttons.
  if (auntInTheHall()) {
    run(ESCAPE);
    return;
  }
  // After the escape, a click gives no line; the hover label is hidden then too.
  if (!attributeIsTrue("Escaped_From_vero")) act(say("An metal coat hanger, seems very sturdy"));
}

// ESCAPE calls this at time 0. _CoatHX and _CoatHY are read at that moment, so they must already
// hold the hanger's spot.
void S::hangUsedHanger() { act(place(sceneActor(HANGER_ACTOR), _CoatHX, _CoatHY)); }

void S::coat() {
  // The same field gates the coat's hover label.
  if (!_CoatExists) return;
  if (attributeIsTrue("Buttons_PickedUp")) return dispatch(*this, NO_BUTTONS);
  dispatch(*this, attributeIsTrue("JournalPage02_PickedUp") ? TWO_BUTTONS_LEFT : NOTE_INSIDE);
}

// Setting JournalPage02_PickedUp moves the coat to TWO_BUTTONS_LEFT. The inventory is told to
// re-evaluate once the note has been added.
void S::takeNote() {
  act(setFlag("JournalPage02_PickedUp", true));
  act(tellText("Inventory_Behaviour", "_customBlock_SceneNotePickup", "Note"));
  act(say("Hey! There was a crumpled note in the coat!"));
  act(REEVALUATE);
}

// Recycles every live BUTTONS_TYPE actor, which removes the buttons ESCAPE created at (274, 220).
// Buttons_PickedUp moves the coat to NO_BUTTONS.
void S::cutButtons() {
  act(setFlag("Buttons_PickedUp", true));
  act(addToInv("Buttons", 0, 0));
  recycleLiveActorsOfType(BUTTONS_TYPE);
  act(say("I've removed the buttons from the coat."));
}

// ---- The painting, the matchbox, the wallpaper and the glyph ----

void S::paintingLooks() {
  if (attributeIsTrue("Hall1PictureCreepy"))
    act(say("What the...!? The more time I spend in here,", " the more I want to get the hell out!"));
  else
    act(say("I remember this painting... they were so  ", "happy then... I wish I could go back in time!"));
}

// The matchbox actor is recycled and its region dropped, so this runs at most once per region.
void S::takeMatches() {
  act(addToInv("Matches", 285, 94));
  act(say("A matchbox, there is only one match left in it."));
  act(setFlag("Matches_PickedUp", true));
  act(recycle(sceneActor(MATCHBOX_ACTOR)));
  act(dropRegion(MATCHBOX));
}

// Before JournalPage04_Read, the wallpaper only gets a remark. After that, the click does nothing
// once the wallpaper is off or during a chase. Otherwise step 30 runs WALLPAPER_OFF, which sets
// Corridor3_Wallpaper_Removed and creates the glyph.
void S::wallpaper() {
  if (!attributeIsTrue("JournalPage04_Read")) return act(say("This house is in a pretty bad shape..."));
  if (attributeIsTrue("Corridor3_Wallpaper_Removed") || attributeIsTrue("Chased")) return;
  act(beginCutscene());
  act(line("This must be the place that uncle's note was talking about.", "I'll try to remove the wallpaper..."));
  cueStep(*this, 30, CUE_AFTER_MS);
}

// Before the wallpaper comes off, a click on the glyph does nothing.
void S::glyph() {
  if (attributeIsTrue("Corridor3_Wallpaper_Removed")) dispatch(*this, GLYPH_TALKS);
}

}  // namespace scripts
