/*
 * Adds the designed behaviours with their attribute lists, the placeholder sprites and actor types
 * those behaviours use, and the game attributes they read. Every step appends to the
 * GameDescription without looking for entries already there. addDesignedBehaviours runs the three
 * steps. Actor types refer to behaviours only by id through attach(). roomLayers and roomLayer
 * share one fixed layer array, so a layer's id is its array index, and the display order runs the
 * other way.
 */
#include "DesignedBehaviours.h"

#include <utility>

#include "AtlasIds.h"

namespace gen {

namespace {

// ---- Behaviour definitions --------------------------------------------------------
// Attribute rows: kind, field name, display name.
struct AttributeRow {
  // Element kind of the attribute, such as "number", "actor" or "actortype".
  const char* type;
  const char* field;
  const char* display;
};

// Attribute ids follow row order from 0. The field becomes the attribute's name and the display
// text its full name. Each attribute is visible and has an empty default, and attachedEvent keeps
// its false default.
BehaviorDesc behaviour(int id, const char* name, const char* className, const char* type,
                       std::vector<AttributeRow> rows) {
  BehaviorDesc b;
  b.id = id;
  b.name = name;
  b.className = className;
  b.type = type;
  int n = 0;
  for (auto& r : rows) b.attributes.push_back({r.type, n++, r.field, r.display, false, ""});
  return b;
}

// Six rows shared by two dialog behaviours. The full dialog behaviour appends four more rows after
// them, so ids 0–5 mean the same attribute in both.
const std::vector<AttributeRow> kDialogAttributes = {
    {"number", "_DialogTimer", "DialogTimer"},      {"number", "_DialogTimer2", "DialogTimer2"},
    {"boolean", "_DialogBoxOpen", "DialogBoxOpen"}, {"actor", "_DialogBox", "DialogBox"},
    {"boolean", "_Transitioning", "Transitioning"}, {"boolean", "_ShowCutsceneDialog", "ShowCutsceneDialog"},
};

void addDefinitions(GameDescription& g) {
  // The shared list is copied, so the extra rows get ids 6 to 9 only in this behaviour.
  auto dialog = kDialogAttributes;
  dialog.push_back({"boolean", "_DialogArrowExists", "DialogArrowExists"});
  dialog.push_back({"font", "_DialogsTextFont", "DialogsTextFont"});
  dialog.push_back({"number", "_RandDialogNumber", "RandDialogNumber"});
  dialog.push_back({"number", "_DialogBoxX", "DialogBox_X"});
  // randomFade serves the shadow and studio light behaviours, and flicker serves the three flicker
  // behaviours. Their first four rows are alike, so ids 0–3 match across all five.
  const std::vector<AttributeRow> randomFade = {{"actor", "_Shadow", "Shadow"},
                                                {"actor", "_Light", "Light"},
                                                {"number", "_RandomTimer", "RandomTimer"},
                                                {"number", "_RandomOpacity", "RandomOpacity"},
                                                {"number", "_Random1", "Random1"},
                                                {"number", "_RandomTime", "RandomTime"},
                                                {"number", "_RandomX", "RandomX"},
                                                {"number", "_RandomY", "RandomY"}};
  const std::vector<AttributeRow> flicker = {{"actor", "_Shadow", "Shadow"},
                                             {"actor", "_Light", "Light"},
                                             {"number", "_RandomTimer", "RandomTimer"},
                                             {"number", "_RandomOpacity", "RandomOpacity"}};
  // Three behaviours share the name "Dialog_Behaviour" and differ only in id, class and
  // attributes.
  g.behaviors.push_back(
      behaviour(kDialogBehaviour, "Dialog_Behaviour", "scripts.Design_52_52_DialogBehaviour", "scene", dialog));
  g.behaviors.push_back(
      behaviour(kSimpleDialogBehaviour, "Dialog_Behaviour", "scripts.Design_356_356", "scene", kDialogAttributes));
  g.behaviors.push_back(behaviour(kDialogTimerBehaviour, "Dialog_Behaviour", "scripts.Design_62_62", "scene",
                                  {{"number", "_DialogTimer", "DialogTimer"},
                                   {"text", "_asd", "asd"},
                                   {"number", "_DialogTimer2", "DialogTimer2"}}));
  g.behaviors.push_back(behaviour(kCustomCursorBehaviour, "CustomCursor", "scripts.Design_681_681_CustomCursor",
                                  "scene",
                                  {{"actortype", "_CustomCursor", "Custom Cursor"},
                                   {"number", "_XOffset", "X-Offset"},
                                   {"number", "_YOffset", "Y-Offset"},
                                   {"actor", "_CursorActor", "Cursor Actor"},
                                   {"text", "_CursorMode", "Cursor Mode"},
                                   {"actor", "_CursorActor2", "Cursor Actor2"},
                                   {"boolean", "_CursorON", "CursorON"},
                                   {"number", "_CursorOpacity", "CursorOpacity"},
                                   {"boolean", "_CursorGreyedOut", "CursorGreyedOut"}}));
  g.behaviors.push_back(behaviour(kHeartbeatBehaviour, "Heartbeat", "scripts.Design_387_387_Heartbeat", "scene",
                                  {{"actor", "_Shadow", "Shadow"},
                                   {"actortype", "_ShadowType", "ShadowType"},
                                   {"boolean", "_Fading", "Fading"},
                                   {"boolean", "_UseShadow", "UseShadow"},
                                   {"actor", "_HeartBeatShadow", "HeartBeatShadow"}}));
  g.behaviors.push_back(behaviour(kNoiseBehaviour, "NoiseB", "scripts.Design_459_459_NoiseB", "scene",
                                  {{"boolean", "_NoiseEnabled", "NoiseEnabled"},
                                   {"number", "_NoiseOpacity", "NoiseOpacity"},
                                   {"actor", "_NoiseActor", "NoiseActor"}}));
  g.behaviors.push_back(
      behaviour(kRandomShadowBehaviour, "ShadowBehaviour", "scripts.Design_180_180", "scene", randomFade));
  g.behaviors.push_back(behaviour(kStudioLightBehaviour, "StudioLightBehaviour",
                                  "scripts.Design_174_174_StudioLightBehaviour", "scene", randomFade));
  // One of the two "actor" behaviours here, alongside LightTest. addActorTypes attaches both to
  // placeholder types; all the others are scene behaviours.
  g.behaviors.push_back(behaviour(kLivingRoomShadowBehaviour, "LivingRoomShadBehav",
                                  "scripts.Design_156_156_LivingRoomShadBehav", "actor",
                                  {{"number", "_Random1", "Random1"},
                                   {"number", "_RandomX", "RandomX"},
                                   {"number", "_RandomY", "RandomY"},
                                   {"number", "_RandomTime", "RandomTime"}}));
  g.behaviors.push_back(behaviour(kFlickerBehaviour, "LightFlicker", "scripts.Design_178_178", "scene", flicker));
  g.behaviors.push_back(behaviour(kBasementLightBehaviour, "Basement1LightBehaviour",
                                  "scripts.Design_176_176_Basement1LightBehaviour", "scene", flicker));
  g.behaviors.push_back(behaviour(kCorridorLightBehaviour, "Corridor1_Light_Behaviour",
                                  "scripts.Design_154_154_Corridor1LightBehaviour", "scene", flicker));
  g.behaviors.push_back(behaviour(
      kLightTestBehaviour, "LightTest", "scripts.Design_146_146_LightTest", "actor",
      {{"number", "_Random1", "Random1"}, {"number", "_Random2", "Random2"}, {"number", "_Random3", "Random3"}}));
  g.behaviors.push_back(
      behaviour(kLensBehaviour, "Lense_v01", "scripts.Design_144_144_Lensev01", "scene",
                {{"actor", "_Focus", "Focus"}, {"actor", "_Lens", "Lens"}, {"number", "_Counter", "Counter"}}));
  // An empty row list gives a behaviour with no attributes.
  g.behaviors.push_back(behaviour(kDiningRoomBehaviour, "DiningRoomBehaviour",
                                  "scripts.Design_224_224_DiningRoomBehaviour", "scene", {}));
}

// ---- Actor types the behaviours create, and the sample rooms' own -----------------
// One single-animation placeholder sprite each (sprite id = placeholder id).
struct TypeRow {
  int type;
  int sprite;  // an existing sprite of the game data, or a placeholder made here
  const char* name;
  // frames is also the number across, so every sheet is a single row of frames.
  int width, height, frames;
  uint32_t color;
  int atlas;  // every room's pieces in the common atlas, one room's in the rooms atlas
};

// Each row yields one sprite and one actor type. The sprite ids 9060–9075 are fixed here rather
// than searched for.
constexpr TypeRow kTypes[] = {
    {445, 9060, "DialogPanel", 380, 60, 1, 0xE0281C14, kCommonAtlas},
    {964, 9061, "DialogArrow", 12, 12, 2, 0xFFE0D0A0, kCommonAtlas},
    {1158, 9062, "Cursor", 12, 12, 1, 0xFFE04020, kCommonAtlas},
    {1160, 9063, "CursorHotspot", 12, 12, 1, 0xFF20C0E0, kCommonAtlas},
    {988, 9064, "HeartbeatShadow", 480, 270, 1, 0x90600000, kCommonAtlas},
    {225, 9065, "FilmNoise", 240, 135, 3, 0x18FFFFFF, kCommonAtlas},
    {294, 9066, "GarageShadow", 480, 270, 1, 0x60000000, kRoomsAtlas},
    {296, 9067, "StudioShadow", 480, 270, 1, 0x60000000, kRoomsAtlas},
    {292, 9068, "BasementShadow", 480, 270, 1, 0x60000000, kRoomsAtlas},
    {290, 9069, "BasementLight", 64, 64, 1, 0x80FFE090, kRoomsAtlas},
    {253, 9070, "CorridorShadow", 480, 270, 1, 0x60000000, kRoomsAtlas},
    {251, 9071, "CorridorLight", 64, 64, 1, 0x80FFE090, kRoomsAtlas},
    {kRoomShadowType, 9072, "RoomShadow", 480, 270, 1, 0x40000000, kRoomsAtlas},
    {kLampType, 9073, "Lamp", 48, 48, 1, 0xC0FFE090, kRoomsAtlas},
    {kShadowedWallType, 9074, "ShadowedWall", 96, 96, 1, 0x80203040, kRoomsAtlas},
    {kWaveringLampType, 9075, "WaveringLamp", 32, 32, 1, 0xC0FFD070, kRoomsAtlas},
};

// For each row, builds one animation of row.frames frames at 100 ms each in a plain sprite, then a
// type that points at that sprite.
void addActorTypes(GameDescription& g) {
  for (const auto& row : kTypes) {
    AnimationDesc a;
    a.id = 0;
    a.name = "Animation 0";
    a.frameWidth = row.width;
    a.frameHeight = row.height;
    a.frames = row.frames;
    a.across = row.frames;
    // For example, DialogArrow's 2 frames give the durations {100, 100}.
    a.durations.assign(static_cast<size_t>(row.frames), 100);
    // The final true marks the sprite plain, so its frames are a flat colour rather than labelled.
    g.sprites.push_back({row.sprite, std::string("Sheet") + row.name, row.atlas, 0, row.color, {a}, true});
    ActorTypeDesc t;
    t.id = row.type;
    t.name = row.name;
    t.atlas = row.atlas;
    t.sprite = row.sprite;
    // Only these two placed types carry behaviours, each one disabled-free and without configured
    // values.
    if (row.type == kShadowedWallType) t.snippets = {attach(kLivingRoomShadowBehaviour)};
    if (row.type == kWaveringLampType) t.snippets = {attach(kLightTestBehaviour)};
    g.actorTypes.push_back(t);
  }
}

// ---- Game attributes the behaviours read ------------------------------------------
void addAttributes(GameDescription& g) {
  // Each attribute is copied out of the temporary list and moved into the game. These use "bool",
  // as GameAttributeDesc expects, where behaviour attributes use "boolean".
  for (GameAttributeDesc a : std::vector<GameAttributeDesc>{
           {"text", "Examine_Text", "null"},
           {"bool", "Cutscene", "false"},
           {"number", "HeartbeatState", "0"},
           {"number", "HeartbeatCounter", "0"},
           {"number", "Brightness", "100"},
           {"bool", "Vero_Dead", "false"},
           {"bool", "Basement_LightOn", "false"},
           {"bool", "CorridorWire_PickedUp", "false"},
           {"number", "DialogT1", "0"},
           {"number", "DialogT2", "0"},
       })
    g.attributes.push_back(std::move(a));
}

}  // namespace

// Each step appends to its own vectors, and actor types name their behaviours only by id.
void addDesignedBehaviours(GameDescription& g) {
  addDefinitions(g);
  addActorTypes(g);
  addAttributes(g);
}

namespace {
// Back to front; order 0 is the frontmost layer.
constexpr const char* kRoomLayers[] = {"Back",     "Scene1", "Scene2", "Scene3",     "Noise", "HUD1",
                                       "InvItems", "HUD2",   "HUD3",   "PauseLayer", "Cursor"};
// The number of layer names, 11.
constexpr int kRoomLayerCount = static_cast<int>(sizeof kRoomLayers / sizeof kRoomLayers[0]);
}  // namespace

std::vector<LayerDesc> roomLayers() {
  std::vector<LayerDesc> layers;
  // Layer i gets order count−1−i. "Back" (id 0) has order 10, and "Cursor" (id 10) has order 0,
  // the frontmost.
  for (int i = 0; i < kRoomLayerCount; ++i) layers.push_back({i, kRoomLayers[i], kRoomLayerCount - 1 - i});
  return layers;
}

// An exact, case-sensitive name match. The index returned equals the id roomLayers gives that
// layer.
int roomLayer(const std::string& name) {
  for (int i = 0; i < kRoomLayerCount; ++i)
    if (name == kRoomLayers[i]) return i;
  return -1;
}

// The snippet is enabled, and the values are moved in as given.
SnippetDesc attach(int behaviour, std::vector<ValueDesc> values) { return {behaviour, true, std::move(values)}; }

}  // namespace gen
