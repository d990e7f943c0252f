/*
 * A loading scene whose only work happens at init, when it passes markAndMoveOn a table of scene
 * names with the numbered atlases each one uses, together with NEXT. Every row's third field is
 * empty. Scene_DiningRoom and Scene_DiningRoom02 list the same atlases.
 */
#include "game/scenes/SceneEvents_48.h"

#include "engine/behavior/ScriptClass.h"

namespace scripts {

// Target name and atlases marked; the first equal name wins. Rows of scenes this game
// does not hold are kept: their atlases are marked all the same.
const kit::AtlasTable SceneEvents_48::ATLASES = {
    {"Scene_Bedroom", {0, 11, 16, 23, 35, 25}, {}},
    {"Scene_Bathroom", {0, 11, 16, 23, 35, 26}, {}},
    {"Scene_Corridor1", {0, 11, 16, 23, 35, 9}, {}},
    {"Scene_Corridor2", {0, 11, 16, 23, 35, 10}, {}},
    {"Scene_Corridor3", {0, 11, 16, 23, 35, 24}, {}},
    {"Scene_DiningRoom", {0, 11, 16, 23, 35, 3}, {}},
    {"Scene_Hall01", {0, 11, 16, 23, 35, 24, 1}, {}},
    {"Scene_Hall01_Intro", {0, 11, 1}, {}},
    {"Scene_Hall02", {0, 1, 6, 11}, {}},
    {"Scene_KidRoom", {0, 11, 16, 23, 35, 27}, {}},
    {"Scene_Livingroom1", {0, 11, 16, 23, 35, 6}, {}},
    {"Intro_Scene01", {4, 11}, {}},
    {"Scene_Basement1", {0, 11, 39, 30}, {}},
    {"Scene_Basement2", {0, 11, 39, 31}, {}},
    {"Scene_Basement3", {0, 11, 39, 32}, {}},
    {"Scene_Livingroom2", {0, 11, 16, 23, 35, 7}, {}},
    {"Scene_Closet", {0, 11, 35, 29}, {}},
    {"Scene_Studio", {0, 11, 16, 23, 35, 28}, {}},
    {"Scene_Garage", {0, 11, 23, 39, 40, 33}, {}},
    {"Scene_Puzzle_Books", {0, 11, 13, 14}, {}},
    {"Scene_Puzzle_Wires", {0, 11, 13, 15, 16}, {}},
    {"Scene_Bedroom_Tutorial", {0, 11, 25, 35}, {}},
    {"Scene_Puzzle_Clock", {0, 11, 13, 17}, {}},
    {"Scene_Puzzle_Rat", {0, 11, 13, 18}, {}},
    {"Scene_Car", {0, 11, 20, 23, 40}, {}},
    {"Scene_ClosetDoor", {0, 11, 16, 23, 35, 37}, {}},
    {"Scene_UnderBed", {0, 11, 16, 23, 35, 38}, {}},
    {"Journal_Scene", {0, 11, 13, 35, 12}, {}},
    {"Scene_DiningRoom02", {0, 11, 16, 23, 35, 3}, {}},
    {"Scene_Kitchen", {0, 11, 16, 23, 35, 36}, {}},
    {"Scene_Fridge", {0, 11, 16, 23, 35, 5}, {}},
    {"Scene_Bathroom_Mirror", {0, 11, 35, 26}, {}},
};

// The whole table and the scene NEXT are handed over in one call, and init does nothing else.
void SceneEvents_48::init() { markAndMoveOn(ATLASES, NEXT); }

using S = SceneEvents_48;
// Registers the script as "scripts.SceneEvents_48" on SceneScript. Its attributes are exactly
// those that LoadingScene::attributes declares, with none added here.
RT_SCRIPT(S, "scripts.SceneEvents_48", com::quentyl::behavior::SceneScript) { LoadingScene::attributes(c); }

}  // namespace scripts
