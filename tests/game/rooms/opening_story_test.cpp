// A new game's first rooms played as a player plays them, one room after the other on
// the real road between them: from the intro's loading scene into the arrival in the
// entrance hall, through the first dining-room visit to its collapse, and then either
// through the whole tutorial in the bedroom (with the journal read on the way) out by
// its door, or, without the tutorial, into the plain bedroom.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "runtime/List.h"
#include "support/game/RoomHarness.h"

namespace {

using com::quentyl::behavior::Script;
using game_testing::Point;
using game_testing::RoomHarness;
using game_testing::Said;

constexpr int32_t kIntroLoading = 111, kHall = 31, kDining = 29, kTutorialBedroom = 51, kBedroom = 28, kJournal = 50,
                  kQuickLoad = 107;
constexpr int32_t kYesButton = 433;
// Points where no hotspot of the room lies: clicks there only move a monologue on.
constexpr Point kHallNowhere{440, 20}, kBedroomNowhere{240, 20};

// The values a new game gives that these rooms read.
RoomHarness::Attributes newGame(bool tutorial) {
  return {{"Next_Scene", "Scene_Hall01_Intro"},
          {"TutorialEnabled", tutorial},
          {"Vero_Dead", false},
          {"Escaped_From_vero", false},
          {"Cutscene", false},
          {"Can_Move", true},
          {"Can_Save", true},
          {"JustWokeUp", false},
          {"Bedroom_JournalDialogShow", true},
          {"Journal_PickedUp", false},
          {"JournalPage01_Read", false},
          {"Selected_Item", "none"},
          {"Inventory", rt::Value(rt::makeList("Phone"))}};
}

class OpeningStory : public testing::Test {
 protected:
  void play(bool tutorial) { game = std::make_unique<RoomHarness>(kIntroLoading, newGame(tutorial)); }

  // Steps until the condition holds, for at most the seconds of game time given.
  void stepUntil(const std::function<bool()>& condition, double seconds, const std::string& what) {
    for (int i = 0; i < seconds * 100 && !condition(); ++i) game->step();
    ASSERT_TRUE(condition()) << what << " within " << seconds << " s";
  }
  void arriveIn(int32_t scene, double seconds) {
    std::string road;
    for (const auto& s : game->records.switches) road += " " + std::to_string(s.scene);
    stepUntil([scene] { return Script::getCurrentScene() == scene; }, seconds,
              "scene " + std::to_string(scene) + " (switches so far:" + road + ")");
  }
  double field(int32_t scene, const char* name) const {
    return game->field("SceneEvents_" + std::to_string(scene), name).toFloat();
  }
  // Waits until the room's monologue counter takes a click, then clicks there.
  void clickWhenTheLineWaits(int32_t scene, const char* counter, Point where) {
    stepUntil([&] { return field(scene, counter) != 0; }, 15, std::string(counter) + " waiting for a click");
    game->clickAt(where);
  }
  void stepUntilTheRoomIsThePlayers() {
    stepUntil([&] { return !game->flag("Cutscene"); }, 5, "Cutscene false");
  }

  // ---- The rooms ----
  void readTheArrival() {
    arriveIn(kHall, 10);
    for (int line = 1; line <= 5; ++line) clickWhenTheLineWaits(kHall, "_CutsceneDialog", kHallNowhere);
    stepUntilTheRoomIsThePlayers();
    EXPECT_EQ(game->cutsceneLines().size(), 5u);
    EXPECT_EQ(game->cutsceneLines().back(),
              Said("I should look for auntie, I saw the lights", "were on in the dining room..."));
    game->clickRegion(5);  // the dining-room door
    arriveIn(kDining, 5);
  }

  // The greeting, the tea and the dizziness, each line clicked away when it waits.
  void visitTheAunt(int32_t wakeIn) {
    const std::vector<double> waiting = {1, 2, 3, 4, 6, 8};
    for (int click = 0; click < 6; ++click) {
      stepUntil([&] { return std::ranges::count(waiting, field(kDining, "_IntroCutsceneDialog")) > 0; }, 15,
                "a line of the first visit");
      game->clickAt(kHallNowhere);
    }
    EXPECT_EQ(game->cutsceneLines().back(), Said("I feel like... like........."));
    EXPECT_TRUE(game->flag("Cutscene"));
    arriveIn(wakeIn, 15);
    EXPECT_TRUE(game->flag("Vero_Dead"));
    EXPECT_FALSE(game->flag("Kitchen_Scene01"));
  }

  // A monologue line of the bedroom clicked away when it waits.
  void clickAwayBedroomLine() { clickWhenTheLineWaits(kTutorialBedroom, "_CutsceneDialog", kBedroomNowhere); }

