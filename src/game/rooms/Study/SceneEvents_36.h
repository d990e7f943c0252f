#pragma once
// The study (scene 36, "Scene_Studio"), off the east corridor: the typewriter that types
// a note by itself once it is fed a blank sheet (a click-driven cut-scene), the desk
// drawer that the drawer key opens (another) with the hammer and the screwdriver in it,
// the bookcase, the bust and the letter opener to take, the lamp whose wire can be cut,
// the window, the bills and the door back to the corridor; and the death that ends a
// chase reaching the study. The room starts no chase of its own.

#include <span>

#include "game/kit/Chases.h"
#include "game/kit/CutsceneDriver.h"
#include "game/kit/Timeline.h"
#include "game/rooms/RoomScript.h"
#include "game/rooms/Study/Ids.h"

namespace scripts {

namespace study {
inline constexpr kit::ActorRef SHEET = kit::sceneActor(SHEET_ACTOR);
inline constexpr kit::ActorRef THE_TYPEWRITER = kit::sceneActor(TYPEWRITER_ACTOR);
}  // namespace study

class SceneEvents_36 : public RoomScript {
  RT_OBJECT(SceneEvents_36)
 public:
  void init() override;
  kit::RoomTables tables() const override;
  void _customEvent_StartChase();
  void _customEvent_ChaseDeath();

  // The handlers that do more than a row.
  void typewriter();
  void feedPaper();
  void drawer();
  void drawerKey();
  void letterOpenerOnDrawer();
  void takeBust();
  void takeLetterOpener();
  void lamp();
  void pliersOnLamp();
  void scissorsOnLamp();
  void screwdriverOnDoor();
  void slowTyping();
  void fastTyping();
  void typingStops();

  // The two cut-scenes' clicks (codes 1 to 4: the typewriter; 10 to 12: the drawer),
  // their openings, and the death plan (variant A: the monster, B: the aunt), in
  // SceneEvents_36Data.cpp.
  static const std::span<const kit::CutsceneStep> CUTSCENE;
  static const std::span<const kit::Step> TYPEWRITER_STARTS;
  static const std::span<const kit::Step> DRAWER_UNLOCKS;
  static const kit::DeathPlan DEATHS;
};

}  // namespace scripts
