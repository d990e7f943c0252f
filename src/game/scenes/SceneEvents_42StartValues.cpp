/*
 * Defines the constant name tables that the start-values header declares. Each table is a static
 * array of string literals with internal linkage, exposed through a std::span whose length is
 * deduced from the array. Callers can loop over the names without knowing how many there are, and
 * adding a name to an array needs no other change.
 */
#include "game/scenes/SceneEvents_42StartValues.h"

namespace scripts::title {

namespace {

// A name listed here and also in another table would be given two start values, with the later
// write winning.
constexpr const char* kFalse[] = {
    "Cutscene", "Escaped_From_vero", "Vero_Dead", "Chased_By_Vero", "JustWokeUp", "Kitchen_Scene01", "Examining",
    "Inventory_Transitioning", "KidRoom_Unlocked", "Pasta_Eaten", "PictureGhostBlocked", "Living1PuzzleSolved",
    "StudioDoorUnlocked", "Brush_PickedUp", "Hammer_PickedUp", "Paperweight_PickedUp", "BlankPaper_PickedUp",
    "SmallBox_Open", "Screwdriver_PickedUp", "LetterOpener_PickedUp", "Paint_PickedUp", "BedroomDrawer_Open",
    "StudioDrawerKey_PickedUp", "StudioDrawer_Open", "Journal_PickedUp", "JournalPage01_Read", "ClosetUnlocked",
    "StudioDoorKey_PickedUp", "CandleHolder_PickedUp", "Radio_PickedUp", "JournalPage02_PickedUp",
    "JournalPage03_PickedUp", "JournalPage02_Read", "JournalPage03_Read", "DoorHandle_PickedUp",
    "JournalPage04_PickedUp", "JournalPage04_Read", "WiresPuzzle_Solved", "KitchenCabinetDoorOpen",
    "Hall1PictureCreepy", "ChesseSnack_PickedUp", "Corridor3_Wallpaper_Removed", "Honey_PickedUp",
    "WashingMachine_Moved", "Plunger_PickedUp", "Shovel_PickedUp", "MrBeef_PickedUp", "Matches_PickedUp",
    "Coal_PickedUp", "JournalPage05_PickedUp", "JournalPage05_Read", "Milk_PickedUp", "Sock_PickedUp",
    "TeaCup_PickedUp", "Broom_PickedUp", "Mandrake_PickedUp", "Thread_PickedUp", "Buttons_PickedUp",
    "Studio_TypewriterUsed", "Hall2_LuggageOpen", "Glue_PickedUp", "Stairs_DrawerOpen", "JournalPage06_PickedUp",
    "JournalPage06_Read", "JournalPage07_PickedUp", "JournalPage07_Read", "JournalPage08_PickedUp",
    "JournalPage08_Read", "JournalPage09_PickedUp", "JournalPage09_Read", "JournalPage10_PickedUp",
    "JournalPage10_Read", "Hall1_DoorBrokenFound", "CorridorWire_PickedUp", "StudioWire_PickedUp", "ZoomAvailable",
    "CanTakeSnapshot", "Chased", "ItemPickupSFXAlt",
};

// These entries are used exactly as they are spelled, letter case included; a renamed attribute
// would no longer be cleared.
constexpr const char* kTestItems[] = {
    "Item1_PicketUp", "Item3_PickedUp", "item1",          "Item4_PickedUp",  "Item5_PickedUp",
    "Squirrel_awoken", "Item10_PickedUp", "Item6_PickedUp", "Item7_PickedUp", "Item8_PickedUp",
    "Item9_PickedUp", "Item11_PickedUp", "Item12_PickedUp",
};

// The three flags a new game sets true.
constexpr const char* kTrue[] = {"Can_Move", "Can_Save", "Bedroom_JournalDialogShow"};

// The two texts set to "none"; the header names what writes them.
constexpr const char* kNone[] = {"Selected_Item", "BackgroundMusic"};

// Sixteen counters, CurrentSaveSlot among them, so a new game also resets the save slot counter to
// 0.
constexpr const char* kZero[] = {
    "Fogna_Status",         "TutorialStage",        "Hall_FireplaceState",  "HeartbeatState",
    "Stairs_VaseState",     "Mandrake_State",       "GameTimer",            "VisionIntro",
    "ChaseState",           "JournalPage11_Status", "JournalPage12_Status", "JournalPage13_Status",
    "JournalPage14_Status", "JournalPage15_Status", "CurrentSaveSlot",      "GameOverHint",
};

}  // namespace

// Each span points into its static array, which lives for the whole run, so the spans never
// dangle.
const std::span<const char* const> FALSE_FLAGS{kFalse};
const std::span<const char* const> TEST_ITEM_FLAGS{kTestItems};
const std::span<const char* const> TRUE_FLAGS{kTrue};
const std::span<const char* const> NONE_TEXTS{kNone};
const std::span<const char* const> ZERO_COUNTERS{kZero};

}  // namespace scripts::title
