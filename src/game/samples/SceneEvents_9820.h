#pragma once
// The physics room of the sample (a scene no room of the game leads to): the rooms'
// click pattern on bodies. A click actor (a small sensor body) is moved to the point of
// every mouse release; when it enters a region, the region's entry listener sends it
// back off the scene, so that the next click on the same region enters it again, and
// traces "Clicked region <name>". The statue's mouse listener traces "Pointer on
// statue" when the pointer comes onto it and "Clicked statue" on a release over it. Once set up it traces where the
// statue and the door region lie on the screen: "Physics hall ready: statue <x> <y> door <x> <y>".

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_9820 : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(SceneEvents_9820)
 public:
  static constexpr int32_t CLICK_TYPE = 9030;
  static constexpr int32_t STATUE_TYPE = 9033;
  static constexpr int32_t ACTOR_LAYER = 3;

  void init() override;

  ActorPtr _ClickActor;
};

}  // namespace scripts
