/*
 * Sets up the title screen: it registers each title actor type and the logo type through
 * addFrontEndType on the title atlas, adds the Title_Sky background, and rebuilds scene 42 as nine
 * named layers in front of a sky layer that shows that background, with two placed actors and its
 * script. It then adds the game attributes the title reads, plus six lists for each of four save
 * slots.
 */
#include "FrontEnd.h"

#include <string>
#include "AtlasIds.h"

namespace gen {

namespace {
constexpr int kTitleLogoType = 9791;
constexpr int kTitleSky = 9735;  // below the front end's sprites (9740 and up)

// The actor types of the title: id, name, size, colour, animations, with a script.
struct TitleType {
  // One row of kTitleTypes; scripted is passed straight on to addFrontEndType.
  int id;
  const char* name;
  int width, height;
  uint32_t color;
  std::vector<std::string> animations;
  bool scripted;
};

const std::vector<TitleType> kTitleTypes = {
    {960, "CameraActor", 4, 4, 0x00000000, {"Animation 0"}, false},
    {335, "Clouds", 160, 30, 0xFF505868, {"Animation 0"}, false},
    {331, "House", 200, 180, 0xFF3A3040, {"Animation 0"}, false},
    {333, "Tree", 120, 320, 0xFF182018, {"Animation 0"}, false},
    {944, "HouseLight1", 14, 18, 0xFFE0C060, {"Animation 0"}, false},
    {946, "HouseLight2", 14, 18, 0xFFE0C060, {"Animation 0"}, false},
    {948, "HouseLight3", 14, 18, 0xFFE0C060, {"Animation 0"}, false},
    {368, "WindowGhost", 14, 18, 0xFFD0D0D0, {"Animation 0"}, false},
    {417, "Trees", 480, 120, 0xFF10180F, {"Animation 0"}, false},
    {950, "HouseFence", 180, 24, 0xFF281E18, {"Animation 0"}, false},
    {1201, "Creature", 10, 14, 0xFF3C4A38, {"Animation 0"}, false},
    {1196, "Skull", 24, 24, 0xFFE8E0D0, {"Animation 0"}, false},
    {337, "Vignette", 480, 270, 0x40000000, {"Animation 0"}, false},
    {77, "NewGameButton", 90, 18, 0xFF6A5A48, {"Animation 0", "Animation 1"}, true},
    {42, "ContinueButton", 90, 18, 0xFF6A5A48, {"Animation 0", "Animation 1"}, true},
    {769, "SettingsButton", 40, 18, 0xFF6A5A48, {"Animation 0", "Hover"}, true},
    {1139, "CreditsButton", 40, 18, 0xFF6A5A48, {"Animation 0", "Hover"}, true},
    {771, "QuitButton", 90, 18, 0xFF6A5A48, {"Animation 0", "Animation 1"}, true},
    {775, "OptionBox", 24, 12, 0xFF586878, {"On", "Off"}, true},
    {779, "BrightnessUp", 12, 12, 0xFF586878, {"Animation 0"}, true},
    {781, "BrightnessDown", 12, 12, 0xFF586878, {"Animation 0"}, true},
    {433, "YesButton", 40, 16, 0xFF487048, {"Animation 0", "Hover"}, true},
    {435, "NoButton", 40, 16, 0xFF704848, {"Animation 0", "Hover"}, true},
    {773, "SlotBox", 380, 26, 0xFF484058, {"Animation 0", "Hover"}, false},
    {777, "CloseButton", 24, 24, 0xFF804040, {"Animation 0", "Hover"}, false},
    {937, "DeleteButton", 18, 18, 0xFF803030, {"Animation 0", "Hover"}, false},
};
}  // namespace

void addTitleScreen(GameDescription& g) {
  for (const auto& t : kTitleTypes)
    addFrontEndType(g, t.id, t.name, t.width, t.height, t.color, t.animations, t.scripted, kTitleAtlas);
  addFrontEndType(g, kTitleLogoType, "TitleLogo", 200, 40, 0xFFC8B890, {"Animation 0"}, false, kTitleAtlas);

  BackgroundDesc sky;
  sky.id = kTitleSky;
  sky.name = "Title_Sky";
  sky.atlas = kIntroAtlas;
  sky.durations = {0};
  sky.color = 0xFF181828;
  sky.label = "Title";
  g.backgrounds.push_back(sky);

  SceneDesc& s = sceneWithId(g, 42);
  // Scene 42 uses 15 by 15 tiles, the tile size of the menu tileset.
  s.tileWidth = s.tileHeight = 15;
  // Order 0 is the frontmost layer.
  const char* names[] = {"Menu3", "Menu2", "Tiles", "Menu1", "Tree", "Lights", "Trees", "House", "Clouds"};
  // The layers are rebuilt from scratch, so any layers scene 42 held before are dropped.
  s.layers.clear();
  int order = 0;
  // Layer ids are 20 plus the order, so Menu3 is 20 at the front and Clouds is 28.
  for (const char* name : names) s.layers.push_back({20 + order, name, order}), ++order;
  // The sky layer comes last, at order 9, behind every named layer, and its id 30 stays clear of
  // 20 to 28.
  s.layers.push_back({30, "Sky", order, true, kTitleSky, 0, 0});
  // The last number of each actor is a layer id from the loop above: 23 is Menu1 (order 3) and 24
  // is Tree (order 4).
  s.actors = {{1, kTitleLogoType, 140, 20, 23}, {3, 337, 0, 0, 24}};
  s.atlases = {kIntroAtlas};
  attachSceneScript(g, s);

  // Each attribute is handed to addAttributeOnce; LockPuzzleList starts with six pairs whose
  // second value is "0".
  for (GameAttributeDesc a : std::vector<GameAttributeDesc>{
           {"text", "BackgroundMusic", "none"},
           {"bool", "Zooming", "false"},
           {"bool", "OPT_Path", "false"},
           {"bool", "TutorialEnabled", "true"},
           {"bool", "ItemPickupSFXAlt", "false"},
           {"number", "GameOverHint", "0"},
           {"list", "Inventory", "", {}},
           {"list", "Inventory2", "", {}},
           {"list", "Inventory3", "", {}},
           {"list", "Inventory4", "", {}},
           {"list", "LockPuzzleList", "", {{"0", "0"}, {"1", "0"}, {"2", "0"}, {"3", "0"}, {"4", "0"}, {"5", "0"}}},
       })
    addAttributeOnce(g, a);
  // Slot 2, for example, gets Slot2Inv1 to Slot2Inv4, SaveSlot2LockList and SaveSlot02DeathsCount.
  for (int slot = 0; slot < 4; ++slot) {
    const std::string n = std::to_string(slot);
    for (int page = 1; page <= 4; ++page)
      addAttributeOnce(g, {"list", "Slot" + n + "Inv" + std::to_string(page), "", {}});
    addAttributeOnce(g, {"list", "SaveSlot" + n + "LockList", "", {}});
    addAttributeOnce(g, {"list", "SaveSlot0" + n + "DeathsCount", "", {}});
  }
}

}  // namespace gen
