// The pause menu's save menu (Design_77_77_PauseBehaviour2 in the sample room 9836):
// the slots' texts as the menu draws them, saving into a free slot at once, the
// overwrite question for a slot in use, and the frames of tiles.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/scene/Tile.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "support/TempStorage.h"
#include "support/game/FrontEndChecks.h"
#include "support/game/GameHarness.h"
#include "support/game/SceneTime.h"

namespace {

using com::quentyl::behavior::Script;
using game_testing::clickAt;
using game_testing::DrawnText;
using game_testing::GameHarness;
using game_testing::liveCount;
using game_testing::pointAt;

constexpr int32_t kPauseRoom = 9836;
// These are the type ids of the slot boxes, the close button, the overwrite prompt's yes and no,
// and the three pause buttons.
constexpr int32_t kSlotBox = 773, kClose = 777, kYes = 433, kNo = 435, kResume = 90, kSave = 92, kQuit = 94;
const std::string kPause = "Pause_Behaviour2";

// A slot record with the keys the menu reads ("SaveDate" only when given).
rt::Value slot(const char* scene, const char* date, rt::Value timer) {
  // The record is a string-keyed map, so the behaviour reads it like a stored save. A null date
  // leaves SaveDate out, and the menu then treats the slot as holding no data.
  auto map = rt::makeStringMap();
  map->set("Current_Scene", rt::Value(scene));
  if (date) map->set("SaveDate", rt::Value(date));
  map->set("GameTimer", timer);
  return rt::Value(map);
}

rt::Value deaths(std::vector<int> counts) {
  // Wraps one slot's death counts in a runtime list; the menu shows their sum, so {2, 0, 3} gives
  // 5 and an empty list gives 0.
  auto list = std::make_shared<rt::List>();
  for (int n : counts) list->push(rt::Value(n));
  return rt::Value(list);
}

void openSaveMenu(GameHarness& game) {
  // Pauses, then waits 400 ms so the pause buttons are past their 300 ms dead time. It then opens
  // the save menu by message and steps once so the menu draws.
  game.say(kPause, "_customEvent_PausePressed");
  game.wait(400);
  game.say(kPause, "_customEvent_OpenSaveMenu");
  game.step();
}

std::vector<std::string> texts(const GameHarness& game) {
  // Collects the drawn texts in drawing order, keeping neither fonts nor places.
  std::vector<std::string> out;
  for (const DrawnText& t : game.records.textsDrawn()) out.push_back(t.text);
  return out;
}

const DrawnText* drawn(const GameHarness& game, const std::string& text) {
  // The static copy keeps the returned pointer valid until the next call overwrites it. The
  // function returns the first text that matches, or nullptr when none does.
  static std::vector<DrawnText> last;
  last = game.records.textsDrawn();
  for (const DrawnText& t : last)
    if (t.text == text) return &t;
  return nullptr;
}

TEST(SaveMenu, WithNoSlotSavedItShowsTheHeadingAndNoDataThreeTimes) {
  GameHarness game(kPauseRoom);
  openSaveMenu(game);
  EXPECT_EQ(texts(game), (std::vector<std::string>{"Choose save slot:", "SLOT 1", "No data", "SLOT 2", "No data",
                                                   "SLOT 3", "No data"}));
  EXPECT_EQ(drawn(game, "Choose save slot:")->font, 39);
  EXPECT_EQ(drawn(game, "SLOT 2")->font, 1171);
  // Slot rows are 45 apart, so slot 2's label sits at 67.75 + 45.
  EXPECT_DOUBLE_EQ(drawn(game, "SLOT 2")->y, 67.75 + 45);
  EXPECT_EQ(liveCount(game, kSlotBox), 3u);
  EXPECT_EQ(liveCount(game, kClose), 1u);
  // Opening the save menu removes the resume, save and quit buttons.
  for (int32_t type : {kResume, kSave, kQuit}) EXPECT_EQ(liveCount(game, type), 0u) << "the pause buttons make way";
}

TEST(SaveMenu, SlotTextsGivePlaceDatePlayTimeAndDeathsOfEachSlot) {
  GameHarness game(kPauseRoom);
  // SaveSlot0 to SaveSlot3 are all set, but the menu draws only SLOT 1 to SLOT 3. Slot 0's fields
  // are still filled under _SSlot0 but never drawn.
  game.setAttribute("SaveSlot0", slot("Scene_Hall01", "2026-01-01 10:00:00", rt::Value(3600)));
  game.setAttribute("SaveSlot1", slot("Scene_Livingroom2", "2026-02-03 04:05:06", rt::Value(125)));
  game.setAttribute("SaveSlot2", slot("Scene_KidRoom", "2026-03-01 12:00:00", rt::Value(59)));
  game.setAttribute("SaveSlot3", slot("Scene_Nowhere", nullptr, rt::Value(61)));
  // Death lists use the keys SaveSlot00 to SaveSlot02, and slot 3 has none, so it reads 0.
  game.setAttribute("SaveSlot00DeathsCount", deaths({1}));
  game.setAttribute("SaveSlot01DeathsCount", deaths({2, 0, 3}));
  game.setAttribute("SaveSlot02DeathsCount", deaths({}));
  openSaveMenu(game);

  const struct {
    const char *place, *date, *time;
    double deaths;
  } expected[] = {{"Hall", "2026-01-01 10:00:00", "60:0", 1},
                  {"LivingRoom", "2026-02-03 04:05:06", "2:5", 5},
                  {"Bedroom2", "2026-03-01 12:00:00", "0:59", 0},
                  {"null", "null", "1:1", 0}};
  // Slot 0's prefix lacks the leading zero that the other three carry.
  const char* prefixes[] = {"_SSlot0", "_SSlot01", "_SSlot02", "_SSlot03"};
  for (int n = 0; n < 4; ++n) {
    const std::string p = prefixes[n];
    EXPECT_EQ(game.field(kPause, p + "Scene").toString(), expected[n].place) << n;
    EXPECT_EQ(game.field(kPause, p + "Date").toString(), expected[n].date) << n;
    EXPECT_EQ(game.field(kPause, p + "PlayTime").toString(), expected[n].time) << n;
    EXPECT_DOUBLE_EQ(game.field(kPause, p + "Deaths").toFloat(), expected[n].deaths) << n;
  }
  // Slots 1 and 2 are in use, slot 3 has no date: no data.
  EXPECT_EQ(texts(game),
            (std::vector<std::string>{"Choose save slot:", "LivingRoom", "SLOT 1", "Date: ", "2026-02-03 04:05:06",
                                      "Play Time: ", "2:5", "5", "Bedroom2", "SLOT 2", "Date: ", "2026-03-01 12:00:00",
                                      "Play Time: ", "0:59", "0", "SLOT 3", "No data"}));
  // Place names are drawn at x 150 on their slot's row, which is 68 + 45 for slot 2, a quarter
  // pixel below the label.
  const DrawnText* place = drawn(game, "Bedroom2");
  EXPECT_DOUBLE_EQ(place->x, 150);
  EXPECT_DOUBLE_EQ(place->y, 68 + 45);
  const DrawnText* time = drawn(game, "2:5");
  EXPECT_EQ(time->font, 1170);
  // The play time is right-aligned to x 375, so its left x falls between 330 and 375.
  EXPECT_LT(time->x, 375) << "right edge at 375";
  EXPECT_GT(time->x, 330);
}

TEST(SaveMenu, EscapeAndThePauseKeyDoNothingWhileTheMenuOrItsPromptIsOpen) {
  GameHarness game(kPauseRoom);
  game.setAttribute("SaveSlot1", slot("Scene_Hall01", "2026-01-01 10:00:00", rt::Value(5)));
  openSaveMenu(game);
  // Escape is ignored both in the save menu and in its overwrite prompt, so the game stays paused.
  game.pressKey("Escape");
  game.step();
  game.releaseKey("Escape");
  game.step();
  EXPECT_TRUE(game.engine().isPaused());
  EXPECT_TRUE(game.field(kPause, "_SaveMenuOpen").toBool());
  // SaveGame1 on a slot in use, since SaveSlot1 has a date, opens the prompt instead of saving.
  game.say(kPause, "_customEvent_SaveGame1");
  ASSERT_TRUE(game.field(kPause, "_SaveConfPromptOpen").toBool());
  game.pressKey("Escape");
  game.step();
  game.releaseKey("Escape");
  game.step();
  EXPECT_TRUE(game.engine().isPaused());
}

TEST(SaveMenu, AFreeSlotSavesAtOnceAndASlotInUseAsksFirst) {
  testing_support::TempStorage storage;
  GameHarness game(kPauseRoom);
  game.setAttribute("Current_Scene", "Scene_Studio");
  game.setAttribute("GameTimer", 125);
  openSaveMenu(game);
  game.records.clear();
  // Slot 2 is free, so one click sends SaveGame2 to the pause behaviour, which passes it on to
  // Inventory_Behaviour without asking anything.
  pointAt(game, 100, 125);  // slot 2's box
  clickAt(game, 100, 125);
  std::vector<std::string> says;
  for (const auto& m : game.records.messages) says.push_back(m.to + " " + m.name);
  EXPECT_EQ(says, (std::vector<std::string>{"Pause_Behaviour2 _customEvent_SaveGame2",
                                            "Inventory_Behaviour _customEvent_SaveGame2"}));
  EXPECT_FALSE(game.field(kPause, "_SaveMenuOpen").toBool());
  EXPECT_FALSE(game.field(kPause, "_SaveConfPromptOpen").toBool());
  EXPECT_EQ(liveCount(game, kSlotBox), 0u);
  ASSERT_EQ(liveCount(game, kSave), 1u);
  // The pause buttons are rebuilt, with save at y 82 here against 87 after the first slide-in.
  EXPECT_DOUBLE_EQ(game.actorsOfType(kSave)[0]->getY(false), 82) << "rebuilt five pixels higher";
  EXPECT_TRUE(game.engine().isPaused());

  // Slot 2 now holds the save, and the menu says so; the same click asks first.
  ASSERT_TRUE(game.attribute("SaveSlot2").stringMap()->exists("SaveDate"));
  // Waiting 400 ms lets the rebuilt buttons pass their dead time before the menu opens again.
  game.wait(400);
  game.say(kPause, "_customEvent_OpenSaveMenu");
  game.step();
  const auto menu = texts(game);
  EXPECT_EQ(std::count(menu.begin(), menu.end(), "No data"), 2);
  // Scene_Studio shows as "Study Room" and GameTimer 125 as "2:5", while the other two slots still
  // show No data.
  EXPECT_EQ(std::count(menu.begin(), menu.end(), "Study Room"), 1);
  EXPECT_EQ(std::count(menu.begin(), menu.end(), "2:5"), 1);
  game.records.clear();
  // The hover point and the click point differ, but both lie in slot 2's box. Only one message is
  // recorded, and no save goes out.
  pointAt(game, 100, 130);
  clickAt(game, 100, 125);
  EXPECT_TRUE(game.records.messages.size() == 1u) << "no save yet";
  EXPECT_TRUE(game.field(kPause, "_SaveConfPromptOpen").toBool());
  EXPECT_EQ(game.field(kPause, "_SelectedSaveSlot").toFloat(), 2);
  // The prompt removes the menu's texts and draws only its question.
  EXPECT_EQ(texts(game), std::vector<std::string>{"Overwrite Save Slot 2 ?"});
  EXPECT_EQ(liveCount(game, kYes), 1u);
  EXPECT_EQ(liveCount(game, kNo), 1u);

  // No: the menu again with its texts; Yes: the save and the pause menu.
  game.say(kPause, "_customEvent_NoPressed");
  game.step();
  EXPECT_TRUE(game.field(kPause, "_SaveMenuOpen").toBool());
  EXPECT_EQ(liveCount(game, kYes), 0u);
  EXPECT_EQ(liveCount(game, kSlotBox), 3u);
  // SaveGame2 reopens the prompt with slot 2 chosen. Clearing afterwards leaves only what Yes
  // causes: two messages, the second being the save sent to Inventory_Behaviour.
  game.say(kPause, "_customEvent_SaveGame2");
  game.records.clear();
  game.say(kPause, "_customEvent_YesPressed");
  ASSERT_EQ(game.records.messages.size(), 2u);
  EXPECT_EQ(game.records.messages[1].to, "Inventory_Behaviour");
  EXPECT_EQ(game.records.messages[1].name, "_customEvent_SaveGame2");
  EXPECT_FALSE(game.field(kPause, "_SaveConfPromptOpen").toBool());
  EXPECT_EQ(liveCount(game, kYes) + liveCount(game, kNo), 0u);
  // After Yes, the prompt's buttons go and the pause buttons return.
  EXPECT_EQ(liveCount(game, kResume), 1u);
}

TEST(SaveMenu, YesWithNoSlotChosenDoesNothingAndThePromptStays) {
  GameHarness game(kPauseRoom);
  openSaveMenu(game);
  // Closing the menu and opening the prompt directly leaves no slot chosen. Yes then sends nothing
  // beyond its own message, and the prompt stays open.
  game.say(kPause, "_customEvent_CloseSaveMenu");
  game.say(kPause, "_customEvent_OpenSaveConfPrompt");
  game.records.clear();
  game.say(kPause, "_customEvent_YesPressed");
  EXPECT_EQ(game.records.messages.size(), 1u);
  EXPECT_TRUE(game.field(kPause, "_SaveConfPromptOpen").toBool());
}

TEST(SaveMenu, TheCloseButtonBringsThePauseMenuBack) {
  GameHarness game(kPauseRoom);
  openSaveMenu(game);
  game.records.clear();
  // This point lies on the close button.
  pointAt(game, 410, 44);
  clickAt(game, 410, 44);
  std::vector<std::string> names;
  for (const auto& m : game.records.messages) names.push_back(m.name);
  // Close sends CloseSaveMenu and then CreatePauseMenuButtons, plays sounds on channels 15 and 16,
  // and removes the whole frame. No tile is left on PauseLayer in rows 0 to 16 and columns 0 to
  // 31.
  EXPECT_EQ(names, (std::vector<std::string>{"_customEvent_CloseSaveMenu", "_customEvent_CreatePauseMenuButtons"}));
  EXPECT_EQ(game.records.soundsOn(15).at(0).sound, 767);
  EXPECT_EQ(game.records.soundsOn(16).at(0).sound, 768);
  EXPECT_EQ(liveCount(game, kClose), 0u);
  EXPECT_EQ(liveCount(game, kResume), 1u);
  for (int r = 0; r <= 16; ++r)
    for (int c = 0; c <= 31; ++c) ASSERT_FALSE(Script::tileExistsAt(r, c, 1, "PauseLayer")) << r << "," << c;
}

TEST(SaveMenu, TheFramesEdgesVaryExceptAtScaleOneAndAHalfCornersAndInsideNever) {
  for (double scale : {1.0, 1.5}) {
    GameHarness::Options options;
    options.scene = kPauseRoom;
    options.scale = scale;
    GameHarness game(options);
    openSaveMenu(game);
    // Returns -1 where no tile exists.
    auto tile = [](int r, int c) {
      auto t = Script::getTileAt(r, c, 1, "PauseLayer");
      return t ? t->tileID : -1;
    };
    // The frame's corners are tiles 9, 11, 27 and 29 at rows 2 and 12 and columns 4 and 27. Tile
    // 19 fills the inside, and row 1 above the frame stays empty.
    EXPECT_EQ(tile(2, 4), 9);
    EXPECT_EQ(tile(2, 27), 11);
    EXPECT_EQ(tile(12, 4), 27);
    EXPECT_EQ(tile(12, 27), 29);
    EXPECT_EQ(tile(7, 15), 19);
    EXPECT_EQ(tile(1, 4), -1);
    std::vector<int> top;
    // Columns 5 to 26 give 22 top-edge tiles, each 10 or 13. At scale 1.5 all of them are 10, and
    // at scale 1 at least one is 13.
    for (int c = 5; c < 27; ++c) top.push_back(tile(2, c));
    for (int t : top) EXPECT_TRUE(t == 10 || t == 13) << t;
    if (scale == 1.5)
      EXPECT_EQ(top, std::vector<int>(top.size(), 10));
    else
      EXPECT_NE(std::count(top.begin(), top.end(), 13), 0) << "with 22 random picks";
  }
}

}  // namespace
