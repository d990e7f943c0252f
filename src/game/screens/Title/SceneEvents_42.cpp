// The title's start: the scenery, the opening sound, the store restored to learn
// whether a saved game exists, the house's rise (or its skip at a click) and the main
// menu built when the house arrives; the drifting clouds; the camera that follows the
// new game's zoom.

#include "game/screens/Title/SceneEvents_42.h"
#include "game/ids/Sounds.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "game/behaviours/Design_86_86_InventoryBehaviour.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"
#include "game/kit/SoundOptions.h"
#include "game/screens/Title/SceneEvents_42Data.h"
#include "platform/tween/EasingValue.h"

namespace scripts {

using com::quentyl::behavior::Script;
using com::quentyl::behavior::TimedTask;
using ActorPtr = SceneEvents_42::ActorPtr;

namespace {
const rt::Value linear() { return platform::easingValue(platform::Ease::Linear); }
}  // namespace

void SceneEvents_42::init() {
  kit::assign(*this, "_CameraActor", _CameraActor,
              Script::createRecycledActor(kit::actorType(Design_86_86_InventoryBehaviour::CAMERA_ACTOR), 10, 10,
                                          Script::FRONT));
  kit::later(*this, 1000, [](SceneEvents_42& self) { kit::assign(self, "_CanClick", self._CanClick, true); });
  Script::fadeTileLayerTo(1, "Menu1", 0, 0);
  createScenery();
  playOpeningSound();
  kit::later(*this, 50, [](SceneEvents_42& self) { self.restoreSavedGame(); });
  kit::later(*this, 300, [](SceneEvents_42& self) {
    if (self._Clouds) self._Clouds->setXVelocity(-2);
  });
  kit::later(*this, 1500, [](SceneEvents_42& self) { self.riseHouse(); });
  kit::assign(*this, "_SceneNames", _SceneNames, rt::makeStringMap());
  for (const auto& row : title::ROOM_NAMES) _SceneNames->set(row.scene, rt::Value(row.room));
  kit::everyWhileEnabled(*this, 5000, [](SceneEvents_42& self, TimedTask&) { self.ambience(); });
  kit::everyStepWhileEnabled(*this, [](SceneEvents_42& self) { self.watchArrival(); });
  addMouseReleasedListener(kit::scriptFn<>(*this, [](SceneEvents_42& self) {
    if (kit::isEnabled(self) && !self._Pressed && !Script::isTransitioning() && self._CanClick && self._House &&
        self._House->getX() > 50)
      self.skipIntro();
  }));
  addKeyStateListener("Pause", kit::scriptFn<bool, bool>(*this, [](SceneEvents_42& self, bool pressed, bool released) {
                        if (kit::isEnabled(self)) self.backKey(pressed, released);
                      }));
  kit::drawWhileEnabled(*this, [](SceneEvents_42& self, com::quentyl::graphics::G& g) { self.drawOverlay(g); });
  kit::drawWhileEnabled(*this, [](SceneEvents_42& self, com::quentyl::graphics::G& g) { self.drawFooter(g); });
  kit::drawWhileEnabled(*this, [](SceneEvents_42& self, com::quentyl::graphics::G&) { self.followCamera(); });
}

void SceneEvents_42::createScenery() {
  for (const auto& piece : title::SCENERY) {
    kit::assign(*this, piece.field, this->*piece.member, kit::createOnLayer(piece.type, piece.x, piece.y, piece.layer));
    if (piece.hidden && this->*piece.member) (this->*piece.member)->setAlpha(0);
  }
  // The engine does not update actors off the screen, and the house, the trees and the
  // fence start below it while the clouds leave it to the left and come back from the
  // right: the pieces that move are always simulated, so that they move all the way.
  for (const auto& piece : title::SCENERY)
    if (piece.moves && this->*piece.member) (this->*piece.member)->makeAlwaysSimulate();
  if (_HouseFence) _HouseFence->moveToTop();
}

void SceneEvents_42::playOpeningSound() {
  if (kit::attributeText("BackgroundMusic") == "TitleScreen") return;
  Script::stopSoundOnChannel(1);
  kit::playOnChannel(OPENING_SOUND, 3);
  kit::setAttribute("BackgroundMusic", "TitleScreen");
  if (kit::attributeIsTrue("OPT_BGMEnabled")) kit::setMusicVolume(1.0);
}

void SceneEvents_42::restoreSavedGame() {
  Script::loadGame("mySave", kit::scriptFn<bool>(*this, [](SceneEvents_42& self, bool success) {
                     if (!success || kit::attributeText("Current_Scene") == "null") return;
                     kit::assign(self, "_SavedGameAvailable", self._SavedGameAvailable, true);
                     kit::setAttribute("Cutscene", false);
                   }));
}

void SceneEvents_42::riseHouse() {
  if (_Pressed) return;
  for (const auto& piece : title::RISE)
    if (const ActorPtr& actor = this->*piece.member) actor->moveTo(piece.x, piece.y, 7.5, linear());
}

void SceneEvents_42::watchArrival() {
  if (_House && _House->getY() <= title::HOUSE_ARRIVED_Y && !_Pressed) arrived();
  if (_Clouds && _Clouds->getX() <= -500) {
    _Clouds->setX(480);
    _Clouds->setY(Script::randomInt(18, 86));
    _Clouds->setXVelocity(Script::randomInt(-20, -10) / 10.0);
  }
}

void SceneEvents_42::arrived() {
  kit::assign(*this, "_Pressed", _Pressed, true);
  kit::playOnChannel(ARRIVAL_SOUND, 2);
  kit::later(*this, 300, [](SceneEvents_42& self) {
    kit::later(700, [] { kit::loopOnChannel(sound::TitleMusic, 1); });
    Script::fadeTileLayerTo(1, "Menu1", 1.0, 1.0);
    kit::later(self, 1000, [](SceneEvents_42& menu) { menu.buildMenu(true); });
  });
}

void SceneEvents_42::skipIntro() {
  kit::assign(*this, "_Pressed", _Pressed, true);
  kit::assign(*this, "_CanClick", _CanClick, false);
  for (const auto& piece : title::RISE) {
    if (const ActorPtr& actor = this->*piece.member) {
      actor->setYVelocity(0);
      actor->setY(piece.skipY);
    }
  }
  for (const auto& piece : title::RISE)
    if (const ActorPtr& actor = this->*piece.member) actor->moveTo(piece.x, piece.y, 1.0, linear());
  Script::fadeOutSoundOnChannel(3, 4.0);
  kit::playOnChannel(ARRIVAL_SOUND, 2);
  kit::later(1000, [] { kit::loopOnChannel(sound::TitleMusic, 1); });
  Script::fadeTileLayerTo(1, "Menu1", 1.0, 0);
  buildMenu(false);
}

// The main menu on "Menu1": after the house's arrival each button fades in after its
// delay (the credits button through every live credits button); after a skip the
// buttons stand at once.
void SceneEvents_42::buildMenu(bool fadingIn) {
  for (const title::MenuButton* b : fadingIn ? title::MENU_FADING_IN : title::MENU_AT_ONCE) {
    if (b->onlyWithASavedGame && !_SavedGameAvailable) continue;
    auto button = kit::createOnLayer(b->type, b->x, b->y, "Menu1");
    if (b->field) kit::assign(*this, b->field, this->*b->member, button);
    if (!button || !fadingIn) continue;
    if (b->type == CREDITS_BUTTON) {
      button->fadeTo(0, 0, linear());
      kit::later(b->fadeDelayMs, [] {
        kit::forEachLiveActorOfType(CREDITS_BUTTON, [](const ActorPtr& a) { a->fadeTo(1.0, 0.3, linear()); });
      });
      continue;
    }
    button->setAlpha(0);
    kit::later(b->fadeDelayMs, [button] { button->fadeTo(1.0, 0.3, linear()); });
  }
}

void SceneEvents_42::followCamera() {
  if (_ZoomFollowEnabled && _CameraActor) Script::engine->cameraFollow(_CameraActor, true, true);
}

}  // namespace scripts
