#pragma once
// The base of every game script and the interface game scripts call.
//
// Instance side: the link to the owning behaviour, the table from attribute display
// names to field names, and the hooks the behaviour manager calls (init,
// forwardMessage). Static side: the engine every script reaches, the shared state
// (layer positions, channel count, last created objects, last press and release
// positions) and the static operations of the scripting interface, implemented by
// topic in Script<Topic>.cpp; listener registration is ScriptListeners.cpp and
// ScriptProperties.cpp. Every operation can also be called by name.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/geom/Point.h"
#include "runtime/Bytes.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflect.h"

class b2Fixture;
class b2PolygonShape;

namespace com::quentyl {
class Engine;
namespace models {
class Actor;
class Region;
class Scene;
class Sound;
namespace actor {
class ActorType;
class Collision;
class CollisionPoint;
class Group;
}  // namespace actor
namespace scene {
class Tile;
class TileLayer;
namespace layers {
class RegularLayer;
}
}  // namespace scene
}  // namespace models
namespace graphics {
class BitmapWrapper;
}
namespace models {
class Font;
}
namespace graphics::transitions {
class Transition;
}
}  // namespace com::quentyl

namespace com::quentyl::behavior {

class Behavior;
class TimedTask;

class Script : public rt::Object {
  RT_OBJECT(Script)
 public:
  using TransitionPtr = std::shared_ptr<graphics::transitions::Transition>;

  Script();

  // Statics shared by all scripts.
  static inline Engine* engine = nullptr;
  static constexpr int32_t FRONT = 0;
  static constexpr int32_t MIDDLE = 1;
  static constexpr int32_t BACK = 2;
  static constexpr int32_t CHANNELS = 32;
  static inline rt::Value lastCreatedActor;
  static inline rt::Value lastCreatedJoint;
  static inline rt::Value lastCreatedRegion;
  static inline rt::Value lastCreatedTerrainRegion;
  static inline double mpx = 0, mpy = 0, mrx = 0, mry = 0;

  using ActorPtr = std::shared_ptr<models::Actor>;

  // ---- Listener registration (ScriptListeners.cpp) ----
  // Each appends the function to its source's list (registration order, duplicates
  // allowed). A script of an actor also records the registration on its own actor,
  // which takes the function out again when it dies or is recycled. A null actor or
  // region is refused with a trace.
  virtual void addWhenCreatedListener(const ActorPtr& actor, const rt::FunctionPtr& func);
  virtual void addWhenKilledListener(const ActorPtr& actor, const rt::FunctionPtr& func);
  // A null actor means the script's own actor, or the engine for a scene script.
  virtual void addWhenUpdatedListener(const ActorPtr& actor, const rt::FunctionPtr& func);
  virtual void addWhenDrawingListener(const ActorPtr& actor, const rt::FunctionPtr& func);
  virtual void addActorEntersRegionListener(const ActorPtr& region, const rt::FunctionPtr& func);
  virtual void addActorExitsRegionListener(const ActorPtr& region, const rt::FunctionPtr& func);
  virtual void addActorPositionListener(const ActorPtr& actor, const rt::FunctionPtr& func);
  virtual void addActorTypeGroupPositionListener(const rt::Value& key, const rt::FunctionPtr& func);
  virtual void addSwipeListener(const rt::FunctionPtr& func);
  // Multi-touch listeners are not supported: these register nothing.
  virtual void addMultiTouchStartListener(const rt::FunctionPtr&) {}
  virtual void addMultiTouchMoveListener(const rt::FunctionPtr&) {}
  virtual void addMultiTouchEndListener(const rt::FunctionPtr&) {}
  virtual void addKeyStateListener(const std::string& controlName, const rt::FunctionPtr& func);
  virtual void addAnyKeyPressedListener(const rt::FunctionPtr& func);
  virtual void addAnyKeyReleasedListener(const rt::FunctionPtr& func);
  virtual void addAnyGamepadPressedListener(const rt::FunctionPtr& func);
  virtual void addAnyGamepadReleasedListener(const rt::FunctionPtr& func);
  virtual void addMousePressedListener(const rt::FunctionPtr& func);
  virtual void addMouseReleasedListener(const rt::FunctionPtr& func);
  virtual void addMouseMovedListener(const rt::FunctionPtr& func);
  virtual void addMouseDraggedListener(const rt::FunctionPtr& func);
  virtual void addMouseOverActorListener(const ActorPtr& actor, const rt::FunctionPtr& func);
  virtual void addCollisionListener(const ActorPtr& actor, const rt::FunctionPtr& func);
  // Keys: actor type ids, or group ids plus Actor::GROUP_OFFSET.
  virtual void addSceneCollisionListener(const rt::Value& key1, const rt::Value& key2, const rt::FunctionPtr& func);
  // Keyed by the actor type or group object itself.
  virtual void addWhenTypeGroupCreatedListener(const rt::Value& typeOrGroup, const rt::FunctionPtr& func);
  virtual void addWhenTypeGroupKilledListener(const rt::Value& typeOrGroup, const rt::FunctionPtr& func);
  // Keyed by a channel number or a sound.
  virtual void addSoundListener(const rt::Value& channelOrSound, const rt::FunctionPtr& func);
  virtual void addFocusChangeListener(const rt::FunctionPtr& func);
  virtual void addPauseListener(const rt::FunctionPtr& func);
  // Native services (advertising, game centre, on-screen keyboard): a NativeListener
  // for the event code in the engine's list, dropped at the next scene load; never
  // recorded on an actor. This platform posts no such events.
  virtual void addMobileAdListener(int32_t type, const rt::FunctionPtr& func);
  virtual void addGameCenterListener(int32_t type, const rt::FunctionPtr& func);
  virtual void addMobileKeyboardListener(int32_t type, const rt::FunctionPtr& func);

