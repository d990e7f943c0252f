#pragma once
// One room of the sample game, described in a small file of its own (Room<id>.cpp) with
// the ids and names its text gives:
//
//   RoomScene room(g, 55);                       // the scene of the game's scene list
//   room.region(4, "Painting", 40, 30, 60, 70)   // regions by id, with a name and a shape
//       .region(1, "Window", 30, 20, 120, 90)    // (4 lies over 1 on purpose)
//       .actor({9, 9601, 200, 150, "Scene2", {"Animation 0", "Bloody"}})
//       .with(kLensBehaviour);                   // scene behaviours in the room's order
//
// A room scene gets the room layers by their exact names ("Back" to "Cursor", plus any
// the room adds), its scene script "scripts.SceneEvents_<id>" and the behaviours every
// room carries ("Dialog_Behaviour", "Inventory_Behaviour", "CustomCursor", "Heartbeat"),
// then those added with `with`, in that order. A placed actor of a type the game data
// lacks gets a placeholder type (a labelled frame per animation); of a type it holds,
// the animations it lacks are added to its sprite, so two rooms can place one type.
// Region names are kept in the description, so the art can label each region.
//
// Ids: a room's own placeholder types are 13000 + 10 x the scene id + n (n < 10);
// placeholder sprites are made from 16000 up.

#include <string>
#include <vector>

#include "GameDescription.h"

namespace gen {

// The top of the inventory bar, which spans the stage's bottom (y 220 to 270 of 270).
constexpr int kInventoryBarTop = 220;
// The side of the tiles the pause menu's frames are laid in.
constexpr int kPauseMenuTile = 15;

// A placed actor: its id in the scene, actor type, top-left corner, layer by name, the
// animations its type must have (the first is the default look), its size, and the name
// a placeholder type takes: what the room calls the thing, which its art shows (a type
// new to the game data must have one).
struct Placed {
  int aid = 0;
  int type = 0;
  int x = 0, y = 0;
  std::string layer = "Scene2";
  std::vector<std::string> animations = {"Animation 0"};
  int width = 24, height = 24;
  std::string name;
};

class RoomScene {
 public:
  // The room scene of that id from the game's scene list.
  RoomScene(GameDescription& g, int sceneId);
  // A scene of the sample game's own (not in the game's list), with its name and colour.
  RoomScene(GameDescription& g, int sceneId, const std::string& name, uint32_t color);

  // Layers beyond the room layers, in front of them (the first frontmost).
  RoomScene& extraLayers(const std::vector<std::string>& frontToBack);
  RoomScene& region(int id, const std::string& name, double x, double y, double w, double h);
  // A polygon: its bounding box and its points ("n,x1,y1,...", relative to the box).
  RoomScene& polygon(int id, const std::string& name, double x, double y, double w, double h, const std::string& pts);
  RoomScene& actor(const Placed& placed);
  // The inventory bar: the HUD builder, placed as actor `aid` at (0, 220) on "HUD1", lays
  // out the bar along the stage's bottom (y 220 to 270), its page arrows, the pause button
  // and the icons of the page shown. Every room the player walks in with the inventory in
  // hand has one; its regions end above y 220, so a click on the bar picks an item. The
  // room gets the pause menu the button opens: the pause behaviour (after the behaviours
  // added so far) and the tile grid of the menu's frames.
  RoomScene& inventoryBar(int aid);
  RoomScene& with(int behaviour, std::vector<ValueDesc> values = {});
  // The scene's behaviours exactly these, in this order, instead of the rooms' usual set.
  RoomScene& behaviours(std::vector<SnippetDesc> inOrder);
  RoomScene& attribute(const GameAttributeDesc& attribute);

  SceneDesc& scene();

 private:
  void furnish();

  GameDescription& g_;
  int sceneId_;
};

// The layer id of a room layer of the scene by its exact name (throws for an unknown name).
int roomLayerOf(const SceneDesc& s, const std::string& name);

// A type of the game data with at least these animations: a placeholder type (sprites of
// the rooms' range) when the game lacks it, otherwise its sprite gains the missing ones.
void ensureRoomType(GameDescription& g, int type, const std::string& name, const std::vector<std::string>& animations,
                    int width = 24, int height = 24);

// What every room shares: the actor types of the room frame (the pointer and click
// probes with their sensor boxes, the lens probe, the chasers) and its game attributes.
void addRoomFrame(GameDescription& g);

}  // namespace gen
