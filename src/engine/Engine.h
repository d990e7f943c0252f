#pragma once
// The running game world: one engine per run, reachable everywhere as Engine::engine.
// It loads the game data, enters the first scene with a fade-in, turns the time between
// frames into fixed 10 ms steps, switches scenes through transitions (tearing the old
// scene down completely and building the new one from its tables), keeps the scene's
// layers, actors, listener lists, timed tasks and behaviours, moves the camera and
// draws the per-frame overlays.
//
// The implementation is split by concern: EngineStart.cpp (construction, begin, small
// accessors), EngineFrame.cpp (frame loop, step, pause, focus), EngineScenes.cpp
// (switching, teardown, loading), EngineLayers.cpp, EngineDraw.cpp, EngineCamera.cpp,
// EngineListeners.cpp (listener walks, tasks, named messages), EngineCollisions.cpp
// (collision pairs and their listeners), EngineActors.cpp, EngineTiles.cpp (solid
// tiles), EngineReflection.cpp (the by-name table). The native-service event queue
// is engine/event/.

#include <cstdint>
#include <memory>
#include <string>

// The box of simulated bodies is a Box2D box held by value.
#include <box2d/b2_collision.h>

#include "engine/physics/PhysicsForward.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflect.h"

namespace com::quentyl {

namespace models {
class Actor;
class Region;
class Terrain;
class Scene;
class SoundChannel;
namespace actor {
class ActorGrid;
class ActorType;
class Collision;
class Group;
}  // namespace actor
namespace scene {
class ActorInstance;
class Layer;
class Tile;
namespace layers {
class RegularLayer;
}
}  // namespace scene
}  // namespace models
namespace event {
class EventMaster;
}
namespace behavior {
class BehaviorManager;
class TimedTask;
}  // namespace behavior
namespace graphics {
class G;
namespace transitions {
class Transition;
}
namespace shaders {
class PostProcess;
}
}  // namespace graphics

class Engine : public rt::Object {
  RT_OBJECT(Engine)
 public:
  using ActorPtr = std::shared_ptr<models::Actor>;
  using ActorTypePtr = std::shared_ptr<models::actor::ActorType>;
  using GroupPtr = std::shared_ptr<models::actor::Group>;
  using TransitionPtr = std::shared_ptr<graphics::transitions::Transition>;
  using RegularLayerPtr = std::shared_ptr<models::scene::layers::RegularLayer>;
  using PostProcessPtr = std::shared_ptr<graphics::shaders::PostProcess>;

  // Construction loads the game data and the first scene (the project tables'
  // initSceneID) and returns with the engine running; root is the display root after
  // screen scaling. The stage (Engine::stage) must be set.
  explicit Engine(platform::DisplayObjectContainerPtr root);
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- Start and state (EngineStart.cpp) ----
  virtual void begin(int32_t initSceneID);
  virtual rt::Value getGameAttribute(const std::string& name);
  virtual void setGameAttribute(const std::string& name, const rt::Value& value);
  virtual rt::Value getValue(const std::string& behaviorName, const std::string& attributeName);
  virtual void setValue(const std::string& behaviorName, const std::string& attributeName, const rt::Value& value);
  virtual bool isPaused() { return paused; }
  virtual bool isTransitioning();
  virtual bool isTransitioningOut();
  virtual double getPhysicalWidth() { return physicalWidth; }
  virtual double getPhysicalHeight() { return physicalHeight; }
  virtual void enableGlobalSleeping();
  virtual void disableGlobalSleeping();
  static double toPhysicalUnits(double v) { return v / physicsScale; }
  static double toPixelUnits(double v) { return v * physicsScale; }
  static b2Vec2& vToPhysicalUnits(b2Vec2& v);
  static b2Vec2& vToPixelUnits(b2Vec2& v);
  // The engine as a value (scene behaviours' owner); it does not own the engine.
  rt::Value selfValue();

