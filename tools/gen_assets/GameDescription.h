#pragma once
// The shape of the sample game description: everything the generator writes comes
// from one GameDescription (see SampleGame.cpp for the game's own table).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gen {

// One collision shape child of an animation ("circle", "poly", ...).
struct ShapeDesc {
  std::string type;
  int id = 0;
  int gid = -1000;
  bool sensor = false;
  std::string data;
  double density = 1, fric = 0.5, rest = 0;
};

struct AnimationDesc {
  int id = 0;
  std::string name;
  int frameWidth = 32, frameHeight = 32;
  int frames = 1;
  int across = 1;
  bool loop = true;
  bool sync = false;
  std::vector<int> durations;  // one per frame, milliseconds
  std::vector<ShapeDesc> shapes;
  uint32_t color = 0;  // 0: the sprite's colour
};

// The colour of an animation that shows nothing (a fully transparent one of its own).
inline constexpr uint32_t kNothingShown = 0x00FFFFFF;

struct SpriteDesc {
  int id = 0;
  std::string name;
  int atlas = 0;
  int defaultAnimation = 0;
  uint32_t color = 0xFF808080;
  std::vector<AnimationDesc> animations;
  // Frames of one flat colour (overlays, cursors) instead of a labelled placeholder.
  bool plain = false;
  // Rectangles painted over every frame (x, y, width, height in frame pixels, colour,
  // and the words written on its lower part, if any), so that parts of a picture can be
  // told apart.
  struct Patch {
    int x = 0, y = 0, w = 0, h = 0;
    uint32_t color = 0;
    std::string label;
  };
  std::vector<Patch> patches;
};

struct BackgroundDesc {
  int id = 0;
  std::string name;
  int atlas = 0;
  int width = 480, height = 270;
  int frames = 1;
  std::vector<int> durations;
  double dx = 0, dy = 0, xpf = 1, ypf = 1;
  bool repeats = false;
  uint32_t color = 0xFF303040;
  std::string label;  // drawn on the image; the name when empty
  int room = 0;       // a room's picture: the id of the scene it shows (RoomPictures.h)
};

struct TileDesc {
  int id = 0;
  int collision = -1;
  std::string data;
  int frameIndex = 0;
  std::vector<int> durations = {0};  // more than one: an animated tile with its own image
  std::optional<int> autotile;
  std::optional<std::string> autotileMerge;
};

struct TilesetDesc {
  int id = 0;
  std::string name;
  int atlas = 0;
  int across = 4, down = 2;
  int tileWidth = 32, tileHeight = 32;
  uint32_t color = 0xFF5A4A3A;
  std::vector<TileDesc> tiles;
};

struct FontDesc {
  int id = 0;
  std::string name;
  int atlas = 0;
  int pixel = 1;  // size of one font dot in game pixels
  uint32_t color = 0xFFFFFFFF;
  bool small = false;  // the small face (capitals 5 dots high) instead of the regular one
};

struct SoundDesc {
  int id = 0;
  std::string name;
  int atlas = 0;
  bool music = false;
  bool loop = false;
  double pan = 0, volume = 1;
  double seconds = 0.2;
  double frequency = 440;
};

// A configured behaviour value: a plain text, or a list/map of typed entries.
struct EntryDesc {
  std::string type;  // "number", "text", "bool", "list", "map"
  std::string keyOrOrder;
  std::string value;
};
struct ValueDesc {
  std::string id;
  std::string val;
  int list = 0;  // 0 plain, 1 list, 2 map
  std::vector<EntryDesc> entries;
};
struct SnippetDesc {
  int behavior = 0;
  bool enabled = true;
  std::vector<ValueDesc> values;
};

struct ActorTypeDesc {
  int id = 0;
  std::string name;
  int atlas = 0;
  int sprite = 0;
  int gid = 3;
  int physicsMode = 1;
  std::string bodytype = "2";  // 0 static, 1 kinematic, 2 dynamic
  bool fixedRotation = true;
  bool ignoreGravity = true;
  double linearDamping = 0;
  double mass = 1;
  bool pausable = true;
  std::string eventSnippetId;
  std::vector<SnippetDesc> snippets;
};

struct AttributeDesc {
  std::string type;  // element name: "number", "text", "boolean", "list", "map", ...
  int id = 0;
  std::string name;
  std::string fullName;
  bool hidden = false;
  std::string defaultValue;
};

