#include "RoomViews.h"

#include "Rooms.h"
#include "SampleRooms.h"
#include "game/rooms/LaterDiningRoom/Ids.h"
#include "game/rooms/SecondLivingRoom/Ids.h"

namespace gen {

namespace {

namespace slr = scripts::second_living_room::type;

// By scene: hidden actors, unseen regions, then the main changes.
const std::vector<RoomView>& views() {
  static const std::vector<RoomView> kViews = {
      // The hall: the closet's bare door, the fireplace's filling and flames wait; the
      // glyph lies under the wallpaper and the coat is still on its hanger.
      {21,
       {},
       {19, {}, 9, 10},
       {8, {}, 11},
       {{"fire lit", {}, {9, 10}},
        {"coal in the fireplace", {}, {9}, {{9, kStays, 0, "Coal"}}},
        {"closet unlocked", {8}, {19}},
        {"wallpaper off", {}, {}, {}, {{613, 93, 38, "Scene1"}}},
        {"escape from the aunt", {21}, {}, {{6, 341, 153.5, "Used"}}, {{154, 238, 200, "Scene1"}, {1046, 274, 220}}},
        {"door broken", {22, 6}, {}, {{7, 377, 96, "Broken"}}, {{154, 238, 200, "Scene1"}, {1046, 274, 220}}}}},
      {22,
       {},
       {},
       {},
       {{"bookcase opened", {}, {}, {{9, 86, 144, "Open"}}},
        {"plant revived", {}, {}, {{5, kStays, 0, "Animation 1"}}},
        {"radio and newspaper taken", {4, 13}}}},
      // The kill scene in the hall: its two lights go out as the aunt comes.
      {23, {}, {}, {}, {{"lights out", {13, 14}}}},
      // The west corridor: the portrait's behaviour hangs the painting at the start.
      {kCorridorScene,
       {{266, 223, 91, "Scene1"}},
       {2, {}, 4},
       {},
       {{"kid's room open", {}, {2, 4}}, {"light out", {}, {}, {{8, kStays, 0, "Animation 1"}}}}},
      // The front-door side: the open luggage's contents come later.
      {25, {}, {}, {8}, {{"luggage opened", {}, {}, {{4, 50, 175, "Open"}}}}},
      {scripts::kSceneEastCorridor,
       {},
       {7},
       {},
       {{"box opened", {}, {}, {{4, kStays, 0, "Open"}}}, {"wallpaper off", {5}}, {"studio door unlocked", {}, {7}}}},
      {scripts::kSceneStairsCorridor,
       {},
       {5},
       {},
       {{"drawer opened", {}, {5}},
        {"handle taken", {3}},
        {"hair in the bowl", {}, {}, {{7, kStays, 0, "Animation 1"}}}}},
      {scripts::kSceneBedroom, {}, {4}, {}, {{"drawer opened", {}, {4}}, {"journal taken", {5}}}},
      // The dining room of the first visit: the aunt sits at the table; where she lies
      // on the return visit, stands up and walks comes later.
      {29, {{65, 156, 52}}, {}, {7, 8, 9, 10}, {}},
      // The second living room: the monster comes, and its remains stay, later. It
      // watches with its head at its body's left, turns it right to the wound-up
      // soldier, and lies dead with the remains beside it.
      {scripts::kSceneSecondLivingRoom,
       {},
       {},
       {15, 16},
       {{"note taken", {9}},
        {"the monster watches", {}, {}, {}, {{slr::BODY, 154, 70, "Scene1"}, {slr::HEAD, 107, 35}}},
        {"the monster distracted",
         {},
         {},
         {},
         {{slr::BODY, 154, 70, "Scene1"}, {slr::HEAD, 265, 48}, {slr::TOY_SOLDIER, 364, 160, "Scene1"}}},
        {"the monster dead",
         {},
         {},
         {},
         {{slr::BODY, 193, 60, "Scene1"},
          {slr::TOY_SOLDIER, 364, 160, "Scene1"},
          {slr::REMAINS, 303, 191, "Scene1"}}}}},
      {scripts::kSceneStudy,
       {},
       {4, {}, 6},
       {},
       {{"drawer opened", {}, {6}},
        {"note typed", {}, {4}, {{4, 263, 150, "Complete"}}},
        {"bust and letter opener taken", {7, 10}}}},
      {scripts::kSceneUtilityRoom,
       {},
       {14},
       {},
       {{"washing machine moved", {7, 11}}, {"trapdoor open", {7, 11}, {14}, {{6, 171, 117, "Open"}}}}},
      // The tutorial bedroom: region 12 is the door's hover area, a little larger than
      // its click (region 6), which the picture frames once.
      {51, {}, {}, {12}, {{"journal taken", {4}}}},
      // The later dining room: region 5 is the strip of the painting beside region 4, too
      // narrow for a tag of its own; the picture frames the painting once.
      {scripts::kSceneLaterDiningRoom,
       {},
       {},
       {scripts::later_dining_room::PAINTING_TOO},
       {{"teacup and honey taken", {9, 11}}}},
      {scripts::kSceneBookShelf, {}, {}, {}, {}, true},
  };
  return kViews;
}

}  // namespace

const RoomView* roomView(int sceneId) {
  for (const auto& v : views())
    if (v.scene == sceneId) return &v;
  return nullptr;
}

}  // namespace gen
