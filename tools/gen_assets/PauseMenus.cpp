/*
 * Registers the pause menus: two scene behaviours (one with attribute rows for menu state and four
 * save slots, one without), the menu actor types with placeholder sprites and optional event
 * scripts, and two drifter types. It then gives the pause button type a script and a pressed look,
 * forces Can_Save to true and adds a few flags. Last it builds two pause rooms that differ only in
 * id, name and attached behaviours. The pause button step needs type 307 to be in the description
 * already.
 */
#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "AtlasIds.h"
#include "DescriptionEdits.h"
#include "DesignedBehaviours.h"
#include "InventoryBehaviours.h"
#include "SampleRooms.h"

namespace gen {

namespace {

// The id of the behaviour attached to the old pause room; it is declared with no attributes.
constexpr int kOldPauseBehaviour = 51;

// Attribute rows: kind, field name, display name.
BehaviorDesc sceneBehaviour(int id, const char* name, const char* className,
                            const std::vector<std::array<const char*, 3>>& rows) {
  // The descriptor's kind is "scene" and its attribute list starts empty; the rows fill it.
  BehaviorDesc b{id, name, className, "scene", false, {}};
  int n = 0;
  // Each attribute's index is its position in rows, counted from 0, so reordering the rows
  // renumbers the fields.
  for (auto& [type, field, display] : rows) b.attributes.push_back({type, n++, field, display, false, ""});
  return b;
}

// A menu actor type: its placeholder sprite with the animations its script names, and
// its event script (behaviour id = 9500 + row); menu actors are not paused with the
// game, so they answer the pointer in the pause menu.
struct MenuTypeRow {
  int type;
  const char* name;
  int width, height;
  uint32_t color;
  std::vector<std::string> animations;
  // Only scripted rows get an ActorEvents_<type> behaviour and an event snippet id on their type.
  bool scripted;
  bool pausable;
};

// A row's index picks its ids: row i gets sprite 9850 + i and, when scripted, behaviour 9500 + i.
// Example: ResumeButton is row 2, so it gets sprite 9852 and behaviour 9502, named ActorEvents_90.
// Inserting a row shifts the ids of every later row.
const std::vector<MenuTypeRow> kMenuTypes = {
    {381, "PauseShade", 480, 270, 0xFF000000, {"Animation 0"}, false, false},
    {75, "PausePanel", 380, 200, 0xF0281C30, {"Animation 0"}, false, false},
    {90, "ResumeButton", 120, 30, 0xFF506080, {"Animation 0", "Animation 1"}, true, false},
    {92, "SaveButton", 150, 30, 0xFF508060, {"Animation 0", "Animation 1", "Animation 2"}, true, false},
    {94, "QuitButton", 148, 30, 0xFF805050, {"Animation 0", "Animation 1"}, true, false},
    {96, "SaveUnavailable", 150, 30, 0xFF404040, {"Animation 0"}, false, false},
    {773, "SlotBox", 390, 24, 0xFF403850, {"Animation 0", "Hover", "Animation 1"}, true, false},
    {777, "CloseButton", 40, 40, 0xFF803030, {"Inactive", "Pressed"}, true, false},
    {937, "DeleteSlotButton", 24, 24, 0xFF902020, {"Animation 0", "Hover"}, true, false},
    {625, "LockCloseButton", 40, 40, 0xFF803030, {"Inactive", "Pressed"}, true, true},
    {595, "DigitUp", 24, 16, 0xFFC0C0A0, {"Inactive", "Pressed"}, true, true},
    {597, "DigitDown", 24, 16, 0xFFA0A080, {"Inactive", "Pressed"}, true, true},
    {356, "EndButton", 80, 30, 0xFF606060, {"Animation 0"}, true, true},
    {223, "TestItemReceiver", 32, 32, 0xFF8080C0, {"Animation 0"}, true, false},
};

// A pausable actor that drifts right, and one that is not paused with the game.
constexpr int kDrifterType = 9110, kSteadyDrifterType = 9111;

void addMenuTypes(GameDescription& g) {
  int row = 0;
  for (const auto& t : kMenuTypes) {
    const int sprite = 9850 + row;
    // Each sprite is named Sheet plus the type name, sits in the common atlas and takes the row's
    // colour.
    SpriteDesc s{sprite, std::string("Sheet") + t.name, kCommonAtlas, 0, t.color, {}, true};
    // Animation ids follow the order of the names from 0, each a single frame lasting 100 at the
    // type's full size.
    int a = 0;
    for (const auto& name : t.animations) {
      AnimationDesc anim;
      anim.id = a++;
      anim.name = name;
      anim.frameWidth = t.width;
      anim.frameHeight = t.height;
      anim.durations = {100};
      s.animations.push_back(anim);
    }
    g.sprites.push_back(s);
    ActorTypeDesc type;
    type.id = t.type;
    type.name = t.name;
    type.atlas = kCommonAtlas;
    type.sprite = sprite;
    type.pausable = t.pausable;
    if (t.scripted) {
      const int script = 9500 + row;
      const std::string cls = "ActorEvents_" + std::to_string(t.type);
      // The class name and its scripts. path come from the type id, not from the row.
      g.behaviors.push_back({script, cls, "scripts." + cls, "actor", true, {}});
      type.eventSnippetId = std::to_string(script);
    }
    g.actorTypes.push_back(type);
    ++row;
  }
  // The drifters take sprites 9880 and 9881, clear of 9850 to 9863 used by the fourteen rows
  // above. They get no script, and only their pausable flag differs.
  for (auto [id, sprite, name, pausable] :
       {std::tuple{kDrifterType, 9880, "Drifter", true}, {kSteadyDrifterType, 9881, "SteadyDrifter", false}}) {
    AnimationDesc anim;
    anim.name = "Animation 0";
    anim.frameWidth = anim.frameHeight = 16;
    anim.durations = {100};
    g.sprites.push_back({sprite, std::string("Sheet") + name, kCommonAtlas, 0, 0xFFC0A060, {anim}, true});
    ActorTypeDesc type;
    type.id = id;
    type.name = name;
    type.atlas = kCommonAtlas;
    type.sprite = sprite;
    type.pausable = pausable;
    g.actorTypes.push_back(type);
  }
}

// The rooms' pause button (declared with the inventory's HUD) gets its script and the
// looks it shows.
void scriptPauseButton(GameDescription& g) {
  constexpr int kPauseButton = 307, kScript = 9590;
  for (auto& type : g.actorTypes) {
    // Each actor type with id 307 is handled; if none has been declared yet, nothing is added.
    if (type.id != kPauseButton) continue;
    g.behaviors.push_back({kScript, "ActorEvents_307", "scripts.ActorEvents_307", "actor", true, {}});
    type.eventSnippetId = std::to_string(kScript);
    for (auto& sprite : g.sprites) {
      if (sprite.id != type.sprite || sprite.animations.empty()) continue;
      // The first animation is copied before it is renamed, so Pressed keeps the same frames and
      // size and takes id 1, while Inactive keeps its own id.
      AnimationDesc pressed = sprite.animations.front();
      sprite.animations.front().name = "Inactive";
      pressed.id = 1;
      pressed.name = "Pressed";
      sprite.animations.push_back(pressed);
    }
  }
}

}  // namespace

void addPauseMenus(GameDescription& g) {
  const std::vector<std::array<const char*, 3>> rows = {{"actortype", "_PauseMenu", "Pause_Menu"},
                                                        {"actor", "_menu", "menu"},
                                                        {"boolean", "_MenuOnScreen", "Menu_On_Screen"},
                                                        {"actor", "_shadow", "shadow"},
                                                        {"number", "_TileRow", "TileRow"},
                                                        {"number", "_TileColumn", "TileColumn"},
                                                        {"number", "_SelectedSaveSlot", "SelectedSaveSlot"},
                                                        {"boolean", "_SaveConfPromptOpen", "SaveConfPromptOpen"},
                                                        {"boolean", "_SaveMenuOpen", "SaveMenuOpen"},
                                                        {"number", "_SSlot0Deaths", "SSlot0_Deaths"},
                                                        {"text", "_SSlot0Scene", "SSlot0_Scene"},
                                                        {"map", "_SceneNames", "SceneNames"},
                                                        {"text", "_SSlot0Date", "SSlot0_Date"},
                                                        {"text", "_SSlot0PlayTime", "SSlot0_PlayTime"},
                                                        {"number", "_SSlot01Deaths", "SSlot01_Deaths"},
                                                        {"text", "_SSlot01Scene", "SSlot01_Scene"},
                                                        {"text", "_SSlot01Date", "SSlot01_Date"},
                                                        {"text", "_SSlot01PlayTime", "SSlot01_PlayTime"},
                                                        {"number", "_SSlot02Deaths", "SSlot02_Deaths"},
                                                        {"text", "_SSlot02Scene", "SSlot02_Scene"},
                                                        {"text", "_SSlot02Date", "SSlot02_Date"},
                                                        {"text", "_SSlot02PlayTime", "SSlot02_PlayTime"},
                                                        {"number", "_SSlot03Deaths", "SSlot03_Deaths"},
                                                        {"text", "_SSlot03Scene", "SSlot03_Scene"},
                                                        {"text", "_SSlot03Date", "SSlot03_Date"},
                                                        {"text", "_SSlot03PlayTime", "SSlot03_PlayTime"}};
  // The rows give 26 attributes, indices 0 to 25; _SceneNames sits between slot 0's scene and
  // date, so its index is 11.
  g.behaviors.push_back(
      sceneBehaviour(kPauseBehaviour2, "Pause_Behaviour2", "scripts.Design_77_77_PauseBehaviour2", rows));
  g.behaviors.push_back(
      sceneBehaviour(kOldPauseBehaviour, "Pause_Behaviour", "scripts.Design_51_51_PauseBehaviour", {}));
  addMenuTypes(g);
  scriptPauseButton(g);
  // Saving is allowed from the start, as a new game allows it (the save record declares
  // the flag first, false).
  addAttributeOnce(g, {"bool", "Can_Save", "true"});
  // Sets every attribute named Can_Save to true, so one declared earlier with false also ends
  // true.
  for (auto& a : g.attributes)
    if (a.name == "Can_Save") a.value = "true";
  for (GameAttributeDesc a : std::vector<GameAttributeDesc>{
           {"bool", "Zooming", "false"},
           {"bool", "Examining", "false"},
           {"bool", "Inventory_Transitioning", "false"},
       })
    addAttributeOnce(g, std::move(a));

  // The pause room: the room layers on a 15-pixel tile grid (the menu frames' tiles),
  // the dialog and both pause behaviours' rooms, a drifter of each kind.
  SceneDesc s;
  s.id = kPauseRoomScene;
  s.name = "Sample_Pause";
  s.color = 0xFF203028;
  // A 15-pixel square tile grid, which the old room below inherits because it is copied from this
  // one.
  s.tileWidth = s.tileHeight = 15;
  s.layers = roomLayers();
  s.actors = {{1, kDrifterType, 20, 200, roomLayer("Scene2")}, {2, kSteadyDrifterType, 20, 230, roomLayer("Scene2")}};
  s.snippets = {attach(kDialogBehaviour), attach(kInventoryBehaviour), attach(kPauseBehaviour2)};
  g.scenes.push_back(s);

  // The copy keeps the colour, tile size, layers and drifters. Only the id, name and snippets
  // change, and it attaches just the old behaviour, without the dialog or inventory ones.
  SceneDesc old = s;
  old.id = kOldPauseRoomScene;
  old.name = "Sample_OldPause";
  old.snippets = {attach(kOldPauseBehaviour)};
  g.scenes.push_back(old);
}

}  // namespace gen
