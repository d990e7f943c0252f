#pragma once
// The title screen's tables: the room names of the load prompt, the scenery and the
// house's rise, the main menu's buttons, the panels and prompts with their frames,
// the new game's start values, and the fixed texts the overlay draws.

#include <cstdint>
#include <span>

#include "game/ids/Scenes.h"
#include "game/screens/Title/SceneEvents_42.h"

namespace scripts::title {

using S = SceneEvents_42;

// ---- The start -----------------------------------------------------------------------

// Scene name (as Current_Scene holds it) to the room name the load prompt shows.
using RoomName = scripts::RoomName;
extern const std::span<const RoomName> ROOM_NAMES;

// A piece of scenery: created at (x, y) on its layer into its attribute; a hidden piece
// starts at opacity 0, a moving one is always simulated (it moves off the screen).
struct Scenery {
  const char* field;
  S::ActorPtr S::*member;
  int32_t type;
  double x, y;
  const char* layer;
  bool hidden, moves;
};
extern const std::span<const Scenery> SCENERY;

// The house's rise: each piece moves to (x, y), over 7.5 s from 1.5 s on, or over 1 s
// from skipY when a click skips the rise.
struct Rise {
  S::ActorPtr S::*member;
  double skipY;
  double x, y;
};
extern const std::span<const Rise> RISE;
constexpr double HOUSE_ARRIVED_Y = 25;

// A main-menu button: created on "Menu1" at (x, y), into its attribute (none for the
// credits button); when the menu is built fading in, it fades to full after its delay.
struct MenuButton {
  const char* field;
  S::ActorPtr S::*member;
  int32_t type;
  double x, y;
  double fadeDelayMs;
  bool onlyWithASavedGame;
};
// The buttons in the order the arrival builds them (fading in), and in the order a
// skip builds them (at once).
extern const std::span<const MenuButton* const> MENU_FADING_IN;
extern const std::span<const MenuButton* const> MENU_AT_ONCE;

// ---- Panels and prompts ----------------------------------------------------------------

// A panel's frame of tiles on the layer "Tiles": top and bottom rows, left and right
// columns.
struct Frame {
  int top, bottom, left, right;
};
constexpr Frame SETTINGS_FRAME{7, 14, 9, 22};
constexpr Frame CREDITS_FRAME{7, 16, 1, 30};
constexpr Frame LOAD_FRAME{7, 16, 1, 30};

// A yes/no prompt: its open flag, the height of its yes and no buttons (on "Menu3"),
// and its frame.
struct Prompt {
  const char* field;
  bool S::*open;
  double buttonsY;
  Frame frame;
};
constexpr Prompt CONFIRM_NEW_GAME{"_ConfPromptOpen", &S::_ConfPromptOpen, 189, {9, 14, 9, 22}};
constexpr Prompt TUTORIAL{"_TutPromptOpen", &S::_TutPromptOpen, 189, {9, 14, 9, 22}};
constexpr Prompt CONFIRM_LOAD{"_LoadConfPromptOpen", &S::_LoadConfPromptOpen, 205, {9, 15, 9, 22}};
constexpr Prompt CONFIRM_DELETE{"_DeleteConfPromptOpen", &S::_DeleteConfPromptOpen, 205, {9, 15, 9, 22}};

// ---- The new game's start values ---------------------------------------------------------

// Flags set false by a new game and by the reset before a restore.
extern const std::span<const char* const> FALSE_FLAGS;
// Flags set false by a new game only.
extern const std::span<const char* const> TEST_ITEM_FLAGS;
extern const std::span<const char* const> TRUE_FLAGS;
// Texts set to "none".
extern const std::span<const char* const> NONE_TEXTS;
// Counters set to the integer 0.
extern const std::span<const char* const> ZERO_COUNTERS;

// ---- Texts -----------------------------------------------------------------------------

// A line centred on the scene, at its height.
struct CentredLine {
  const char* text;
  double y;
};
extern const std::span<const CentredLine> CONFIRM_NEW_GAME_TEXT;
extern const std::span<const CentredLine> TUTORIAL_TEXT;
extern const std::span<const CentredLine> CONFIRM_LOAD_TEXT;

// A line of the credits: its text, height, and centre as a fraction of the scene's width.
struct CreditLine {
  const char* text;
  double y, centre;
};
extern const std::span<const CreditLine> CREDITS;

constexpr const char* FOOTER = "Pale Lantern PREVIEW - feedback: feedback@palelantern.example";

}  // namespace scripts::title
