/*
 * Drives one room through GameHarness, which is built on the room's scene with the given
 * attributes and scale. The pointer helpers turn region and actor ids into stage centres and send
 * mouse input, stepping so the room can react. The readings filter the shared records of lines,
 * messages and scene switches.
 */
#include "support/game/RoomHarness.h"

#include <gtest/gtest.h>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/rooms/RoomScript.h"
#include "platform/app/SyntheticInput.h"

namespace game_testing {

using com::quentyl::behavior::Script;

// GoogleTest prints a Said through this overload in failure messages, for example "Hi" / "none".
void PrintTo(const Said& line, std::ostream* os) { *os << "\"" << line.first << "\" / \"" << line.second << "\""; }

namespace {

// The base class is built before the constructor body runs, so its options have to be put together
// in a helper.
GameHarness::Options optionsOf(int32_t scene, const RoomHarness::Attributes& attributes, double scale) {
  GameHarness::Options options;
  options.scene = scene;
  options.scale = scale;
  options.attributes = attributes;
  return options;
}

}  // namespace

RoomHarness::RoomHarness(int32_t scene, const Attributes& attributes, double scale)
    : GameHarness(optionsOf(scene, attributes, scale)), scene_(scene) {}

// Entering the quiet scene first makes the second enter a real change of scene, and the game
// attributes are not reset.
void RoomHarness::reenter() {
  enter(kQuietScene);
  enter(scene_);
}

// Looks up the behaviour named after the scene: scene 9838 gives SceneEvents_9838.
std::shared_ptr<scripts::RoomScript> RoomHarness::room() const {
  return behaviour<scripts::RoomScript>("SceneEvents_" + std::to_string(scene_));
}

std::optional<Point> RoomHarness::centreOfRegion(int32_t id) const {
  auto region = Script::getRegion(id);
  if (!region) return std::nullopt;
  // The centre is getX(true) plus half the width, so a region at x 100 that is 40 wide is centred
  // at 120.
  return Point{region->getX(true) + region->regionWidth / 2, region->getY(true) + region->regionHeight / 2};
}

std::optional<Point> RoomHarness::centreOfActor(int32_t id) const {
  // Going through sceneActor means an actor that is not live has no centre.
  auto actor = sceneActor(id);
  if (!actor) return std::nullopt;
  return Point{actor->getX(true) + actor->getWidth() / 2, actor->getY(true) + actor->getHeight() / 2};
}

void RoomHarness::hoverAt(Point p) {
  moveMouse(p.x, p.y);
  // Two steps let the room's hover test see the pointer after it moves.
  step(2);
}

void RoomHarness::hoverRegion(int32_t id) {
  auto p = centreOfRegion(id);
  if (!p) {
    // ADD_FAILURE marks the test failed but lets it carry on, so a missing region only skips this
    // hover.
    ADD_FAILURE() << "no region " << id << " to point at";
    return;
  }
  hoverAt(*p);
}

void RoomHarness::clickAt(Point p) {
  // The pointer is moved and stepped first so the room sees it over the target before the click.
  // The final step is the one in which the room acts on the click.
  moveMouse(p.x, p.y);
  step();
  click(p.x, p.y);
  step();
}

void RoomHarness::clickRegion(int32_t id) {
  auto p = centreOfRegion(id);
  if (!p) {
    ADD_FAILURE() << "no region " << id << " to click";
    return;
  }
  clickAt(*p);
}

void RoomHarness::clickActor(int32_t id) {
  auto p = centreOfActor(id);
  if (!p) {
    ADD_FAILURE() << "no scene actor " << id << " to click";
    return;
  }
  clickAt(*p);
}

void RoomHarness::rightClickAt(Point p) {
  using platform::MouseButton;
  using platform::SyntheticInput;
  const double scale = com::quentyl::Engine::SCALE;
  // Stage units are multiplied by Engine::SCALE and truncated for the synthetic event: 120.7 at
  // scale 2 gives 241.
  const int x = static_cast<int>(p.x * scale), y = static_cast<int>(p.y * scale);
  SyntheticInput::mouseButton(MouseButton::Right, true, x, y);
  // The button is held for two steps before it is released.
  step(2);
  SyntheticInput::mouseButton(MouseButton::Right, false, x, y);
  step();
}

void RoomHarness::selectItem(const std::string& item) { setAttribute("Selected_Item", rt::Value(item)); }

std::string RoomHarness::label() const { return text("Examine_Text"); }

std::vector<Said> RoomHarness::linesShown() const {
  std::vector<Said> out;
  // Keeps only the lines shown outside cut-scenes; cutsceneLines takes the rest.
  for (const auto& l : records.lines)
    if (!l.cutscene) out.emplace_back(l.first, l.second);
  return out;
}

std::vector<Said> RoomHarness::cutsceneLines() const {
  std::vector<Said> out;
  for (const auto& l : records.lines)
    if (l.cutscene) out.emplace_back(l.first, l.second);
  return out;
}

Said RoomHarness::lastLine() const {
  // With no lines recorded, the result is a default Said: an empty first line and "none" as the
  // second.
  if (records.lines.empty()) return {};
  return {records.lines.back().first, records.lines.back().second};
}

bool RoomHarness::regionExists(int32_t id) const { return Script::getRegion(id) != nullptr; }

ActorPtr RoomHarness::sceneActor(int32_t id) const {
  auto actor = Script::getActor(id);
  // An actor that exists but is not live counts as absent.
  return actor && scripts::kit::isLive(*actor) ? actor : nullptr;
}

int RoomHarness::messageCount(const std::string& behaviour, const std::string& message) const {
  return static_cast<int>(messageTimes(behaviour, message).size());
}

std::vector<double> RoomHarness::messageTimes(const std::string& behaviour, const std::string& message) const {
  std::vector<double> out;
  // A message must match both the behaviour name and the message name; its time is the record's at
  // value.
  for (const auto& m : records.messages)
    if (m.to == behaviour && m.name == message) out.push_back(m.at);
  return out;
}

// Only the last switch counts.
int32_t RoomHarness::switchedTo() const { return records.switches.empty() ? 0 : records.switches.back().scene; }

bool RoomHarness::flag(const std::string& attribute) const {
  // Whether the attribute counts as true follows the kit's isTrue on its raw value.
  return scripts::kit::isTrue(GameHarness::attribute(attribute));
}

}  // namespace game_testing
