/*
 * Drives the haunted painting of the west corridor: init places the painting and picks its pose
 * from two game attributes, and three events change it, revert it or fire the death. The cut-scene
 * and the death are chains of nested kit::later calls, so each delay counts from the step before
 * it. They reach the corridor light, the dialog, the inventory and the heartbeat only through
 * scene messages and game attributes.
 */
#include "game/behaviours/Design_158_158_Corridor002Behaviour.h"
#include "game/ids/Sounds.h"

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"
#include "game/kit/SceneLookup.h"

namespace scripts {

using com::quentyl::Engine;
using com::quentyl::behavior::Script;

namespace {

// Name of the corridor light script that answers DimLight and ReturnLight.
const std::string kLight = "Corridor1_Light_Behaviour";
constexpr int32_t kCutsceneChannel = 13;
constexpr uint32_t kRed = 0xFF0000;

}  // namespace

void Design_158_158_Corridor002Behaviour::normalPose() {
  if (!_Painting) return;
  _Painting->setAnimation("Normal");
  _Painting->setX(223);
  _Painting->setY(91.25);
  // At engine scale 2 the normal pose sits at y 91.5 instead of 91.25.
  if (Engine::SCALE == 2) _Painting->setY(91.5);
}

void Design_158_158_Corridor002Behaviour::evilPose() {
  if (!_Painting) return;
  _Painting->setAnimation("Evil");
  _Painting->setX(219);
  _Painting->setY(83);
}

void Design_158_158_Corridor002Behaviour::init() {
  kit::assign(*this, "_Painting", _Painting, kit::createOnLayer(PAINTING_TYPE, 223, 91, "Scene1"));
  if (_Painting) {
    _Painting->setY(91.25);
    if (Engine::SCALE == 2) _Painting->setY(91.5);
  }
  // The painting turns evil from the start only when KidRoom_Unlocked is true and
  // PictureGhostBlocked is not; otherwise it keeps the pose it was created with.
  if (kit::attributeIsTrue("KidRoom_Unlocked") && !kit::attributeIsTrue("PictureGhostBlocked")) evilPose();
}

void Design_158_158_Corridor002Behaviour::_customEvent_PaintingChange() {
  // Only the first two steps are bound to this script; the rest are plain timers. The room dims at
  // 2000 ms, the painting turns evil and the light returns at 4000, the sound plays at 4100, and
  // movement and saving come back at 6100 ms.
  kit::later(*this, 2000, [](Design_158_158_Corridor002Behaviour& self) {
    Script::sayToScene(kLight, "_customEvent_DimLight");
    kit::later(self, 2000, [](Design_158_158_Corridor002Behaviour& corridor) {
      corridor.evilPose();
      Script::sayToScene(kLight, "_customEvent_ReturnLight");
      kit::later(100, [] {
        kit::playOnChannel(37, kCutsceneChannel);
        kit::later(2000, [] {
          kit::setAttribute("Can_Move", rt::Value(true));
          kit::setAttribute("Cutscene", rt::Value(false));
          kit::setAttribute("Can_Save", rt::Value(true));
        });
      });
    });
  });
}

void Design_158_158_Corridor002Behaviour::_customEvent_PaintingRevert() { normalPose(); }

void Design_158_158_Corridor002Behaviour::_customEvent_PaintingDeath() {
  kit::setAttribute("Dialog", rt::Value("none"));
  kit::setAttribute("Dialog2", rt::Value("none"));
  Script::sayToScene("Dialog_Behaviour", "_customEvent_StopCutsceneDialog");
  if (_Painting) Script::recycleActor(_Painting);

  kit::assign(*this, "_Ghost", _Ghost, kit::createOnLayer(GHOST_TYPE, 122, 9, "Scene2"));
  kit::playOnChannel(108, kCutsceneChannel);
  // The lambdas hold their own pointer to the ghost, so later changes to _Ghost do not redirect
  // them.
  auto ghost = _Ghost;
  if (ghost) {
    ghost->fadeTo(0.5, 0);
    ghost->growTo(0.3, 0.3, 0);
    // The ghost starts at half opacity and 0.3 scale, grows to 2.5 over 0.5 s, drops to y 44 in
    // 0.25 s and then to y 102 in the next 0.25 s.
    ghost->growTo(2.5, 2.5, 0.5, rt::Value("quadIn"));
    ghost->moveTo(122, 44, 0.25, rt::Value("quadIn"));
  }
  kit::later(250, [ghost] {
    if (ghost) ghost->moveTo(122, 102, 0.25);
    kit::later(250, [] {
      if (auto death = kit::sound(sound::DeathEffect)) Script::playSound(death);
      Script::sayToScene("Inventory_Behaviour", "_customBlock_DeathEffect", rt::makeList("Normal"));
      Script::fadeOutSoundOnChannel(1, 3.5);
      Script::fadeOutSoundOnChannel(4, 3.5);
      if (Script::engine) Script::engine->shakeScreen(0.02, 1);
      Script::sayToScene("Heartbeat", "_customEvent_StopHB");
      // These delays count from the 500 ms step: the death counter and game-over music come at
      // 4000 ms, and the red scene switch at 4500 ms.
      kit::later(3500, [] {
        Script::shoutToScene("_customEvent_IncreaseDeathCounter");
        kit::playOnChannel(sound::GameOverMusic, 2);
        if (kit::attributeIsTrue("OPT_BGMEnabled")) Script::fadeInSoundOnChannel(2, 0.2);
        kit::setAttribute("BackgroundMusic", rt::Value("GameOver"));
      });
      kit::later(4000, [] {
        kit::switchToScene(GAME_OVER_SCENE, Script::createFadeOut(2, rt::Value(kRed)),
                           Script::createFadeIn(2, rt::Value(kRed)));
      });
    });
  });
}

RT_SCRIPT(Design_158_158_Corridor002Behaviour, "scripts.Design_158_158_Corridor002Behaviour",
          com::quentyl::behavior::SceneScript) {
  c.attribute("Painting", &Design_158_158_Corridor002Behaviour::_Painting)
      .attribute("RandomTimer", &Design_158_158_Corridor002Behaviour::_RandomTimer)
      .attribute("RandomOpacity", &Design_158_158_Corridor002Behaviour::_RandomOpacity)
      .attribute("Light", &Design_158_158_Corridor002Behaviour::_Light)
      .attribute("Shadow", &Design_158_158_Corridor002Behaviour::_Shadow)
      .attribute("Ghost", &Design_158_158_Corridor002Behaviour::_Ghost)
      .event("PaintingDeath", &Design_158_158_Corridor002Behaviour::_customEvent_PaintingDeath)
      .event("PaintingChange", &Design_158_158_Corridor002Behaviour::_customEvent_PaintingChange)
      .event("PaintingRevert", &Design_158_158_Corridor002Behaviour::_customEvent_PaintingRevert);
}

}  // namespace scripts
