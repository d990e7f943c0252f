#pragma once
// The base of every game script and the interface game scripts call.
//
// Instance side: the link to the owning behaviour, the table from attribute display
// names to field names, and the hooks the behaviour manager calls (init,
// forwardMessage). Static side: the engine every script reaches, the shared state
// (layer positions, channel count, last created objects, last press and release
// positions) and the static operations of the scripting interface, implemented by
// topic in Script<Topic>.cpp. Every operation can also be called by name.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/List.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflect.h"

namespace com::quentyl {
class Engine;
namespace models {
class Actor;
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

  // The field that holds an attribute: its entry in nameMap, else the name itself.
  virtual std::string toInternalName(const std::string& name);
  virtual void forwardMessage(const std::string&) {}
  virtual void clearListeners();
  // The script's when-created code; generated classes override it.
  virtual void init() {}
  virtual void disableThisBehavior();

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
  static rt::Value sayToScene(const std::string& behaviorName, const std::string& msg, const rt::ListPtr& args = nullptr);
  static rt::Value shoutToScene(const std::string& msg, const rt::ListPtr& args = nullptr);
  static bool sceneHasBehavior(const std::string& name);
  static void enableBehaviorForScene(const std::string& name);
  static void disableBehaviorForScene(const std::string& name);
  static bool isBehaviorEnabledForScene(const std::string& name);
  static rt::Value getValueForScene(const std::string& behaviorName, const std::string& attributeName);
  static void setValueForScene(const std::string& behaviorName, const std::string& attributeName, const rt::Value& value);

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
  static rt::Value loadData(const std::string& storeName, const std::string& key, const rt::FunctionPtr& onComplete = nullptr);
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

  // Scenes.
  static void switchScene(int32_t sceneID, const TransitionPtr& leave = nullptr, const TransitionPtr& enter = nullptr);
  static double getScreenX();
  static double getScreenY();

  // Transitions: a missing colour is opaque black.
  static TransitionPtr createFadeOut(double duration, const rt::Value& color = rt::Value());
  static TransitionPtr createFadeIn(double duration, const rt::Value& color = rt::Value());
  static TransitionPtr createCrossfadeTransition(double duration);
};

using ScriptPtr = std::shared_ptr<Script>;

}  // namespace com::quentyl::behavior
