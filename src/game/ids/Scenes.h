#pragma once
// Every scene of the game: its id (the number in SceneEvents_<id>, the script class the
// game data finds for the scene), its name as the game data and Current_Scene hold it,
// and for the rooms the place the player reads for it. Plain data with no engine types,
// so that the app's scene list, the sample data generator and the game's screens read
// the same list.

#include <cstdint>
#include <string_view>

namespace scripts {

enum SceneId : int32_t {
  kSceneGameOver = 15,          // the screen after every death: the hint, back to the title
  kSceneBookShelf = 20,         // the bookshelf puzzle, zoomed in from the second living room
  kSceneHall = 21,              // the entrance hall, the crossroads
  kSceneLivingRoom = 22,        // the living room, first visit: the wires and the chase
  kSceneHallKill = 23,          // the hall where the aunt catches the player
  kSceneWestCorridor = 24,      // the ground floor's west corridor: the kid's door, the portrait
  kSceneFrontDoor = 25,         // the hall seen towards the front door
  kSceneEastCorridor = 26,      // the ground floor's east corridor: the wallpaper, the study door
  kSceneStairsCorridor = 27,    // the corridor at the top of the stairs
  kSceneBedroom = 28,           // the master bedroom: the mirror, the chest
  kSceneDiningRoom = 29,        // the dining room, first visit: the phone and the aunt
  kSceneArrival = 31,           // the hall on arrival, the opening cut-scene
  kSceneKidRoom = 32,           // the kid's bedroom
  kSceneSecondLivingRoom = 35,  // the living room after the chase
  kSceneStudy = 36,             // the study: the typewriter, the locked drawer
  kSceneTitle = 42,             // the title screen: new game, load, options
  kSceneIntroSlide1 = 43,       // the first slide of the intro story
  kSceneIntroSlide2 = 44,       // the second slide of the intro story
  kSceneIntroSlide3 = 45,       // the third slide of the intro story
  kSceneIntroSlide4 = 46,       // the last slide of the intro story
  kSceneUtilityRoom = 47,       // the utility room behind the closet door
  kSceneLoading = 48,           // the loading scene between rooms, first step
  kSceneLoading2 = 49,          // the loading scene between rooms, second step
  kSceneJournal = 50,           // the journal's pages
  kSceneTutorialBedroom = 51,   // the bedroom of the tutorial, where a new game starts
  kSceneCodeSnippets = 52,      // the editor's scratch scene; no scene leads to it
  kSceneLaterDiningRoom = 55,   // the dining room on a later visit
  kSceneSplash = 61,            // the splash screen at start
  kSceneClosetHiding = 103,     // hiding in the closet while a chaser searches
  kSceneUnderBed = 106,         // hiding under the bed while a chaser searches
  kSceneQuickLoad1 = 107,       // the quick road between rooms, first step
  kSceneQuickLoad2 = 108,       // the quick road between rooms, second step
  kSceneIntroLoading = 111,     // loading after the intro slides or a slot load, first step
  kSceneIntroLoading2 = 112,    // loading after the intro slides or a slot load, second step
  kSceneContentWarning = 114,   // the content warning before the title
  kSceneEndOfPreview = 116,     // the end of the preview, back to the title
};

struct SceneEntry {
  SceneId id;
  const char* name;  // as the game data and Current_Scene hold it
};

// In the editor's order, which the app keeps when it loads the list: the order decides
// which progress value follows which scene.
inline constexpr SceneEntry SCENES[] = {
    {kSceneGameOver, "GameOver_Scene"},
    {kSceneBookShelf, "Scene_Puzzle_Books"},
    {kSceneHall, "Scene_Hall01"},
    {kSceneLivingRoom, "Scene_Livingroom1"},
    {kSceneHallKill, "Scene_Hall01_Death01"},
    {kSceneWestCorridor, "Scene_Corridor2"},
    {kSceneFrontDoor, "Scene_Hall02"},
    {kSceneEastCorridor, "Scene_Corridor3"},
    {kSceneStairsCorridor, "Scene_Corridor1"},
    {kSceneBedroom, "Scene_Bedroom"},
    {kSceneDiningRoom, "Scene_DiningRoom"},
    {kSceneArrival, "Scene_Hall01_Intro"},
    {kSceneKidRoom, "Scene_KidRoom"},
    {kSceneSecondLivingRoom, "Scene_Livingroom2"},
    {kSceneStudy, "Scene_Studio"},
    {kSceneClosetHiding, "Scene_ClosetDoor"},
    {kSceneTitle, "Title_Screen01"},
    {kSceneUnderBed, "Scene_UnderBed"},
    {kSceneIntroSlide1, "Intro_Scene01"},
    {kSceneQuickLoad1, "Scene_QuickLoad1"},
    {kSceneIntroSlide2, "Intro_Scene02"},
    {kSceneQuickLoad2, "Scene_QuickLoad2"},
    {kSceneIntroSlide3, "Intro_Scene03"},
    {kSceneIntroSlide4, "Intro_Scene04"},
    {kSceneUtilityRoom, "Scene_Closet"},
    {kSceneIntroLoading, "Scene_IntroLoading"},
    {kSceneLoading, "Scene_Loading"},
    {kSceneIntroLoading2, "Scene_IntroLoading2"},
    {kSceneLoading2, "Scene_Loading2"},
    {kSceneJournal, "Journal_Scene"},
    {kSceneContentWarning, "Intro_Screen_Warning"},
    {kSceneTutorialBedroom, "Scene_Bedroom_Tutorial"},
    {kSceneCodeSnippets, "aaa Code Snippets"},
    {kSceneEndOfPreview, "GameOver_Scene2"},
    {kSceneLaterDiningRoom, "Scene_DiningRoom02"},
    {kSceneSplash, "Intro_Screen1"},
};

// The scene's name as the game data holds it ("" for an id that is no scene).
constexpr const char* sceneName(int32_t id) {
  for (const auto& s : SCENES)
    if (s.id == id) return s.name;
  return "";
}

// The rooms' names as the player reads them, by the scene name that Current_Scene
// holds: `room` is what the title's load list shows and the generator writes on the
// rooms' plaques, `savedPlace` what the pause menu's save slots show. The two differ
// for two rooms, as the game data spells them.
struct RoomName {
  const char* scene;
  const char* room;
  const char* savedPlace;
};

inline constexpr RoomName ROOM_NAMES[] = {
    {sceneName(kSceneHall), "Hall", "Hall"},
    {sceneName(kSceneLivingRoom), "Living Room", "Living Room"},
    {sceneName(kSceneWestCorridor), "1F West Corridor", "1F Corridor West"},
    {sceneName(kSceneFrontDoor), "Front Door", "Front Door"},
    {sceneName(kSceneEastCorridor), "1F East Corridor", "1F Corridor East"},
    {sceneName(kSceneStairsCorridor), "Stairs", "Stairs"},
    {sceneName(kSceneBedroom), "Master Bedroom", "Master Bedroom"},
    {sceneName(kSceneDiningRoom), "Dining Room", "Dining Room"},
    {sceneName(kSceneArrival), "Hall", "Hall"},
    {sceneName(kSceneKidRoom), "Bedroom2", "Bedroom2"},
    {sceneName(kSceneSecondLivingRoom), "Livingroom", "LivingRoom"},
    {sceneName(kSceneStudy), "Study Room", "Study Room"},
    {sceneName(kSceneClosetHiding), "Utility Room", "Utility Room"},
    {sceneName(kSceneUnderBed), "UnderBed", "UnderBed"},
    {sceneName(kSceneUtilityRoom), "Utility Room", "Utility Room"},
    {sceneName(kSceneLaterDiningRoom), "Dining Room", "Dining Room"},
    {sceneName(kSceneHallKill), "Hall", "Hall"},
};

}  // namespace scripts
