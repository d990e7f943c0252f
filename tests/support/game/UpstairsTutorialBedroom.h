#pragma once
// What the tests of the tutorial bedroom (scene 51) share: the room after the wake-up
// and its script.

#include <memory>

#include "game/ids/Scenes.h"
#include "game/rooms/TutorialBedroom/SceneEvents_51.h"
#include "support/game/RoomHarness.h"
#include "support/game/UpstairsRoomChecks.h"

namespace game_testing::upstairs {

inline constexpr int32_t kTutorialBedroom = scripts::kSceneTutorialBedroom;

// The room after the wake-up: no monologue runs, the stage is as the test sets it.
inline const RoomHarness::Attributes TUTORIAL_AWAKE = {{"JustWokeUp", true}, {"Bedroom_JournalDialogShow", true}};
inline RoomHarness::Attributes awakeInTutorialWith(const RoomHarness::Attributes& more) {
  return with(TUTORIAL_AWAKE, more);
}

inline std::shared_ptr<scripts::SceneEvents_51> tutorialScript(const GameHarness& room) {
  return room.behaviour<scripts::SceneEvents_51>("SceneEvents_51");
}

}  // namespace game_testing::upstairs
