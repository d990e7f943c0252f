// Engine: construction, begin (game data, display layers, game attributes, channels,
// the first scene with its fade-in) and the small accessors.

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/Input.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/Script.h"
#include "engine/event/EventMaster.h"
#include "engine/graphics/G.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/Scene.h"
#include "engine/models/SoundChannel.h"
#include "engine/models/actor/Group.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/Clock.h"

namespace com::quentyl {

using graphics::transitions::Transition;

Engine::Engine(platform::DisplayObjectContainerPtr root_) {
  if (!events) events = std::make_shared<event::EventMaster>();
  zoomMultiplier = 1.0;
  isFullScreen = false;
  keyPollOccurred = false;
  isHUDZoomable = false;
  shaderLayer = std::make_shared<platform::Sprite>();
  root_->setMouseChildren(false);
  root_->setMouseEnabled(false);
  if (GameConfig::debugDraw()) DEBUG_DRAW = true;
  // The engine is reachable at once; whoever owns it may replace this with its own
  // (owning) pointer to the same engine.
  engine = std::shared_ptr<Engine>(std::shared_ptr<Engine>(), this);
  behavior::Script::engine = this;
  root = std::move(root_);
  isFullScreen = GameConfig::startInFullScreen();
  screenScaleX = originalScaleX = root->scaleX();
  screenScaleY = originalScaleY = root->scaleY();
  screenOffsetX = rt::truncToInt(root->x());
  screenOffsetY = rt::truncToInt(root->y());
  NO_PHYSICS = GameConfig::physicsMode() == 1;
  frameListener_ = rt::bindMethod<&Engine::onUpdate>(this);
  blurListener_ = rt::bindMethod<&Engine::onFocusLost>(this);
  focusListener_ = rt::bindMethod<&Engine::onFocus>(this);
  listenedStage_ = stage;
  if (listenedStage_) {
    listenedStage_->addEventListener(platform::Event::ENTER_FRAME, frameListener_, false, 0);
    listenedStage_->addEventListener(platform::Event::DEACTIVATE, blurListener_, false, 0);
    listenedStage_->addEventListener(platform::Event::ACTIVATE, focusListener_, false, 0);
  }
  try {
    begin(GameConfig::initSceneID());
  } catch (...) {
    // A failed start leaves nothing that refers to this engine.
    detach();
    throw;
  }
  root->addChild(shaderLayer);
}

// The engine may be dropped as late as the end of the process, after other statics
// are gone: this only breaks the reference cycles of the scene's actors and behaviours
// and stops listening, without touching anything outside the engine.
Engine::~Engine() {
  // Behaviours refer to their actors, and each simple-collision record of a pair to
  // both actors of the pair.
  auto release = [](const rt::Value& v) {
    auto a = v.as<models::Actor>();
    if (!a) return;
    if (a->behaviors) a->behaviors->destroy();
    a->simpleCollisions = nullptr;
  };
  if (allActors)
    for (auto& [id, v] : *allActors) release(v);
  if (recycledActorsOfType)
    for (auto& [id, list] : *recycledActorsOfType)
      if (auto l = list.list())
        for (auto& v : l->items) release(v);
  if (auto terrain = getGroup(models::GameModel::TERRAIN_ID))
    for (auto& v : terrain->list->items) release(v);
  if (behaviors) behaviors->destroy();
  detach();
}

void Engine::detach() {
  if (listenedStage_) {
    listenedStage_->removeEventListener(platform::Event::ENTER_FRAME, frameListener_);
    listenedStage_->removeEventListener(platform::Event::DEACTIVATE, blurListener_);
    listenedStage_->removeEventListener(platform::Event::ACTIVATE, focusListener_);
    listenedStage_ = nullptr;
  }
  // Only the pointer this engine set itself (it owns nothing); an owner's pointer is
  // the owner's to drop (and may be the one being destroyed right now).
  std::shared_ptr<Engine> none;
  bool ownsNothing = !engine.owner_before(none) && !none.owner_before(engine);
  if (engine.get() == this && ownsNothing) engine.reset();
  if (behavior::Script::engine == this) behavior::Script::engine = nullptr;
}

void Engine::begin(int32_t initSceneID) {
  loadedAtlases = rt::makeIntMap();
  atlasesToLoad = rt::makeIntMap();
  atlasesToUnload = rt::makeIntMap();
  Input::enable();
  Input::define(INTERNAL_SHIFT, rt::makeList(16));
  Input::define(INTERNAL_CTRL, rt::makeList(17));
  landscape = GameConfig::landscape();
  screenWidth = rt::truncToInt(GameConfig::stageWidth());
  screenHeight = rt::truncToInt(GameConfig::stageHeight());
  screenWidthHalf = rt::truncToInt(screenWidth * 0.5);
  screenHeightHalf = rt::truncToInt(screenHeight * 0.5);

  Data::get();
  auto model = models::GameModel::get();
  model->loadScenes();
  for (auto& [id, atlas] : model->atlases)
    if (atlas->active) atlasesToLoad->set(id, rt::Value(id));

  g = std::make_shared<graphics::G>();
  started = true;
  shakeIntensity = 0.01;
  tileUpdated = false;
  shakeTimer = 0;
  isShaking = false;
  leave = nullptr;
  enter = nullptr;
  cameraX = cameraY = 0;
  acc = 0;
  lastTime = static_cast<double>(platform::Clock::millis());
  sceneWidth = rt::truncToInt(GameConfig::stageWidth());
  sceneHeight = rt::truncToInt(GameConfig::stageHeight());

  colorLayer = std::make_shared<platform::Shape>();
  master = std::make_shared<platform::Sprite>();
  hudLayer = std::make_shared<platform::Sprite>();
  transitionLayer = std::make_shared<platform::Sprite>();
  transitionBitmapLayer = std::make_shared<platform::Sprite>();
  debugLayer = std::make_shared<platform::Sprite>();
  root->addChild(colorLayer);
  root->addChild(master);
  root->addChild(hudLayer);
  root->addChild(transitionLayer);
  root->addChild(debugLayer);

  actorsToCreateInNextScene = std::make_shared<rt::List>();
  gameAttributes = rt::makeStringMap();
  // The frame-rate overlay is shown only when the tables ask for it (never in this game).
  if (model->gameAttributes)
    for (auto& [name, value] : *model->gameAttributes) gameAttributes->set(name, value);

  channels = std::make_shared<rt::List>();
  for (int32_t i = 0; i < behavior::Script::CHANNELS; ++i)
    channels->push(rt::Value(std::make_shared<models::SoundChannel>(this, i)));

  enter = std::make_shared<graphics::transitions::FadeInTransition>(0.5);
  enter->start();
  sceneToEnter = initSceneID;
  loadScene(sceneToEnter);
}

rt::Value Engine::selfValue() { return rt::Value(std::shared_ptr<Engine>(std::shared_ptr<Engine>(), this)); }

rt::Value Engine::getGameAttribute(const std::string& name) {
  return gameAttributes ? gameAttributes->get(name) : rt::Value();
}

void Engine::setGameAttribute(const std::string& name, const rt::Value& value) {
  if (gameAttributes) gameAttributes->set(name, value);
}

rt::Value Engine::getValue(const std::string& behaviorName, const std::string& attributeName) {
  return behaviors ? behaviors->getAttribute(behaviorName, attributeName) : rt::Value();
}

void Engine::setValue(const std::string& behaviorName, const std::string& attributeName, const rt::Value& value) {
  if (behaviors) behaviors->setAttribute(behaviorName, attributeName, value);
}

bool Engine::isTransitioning() {
  if (enter && enter->isActive()) return true;
  return leave && leave->isActive();
}

bool Engine::isTransitioningOut() { return leave && leave->isActive(); }

void Engine::enableGlobalSleeping() {
  if (world) world->SetAllowSleeping(true);
}

void Engine::disableGlobalSleeping() {
  if (world) world->SetAllowSleeping(false);
}

b2Vec2& Engine::vToPhysicalUnits(b2Vec2& v) {
  v.x = static_cast<float>(v.x / physicsScale);
  v.y = static_cast<float>(v.y / physicsScale);
  return v;
}

b2Vec2& Engine::vToPixelUnits(b2Vec2& v) {
  v.x = static_cast<float>(v.x * physicsScale);
  v.y = static_cast<float>(v.y * physicsScale);
  return v;
}

}  // namespace com::quentyl
