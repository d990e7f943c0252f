// The custom cursor (Design_681_681_CustomCursor, "CustomCursor"): drawn at the mouse
// on the layer "Cursor" (sample room 9830, pixels read back from the real renderer),
// the hotspot look, hiding and the grey look during cutscenes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "game/behaviours/Design_681_681_CustomCursor.h"
#include "platform/system/Mouse.h"
#include "support/game/GameHarness.h"

namespace custom_cursor_test {

using game_testing::GameHarness;

// The two looks are told apart by these colours in the rendered frame; near() reads them as three
// channel bytes in the low 24 bits, so any top byte is ignored.
constexpr uint32_t kNormal = 0xE04020, kHotspot = 0x20C0E0;
// The greyscale filter gives each channel half the sum of the three.
constexpr uint32_t kGrey = 0xA0A0A0;
const std::string kCursor = "CustomCursor";

// True only when each of the three low bytes differs from the other colour's by at most tolerance.
// For example, 0xE04020 against 0xE44520 differs by 0, 5 and 4, which is within 6, so it matches.
bool near(uint32_t a, uint32_t b, int tolerance = 6) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
      return false;
  return true;
}

struct Box {
  int left, top, right, bottom, count;
};

// The pixels of that colour in the stage rectangle around (x, y), with their bounds.
std::optional<Box> find(const GameHarness& game, uint32_t color, int x, int y, int reach = 24) {
  // Left and top start far above any scanned coordinate and right and bottom start at -1, so the
  // first matching pixel sets all four bounds through min/max.
  Box b{1 << 20, 1 << 20, -1, -1, 0};
  // The scan is a half-open square of side 2*reach. At (100, 60) with reach 24 it covers rows
  // 36..83 and columns 76..123.
  for (int py = y - reach; py < y + reach; ++py)
    for (int px = x - reach; px < x + reach; ++px)
      if (near(game.rgb(px, py), color)) {
        b.left = std::min(b.left, px), b.top = std::min(b.top, py);
        b.right = std::max(b.right, px), b.bottom = std::max(b.bottom, py);
        ++b.count;
      }
  // No matching pixel gives nullopt, so a test can assert a look is absent with EXPECT_FALSE.
  if (!b.count) return std::nullopt;
  return b;
}

// Moves the pointer, takes it in with one step and draws the frame.
void pointAndDraw(GameHarness& game, double x, double y) {
  game.moveMouse(x, y);
  game.step();
  game.render();
}

// The two actors in room 9830 don't draw their own image, and the system pointer is hidden. Any
// cursor colour found in the frame therefore comes from the behaviour's own drawing.
TEST(CustomCursor, TheCursorActorsAreSourcesThatTheEngineDoesNotDraw) {
  GameHarness game(9830);
  EXPECT_FALSE(platform::Mouse::isVisible());
  for (int32_t type : {1158, 1160}) {
    auto actors = game.actorsOfType(type);
    ASSERT_EQ(actors.size(), 1u) << type;
    EXPECT_FALSE(actors[0]->drawsImage());
    EXPECT_EQ(actors[0]->getLayerName().toString(), "Cursor");
  }
  // Each script field must point at the one actor of its type: _CursorActor at NORMAL_TYPE and
  // _CursorActor2 at 1160.
  EXPECT_EQ(game.field(kCursor, "_CursorActor").as<com::quentyl::models::Actor>(),
            game.actorsOfType(scripts::Design_681_681_CustomCursor::NORMAL_TYPE)[0]);
  EXPECT_EQ(game.field(kCursor, "_CursorActor2").as<com::quentyl::models::Actor>(), game.actorsOfType(1160)[0]);
}

TEST(CustomCursor, TheImageFollowsTheMouseWithItsTopLeftCornerAtThePointer) {
  GameHarness game(9830);
  pointAndDraw(game, 100, 60);
  auto at = find(game, kNormal, 100, 60);
  ASSERT_TRUE(at);
  pointAndDraw(game, 300, 200);
  // After the move, no normal-coloured pixel is left near the first place, so the earlier frame's
  // image is not kept.
  EXPECT_FALSE(find(game, kNormal, 100, 60)) << "it left its old place";
  auto moved = find(game, kNormal, 300, 200);
  ASSERT_TRUE(moved);
  // Moving the pointer by (200, 140) moves the image's box by exactly the same amount.
  EXPECT_EQ(moved->left - at->left, 200);
  EXPECT_EQ(moved->top - at->top, 140);
  // The box starts at or below-right of the pointer and ends by x 311 and y 211, so at (300, 200)
  // the image fits in 300..311 by 200..211.
  EXPECT_GE(moved->left, 300);
  EXPECT_GE(moved->top, 200);
  EXPECT_LE(moved->right, 311);
  EXPECT_LE(moved->bottom, 211);
}

TEST(CustomCursor, OffsetsMoveTheImageFromThePointer) {
  GameHarness game(9830);
  pointAndDraw(game, 100, 60);
  auto plain = find(game, kNormal, 100, 60);
  auto script = game.behaviour(kCursor);
  // With -2 on both offsets, the same pointer place puts the box 2 pixels further left and up.
  script->setField("_XOffset", -2);
  script->setField("_YOffset", -2);
  pointAndDraw(game, 100, 60);
  auto shifted = find(game, kNormal, 100, 60);
  ASSERT_TRUE(plain && shifted);
  EXPECT_EQ(shifted->left, plain->left - 2);
  EXPECT_EQ(shifted->top, plain->top - 2);
}