  // ---- Frame loop and step (EngineFrame.cpp) ----
  virtual void onUpdate(const platform::EventPtr& event);
  virtual void postUpdate(double now);
  virtual void update(double step);
  virtual void pause();
  virtual void unpause();
  virtual void onFocus(const platform::EventPtr& event);
  virtual void onFocusLost(const platform::EventPtr& event);
  virtual void focusChanged(bool lost);
  virtual void onKeyDown(const platform::EventPtr& event);
  // Clears the physics debug view and lets the world draw its shapes and joints on it.
  virtual void drawPhysics();

  // ---- Scenes (EngineScenes.cpp) ----
  virtual void switchScene(int32_t sceneID, TransitionPtr leave = nullptr, TransitionPtr enter = nullptr);
  virtual void enterScene();
  virtual void cleanup();
  virtual void loadScene(int32_t sceneID);
  virtual void initPhysics();
  virtual void loadTerrain();
  virtual void loadRegions();
  virtual void loadTerrainRegions();
  virtual void loadActors();
  virtual void loadJoints();
  virtual void loadDeferredActors();
  virtual void initActorScripts();
  virtual void createActorInNextScene(const ActorTypePtr& type, double x, double y, int32_t layerID);
  // Builds live behaviours from behaviour instances into the manager; initialises
  // their scripts when initialize is set.
  static void initBehaviors(const std::shared_ptr<behavior::BehaviorManager>& manager,
                            const rt::StringMapPtr& instances, const rt::Value& parent, Engine* engine,
                            bool initialize);

  // ---- Layers and HUD (EngineLayers.cpp) ----
  virtual void initLayers();
  virtual RegularLayerPtr getLayer(int32_t refType, const std::string& ref);
  virtual int32_t getTopLayer();
  virtual int32_t getMiddleLayer();
  virtual int32_t getBottomLayer();
  virtual int32_t getNextLayerID();
  virtual int32_t getNumberOfLayers();
  virtual int32_t getNumberOfActorsWithinLayer(int32_t refType, const std::string& ref);
  virtual int32_t getOrderOfLayer(int32_t refType, const std::string& ref);
  virtual void moveLayerToOrder(int32_t refType, const std::string& ref, int32_t order);
  virtual void insertLayer(const RegularLayerPtr& layer, int32_t order);
  virtual void removeLayer(const RegularLayerPtr& layer);
  virtual void refreshLayers();
  virtual void moveToLayer(const ActorPtr& actor, int32_t refType, const std::string& ref);
  virtual void bringToFront(const ActorPtr& actor);
  virtual void bringForward(const ActorPtr& actor);
  virtual void sendToBack(const ActorPtr& actor);
  virtual void sendBackward(const ActorPtr& actor);
  virtual void addHUDActor(const ActorPtr& actor);
  virtual void removeHUDActor(const ActorPtr& actor);
  virtual void setScrollFactor(int32_t layerID, double x, rt::Value y = rt::Value());
  virtual void setColorBackground(const rt::ObjectPtr& background);

  // ---- Tile terrain (EngineTiles.cpp) ----
  // The one place that makes a tile solid or not: the terrain of the cell (row, col)
  // of the layer's tile grid becomes that of the tile (none for null or a tile whose
  // collisionID is -1), after the terrain of the tile the cell held is removed.
  // Without physics the terrain is the cell of the tile layer's collision grid. With
  // physics it is an invisible static terrain actor per tile, made by
  // Script::createDynamicTile from the tile's collision polygon (drawn for a 32-pixel
  // tile, scaled to the scene's tile size) and kept in dynamicTiles under
  // dynamicTileKey of the cell's pixel position and the layer id; the actor's body is
  // built from that polygon like any actor's.
  virtual void setTileTerrain(const std::shared_ptr<models::scene::Layer>& layer, int32_t row, int32_t col,
                              const std::shared_ptr<models::scene::Tile>& tile);
  // "ID-<x>-<y>-<layer id>", x and y in pixels in the "%.15g" form.
  static std::string dynamicTileKey(double x, double y, int32_t layerID);

