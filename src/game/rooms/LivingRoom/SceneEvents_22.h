#pragma once
// The living room (scene 22, "Scene_Livingroom1"): the bookcase whose cut-scene leads
// to the book-shelf close-up, the drawer that the solved puzzle opens, the plant that
// tea revives, the radio and the newspaper to take, the curtain, the exits to the hall
// and to the right, and the room's chase and chase death (RoomChases.h).

#include <span>

#include "game/kit/Hotspots.h"
#include "game/rooms/LivingRoom/Ids.h"
#include "game/rooms/RoomScript.h"

namespace scripts {

namespace living_room {
inline constexpr kit::ActorRef THE_RADIO = kit::sceneActor(RADIO_ACTOR);
inline constexpr kit::ActorRef THE_PLANT = kit::sceneActor(PLANT_ACTOR);
inline constexpr kit::ActorRef DRAWER_DOOR = kit::sceneActor(DRAWER_ACTOR);
inline constexpr kit::ActorRef THE_NEWSPAPER = kit::sceneActor(NEWSPAPER_ACTOR);
}  // namespace living_room

class SceneEvents_22 : public RoomScript {
  RT_OBJECT(SceneEvents_22)
 public:
  void init() override;
  kit::RoomTables tables() const override;
  void _customEvent_StartChase();
  void _customEvent_ChaseDeath();

  // Which of the untreated plant's two lines comes next (0 or 1).
  double _ExamineVase = 0;

  // The handlers that do more than a row.
  void revive();
  void bookcase();
  void bookcaseDoor();
  void takeKey();
  void newspaper();
  void takeNewspaper();
  void takeRadio();
  void plant();
  void examineWitheredPlant();
  void pourTea();
  void pourWater();
  void pullPlant();
  void startBookcaseCutscene();

  // The tables (SceneEvents_22Data.cpp).
  static const std::span<const kit::HoverRow> HOVER;
  static const std::span<const kit::Hotspot> HOTSPOTS;
  static const std::span<const kit::Restore> RESTORE;
  static const std::span<const kit::CutsceneStep> CUTSCENE;
  // The hotspot rows of the drawer (shut, open) and of the plant's states 0 to 3 and
  // of any other state.
  static const kit::Hotspot DRAWER_SHUT, DRAWER_OPEN;
  static const std::span<const kit::Hotspot> PLANT_BY_STATE;
};

}  // namespace scripts
