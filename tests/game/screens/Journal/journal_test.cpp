// The journal reader (scene 50): which thumbnails and unread markers a visit shows, the
// reading bookkeeping of each page, a page flying in with its text, the close button
// putting it away, and the exit button leaving through the loading road.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "game/kit/LiveActors.h"
#include "game/screens/Journal/SceneEvents_50.h"
#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"
#include "support/game/SceneTime.h"

namespace journal_test {

using com::quentyl::behavior::Script;
using game_testing::GameHarness;
using game_testing::lookOf;
using game_testing::pointAt;
using game_testing::runUntil;

// Script name under which game.field reads this scene's fields, such as _PageIsOpen, _FontOpacity
// and _TextLine01.
const std::string kJournal = "SceneEvents_50";

// The thumbnail and marker actors still in play, by scene id.
std::set<int32_t> shownOf(const std::vector<int32_t>& ids) {
  // A std::set makes the result independent of list order, so it compares directly with a case's
  // expected set.
  std::set<int32_t> out;
  // An id counts only if Script::getActor finds an actor and isLive accepts it; an id with no
  // actor is left out instead of failing.
  for (int32_t id : ids)
    if (auto a = Script::getActor(id); a && scripts::kit::isLive(*a)) out.insert(id);
  // An empty set means none of the given ids is in play, which is how a hidden marker is checked.
  return out;
}

// One thumbnail per page, in page order as the visit cases show: index 1 (13) is page 02, index 4
// (44) page 05, and indices 10 to 12 (18, 19, 20) pages 11 to 13.
const std::vector<int32_t> kThumbnails = {1, 13, 14, 5, 44, 16, 17, 12, 42, 11, 18, 19, 20, 43, 22};
// One unread marker per page, in the same order, so page n's marker is id 24 + n: 25 for page 01,
// 29 for page 05, 35 for page 11.
const std::vector<int32_t> kMarkers = {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};

// Attributes are written before the visit; story is printed with any failed expectation so the
// failing case can be told apart.
struct VisitCase {
  const char* story;
  std::vector<std::pair<std::string, rt::Value>> attributes;
  std::set<int32_t> thumbnails;
  std::set<int32_t> markers;
};

class JournalVisit : public testing::TestWithParam<VisitCase> {};

TEST_P(JournalVisit, ShowsTheFoundPagesAndMarksTheUnreadOnes) {
  const VisitCase& c = GetParam();
  // Attributes go in before enter(50), so they are already in place when the scene builds its
  // thumbnails and markers.
  GameHarness game(GameHarness::kQuietScene);
  for (auto& [name, value] : c.attributes) game.setAttribute(name, value);
  game.enter(50);
  EXPECT_EQ(shownOf(kThumbnails), c.thumbnails) << c.story;
  EXPECT_EQ(shownOf(kMarkers), c.markers) << c.story;
}

// Traced case: page 02 found and unread gives thumbnail 13 and marker 26, while page 05 found and
// read gives thumbnail 44 and no marker 29. A read flag without a pickup shows nothing more than
// page 01. Pages 11 to 13 use a _Status value instead: 1 is found, 2 is read, and the text "0"
// still shows thumbnail 20 and marker 37.
INSTANTIATE_TEST_SUITE_P(
    Visits, JournalVisit,
    testing::Values(VisitCase{"a new game", {}, {1}, {25}},
                    VisitCase{"page 01 read", {{"JournalPage01_Read", rt::Value(true)}}, {1}, {}},
                    VisitCase{"page 02 found, page 05 found and read",
                              {{"JournalPage02_PickedUp", rt::Value(true)},
                               {"JournalPage05_PickedUp", rt::Value(true)},
                               {"JournalPage05_Read", rt::Value(true)}},
                              {1, 13, 44},
                              {25, 26}},
                    VisitCase{"read but never found", {{"JournalPage03_Read", rt::Value(true)}}, {1}, {25}},
                    VisitCase{"page 11 found, page 12 read, page 13 of no number",
                              {{"JournalPage11_Status", rt::Value(1)},
                               {"JournalPage12_Status", rt::Value(2.0)},
                               {"JournalPage13_Status", rt::Value("0")}},
                              {1, 18, 19, 20},
                              {25, 35, 37}}));

// Thumbnail centres, scene actor 40's region (2) and the exit button's region (1).
struct Point {
  double x, y;
};
// Page 01 and page 05 sit on the same row (y 55); page 11 is on a lower row at the left edge.
constexpr Point kPage01{70, 55}, kPage05{382, 55}, kPage11{70, 191};
constexpr Point kClose{452, 24}, kExit{452, 248};

// The actor type of page 01's large copy, the first page that opens here.
int32_t page01LargeCopy() { return scripts::SceneEvents_50::READABLE[0].imageType; }

// The pointer is moved to the spot first, then clicked at the same place, so both steps see the
// same coordinates.
void clickAt(GameHarness& game, Point p) {
  pointAt(game, p.x, p.y);
  game.click(p.x, p.y);
}

bool field(const GameHarness& game, const char* name) { return game.field(kJournal, name).toBool(); }

TEST(JournalPage, OpeningPageOneFliesItInAndItsTextFadesInOverIt) {
  GameHarness game(GameHarness::kQuietScene);
  // Stage 2 is set so the opening can be seen moving it to 3.
  game.setAttribute("TutorialStage", 2.0);
  game.enter(50);
  clickAt(game, kPage01);
  EXPECT_TRUE(field(game, "_PageIsOpen"));
  EXPECT_TRUE(field(game, "_Transitioning"));
  // A first reading of page 01 leaves the bedroom dialog flag false; the next test shows that an
  // already read page keeps it true.
  EXPECT_FALSE(game.attribute("Bedroom_JournalDialogShow").toBool());
  EXPECT_TRUE(game.attribute("JournalPage01_Read").toBool());
  EXPECT_EQ(game.attribute("TutorialStage").toFloat(), 3);
  // Marker 25 goes at once because page 01 is now read, and no other page was found.
  EXPECT_TRUE(shownOf(kMarkers).empty());
  EXPECT_EQ(Script::getActor(1)->alpha(), 0) << "the thumbnail hides";
  // The first opening plays sound 1182 on channel 19; the close test shows the next opening using
  // channel 18 instead.
  auto sounds = game.records.soundsOn(19);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].sound, 1182);

  ASSERT_EQ(game.actorsOfType(page01LargeCopy()).size(), 1u);
  auto page = game.actorsOfType(page01LargeCopy())[0];
  // The large copy starts at x 50 and then flies to its reading place.
  EXPECT_EQ(lookOf(page).x, 50) << "from the thumbnail's place";
  // After 1000 ms the fly-in has ended at about (224, 89) at scale 2.1, with the Grid layer faded
  // to 0 and no text drawn yet.
  game.wait(1000);
  // A tween moves a simple actor by its distance from its position rounded to whole
  // pixels, so it may end half a pixel off the target.
  EXPECT_NEAR(lookOf(page).x, 224, 0.5);
  EXPECT_NEAR(lookOf(page).y, 89, 0.5);
  EXPECT_EQ(lookOf(page).scaleX, 2.1);
  EXPECT_EQ(Script::engine->getLayer(1, "Grid")->alpha(), 0);
  EXPECT_TRUE(game.records.textsDrawn().empty());

  game.wait(200);  // the text step, 1200 ms after the click
  // The text step at 1200 ms ends the transition and turns text drawing on.
  EXPECT_FALSE(field(game, "_Transitioning"));
  EXPECT_TRUE(field(game, "_ShowText"));
  game.wait(1700);
  auto drawn = game.records.textsDrawn();
  ASSERT_EQ(drawn.size(), 11u) << "lines 3, 12 and 14 are empty";
  EXPECT_EQ(drawn[0].text, "[Most of the pages in the journal have been torn.");
  EXPECT_EQ(drawn[0].font, 39);
  EXPECT_EQ(drawn[0].y, 25);
  EXPECT_EQ(drawn[0].x, 35);
  EXPECT_EQ(drawn[0].layer, "Cursor");
  EXPECT_EQ(drawn[2].text, "19th of March 2015,");
  EXPECT_EQ(drawn[2].font, 1145);
  EXPECT_EQ(drawn[2].y, 70) << "line 4 keeps its own place";
  EXPECT_EQ(drawn[10].text, "[The rest of the page has been torn]");
  EXPECT_EQ(drawn[10].font, 39);
  EXPECT_EQ(drawn[10].alpha, 1);
  // Once the text is shown, the page dims to 0.3 and settles from scale 2.1 to 2.
  EXPECT_NEAR(lookOf(page).alpha, 0.3, 1e-9);
  EXPECT_EQ(lookOf(page).scaleX, 2);
  EXPECT_EQ(Script::getActor(40)->alpha(), 1) << "the close button is shown";
}

