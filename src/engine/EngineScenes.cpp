// Engine: switching scenes through transitions, tearing the old scene down and
// building the new one from the scene's tables, and the scene's behaviours.

#include <set>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/behavior/Attribute.h"
#include "engine/behavior/BehaviorInstance.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/AreaBody.h"
#include "engine/models/GameModel.h"
#include "engine/models/Region.h"
#include "engine/models/Scene.h"
#include "engine/models/Terrain.h"
#include "engine/models/actor/ActorGrid.h"
#include "engine/models/actor/Group.h"
#include "engine/models/scene/ActorInstance.h"
#include "engine/models/scene/DeferredActor.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/RegionDef.h"
#include "engine/models/scene/TerrainDef.h"
#include "engine/models/scene/Wireframe.h"
#include "engine/physics/B2DebugDraw.h"
#include "engine/physics/B2JointDef.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/utils/Utils.h"
#include "platform/app/Application.h"
#include "platform/system/MessageBox.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"

namespace com::quentyl {

using graphics::transitions::Transition;
using models::Actor;

namespace {

// Reads the scene's files. One that is missing or damaged ends the game: its error goes
// on to the application, which reports it on standard error and ends with exit code 1,
// but first the player is told in a message box which file is damaged (on standard
// error too where no box can be shown), rather than seeing the window vanish.
void readSceneFiles(models::Scene& scene) {
  // scene.load reads the scene's files, and any rt::Error it throws is reported to the player here
  // before being passed on.
  try {
    scene.load();
  } catch (const rt::Error& e) {
    // A null error value gives an empty reason, and the message then leaves out the
    // blank-line-separated detail.
    const std::string reason = e.value().isNull() ? std::string() : e.value().toString();
    platform::MessageBox::showError("Error", "The game data is damaged: the scene file " + scene.documentPath() +
                                                 " cannot be read." + (reason.empty() ? "" : "\n\n" + reason) +
                                                 "\n\nThe game will close.");
    // The same error is rethrown, so loadScene stops here and nothing after the file read runs.
    throw;
  }
}

// Traces "Presented first frame of scene <id>" once the first frame that draws the
// scene just entered is on the screen: from then on the scene can be looked at. A
// scene left again before any frame showed it is not announced.
void announceFirstFrame(int32_t sceneID) {
  // Each entry into a scene takes a fresh number. A callback only traces if no later entry has
  // happened since. For example, scene 1 is entry 1; if scene 2 is entered before that frame is
  // presented, the callback sees entries as 2 and stays silent.
  static uint64_t entries = 0;
  const uint64_t entry = ++entries;
  auto* application = platform::Application::current();
  // Without a running application nothing is announced, but the entry still took its number.
  if (!application) return;
  application->afterNextPresent([entry, sceneID] {
    if (entry == entries) RT_TRACE("Presented first frame of scene " + std::to_string(sceneID));
  });
}

}  // namespace

void Engine::switchScene(int32_t sceneID, TransitionPtr leave_, TransitionPtr enter_) {
  // A request that arrives while a transition is running is dropped, not queued.
  if (isTransitioning()) return;
  RT_TRACE("Switching to scene " + std::to_string(sceneID));
  // A finished leave transition is reset so the same object can play again.
  if (leave_ && leave_->isComplete()) leave_->reset();
  // A missing or zero-length transition is replaced by a new Transition. From here on, leave and
  // enter are never null.
  if (!leave_ || leave_->duration == 0) leave_ = std::make_shared<Transition>(0.0);
  if (!enter_ || enter_->duration == 0) enter_ = std::make_shared<Transition>(1.0);
  leave = std::move(leave_);
  enter = std::move(enter_);
  // A leave transition that is already complete is not started. The frame step can then move on to
  // entering the scene.
  if (!leave->isComplete()) leave->start();
  // enterScene reads this id after the leave transition, when it calls loadScene.
  sceneToEnter = sceneID;
}

void Engine::enterScene() {
  // Starting enter and cleaning up leave happen only when enter has not yet finished. enter must
  // not be null here, which switchScene ensures.
  if (!enter->isComplete()) {
    enter->start();
    if (leave) leave->cleanup();
  }
  leave = nullptr;
  // Teardown must finish before loadScene, because loadScene replaces the tables that cleanup
  // empties.
  cleanup();
  loadScene(sceneToEnter);
}

void Engine::cleanup() {
  if (auto drawer = debugDrawer.as<physics::B2DebugDraw>()) drawer->clear();
  // The display tree is emptied before actors are destroyed, so nothing from the old scene is
  // drawn while teardown runs.
  utils::Utils::removeAllChildren(master);
  utils::Utils::removeAllChildren(hudLayer);
  if (behaviors) behaviors->destroy();
  if (actorsPerLayer)
    for (auto& [id, value] : *actorsPerLayer)
      if (auto container = value.as<platform::DisplayObjectContainer>()) container->removeChildren();
  if (camera) camera->destroy();
  camera = nullptr;
  // Bodies go with their joints; each body's actor lets go of it, and the contacts
  // they end reach the actors, which are still whole.
  if (world)
    while (b2Body* b = world->GetBodyList()) world->destroyBody(b);
  if (actorsOfType)
    for (auto& [id, value] : *actorsOfType)
      if (auto list = value.list()) list->clear();
  if (recycledActorsOfType)
    for (auto& [id, value] : *recycledActorsOfType)
      if (auto list = value.list()) {
        for (auto& entry : list->items)
          if (auto a = entry.as<Actor>(); a && !a->destroyed) a->destroy();
        list->clear();
      }
  if (interactiveLayers)
    for (auto& value : interactiveLayers->items)
      if (auto layer = value.as<models::scene::Layer>()) layer->tiles->clearBitmap();
  if (allActors) {
    for (auto& [id, value] : *allActors)
      if (auto a = value.as<Actor>()) a->destroy();
    allActors->clear();
  }
  // Terrain actors (tile grids, terrain outlines, run-time solid tiles) are listed in
  // their group only.
  if (auto terrain = getGroup(models::GameModel::TERRAIN_ID)) {
    // The loop walks a copy of the group's members, because destroying an actor may change the
    // group's own list during the walk.
    auto members = terrain->list->items;
    for (auto& value : members)
      if (auto a = value.as<Actor>(); a && !a->destroyed) a->destroy();
  }
  if (scene) scene->unload();
  dropSceneTables();
  // The last-created references are cleared, so scripts in the next scene cannot reach objects of
  // the old one.
  behavior::Script::lastCreatedActor = rt::Value();
  behavior::Script::lastCreatedJoint = rt::Value();
  behavior::Script::lastCreatedRegion = rt::Value();
  behavior::Script::lastCreatedTerrainRegion = rt::Value();
  Input::dropHeldBackReleases();
  Input::update();
  // The world is dropped only after its bodies were destroyed above and every actor let go of its
  // body.
  world = nullptr;
}

void Engine::dropSceneTables() {
  // After this, the engine's methods that use these tables without a null check, such as
  // insertLayer and createActorInNextScene, must wait for createSceneTables in the next loadScene.
  actorsOfType = recycledActorsOfType = hudActors = layers = layersToDraw = regions = terrainRegions = joints = groups =
      allActors = collisionPairs = actorsPerLayer = nullptr;
  layersByName = dynamicTiles = reverseGroups = whenKeyPressedListeners = nullptr;
  interactiveLayers = backgroundLayers = animatedTiles = tasks = disableCollisionList = nullptr;
  scene = nullptr;
  hasKeyPressedListeners = false;
  whenAnyKeyPressedListeners = whenAnyKeyReleasedListeners = whenAnyGamepadPressedListeners =
      whenAnyGamepadReleasedListeners = nullptr;
  whenTypeGroupCreatedListeners = whenTypeGroupDiesListeners = soundListeners = nullptr;
  typeGroupPositionListeners = collisionListeners = nullptr;
  whenUpdatedListeners = whenDrawingListeners = whenMousePressedListeners = whenMouseReleasedListeners =
      whenMouseMovedListeners = whenMouseDraggedListeners = whenPausedListeners = whenSwipedListeners =
          whenMTStartListeners = whenMTDragListeners = whenMTEndListeners = whenFocusChangedListeners =
              nativeListeners = nullptr;
}

void Engine::createSceneTables() {
  auto list = [] { return std::make_shared<rt::List>(); };
  disableCollisionList = list();
  actorsOfType = rt::makeIntMap();
  recycledActorsOfType = rt::makeIntMap();
  regions = rt::makeIntMap();
  terrainRegions = rt::makeIntMap();
  joints = rt::makeIntMap();
  dynamicTiles = rt::makeStringMap();
  animatedTiles = list();
  hudActors = rt::makeIntMap();
  allActors = rt::makeIntMap();
  actorsPerLayer = rt::makeIntMap();
  // nextID restarts at 0, so actor IDs begin again in every scene.
  nextID = 0;
  whenKeyPressedListeners = rt::makeStringMap();
  hasKeyPressedListeners = false;
  whenAnyKeyPressedListeners = list();
  whenAnyKeyReleasedListeners = list();
  whenAnyGamepadPressedListeners = list();
  whenAnyGamepadReleasedListeners = list();
  whenTypeGroupCreatedListeners = rt::makeObjectMap();
  whenTypeGroupDiesListeners = rt::makeObjectMap();
  typeGroupPositionListeners = rt::makeIntMap();
  collisionListeners = rt::makeIntMap();
  soundListeners = rt::makeObjectMap();
  nativeListeners = list();
  whenUpdatedListeners = list();
  whenDrawingListeners = list();
  whenMousePressedListeners = list();
  whenMouseReleasedListeners = list();
  whenMouseMovedListeners = list();
  whenMouseDraggedListeners = list();
  whenPausedListeners = list();
  whenSwipedListeners = list();
  whenMTStartListeners = list();
  whenMTDragListeners = list();
  whenMTEndListeners = list();
  whenFocusChangedListeners = list();
}

void Engine::loadScene(int32_t sceneID) {
  collisionPairs = rt::makeIntMap();
  paddingTop = paddingLeft = paddingBottom = paddingRight = 0;
  tasks = std::make_shared<rt::List>();

  auto model = models::GameModel::get();
  // Scene id -1, or an id the game model does not hold, falls back to the model's default scene.
  auto found = sceneID == -1 ? model->scenes.end() : model->scenes.find(sceneID);
  if (found == model->scenes.end()) found = model->scenes.find(model->defaultSceneID);
  if (found == model->scenes.end()) {
    RT_TRACE("Could not load scene: " + std::to_string(sceneID));
    // Without any scene to load, the enter-frame listener is removed, which stops the per-frame
    // updates.
    if (listenedStage_) listenedStage_->removeEventListener(platform::Event::ENTER_FRAME, frameListener_);
    return;
  }
  scene = found->second;
  readSceneFiles(*scene);
  // Atlases are brought into line with the new scene before any actor or tile is created from
  // them.
  reconcileAtlases();
  sceneWidth = scene->sceneWidth;
  sceneHeight = scene->sceneHeight;
  behaviors = std::make_shared<behavior::BehaviorManager>();

  groups = rt::makeIntMap();
  reverseGroups = rt::makeStringMap();
  // One actor grid is created once and shared by every group of every later scene.
  if (!actorGrid) actorGrid = std::make_shared<models::actor::ActorGrid>();
  for (auto& def : model->groups) {
    auto group = std::make_shared<models::actor::Group>(def->ID, def->name);
    group->useGrid(actorGrid);
    groups->set(def->ID, rt::Value(group));
    reverseGroups->set(def->name, rt::Value(group));
  }
  // A Regions group is always added alongside the model's groups, so addRegion can file regions
  // under REGION_ID when physics is off.
  auto regionGroup = std::make_shared<models::actor::Group>(models::GameModel::REGION_ID, "Regions");
  regionGroup->useGrid(actorGrid);
  groups->set(models::GameModel::REGION_ID, rt::Value(regionGroup));
  reverseGroups->set("Regions", rt::Value(regionGroup));

  // The scene tables are created after the groups but before any region, actor or listener is
  // added, since those calls fill these tables.
  createSceneTables();
  if (!NO_PHYSICS) initPhysics();
  gravityX = scene->gravityX;
  gravityY = scene->gravityY;
  // The load order matters. loadTerrain runs initLayers, which sets up the layers that actors and
  // terrain are placed on. Joints come after actors because loadJoint looks up the actors' bodies.
  // Actor scripts start last, so they see every actor, including deferred ones.
  loadTerrain();
  loadRegions();
  loadTerrainRegions();
  loadActors();
  loadCamera();
  loadJoints();
  loadDeferredActors();
  initBehaviors(behaviors, scene->behaviorValues, selfValue(), this, true);
  initActorScripts();
  announceFirstFrame(scene->ID);
}

// With an example: loaded atlases {1, 2}, where 1 is marked for all scenes, a scene needing {3},
// and a request to unload {1}. Keep becomes {1, 3} and then {3}, so atlases 1 and 2 are unloaded
// and 3 is loaded. A pending unload always overrides a pending load of the same atlas.
void Engine::reconcileAtlases() {
  auto model = models::GameModel::get();
  std::set<int32_t> keep;
  if (!scene->retainsAtlases) {
    for (auto& [id, value] : *loadedAtlases)
      if (auto atlas = model->atlas(id); atlas && atlas->allScenes) keep.insert(id);
    keep.insert(scene->atlases.begin(), scene->atlases.end());
  } else {
    for (auto& [id, value] : *loadedAtlases) keep.insert(id);
  }
  for (auto& [id, value] : *atlasesToLoad) keep.insert(id);
  for (auto& [id, value] : *atlasesToUnload) keep.erase(id);
  auto data = Data::get();
  for (int32_t id : loadedAtlases->keys())
    if (!keep.count(id)) {
      data->unloadAtlas(id);
      loadedAtlases->remove(id);
    }
  for (int32_t id : keep)
    if (!loadedAtlases->exists(id)) {
      data->loadAtlas(id);
      loadedAtlases->set(id, rt::Value(id));
    }
  // Pending load and unload requests apply to one scene change only.
  atlasesToLoad = rt::makeIntMap();
  atlasesToUnload = rt::makeIntMap();
}

void Engine::initPhysics() {
  world = std::make_unique<physics::PhysicsWorld>(
      b2Vec2(physics::PhysicsLimits::magnitude(scene->gravityX), physics::PhysicsLimits::magnitude(scene->gravityY)));
  world->SetAllowSleeping(false);
  world->SetWarmStarting(true);
  world->SetContinuousPhysics(false);
  screenBox.lowerBound.Set(0, 0);
  // The screen box is in physics units: screen size divided by physicsScale.
  screenBox.upperBound.Set(static_cast<float>(screenWidth / physicsScale),
                           static_cast<float>(screenHeight / physicsScale));
  auto drawer = std::make_shared<physics::B2DebugDraw>(debugLayer, 3.0, SCALE * 10.0, 0.0,
                                                       b2Draw::e_shapeBit | b2Draw::e_jointBit);
  world->SetDebugDraw(drawer.get());
  // The world keeps only a raw pointer to the drawer. Holding it in debugDrawer keeps it alive for
  // as long as the world uses it.
  debugDrawer = rt::Value(drawer);
}

void Engine::loadTerrain() {
  initLayers();
  // Scenes without physics get no terrain actors from their wireframes; the layers are still set
  // up.
  if (NO_PHYSICS || !scene->wireframes) return;
  for (auto& value : scene->wireframes->items) {
    auto wire = value.as<models::scene::Wireframe>();
    if (!wire) continue;
    auto terrain = Actor::create(this, utils::Utils::INTEGER_MAX, models::GameModel::TERRAIN_ID, wire->x, wire->y,
                                 getTopLayer(), rt::truncToInt(wire->width), rt::truncToInt(wire->height), nullptr,
                                 rt::makeStringMap(), nullptr, nullptr, false, true, false, false, wire->shape);
    terrain->setName("Terrain");
    // Wireframe terrain is hidden, has type -1 and is filed only in the terrain group, which is
    // where cleanup finds it.
    terrain->typeID = -1;
    terrain->setVisible(false);
    if (auto group = getGroup(models::GameModel::TERRAIN_ID)) group->addChild(rt::Value(terrain));
  }
}

void Engine::loadRegions() {
  regions = rt::makeIntMap();
  if (!scene->regions) return;
  for (auto& [id, value] : *scene->regions) {
    auto def = value.as<models::scene::RegionDef>();
    if (!def) continue;
    auto region = Actor::create<models::Region>(this, def->x, def->y, def->shapes, def->simpleBounds);
    region->setName(def->name);
    // With physics, a region's position is moved so the definition's point becomes its top-left
    // corner. Without physics, the point is used as it stands.
    if (!NO_PHYSICS)
      models::AreaBody::placeTopLeft(*region, toPixelUnits(def->x), toPixelUnits(def->y), region->regionWidth,
                                     region->regionHeight);
    // The definition's ID is set before addRegion, so addRegion keeps it instead of assigning the
    // next free one.
    region->ID = def->ID;
    addRegion(region);
  }
}

void Engine::loadTerrainRegions() {
  terrainRegions = rt::makeIntMap();
  // Terrain regions exist only with physics, but the table is still reset.
  if (NO_PHYSICS || !scene->terrainRegions) return;
  for (auto& [id, value] : *scene->terrainRegions) {
    auto def = value.as<models::scene::TerrainDef>();
    if (!def) continue;
    auto terrain = Actor::create<models::Terrain>(this, def->x, def->y, def->shapes, def->groupID, def->fillColor);
    terrain->setName(def->name);
    models::AreaBody::placeTopLeft(*terrain, toPixelUnits(def->x), toPixelUnits(def->y), terrain->regionWidth,
                                   terrain->regionHeight);
    terrain->ID = def->ID;
    addTerrainRegion(terrain);
  }
}

void Engine::loadJoints() {
  if (NO_PHYSICS || !world || !scene->joints) return;
  for (auto& [id, value] : *scene->joints) loadJoint(value);
}

// A joint whose actors the scene does not hold (or whose actors have no body) is
// traced and left out.
void Engine::loadJoint(const rt::Value& value) {
  auto def = value.as<physics::B2JointDef>();
  if (!def) return;
  auto one = getActor(def->actor1);
  // An actor2 of -1 means a joint with a single body, and body2 stays null.
  auto two = def->actor2 == -1 ? nullptr : getActor(def->actor2);
  b2Body* body1 = one ? one->body : nullptr;
  b2Body* body2 = two ? two->body : nullptr;
  if (!body1 || (def->actor2 != -1 && !body2)) {
    RT_TRACE("Skipped joint " + std::to_string(def->ID) + ": its actors have no bodies in this scene");
    return;
  }
  JointPtr joint;
  switch (def->type) {
    case physics::B2JointDef::DISTANCE: joint = createStickJoint(body1, body2, def->ID, def->collideConnected); break;
    case physics::B2JointDef::REVOLUTE: {
      // A hinge is anchored at the first body's world centre, converted to pixels.
      const b2Vec2 centre = body1->GetWorldCenter();
      const b2Vec2 anchor(static_cast<float>(toPixelUnits(centre.x)), static_cast<float>(toPixelUnits(centre.y)));
      // The motor speed is passed with its sign flipped, unlike the sliding joint below.
      joint = createHingeJoint(body1, body2, &anchor, def->ID, def->collideConnected, def->enableLimit,
                               def->enableMotor, def->lower, def->upper, def->maxMotorTorque, -def->motorSpeed);
      break;
    }
    case physics::B2JointDef::LINE: {
      const b2Vec2 axis(physics::PhysicsLimits::single(def->axisX), physics::PhysicsLimits::single(def->axisY));
      joint = createSlidingJoint(body1, body2, &axis, def->ID, def->collideConnected, def->enableLimit,
                                 def->enableMotor, def->lower, def->upper, def->maxMotorForce, def->motorSpeed);
      break;
    }
    // A joint of any other type is skipped without a trace.
    default: return;
  }
  if (joint && joints) joints->set(def->ID, rt::Value(joint));
}

void Engine::loadActors() {
  actorsToCreate = std::make_shared<rt::List>();
  if (!scene->actors) return;
  for (auto& [id, value] : *scene->actors)
    if (auto instance = value.as<models::scene::ActorInstance>())
      actorsToCreate->push(rt::Value(createActor(instance, true)));
}

void Engine::loadDeferredActors() {
  // The queue is replaced before the walk, so anything queued while these actors are being created
  // waits for the following scene.
  auto queued = actorsToCreateInNextScene;
  actorsToCreateInNextScene = std::make_shared<rt::List>();
  for (auto& value : queued->items)
    if (auto d = value.as<models::scene::DeferredActor>())
      behavior::Script::lastCreatedActor = rt::Value(createActorOfType(d->type, d->x, d->y, d->layer));
}

void Engine::initActorScripts() {
  if (actorsToCreate)
    for (auto& value : actorsToCreate->items)
      if (auto a = value.as<Actor>()) a->initScripts();
  // Dropping the list ends its hold on the actors; they stay reachable through the engine's own
  // tables.
  actorsToCreate = nullptr;
}

void Engine::createActorInNextScene(const ActorTypePtr& type, double x, double y, int32_t layerID) {
  // This needs a non-null queue, so it must be called while a scene is loaded.
  actorsToCreateInNextScene->push(rt::Value(std::make_shared<models::scene::DeferredActor>(type, x, y, layerID)));
}

void Engine::initBehaviors(const std::shared_ptr<behavior::BehaviorManager>& manager, const rt::StringMapPtr& instances,
                           const rt::Value& parent, Engine* engine_, bool initialize) {
  using behavior::Attribute;
  if (!instances || !manager) return;
  auto data = Data::instance;
  for (auto& [key, value] : *instances) {
    auto instance = value.as<behavior::BehaviorInstance>();
    // Disabled instances are skipped. An instance whose behaviour ID is unknown is traced and
    // skipped.
    if (!instance || !instance->enabled) continue;
    auto def =
        (data && data->behaviors) ? data->behaviors->get(instance->behaviorID).as<behavior::Behavior>() : nullptr;
    if (!def) {
      RT_TRACE("Non-Existent Behavior ID (Init): " + std::to_string(instance->behaviorID));
      continue;
    }
    auto attributes = rt::makeStringMap();
    auto copyOf = [](const Attribute& a, rt::Value v, const std::string& type) {
      return rt::Value(std::make_shared<Attribute>(a.ID, a.fieldName, a.fullName, std::move(v), type, a.hidden));
    };
    // Each list or map attribute of an event behaviour starts as a fresh empty container, so two
    // instances never share one. Values set on the instance then override these.
    if (def->isEvent)
      for (auto& [name, av] : *def->attributes) {
        auto a = av.as<Attribute>();
        if (!a) continue;
        if (a->type == "list") attributes->set(name, copyOf(*a, rt::Value(std::make_shared<rt::List>()), "list"));
        if (a->type == "map") attributes->set(name, copyOf(*a, rt::Value(rt::makeStringMap()), "map"));
      }
    if (instance->values)
      for (auto& [name, v] : *instance->values)
        if (auto a = def->attributes->get(name).as<Attribute>()) attributes->set(name, copyOf(*a, v, a->type));
    rt::Value engineValue = engine_ ? engine_->selfValue() : rt::Value();
    manager->add(std::make_shared<behavior::Behavior>(parent, engineValue, def->ID, def->name, def->classname, true,
                                                      false, attributes, def->type, def->isEvent));
  }
  // When initialize is false, the behaviours are only added and their scripts are not started.
  if (initialize) manager->initScripts();
}

}  // namespace com::quentyl
