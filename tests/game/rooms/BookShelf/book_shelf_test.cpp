// The book-shelf close-up (scene 20): titles under the pointer, books lifted into three
// slots with alternating sounds, the answer that opens the drawer, a wrong triple that
// sinks back, and the back button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/BookShelfTable.h"
#include "game/rooms/BookShelf/Ids.h"
#include "game/rooms/BookShelf/SceneEvents_20.h"
#include "game/screens/Journal/SceneEvents_50.h"
#include "support/game/RoomHarness.h"

namespace {
// Named, so that the room's ids brought in below stay out of the other tests compiled
// in the same unit.
namespace book_shelf_test {

using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;
using scripts::SceneEvents_20;

using namespace scripts::book_shelf;
constexpr int32_t kShelf = scripts::kSceneBookShelf;
// The two book sounds as the records show them, "<sound>@<channel>".
const std::string kLiftA = std::to_string(BOOK_LIFTED_A) + "@18";
const std::string kLiftB = std::to_string(BOOK_LIFTED_B) + "@19";

struct Shelf : RoomHarness {
  explicit Shelf(const Attributes& attributes = {}, double scale = 1)
      : RoomHarness(kShelf, withOptions(attributes), scale) {}
  static Attributes withOptions(Attributes attributes) {
    attributes.insert(attributes.begin(), {"OPT_SFXEnabled", rt::Value(true)});
    return attributes;
  }
  std::shared_ptr<SceneEvents_20> shelf() const { return roomAs<SceneEvents_20>(); }
  std::vector<std::string> selected() const {
    std::vector<std::string> out;
    for (const auto& v : shelf()->_SelectedBooks->items) out.push_back(v.toString());
    return out;
  }
  // The book sounds, "<sound>@<channel>".
  std::vector<std::string> bookSounds() const {
    std::vector<std::string> out;
    for (const auto& s : soundsPlayed())
      if (s == kLiftA || s == kLiftB) out.push_back(s);
    return out;
  }
  // The label follows the pointer a step later than in the rooms: the shelf tests the
  // books in every step, before the pointer actor follows the mouse.
  void pointAtBook(int32_t region) {
    hoverRegion(region);
    step(2);
  }
  std::vector<SceneEvents_20::Image> images() const {
    auto s = shelf();
    return {s->_BookImageInstance1, s->_BookImageInstance2, s->_BookImageInstance3};
  }
};

TEST(BookShelf, TitlesShowUnderThePointer) {
  Shelf room;
  for (int32_t region : {45, 46}) {
    room.pointAtBook(region);
    EXPECT_EQ(room.label(), "Gardening 101") << region;
  }
  room.pointAtBook(14);
  EXPECT_EQ(room.label(), "The bamboo grove of the magical flying squirrels ");
  room.pointAtBook(11);
  EXPECT_EQ(room.label(), "Grimoire Occultorum");
  room.hoverAt({470, 260});
  room.step(2);
  EXPECT_EQ(room.label(), "null");
  EXPECT_EQ(room.records.messages.back().name, "_customEvent_CursorOFF");
}

// The shelf's 58 regions: the 51 books and the 7 rectangles that some of them lift.
TEST(BookShelf, EveryBookAndEveryLiftedRectangleIsARegion) {
  Shelf room;
  std::vector<int32_t> missing;
  for (const auto& book : scripts::kit::SHELF_BOOKS)
    for (int32_t region : {book.region, book.lifted})
      if (!room.regionExists(region)) missing.push_back(region);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  for (int32_t region = 0; region < 58; ++region) EXPECT_TRUE(room.regionExists(region)) << region;
}

// The pressed books lift in the order of the presses; a press on a lifted book (or on
// the other "b6") plays nothing; the sounds alternate, starting with B.
TEST(BookShelf, PressesLiftBooksIntoTheSlots) {
  Shelf room;
  room.clickRegion(46);
  EXPECT_EQ(room.selected(), std::vector<std::string>{"Book4"});
  EXPECT_TRUE(room.shelf()->_ImageInstance1InUse);
  room.clickRegion(46);
  room.clickRegion(13);
  room.clickRegion(14);
  EXPECT_EQ(room.selected(), (std::vector<std::string>{"Book4", "b6"}));
  EXPECT_EQ(room.bookSounds(), (std::vector<std::string>{kLiftB, kLiftA}));
  room.wait(600);
  auto first = room.shelf()->_BookImageInstance1;
  EXPECT_NEAR(first->scaleX(), 1.25, 1e-9);
}

TEST(BookShelf, RegionZeroWaitsForTheLiftToEnd) {
  Shelf room;
  room.clickRegion(1);
  room.clickRegion(0);
  EXPECT_EQ(room.selected(), std::vector<std::string>{"Book2"});
  room.clickRegion(2);
  EXPECT_EQ(room.selected(), (std::vector<std::string>{"Book2", "Book3"}));
  room.wait(550);
  room.clickRegion(0);
  EXPECT_EQ(room.selected(), (std::vector<std::string>{"Book2", "Book3", "Book1"}));
}

// The answer, in any order of presses: the drawer opens, the books stay lifted, and
// labels and presses stop.
TEST(BookShelf, TheRightThreeBooksOpenTheDrawer) {
  Shelf room;
  for (int32_t region : {28, 11, 16}) room.clickRegion(region);
  EXPECT_EQ(room.bookSounds(), (std::vector<std::string>{kLiftB, kLiftA, kLiftB}));
  room.wait(400);
  EXPECT_FALSE(room.flag("Living1PuzzleSolved"));
  room.wait(150);
  EXPECT_TRUE(room.flag("Living1PuzzleSolved"));
  EXPECT_TRUE(room.flag("WiresPuzzle_Solved"));
  // The message goes before the lines are written; the box reads them when it draws.
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_DialogTrigger"), 1);
  EXPECT_EQ(Said(room.text("Dialog"), room.text("Dialog2")),
            Said("One of the drawers at the bottom of the bookshelf moved!"));
  EXPECT_EQ(room.records.soundsOn(27).back().sound, scripts::sound::LockOpens);
  room.wait(500);
  for (const auto& image : room.images()) {
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->parent());
    EXPECT_NEAR(image->scaleX(), 1.25, 1e-9);
  }
  room.pointAtBook(11);
  EXPECT_EQ(room.label(), "null");
  room.clickRegion(5);
  EXPECT_EQ(room.bookSounds().size(), 3u);
}

// A wrong triple sinks back within 0.3 s and empties the selection; a press in the
// meantime only plays its sound; afterwards the next press fills slot 1.
TEST(BookShelf, AWrongTripleSinksBack) {
  Shelf room;
  for (int32_t region : {11, 16, 27}) room.clickRegion(region);
  room.wait(520);
  EXPECT_FALSE(room.flag("Living1PuzzleSolved"));
  room.clickRegion(5);
  EXPECT_EQ(room.bookSounds().size(), 4u);
  EXPECT_EQ(room.selected().size(), 3u);
  const auto sinking = room.images();
  room.wait(200);
  EXPECT_LT(sinking[0]->scaleX(), 1.25);
  room.wait(150);
  EXPECT_TRUE(room.selected().empty());
  for (const auto& image : sinking) EXPECT_FALSE(image->parent());
  room.clickRegion(5);
  EXPECT_EQ(room.selected(), std::vector<std::string>{"Book6"});
  EXPECT_TRUE(room.shelf()->_ImageInstance1InUse);
  EXPECT_FALSE(room.shelf()->_ImageInstance2InUse);
  EXPECT_EQ(room.bookSounds(), (std::vector<std::string>{kLiftB, kLiftA, kLiftB, kLiftA, kLiftB}));
}

// The lifted copy is the book pressed, cut from the shelf picture at the drawing
// resolution and shown where the book stands.
TEST(BookShelf, TheLiftedCopyIsThePressedBookAtTheDrawingScale) {
  Shelf room({}, 4);
  room.clickRegion(47);  // lifts region 15's rectangle
  auto pixels = room.shelf()->_BookImage1;
  auto region = room.shelf()->_PressedRegion;
  ASSERT_TRUE(pixels);
  ASSERT_TRUE(region);
  EXPECT_EQ(pixels->width(), static_cast<int32_t>(region->getWidth()) * 4);
  EXPECT_EQ(pixels->height(), static_cast<int32_t>(region->getHeight()) * 4);
  auto picture = scripts::SceneEvents_20::getImageForActor(room.sceneActor(SHELF));
  const int32_t px = (static_cast<int32_t>(region->getX(true)) - scripts::kit::SHELF_PICTURE_X) * 4;
  const int32_t py = (static_cast<int32_t>(region->getY(true)) - scripts::kit::SHELF_PICTURE_Y) * 4;
  EXPECT_EQ(pixels->getPixel32(pixels->width() / 2, pixels->height() / 2),
            picture->getPixel32(px + pixels->width() / 2, py + pixels->height() / 2));
  ASSERT_TRUE(room.shelf()->_BookImageInstance1);
  EXPECT_TRUE(room.shelf()->_BookImageInstance1->parent()) << "shown on the layer \"Noise\"";
}

TEST(BookShelf, ThePauseHidesTheTitlesAndHoldsThePresses) {
  Shelf room;
  room.pointAtBook(11);
  room.pause();
  room.step(2);
  EXPECT_EQ(room.label(), "null");
  room.clickRegion(16);
  EXPECT_TRUE(room.selected().empty());
  room.unpause();
  room.clickRegion(16);
  EXPECT_EQ(room.selected(), std::vector<std::string>{"b8"});
}

TEST(BookShelf, AfterThePuzzleIsSolvedNothingLifts) {
  Shelf room({{"Living1PuzzleSolved", rt::Value(true)}});
  room.pointAtBook(11);
  EXPECT_EQ(room.label(), "null");
  room.clickRegion(11);
  EXPECT_TRUE(room.selected().empty());
  EXPECT_TRUE(room.bookSounds().empty());
}

// Press and release over the button leaves for the living room through scene 48; a
// press that left the button before the release does nothing.
TEST(BookShelf, TheBackButtonLeavesOnAPressAndReleaseOverIt) {
  Shelf room({{"Selected_Item", rt::Value("Hammer")}});
  const Point button = *room.centreOfActor(BACK_BUTTON);
  room.hoverAt(button);
  room.pressMouse(button.x, button.y);
  room.step(2);
  EXPECT_EQ(room.sceneActor(BACK_BUTTON)->getAnimation(), "Pressed");
  room.moveMouse(300, 250);
  room.step(2);
  EXPECT_EQ(room.sceneActor(BACK_BUTTON)->getAnimation(), "Normal");
  room.moveMouse(button.x, button.y);
  room.step(2);
  room.releaseMouse(button.x, button.y);
  room.step(2);
  EXPECT_EQ(room.switchedTo(), 0);

  room.clickAt(button);
  EXPECT_EQ(room.switchedTo(), scripts::kSceneLoading);
  EXPECT_EQ(room.text("Next_Scene"), "Scene_Livingroom1");
  EXPECT_TRUE(room.flag("Can_Save"));
  EXPECT_EQ(room.text("Selected_Item"), "none");
  EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, 0.5);
  EXPECT_DOUBLE_EQ(room.records.switches.back().enterSeconds, 0.3);
}

