#pragma once
// Where the words of a room stand: the name plaque and the region tags of its picture,
// and the labels of the actors a player sees at the room's start and after its main
// changes (RoomViews.h). The picture leaves out the regions a player cannot see yet and
// those an actor stands for (the actor carries the name), and puts each tag where no
// actor of any of those moments and no other tag covers it. `labelClashes` tells every
// tag off its region and every label that is covered all the same, for the tests.

#include <string>
#include <vector>

#include "GameDescription.h"
#include "RoomViews.h"
#include "Shapes.h"

namespace gen {

// A room: a scene with the room layers ("Back", "Scene1", ...).
bool isRoomScene(const SceneDesc& s);
// One of the game's rooms (not a sample room of the engine's tests): named "Scene_...".
bool isGameRoom(const SceneDesc& s);

// An actor as a player sees it at a moment: its box in scene pixels, how near the front
// it is drawn, whether it hides what lies behind it (effects and invisible helpers do
// not), and the boxes its words cover.
struct SeenActor {
  int aid = 0;  // 0: an actor the room's script creates
  int type = 0;
  std::string name;
  Box box;
  int depth = 0;  // larger: drawn later, in front
  bool solid = true;
  std::vector<Box> words;
};

// The actor of the type in the animation ("": its default) drawn in the box (its frame
// scaled to it) at the depth: false when the type is unknown or the box lies off the
// stage.
bool seeActor(const GameDescription& g, const SceneDesc& s, int aid, int type, const std::string& animation,
              const Box& box, int depth, SeenActor& out);

// The actors seen at the start (moment null) or after the change.
std::vector<SeenActor> seenActors(const GameDescription& g, const SceneDesc& s, const RoomMoment* moment);
// The actors less those wholly behind a solid one (the door that will break, behind the
// door that stands).
std::vector<SeenActor> withoutHidden(const std::vector<SeenActor>& actors);

// A tag of the room's picture: a region's name, or the room's name on its plaque
// (region -1).
struct PictureTag {
  int region = -1;
  std::string text;
  Box box;
};

// The room's name as the player reads it (the load list's name for the scene).
std::string roomName(const SceneDesc& s);
// The regions the picture frames.
std::vector<const RegionDesc*> drawnRegions(const GameDescription& g, const SceneDesc& s);
// The plaque first, then the tag of each framed region, in the regions' order.
std::vector<PictureTag> pictureTags(const GameDescription& g, const SceneDesc& s);

// Every tag that does not lie wholly on its region (a click on its words would miss it)
// or whose words do not fit it.
std::vector<std::string> misplacedTags(const SceneDesc& s, const std::vector<PictureTag>& tags);
// Every label of the room covered, when these actors show, by an actor in front of it
// or by another label; an actor that stands for a tag's region may cover the tag, as it
// carries the name ("Scene_Hall01 / door broken: tag \"Coat\" under actor 21 Coat").
std::vector<std::string> clashesSeen(const SceneDesc& s, const std::vector<PictureTag>& tags,
                                     const std::vector<SeenActor>& actors, const std::string& when);
// The tags off their regions, and the labels covered at the start and after each main
// change.
std::vector<std::string> labelClashes(const GameDescription& g, const SceneDesc& s);

}  // namespace gen