TEST(JournalPage, OpeningPageOneAgainOnlyMovesTheTutorialOn) {
  GameHarness game(GameHarness::kQuietScene);
  // With page 01 already read and the dialog flag set, only the tutorial stage is expected to
  // change.
  game.setAttribute("JournalPage01_Read", true);
  game.setAttribute("Bedroom_JournalDialogShow", true);
  game.setAttribute("TutorialStage", 2.0);
  game.enter(50);
  clickAt(game, kPage01);
  EXPECT_TRUE(game.attribute("Bedroom_JournalDialogShow").toBool());
  EXPECT_EQ(game.attribute("TutorialStage").toFloat(), 3);
}

TEST(JournalPage, ThePageSoundsAlternateAndTheCloseButtonPutsThePageAway) {
  GameHarness game(50);
  clickAt(game, kPage01);
  // 1300 ms is past the 1200 ms text step, so the page is fully open before the close button is
  // tried.
  game.wait(1300);
  // Pressed over the close button, slid off: nothing.
  pointAt(game, kClose.x, kClose.y);
  game.pressMouse(kClose.x, kClose.y);
  game.step();
  // A press alone only shows the button's Pressed animation.
  EXPECT_EQ(Script::getActor(40)->getAnimation(), "Pressed");
  pointAt(game, 300, 150);
  game.releaseMouse(300, 150);
  game.step();
  // Releasing away from the button puts it back to Inactive and keeps the page open.
  EXPECT_EQ(Script::getActor(40)->getAnimation(), "Inactive");
  EXPECT_TRUE(field(game, "_ShowText"));

  // A full click on the close button starts the put-away at once: the text stops, the large copy
  // is removed and the thumbnail shows again.
  clickAt(game, kClose);
  EXPECT_FALSE(field(game, "_ShowText"));
  EXPECT_TRUE(field(game, "_Transitioning"));
  EXPECT_TRUE(game.actorsOfType(page01LargeCopy()).empty()) << "the large page is put away at once";
  EXPECT_EQ(Script::getActor(1)->alpha(), 1);
  EXPECT_EQ(game.field(kJournal, "_FontOpacity").toFloat(), 0);
  // After 500 ms the put-away has ended and the Back layer is back at alpha 1.
  game.wait(500);
  EXPECT_FALSE(field(game, "_PageIsOpen"));
  EXPECT_FALSE(field(game, "_Transitioning"));
  EXPECT_EQ(Script::engine->getLayer(1, "Back")->alpha(), 1);

  clickAt(game, kPage01);
  // This second opening is the only sound on channel 18, because the first one used channel 19.
  auto sounds = game.records.soundsOn(18);
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].sound, 1181);
}