  // ---- Draw pass and shaders (EngineDraw.cpp) ----
  virtual void draw();
  virtual void addShader(const PostProcessPtr& pass, bool addToDisplayTree = true);
  virtual void clearShaders();
  virtual void resetShaders();
  virtual void toggleShadersForHUD();

  // ---- Camera, zoom and screen (EngineCamera.cpp) ----
  virtual void loadCamera();
  virtual void moveCamera(double x, double y);
  virtual void cameraFollow(const ActorPtr& actor, bool lockX = true, bool lockY = true);
  virtual void setZoom(double zoom);
  virtual void shakeScreen(double intensity, double duration);
  virtual void stopShakingScreen();
  virtual void toggleFullscreen(bool forceWindowed = false);
  virtual bool isInFullScreen();
  virtual void setOffscreenTolerance(int32_t top, int32_t left, int32_t bottom, int32_t right);

  // ---- Listener lists, tasks and named messages (EngineListeners.cpp) ----
  static void invokeListeners(const rt::ListPtr& list);
  static void invokeListeners2(const rt::ListPtr& list, const rt::Value& a);
  static void invokeListeners3(const rt::ListPtr& list, const rt::Value& a, const rt::Value& b);
  static void invokeListeners4(const rt::ListPtr& list, const rt::Value& a, const rt::Value& b, const rt::Value& c);
  static void invokeListeners5(const rt::ListPtr& list, const rt::Value& a, const rt::Value& b, const rt::Value& c,
                               const rt::Value& d);
  static void invokeListeners6(const rt::ListPtr& list, const rt::Value& a, const rt::Value& b, const rt::Value& c,
                               const rt::Value& d, const rt::Value& e);
  virtual void addTask(const std::shared_ptr<behavior::TimedTask>& task);
  virtual void removeTask(const std::shared_ptr<behavior::TimedTask>& task);
  virtual rt::Value say(const std::string& behaviorName, const std::string& msg, const rt::ListPtr& args);
  virtual rt::Value shout(const std::string& msg, const rt::ListPtr& args);
  virtual void soundFinished(int32_t channelNum);

  // ---- Collision events (EngineCollisions.cpp) ----
  // Hands the record of the actor's collision to the scene-wide listeners of the two
  // parties' types and groups (each listener sees the event from the side it named),
  // once per pair of actors per step.
  virtual void handleCollision(const ActorPtr& actor, const std::shared_ptr<models::actor::Collision>& event);

  // ---- Actors (EngineActors.cpp) ----
  virtual ActorPtr createActor(const std::shared_ptr<models::scene::ActorInstance>& ai, bool offset = false);
  virtual ActorPtr createActorOfType(const ActorTypePtr& type, double x, double y, int32_t layerID);
  // A pooled actor of the type revived at (x, y) on the layer, else a new one. The
  // constant is Script.FRONT (top layer), Script.BACK (bottom) or any other (middle).
  virtual ActorPtr getRecycledActorOfType(const ActorTypePtr& type, double x, double y, int32_t layerConst);
  virtual ActorPtr getRecycledActorOfTypeOnLayer(const ActorTypePtr& type, double x, double y, int32_t layerID);
  // The type's pool (live and pooled actors); null when none was made in this scene.
  virtual rt::ListPtr getRecycledActorsOfType(const ActorTypePtr& type);
  virtual void removeActor(const ActorPtr& actor);
  virtual void recycleActor(const ActorPtr& actor);
  virtual void moveActorToLayer(const ActorPtr& actor, int32_t layerID);
  virtual void removeActorFromLayer(const ActorPtr& actor, int32_t layerID);
  // Removes the pooled actors for good.
  virtual void optimizePool();
  virtual ActorPtr getActor(int32_t id);
  virtual rt::ListPtr getActorsOfType(const ActorTypePtr& type);
  virtual GroupPtr getGroup(int32_t id, const ActorPtr& actor = nullptr);
  virtual GroupPtr getGroupByName(const std::string& name);

