/*
 * Fills in the tutorial's tables: the four panel lines for each of stages 1 to 10, and the four
 * hand demonstrations with their gesture lists. demonstrate plays a list in order, scheduling each
 * gesture `after` ms past the one before, and startDemonstration replays the whole list every
 * repeatEvery ms. For example, SELECT_EXAMINE's steps land at 0, 300, 800, 3100, 3400 and 3900 ms.
 * Its last two-second move ends at 5900 ms, just inside its 6000 ms period.
 */
#include "game/rooms/TutorialBedroom/SceneEvents_51Data.h"

namespace scripts::tutorial {

// Row i is read by openPanel for stage i + 1 and copied into _TutorialText1 to _TutorialText4,
// where "" leaves that line blank. Stage 11 has no row of its own: it never calls openPanel, so
// stage 10's lines stay on screen.
const std::array<std::array<const char*, 4>, STAGES> PANEL_LINES = {{
    {"Tap and hold on the screen to enter in Examine Mode.",
     "While in Examine Mode, move your finger on the screen to move the lense.",
     "The Lense will illuminate when it's on an item that you can interact with.",
     "Try the Examine Mode to look around in the room and find the file folder."},
    {"Good job, you just found the file folder!",
     "You can examine, interact with or pick up room objects by tapping on them.",
     "Now, tap on the file folder to pick it up.", ""},
    {"At the bottom of the screen is your inventory. Items you pick up",
     "troughout the game will be stored here. The file folder however is a",
     "special item in which important notes and documents will be stored.",
     "Tap the file folder and read the note in it to continue..."},
    {"Great job, now try to leave the room by clicking on the door.", "", "", ""},
    {"Looks like you won't be able to go out so easily.", "Try interacting with the objects in the room, maybe you",
     "will find something that can help you open the door.", "HINT: there is two of them..."},
    {"Inventory items can be selected/deselected by tapping on them. While",
     "selected, items will be displayed in the bottom left corner box.",
     "Clicking on this box will give you additional info on the selected item.", "Try doing so now with the lotion."},
    {"Two inventory items can also be used together or \"combined\" to",
     "obtain new items by tapping on an item while another one is selected.", "",
     "Try doing this now with the lotion and the cutter."},
    {"Well done! You now have everything you need to open the door.",
     "Try using the lotion on the door by selecting it first and then", "interacting with the door.", ""},
    {"The door is now unlocked and you can exit the room!", "Do you want to enable the the \"show paths\" option?",
     "When the option is enabled, a \"foot steps\" icon will be displayed",
     "in examine mode when you can move to a different room."},
    {"Congratulations! This ends the tutorial.", "You are now on your own now... well technically you are not alone",
     "in the house, but you will soon wish that you were... ", "Good luck! You will need it!"},
}};

namespace {

using G = Gesture;
// Stage 1: the hand sweeps across the room and back, as the lens would.
constexpr Gesture SWEEP[] = {{0, G::MoveBy, 150, 50, 3}, {4000, G::MoveBy, -150, -50, 3}};
// Stage 6: tap the lotion, tap the selected-item box, back to the lotion.
constexpr Gesture SELECT_EXAMINE[] = {
    {0, G::Press},    {300, G::Release}, {500, G::MoveTo, 13, 232, 2},
    {2300, G::Press}, {300, G::Release}, {500, G::MoveToItem, 176, 246, 2, "Lotion1"}};
// Stage 7: tap the lotion, tap the cutter, back to the lotion.
constexpr Gesture COMBINE_ITEMS[] = {{0, G::Press},    {300, G::Release}, {500, G::MoveToItem, 174, 246, 1, "Cutter"},
                                     {1300, G::Press}, {300, G::Release}, {500, G::MoveToItem, 141, 246, 1, "Lotion1"}};
// Stage 8: tap the cut lotion, tap the door, back to the lotion.
constexpr Gesture LOTION_ON_DOOR[] = {
    {0, G::Press},    {300, G::Release}, {500, G::MoveTo, 14, 134, 2},
    {2300, G::Press}, {300, G::Release}, {500, G::MoveToItem, 141, 246, 2, "Lotion2"}};

}  // namespace

// Entries are indexed by DemonstrationId, so this order must match that enum. Only stage 7 uses
// the second hand field. LOOK_AROUND has no startsOn, because stage 1 places its hand itself at
// (100, 110). In the other entries the hand starts at the item's slot x plus 23, or at startX when
// the inventory page shown lacks the item.
const std::array<Demonstration, 4> DEMONSTRATIONS = {{
    {1, "_TutorialHand", SWEEP, 8000},
    {6, "_TutorialHand", SELECT_EXAMINE, 6000, "Lotion1", 176, 246},
    {7, "_TutorialHand2", COMBINE_ITEMS, 4500, "Lotion1", 141, 246},
    {8, "_TutorialHand", LOTION_ON_DOOR, 6000, "Lotion2", 141, 246},
}};

}  // namespace scripts::tutorial
