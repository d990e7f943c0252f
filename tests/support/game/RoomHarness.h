#pragma once
// A room of the game as the player meets it, for tests that read like the player's
// story (on the game harness: the real engine on the sample data, 10 ms steps).
//
//   RoomHarness room(9838, {{"Candle_PickedUp", false}});
//   room.hoverRegion(2);
//   EXPECT_EQ(room.label(), "Painting");
//   room.selectItem("Key");
//   room.clickRegion(6);
//   EXPECT_EQ(room.lastLine(), Said("The key turns. The chest is open."));
//   EXPECT_EQ(room.attribute("Selected_Item").str(), "none");
//   room.clickRegion(0);
//   EXPECT_EQ(room.soundsPlayed(), (std::vector<std::string>{"430@10"}));
//   EXPECT_EQ(room.switchedTo(), 107);
//
// Pointing and clicking go through the window system's queue at a point of the stage (a
// region's or an actor's centre unless a point is given) and step until the room has
// seen them: a click is a press, a step, a release and a step, then one more step in
// which the room's listeners act on the release.

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/game/GameHarness.h"

namespace scripts {
class RoomScript;
}

namespace game_testing {

// A dialog line pair as the player reads it ("none": no second line).
struct Said {
  std::string first;
  std::string second = "none";
  Said() = default;
  Said(std::string f, std::string s = "none") : first(std::move(f)), second(std::move(s)) {}
  bool operator==(const Said&) const = default;
};
void PrintTo(const Said& line, std::ostream* os);

struct Point {
  double x = 0, y = 0;
};

class RoomHarness : public GameHarness {
 public:
  using Attributes = std::vector<std::pair<std::string, rt::Value>>;

  // `scale` is the drawing scale (GameHarness::Options).
  explicit RoomHarness(int32_t scene, const Attributes& attributes = {}, double scale = 1);

  // Leaves and enters the room again (the game attributes stay).
  void reenter();
  int32_t scene() const { return scene_; }
  // The room's scene script.
  std::shared_ptr<scripts::RoomScript> room() const;
  template <class T>
  std::shared_ptr<T> roomAs() const {
    return std::dynamic_pointer_cast<T>(room());
  }

  // ---- The pointer ----
  // The centre of a region or a scene actor (none when it does not exist).
  std::optional<Point> centreOfRegion(int32_t id) const;
  std::optional<Point> centreOfActor(int32_t id) const;
  // Moves the pointer there and steps until the room's hover test has seen it.
  void hoverAt(Point p);
  void hoverRegion(int32_t id);
  // A left click there, and the step in which the room acts on it.
  void clickAt(Point p);
  void clickRegion(int32_t id);
  void clickActor(int32_t id);
  // The right button pressed (held for a step) and released.
  void rightClickAt(Point p);
  // The player picks an item in the inventory (Selected_Item); "none" puts it back.
  void selectItem(const std::string& item);

  // ---- What the room shows ----
  // The hotspot label (Examine_Text; "null" when none).
  std::string label() const;
  std::vector<Said> linesShown() const;
  std::vector<Said> cutsceneLines() const;
  // The last line shown (empty when none was).
  Said lastLine() const;
  bool regionExists(int32_t id) const;
  // A live scene actor of the room (null when gone or recycled).
  ActorPtr sceneActor(int32_t id) const;
  // The named messages sent, "<behaviour> <message>" ("shout <message>").
  std::vector<std::string> messagesSent() const { return records.messagesSent(); }
  int messageCount(const std::string& behaviour, const std::string& message) const;
  // When the message was sent (harness times).
  std::vector<double> messageTimes(const std::string& behaviour, const std::string& message) const;
  // The sounds played, "<sound>@<channel>", in order.
  std::vector<std::string> soundsPlayed() const { return records.soundsPlayed(); }
  // The scene of the last switch asked for (0 when none).
  int32_t switchedTo() const;
  std::string text(const std::string& attribute) const { return GameHarness::attribute(attribute).toString(); }
  bool flag(const std::string& attribute) const;

 private:
  int32_t scene_;
};

}  // namespace game_testing