  // ---- Property changes and number tweens (ScriptProperties.cpp) ----
  // Under one field name, or two (a function that leaves one of its two lists while
  // being called leaves the other too).
  virtual void addPropertyChangeListener(const std::string& name, const rt::Value& secondName,
                                         const rt::FunctionPtr& func);
  // Calls the functions registered under the field name with the new value.
  virtual void propertyChanged(const std::string& name, const rt::Value& value);
  // Tweens the named attribute of this script to the value over the duration (seconds,
  // 1 when null), linearly unless an easing is given.
  virtual void tweenNumber(const std::string& name, double target, const rt::Value& duration = rt::Value(),
                           const rt::Value& easing = rt::Value());

  // The group on the given side of a collision: without physics the side of the
  // collision record the actor is on; with physics the group of the fixture (shape),
  // or of its body's actor when the fixture takes its body's group. A null fixture
  // gives the actor's own group, with a trace.
  virtual std::shared_ptr<models::actor::Group> internalGetGroup(const ActorPtr& actor, b2Fixture* shape,
                                                                 const rt::Value& event);

  // The field that holds an attribute: its entry in nameMap, else the name itself.
  virtual std::string toInternalName(const std::string& name);
  virtual void forwardMessage(const std::string&) {}
  virtual void clearListeners();
  // The script's when-created code; generated classes override it.
  virtual void init() {}
  virtual void disableThisBehavior();
  // A script as text is its class's short name ("ActorEvents_96").
  std::string toString() const override;

  std::shared_ptr<Behavior> getWrapper() const { return wrapper.lock(); }
  // "_" followed by the display name's letters and digits ("DialogBox_X" -> "_DialogBoxX").
  static std::string fieldNameOf(const std::string& displayName);

  std::weak_ptr<Behavior> wrapper;
  rt::StringMapPtr propertyChangeListeners;
  rt::ObjectMapPtr equalityPairs;
  bool checkProperties = false;
  rt::StringMapPtr nameMap;
  bool scriptInit = false;

  // Named messages and the scene's behaviours.
  static rt::Value sayToScene(const std::string& behaviorName, const std::string& msg,
                              const rt::ListPtr& args = nullptr);
  static rt::Value shoutToScene(const std::string& msg, const rt::ListPtr& args = nullptr);
  static bool sceneHasBehavior(const std::string& name);
  static void enableBehaviorForScene(const std::string& name);
  static void disableBehaviorForScene(const std::string& name);
  static bool isBehaviorEnabledForScene(const std::string& name);
  static rt::Value getValueForScene(const std::string& behaviorName, const std::string& attributeName);
  static void setValueForScene(const std::string& behaviorName, const std::string& attributeName,
                               const rt::Value& value);

  // Timed tasks: delays and intervals in milliseconds, truncated.
  static std::shared_ptr<TimedTask> runLater(double delay, const rt::FunctionPtr& toExecute,
                                             const std::shared_ptr<models::Actor>& actor = nullptr);
  static std::shared_ptr<TimedTask> runPeriodically(double interval, const rt::FunctionPtr& toExecute,
                                                    const std::shared_ptr<models::Actor>& actor = nullptr);
  static int32_t getStepSize();

