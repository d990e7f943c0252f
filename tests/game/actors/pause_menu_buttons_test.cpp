// The menu actors' scripts, each on its own actor in the sample pause room 9836: the
// press-release-leave rule with its sounds, looks and growth, the set-up messages of
// the slot boxes, and what each click sends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/kit/Resources.h"
#include "support/TempStorage.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"
#include "support/game/SceneTime.h"

namespace {

using game_testing::GameHarness;
using game_testing::lookOf;
using game_testing::pointAt;

// The sample pause room each harness is built in.
constexpr int32_t kPauseRoom = 9836;

// A button of the type at (100, 100) on "PauseLayer", told the set-up messages.
std::shared_ptr<com::quentyl::models::Actor> button(GameHarness& game, int32_t type,
                                                    std::vector<std::string> setUp = {}) {
  auto actor = scripts::kit::createOnLayer(type, 100, 100, "PauseLayer");
  // Set-up messages are shouted in the given order before the single step, so the scripts have
  // taken them before any click.
  for (const auto& message : setUp) actor->shout(message, nullptr);
  game.step();
  return actor;
}

// Press over the button at (110, 110), then release there (or elsewhere when moved off).
void clickButton(GameHarness& game, bool releaseOver = true) {
  pointAt(game, 110, 110);
  game.pressMouse(110, 110);
  game.step(2);
  if (!releaseOver) pointAt(game, 300, 250);
  game.releaseMouse(releaseOver ? 110 : 300, releaseOver ? 110 : 250);
  game.step(2);
}

// A load box sends LoadSlotN for slot 0 but LoadSlotNPressed for slot 3. A save box in slot 1
// sends SaveGame1 to two behaviours. A save box in slot 0 and a box with no type send nothing.
TEST(PauseMenuButtons, SlotBoxesSendTheirSlotsMessageByBoxType) {
  const struct {
    std::vector<std::string> setUp;
    std::vector<std::string> sent;
  } cases[] = {
      {{"_customEvent_MakeSlot0", "_customEvent_MakeLoadBox", "_customEvent_MakeClickable"},
       {"shout _customEvent_LoadSlot0"}},
      {{"_customEvent_MakeSlot3", "_customEvent_MakeLoadBox", "_customEvent_MakeClickable"},
       {"shout _customEvent_LoadSlot3Pressed"}},
      {{"_customEvent_MakeSlot1", "_customEvent_MakeSaveBox", "_customEvent_MakeClickable"},
       {"Pause_Behaviour2 _customEvent_SaveGame1", "Inventory_Behaviour _customEvent_SaveGame1"}},
      {{"_customEvent_MakeSlot0", "_customEvent_MakeSaveBox", "_customEvent_MakeClickable"}, {}},
      {{"_customEvent_MakeSlot2", "_customEvent_MakeClickable"}, {}},
  };
  testing_support::TempStorage storage;
  for (const auto& c : cases) {
    GameHarness game(kPauseRoom);
    auto box = button(game, 773, c.setUp);
    clickButton(game);
    EXPECT_EQ(game.records.messagesSent(), c.sent) << c.setUp[0] << " " << c.setUp[1];
    // Both sounds play in every case, including cases that send nothing.
    EXPECT_EQ(game.records.soundsPlayed(), (std::vector<std::string>{"767@15", "768@16"}));
    // The box is back to its resting look after the click.
    EXPECT_EQ(box->getAnimation(), "Animation 0");
  }
}

TEST(PauseMenuButtons, ASlotBoxAnswersNothingUntilMadeClickableAndAPressDraggedOffSendsNothing) {
  GameHarness game(kPauseRoom);
  auto box = button(game, 773, {"_customEvent_MakeSlot2", "_customEvent_MakeLoadBox"});
  clickButton(game);
  EXPECT_TRUE(game.records.messagesSent().empty());
  EXPECT_TRUE(game.records.soundsPlayed().empty());
  EXPECT_EQ(box->getAnimation(), "Animation 0");

  box->shout("_customEvent_MakeClickable", nullptr);
  // Moving off and back gives the box a fresh hover to react to now that it is clickable.
  pointAt(game, 300, 250);
  pointAt(game, 110, 110);
  EXPECT_EQ(box->getAnimation(), "Hover");
  game.pressMouse(110, 110);
  game.step(2);
  EXPECT_EQ(box->getAnimation(), "Animation 1");
  pointAt(game, 300, 250);
  game.releaseMouse(300, 250);
  game.step(2);
  EXPECT_EQ(box->getAnimation(), "Animation 0");
  EXPECT_TRUE(game.records.messagesSent().empty());
  // Dragging off after a press skips both the message and the release sound.
  EXPECT_EQ(game.records.soundsPlayed(), std::vector<std::string>{"767@15"}) << "no release sound";
}

TEST(PauseMenuButtons, TheDeleteSlotButtonPulsesAndShoutsItsSlot) {
  GameHarness game(kPauseRoom);
  auto del = button(game, 937, {"_customEvent_MakeSlot2"});
  pointAt(game, 110, 110);
  game.pressMouse(110, 110);
  game.step(2);
  game.wait(100);
  // 100 ms after the press the button has grown to 1.05. It shrinks back to 1.0 within 100 ms of
  // the release.
  EXPECT_NEAR(lookOf(del).scaleX, 1.05, 0.001);
  game.releaseMouse(110, 110);
  game.step(2);
  game.wait(100);
  EXPECT_NEAR(lookOf(del).scaleX, 1.0, 0.001);
  // The slot bound by MakeSlot2 names the shout, which is sent once.
  EXPECT_EQ(game.records.messagesSent(), std::vector<std::string>{"shout _customEvent_DeleteSlot2Pressed"});
}

TEST(PauseMenuButtons, TheSlotListsCloseButtonInARoomClosesTheSaveMenuAndRebuildsThePauseMenu) {
  GameHarness game(kPauseRoom);
  auto close = button(game, 777);
  pointAt(game, 110, 110);
  game.pressMouse(110, 110);
  game.step(2);
  EXPECT_EQ(close->getAnimation(), "Pressed");
  game.releaseMouse(110, 110);
  game.step(2);
  EXPECT_EQ(close->getAnimation(), "Inactive");
  // The two messages are sent in this order.
  EXPECT_EQ(game.records.messagesSent(),
            (std::vector<std::string>{"Pause_Behaviour2 _customEvent_CloseSaveMenu",
                                      "Pause_Behaviour2 _customEvent_CreatePauseMenuButtons"}));
}

TEST(PauseMenuButtons, TheLockCloseButtonWaitsForTheExamineViewAndCutsceneToEnd) {
  GameHarness game(kPauseRoom);
  auto close = button(game, 625);
  // Each flag is set alone and cleared after its case, so every click tests a single flag.
  for (const char* flag : {"Examining", "Cutscene"}) {
    game.setAttribute(flag, true);
    clickButton(game);
    EXPECT_EQ(close->getAnimation(), "Inactive") << flag;
    EXPECT_TRUE(game.records.messagesSent().empty()) << flag;
    game.setAttribute(flag, false);
  }
  clickButton(game);
  EXPECT_EQ(game.records.messagesSent(), std::vector<std::string>{"shout _customEvent_Close"});
}

// Type 595 increases and 597 decreases. The digit comes from the SetDigitTo message.
TEST(PauseMenuButtons, DigitButtonsShoutTheStepOfTheirPosition) {
  const struct {
    int32_t type;
    const char* bind;
    const char* shout;
  } cases[] = {
      {595, "_customEvent_SetDigitTo3", "shout _customEvent_IncreaseDigit3"},
      {597, "_customEvent_SetDigitTo6", "shout _customEvent_DecreaseDigit6"},
      {595, "_customEvent_SetDigitTo1", "shout _customEvent_IncreaseDigit1"},
  };
  for (const auto& c : cases) {
    GameHarness game(kPauseRoom);
    auto digit = button(game, c.type, {c.bind});
    clickButton(game);
    // Two clicks give two identical shouts, so a click does not use up the binding.
    clickButton(game);
    EXPECT_EQ(game.records.messagesSent(), (std::vector<std::string>{c.shout, c.shout})) << c.bind;
    EXPECT_EQ(digit->getAnimation(), "Inactive");
    EXPECT_TRUE(game.records.soundsPlayed().empty()) << "digit buttons are silent";
  }
}

TEST(PauseMenuButtons, AnUnboundDigitButtonOrOneInACutsceneSendsNothing) {
  GameHarness game(kPauseRoom);
  button(game, 595);
  clickButton(game);
  EXPECT_TRUE(game.records.messagesSent().empty());
  // A second harness keeps the cutscene case apart from the unbound one.
  GameHarness cut(kPauseRoom);
  auto digit = button(cut, 597, {"_customEvent_SetDigitTo2"});
  cut.setAttribute("Cutscene", true);
  pointAt(cut, 110, 110);
  cut.pressMouse(110, 110);
  cut.step(2);
  // During a cutscene the press does not even show the pressed look.
  EXPECT_EQ(digit->getAnimation(), "Inactive");
  cut.releaseMouse(110, 110);
  cut.step(2);
  EXPECT_TRUE(cut.records.messagesSent().empty());
}

TEST(PauseMenuButtons, TheEndScreenButtonFadesTheMusicOutAndLeavesOnlyFromTheEndScene) {
  GameHarness game(kPauseRoom);
  button(game, 356);
  clickButton(game);
  std::vector<std::string> fades;
  for (const auto& s : game.records.sounds)
    if (s.op == "fadeOut") fades.push_back(std::to_string(s.channel) + " " + std::to_string(s.amount).substr(0, 3));
  EXPECT_EQ(fades, (std::vector<std::string>{"1 1.0", "4 1.0"}));
  // The pause room is not the end scene, so no scene switch is recorded.
  EXPECT_TRUE(game.records.switches.empty());
}

TEST(PauseMenuButtons, TheTestItemReceiverTakesOnlyTheTestItemsEvenWhilePaused) {
  const struct {
    const char* selected;
    const char* after;
  } cases[] = {{"Item7", "none"}, {"Item19", "none"}, {"Item1", "Item1"}, {"Hammer", "Hammer"}, {"none", "none"}};
  for (const auto& c : cases) {
    GameHarness game(kPauseRoom);
    button(game, 223);
    game.setAttribute("Selected_Item", c.selected);
    // The game is paused before the click, so the receiver must answer while paused.
    game.pause();
    clickButton(game);
    EXPECT_EQ(game.attribute("Selected_Item").toString(), c.after) << c.selected;
  }
}

}  // namespace
