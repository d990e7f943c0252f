// The pause menu in every room that shows the inventory bar, as the player opens it:
// Escape let go and the bar's pause button each bring the menu over the room and take
// it away again; its save button opens the save menu where the room lets the player
// save (Can_Save), and slot 1 then holds the room. Where the room forbids saving (the
// arrival, the first dining room, the tutorial bedroom) the menu still opens and the
// save button stays shut.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "support/TempStorage.h"
#include "support/game/RoomHarness.h"
#include "support/game/SceneTime.h"

namespace room_pause_test {

using game_testing::ActorPtr;
using game_testing::RoomHarness;

constexpr int32_t kPanel = 75, kSave = 92, kPauseButton = 307, kSlotBox = 773;
const std::string kPause = "Pause_Behaviour2";

struct PausableRoom {
  int32_t scene;
  RoomHarness::Attributes attributes;
  bool canSave;
};
void PrintTo(const PausableRoom& r, std::ostream* os) { *os << "scene " << r.scene; }

// The rooms at rest after their entry (no first-visit cut-scene), as a player finds them
// on a later visit; the three rooms whose entry forbids saving as the player meets them.
const PausableRoom kRooms[] = {
    {21, {{"VisionIntro", 2}}, true},
    {22, {}, true},
    {24, {}, true},
    {25, {{"Escaped_From_vero", true}}, true},
    {26, {}, true},
    {27, {{"VisionIntro", 1}}, true},
    {28, {{"JustWokeUp", true}, {"Bedroom_JournalDialogShow", true}}, true},
    {29, {}, false},
    {31, {}, false},
    {35, {}, true},
    {36, {{"Studio_TypewriterUsed", true}}, true},
    {47, {}, true},
    {51, {}, false},
    {55, {}, true},
};

void tapEscape(RoomHarness& room) {
  room.pressKey("Escape");
  room.step();
  room.releaseKey("Escape");
  room.step();
}

void clickOn(RoomHarness& room, const ActorPtr& actor) {
  ASSERT_TRUE(actor);
  const double x = actor->getX(true) + actor->getWidth() / 2, y = actor->getY(true) + actor->getHeight() / 2;
  game_testing::pointAt(room, x, y);
  game_testing::clickAt(room, x, y);
}

bool menuShown(const RoomHarness& room) {
  return room.engine().isPaused() && room.actorsOfType(kPanel).size() == 1 && room.actorsOfType(kSave).size() == 1;
}

class RoomPause : public testing::TestWithParam<PausableRoom> {};

TEST_P(RoomPause, EscapeAndThePauseButtonOpenTheMenuAndItSavesWhereTheRoomAllows) {
  testing_support::TempStorage storage;
  const PausableRoom& r = GetParam();
  RoomHarness room(r.scene, r.attributes);
  room.wait(1000);
  ASSERT_FALSE(room.engine().isPaused());

  tapEscape(room);
  EXPECT_TRUE(menuShown(room)) << "Escape let go";
  tapEscape(room);
  EXPECT_FALSE(room.engine().isPaused());
  EXPECT_TRUE(room.actorsOfType(kPanel).empty());

  const auto button = room.actorsOfType(kPauseButton);
  ASSERT_EQ(button.size(), 1u) << "the bar's pause button";
  clickOn(room, button[0]);
  ASSERT_TRUE(menuShown(room)) << "the pause button";

  room.wait(400);  // the buttons slide in and answer after their first 300 ms
  clickOn(room, room.actorsOfType(kSave).at(0));
  EXPECT_EQ(room.field(kPause, "_SaveMenuOpen").toBool(), r.canSave);
  if (!r.canSave) return;
  const auto boxes = room.actorsOfType(kSlotBox);
  ASSERT_EQ(boxes.size(), 3u);
  room.wait(100);
  clickOn(room, boxes[0]);
  const auto slot = room.attribute("SaveSlot1").stringMap();
  ASSERT_TRUE(slot && slot->exists("SaveDate")) << "slot 1 was not saved";
  EXPECT_EQ(slot->get("Current_Scene").toString(), room.sceneName());
  EXPECT_TRUE(menuShown(room)) << "back in the pause menu after the save";
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomPause, testing::ValuesIn(kRooms),
                         [](const testing::TestParamInfo<PausableRoom>& info) {
                           return "Scene" + std::to_string(info.param.scene);
                         });

}  // namespace room_pause_test