  // Game attributes and saved games; onComplete may be null.
  static rt::Value getGameAttribute(const std::string& name);
  static void setGameAttribute(const std::string& name, const rt::Value& value);
  static void saveGame(const std::string& storeName, const rt::FunctionPtr& onComplete = nullptr);
  static void loadGame(const std::string& storeName, const rt::FunctionPtr& onComplete = nullptr);
  static void saveData(const std::string& storeName, const std::string& key, const rt::Value& value,
                       const rt::FunctionPtr& onComplete = nullptr);
  static rt::Value loadData(const std::string& storeName, const std::string& key,
                            const rt::FunctionPtr& onComplete = nullptr);
  static bool checkData(const std::string& storeName, const std::string& key);

  // Game control.
  static void pause();
  static void unpause();
  static void pauseAll();
  static void unpauseAll();
  static void toggleFullScreen();
  static int32_t getScreenWidth();
  static int32_t getScreenHeight();
  static int32_t getStageWidth();
  static int32_t getStageHeight();
  static void setOffscreenTolerance(double top, double left, double bottom, double right);
  static bool isTransitioning();
  static void setTimeScale(double scale);
  static void enableDebugDrawing();
  static void disableDebugDrawing();
  static std::string gameURL();
  // Ends the game as closing its window does.
  static void exitGame();
  static void loadAtlas(int32_t id);
  static void unloadAtlas(int32_t id);
  static bool atlasIsLoaded(int32_t id);

  // The running scene, its layers and the view (ScriptScenes.cpp). A layer is named by
  // (refType, ref): kind 0 and its id in decimal, or any other kind and its name.
  using RegularLayerPtr = std::shared_ptr<models::scene::layers::RegularLayer>;
  static std::shared_ptr<models::Scene> getScene();
  static int32_t getCurrentScene();
  static std::string getCurrentSceneName();
  // The id of the first scene of that exact name; 0 when none has it.
  static int32_t getIDForScene(const std::string& sceneName);
  static int32_t getSceneWidth();
  static int32_t getSceneHeight();
  static int32_t getTileWidth();
  static int32_t getTileHeight();
  // The switch happens once the leave transition is complete; asked for while a
  // transition runs, it is ignored.
  static void switchScene(int32_t sceneID, const TransitionPtr& leave = nullptr, const TransitionPtr& enter = nullptr);
  static void reloadCurrentScene(const TransitionPtr& leave = nullptr, const TransitionPtr& enter = nullptr);
  static RegularLayerPtr getLayer(int32_t refType, const std::string& ref);
  static int32_t getTopLayer();
  static int32_t getBottomLayer();
  static int32_t getMiddleLayer();
  // The whole layer (tiles and actors) seen or not; it goes on updating either way.
  static void showTileLayer(int32_t refType, const std::string& ref);
  static void hideTileLayer(int32_t refType, const std::string& ref);
  // Tweens the layer's opacity (seconds; a null easing is linear), replacing a running
  // fade of it.
  static void fadeTileLayerTo(int32_t refType, const std::string& ref, double alpha, double duration,
                              const rt::Value& easing = rt::Value());
  // The blend mode (a name or the mode's text form) of a tile layer's tiles, redrawn
  // at once.
  static void setBlendModeForLayer(int32_t refType, const std::string& ref, const rt::Value& mode);
  // Points the drawing interface at a layer of tiles and actors; a layer of another
  // kind raises "Invalid Cast" (transitionToLayer ignores it).
  static void setDrawingLayer(int32_t refType, const std::string& ref);
  static void transitionToLayer(const RegularLayerPtr& layer);
  static void setDrawingLayerToActorLayer(const ActorPtr& actor);
  // Points it at the surface above the scene and the HUD.
  static void setDrawingLayerToSceneLayer();
  // The view's left and top edge and its centre in scene pixels.
  static double getScreenX();
  static double getScreenY();
  static double getScreenXCenter();
  static double getScreenYCenter();
  static ActorPtr getCamera();
  // Intensity as a share of the screen size, duration in seconds.
  static void startShakingScreen(double intensity = 0.05, double duration = 0.5);
  static void stopShakingScreen();