// The drawing origin and opacity are shared by the scene's drawing listeners: the
// cursor gives them back as it found them, so a listener after it draws where it means.
TEST(CustomCursor, LeavesTheDrawingOriginAndOpacityAsItFoundThem) {
  GameHarness game(9830);
  game.behaviour(kCursor)->setField("_CursorOpacity", 40);
  pointAndDraw(game, 150, 90);
  // g is the engine's shared drawing state, read after the frame. With _CursorOpacity 40, an alpha
  // still at 0.4 would show the cursor's opacity had not been given back.
  const auto& g = *com::quentyl::Engine::engine->g;
  EXPECT_EQ(g.x, 0);
  EXPECT_EQ(g.y, 0);
  EXPECT_NE(g.alpha, 0.4) << "the cursor's opacity stayed";
}

TEST(CustomCursor, TheHotspotLookAndHiding) {
  GameHarness game(9830);
  // Hiding wins over CursorON: neither the normal nor the hotspot colour is drawn.
  game.say(kCursor, "_customEvent_HideCursor");
  game.say(kCursor, "_customEvent_CursorON");
  pointAndDraw(game, 200, 100);
  EXPECT_FALSE(find(game, kNormal, 200, 100));
  EXPECT_FALSE(find(game, kHotspot, 200, 100)) << "hidden: opacity 0";
  // ShowCursor brings back the hotspot look that CursorON set while hidden; CursorOFF then returns
  // to the normal look.
  game.say(kCursor, "_customEvent_ShowCursor");
  pointAndDraw(game, 200, 100);
  EXPECT_TRUE(find(game, kHotspot, 200, 100));
  EXPECT_FALSE(find(game, kNormal, 200, 100));
  game.say(kCursor, "_customEvent_CursorOFF");
  pointAndDraw(game, 200, 100);
  EXPECT_TRUE(find(game, kNormal, 200, 100));
}

TEST(CustomCursor, HalfOpacityBlendsTheCursorHalfway) {
  GameHarness game(9830);
  pointAndDraw(game, 200, 100);
  auto box = find(game, kNormal, 200, 100);
  ASSERT_TRUE(box);
  // One pixel is picked from the box found at full opacity. It is read again at opacity 0, when no
  // cursor is drawn, and at 50.
  const int x = (box->left + box->right) / 2 - 1, y = box->top + 1;
  const uint32_t full = game.rgb(x, y);
  game.behaviour(kCursor)->setField("_CursorOpacity", 0);
  pointAndDraw(game, 200, 100);
  const uint32_t none = game.rgb(x, y);
  game.behaviour(kCursor)->setField("_CursorOpacity", 50);
  pointAndDraw(game, 200, 100);
  const uint32_t half = game.rgb(x, y);
  for (int shift : {0, 8, 16}) {
    int f = (full >> shift) & 0xFF, n = (none >> shift) & 0xFF, h = (half >> shift) & 0xFF;
    // Each channel at opacity 50 must lie within 3 of the midpoint. For example, full 224 and none
    // 0 give 112 ± 3.
    EXPECT_NEAR(h, (f + n) / 2.0, 3) << shift;
  }
}

TEST(CustomCursor, TheNormalLookTurnsGreyDuringCutscenes) {
  GameHarness game(9830);
  // Cutscene is set 50 ms in, and the frame drawn straight after still shows the normal colours.
  // By 100 ms later, _CursorGreyedOut is set and only the grey colour is found.
  game.wait(50);
  game.setAttribute("Cutscene", true);
  pointAndDraw(game, 150, 150);
  EXPECT_TRUE(find(game, kNormal, 150, 150)) << "the grey look waits for the next run";
  game.wait(100);
  game.render();
  EXPECT_TRUE(game.field(kCursor, "_CursorGreyedOut").toBool());
  EXPECT_FALSE(find(game, kNormal, 150, 150));
  EXPECT_TRUE(find(game, kGrey, 150, 150));

  // During the cutscene the hotspot look is still drawn in its own colour, not grey.
  game.say(kCursor, "_customEvent_CursorON");
  pointAndDraw(game, 150, 150);
  EXPECT_TRUE(find(game, kHotspot, 150, 150)) << "the hotspot look keeps its colours";

  game.say(kCursor, "_customEvent_CursorOFF");
  // Clearing Cutscene is likewise taken in within the next 100 ms: the flag drops and the normal
  // colour returns.
  game.setAttribute("Cutscene", false);
  game.wait(100);
  game.render();
  EXPECT_FALSE(game.field(kCursor, "_CursorGreyedOut").toBool());
  EXPECT_TRUE(find(game, kNormal, 150, 150));
}

TEST(CustomCursor, ACutsceneShorterThanARunLeavesNoTrace) {
  GameHarness game(9830);
  game.wait(50);
  game.setAttribute("Cutscene", true);
  // Cutscene is on only from 50 to 70 ms. No recorded write names Cutscene, and the greyed flag
  // never turns on.
  game.wait(20);
  game.setAttribute("Cutscene", false);
  game.wait(200);
  for (auto& w : game.records.writes) EXPECT_NE(w.name, "Cutscene");
  EXPECT_FALSE(game.field(kCursor, "_CursorGreyedOut").toBool());
}

TEST(CustomCursor, TheDefaultModeShowsTheSystemPointerAndDrawsNothing) {
  // Room 9831 keeps the system pointer and has no NORMAL_TYPE actor. The greyed flag still follows
  // Cutscene, but no cursor colour is drawn.
  GameHarness game(9831);
  EXPECT_TRUE(platform::Mouse::isVisible());
  EXPECT_TRUE(game.actorsOfType(scripts::Design_681_681_CustomCursor::NORMAL_TYPE).empty());
  game.setAttribute("Cutscene", true);
  pointAndDraw(game, 100, 100);
  game.wait(200);
  EXPECT_TRUE(game.field(kCursor, "_CursorGreyedOut").toBool());
  EXPECT_FALSE(find(game, kNormal, 100, 100));
}

}  // namespace custom_cursor_test