  // The open panel's yes button, pressed once it may be, and the room given back.
  void closePanel(double stage) {
    stepUntil([&] { return field(kTutorialBedroom, "_TutorialPhase") == stage; }, 5, "stage " + std::to_string(stage));
    stepUntil([&] { return game->field("SceneEvents_51", "_ContinueClickable").toBool(); }, 5, "a closable panel");
    const auto buttons = game->actorsOfType(kYesButton);
    ASSERT_EQ(buttons.size(), 1u) << "stage " << stage;
    const auto& yes = buttons.front();
    const Point centre{yes->getX(true) + yes->getWidth() / 2, yes->getY(true) + yes->getHeight() / 2};
    game->hoverAt(centre);  // the button sees the pointer over it before the press
    game->clickAt(centre);
    EXPECT_FALSE(game->field("SceneEvents_51", "_ContinueClickable").toBool()) << "stage " << stage;
  }
  void closePanelAndPlay(double stage) {
    closePanel(stage);
    if (stage != 9) stepUntilTheRoomIsThePlayers();
  }

  std::unique_ptr<RoomHarness> game;
};

TEST_F(OpeningStory, ANewGameWithTheTutorialPlaysThroughToTheBedroomDoor) {
  play(true);
  readTheArrival();
  visitTheAunt(kTutorialBedroom);

  // The wake-up, and stage 1: look around for the file folder.
  clickAwayBedroomLine();
  clickAwayBedroomLine();
  closePanelAndPlay(1);
  game->clickRegion(7);  // found: "Here it is, the file folder!"
  EXPECT_EQ(game->cutsceneLines().back(), Said("Here it is, the file folder!"));
  clickAwayBedroomLine();
  clickAwayBedroomLine();
  // Stage 2: pick it up; stage 3: open it.
  closePanelAndPlay(2);
  game->clickRegion(7);
  const auto inventory = game->attribute("Inventory");
  ASSERT_TRUE(inventory.isList());
  EXPECT_EQ(inventory.list()->get(0).toString(), "Journal");
  EXPECT_EQ(inventory.list()->get(1).toString(), "Phone");
  clickAwayBedroomLine();
  closePanelAndPlay(3);
  game->shout("_customEvent_OpenJournal");  // as the journal's icon does
  arriveIn(kJournal, 3);

  // The journal: page 01 read, the page put away, and back through the loading road.
  auto press = [this](Point p) {
    game->hoverAt(p);
    game->clickAt(p);
  };
  game->wait(600);
  press({70, 55});
  game->wait(1300);
  press({452, 24});
  game->wait(700);
  press({452, 248});
  arriveIn(kTutorialBedroom, 5);
  EXPECT_TRUE(game->flag("JournalPage01_Read"));

  // The journal monologue, stage 4: the door is bolted; stage 5: find two things.
  clickAwayBedroomLine();
  clickAwayBedroomLine();
  closePanelAndPlay(4);
  game->clickRegion(6);
  clickAwayBedroomLine();
  clickAwayBedroomLine();
  closePanelAndPlay(5);
  game->clickRegion(8);
  EXPECT_EQ(game->lastLine(), Said("I've found a rusty old cutter under the bed!", "How did it get down there?"));
  game->clickRegion(13);
  clickAwayBedroomLine();
  // Stage 6: the lotion examined; stage 7: cut with the cutter; stage 8: used on the bolt.
  closePanelAndPlay(6);
  game->selectItem("Lotion1");
  game->shout("_customEvent_ItemExamined");  // as the examine view does for the lotion
  clickAwayBedroomLine();
  closePanelAndPlay(7);
  game->selectItem("Cutter");
  game->shout("_customEvent_ItemsCombined");  // as the lotion's icon does
  clickAwayBedroomLine();
  closePanelAndPlay(8);
  game->selectItem("Lotion2");
  game->clickRegion(6);
  EXPECT_EQ(game->cutsceneLines().back(), Said("Yes! The body lotion worked and I managed to open", "the door bolt!"));
  clickAwayBedroomLine();
  // Stage 9: "show paths"; stage 10 follows, and its panel closes as stage 11.
  closePanelAndPlay(9);
  EXPECT_TRUE(game->flag("OPT_Path"));
  closePanelAndPlay(11);

  game->clickRegion(6);
  EXPECT_EQ(game->switchedTo(), kQuickLoad);
  EXPECT_EQ(game->text("Next_Scene"), "Scene_Corridor1");
  EXPECT_TRUE(game->flag("Sound_DoorClose"));
}

TEST_F(OpeningStory, ANewGameWithoutTheTutorialWakesInTheBedroom) {
  play(false);
  readTheArrival();
  visitTheAunt(kBedroom);
  EXPECT_EQ(game->records.switches.back().leaveSeconds, 4);
  EXPECT_EQ(game->records.switches.back().enterSeconds, 4);
  // The bedroom's own wake-up holds the room until its lines are read.
  EXPECT_FALSE(game->flag("Can_Save"));
  EXPECT_TRUE(game->flag("Cutscene"));
  stepUntil(
      [&] {
        return !game->cutsceneLines().empty() &&
               game->cutsceneLines().back() ==
                   Said("My head hurts.... what just happened?", "Where am I? This looks like aunty's bedroom...");
      },
      10, "the wake-up's first line");
}

}  // namespace