  // Actors, actor types and groups (ScriptActors.cpp). Positions in scene pixels.
  using ActorTypePtr = std::shared_ptr<models::actor::ActorType>;
  static ActorPtr getLastCreatedActor();
  static ActorPtr createActor(const ActorTypePtr& type, double x, double y, int32_t layerID);
  // layerConst: FRONT, BACK or any other value for the middle layer.
  static ActorPtr createRecycledActor(const ActorTypePtr& type, double x, double y, int32_t layerConst);
  // The layer by id (refType 0, the id as text) or by name (any other refType).
  static ActorPtr createRecycledActorOnLayer(const ActorTypePtr& type, double x, double y, int32_t refType,
                                             const std::string& ref);
  static void recycleActor(const ActorPtr& actor);
  static void createActorInNextScene(const ActorTypePtr& type, double x, double y, int32_t layerID);
  static ActorTypePtr getActorTypeByName(const std::string& name);
  // Null for an id without a resource; a resource of another kind raises "Invalid Cast".
  static ActorTypePtr getActorType(int32_t id);
  static rt::ListPtr getAllActorTypes();
  static rt::ListPtr getActorsOfType(const ActorTypePtr& type);
  static ActorPtr getActor(int32_t id);
  static std::shared_ptr<models::actor::Group> getActorGroup(int32_t id);
  static std::shared_ptr<models::actor::Group> getGroupByName(const std::string& name);
  // Gravity in physics units; without a physics world the engine keeps it for the next.
  static void setGravity(double x, double y);
  // The gravity in one shared point (the same object on every call).
  static platform::PointPtr getGravity();
  static void enableContinuousCollisions();
  static double toPhysicalUnits(double value);
  static double toPixelUnits(double value);
  static void makeActorNotPassThroughTerrain(const ActorPtr& actor);
  static inline platform::PointPtr dummyVec;

  // Regions (ScriptRegions.cpp). Positions and sizes in scene pixels.
  using RegionPtr = std::shared_ptr<models::Region>;
  static RegionPtr getLastCreatedRegion();
  // A new list of the scene's regions in table order.
  static rt::ListPtr getAllRegions();
  static RegionPtr getRegion(int32_t id);
  static void removeRegion(int32_t id);
  static RegionPtr createBoxRegion(double x, double y, double width, double height);
  static RegionPtr createCircularRegion(double x, double y, double radius);
  // False, with the trace "Region does not exist.", for a region the scene lacks.
  static bool isInRegion(const ActorPtr& actor, const RegionPtr& region);
  // The actors of the region's contained ids, in its order (null for an id whose actor
  // is gone); an empty list for no region.
  static rt::ListPtr getActorsInRegion(const RegionPtr& region);

  // Images attached to actors, the HUD and layers (ScriptImages.cpp). Positions in
  // scene pixels; position 2 puts the image behind the parent's other children.
  using ImagePtr = std::shared_ptr<graphics::BitmapWrapper>;
  static void attachImageToActor(const ImagePtr& img, const ActorPtr& actor, int32_t x, int32_t y, int32_t pos = 1);
  static void attachImageToHUD(const ImagePtr& img, int32_t x, int32_t y);
  static void attachImageToLayer(const ImagePtr& img, int32_t refType, const std::string& ref, int32_t x, int32_t y,
                                 int32_t pos = 1);
  static void removeImage(const ImagePtr& img);
  static void setOrderForImage(const ImagePtr& img, int32_t order);
  static int32_t getOrderForImage(const ImagePtr& img);
  static void bringImageBack(const ImagePtr& img);
  static void bringImageForward(const ImagePtr& img);
  static void bringImageToBack(const ImagePtr& img);
  static void bringImagetoFront(const ImagePtr& img);
  static void setXForImage(const ImagePtr& img, double x);
  static void setYForImage(const ImagePtr& img, double y);
  static void setOriginForImage(const ImagePtr& img, double x, double y);
  // Durations in seconds; a null easing is linear.
  static void fadeImageTo(const ImagePtr& img, double alpha, double duration = 1,
                          const rt::Value& easing = rt::Value());
  static void growImageTo(const ImagePtr& img, double scaleX = 1, double scaleY = 1, double duration = 1,
                          const rt::Value& easing = rt::Value());
  static void spinImageTo(const ImagePtr& img, double angle, double duration = 1,
                          const rt::Value& easing = rt::Value());
  static void spinImageBy(const ImagePtr& img, double angle, double duration = 1,
                          const rt::Value& easing = rt::Value());
  static void moveImageTo(const ImagePtr& img, double x, double y, double duration = 1,
                          const rt::Value& easing = rt::Value());
  static void moveImageBy(const ImagePtr& img, double x, double y, double duration = 1,
                          const rt::Value& easing = rt::Value());
  static void setFilterForImage(const ImagePtr& img, const rt::ListPtr& filters);
  static void clearFiltersForImage(const ImagePtr& img);

