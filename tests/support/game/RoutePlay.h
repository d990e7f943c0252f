#pragma once
// The walkthrough (tests/walkthrough/route.tsv) played in the game harness as a player
// plays it: the route's rows read, each row taken (clicks on regions, actors, stage points
// and the inventory's icons, items held, journal pages read, cut-scenes clicked through)
// and its expectations checked with GoogleTest's assertions; the game attributes and the
// save store it leaves, for comparing two plays. The walkthrough tests and the walkthrough
// benchmark play it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/kit/GameSave.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryHud.h"
#include "game/kit/InventoryPages.h"
#include "game/kit/LiveActors.h"
#include "runtime/ClassInfo.h"
#include "runtime/Record.h"
#include "runtime/Serializer.h"
#include "runtime/Unserializer.h"
#include "support/game/RoomHarness.h"
#include "support/game/SaveFixture.h"

namespace game_testing::walkthrough {

using com::quentyl::behavior::Script;

inline constexpr int32_t kSplash = 61, kJournal = 50, kJournalIcon = 421, kPageBack = 238, kPageForward = 240,
                         kSlotBox = 773, kGameOver = 15;
// The death causes of the deaths the route meets: the aunt's first approach without the
// candle holder, the aunt's kill scene in the hall, the monster woken by the piano, the
// killer portrait.
inline constexpr int kRouteDeathCauses[] = {0, 3, 4, 5};
// The journal's page thumbnails (the scene actors of scene 50) by page.
inline const std::map<std::string, int32_t> kJournalThumbnails = {{"JournalPage01", 1},  {"JournalPage02", 13},
                                                                  {"JournalPage03", 14}, {"JournalPage04", 5},
                                                                  {"JournalPage09", 42}, {"JournalPage11", 18}};
// A point of the stage where clicks only move a cut-scene on.
inline constexpr Point kNowhere{240, 20};
// How long a row's expectation may take to come true, and an arrival at most.
inline constexpr double kLineSeconds = 5, kArrivalSeconds = 40;

struct Row {
  int line = 0;
  int32_t scene = 0;
  std::string action, target, item;
  std::vector<std::string> expectations;
};

inline std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// The ";"-separated expectations of a row; a ";" that starts no "<key>=" belongs to the
// line it stands in.
inline std::vector<std::string> expectationsOf(const std::string& cell) {
  std::vector<std::string> out;
  for (const auto& part : split(cell, ';')) {
    const auto eq = part.find('=');
    const bool key = eq != std::string::npos && part.find_first_of(" |") > eq;
    if (key || out.empty())
      out.push_back(part);
    else
      out.back() += ";" + part;
  }
  return out;
}

inline std::vector<Row> readRoute() {
  std::ifstream in(std::string(PL_TEST_FIXTURES_DIR) + "/../walkthrough/route.tsv");
  std::vector<Row> rows;
  int number = 0;
  bool header = true;
  for (std::string text; std::getline(in, text);) {
    ++number;
    if (text.empty() || text[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    const auto cells = split(text, '\t');
    if (cells.size() != 5) {
      ADD_FAILURE() << "route line " << number << " has " << cells.size() << " cells";
      continue;
    }
    Row row{number, std::stoi(cells[0]), cells[1], cells[2], cells[3], {}};
    if (cells[4] != "-") row.expectations = expectationsOf(cells[4]);
    rows.push_back(row);
  }
  return rows;
}

inline bool inInventory(const std::string& item) {
  for (int page = 1; page <= scripts::kit::PAGE_COUNT; ++page) {
    auto list = scripts::kit::inventoryPage(page);
    if (list && list->contains(rt::Value(item))) return true;
  }
  return false;
}

// The text with every date and time of the saves ("2026-12-13 14:05:00", in the store
// "2026-12-13%2014%3A05%3A00") turned into zeros, its length kept.
inline std::string withoutDates(const std::string& text) {
  static const std::regex date(R"(\d{4}-\d{2}-\d{2}( |%20)\d{2}(:|%3A)\d{2}(:|%3A)\d{2})");
  return std::regex_replace(text, date, "0000-00-00$0100$0200$0300");
}

template <class T>
std::vector<T> lastOf(const std::vector<T>& all, size_t n) {
  return {all.end() - static_cast<std::ptrdiff_t>(std::min(n, all.size())), all.end()};
}

// A new game with the tutorial or without it; in the deaths run, every death the route
// can meet is met once on the way (rows marked only=deaths). The route is played at
// frames of `frameMs` of game time (10: one fixed step each; longer frames, as a slow
// machine has, run several steps each).
struct Play {
  bool tutorial = false, deaths = false;
  int frameMs = 10;
};

// One play of the route in the game harness, on a save store of its own.
class RoutePlay {
 public:
  explicit RoutePlay(Play play) : play_(play) { game.setFrameLength(play.frameMs); }

  // Takes every row of the route that belongs to this play, checking each row's
  // expectations; stops at the first row that fails.
  void play() {
    const auto route = readRoute();
    ASSERT_FALSE(route.empty());
    for (const auto& row : route) {
      if (!applies(row)) continue;
      SCOPED_TRACE("route line " + std::to_string(row.line));
      if (row.action != "arrive") {
        EXPECT_EQ(Script::getCurrentScene(), row.scene) << "the row is taken in another scene";
      }
      const size_t linesBefore = game.records.lines.size();
      take(row);
      check(row, linesBefore);
      if (testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(Script::getCurrentScene(), 116);
    // No scene of the way was entered magnified (a zoom cut short by its scene's end
    // ends at 1).
    for (const auto& entry : game.records.entries)
      EXPECT_EQ(entry.zoom, 1) << "scene " << entry.scene << " entered at " << entry.at / 1000 << " s";
  }

  // Whether the play reached the end-of-preview screen, and the game time it took.
  bool reachedTheEnd() const { return Script::getCurrentScene() == 116; }
  double gameSeconds() const { return game.now() / 1000; }

  // Every death met is counted, under its cause, and the counts outlive the restores.
  void checkDeaths() const {
    int screens = 0;
    for (const auto& s : game.records.switches) screens += s.scene == kGameOver;
    double counted = 0;
    const auto deathsCount = game.attribute("DeathsCount");
    if (deathsCount.isList())
      for (const auto& n : deathsCount.list()->items) counted += n.toFloat();
    EXPECT_EQ(counted, screens) << "DeathsCount " << deathsCount.toString();
    if (!deaths()) return;
    EXPECT_GT(screens, 0);
    for (int cause : kRouteDeathCauses)
      EXPECT_GE(deathsCount.list()->get(cause).toFloat(), 1) << "cause " << cause << " in " << deathsCount.toString();
  }

  // The game attributes, one "name=value" line each in name order, and the save store's
  // file as the game wrote it, each with its dates masked.
  std::string attributes() const {
    std::map<std::string, std::string> sorted;
    const auto& all = com::quentyl::Engine::engine->gameAttributes;
    for (const auto& name : all->keys()) sorted[name] = all->get(name).toString();
    std::string out;
    for (const auto& [name, value] : sorted) out += name + "=" + value + "\n";
    return withoutDates(out);
  }
  std::string store() const {
    std::ifstream in(save.path() + "/" + scripts::kit::SAVE_STORE + ".sol", std::ios::binary);
    return withoutDates(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  // A store with the time played taken out (GameTimer, at its top and in each slot): at
  // longer frames each room is entered and left up to a frame later, and the timer
  // counts whole seconds in each room, so the time played is the one value that the
  // length of the frames may change.
  static std::string withoutPlayTime(const std::string& store) {
    const rt::Value top = rt::Unserializer::run(store);
    auto record = top.as<rt::Record>();
    if (!record) return store;
    record->removeField("GameTimer");
    for (const auto& name : record->fieldNames())
      if (auto slot = record->getField(name).stringMap()) slot->remove("GameTimer");
    return rt::Serializer::run(top);
  }

 private:
  bool tutorial() const { return play_.tutorial; }
  bool deaths() const { return play_.deaths; }

  // Steps until the condition holds (at most the seconds given); whether it did.
  template <class Condition>
  bool stepUntil(Condition holds, double seconds) {
    for (int i = 0; i < seconds * 1000 / game.frameLength(); ++i) {
      if (holds()) return true;
      game.step();
    }
    return holds();
  }

  bool applies(const Row& row) const {
    for (const auto& e : row.expectations) {
      if (e == "only=tutorial" || e == "only=plain") return (e == "only=tutorial") == tutorial();
      if (e == "only=deaths") return deaths();
    }
    return true;
  }

  Point pointOf(const std::string& target) {
    const auto words = split(target, ' ');
    const std::string& kind = words.at(0);
    if (kind == "at") {
      const auto xy = split(words.at(1), ',');
      return {std::stod(xy.at(0)), std::stod(xy.at(1))};
    }
    std::optional<Point> p;
    if (kind == "icon") {
      // An item's icon in the inventory bar (its actor type is named after the item).
      for (const auto& icon : scripts::kit::liveMembersOfGroup(scripts::kit::ITEM_ICON_GROUP))
        if (icon->getType()->name == words.at(1))
          p = Point{icon->getX(true) + icon->getWidth() / 2, icon->getY(true) + icon->getHeight() / 2};
      if (!p) ADD_FAILURE() << "no icon of " << words.at(1) << " in the inventory bar";
      return p.value_or(Point{});
    }
    const int32_t id = std::stoi(words.at(1));
    if (kind == "slot") {
      // A slot's box in the title's load prompt.
      for (const auto& box : game.actorsOfType(kSlotBox))
        if (RoomHarness::behaviourOf(box, "ActorEvents_773")->getField("_CurrentSlot").toFloat() == id)
          p = Point{box->getX(true) + box->getWidth() / 2, box->getY(true) + box->getHeight() / 2};
    }
    if (kind == "region") p = game.centreOfRegion(id);
    if (kind == "actor") p = game.centreOfActor(id);
    if (kind == "type" && stepUntil([&] { return !game.actorsOfType(id).empty(); }, kLineSeconds)) {
      const auto actor = game.actorsOfType(id).front();
      p = Point{actor->getX(true) + actor->getWidth() / 2, actor->getY(true) + actor->getHeight() / 2};
    }
    if (!p) ADD_FAILURE() << "nothing to click at " << target;
    return p.value_or(Point{});
  }

  // "<script>.<field> <values>" (values: "nonzero" or a list of numbers), or
  // "<attribute> true|false".
  bool awaited(const std::string& target) {
    const auto words = split(target, ' ');
    const auto dot = words.at(0).find('.');
    if (dot == std::string::npos) return game.flag(words.at(0)) == (words.at(1) == "true");
    const double value = game.field(words[0].substr(0, dot), words[0].substr(dot + 1)).toFloat();
    if (words.at(1) == "nonzero") return value != 0;
    for (const auto& n : split(words[1], ','))
      if (value == std::stod(n)) return true;
    return false;
  }

  void take(const Row& row) {
    if (row.action == "arrive") {
      ASSERT_TRUE(stepUntil([&] { return Script::getCurrentScene() == row.scene; }, kArrivalSeconds));
    } else if (row.action == "await") {
      ASSERT_TRUE(stepUntil([&] { return awaited(row.target); }, kArrivalSeconds)) << row.target;
    } else if (row.action == "wait") {
      game.wait(std::stod(row.target));
    } else if (row.action == "click") {
      if (row.item != "-") takeInHand(row.item);
      press(pointOf(row.target));
    } else if (row.action == "combine") {
      // The held item used on another item's icon in the inventory.
      takeInHand(row.item);
      showPageOf(row.target);
      press(pointOf("icon " + row.target));
    } else if (row.action == "through") {
      clickThrough(row.target);
    } else if (row.action == "read") {
      read(row);
    } else {
      FAIL() << "an action the harness does not play: " << row.action;
    }
  }

  // Steps until no scene transition runs: the player acts once the screen has faded in.
  void untilFadedIn() {
    stepUntil([] { return !Script::isTransitioning(); }, kArrivalSeconds);
  }

  // The player takes an item in hand once the screen has faded in, as for a click.
  void takeInHand(const std::string& item) {
    untilFadedIn();
    game.selectItem(item);
  }

  // A player's click once the screen has faded in: the pointer comes to rest, the button is held a tenth of a second,
  // and the screen answers the release.
  void press(Point p) {
    untilFadedIn();
    game.hoverAt(p);
    game.pressMouse(p.x, p.y);
    game.wait(110);
    game.releaseMouse(p.x, p.y);
    game.step(2);
  }

  // The inventory bar turned by its page arrows to the page that holds the item.
  void showPageOf(const std::string& item) {
    int page = 1;
    while (page < scripts::kit::PAGE_COUNT && !scripts::kit::inventoryPage(page)->contains(rt::Value(item))) ++page;
    for (int turns = 0; turns < scripts::kit::PAGE_COUNT; ++turns) {
      const int shown = static_cast<int>(game.attribute("Current_Inv").toFloat());
      if (shown == page || shown == 0) return;
      press(pointOf("type " + std::to_string(shown < page ? kPageForward : kPageBack)));
      stepUntil([&] { return !game.flag("Inventory_Transitioning"); }, kLineSeconds);
    }
  }

  // A click-driven cut-scene played to its end: each time the room's step counter holds a
  // code (is not 0), a click where no hotspot lies, and a wait for the next code, until
  // Cutscene is false.
  void clickThrough(const std::string& counter) {
    const auto dot = counter.find('.');
    ASSERT_NE(dot, std::string::npos) << counter;
    const std::string script = counter.substr(0, dot), field = counter.substr(dot + 1);
    const auto value = [&] { return game.field(script, field).toFloat(); };
    for (int clicks = 0; game.flag("Cutscene"); ++clicks) {
      ASSERT_LT(clicks, 20) << "the cut-scene of " << counter << " does not end";
      ASSERT_TRUE(stepUntil([&] { return !game.flag("Cutscene") || value() != 0; }, kArrivalSeconds))
          << counter << " waits for no click";
      if (!game.flag("Cutscene")) break;
      // A code that runs timed steps takes no click; the next code comes by itself.
      const double waiting = value();
      press(kNowhere);
      ASSERT_TRUE(stepUntil([&] { return !game.flag("Cutscene") || value() != waiting; }, kArrivalSeconds))
          << counter << " stays at " << waiting;
    }
  }

  // A journal page read: the journal's icon opens the journal, the page's thumbnail opens
  // the page, the close button puts it away once its text shows, and the exit button goes
  // back through the loading road to the room.
  void read(const Row& row) {
    const int32_t room = Script::getCurrentScene();
    showPageOf("Journal");
    press(pointOf("type " + std::to_string(kJournalIcon)));
    ASSERT_TRUE(stepUntil([&] { return Script::getCurrentScene() == kJournal; }, kArrivalSeconds));
    const auto page = kJournalThumbnails.find(row.target);
    ASSERT_NE(page, kJournalThumbnails.end()) << row.target;
    game.wait(600);
    press(pointOf("actor " + std::to_string(page->second)));
    ASSERT_TRUE(stepUntil([&] { return game.field("SceneEvents_50", "_ShowText").toBool(); }, kLineSeconds));
    press(pointOf("region 2"));
    ASSERT_TRUE(stepUntil([&] { return !game.field("SceneEvents_50", "_PageIsOpen").toBool(); }, kLineSeconds));
    press(pointOf("region 1"));
    ASSERT_TRUE(stepUntil([&] { return Script::getCurrentScene() == room; }, kArrivalSeconds));
  }

  // What a failed expectation shows of the game: the gates of a click and the last lines.
  std::string state() const {
    std::string out = "\n  in scene " + std::to_string(Script::getCurrentScene());
    for (const char* name : {"Cutscene", "Can_Move", "Examining", "Chased", "Selected_Item", "ChaseState"})
      out += std::string(", ") + name + "=" + game.attribute(name).toString();
    for (const auto& line : lastOf(game.records.lines, 3)) out += "\n  line: " + line.first + " / " + line.second;
    return out;
  }

  void check(const Row& row, size_t linesBefore) {
    for (const auto& e : row.expectations) {
      const auto eq = e.find('=');
      const std::string what = e.substr(0, eq), value = e.substr(eq + 1);
      if (what == "scene") {
        const int32_t scene = std::stoi(value);
        EXPECT_TRUE(stepUntil([&] { return Script::getCurrentScene() == scene; }, kArrivalSeconds))
            << "still in " << Script::getCurrentScene() << ", not " << scene
            << "; last messages: " << testing::PrintToString(lastOf(game.messagesSent(), 6));
      } else if (what == "flag") {
        EXPECT_TRUE(stepUntil([&] { return game.flag(value); }, kLineSeconds)) << value << state();
      } else if (what == "has") {
        EXPECT_TRUE(stepUntil([&] { return inInventory(value); }, kLineSeconds)) << value << state();
      } else if (what == "line") {
        const auto parts = split(value, '|');
        const Said said(parts.at(0), parts.size() > 1 ? parts[1] : "none");
        EXPECT_TRUE(stepUntil(
            [&] {
              const auto& lines = game.records.lines;
              for (size_t i = linesBefore; i < lines.size(); ++i)
                if (Said(lines[i].first, lines[i].second) == said) return true;
              // A room may write the lines just after it opened the box, in the same step;
              // the box draws what the attributes hold.
              return Said(game.text("Dialog"), game.text("Dialog2")) == said;
            },
            kLineSeconds))
            << "no line \"" << said.first << "\" / \"" << said.second << "\"" << state();
      }
    }
  }

  Play play_;
  game_testing::SaveFixture save;
  RoomHarness game{kSplash, {{"TutorialEnabled", rt::Value(play_.tutorial)}}};
};

}  // namespace game_testing::walkthrough