  // ---- Regions and terrain regions (EngineRegions.cpp) ----
  // Positions and sizes in pixels, except createRegion and createTerrainRegion (physics
  // units). offset: the point is the top-left corner rather than the centre. A region
  // or terrain region without an id gets one more than the highest of its table (0 in
  // an empty one).
  using RegionPtr = std::shared_ptr<models::Region>;
  using TerrainPtr = std::shared_ptr<models::Terrain>;
  virtual RegionPtr createRegion(double x, double y, const std::shared_ptr<b2Shape>& shape, bool offset = false);
  virtual RegionPtr createBoxRegion(double x, double y, double width, double height);
  virtual RegionPtr createCircularRegion(double x, double y, double radius);
  virtual void addRegion(const RegionPtr& region);
  virtual void removeRegion(int32_t id);
  virtual RegionPtr getRegion(int32_t id);
  virtual rt::IntMapPtr getRegions() { return regions; }
  virtual int32_t nextRegionID();
  // Traces "Region does not exist." for a region the scene does not hold.
  virtual bool isInRegion(const ActorPtr& actor, const RegionPtr& region);
  virtual TerrainPtr createTerrainRegion(double x, double y, const std::shared_ptr<b2Shape>& shape, bool offset = false,
                                         int32_t groupID = 1);
  virtual TerrainPtr createBoxTerrainRegion(double x, double y, double width, double height, int32_t groupID = 1);
  virtual TerrainPtr createCircularTerrainRegion(double x, double y, double radius, int32_t groupID = 1);
  virtual void addTerrainRegion(const TerrainPtr& terrain);
  virtual void removeTerrainRegion(int32_t id);
  virtual TerrainPtr getTerrainRegion(int32_t id);
  virtual rt::IntMapPtr getTerrainRegions() { return terrainRegions; }
  virtual int32_t nextTerrainRegionID();

  // ---- Joints (EngineJoints.cpp) ----
  // Box2D 2.4 equivalents of the joints scenes declare: a distance joint (rigid, or a
  // spring over its whole range when given a frequency), a revolute joint, and for the
  // sliding joint a prismatic joint (2.4 has no line joint). A missing second body is
  // the world's ground body. An id of -1 takes the next joint id; any other replaces
  // the joint of that id in the table. Null (traced) without a world or for bodies
  // that cannot be joined.
  using JointPtr = std::shared_ptr<physics::B2Joint>;
  virtual JointPtr createStickJoint(b2Body* one, b2Body* two, int32_t jointID = -1, bool collide = false,
                                    double damping = 0, double frequency = 0);
  // Anchors in pixels in each body's own frame.
  virtual JointPtr createCustomStickJoint(b2Body* one, double x1, double y1, b2Body* two, double x2, double y2);
  // The anchor in pixels relative to body one (its centre of mass when none is given).
  virtual JointPtr createHingeJoint(b2Body* one, b2Body* two = nullptr, const b2Vec2* anchor = nullptr,
                                    int32_t jointID = -1, bool collide = false, bool limit = false, bool motor = false,
                                    double lower = 0, double upper = 0, double torque = 0, double speed = 0);
  // The axis is (1, 0) when none is given; translations and speed in pixels.
  virtual JointPtr createSlidingJoint(b2Body* one, b2Body* two = nullptr, const b2Vec2* axis = nullptr,
                                      int32_t jointID = -1, bool collide = false, bool limit = false,
                                      bool motor = false, double lower = 0, double upper = 0, double force = 0,
                                      double speed = 0);
  virtual void addJoint(const JointPtr& joint);
  virtual JointPtr getJoint(int32_t id);
  virtual void destroyJoint(const JointPtr& joint);
  virtual int32_t nextJointID();