  // Tiles (ScriptTiles.cpp). Rows and columns are truncated; a layer is named by
  // (refType, ref) as for getLayer. A reference to no tile-and-actor layer reads as
  // no tile, and setTileAt and removeTileAt then change nothing.
  using TilePtr = std::shared_ptr<models::scene::Tile>;
  // The layer an operation is to change; a reference to no layer is traced ("Layer
  // does not exist: " and the reference) and gives null.
  static std::shared_ptr<models::scene::layers::RegularLayer> layerToChange(int32_t refType, const std::string& ref);
  static std::shared_ptr<models::scene::TileLayer> getTileLayerAt(int32_t refType, const std::string& ref);
  static TilePtr getTileAt(double row, double col, int32_t refType, const std::string& ref);
  static bool tileExistsAt(double row, double col, int32_t refType, const std::string& ref);
  // A solid tile there; refType 0 with a negative id asks every tile-and-actor layer.
  static bool tileCollisionAt(double row, double col, int32_t refType, const std::string& ref);
  static int32_t getTileIDAt(double row, double col, int32_t refType, const std::string& ref);
  static int32_t getTileColIDAt(double row, double col, int32_t refType, const std::string& ref);
  static std::string getTileDataAt(double row, double col, int32_t refType, const std::string& ref);
  static int32_t getTilesetIDAt(double row, double col, int32_t refType, const std::string& ref);
  // The column (axis a number equal to 0) or row (any other axis) of a scene pixel
  // position, rounded down.
  static int32_t getTilePosition(const rt::Value& axis, const rt::Value& position);
  static int32_t getTilesetIDByName(const std::string& name);
  // The solid tile a collision with a tile touched at the point, or null.
  static TilePtr getTileForCollision(const std::shared_ptr<models::actor::Collision>& event,
                                     const std::shared_ptr<models::actor::CollisionPoint>& point);
  static std::string getTileDataForCollision(const std::shared_ptr<models::actor::Collision>& event,
                                             const std::shared_ptr<models::actor::CollisionPoint>& point);
  // Places the tileset's tile (an id outside its tiles empties the cell), with its
  // terrain (Engine::setTileTerrain); the layer is redrawn in the next draw pass. A
  // tileset id of another kind of resource raises "Invalid Cast".
  static void setTileAt(double row, double col, int32_t refType, const std::string& ref, double tilesetID,
                        double tileID);
  // Empties a cell that holds a tile, with its terrain.
  static void removeTileAt(double row, double col, int32_t refType, const std::string& ref);
  // An invisible static terrain actor of the polygon at (x, y) physics units, listed in
  // the engine's dynamicTiles under the key of its pixel position and the layer.
  static void createDynamicTile(const std::shared_ptr<b2PolygonShape>& shape, double x, double y, int32_t layerID,
                                double width, double height);

  // Backgrounds (ScriptBackgrounds.cpp). Colours are 0xRRGGBB; a layer is named by
  // (refType, ref) as for getLayer, and a reference to no background layer changes
  // nothing.
  // One colour, or a gradient from the first to the second (null: none); -2 for the
  // first clears the background.
  static void setColorBackground(int32_t color, const rt::Value& color2 = rt::Value());
  // (0, "-1") sets the speed of every background layer.
  static void setScrollSpeedForBackground(int32_t refType, const std::string& ref, double x, double y);
  // Background layers and tile-and-actor layers.
  static void setScrollFactorForLayer(int32_t refType, const std::string& ref, double x, double y);
  // Shows the image background of that name (the last one listed of that name).
  static void changeBackground(int32_t refType, const std::string& ref, const std::string& backgroundName);
  static void changeBackgroundImage(int32_t refType, const std::string& ref, const platform::BitmapDataPtr& image);
  // A new background layer at the order: of the resource of that name (none when the
  // game data has no such name), or of an image.
  static void addBackground(const std::string& backgroundName, const std::string& layerName, int32_t order);
  static void addBackgroundFromImage(const platform::BitmapDataPtr& image, bool repeats, const std::string& layerName,
                                     int32_t order);
  static void removeBackground(int32_t refType, const std::string& ref);

