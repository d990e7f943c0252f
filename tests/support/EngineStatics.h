#pragma once
// Puts every static the engine and the scripts keep back to its start value, so that a
// test leaves them as it found them.

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/Input.h"
#include "engine/behavior/Script.h"
#include "engine/models/SoundChannel.h"
#include "platform/media/Audio.h"
#include "platform/tween/Tweener.h"

namespace testing_support {

inline void resetEngineStatics() {
  using com::quentyl::Engine;
  Engine::engine.reset();
  Engine::stage.reset();
  Engine::paused = false;
  Engine::started = false;
  Engine::NO_PHYSICS = false;
  Engine::DEBUG_DRAW = false;
  Engine::elapsedTime = 0;
  Engine::timeScale = 1;
  Engine::cameraX = Engine::cameraY = 0;
  Engine::paddingLeft = Engine::paddingRight = Engine::paddingTop = Engine::paddingBottom = 0;
  Engine::screenScaleX = Engine::screenScaleY = Engine::originalScaleX = Engine::originalScaleY = 0;
  Engine::screenOffsetX = Engine::screenOffsetY = 0;
  using com::quentyl::behavior::Script;
  Script::engine = nullptr;
  Script::lastCreatedActor = Script::lastCreatedJoint = Script::lastCreatedRegion = Script::lastCreatedTerrainRegion =
      rt::Value();
  Script::mpx = Script::mpy = Script::mrx = Script::mry = 0;
  com::quentyl::Input::reset();
  com::quentyl::GameConfig::clearOverrides();
  com::quentyl::models::SoundChannel::masterVolume = 1;
  platform::Audio::stopAll();
  platform::Tweener::shared().stopAll();
}

}  // namespace testing_support
