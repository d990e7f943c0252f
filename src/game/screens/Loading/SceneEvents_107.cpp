/*
 * Starts the road from one room to the next. The table pairs each target scene name with the atlas
 * numbers to mark and the actor types to queue. init looks up the row for Next_Scene and hands it
 * to prepareNextScene. It then switches to scene 108 after a fixed delay.
 */
#include "game/screens/Loading/SceneEvents_107.h"

#include "engine/behavior/ScriptClass.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/SceneLookup.h"

namespace scripts {

using com::quentyl::behavior::Script;

// Target name, atlases marked, actor types queued; the first equal name wins. Rows of
// rooms this game does not hold are kept: their atlases are marked all the same.
const kit::AtlasTable SceneEvents_107::ATLASES = {
    {"Intro_Hall01_Scene", {0, 11, 16}, {}},
    {"Scene_Bedroom", {0, 11, 16, 23, 35, 25}, {982, 849, 1036, 1038}},
    {"Scene_Bathroom", {0, 11, 16, 23, 35, 26}, {984, 545, 1034}},
    {"Scene_Corridor1", {0, 11, 16, 23, 35, 9}, {1020, 684, 1024, 1026}},
    {"Scene_Corridor2", {0, 11, 16, 23, 35, 10}, {253, 253}},
    {"Scene_Corridor3", {0, 11, 16, 23, 35, 24}, {978, 255}},
    {"Scene_DiningRoom", {0, 11, 16, 23, 35, 3, 41}, {976, 929, 927}},
    {"Scene_Hall01", {0, 11, 16, 23, 35, 24, 1}, {962, 322, 617, 314, 698}},
    {"Scene_Hall01_Intro", {0, 11, 1, 41}, {}},
    {"Scene_KidRoom", {0, 11, 16, 23, 35, 27}, {1075, 1097, 638, 1016, 259}},
    {"Intro_Scene01", {4, 11}, {}},
    {"Scene_Basement1", {0, 11, 39, 30}, {}},
    {"Scene_Basement2", {0, 11, 39, 31}, {}},
    {"Scene_Basement3", {0, 11, 39, 32}, {}},
    {"Scene_Livingroom2", {0, 11, 16, 23, 35, 7}, {972, 531, 805}},
    {"Scene_Closet", {0, 11, 35, 29}, {567, 379, 563, 565, 593, 1137, 559}},
    {"Scene_Studio", {0, 11, 16, 23, 35, 28}, {1028, 1030, 296}},
    {"Scene_Garage", {0, 11, 23, 39, 40, 33}, {899, 294, 903, 901}},
    {"Scene_Puzzle_Books", {0, 11, 13, 14}, {}},
    {"Scene_Puzzle_Wires", {0, 11, 13, 15, 16}, {}},
    {"Scene_Bedroom_Tutorial", {0, 11, 25, 35}, {}},
    {"Scene_Puzzle_Clock", {0, 11, 13, 17}, {}},
    {"Scene_Puzzle_Rat", {0, 11, 13, 18}, {}},
    {"Scene_Car", {0, 11, 20, 23, 40}, {}},
    {"Scene_Livingroom1", {0, 11, 16, 23, 35, 6}, {1003, 966, 263}},
    {"Scene_Hall02", {0, 11, 16, 23, 35, 2}, {257}},
    {"Scene_ClosetDoor", {0, 11, 16, 23, 35, 37}, {1056, 1066, 1054, 1068}},
    {"Scene_UnderBed", {0, 11, 16, 23, 35, 38}, {1042, 1044}},
    {"Journal_Scene", {0, 11, 13, 35, 12}, {}},
    {"Scene_DiningRoom02", {0, 11, 16, 23, 35, 3}, {976, 929, 927}},
    {"Scene_Kitchen", {0, 11, 16, 23, 35, 36}, {974, 631}},
    {"Scene_Fridge", {0, 11, 16, 23, 35, 5}, {1077, 488, 662, 490}},
    {"Scene_Bathroom_Mirror", {0, 11, 35, 26}, {}},
};

void SceneEvents_107::init() {
  // The row is picked by the text Next_Scene holds when this scene starts. For example,
  // "Journal_Scene" marks atlases 0, 11, 13, 35 and 12 and queues no actors, while
  // "Scene_Corridor2" queues type 253 twice.
  kit::prepareNextScene(kit::atlasRowFor(ATLASES, kit::attributeText("Next_Scene")));
  // The switch waits 50 ms, and its crossfade lasts 0 seconds, so scene 108 appears without a
  // visible blend; the lambda captures nothing because NEXT is a compile-time constant.
  kit::later(SWITCH_DELAY_MS,
             [] { kit::switchToSceneAfterTransition(NEXT, nullptr, Script::createCrossfadeTransition(0)); });
}

using S = SceneEvents_107;
// Registers only the base loading attributes, without the loaded flag that the scenes with a flag
// add.
RT_SCRIPT(S, "scripts.SceneEvents_107", com::quentyl::behavior::SceneScript) { LoadingScene::attributes(c); }

}  // namespace scripts
