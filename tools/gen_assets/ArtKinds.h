#pragma once
// What a sprite's picture shows, told from its actor type's name, group, size and
// colour: the kind of thing (each kind has its shape and colour, Shapes.cpp), the
// label on it, and for each animation the look it takes (hovered, pressed, a pose).

#include <cstdint>
#include <string>

#include "GameDescription.h"

namespace gen {

enum class ArtKind {
  Hidden,     // nothing to see (a camera, a builder)
  Effect,     // an overlay, shadow or light: its own flat, translucent colour
  Glow,       // a light source: a soft disc
  Character,  // a person
  Creature,   // a monster, a ghost, an animal
  Item,       // a thing to pick up, an inventory icon
  Paper,      // a page, a photo, a journal, a picture
  Door,
  Furniture,  // furniture and other props
  House,
  Tree,
  Clouds,
  Fence,
  Logo,     // the game's name
  Button,   // a button with its word
  Arrow,    // a button with an arrow
  Close,    // a button with a cross
  Pointer,  // a mouse pointer
  Panel,    // a framed box that the game writes on
};

struct Subject {
  ArtKind kind = ArtKind::Furniture;
  std::string label;
  uint32_t color = 0xFF808080;
  // Arrows: 0 left, 1 right, 2 up, 3 down.
  int direction = 0;
  // Paper: a framed picture rather than a sheet.
  bool picture = false;
  // An item's icon on the inventory bar.
  bool icon = false;
};

struct Look {
  enum State { Rest, Hover, Pressed, Inactive, Selected, Unread, Evil, On, Off } state = Rest;
  // A different subject label for this animation ("ON", an item's name), or empty.
  std::string label;
  // A pose named by the animation ("Sitting"), shown under the label.
  std::string caption;
};

// The sprite as the actor type of that name and group shows it; sprites without a type
// go by their own name.
Subject subjectOf(const SpriteDesc& sprite, const std::string& typeName, int group, const std::string& gameName);
Look lookOf(const Subject& subject, const SpriteDesc& sprite, const AnimationDesc& animation);

}  // namespace gen
