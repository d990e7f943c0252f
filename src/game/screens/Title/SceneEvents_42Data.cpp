/*
 * Gives the title script its constant tables: fixed arrays kept in an unnamed namespace and
 * published only through the spans at the end, so the other files loop over each table without
 * knowing its length. Scenery, rise and menu rows name the script's attributes through member
 * pointers, so one row both places an actor and says where it is stored. The start values are
 * grouped by the value they receive (false, true, "none" or integer 0). Each text row carries its
 * own height, and each credit line also carries its centre as a fraction of the scene's width.
 */
#include "game/screens/Title/SceneEvents_42Data.h"

namespace scripts::title {

namespace {

// field, member, type, x, y, layer, hidden, moves
constexpr Scenery kScenery[] = {
    {"_Clouds", &S::_Clouds, 335, 400, 40, "Clouds", false, true},
    {"_House", &S::_House, 331, 138, 270, "House", false, true},
    {"_Tree", &S::_Tree, 333, 0, 330, "Tree", false, true},
    {"_HouseLight1", &S::_HouseLight1, 944, 224, 171, "Lights", true, false},
    {"_HouseLight2", &S::_HouseLight2, 946, 331, 80, "Lights", true, false},
    {"_HouseLight3", &S::_HouseLight3, 948, 334, 155, "Lights", true, false},
    {"_WindowGhost", &S::_WindowGhost, 368, 334, 155, "Lights", true, false},
    {"_Trees", &S::_Trees, 417, 0, 150, "Trees", false, true},
    {"_HouseFence", &S::_HouseFence, 950, 197, 363, "Lights", false, true},
};

// member, y a skip starts from, x and y where the rise ends
constexpr Rise kRise[] = {
    {&S::_House, 50, 138, HOUSE_ARRIVED_Y},
    {&S::_Tree, 5, 0, -49},
    {&S::_Trees, 90, 0, 89},
    {&S::_HouseFence, 143, 197, 118},
};

// field, member, type, x, y, fade-in delay, only with a saved game
constexpr MenuButton kNewGame{"_NewGameButton", &S::_NewGameButton, S::NEW_GAME_BUTTON, 75, 120, 100, false};
// Every button fades in at most 300 ms after the build; Continue and Credits share Settings' 200
// ms delay.
constexpr MenuButton kSettings{"_SettingsButton", &S::_SettingsButton, S::SETTINGS_BUTTON, 423, 212, 200, false};
constexpr MenuButton kQuit{"_QuitButton", &S::_QuitButton, S::QUIT_BUTTON, 75, 210, 300, false};
// Continue is the only row marked for a saved game, so without one the menu has four buttons.
constexpr MenuButton kContinue{"_ContinueButton", &S::_ContinueButton, S::CONTINUE_BUTTON, 75, 165, 200, true};
// Credits has no field or member: its button is created but kept in no attribute, and is reached
// later only by its type.
constexpr MenuButton kCredits{nullptr, nullptr, S::CREDITS_BUTTON, 374, 213, 200, false};
// Both orders hold the same five buttons and differ only in whether Settings or Quit comes second;
// the order decides only the sequence of creation.
constexpr const MenuButton* kMenuFadingIn[] = {&kNewGame, &kSettings, &kQuit, &kContinue, &kCredits};
constexpr const MenuButton* kMenuAtOnce[] = {&kNewGame, &kQuit, &kSettings, &kContinue, &kCredits};

// Every name here is set false both by a new game and by the reset before a slot is restored, so a
// restore starts from the same cleared flags as a new game.
constexpr const char* kFalse[] = {
    "Cutscene",
    "Escaped_From_vero",
    "Vero_Dead",
    "Chased_By_Vero",
    "JustWokeUp",
    "Kitchen_Scene01",
    "Examining",
    "Inventory_Transitioning",
    "KidRoom_Unlocked",
    "Pasta_Eaten",
    "PictureGhostBlocked",
    "Living1PuzzleSolved",
    "StudioDoorUnlocked",
    "Brush_PickedUp",
    "Hammer_PickedUp",
    "Paperweight_PickedUp",
    "BlankPaper_PickedUp",
    "SmallBox_Open",
    "Screwdriver_PickedUp",
    "LetterOpener_PickedUp",
    "Paint_PickedUp",
    "BedroomDrawer_Open",
    "StudioDrawerKey_PickedUp",
    "StudioDrawer_Open",
    "Journal_PickedUp",
    "JournalPage01_Read",
    "ClosetUnlocked",
    "StudioDoorKey_PickedUp",
    "CandleHolder_PickedUp",
    "Radio_PickedUp",
    "JournalPage02_PickedUp",
    "JournalPage03_PickedUp",
    "JournalPage02_Read",
    "JournalPage03_Read",
    "DoorHandle_PickedUp",
    "JournalPage04_PickedUp",
    "JournalPage04_Read",
    "WiresPuzzle_Solved",
    "KitchenCabinetDoorOpen",
    "Hall1PictureCreepy",
    "ChesseSnack_PickedUp",
    "Corridor3_Wallpaper_Removed",
    "Honey_PickedUp",
    "WashingMachine_Moved",
    "Plunger_PickedUp",
    "Shovel_PickedUp",
    "MrBeef_PickedUp",
    "Matches_PickedUp",
    "Coal_PickedUp",
    "JournalPage05_PickedUp",
    "JournalPage05_Read",
    "Milk_PickedUp",
    "Sock_PickedUp",
    "TeaCup_PickedUp",
    "Broom_PickedUp",
    "Mandrake_PickedUp",
    "Thread_PickedUp",
    "Buttons_PickedUp",
    "Studio_TypewriterUsed",
    "Hall2_LuggageOpen",
    "Glue_PickedUp",
    "Stairs_DrawerOpen",
    "JournalPage06_PickedUp",
    "JournalPage06_Read",
    "JournalPage07_PickedUp",
    "JournalPage07_Read",
    "JournalPage08_PickedUp",
    "JournalPage08_Read",
    "JournalPage09_PickedUp",
    "JournalPage09_Read",
    "JournalPage10_PickedUp",
    "JournalPage10_Read",
    "Hall1_DoorBrokenFound",
    "CorridorWire_PickedUp",
    "StudioWire_PickedUp",
    "ZoomAvailable",
    "CanTakeSnapshot",
    "Chased",
    "ItemPickupSFXAlt",
};

// Unlike the list above, these are cleared by a new game only; a restore leaves them as they are.
constexpr const char* kTestItems[] = {
    "Item1_PicketUp",  "Item3_PickedUp",  "item1",           "Item4_PickedUp", "Item5_PickedUp",
    "Squirrel_awoken", "Item10_PickedUp", "Item6_PickedUp",  "Item7_PickedUp", "Item8_PickedUp",
    "Item9_PickedUp",  "Item11_PickedUp", "Item12_PickedUp",
};

// The few flags a new game turns on, such as the player's ability to move and to save.
constexpr const char* kTrue[] = {"Can_Move", "Can_Save", "Bedroom_JournalDialogShow"};

// Set to the text "none" rather than left empty.
constexpr const char* kNone[] = {"Selected_Item", "BackgroundMusic"};

// Set to the integer 0, not 0.0; CurrentSaveSlot is among them, so a new game starts with slot 0
// as the current one.
constexpr const char* kZero[] = {
    "Fogna_Status",
    "TutorialStage",
    "Hall_FireplaceState",
    "HeartbeatState",
    "Stairs_VaseState",
    "Mandrake_State",
    "GameTimer",
    "VisionIntro",
    "ChaseState",
    "JournalPage11_Status",
    "JournalPage12_Status",
    "JournalPage13_Status",
    "JournalPage14_Status",
    "JournalPage15_Status",
    "CurrentSaveSlot",
    "GameOverHint",
};

// Lines run 15 units apart, from 140 to 170, inside the prompt's frame.
constexpr CentredLine kConfirmNewGame[] = {
    {"Starting a new game will", 140},
    {"erase the current Auto Save.", 155},
    {"Are you sure?", 170},
};
constexpr CentredLine kTutorial[] = {{"Enable tutorial?", 140}};
// Uses the same three heights as the new-game confirmation, so both prompts lay out alike.
constexpr CentredLine kConfirmLoad[] = {
    {"Loading a saved game will", 140},
    {"overwrite the \"Auto Save\" slot.", 155},
    {"Are you sure?", 170},
};

// A centre of 0.5 places a line in the middle; the two rows at 0.25 and 0.75 share the heights 165
// and 175, which puts two credits side by side in columns.
constexpr CreditLine kCreditLines[] = {
    {"CREATED BY:", 135, 0.5},
    {"Ines Marrow & Teodor Vallin", 145, 0.5},
    {"MUSIC & ADDITIONAL SFX:", 165, 0.25},
    {"Oskar Lind (Hollowtone)", 175, 0.25},
    {"ADDITIONAL SFX:", 165, 0.75},
    {"Mara Keel", 175, 0.75},
    {"SPECIAL THANKS TO:", 195, 0.5},
    {"Our families and friends", 205, 0.5},
    {"The testers of the first preview", 215, 0.5},
    {"Everyone who played and wrote to us", 225, 0.5},
};

}  // namespace

// Each span wraps its array in place, and its length comes from the array, so adding or removing a
// row needs no other change.
const std::span<const RoomName> ROOM_NAMES{scripts::ROOM_NAMES};
const std::span<const Scenery> SCENERY{kScenery};
const std::span<const Rise> RISE{kRise};
const std::span<const MenuButton* const> MENU_FADING_IN{kMenuFadingIn};
const std::span<const MenuButton* const> MENU_AT_ONCE{kMenuAtOnce};

const std::span<const char* const> FALSE_FLAGS{kFalse};
const std::span<const char* const> TEST_ITEM_FLAGS{kTestItems};
const std::span<const char* const> TRUE_FLAGS{kTrue};
const std::span<const char* const> NONE_TEXTS{kNone};
const std::span<const char* const> ZERO_COUNTERS{kZero};

const std::span<const CentredLine> CONFIRM_NEW_GAME_TEXT{kConfirmNewGame};
const std::span<const CentredLine> TUTORIAL_TEXT{kTutorial};
const std::span<const CentredLine> CONFIRM_LOAD_TEXT{kConfirmLoad};
const std::span<const CreditLine> CREDITS{kCreditLines};

}  // namespace scripts::title