  // ---- Statics ----
  // The one engine. Set by construction (without owning it); the owner may store its
  // owning pointer here.
  static inline std::shared_ptr<Engine> engine;
  static constexpr int32_t STEP_SIZE = 10;
  static constexpr int32_t MS_PER_SEC = 1000;
  static constexpr int32_t ITERATIONS = 3;
  static inline double physicsScale = 10.0;
  static inline double timeScale = 1.0;
  static inline double elapsedTime = 0;
  static inline bool paused = false;
  static inline bool started = false;
  static inline bool landscape = false;
  static inline bool NO_PHYSICS = false;
  static inline bool DEBUG_DRAW = false;
  static inline bool debug = false;
  static inline bool debugDraw = false;
  static inline bool checkedWideScreen = false;
  static inline bool isStandardIOS = false, isExtendedIOS = false, isIPhone6 = false, isIPhone6Plus = false,
                     isTabletIOS = false;
  static inline double SCALE = 1.0;
  static inline std::string IMG_BASE = "";
  static inline platform::StagePtr stage;
  static inline const std::string INTERNAL_SHIFT = "iSHIFT";
  static inline const std::string INTERNAL_CTRL = "iCTRL";
  static inline const std::string DOODAD = "";
  static inline double cameraX = 0, cameraY = 0;
  static inline double screenScaleX = 0, screenScaleY = 0;
  static inline double originalScaleX = 0, originalScaleY = 0;
  static inline int32_t screenOffsetX = 0, screenOffsetY = 0;
  static inline int32_t screenWidth = 0, screenHeight = 0;
  static inline int32_t screenWidthHalf = 0, screenHeightHalf = 0;
  static inline int32_t sceneWidth = 0, sceneHeight = 0;
  static inline int32_t paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  // The queue of native-service events (nothing in this game posts to it); made with
  // the first engine.
  static inline std::shared_ptr<event::EventMaster> events;
  static inline rt::Value movieClip, debugDrawer;
  static inline std::string ngID, ngKey;

  // ---- Scene and transitions ----
  std::shared_ptr<models::Scene> scene;
  int32_t sceneToEnter = 0;
  TransitionPtr leave;
  TransitionPtr enter;
  std::shared_ptr<behavior::BehaviorManager> behaviors;
  double gravityX = 0, gravityY = 0;

  // ---- Display ----
  platform::DisplayObjectContainerPtr root;
  platform::ShapePtr colorLayer;
  platform::SpritePtr master;
  platform::SpritePtr hudLayer;
  platform::SpritePtr transitionLayer;
  platform::SpritePtr transitionBitmapLayer;
  platform::SpritePtr debugLayer;
  platform::SpritePtr shaderLayer;
  PostProcessPtr shader;
  rt::ListPtr shaders;
  std::shared_ptr<graphics::G> g;
  rt::Value stats;
  bool isFullScreen = false;
  double zoomMultiplier = 1.0;
  bool isHUDZoomable = false;
  int32_t shakeTimer = 0;
  double shakeIntensity = 0.01;
  bool isShaking = false;

  // ---- Layers and tiles (per scene unless noted) ----
  rt::IntMapPtr layers;
  rt::StringMapPtr layersByName;
  rt::ListPtr interactiveLayers;
  rt::ListPtr backgroundLayers;
  int32_t topLayer = 0, bottomLayer = 0, middleLayer = 0;
  rt::IntMapPtr layersToDraw;
  platform::SpritePtr defaultGroup;  // kept across scenes
  rt::StringMapPtr dynamicTiles;
  rt::ListPtr animatedTiles;
  bool tileUpdated = false;

