#pragma once
// The main hall (scene 21, "Scene_Hall01"): the crossroads of the house. Its script is
// spread over files by concern:
//   SceneEvents_21.cpp           the fields, init (the room rebuilt from the game
//                                attributes) and the listeners it registers
//   SceneEvents_21Hotspots.cpp   hover labels and the twelve hotspots: the exits, the
//                                boarded closet door, the fireplace, the coat hanger and
//                                the coat, the painting, the matchbox, the wallpaper and
//                                the glyph
//   SceneEvents_21Cutscenes.cpp  the click-driven cut-scenes (the escape's lines, the
//                                fire, the boards, the wallpaper, the broken door)
//   SceneEvents_21Vision.cpp     the timed scenes init starts: the vision of the aunt
//                                and the discovery of the broken door
//   SceneEvents_21Chase.cpp      the aunt's chase and the chase death in the hall

#include <span>

#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Chases.h"
#include "game/kit/CutsceneDriver.h"
#include "game/kit/Hotspots.h"
#include "game/kit/RoomExit.h"
#include "game/rooms/Hall/Ids.h"
#include "game/rooms/RoomScript.h"
#include "runtime/Value.h"

namespace scripts {

class SceneEvents_21 : public RoomScript {
  RT_OBJECT(SceneEvents_21)
 public:
  void init() override;

  // The vision of the aunt (init, with VisionIntro 1), the broken door found (init,
  // once the wires puzzle is solved), the aunt's chase (the encounters' roll) and the
  // death of a chase that ends in the hall.
  void _customEvent_Vision2();
  void _customEvent_DoorBrokenFound();
  void _customEvent_StartChase();
  void _customEvent_ChaseDeath();

  // Declared for the game data; the hall neither reads nor writes them.
  double _Invslot = 0;
  rt::Value _asd;
  double _Timer = 0;
  double _DiningScene = 0;
  double _ClickX = 0;
  double _ClickY = 0;
  // The vision's grain and the aunt's figure.
  ActorPtr _NoiseActor;
  ActorPtr _AuntVision;
  // The coat lies on the floor (set on entry after the escape from the aunt).
  bool _CoatExists = false;
  // Where the used coat hanger hangs.
  double _CoatHX = 0;
  double _CoatHY = 0;

  // The tables of the room (SceneEvents_21Hotspots.cpp, SceneEvents_21Cutscenes.cpp).
  static std::span<const kit::HoverRow> hoverLabels();
  static std::span<const kit::Hotspot> hotspots();
  static std::span<const kit::LensRow> lensLabels();
  static std::span<const kit::CutsceneStep> cutsceneSteps();
  static std::span<const kit::Step> visionSteps();
  static std::span<const kit::Step> doorBrokenSteps();
  // The chain of chase type 3 or 4 (empty for any other type).
  static std::span<const kit::Step> chaseSteps(int type);
  static const kit::DeathPlan& deathPlan();
  // The hotspots' tables and what their handlers use (SceneEvents_21Hotspots.cpp).
  static kit::RoomTables hotspotTables();
  kit::RoomTables tables() const override;

  // The way to the front-door side: the turn-around hotspot, and the end of the lines
  // after the escape from the aunt.
  static constexpr kit::RoomExit TO_FRONT_DOOR_SIDE{.target = sceneName(kSceneFrontDoor), .sound = sound::DoorA};
  // The aunt is in the hall (Chased_By_Vero): most hotspots kill the player.
  static bool auntInTheHall();

  // ---- Hotspot handlers (SceneEvents_21Hotspots.cpp) ----
  // While the aunt is in the hall (Chased_By_Vero) the player dies whatever they hold;
  // otherwise the hotspot's own row answers.
  template <const kit::Hotspot& Row>
  void auntFirst();
  void auntKills();
  void diningRoomDoor();
  void closetDoor();
  void fireplace();
  void coatHanger();
  void coat();
  void paintingLooks();
  void takeMatches();
  void wallpaper();
  void glyph();
  // The steps of those handlers that are more than a row.
  void notGoingBack();
  void takeBoardsOff();
  void putWoodIn();
  void putPaperIn();
  void lightFire();
  void takeCoal();
  void hangUsedHanger();
  void takeNote();
  void cutButtons();

 private:
  void restoreAfterEscape();
  void restoreFireplace();
};

}  // namespace scripts
