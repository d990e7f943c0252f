#pragma once
// The front-door side of the entrance hall (scene 25, "Scene_Hall02"): the locked front
// door, the barred window, the portrait, the mirror, the umbrella stand with its note,
// the player's luggage, and the two ways back to the main hall. Its files:
//   SceneEvents_25.cpp           the fields, init, the arrival cut-scene (advanced by
//                                presses) and the chase death (sounds only)
//   SceneEvents_25Hotspots.cpp   the hover labels and the nine hotspots

#include <span>

#include "game/kit/Chases.h"
#include "game/kit/Hotspots.h"
#include "game/rooms/FrontDoor/Ids.h"
#include "game/rooms/RoomScript.h"

namespace scripts {

class SceneEvents_25 : public RoomScript {
  RT_OBJECT(SceneEvents_25)
 public:
  void init() override;
  // A chase that reaches this side of the hall ends here: init raises it 500 ms after
  // entry.
  void _customEvent_ChaseDeath();

  // The arrival cut-scene's step: 0 none or done, 1 the first line shows, 2 the second
  // line is coming, 3 the second line shows.
  double _CutsceneDialogs = 0;

  // The tables of the room.
  static std::span<const kit::HoverRow> hoverLabels();
  static std::span<const kit::Hotspot> hotspots();
  static const kit::DeathPlan& deathPlan();
  // The hotspots' tables (SceneEvents_25Hotspots.cpp).
  static kit::RoomTables hotspotTables();
  kit::RoomTables tables() const override;

  // ---- Hotspot handlers (SceneEvents_25Hotspots.cpp) ----
  void frontDoor();
  void window();
  void umbrellaStand();
  void luggage();
  void luggageContents();
};

}  // namespace scripts
