/*
 * Adds the physics room to the description: four collision groups and the pairs of groups that
 * collide, five sprites each with one still animation and one collision shape, five body actor
 * types and the scene script behaviour. It then builds the scene with its actors, hotspot regions,
 * terrain, an outline and three joints. Placed actors name type ids and joints name placed actor
 * ids, so those numbers must agree across the lists.
 */
#include "PhysicsHall.h"

#include <string>
#include "AtlasIds.h"

namespace gen {

namespace {

// Serves both as the Actors layer's id and as the layer every placed actor names.
constexpr int kActorLayer = 3;

// Groups of the room's bodies (the game model declares them with their pairs).
constexpr int kCrates = 7, kCreatures = 8, kStatues = 9, kCursor = 10;

std::string num(int v) { return std::to_string(v); }

// One still animation of w by h pixels with one collision shape.
AnimationDesc still(const std::string& name, int w, int h, ShapeDesc shape) {
  AnimationDesc a;
  a.id = 0;
  a.name = name;
  a.frameWidth = w;
  a.frameHeight = h;
  a.durations = {1000};
  a.shapes = {std::move(shape)};
  return a;
}

ShapeDesc box(int w, int h, bool sensor = false) {
  // Polygon strings give the vertex count, then x,y pairs; a 24 by 24 box becomes
  // 4,0,0,24,0,24,24,0,24.
  return {"poly", 0, -1000, sensor, "4,0,0," + num(w) + ",0," + num(w) + "," + num(h) + ",0," + num(h), 1, 0.5, 0};
}

ActorTypeDesc bodyType(int id, const std::string& name, int sprite, int group, const std::string& bodytype,
                       double damping) {
  ActorTypeDesc t;
  t.id = id;
  t.name = name;
  t.atlas = kIntroAtlas;
  t.sprite = sprite;
  t.gid = group;
  t.physicsMode = 0;
  t.bodytype = bodytype;
  t.linearDamping = damping;
  return t;
}

}  // namespace

void addPhysicsHall(GameDescription& g) {
  g.groups.push_back({kCrates, "Crates"});
  g.groups.push_back({kCreatures, "Creatures"});
  g.groups.push_back({kStatues, "Statues"});
  g.groups.push_back({kCursor, "Cursor"});
  // Each pair lets two groups collide; this list pairs no statues with statues and leaves the
  // cursor group out.
  for (auto pair : {std::pair{kCrates, kCrates},
                    {kCrates, kCreatures},
                    {kCreatures, kCreatures},
                    {kCrates, 1},
                    {kCreatures, 1},
                    {kCrates, kStatues},
                    {kCreatures, kStatues}})
    g.collisionPairs.push_back(pair);

  // The click actor's sensor, a crate's box, a creature's concave arrowhead (two
  // convex pieces), the statue's ten-sided outline (more than Box2D's 8 vertices), the
  // door panel's box.
  g.sprites.push_back({9040, "ClickPoint", kIntroAtlas, 0, 0xFFFFFFFF, {still("Point", 4, 4, box(4, 4, true))}});
  g.sprites.push_back({9041, "Crate", kIntroAtlas, 0, 0xFFA07030, {still("Still", 24, 24, box(24, 24))}});
  g.sprites.push_back({9042,
                       "Creature",
                       kIntroAtlas,
                       0,
                       0xFF60A060,
                       {still("Crawl", 20, 20, {"poly", 0, -1000, false, "4,0,0,20,10,0,20,6,10", 1, 0.5, 0})}});
  g.sprites.push_back(
      {9043,
       "Statue",
       kIntroAtlas,
       0,
       0xFFB0B0C0,
       {still("Stand", 24, 32,
              {"poly", 0, -1000, false, "10,8,0,16,0,22,6,24,14,22,26,16,32,8,32,2,26,0,14,2,6", 1, 0.5, 0})}});
  g.sprites.push_back({9044, "DoorPanel", kIntroAtlas, 0, 0xFF805030, {still("Shut", 8, 40, box(8, 40))}});
  g.actorTypes.push_back(bodyType(9030, "ClickActor", 9040, kCursor, "2", 0));
  g.actorTypes.push_back(bodyType(9031, "Crate", 9041, kCrates, "2", 4));
  g.actorTypes.push_back(bodyType(9032, "Creature", 9042, kCreatures, "2", 2));
  // Only the statue gets body type "0" and the others get "2". Damping rises from 0 for the click
  // actor to 4 for crates.
  g.actorTypes.push_back(bodyType(9033, "Statue", 9043, kStatues, "0", 0));
  g.actorTypes.push_back(bodyType(9034, "DoorPanel", 9044, kCrates, "2", 1));
  g.behaviors.push_back({9230, "SceneEvents_9820", "scripts.SceneEvents_9820", "scene", true, {}});

  SceneDesc s;
  s.id = kPhysicsHallScene;
  s.name = "Physics_Hall";
  s.color = 0xFF181C20;
  s.eventSnippetId = "9230";
  // Order 0 is the frontmost layer.
  s.layers = {{2, "Backdrop", 2, true, 330, 0.5, 0.5}, {0, "Floor", 1}, {kActorLayer, "Actors", 0}};
  s.atlases = {kIntroAtlas};
  s.actors = {
      {1, 9033, 60, 150, kActorLayer},                                       // the statue
      {2, 9032, 300, 200, kActorLayer},                                      // creatures
      {3, 9032, 340, 200, kActorLayer},  {20, 9031, 150, 80, kActorLayer},   // two crates on a stick
      {21, 9031, 190, 80, kActorLayer},  {22, 9034, 420, 110, kActorLayer},  // the door panel on its hinge
      {23, 9031, 250, 220, kActorLayer},                                     // a crate on a rail
      {24, 9031, 100, 210, kActorLayer},                                     // loose crates
      {25, 9031, 130, 210, kActorLayer},
  };

  // The hotspots of a hall: a grid of small regions, and a few larger ones.
  int id = 0;
  // Eighteen 16-pixel squares at a 22-pixel pitch, with ids 0 to 17 in row order; for example,
  // Hotspot_2_5 lies at (310, 64). The larger regions continue from 18.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 6; ++col)
      s.regions.push_back(
          {id++, "Hotspot_" + num(row) + "_" + num(col), "box", 200.0 + col * 22, 20.0 + row * 22, 16, 16});
  s.regions.push_back({id++, "Door", "box", 440, 60, 30, 60});
  s.regions.push_back({id++, "Lamp", "circle", 110, 30, 0, 0, "", 12});
  s.regions.push_back({id++, "Rug", "poly", 180, 150, 60, 40, "6,0,0,60,0,60,16,20,16,20,40,0,40"});

  // Terrain regions are numbered on their own from 0, separately from the hotspot ids.
  RegionDesc wall{0, "WallTop", "box", 0, 0, 480, 8};
  s.terrainRegions.push_back(wall);
  s.terrainRegions.push_back({1, "WallBottom", "box", 0, 262, 480, 8});
  s.terrainRegions.push_back({2, "WallLeft", "box", 0, 0, 8, 270});
  s.terrainRegions.push_back({3, "WallRight", "box", 472, 0, 8, 270});
  // Eight points tracing a U that is open at the top: 40 by 40, with walls and floor 8 thick.
  s.terrainRegions.push_back(
      {4, "Alcove", "poly", 20, 60, 40, 40, "8,0,0,8,0,8,32,32,32,32,0,40,0,40,40,0,40", 0, 1, 0x604830});
  s.terrainRegions.push_back({5, "Pillar", "circle", 370, 170, 0, 0, "", 10, 1, 0x707070});
  s.wireframes.push_back({260, 110, "3,0,0,30,0,15,20"});

  // Joints name placed actor ids: the stick ties crates 20 and 21, while the hinge and the slider
  // name only actors 22 and 23, with -1 as the second.
  s.joints.push_back({"STICK_JOINT", 0, 20, 21, false, {{"damping", "0.5"}, {"freq", "0"}}});
  s.joints.push_back(
      {"HINGE_JOINT",
       1,
       22,
       -1,
       false,
       {{"limit", "true"}, {"motor", "false"}, {"lower", "-0.5"}, {"upper", "0.5"}, {"torque", "0"}, {"speed", "0"}}});
  // The slider's axis is x 1, y 0, which is horizontal, and its travel is limited to between -20
  // and 20.
  s.joints.push_back({"SLIDING_JOINT",
                      2,
                      23,
                      -1,
                      false,
                      {{"limit", "true"},
                       {"motor", "false"},
                       {"lower", "-20"},
                       {"upper", "20"},
                       {"force", "0"},
                       {"speed", "0"},
                       {"x", "1"},
                       {"y", "0"}}});
  g.scenes.push_back(s);
}

}  // namespace gen
