#pragma once
// The haunted painting of the west corridor ("Corridor002_Behaviour"): the painting
// (type 266) on "Scene1", in its normal pose, or evil from the start once the kid-room
// door has its handle (KidRoom_Unlocked) and the glyph does not block it yet
// (PictureGhostBlocked).
//
// - PaintingChange: a cut-scene of about six seconds: the room dims at 2000 ms; at
//   4000 ms the painting turns evil as the light comes back; a sound at 4100 ms; the
//   player moves and may save again at 6100 ms.
// - PaintingRevert: the normal pose.
// - PaintingDeath: the ghost (type 110) leaps out of the painting; at 500 ms the death
//   effect, the shake and the silenced music and heartbeat; at 4000 ms the death is
//   counted (the room script answers the shout) and the game-over music starts; at
//   4500 ms the red fade to the game-over scene (15).

#include <memory>

#include "engine/behavior/SceneScript.h"
#include "game/ids/Scenes.h"

namespace com::quentyl::models {
class Actor;
}

namespace scripts {

class Design_158_158_Corridor002Behaviour : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(Design_158_158_Corridor002Behaviour)
 public:
  using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;

  void init() override;
  void _customEvent_PaintingDeath();
  void _customEvent_PaintingChange();
  void _customEvent_PaintingRevert();

  ActorPtr _Painting;
  double _RandomTimer = 0;
  double _RandomOpacity = 0;
  ActorPtr _Light;
  ActorPtr _Shadow;
  ActorPtr _Ghost;

  static constexpr int32_t PAINTING_TYPE = 266;
  static constexpr int32_t GHOST_TYPE = 110;
  static constexpr int32_t GAME_OVER_SCENE = kSceneGameOver;

 private:
  void normalPose();
  void evilPose();
};

}  // namespace scripts