  // ---- Actors ----
  rt::IntMapPtr allActors;
  int32_t nextID = 0;
  rt::IntMapPtr actorsPerLayer;
  rt::IntMapPtr hudActors;
  rt::IntMapPtr actorsOfType;
  rt::IntMapPtr recycledActorsOfType;
  rt::IntMapPtr groups;
  rt::StringMapPtr reverseGroups;
  // The collision boxes of the scene groups' members, for simple collision; kept for
  // the engine's life (an actor leaves it when it is freed).
  std::shared_ptr<models::actor::ActorGrid> actorGrid;
  rt::ListPtr actorsToCreate;
  rt::ListPtr actorsToCreateInNextScene;  // kept across scenes
  ActorPtr camera;

  // ---- Regions, terrain regions, joints, physics ----
  rt::IntMapPtr regions;
  rt::IntMapPtr terrainRegions;
  rt::IntMapPtr joints;
  std::unique_ptr<physics::PhysicsWorld> world;
  double physicalWidth = 0, physicalHeight = 0;
  // The box (physics units) in which the step keeps bodies simulated; moved with the
  // camera every step.
  b2AABB screenBox{};

  // ---- Collisions ----
  rt::IntMapPtr collisionPairs;
  rt::ListPtr disableCollisionList;

  // ---- Frame timing and mouse ----
  double lastTime = 0;
  double acc = 0;
  double mx = 0, my = 0;
  bool keyPollOccurred = false;

  // ---- Game attributes, sound, atlases ----
  rt::StringMapPtr gameAttributes;
  rt::ListPtr channels;
  rt::IntMapPtr loadedAtlases;
  rt::IntMapPtr atlasesToLoad;
  rt::IntMapPtr atlasesToUnload;

  // ---- Tasks and listener lists (per scene) ----
  rt::ListPtr tasks;
  rt::StringMapPtr whenKeyPressedListeners;
  bool hasKeyPressedListeners = false;
  rt::ListPtr whenAnyKeyPressedListeners, whenAnyKeyReleasedListeners;
  rt::ListPtr whenAnyGamepadPressedListeners, whenAnyGamepadReleasedListeners;
  rt::ObjectMapPtr whenTypeGroupCreatedListeners, whenTypeGroupDiesListeners;
  rt::IntMapPtr typeGroupPositionListeners, collisionListeners;
  rt::ObjectMapPtr soundListeners;
  rt::ListPtr whenUpdatedListeners, whenDrawingListeners;
  rt::ListPtr whenMousePressedListeners, whenMouseReleasedListeners, whenMouseMovedListeners, whenMouseDraggedListeners;
  rt::ListPtr whenPausedListeners, whenSwipedListeners;
  rt::ListPtr whenMTStartListeners, whenMTDragListeners, whenMTEndListeners;
  rt::ListPtr whenFocusChangedListeners;
  rt::ListPtr nativeListeners;

 private:
  // Per-scene tables made anew (loadScene) or dropped (cleanup).
  void createSceneTables();
  void dropSceneTables();
  void updateActors(double step);
  void announceCreated(const ActorPtr& actor, const ActorTypePtr& type);
  platform::DisplayObjectContainerPtr actorContainer(int32_t layerID, const char* fallbackTrace);
  void redrawActorSheets();
  void walkTasks();
  void reconcileAtlases();
  void placeLayersForDrawing(int32_t count);
  // A region of bounds (pixels) without a body, for the engine without physics.
  RegionPtr addBoundsRegion(double x, double y, double width, double height);
  // Enters a joint made from a definition under the id (-1: the next id).
  JointPtr enterJoint(physics::B2JointPtr joint, int32_t jointID);
  // Builds the joint of a scene definition between its two actors' bodies.
  void loadJoint(const rt::Value& definition);

  // Stops listening to the stage and forgets the statics that point at this engine.
  void detach();

  rt::FunctionPtr frameListener_, focusListener_, blurListener_;
  platform::StagePtr listenedStage_;
};

using EnginePtr = std::shared_ptr<Engine>;

}  // namespace com::quentyl
