#pragma once
// The main hall's numbers (scene 21, "Scene_Hall01"), each written once: its regions and
// scene actors by their ids in the scene data, and the actor types only the hall
// creates. Plain data with no engine types, so that the room's script, the sample data
// generator (tools/gen_assets/Room21.cpp) and the hall's tests read the same ids.

#include <cstdint>

#include "game/ids/Sounds.h"

namespace scripts::hall {

// The hall's regions (the hotspots and the labels under the pointer).
enum Region : int32_t {
  STAIRS = 0,       // up to the corridor at the top of the stairs
  LIVING_ROOM = 1,  // the way to the living room
  PAINTING = 2,     // the family painting
  FIREPLACE = 3,    // the fireplace: wood, paper, fire, coal
  DINING_DOOR = 4,  // the dining-room door, later the broken door
  TURN_AROUND = 5,  // the way to the front-door side, at the right edge
  CLOSET = 6,       // the closet door: boarded, then the utility room or a hiding place
  MATCHBOX = 7,     // the matchbox on the shelf
  GLYPH = 8,        // the glyph, partly under the wallpaper
  WALLPAPER = 9,    // the wallpaper that hides the glyph
  HANGER = 10,      // the coat hanger, the escape from the aunt
  COAT = 11,        // the coat on the floor after the escape
};

// The hall's scene actors.
enum SceneActor : int32_t {
  HANGER_ACTOR = 6,       // the coat hanger ("Used" once the escape bent it)
  BROKEN_DOOR = 7,        // the dining-room door broken ("Broken") after the wires puzzle
  CLOSET_BOARDS = 8,      // the boards across the closet door
  FIREPLACE_FILLING = 9,  // the wood in the fireplace ("Coal" once burnt)
  FLAMES = 10,            // the fire in the fireplace
  MATCHBOX_ACTOR = 11,    // the matchbox until it is taken
  OPEN_CLOSET = 19,       // the closet door without its boards
  HANGING_COAT = 21,      // the coat on the hanger, until the escape
  CLOSED_DOOR = 22,       // the dining-room door, closed, until the wires puzzle
};

// The actor types the hall creates (the shadow and the grain are shared: ids/ActorTypes.h).
enum ActorType : int32_t {
  COAT_TYPE = 154,       // the coat on the floor
  BUTTONS_TYPE = 1046,   // the coat's two buttons
  GLYPH_TYPE = 613,      // the glyph, uncovered (also drawn by the hall's kill scene)
  AUNT_FAR_TYPE = 1121,  // the aunt of the vision, far
  AUNT_NEAR_TYPE = 921,  // the aunt of the vision, near
};

// The sounds only the hall plays, on the channels it plays them on.
enum HallSound : int32_t {
  HANGER_SOUND = 1177,                 // the coat hanger bent for the escape
  ESCAPE_STING = 1229,                 // the sting a second after the escape
  BOARDS_SOUND = sound::BoardsPrised,  // the boards prised off the closet door
  WALLPAPER_SOUND = sound::PaperTorn,  // the wallpaper torn off the glyph
  LUNGE_SOUND = 112,                   // the aunt's lunge at the end of the vision
};

}  // namespace scripts::hall
