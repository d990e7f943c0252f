/*
 * Declares the inventory, encounter and corridor behaviours, creates the actor types and sprites
 * for the HUD, item icons, pop-ups and death effects, and adds the game attributes for inventory
 * pages, save slots and puzzle state. addInventoryBehaviours runs these in order: behaviour
 * declarations, then actor types whose snippets attach those behaviours by id, then attributes.
 * Each actor type is built by addType, which also creates a sprite sheet on the common atlas with
 * one single-frame animation per named look. The item icons, the examine view's looks and the
 * pop-up picture's looks come from the inventory catalogue, one per row, in catalogue order.
 */
#include "InventoryBehaviours.h"

#include <string>
#include <utility>

#include "AtlasIds.h"
#include "DescriptionEdits.h"
#include "DesignedBehaviours.h"
#include "InventoryCatalogue.h"
#include "SlotRecord.h"

namespace gen {

namespace {

// The attribute takes the given kind, index, script field name and display name; the last two
// members are always false and empty here.
AttributeDesc attr(const char* type, int id, const char* field, const char* display) {
  return {type, id, field, display, false, ""};
}

// fields and kinds are parallel lists: attribute i gets fields[i] and kinds[i], with i as its id,
// so kinds needs at least as many entries as fields. For example, Inv_Item_B has one field,
// _ObjectName, of kind text, with id 0.
BehaviorDesc behaviour(int id, const char* name, const char* className, const char* type,
                       std::vector<std::pair<const char*, const char*>> fields, std::vector<const char*> kinds) {
  BehaviorDesc b;
  b.id = id;
  b.name = name;
  b.className = className;
  b.type = type;
  for (size_t i = 0; i < fields.size(); ++i)
    b.attributes.push_back(attr(kinds[i], static_cast<int>(i), fields[i].first, fields[i].second));
  return b;
}

void addDefinitions(GameDescription& g) {
  // The scene inventory behaviour has 31 fields and 31 kinds, matched by position, so _MapInv2
  // (third) is a map, _Image (eighteenth) an image and _CameraActor (twenty-sixth) an actor. A new
  // field needs its kind inserted at the same position.
  g.behaviors.push_back(behaviour(kInventoryBehaviour, "Inventory_Behaviour", "scripts.Design_86_86_InventoryBehaviour",
                                  "scene",
                                  {{"_ItemSlot", "ItemSlot"},
                                   {"_Counter", "Counter"},
                                   {"_MapInv2", "Map_Inv"},
                                   {"_RemovedItemFromInv1", "RemovedItemFromInv1"},
                                   {"_Invslot", "Inv_slot"},
                                   {"_CutsceneWasFalse", "CutsceneWasFalse"},
                                   {"_RemovedItemFromInv2", "RemovedItemFromInv2"},
                                   {"_ShowItemSlot1InUse", "ShowItemSlot1InUse"},
                                   {"_ShowItemSlot2InUse", "ShowItemSlot2InUse"},
                                   {"_TileRow", "TileRow"},
                                   {"_TileColumn", "TileColumn"},
                                   {"_XGrowthFactor", "XGrowthFactor"},
                                   {"_YGrowthFactor", "YGrowthFactor"},
                                   {"_ScreenResX", "ScreenResX"},
                                   {"_ScreenResY", "ScreenResY"},
                                   {"_XGrowthPercentage", "XGrowthPercentage"},
                                   {"_YGrowthPercentage", "YGrowthPercentage"},
                                   {"_Image", "Image"},
                                   {"_ImageInstance", "ImageInstance"},
                                   {"_ImageInstance2", "ImageInstance2"},
                                   {"_Debug", "Debug"},
                                   {"_PercentageOriginX", "PercentageOriginX"},
                                   {"_PercentageOriginY", "PercentageOriginY"},
                                   {"_RemovedItemFromInv3", "RemovedItemFromInv3"},
                                   {"_ShowItemSlot3InUse", "ShowItemSlot3InUse"},
                                   {"_CameraActor", "CameraActor"},
                                   {"_ZoomFactor", "ZoomFactor"},
                                   {"_ZoomFollowEnabled", "ZoomFollowEnabled"},
                                   {"_ZoomTransitionOffsetX", "ZoomTransitionOffsetX"},
                                   {"_ZoomFrames", "ZoomFrames"},
                                   {"_TempDeathCounter", "TempDeathCounter"}},
                                  {"number",  "number", "map",    "boolean", "number",  "boolean", "boolean", "boolean",
                                   "boolean", "number", "number", "number",  "number",  "number",  "number",  "number",
                                   "number",  "image",  "image",  "image",   "boolean", "number",  "number",  "boolean",
                                   "boolean", "actor",  "number", "boolean", "number",  "number",  "number"}));
  // This actor behaviour reuses several field names from the scene behaviour above but numbers
  // them by its own order, so _Counter is attribute 3 here and attribute 1 there; _DummyActor is
  // an actortype.
  g.behaviors.push_back(behaviour(kInvMgmtBehaviour, "Inv_Mgmt_Behaviour", "scripts.Design_63_63", "actor",
                                  {{"_Invslot", "Inv_slot"},
                                   {"_noemptyslots", "no_empty_slots"},
                                   {"_DummyActor", "Dummy_Actor"},
                                   {"_Counter", "Counter"},
                                   {"_RemovedItemFromInv1", "RemovedItemFromInv1"},
                                   {"_MapInv", "Map_Inv"},
                                   {"_CutsceneWasFalse", "CutsceneWasFalse"},
                                   {"_RemovedItemFromInv2", "RemovedItemFromInv2"},
                                   {"_ShowItemSlot1InUse", "ShowItemSlot1InUse"},
                                   {"_ShowItemSlot2InUse", "ShowItemSlot2InUse"},
                                   {"_RemovedItemFromInv3", "RemovedItemFromInv3"},
                                   {"_ShowItemSlot3InUse", "ShowItemSlot3InUse"}},
                                  {"number", "boolean", "actortype", "number", "boolean", "map", "boolean", "boolean",
                                   "boolean", "boolean", "boolean", "boolean"}));
  g.behaviors.push_back(behaviour(
      kHudBuilderBehaviour, "HudBuilder", "scripts.Design_186_186", "actor",
      {{"_Invslot", "Inv_slot"}, {"_noemptyslots", "no_empty_slots"}, {"_Counter", "Counter"}, {"_MapInv", "Map_Inv"}},
      {"number", "boolean", "number", "map"}));
  g.behaviors.push_back(behaviour(kInvItemBehaviour, "Inv_Item_B", "scripts.Design_245_245_InvItemB", "actor",
                                  {{"_ObjectName", "ObjectName"}}, {"text"}));
  // Declared with empty lists, so this behaviour has no attributes.
  g.behaviors.push_back(behaviour(kExamineViewBehaviour, "InventoryObjectBig_B",
                                  "scripts.Design_243_243_InventoryObjectBigB", "actor", {}, {}));
  g.behaviors.push_back(behaviour(kEncountersBehaviour, "Encounters", "scripts.Design_541_541_Encounters", "scene",
                                  {{"_EncounterTimer", "EncounterTimer"},
                                   {"_EncounterChance", "EncounterChance"},
                                   {"_ChaseTimer", "ChaseTimer"},
                                   {"_ChaseJustStarted", "ChaseJustStarted"},
                                   {"_MaxEncounterChance", "MaxEncounterChance"}},
                                  {"number", "number", "number", "boolean", "number"}));
  g.behaviors.push_back(behaviour(kCorridorPaintingBehaviour, "Corridor002_Behaviour",
                                  "scripts.Design_158_158_Corridor002Behaviour", "scene",
                                  {{"_Painting", "Painting"},
                                   {"_RandomTimer", "RandomTimer"},
                                   {"_RandomOpacity", "RandomOpacity"},
                                   {"_Light", "Light"},
                                   {"_Shadow", "Shadow"},
                                   {"_Ghost", "Ghost"}},
                                  {"actor", "number", "number", "actor", "actor", "actor"}));
}

// ---- Actor types -----------------------------------------------------------------
AnimationDesc frame(int id, std::string name, int width, int height) {
  // Every look made by addType comes from here: one frame the full size of the actor, with the
  // same duration 100.
  AnimationDesc a;
  a.id = id;
  a.name = std::move(name);
  a.frameWidth = width;
  a.frameHeight = height;
  a.durations = {100};
  return a;
}

// Creates a sprite with id sprite and an actor type with id type that uses it. Both ids are in the
// resource id space that checkUniqueIds checks, so neither may clash with any other resource.
// Animations get ids 0, 1, 2 in list order, so in {"Active", "Inactive", "Pressed"} Pressed is 2.
// group defaults to 3; the item icons pass kItemIconGroup.
void addType(GameDescription& g, int type, int sprite, const char* name, int width, int height, uint32_t color,
             std::vector<std::string> animations = {"Animation 0"}, std::vector<SnippetDesc> snippets = {},
             int group = 3) {
  // The sheet's name is "Sheet" plus the type name, for example SheetPainting; its animation list
  // starts empty and the loop below fills it.
  SpriteDesc s{sprite, std::string("Sheet") + name, kCommonAtlas, 0, color, {}, true};
  for (size_t i = 0; i < animations.size(); ++i)
    s.animations.push_back(frame(static_cast<int>(i), animations[i], width, height));
  g.sprites.push_back(s);
  ActorTypeDesc t;
  t.id = type;
  t.name = name;
  t.atlas = kCommonAtlas;
  t.sprite = sprite;
  t.gid = group;
  t.snippets = std::move(snippets);
  g.actorTypes.push_back(t);
}

// Cycles through eight colours by index, so catalogue row 8 repeats row 0's colour; row 10 gives
// 10 % 8 = 2, which is 0xFF5070D0.
uint32_t iconColor(size_t i) {
  static constexpr uint32_t kColors[] = {0xFFD05050, 0xFF50B070, 0xFF5070D0, 0xFFD0B050,
                                         0xFFA060C0, 0xFF50C0C0, 0xFFD08050, 0xFF90A0B0};
  return kColors[i % (sizeof kColors / sizeof kColors[0])];
}

void addActorTypes(GameDescription& g) {
  std::vector<std::string> items;
  // Item names in catalogue order; they become the examine view's looks and the pop-up picture's
  // looks below.
  for (const auto& row : scripts::kit::INVENTORY_CATALOGUE) items.emplace_back(row.item);

  // The HUD builder carries the HudBuilder behaviour, 186; InventoryRoom places it on its HUD1
  // layer.
  addType(g, kHudBuilderType, 9080, "HudBuilder", 4, 4, 0x00000000, {"Animation 0"}, {attach(kHudBuilderBehaviour)});
  addType(g, 305, 9081, "InventoryBar", 480, 50, 0x40181410);
  addType(g, 238, 9082, "ArrowBack", 16, 24, 0xFFC8C0B0, {"Active", "Inactive", "Pressed"});
  addType(g, 240, 9083, "ArrowForward", 16, 24, 0xFFC8C0B0, {"Active", "Inactive", "Pressed"});
  addType(g, 307, 9084, "PauseButton", 40, 40, 0xFF807060);
  // The examine view's own look, which a HUD rebuild may show while nothing is held (the
  // engine's pooling fade brings a reused view back to full opacity), is empty; each
  // item's look shows that item.
  std::vector<std::string> views = {"Empty"};
  // Look 0 is Empty and catalogue item k becomes look k+1, so look ids depend on the catalogue
  // order.
  views.insert(views.end(), items.begin(), items.end());
  addType(g, 415, 9085, "ExamineView", 40, 40, 0xFFE0E0C0, views,
          {attach(kExamineViewBehaviour), attach(kInvMgmtBehaviour)});
  // addType just pushed this sprite, so back() is the examine view's sheet and front() its Empty
  // look, which gets kNothingShown as its colour.
  g.sprites.back().animations.front().color = kNothingShown;
  addType(g, 960, 9086, "CameraActor", 4, 4, 0x00000000);
  addType(g, 845, 9087, "PopupFrame", 40, 40, 0xE0302820);
  // The pop-up's picture shows "<item>_Inv" of the item that came in.
  std::vector<std::string> pictures = {"Animation 0"};
  // Look 0 stays Animation 0, and catalogue item k becomes look k+1, named after the item plus
  // "_Inv".
  for (const auto& item : items) pictures.push_back(item + "_Inv");
  addType(g, 160, 9088, "PopupPicture", 24, 24, 0xFFE0C080, pictures);
  addType(g, 279, 9089, "SaveNotice", 80, 20, 0xC0E0E0E0);
  addType(g, 1073, 9090, "DeathEdge", 64, 64, 0xC0200000);
  addType(g, 990, 9091, "DeathOverlay", 64, 72, 0xFF600000);
  addType(g, 992, 9092, "DeathMark", 48, 48, 0xE0A00000);
  addType(g, 1001, 9093, "DeathSlash", 160, 40, 0xF0C00000);
  addType(g, 266, 9094, "Painting", 40, 50, 0xFF806040, {"Normal", "Evil"});
  addType(g, 110, 9095, "Ghost", 40, 40, 0xC0D0D0FF);
  // Both pickups carry only Inv_Mgmt_Behaviour; InventoryRoom places them on its Scene2 layer.
  addType(g, kHammerPickupType, 9097, "HammerPickup", 24, 24, 0xFFB08040, {"Animation 0"}, {attach(kInvMgmtBehaviour)});
  addType(g, kScrewdriverPickupType, 9096, "ScrewdriverPickup", 24, 24, 0xFF40B0B0, {"Animation 0"},
          {attach(kInvMgmtBehaviour)});
  // Each catalogue row gives one 28 by 28 icon type with sprite id 9400 plus the row index, so row
  // 3 uses sprite 9403. Icons go in kItemIconGroup and carry Inv_Item_B, with attribute 0
  // (_ObjectName) set to the item name, plus Inv_Mgmt_Behaviour.
  for (size_t i = 0; i < std::size(scripts::kit::INVENTORY_CATALOGUE); ++i) {
    const auto& row = scripts::kit::INVENTORY_CATALOGUE[i];
    // The journal's icon is a type of its own elsewhere in the game; here it is an icon
    // like the others.
    addType(g, row.iconType, 9400 + static_cast<int>(i), row.item, 28, 28, iconColor(i), {"Animation 0", "Animation 1"},
            {attach(kInvItemBehaviour, {{"0", row.item}}), attach(kInvMgmtBehaviour)}, kItemIconGroup);
  }
}

// ---- Game attributes -------------------------------------------------------------
void addAttributes(GameDescription& g) {
  using scripts::kit::SlotValue;
  // Each save-slot key becomes a game attribute whose type and default follow its kind. Text keys
  // start as "none" and integers as 0; any other kind falls to the default branch as a bool
  // starting false.
  for (const auto& key : scripts::kit::SLOT_KEYS) {
    switch (key.kind) {
      case SlotValue::Text: addAttributeOnce(g, {"text", key.name, "none"}); break;
      case SlotValue::Integer: addAttributeOnce(g, {"number", key.name, "0"}); break;
      default: addAttributeOnce(g, {"bool", key.name, "false"}); break;
    }
  }
  // Four inventory pages, each an empty list.
  for (const char* page : {"Inventory", "Inventory2", "Inventory3", "Inventory4"})
    addAttributeOnce(g, {"list", page, ""});
  GameAttributeDesc xs{"list", "InventoryX", ""}, ys{"list", "InventoryY", ""};
  // Eight slot positions. x runs 80, 118, 156 and so on in steps of 38, up to slot 7 at 80 + 38 *
  // 7 = 346, while every y is 238.
  for (int i = 0; i < 8; ++i) {
    xs.items.push_back({std::to_string(i), std::to_string(80 + 38 * i)});
    ys.items.push_back({std::to_string(i), "238"});
  }
  addAttributeOnce(g, xs);
  addAttributeOnce(g, ys);
  GameAttributeDesc lock{"list", "LockPuzzleList", ""};
  // Six lock puzzle entries keyed 0 to 5, all starting at 0.
  for (int i = 0; i < 6; ++i) lock.items.push_back({std::to_string(i), "0"});
  addAttributeOnce(g, lock);
  // Four save slots, 0 to 3. For example, slot 2 gets SaveSlot2, Slot2Inv1 to Slot2Inv4,
  // SaveSlot2LockList and SaveSlot02DeathsCount.
  for (int slot = 0; slot < 4; ++slot) {
    const std::string n = std::to_string(slot);
    addAttributeOnce(g, {"map", "SaveSlot" + n, ""});
    for (int page = 1; page <= 4; ++page) addAttributeOnce(g, {"list", "Slot" + n + "Inv" + std::to_string(page), ""});
    addAttributeOnce(g, {"list", "SaveSlot" + n + "LockList", ""});
    addAttributeOnce(g, {"list", "SaveSlot0" + n + "DeathsCount", ""});
  }
  // The game-over scene also adds GameOverHint, with the same type and default. Each element is a
  // copy, so it can be moved into addAttributeOnce.
  for (GameAttributeDesc a : std::vector<GameAttributeDesc>{
           {"text", "ShowItem_Animation", "none"},
           {"bool", "ZoomAvailable", "false"},
           {"bool", "Zooming", "false"},
           {"bool", "ItemPickupSFXAlt", "false"},
           {"number", "GameOverHint", "0"},
       })
    addAttributeOnce(g, std::move(a));
}

}  // namespace

// Behaviour declarations are pushed first, then the actor types and sprites, then the game
// attributes.
void addInventoryBehaviours(GameDescription& g) {
  addDefinitions(g);
  addActorTypes(g);
  addAttributes(g);
}

}  // namespace gen
