#pragma once
// The second living room (scene 35, "Scene_Livingroom2"), where a centipede-like monster
// with the uncle's head lives. Its state is the game attribute Fogna_Status: 0 not yet
// arrived, 1 watching, 2 watching the toy soldier, 3 the soldier down and the shovel
// taken, 4 dead. The monster arrives in a cut-scene, can be distracted with the wind-up
// soldier so that the shovel can be stolen from the fireplace tools, kills the player
// when it is attacked or hears the piano, and dies in a cut-scene of its own when the
// poison is used on it; the furniture it blocks answers once it is gone. The room also
// ends a chase that reaches it.

#include <span>
#include <string>

#include "game/ids/Scenes.h"
#include "game/kit/Chases.h"
#include "game/kit/CutsceneDriver.h"
#include "game/kit/Timeline.h"
#include "game/rooms/RoomScript.h"
#include "game/rooms/SecondLivingRoom/Ids.h"

namespace scripts {

namespace second_living_room {
// The room's own actors, as its fields hold them.
inline constexpr kit::ActorRef CENTIPEDE = kit::held("_Centipede");
inline constexpr kit::ActorRef SOLDIER = kit::held("_ToySoldier");
}  // namespace second_living_room

class SceneEvents_35 : public RoomScript {
  RT_OBJECT(SceneEvents_35)
 public:
  ActorPtr _Piano;  // declared by the room, read by none of its code
  ActorPtr _Centipede;
  ActorPtr _ToySoldier;
  rt::Value _Image;              // declared by the room, read by none of its code
  rt::Value _ImageInstance;      // likewise
  rt::Value _HeadImageInstance;  // likewise
  rt::Value _HeadImage;          // likewise
  ActorPtr _HeadActor;           // likewise
  double _Counter = 0;           // likewise
  ActorPtr _Dentures;
  double _debugheadWidth = 10;  // declared by the room, read by none of its code
  double _debugheadHeight = 0;  // likewise
  ActorPtr _UncleHead;
  std::string _SceneData = sceneName(kSceneSecondLivingRoom);
  double _PianoClickCount = 0;
  bool _CentipedeExam = false;

  void init() override;
  kit::RoomTables tables() const override;
  void _customEvent_FognaDeath();
  void _customEvent_FognaVomit();
  void _customEvent_IncreaseDeathCounter();
  void _customEvent_ChaseDeath();

  // The handlers that do more than a row.
  void examineMonster();
  void distract();
  void fireplaceTools();
  void soldierFalls();
  void plate();
  void firstCupboard();
  void secondCupboard();
  void armchair();
  void clockFace();
  void clockDoor();
  void clock();
  void piano();
  void playPiano();
  void wakeMonster();
  void headFlies();
  void arrivalEnds();
  void recycleFirstHead();

  // Fogna_Status when it holds one of the states 0 to 4 (a whole number), else -1.
  static int monsterState();

  // The timed sequences, the clock's clicks and the death plan, in SceneEvents_35Data.cpp.
  static const std::span<const kit::Step> ARRIVAL;
  static const std::span<const kit::Step> DISTRACTION;
  static const std::span<const kit::Step> THEFT;
  static const std::span<const kit::Step> MONSTER_DIES;
  static const std::span<const kit::Step> PIANO_WAKES_IT;
  static const std::span<const kit::CutsceneStep> CLOCK_STEPS;
  static const kit::DeathPlan DEATHS;
};

}  // namespace scripts