  // Input (ScriptInput.cpp). Controls are named; a number names the control of its text.
  static bool isCtrlDown();
  static bool isShiftDown();
  static void simulateKeyPress(const std::string& controlName);
  static void simulateKeyRelease(const std::string& controlName);
  static bool isKeyDown(const std::string& controlName);
  static bool isKeyPressed(const std::string& controlName);
  static bool isKeyReleased(const std::string& controlName);
  static bool isMouseDown();
  static bool isMousePressed();
  static bool isMouseReleased();
  // The pointer in stage units (not truncated); the world forms add the camera offset.
  static double getMouseX();
  static double getMouseY();
  static double getMouseWorldX();
  static double getMouseWorldY();
  // The stage position (whole units) of the last press and release.
  static double getMousePressedX();
  static double getMousePressedY();
  static double getMouseReleasedX();
  static double getMouseReleasedY();
  static void showCursor();
  static void hideCursor();
  // The one-character text of the code; "" for none, a control code or 127 to 159.
  static std::string charFromCharCode(const rt::Value& code);

  // Sounds on the engine's channels (ScriptSounds.cpp). Volumes 0..1 (not clamped),
  // times in seconds, positions and lengths in milliseconds. A channel number outside
  // 0..31 is ignored.
  using SoundPtr = std::shared_ptr<models::Sound>;
  static void mute();
  static void unmute();
  // Null for an id without a resource; a resource of another kind raises "Invalid Cast".
  static SoundPtr getSound(int32_t id);
  static SoundPtr getSoundByName(const std::string& name);
  // On the first free channel from 0; with none free, a trace and nothing plays.
  static void playSound(const SoundPtr& clip);
  static void loopSound(const SoundPtr& clip);
  // Replace whatever the channel plays.
  static void playSoundOnChannel(const SoundPtr& clip, int32_t channelNum);
  static void loopSoundOnChannel(const SoundPtr& clip, int32_t channelNum);
  static void stopSoundOnChannel(int32_t channelNum);
  static void pauseSoundOnChannel(int32_t channelNum);
  static void resumeSoundOnChannel(int32_t channelNum);
  static void setVolumeForChannel(double volume, int32_t channelNum);
  static void stopAllSounds();
  // The master volume; every channel applies its own volume times it at once.
  static void setVolumeForAllSounds(double volume);
  static void fadeInSoundOnChannel(int32_t channelNum, double seconds);
  static void fadeOutSoundOnChannel(int32_t channelNum, double seconds);
  static void fadeInForAllSounds(double seconds);
  static void fadeOutForAllSounds(double seconds);
  // 0 for a free channel or one outside 0..31.
  static double getPositionForChannel(int32_t channelNum);
  // The length of the sound the channel last started; 0 without one.
  static double getSoundLengthForChannel(int32_t channelNum);
  // 0 for null or a sound whose data is not loaded.
  static double getSoundLength(const SoundPtr& clip);

  // Values and texts (ScriptValues.cpp).
  static inline const std::string BASE_64_ENCODINGS =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  static inline const std::string BASE_64_PADDING = "=";
  // Equal as the runtime compares: the same reference (two nulls too), numbers by
  // value (1 equals 1.0), texts by content.
  static bool sameAs(const rt::Value& one, const rt::Value& two);
  static bool sameAsAny(const rt::Value& value, const rt::Value& one, const rt::Value& two);
  // False for null; a boolean itself; anything else only when its text is "true".
  static bool asBoolean(const rt::Value& value);
  // Below 0: one sorts before two; otherwise one sorts after two (by byte codes).
  static bool strCompare(const std::string& one, const std::string& two, int32_t direction);
  static bool strCompareBefore(const std::string& one, const std::string& two);
  static bool strCompareAfter(const std::string& one, const std::string& two);
  // 0 for null, 1 or 0 for booleans, a text (or another value's text) by its leading
  // number; NaN when there is none.
  static double asNumber(const rt::Value& value);
  static bool hasValue(const rt::Value& value);
  static bool isPrimitive(const rt::Value& value);
  static rt::Value getDefaultValue(const rt::Value& value);
  static double randomFloat();
  static double randomFloatBetween(double low, double high);
  // Both bounds included, each truncated.
  static int32_t randomInt(double low, double high);
  static void abortTween(const rt::Value&) {}
  // Null for an id without a resource; a resource of another kind raises "Invalid Cast".
  static std::shared_ptr<models::Font> getFont(int32_t id);
  // Standard Base64 of a byte string (an rt::Bytes, or a text's bytes).
  static std::string toBase64(const rt::Value& bytes);
  // Raises "BaseCode : invalid encoded char" for a character outside the alphabet.
  static std::shared_ptr<rt::Bytes> fromBase64(const std::string& text);
  // Every run of bytes of 128 and above, read as UTF-8, becomes "~x" and at least four
  // upper-case hexadecimal digits per code point.
  static std::string convertToPseudoUnicode(const std::string& text);