TEST(JournalPage, PageElevenIsReadOnceAndAFoundPageFiveOpensNothing) {
  GameHarness game(GameHarness::kQuietScene);
  game.setAttribute("JournalPage11_Status", 1);
  game.setAttribute("JournalPage05_PickedUp", true);
  game.enter(50);
  // Page 05 is found here, yet clicking its thumbnail opens no page and marker 29 stays.
  clickAt(game, kPage05);
  EXPECT_FALSE(field(game, "_PageIsOpen"));
  EXPECT_EQ(shownOf({29}).size(), 1u);
  clickAt(game, kPage11);
  // Opening page 11 moves its status from 1 (found) to 2 (read), and marker 35 goes.
  EXPECT_EQ(game.attribute("JournalPage11_Status").toFloat(), 2);
  EXPECT_TRUE(shownOf({35}).empty());
  game.wait(1300);
  // After 1300 ms the text step has run and loaded page 11's first line.
  EXPECT_EQ(game.field(kJournal, "_TextLine01").toString(), "29th February 2000");
}

// An open page's text stands alone: with every page found, whatever else the journal
// shows (thumbnails, unread markers, clips, the spread) is faded out or lies clear of
// the band its lines fill, so no thumbnail covers a word of the page.
struct ReadCase {
  // page names the case in reports and test names; firstLine checks that the intended page opened.
  const char* page;
  Point thumbnail;
  const char* firstLine;
};

class JournalReading : public testing::TestWithParam<ReadCase> {};