TEST(BookShelf, ThePuzzleMusicStartsOnce) {
  Shelf quiet({{"OPT_BGMEnabled", rt::Value(false)}, {"BackgroundMusic", rt::Value("Ingame10")}});
  quiet.wait(150);
  EXPECT_EQ(quiet.records.soundsOn(1).back().op, "loop");
  EXPECT_EQ(quiet.records.soundsOn(1).back().sound, PUZZLE_MUSIC);
  EXPECT_EQ(quiet.text("BackgroundMusic"), "Puzzle");
  EXPECT_FALSE(quiet.flag("Can_Save"));
  Shelf again({{"BackgroundMusic", rt::Value("Puzzle")}});
  again.wait(150);
  EXPECT_TRUE(again.records.soundsOn(1).empty());
}

// The journal's third page tells the answer: the three books of the answer, by the
// words of their titles, in the order they are to be taken down.
TEST(BookShelf, TheJournalsClueNamesTheAnswer) {
  std::string clue;
  for (const auto& page : scripts::SceneEvents_50::READABLE)
    if (page.number == 3)
      for (const char* line : page.lines) clue += std::string(line ? line : "") + " ";
  size_t from = 0;
  for (const char* words : {"Grimoire", "Heart", "Meaning of Death"}) {
    const size_t at = clue.find(words, from);
    ASSERT_NE(at, std::string::npos) << words;
    from = at;
  }
  std::vector<std::string> titles;
  for (const char* name : scripts::kit::SHELF_ANSWER)
    for (const auto& book : scripts::kit::SHELF_BOOKS)
      if (std::string(book.name) == name) titles.push_back(book.title);
  EXPECT_EQ(titles,
            (std::vector<std::string>{"Grimoire Occultorum", "Human Anatomy: The Heart", "The Meaning of Death"}));
}

}  // namespace book_shelf_test
}  // namespace