  // Images (ScriptBitmaps.cpp). Positions and sizes are scene pixels, times
  // Engine.SCALE (truncated) to address the bitmap's own pixels; colours 0xRRGGBB. An
  // operation given no image, or a rectangle or point wholly outside its image,
  // traces and changes nothing.
  using BitmapPtr = platform::BitmapDataPtr;
  static BitmapPtr captureScreenshot();
  static BitmapPtr getImageForActor(const ActorPtr& actor);
  static BitmapPtr getExternalImage(const std::string& fileName);
  static void loadImageFromURL(const std::string& url, const rt::FunctionPtr& onLoaded);
  // A 1 by 1 opaque white image for a request outside the image; past its right or
  // bottom edge the copy keeps the new image's white.
  static BitmapPtr getSubImage(const BitmapPtr& img, int32_t x, int32_t y, int32_t width, int32_t height);
  static BitmapPtr resizeImage(const BitmapPtr& img, double xScale = 1, double yScale = 1, bool smoothing = true);
  // A blend mode given by name ("normal", "ADD", ...); null or another name draws with
  // the blend through the renderer, the normal one composites by the source's alpha.
  static void drawImageOnImage(const BitmapPtr& source, const BitmapPtr& dest, int32_t x, int32_t y,
                               const rt::Value& blendMode = rt::Value());
  static void drawTextOnImage(const BitmapPtr& img, const std::string& text, int32_t x, int32_t y,
                              const std::shared_ptr<models::Font>& font);
  static void clearImagePartially(const BitmapPtr& img, int32_t x, int32_t y, int32_t width, int32_t height);
  static void clearImage(const BitmapPtr& img);
  static void clearImageUsingMask(const BitmapPtr& img, const BitmapPtr& mask, int32_t x, int32_t y);
  static void retainImageUsingMask(const BitmapPtr& img, const BitmapPtr& mask, int32_t x, int32_t y);
  static void fillImage(const BitmapPtr& img, int32_t color);
  static void filterImage(const BitmapPtr&, const rt::Value&) {}
  // Sets the colour of the scene pixel's whole block, keeping each pixel's alpha.
  static void imageSetPixel(const BitmapPtr& img, int32_t x, int32_t y, int32_t color);
  static int32_t imageGetPixel(const BitmapPtr& img, int32_t x, int32_t y);
  static void imageSwapColor(const BitmapPtr& img, int32_t oldColor, int32_t newColor);
  static void flipImageHorizontal(const BitmapPtr& img);
  static void flipImageVertical(const BitmapPtr& img);
  // "<width>;<height>;<Base64 of the pixels as alpha, red, green, blue bytes>".
  static std::string imageToText(const BitmapPtr& img);
  static BitmapPtr imageFromText(const std::string& text);

  // Filters for Actor::setFilter (ScriptFilters.cpp): a new list each time, its kind
  // first.
  static rt::ListPtr createGrayscaleFilter();
  static rt::ListPtr createSepiaFilter();
  static rt::ListPtr createNegativeFilter();
  static rt::ListPtr createTintFilter(int32_t color, double amount = 1);
  static rt::ListPtr createHueFilter(double degrees);
  static rt::ListPtr createSaturationFilter(double percent);
  static rt::ListPtr createBrightnessFilter(double percent);

