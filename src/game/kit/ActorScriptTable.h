#pragma once
// The actor types whose events script is one of the game's creature, scenery and
// placeholder scripts, "scripts.ActorEvents_<id>": the id, what the script does, and
// what the actor is. Plain data, so that the sample data generator gives every type of
// the table its events behaviour from the same rows that register the classes.
//
// Where the classes live:
// - Empty, AlwaysSimulate, Transparent: made from the rows themselves, one class per
//   row (game/actors/PlaceholderActorScripts.cpp).
// - Attributes, AttributesAlwaysSimulate: attribute-only scripts
//   (game/actors/AttributeActorScripts.cpp).
// - Behaviour: one file each (ActorEvents_<id>.cpp, on shared bases where several
//   types act alike).
//
// "A prop of <scene>" is an actor type that the loading road queues for that scene;
// "scene prop" one that only the scenes' own data place.

#include <cstdint>
#include <string>

namespace scripts::kit {

enum class ActorScriptKind {
  Empty,                     // init does nothing
  AlwaysSimulate,            // init makes the actor always simulated
  Transparent,               // init makes the actor fully transparent
  Attributes,                // declares attributes; init does nothing
  AttributesAlwaysSimulate,  // declares attributes; init makes the actor always simulated
  Behaviour,                 // a script with behaviour of its own
};

struct ActorScriptRow {
  int32_t id;
  ActorScriptKind kind;
  const char* what;
};

// The class path of the script of an actor type.
inline std::string actorScriptClass(int32_t id) { return "scripts.ActorEvents_" + std::to_string(id); }

// Whether the row's class is made from the row alone.
constexpr bool madeFromRow(ActorScriptKind kind) {
  return kind == ActorScriptKind::Empty || kind == ActorScriptKind::AlwaysSimulate ||
         kind == ActorScriptKind::Transparent;
}

// The rows, written with the kinds' short names.
namespace actor_script_rows {
using enum ActorScriptKind;
inline constexpr const char* PROP = "scene prop";

// clang-format off
inline constexpr ActorScriptRow ACTOR_SCRIPTS[] = {
    // Empty scripts.
    {75, Empty, "the pause menu's panel"},
    {96, Empty, "a pause menu button"},
    {110, Empty, "the killer portrait's ghost"},
    {154, Empty, "the coat on the hall floor"},
    {225, Empty, "the film-noise overlay"},
    {247, Empty, PROP},
    {251, Empty, "the west corridor's ceiling light"},
    {253, Empty, "the west corridor light's shadow"},
    {255, Empty, "a prop of Scene_Corridor3"},
    {257, Empty, "a prop of Scene_Hall02"},
    {263, Empty, "a prop of Scene_Livingroom1"},
    {268, Empty, "the protection glyph on the portrait"},
    {296, Empty, "the study light's shadow"},
    {301, Empty, PROP},
    {303, Empty, "the inventory bar (the HUD builder)"},
    {305, Empty, "a piece of the inventory HUD"},
    {309, Empty, PROP},
    {320, Empty, PROP},
    {322, Empty, "a prop of Scene_Hall01"},
    {337, Empty, "the title's vignette"},
    {339, Empty, PROP},
    {343, Empty, PROP},
    {348, Empty, PROP},
    {368, Empty, "the ghost in the title house's window"},
    {374, Empty, PROP},
    {376, Empty, PROP},
    {379, Empty, "a prop of Scene_Closet"},
    {381, Empty, "the pause shade, also the vision's flicker overlay"},
    {411, Empty, PROP},
    {419, Empty, "a large journal page"},
    {437, Empty, PROP},
    {439, Empty, PROP},
    {441, Empty, PROP},
    {443, Empty, PROP},
    {445, Empty, "the dialog panel"},
    {447, Empty, PROP},
    {459, Empty, PROP},
    {462, Empty, PROP},
    {521, Empty, PROP},
    {529, Empty, PROP},
    {531, Empty, "a prop of Scene_Livingroom2"},
    {555, Empty, PROP},
    {557, Empty, PROP},
    {559, Empty, "a prop of Scene_Closet"},
    {561, Empty, PROP},
    {563, Empty, "a prop of Scene_Closet"},
    {565, Empty, "a prop of Scene_Closet"},
    {567, Empty, "a prop of Scene_Closet"},
    {591, Empty, PROP},
    {593, Empty, "a picture of the trapdoor lock's close-up"},
    {599, Empty, "a picture of the trapdoor lock's close-up"},
    {609, Empty, PROP},
    {611, Empty, PROP},
    {613, Empty, "the glyph under the east corridor's wallpaper"},
    {615, Empty, PROP},
    {617, Empty, "a prop of Scene_Hall01"},
    {619, Empty, PROP},
    {623, Empty, PROP},
    {640, Empty, PROP},
    {642, Empty, PROP},
    {644, Empty, PROP},
    {668, Empty, PROP},
    {672, Empty, PROP},
    {676, Empty, PROP},
    {678, Empty, PROP},
    {680, Empty, "the opened drawers by the stairs"},
    {682, Empty, PROP},
    {684, Empty, "a prop of Scene_Corridor1"},
    {696, Empty, "the kid-room door's handle"},
    {698, Empty, "a prop of Scene_Hall01"},
    {734, Empty, PROP},
    {736, Empty, PROP},
    {738, Empty, "the study's opened drawer"},
    {742, Empty, PROP},
    {744, Empty, PROP},
    {760, Empty, PROP},
    {783, Empty, PROP},
    {785, Empty, PROP},
    {803, Empty, "the uncle's dentures"},
    {805, Empty, "a prop of Scene_Livingroom2"},
    {832, Empty, PROP},
    {836, Empty, "the monster's remains"},
    {838, Empty, PROP},
    {840, Empty, PROP},
    {849, Empty, "a prop of Scene_Bedroom"},
    {854, Empty, PROP},
    {858, Empty, PROP},
    {921, Empty, "the aunt's figure in the vision, close"},
    {925, Empty, PROP},
    {927, Empty, "a prop of the dining rooms"},
    {929, Empty, "a prop of the dining rooms"},
    {944, Empty, "a lit window of the title's house"},
    {946, Empty, "a lit window of the title's house"},
    {948, Empty, "a lit window of the title's house"},
    {960, Empty, "the inventory's camera actor"},
    {962, Empty, "a prop of Scene_Hall01"},
    {966, Empty, "a prop of Scene_Livingroom1"},
    {972, Empty, "a prop of Scene_Livingroom2"},
    {976, Empty, "a prop of the dining rooms"},
    {978, Empty, "a prop of Scene_Corridor3"},
    {980, Empty, PROP},
    {982, Empty, "a prop of Scene_Bedroom"},
    {988, Empty, "the heartbeat's shadow overlay"},
    {1003, Empty, "a prop of Scene_Livingroom1"},
    {1012, Empty, PROP},
    {1016, Empty, "a prop of Scene_KidRoom"},
    {1018, Empty, PROP},
    {1020, Empty, "a prop of Scene_Corridor1"},
    {1022, Empty, PROP},
    {1024, Empty, "a prop of Scene_Corridor1"},
    {1026, Empty, "a prop of Scene_Corridor1"},
    {1028, Empty, "a prop of Scene_Studio"},
    {1030, Empty, "a prop of Scene_Studio"},
    {1032, Empty, PROP},
    {1036, Empty, "a prop of Scene_Bedroom"},
    {1038, Empty, "a prop of Scene_Bedroom"},
    {1040, Empty, "the rooms' click actor"},
    {1042, Empty, "a prop of Scene_UnderBed"},
    {1044, Empty, "a prop of Scene_UnderBed"},
    {1046, Empty, "the coat's buttons"},
    {1054, Empty, "a prop of Scene_ClosetDoor"},
    {1101, Empty, PROP},
    {1105, Empty, PROP},
    {1121, Empty, "the aunt's figure in the vision, far"},
    {1129, Empty, "a large journal page"},
    {1131, Empty, "a large journal page"},
    {1133, Empty, "a journal piece kept in front"},
    {1135, Empty, PROP},
    {1137, Empty, "a prop of Scene_Closet"},
    {1146, Empty, PROP},
    {1148, Empty, "a large journal page"},
    {1151, Empty, PROP},
    {1153, Empty, PROP},
    {1158, Empty, "the custom cursor's picture"},
    {1160, Empty, "the custom cursor's picture over a hotspot"},
    {1162, Empty, "the rooms' pointer"},
    {1172, Empty, PROP},
    {1191, Empty, PROP},
    {1213, Empty, "the end-of-preview title"},

    // Scripts that keep their actor updated off the screen.
    {249, AlwaysSimulate, "the dining room's phone"},
    {331, AlwaysSimulate, "the title's house"},
    {333, AlwaysSimulate, "the title's tree"},
    {335, AlwaysSimulate, "the title's clouds"},
    {354, AlwaysSimulate, PROP},
    {417, AlwaysSimulate, "the title's row of trees"},
    {843, AlwaysSimulate, "the uncle's flying head"},
    {950, AlwaysSimulate, "the title's fence"},
    {990, AlwaysSimulate, "a piece of the death effect"},
    {992, AlwaysSimulate, "a piece of the death effect"},
    {1001, AlwaysSimulate, "a piece of the death effect"},
    {1056, AlwaysSimulate, "a prop of Scene_ClosetDoor"},
    {1066, AlwaysSimulate, "a prop of Scene_ClosetDoor"},
    {1068, AlwaysSimulate, "a prop of Scene_ClosetDoor"},
    {1073, AlwaysSimulate, "a piece of the death effect"},
    {1141, AlwaysSimulate, PROP},
    {1174, AlwaysSimulate, "the kid's-room monster"},
    {1196, AlwaysSimulate, "the title's skull"},

    // The script that hides its actor.
    {765, Transparent, "the tutorial's footsteps icon"},

    // Attribute-only scripts.
    {65, Attributes, "the dining room's first-visit figure"},
    {67, AttributesAlwaysSimulate, "the aunt, the chaser of many rooms"},
    {139, Attributes, "scene prop with a tutorial timer"},
    {403, Attributes, "scene prop with a pickup's slot attributes"},
    {405, Attributes, "scene prop with a pickup's slot attributes"},
    {409, Attributes, "scene prop with a pickup's slot attributes"},
    {453, Attributes, "a prop queued by the loading road, with a pickup's slot attributes"},
    {627, Attributes, "scene prop with a pickup's slot attributes"},
    {964, Attributes, "the cut-scene dialog's continue marker"},
    {1081, Attributes, "the monster's head in the first encounter"},
    {1089, Attributes, "scene prop with a clickable box's attributes"},

    // Scripts with behaviour of their own.
    {116, Behaviour, "always simulated, kept right of and below a corner"},
    {227, Behaviour, "a short flash"},
    {243, Behaviour, "the hover probe, kept right of and below a corner"},
    {245, Behaviour, "zooms in, kept right of and below a corner"},
    {266, Behaviour, "the west corridor's family portrait"},
    {279, Behaviour, "the save indicator"},
    {311, Behaviour, "flickering, pulsing scenery"},
    {314, Behaviour, "the hall painting"},
    {365, Behaviour, "the centipede monster's body"},
    {370, Behaviour, "a delayed fade-in"},
    {527, Behaviour, "the centipede monster's head"},
    {621, Behaviour, "the toy soldier"},
    {740, Behaviour, "the study's typewriter"},
    {1091, Behaviour, "the dining room's pulsing phone text"},
    {1113, Behaviour, "the tutorial's dripping hand"},
    {1115, Behaviour, "a drop of the dripping hand"},
    {1201, Behaviour, "a title-screen tree sprite"},
    {1223, Behaviour, "the end-of-preview slideshow on the right"},
    {1225, Behaviour, "the end-of-preview slideshow on the left"},
};
// clang-format on

}  // namespace actor_script_rows

using actor_script_rows::ACTOR_SCRIPTS;

}  // namespace scripts::kit
