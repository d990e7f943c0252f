#pragma once
// What a player sees of each room of the game: on a new game's first entry (the room's
// start), which scene actors the room's script hides and which regions stand for
// things not to be seen yet (a glyph under the wallpaper, the aunt before she stands
// up); and the room's main changes (the wallpaper off, the door broken), each as the
// actors it takes away, shows, moves and creates. The room pictures draw only what the
// start shows and keep every label clear of the actors of every moment listed here,
// which `gen_assets --check` checks. These moments guide the layout only: the game's
// tests check the labels against the rooms as the game shows them on every visit
// (tests/game/rooms/room_labels_test.cpp), so a moment missing or wrong here shows
// there.

#include <string>
#include <vector>

namespace gen {

// An actor a change creates: its type, top-left corner and layer.
struct CreatedActor {
  int type = 0;
  double x = 0, y = 0;
  std::string layer = "Scene2";
};

// A scene actor a change moves (unless x is kStays) or shows in another animation ("":
// the one it has).
inline constexpr double kStays = -1e9;
struct MovedActor {
  int aid = 0;
  double x = 0, y = 0;
  std::string animation;
};

struct RoomMoment {
  std::string name;
  std::vector<int> gone;   // scene actors recycled or made transparent
  std::vector<int> shown;  // scene actors hidden at the start that now show
  std::vector<MovedActor> moved;
  std::vector<CreatedActor> created;
};

struct RoomView {
  int scene = 0;
  std::vector<CreatedActor> createdAtStart;  // actors the start creates (the aunt at the table)
  std::vector<int> hiddenActors;             // scene actors the start hides
  // Regions of things hidden at the start or still to come, and a second region of a
  // thing that the picture frames once.
  std::vector<int> unseenRegions;
  std::vector<RoomMoment> later;  // the main changes
  // An actor's picture shows the thing of every region (the book shelf's books, with
  // their titles on their spines): the room picture frames none.
  bool regionsPictured = false;
};

// The view of the room scene; null when every actor and region shows from the start
// and nothing changes.
const RoomView* roomView(int sceneId);

}  // namespace gen