  // Native services (ScriptServices.cpp). None exists on this platform: each answers
  // as an absent service does and changes nothing, except simpleTweet, which opens a
  // status post in the browser.
  static void newgroundsShowAd() {}
  static void newgroundsSetMedalPosition(int32_t, int32_t) {}
  static void newgroundsUnlockMedal(const std::string&) {}
  static void newgroundsSubmitScore(const std::string&, double) {}
  static void newgroundsShowScore(const std::string&) {}
  static void newgroundsHelper(const rt::Value&) {}
  static void kongregateInitAPI() {}
  static void kongregateSubmitStat(const std::string&, double) {}
  static bool kongregateIsGuest() { return true; }
  static std::string kongregateGetUsername() { return "Guest"; }
  static int32_t kongregateGetUserID() { return 0; }
  static void initGooglePlayGames() {}
  static void stopGooglePlayGames() {}
  static bool getGPGConnectionInfo(int32_t) { return false; }
  static void showGPGAchievements() {}
  static void showGPGLeaderboards() {}
  static void showGPGLeaderboard(const std::string&) {}
  static void showGPGQuests() {}
  static void unlockGPGAchievement(const std::string&) {}
  static void incrementGPGAchievement(const std::string&, int32_t) {}
  static void submitGPGScore(const std::string&, int32_t) {}
  static void updateGPGEvent(const std::string&, int32_t) {}
  // A new empty list at every call.
  static rt::ListPtr getCompletedGPGQuests() { return std::make_shared<rt::List>(); }
  static void gameCenterInitialize() {}
  static bool gameCenterIsAuthenticated() { return false; }
  static std::string gameCenterGetPlayerName() { return "None"; }
  static std::string gameCenterGetPlayerID() { return "None"; }
  static void gameCenterShowLeaderboard(const std::string&) {}
  static void gameCenterShowAchievements() {}
  static void gameCenterSubmitScore(double, const std::string&) {}
  static void gameCenterSubmitAchievement(const std::string&, double) {}
  static void gameCenterResetAchievements() {}
  static void gameCenterShowBanner(const std::string&, const std::string&) {}
  static void showAlert(const std::string&, const std::string&) {}
  static void vibrate(double) {}
  static void showKeyboard() {}
  static void hideKeyboard() {}
  static void setKeyboardText(const std::string&) {}
  static void setIconBadgeNumber(int32_t) {}
  // The address of a new status post of the message, a blank and the hashtag.
  static std::string tweetAddress(const std::string& message, const std::string& hashtag);
  // Opens tweetAddress in the system browser.
  static void simpleTweet(const std::string& message, const std::string& hashtag);

  // The web (ScriptWeb.cpp). A handler is called with the "complete" event once the
  // answer has arrived (a null handler traces it); a transfer that fails calls nothing.
  static void openURLInBrowser(const std::string& address);
  static void visitURL(const std::string& address, const rt::FunctionPtr& handler = nullptr);
  // Form variables as "name=value" pairs joined by "&" (null: none).
  static void postToURL(const std::string& address, const rt::Value& variables = rt::Value(),
                        const rt::FunctionPtr& handler = nullptr);
  // Traces "Visited URL: " and the answer.
  static void defaultURLHandler(const rt::Value& event);

  // Transitions (ScriptTransitions.cpp), to hand to switchScene. Durations in
  // seconds; a missing colour is opaque black, a missing pixel size 15. The Out forms
  // cover the scene (leave slot), the In forms reveal it (enter slot).
  static TransitionPtr createPixelizeOut(double duration, const rt::Value& pixelSize = rt::Value());
  static TransitionPtr createPixelizeIn(double duration, const rt::Value& pixelSize = rt::Value());
  static TransitionPtr createBubblesOut(double duration, const rt::Value& color = rt::Value());
  static TransitionPtr createBubblesIn(double duration, const rt::Value& color = rt::Value());
  static TransitionPtr createBlindsOut(double duration, const rt::Value& color = rt::Value());
  static TransitionPtr createBlindsIn(double duration, const rt::Value& color = rt::Value());
  static TransitionPtr createRectangleOut(double duration, const rt::Value& color = rt::Value());
  static TransitionPtr createRectangleIn(double duration, const rt::Value& color = rt::Value());
  // Slides over the engine's scene layers and background colour; a direction other
  // than "up", "down", "left" and "right" gives a transition that is complete at once.
  static TransitionPtr createSlideTransition(double duration, const std::string& direction);
  static TransitionPtr createSlideUpTransition(double duration);
  static TransitionPtr createSlideDownTransition(double duration);
  static TransitionPtr createSlideLeftTransition(double duration);
  static TransitionPtr createSlideRightTransition(double duration);
  // Captures the engine's root.
  static TransitionPtr createCrossfadeTransition(double duration);
  static TransitionPtr createFadeOut(double duration, const rt::Value& color = rt::Value());
  static TransitionPtr createFadeIn(double duration, const rt::Value& color = rt::Value());
  static TransitionPtr createCircleOut(double duration, const rt::Value& color = rt::Value());
  static TransitionPtr createCircleIn(double duration, const rt::Value& color = rt::Value());
};

using ScriptPtr = std::shared_ptr<Script>;

}  // namespace com::quentyl::behavior
