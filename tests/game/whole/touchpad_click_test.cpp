// Clicks whose press and release reach the game between the same two steps, as a
// touchpad's tap and a synthetic click send them: every button, item icon and region
// takes them once, as a press and then a release.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/kit/InventoryCatalogue.h"
#include "game/kit/Resources.h"
#include "game/screens/Title/SceneEvents_42.h"
#include "platform/app/Application.h"
#include "support/game/GameHarness.h"
#include "support/game/RoomHarness.h"
#include "support/game/SaveFixture.h"
#include "support/game/SceneTime.h"

namespace {

using com::quentyl::behavior::Script;
using game_testing::GameHarness;

// A press and a release at (x, y) that arrive together, then two steps: the first sees
// the press, the second the release.
void tap(GameHarness& game, double x, double y) {
  game.pressMouse(x, y);
  game.releaseMouse(x, y);
  game.step(2);
}

size_t countOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

size_t shouts(const GameHarness& game, const std::string& name) {
  size_t n = 0;
  for (const auto& m : game.records.messages) n += m.to.empty() && m.name == name;
  return n;
}

class TouchpadClick : public ::testing::Test {
 protected:
  game_testing::SaveFixture save;
};

// On the title: a tap skips the house's rise, and a tap on Quit ends the game, with the
// button's press sound and its message shouted once.
TEST_F(TouchpadClick, OnTheTitlesQuitButtonEndsTheGame) {
  GameHarness game(GameHarness::kQuietScene);
  game.setAttribute("Current_Scene", "null");
  game.enter(42);
  game.wait(1100);
  tap(game, 240, 135);
  ASSERT_EQ(game.actorsOfType(scripts::SceneEvents_42::QUIT_BUTTON).size(), 1u)
      << "the tap skipped the rise: the menu stands";
  game_testing::pointAt(game, 120, 219);
  game.records.clear();
  tap(game, 120, 219);
  ASSERT_FALSE(game.records.soundsOn(15).empty());
  EXPECT_EQ(game.records.soundsOn(15).at(0).sound, 767) << "the press over the button";
  EXPECT_EQ(shouts(game, "_customEvent_QuitPressed"), 1u);
  EXPECT_FALSE(platform::Application::current()->running());
}

// In the inventory room: a tap on an item's icon selects the item, a second deselects it.
TEST_F(TouchpadClick, OnAnItemIconSelectsAndDeselects) {
  GameHarness game(9834);
  game.setAttribute("Selected_Item", "none");
  int32_t hammer = 0;
  for (const auto& row : scripts::kit::INVENTORY_CATALOGUE)
    if (std::string(row.item) == "Hammer") hammer = row.iconType;
  ASSERT_NE(scripts::kit::createOnLayer(hammer, 200, 60, "InvItems"), nullptr);
  game_testing::pointAt(game, 214, 74);
  tap(game, 214, 74);
  EXPECT_EQ(game.attribute("Selected_Item").toString(), "Hammer");
  tap(game, 214, 74);
  EXPECT_EQ(game.attribute("Selected_Item").toString(), "none");
}

// In the physics hall: the click actor goes to the point of every release and enters the
// region there once per tap; the statue's mouse listener takes a tap as a release.
TEST_F(TouchpadClick, OnARegionAndAnActorOfThePhysicsHall) {
  GameHarness game(9820);
  std::shared_ptr<com::quentyl::models::Region> door;
  const auto regions = Script::getAllRegions();
  for (auto& value : regions->items)
    if (auto region = value.as<com::quentyl::models::Region>(); region && region->getName() == "Door") door = region;
  ASSERT_NE(door, nullptr);
  const double x = door->getX() + door->getWidth() / 2, y = door->getY() + door->getHeight() / 2;
  game_testing::pointAt(game, x, y);
  tap(game, x, y);
  game.step(3);
  EXPECT_EQ(countOf(game.traces.messages(), "Clicked region Door"), 1u);
  tap(game, x, y);
  game.step(3);
  EXPECT_EQ(countOf(game.traces.messages(), "Clicked region Door"), 2u);

  auto statue = Script::getActorsOfType(Script::getActorType(9033))->get(0).as<com::quentyl::models::Actor>();
  ASSERT_NE(statue, nullptr);
  game_testing::pointAt(game, statue->getXCenter(), statue->getYCenter());
  tap(game, statue->getXCenter(), statue->getYCenter());
  EXPECT_EQ(countOf(game.traces.messages(), "Clicked statue"), 1u);
}

// In the sample parlour, a room made of the room kit: a tap on a hotspot that the click
// probe serves (the chest) and on one that takes the release itself (the painting).
TEST_F(TouchpadClick, OnTheHotspotsOfARoom) {
  using game_testing::Said;
  constexpr int32_t kParlour = 9838, CHEST = 6, PAINTING = 2;
  for (auto [region, said] : {std::pair{CHEST, Said("It's locked.")}, {PAINTING, Said("What a creepy picture")}}) {
    game_testing::RoomHarness room(kParlour);
    const auto at = room.centreOfRegion(region);
    ASSERT_TRUE(at);
    room.hoverAt(*at);
    tap(room, at->x, at->y);
    room.step();
    EXPECT_EQ(room.lastLine(), said) << "region " << region;
  }
}

}  // namespace