TEST_P(JournalReading, NothingButThePageLiesUnderTheOpenPagesText) {
  const ReadCase& c = GetParam();
  GameHarness game(GameHarness::kQuietScene);
  // Pages 02 to 09 need a leading zero in the attribute name, for example JournalPage03_PickedUp,
  // while page 10 needs none.
  for (int page = 2; page <= 10; ++page)
    game.setAttribute("JournalPage" + std::string(page < 10 ? "0" : "") + std::to_string(page) + "_PickedUp", true);
  // Pages 11 to 15 are found through a status of 1 instead of a pickup flag.
  for (int page = 11; page <= 15; ++page) game.setAttribute("JournalPage" + std::to_string(page) + "_Status", 1);
  game.enter(50);
  clickAt(game, c.thumbnail);
  // 1200 ms to the text step plus 1700 ms for the fade-in, as in the page one test.
  game.wait(1200 + 1700);
  const auto drawn = game.records.textsDrawn();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.front().text, c.firstLine);
  // The band runs from the highest line's y to the lowest line's y plus 12, which is taken as a
  // line's height.
  double top = drawn.front().y, bottom = top;
  for (const auto& line : drawn) top = std::min(top, line.y), bottom = std::max(bottom, line.y + 12);
  // The lines start at x 35 and stay left of the close button.
  const double left = 35, right = 440;
  std::vector<std::string> over;
  // Every live, typed actor is checked, apart from the types of the open page itself.
  for (const auto& [id, value] : *Script::engine->allActors) {
    auto actor = value.as<com::quentyl::models::Actor>();
    if (!actor || !scripts::kit::isLive(*actor) || actor->getType() == nullptr) continue;
    const int32_t type = actor->getType()->ID;
    if (type == 419 || type == 1129 || type == 1131 || type == 1148) continue;  // the open page itself
    // An actor counts as visible only if its own alpha times its layer's alpha is above 0; a
    // missing layer counts as fully opaque.
    auto layer = Script::engine->getLayer(0, std::to_string(actor->getLayerID()));
    if (actor->alpha() * (layer ? layer->alpha() : 1) <= 0) continue;
    const double x = actor->getX(false), y = actor->getY(false);
    // The overlap test uses strict inequalities, so an actor that only touches the band, for
    // example one whose left edge is at x 440, is not reported.
    if (x < right && x + actor->getWidth() > left && y < bottom && y + actor->getHeight() > top)
      over.push_back("actor " + std::to_string(actor->ID) + " of type " + std::to_string(type));
  }
  EXPECT_TRUE(over.empty()) << c.page << ": " << testing::PrintToString(over);
}

// The name generator gives each case its page name, so a failure reads as JournalReading.Page03 or
// Page11. Page 03's thumbnail lies between page 01 and page 05 on the top row.
INSTANTIATE_TEST_SUITE_P(
    Pages, JournalReading,
    testing::Values(ReadCase{"Page03", {226, 55}, "[This is the old and crumpled piece of paper that I've"},
                    ReadCase{"Page11", kPage11, "29th February 2000"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.page); });

TEST(JournalExit, LeavesThroughTheLoadingRoadOnlyWhileBrowsing) {
  GameHarness game(50);
  clickAt(game, kPage01);
  game.wait(1300);
  // While a page is open, the exit button asks for no scene switch.
  clickAt(game, kExit);
  EXPECT_TRUE(game.records.switches.empty()) << "not while a page is open";
  clickAt(game, kClose);
  // At 200 ms into the put-away, which takes about 500 ms, the exit is still ignored.
  game.wait(200);
  clickAt(game, kExit);
  EXPECT_TRUE(game.records.switches.empty()) << "not while it is put away";
  // By 600 ms the put-away has ended, so this exit click switches to scene 107 with a 0.5 s
  // fade-out and no fade-in.
  game.wait(400);
  clickAt(game, kExit);
  ASSERT_EQ(game.records.switches.size(), 1u);
  EXPECT_EQ(game.records.switches[0].scene, 107);
  EXPECT_EQ(game.records.switches[0].leaveSeconds, 0.5);
  EXPECT_EQ(game.records.switches[0].enterSeconds, 0);
  EXPECT_EQ(Script::getActor(23)->getAnimation(), "Normal");
  // Scene 107 is entered without the journal writing Next_Scene or Current_Scene, so it works from
  // the values already stored.
  EXPECT_TRUE(game.records.writesOf("Next_Scene").empty()) << "the journal writes neither scene attribute";
  EXPECT_TRUE(game.records.writesOf("Current_Scene").empty());
}

}  // namespace journal_test