struct BehaviorDesc {
  int id = 0;
  std::string name;
  std::string className;
  std::string type = "actor";
  bool attachedEvent = false;
  std::vector<AttributeDesc> attributes;
};

struct ActorPlacement {
  int aid = 0;
  int type = 0;
  int x = 0, y = 0;
  int layer = 0;
  int angle = 0;
  double sx = 1, sy = 1;
};

// A region, or with `terrain` set a terrain region of that collision group and
// colour. type "box", "poly" (pts: "n,x1,y1,..." in pixels) or any other for a circle
// of radius rad.
struct RegionDesc {
  int id = 0;
  std::string name;
  std::string type = "box";
  double x = 0, y = 0, w = 32, h = 32;
  std::string pts;
  double rad = 0;
  int group = 1;
  uint32_t color = 0x808080;
};

// A terrain outline: its position and points ("n,x1,y1,...", pixels).
struct WireframeDesc {
  double x = 0, y = 0;
  std::string pts;
};

// A joint: its element name ("STICK_JOINT", "HINGE_JOINT", "SLIDING_JOINT"), id, the
// placement ids of its actors (-1: none) and the attributes of its kind.
struct JointDesc {
  std::string kind;
  int id = 0;
  int a1 = 0, a2 = -1;
  bool collide = false;
  std::vector<std::pair<std::string, std::string>> values;
};

// A run of one tile over consecutive cells of a tile layer.
struct TileRun {
  int variant = 0;
  int tileset = -1;
  int tile = 0;
  int length = 1;
};

struct LayerDesc {
  int id = 0;
  std::string name;
  int order = 0;
  bool background = false;  // a background layer showing resource `rid`
  int rid = 0;
  double scrollX = 1, scrollY = 1;
  int opacity = 100;
  std::vector<TileRun> runs;  // tile layers only
};

struct SceneDesc {
  int id = 0;
  std::string name;
  int width = 480, height = 270;
  int tileWidth = 32, tileHeight = 32;
  uint32_t color = 0xFF202028;
  std::vector<LayerDesc> layers;
  std::vector<ActorPlacement> actors;
  std::vector<RegionDesc> regions;
  std::vector<RegionDesc> terrainRegions;
  std::vector<WireframeDesc> wireframes;
  std::vector<JointDesc> joints;
  double gravityX = 0, gravityY = 0;
  std::vector<int> atlases;
  std::vector<SnippetDesc> snippets;  // the scene's behaviours
  std::string eventSnippetId;
};

struct GroupDesc {
  int id;
  std::string name;
};

struct AtlasDesc {
  int id = 0;
  std::string name;
  bool allScenes = false;
  std::vector<int> members;  // filled by the generator from the resources' atlas ids
};

struct CornersDesc {
  std::string corners;  // "x,y x,y x,y x,y"
  std::string flag;     // "0,4-6"
};
struct AutotileFormatDesc {
  int id = 0;
  std::string name;
  int across = 4, down = 4;
  std::vector<CornersDesc> corners;
};

struct ShapeOutline {
  int id;
  std::string pts;  // "x,y#x,y#..."
};

struct GameAttributeDesc {
  std::string type;  // "number", "text", "bool", "list", "map"
  std::string name;
  std::string value;
  std::vector<std::pair<std::string, std::string>> items;  // (order or key, value)
};

struct GameDescription {
  std::string name;
  int width = 480, height = 270, scale = 4;
  int defaultScene = 0;
  std::vector<GroupDesc> groups;
  std::vector<std::pair<int, int>> collisionPairs;
  std::vector<ShapeOutline> shapes;
  std::vector<AtlasDesc> atlases;
  std::vector<AutotileFormatDesc> autotileFormats;
  std::vector<GameAttributeDesc> attributes;
  std::vector<SceneDesc> scenes;
  std::vector<SpriteDesc> sprites;
  std::vector<BackgroundDesc> backgrounds;
  std::vector<TilesetDesc> tilesets;
  std::vector<FontDesc> fonts;
  std::vector<SoundDesc> sounds;
  std::vector<ActorTypeDesc> actorTypes;
  std::vector<BehaviorDesc> behaviors;
};

}  // namespace gen
