/*
 * Runs the book-shelf puzzle close-up. init points the lens at the cursor, turns off saving,
 * starts an empty selection list, and starts the puzzle music 100 ms later unless it already
 * plays. It also sets a per-step hover check, the back button and a press handler for each book
 * region in SHELF_PRESS_ORDER. A press stores the book's name and its lifted region;
 * _customEvent_BookPressed then cuts that book's picture from the shelf into the first free of
 * three slots and enlarges it. After the third book, _customEvent_EvalSelectedBooks compares the
 * selection with SHELF_ANSWER: a match sets the solved flags, and a miss shrinks the pictures and
 * calls reset. _BookTransitioning and the slot flags are the state shared across these delayed
 * steps.
 */
#include "game/rooms/BookShelf/SceneEvents_20.h"

#include <iterator>
#include <vector>

#include "engine/Engine.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/utils/Utils.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/ClickGates.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"
#include "game/kit/RoomLines.h"
#include "game/rooms/BookShelf/Ids.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/EasingValue.h"

namespace scripts {

using namespace kit;
using com::quentyl::Engine;
using S = SceneEvents_20;

namespace {

using namespace book_shelf;

// The three slots a lifted book goes into, with their fields.
struct Slot {
  // Member pointers let one loop serve all three slots, and the field names are what assign
  // receives alongside each member.
  bool S::*inUse;
  S::Pixels S::*pixels;
  S::Image S::*image;
  const char *inUseField, *pixelsField, *imageField;
};
// The order sets which slot fills first: the first one whose inUse flag is false.
const Slot SLOTS[] = {
    {&S::_ImageInstance1InUse, &S::_BookImage1, &S::_BookImageInstance1, "_ImageInstance1InUse", "_BookImage1",
     "_BookImageInstance1"},
    {&S::_ImageInstance2InUse, &S::_BookImage2, &S::_BookImageInstance2, "_ImageInstance2InUse", "_BookImage2",
     "_BookImageInstance2"},
    {&S::_ImageInstance3InUse, &S::_BookImage3, &S::_BookImageInstance3, "_ImageInstance3InUse", "_BookImage3",
     "_BookImageInstance3"},
};

// Built on first use and shared by every grow tween in the room.
const rt::Value& linear() {
  static const rt::Value value = platform::easingValue(platform::Ease::Linear);
  return value;
}

// True when the selection list holds the name, whatever its position.
bool selected(const rt::ListPtr& books, const std::string& name) {
  return com::quentyl::utils::Utils::contains(books, rt::Value(name));
}

// The book presses and the back button act only then.
bool handsFree() { return !enginePaused() && !attributeIsTrue("Examining") && !attributeIsTrue("Cutscene"); }

// Living1PuzzleSolved is the flag that hover and press check, so a solved shelf no longer reacts.
constexpr Do SOLVED[] = {
    setFlag("Living1PuzzleSolved", true),
    setFlag("WiresPuzzle_Solved", true),
    tell("Dialog_Behaviour", "_customEvent_DialogTrigger"),
    setText("Dialog", "One of the drawers at the bottom of the bookshelf moved!"),
    setText("Dialog2", "none"),
    play({sound::LockOpens, 27}),
};

// The puzzle's music, unless it plays already.
constexpr Do PUZZLE_MUSIC_ON[] = {loop({PUZZLE_MUSIC, 1}), musicFadeIn(1, 1.0), setText("BackgroundMusic", "Puzzle")};
// The back button's way out, after the held item is put down and the button let go.
constexpr Do BACK_TO_THE_LIVING_ROOM[] = {
    setText("Next_Scene", sceneName(kSceneLivingRoom)),
    fadeOut(1, 2.0),
    setFlag("Can_Save", true),
    tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems"),
    switchTo(kSceneLoading, 0.5, 0.3, 0),
};

}  // namespace

// Entered fresh each time: the selection list is replaced with an empty one, so earlier picks
// never carry over.
void S::init() {
  createPointer();
  // The lens is the cursor, and hover tests this position against each book's region.
  assign(*this, "_Lens", _Lens, _Cursor);
  setAttribute("Current_Scene", rt::Value(Script::getCurrentSceneName()));
  setAttribute("CanTakeSnapshot", rt::Value(false));
  setAttribute("Can_Save", rt::Value(false));
  assign(*this, "_SelectedBooks", _SelectedBooks, std::make_shared<rt::List>());
  // The check runs 100 ms after init, so music already marked "Puzzle" is not restarted.
  later(*this, 100, [](S& self) {
    if (attributeText("BackgroundMusic") != "Puzzle") self.act(PUZZLE_MUSIC_ON);
  });
  everyStepWhileEnabled(*this, [](S& self) { self.hover(); });
  listenToBackButton();
  for (int32_t region : SHELF_PRESS_ORDER)
    for (const auto& book : SHELF_BOOKS)
      if (book.region == region && registers(region))
        onMouseWhileEnabled(*this, Script::getRegion(region), [&book](S& self, int32_t state) {
          // Of the mouse states passed in, only 5 presses the book. Only the book whose region is
          // 0 waits while a lift is in progress.
          if (state == 5) self.press(book, book.region == 0);
        });
  followPointer();
}

// The first book in SHELF_BOOKS whose region holds the lens wins. With none, or once solved,
// paused or transitioning, Examine_Text is "null" and the custom cursor is turned off.
void S::hover() {
  const Book* under = nullptr;
  if (!attributeIsTrue("Living1PuzzleSolved") && !enginePaused() && !sceneTransitioning())
    for (const auto& book : SHELF_BOOKS)
      if (Script::isInRegion(_Lens, Script::getRegion(book.region))) {
        under = &book;
        break;
      }
  setAttribute("Examine_Text", rt::Value(under ? under->title : "null"));
  Script::sayToScene("CustomCursor", under ? "_customEvent_CursorON" : "_customEvent_CursorOFF");
}

// Presses are dropped while paused, examining, in a cut-scene or after the solve.
void S::press(const Book& book, bool waitsForLift) {
  if (!handsFree() || attributeIsTrue("Living1PuzzleSolved")) return;
  if (waitsForLift && _BookTransitioning) return;
  assign(*this, "_PressedBookName", _PressedBookName, std::string(book.name));
  // Stores the lifted region, not the pressed one: liftInto places and cuts the picture from it.
  assign(*this, "_PressedRegion", _PressedRegion, Script::getRegion(book.lifted));
  _customEvent_BookPressed();
}

void S::_customEvent_BookPressed() {
  // A book already in the selection is ignored, so the same book never fills two slots.
  if (selected(_SelectedBooks, _PressedBookName)) return;
  assign(*this, "_BookTransitioning", _BookTransitioning, true);
  // The lift sound alternates: B on channel 19, then A on channel 18, and so on, flipping _BookSFX
  // each time.
  if (_BookSFX) {
    assign(*this, "_BookSFX", _BookSFX, false);
    playOnChannel(BOOK_LIFTED_A, 18);
  } else {
    assign(*this, "_BookSFX", _BookSFX, true);
    playOnChannel(BOOK_LIFTED_B, 19);
  }
  for (int k = 0; k < 3; ++k)
    if (!(this->*SLOTS[k].inUse)) return liftInto(k);
}

// Marks the slot first, then cuts the book from the shelf picture at the region's position minus
// the picture's origin. For example, a region at (300, 200) sized 40×80 is cut from (300 −
// SHELF_PICTURE_X, 200 − SHELF_PICTURE_Y), drawn on layer Noise at (300, 200) with its origin at
// (20·SCALE, 60·SCALE), and grown to 1.25 over 0.5 s.
void S::liftInto(int k) {
  const Slot& slot = SLOTS[k];
  assign(*this, slot.inUseField, this->*slot.inUse, true);
  // With no lifted region the slot is still marked and the name still pushed, but no picture is
  // made.
  if (_PressedRegion) {
    const auto x = static_cast<int32_t>(_PressedRegion->getX(true));
    const auto y = static_cast<int32_t>(_PressedRegion->getY(true));
    const double width = _PressedRegion->getWidth(), height = _PressedRegion->getHeight();
    assign(*this, slot.pixelsField, this->*slot.pixels,
           Script::getSubImage(Script::getImageForActor(Script::getActor(SHELF)), x - SHELF_PICTURE_X,
                               y - SHELF_PICTURE_Y, static_cast<int32_t>(width), static_cast<int32_t>(height)));
    auto image = std::make_shared<com::quentyl::graphics::BitmapWrapper>(
        std::make_shared<platform::Bitmap>(this->*slot.pixels, platform::PixelSnapping::Auto, true));
    assign(*this, slot.imageField, this->*slot.image, image);
    Script::attachImageToLayer(image, 1, "Noise", x, y, 1);
    Script::setOriginForImage(image, width * 0.5 * Engine::SCALE, height * 0.75 * Engine::SCALE);
    Script::growImageTo(image, 1.25, 1.25, 0.5, linear());
  }
  _SelectedBooks->push(rt::Value(_PressedBookName));
  // Computed now and captured, so the check 500 ms later uses the count at this press.
  const bool third = _SelectedBooks->length() >= 3;
  // After the 500 ms lift, the third book triggers the evaluation, and only then is
  // _BookTransitioning cleared.
  later(*this, 500, [third](S& self) {
    if (third) self._customEvent_EvalSelectedBooks();
    assign(self, "_BookTransitioning", self._BookTransitioning, false);
  });
}

// Every name in SHELF_ANSWER must be in the selection; pick order does not matter.
void S::_customEvent_EvalSelectedBooks() {
  bool right = true;
  for (const char* name : SHELF_ANSWER) right = right && selected(_SelectedBooks, name);
  if (right) return act(SOLVED);
  // On a miss, filters are cleared and all three pictures shrink back to 1.0 over 0.3 s, and reset
  // runs when that shrink ends.
  assign(*this, "_BookTransitioning", _BookTransitioning, true);
  for (const auto& slot : SLOTS) Script::clearFiltersForImage(this->*slot.image);
  for (const auto& slot : SLOTS) Script::growImageTo(this->*slot.image, 1.0, 1.0, 0.3, linear());
  later(*this, 300, [](S& self) { self.reset(); });
}

// Empties the list one shift at a time, frees all slots and removes their pictures.
void S::reset() {
  while (_SelectedBooks->length() > 0) _SelectedBooks->shift();
  for (const auto& slot : SLOTS) assign(*this, slot.inUseField, this->*slot.inUse, false);
  for (const auto& slot : SLOTS) Script::removeImage(this->*slot.image);
  assign(*this, "_BookTransitioning", _BookTransitioning, false);
}

// Three handlers share the button. State 3 presses it when hands are free, state -1 lets it go,
// and state 5 leaves only if the press began on the button.
void S::listenToBackButton() {
  auto button = Script::getActor(BACK_BUTTON);
  auto free = [] { return handsFree() && !sceneTransitioning(); };
  onMouseWhileEnabled(*this, button, [free](S& self, int32_t state) {
    if (state != 3 || !free()) return;
    assign(self, "_Pressed", self._Pressed, true);
    if (auto b = Script::getActor(BACK_BUTTON)) b->setAnimation("Pressed");
  });
  onMouseWhileEnabled(*this, button, [](S& self, int32_t state) {
    if (state != -1) return;
    if (auto b = Script::getActor(BACK_BUTTON)) b->setAnimation("Normal");
    assign(self, "_Pressed", self._Pressed, false);
  });
  onMouseWhileEnabled(*this, button, [free](S& self, int32_t state) {
    if (state == 5 && free() && self._Pressed) self.leave();
  });
}

// The held item is dropped and the button shown as normal before the fade and switch to the
// loading scene.
void S::leave() {
  setAttribute("Selected_Item", rt::Value("none"));
  if (auto b = Script::getActor(BACK_BUTTON)) b->setAnimation("Normal");
  assign(*this, "_Pressed", _Pressed, false);
  act(BACK_TO_THE_LIVING_ROOM);
}

// BOOK_REGIONS is built once: the press order followed by each book's pressed and lifted region,
// so a region can appear more than once.
kit::RoomTables S::tables() const {
  // The books' regions (hovered, pressed and lifted), and what the handlers use in code.
  static const std::vector<int32_t> BOOK_REGIONS = [] {
    std::vector<int32_t> regions(std::begin(SHELF_PRESS_ORDER), std::end(SHELF_PRESS_ORDER));
    for (const auto& book : SHELF_BOOKS) regions.insert(regions.end(), {book.region, book.lifted});
    return regions;
  }();
  static constexpr int32_t ACTORS[] = {SHELF, BACK_BUTTON};
  static constexpr int32_t SOUNDS[] = {PUZZLE_MUSIC, BOOK_LIFTED_A, BOOK_LIFTED_B};
  static constexpr const char* LAYERS[] = {"Noise"};
  return {.actions = {SOLVED, PUZZLE_MUSIC_ON, BACK_TO_THE_LIVING_ROOM},
          .code = {{.regions = BOOK_REGIONS, .actors = ACTORS, .sounds = SOUNDS, .layers = LAYERS}}};
}

// Binds the members to the game data's attribute names and routes the BookPressed and
// EvalSelectedBooks events to the same handlers the code calls.
RT_SCRIPT(S, "scripts.SceneEvents_20", com::quentyl::behavior::SceneScript) {
  c.attribute("Counter", &S::_Counter)
      .attribute("Focus", &S::_Focus)
      .attribute("Lens", &S::_Lens)
      .attribute("BookImage1", &S::_BookImage1)
      .attribute("BookImageInstance1", &S::_BookImageInstance1)
      .attribute("SelectedBooks", &S::_SelectedBooks)
      .attribute("PuzzleSolved", &S::_PuzzleSolved)
      .attribute("BookTransitioning", &S::_BookTransitioning)
      .attribute("ImageInstance1_InUse", &S::_ImageInstance1InUse)
      .attribute("ImageInstance2_InUse", &S::_ImageInstance2InUse)
      .attribute("ImageInstance3_InUse", &S::_ImageInstance3InUse)
      .attribute("BookImage2", &S::_BookImage2)
      .attribute("BookImage3", &S::_BookImage3)
      .attribute("BookImageInstance2", &S::_BookImageInstance2)
      .attribute("BookImageInstance3", &S::_BookImageInstance3)
      .attribute("PressedRegion", &S::_PressedRegion)
      .attribute("PressedBookName", &S::_PressedBookName)
      .attribute("Pressed", &S::_Pressed)
      .attribute("Cursor", &S::_Cursor)
      .attribute("BookSFX", &S::_BookSFX)
      .event("BookPressed", &S::_customEvent_BookPressed)
      .event("EvalSelectedBooks", &S::_customEvent_EvalSelectedBooks);
}

}  // namespace scripts
