#pragma once
// The game as the player meets it, headless: the real application on the offscreen
// window, the engine on the generated sample data (loaded through the project tables),
// the platform clock in manual mode and the random source seeded. The harness enters a
// room and then moves time one fixed step of 10 ms at a time (each step is one frame:
// the step, then the draw pass). Mouse and keys go through the window system's queue,
// in stage units, and reach the game with the next step.
//
// It records, stamped with the time since the room was entered: trace lines, named
// messages to the scene (says and shouts), game attribute writes, scene switches, zoom changes,
// sound channel operations, and the drawing interface's text and rounded-box calls.
//
//   GameHarness game(9830);                       // in the sample room
//   game.setAttribute("Dialog", "Hello");
//   game.say("Dialog_Behaviour", "_customEvent_DialogTrigger");
//   game.wait(200);
//   EXPECT_EQ(game.records.soundsOn(10).back().sound, 1232);
//   EXPECT_EQ(game.records.textsDrawn().at(0).text, "Hello");

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "platform/display/BitmapData.h"
#include "runtime/List.h"
#include "support/HeadlessApp.h"
#include "support/SampleGame.h"
#include "support/TraceCapture.h"
#include "support/game/GameRecords.h"
#include "support/game/RecordingEngine.h"
#include "support/game/RecordingSoundChannel.h"

namespace com::quentyl::models {
class Actor;
}

namespace game_testing {

using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;

class GameHarness {
 public:
  struct Options {
    // The room entered at start.
    int32_t scene = 9830;
    // The drawing scale: 1, 1.5, 2, 3 or 4, with the image set of that scale; the
    // window is the stage (480 by 270) times the scale.
    double scale = 1;
    uint64_t seed = 1;
    // Game attributes set (unrecorded) before the room is entered.
    std::vector<std::pair<std::string, rt::Value>> attributes{};
  };
  // A scene with nothing in it, where the engine starts before entering the room.
  static constexpr int32_t kQuietScene = 52;

  explicit GameHarness(int32_t scene) : GameHarness(Options{scene}) {}
  explicit GameHarness(const Options& options);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // ---- Time ----
  // Plays `count` frames.
  void step(int count = 1);
  // Plays frames until ms milliseconds have passed (rounded up to whole frames).
  void wait(double ms);
  // The game time each frame takes from now on, in whole milliseconds (10 at start:
  // one fixed step per frame).
  void setFrameLength(int ms);
  int frameLength() const { return frameMs_; }
  // Milliseconds since the room was entered: 0 in the frame that loaded it.
  double now() const { return records.now; }

  // ---- Rooms ----
  // Switches to the scene without transitions and steps until it is loaded; the
  // time starts again at 0.
  void enter(int32_t scene);
  std::string sceneName() const;

  // ---- Input, in stage units ----
  void moveMouse(double x, double y);
  void pressMouse(double x, double y);
  void releaseMouse(double x, double y);
  // Press, one step, release, one step.
  void click(double x, double y);
  // Key names as the window system knows them ("Escape", "Z", "Return", ...).
  void pressKey(const std::string& keyName);
  void releaseKey(const std::string& keyName);

  // ---- The game ----
  rt::Value attribute(const std::string& name) const;
  // Set up by the test: written without being recorded.
  void setAttribute(const std::string& name, const rt::Value& value);
  // A named message to the scene, as a script sends it (recorded).
  rt::Value say(const std::string& behaviour, const std::string& message, const rt::ListPtr& args = nullptr);
  rt::Value shout(const std::string& message, const rt::ListPtr& args = nullptr);
  // The script of the scene behaviour of that instance name (null when none).
  std::shared_ptr<com::quentyl::behavior::Script> behaviour(const std::string& name) const;
  template <class T>
  std::shared_ptr<T> behaviour(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(behaviour(name));
  }
  // The script of the behaviour of that instance name on an actor (null when none).
  static std::shared_ptr<com::quentyl::behavior::Script> behaviourOf(const ActorPtr& actor, const std::string& name);
  // Records the announcements (propertyChanged) of the script's attributes of those
  // field names under the behaviour's name, from now on.
  void watch(const std::string& behaviour, const std::vector<std::string>& fields);
  void watch(const std::shared_ptr<com::quentyl::behavior::Script>& script, const std::string& label,
             const std::vector<std::string>& fields);
  // A field of a scene behaviour's script, by field name.
  rt::Value field(const std::string& behaviour, const std::string& fieldName) const;
  void enable(const std::string& behaviour);
  void disable(const std::string& behaviour);
  // The live actors of a type (in the engine's order).
  std::vector<ActorPtr> actorsOfType(int32_t typeId) const;
  void pause();
  void unpause();
  RecordingSoundChannel& channel(int32_t n) const;
  RecordingEngine& engine() const { return *engine_; }

  // ---- Pixels ----
  // Renders what the display list shows now into a picture of the whole stage; rgb
  // reads the colour at a stage position of the last one.
  void render();
  uint32_t rgb(double x, double y) const;

  GameRecords records;
  testing_support::TraceCapture traces;

 private:
  void tick();
  void installRecorders();
  std::string layerOf(const platform::Graphics* graphics) const;

  Options options_;
  std::optional<testing_support::SampleGame> game_;
  std::unique_ptr<testing_support::HeadlessApp> app_;
  std::shared_ptr<RecordingEngine> engine_;
  int64_t clockMs_ = 0;
  int frameMs_ = 10;
  platform::BitmapDataPtr frame_;
};

}  // namespace game_testing
