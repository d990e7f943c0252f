#pragma once
// What a game harness saw the game do, in order, each entry stamped with the harness
// time (milliseconds since the room was entered) or the draw pass it came from.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "runtime/List.h"
#include "runtime/Value.h"

namespace game_testing {

// A sound channel operation: "play", "loop", "stop", "pause", "resume", "fadeIn",
// "fadeOut" or "volume"; sound is the sound's id (-1 for none), amount the seconds of
// a fade or the volume given.
struct SoundOp {
  std::string op;
  int32_t channel = 0;
  int32_t sound = -1;
  double amount = 0;
  double at = 0;
};

// A named message to the scene: say (to a behaviour) or shout (to = ""), and the scene
// running when it was sent.
struct Message {
  std::string to;
  std::string name;
  rt::ListPtr args;
  double at = 0;
  int32_t scene = -1;
};

// A region or an actor asked for by id (Engine.getRegion, Engine.getActor) that the
// running scene did not hold: a wrong id in code, or one the scene removed or recycled.
struct MissedLookup {
  int32_t scene = -1;
  bool region = true;  // false: an actor
  int32_t id = 0;
  auto operator<=>(const MissedLookup&) const = default;
};

// A dialog line pair shown: Dialog and Dialog2 as they were when the dialog behaviour was
// told to show them ("_customEvent_DialogTrigger", or "_customEvent_CutsceneDialog" for
// a cut-scene line).
struct ShownLine {
  std::string first;
  std::string second;
  bool cutscene = false;
  double at = 0;
};

struct AttributeWrite {
  std::string name;
  rt::Value value;
  double at = 0;
};

// A behaviour attribute announced with propertyChanged, on a watched behaviour.
struct AttributeChange {
  std::string behaviour;
  std::string field;
  rt::Value value;
  double at = 0;
};

// An Engine.setZoom call.
struct ZoomCall {
  double zoom = 1;
  double at = 0;
};

// A scene switch asked for: the target, the seconds of its leave and enter transitions
// (0 for none) and whether the engine ignored it because a transition was running.
struct SceneSwitch {
  int32_t scene = 0;
  double at = 0;
  double leaveSeconds = 0;
  double enterSeconds = 0;
  bool ignored = false;
};

// A scene entered (loaded, its scripts started) and the engine's zoom once it was.
struct SceneEntry {
  int32_t scene = 0;
  double zoom = 1;
  double at = 0;
};

// A G.drawString call: the text and where it goes on the screen in stage units, the
// scene layer it was drawn on ("" for the default drawing surface), its font's id (-1
// for the built-in font) and alpha.
struct DrawnText {
  std::string text;
  double x = 0, y = 0;
  std::string layer;
  int32_t font = -1;
  double alpha = 1;
  int frame = 0;
};

// A G.fillRoundRect (filled) or G.drawRoundRect call, or a G.fillRect (filled, not
// rounded), with the drawing settings.
struct DrawnBox {
  bool filled = false;
  bool rounded = true;
  double x = 0, y = 0, width = 0, height = 0, corner = 0;
  std::string layer;
  double alpha = 1;
  int32_t fillColor = 0, strokeColor = 0, strokeSize = 0;
  int frame = 0;
};

class GameRecords {
 public:
  std::vector<SoundOp> sounds;
  std::vector<Message> messages;
  std::vector<ShownLine> lines;
  std::vector<AttributeWrite> writes;
  std::vector<AttributeChange> changes;
  std::vector<SceneSwitch> switches;
  std::vector<SceneEntry> entries;
  std::vector<ZoomCall> zooms;
  std::vector<DrawnText> texts;
  std::vector<DrawnBox> boxes;
  std::set<MissedLookup> missedLookups;

  // The harness time and the number of the draw pass running (1 for the first).
  double now = 0;
  int frame = 0;

  std::vector<SoundOp> soundsOn(int32_t channel) const;
  std::vector<AttributeWrite> writesOf(const std::string& name) const;
  // The messages in order, a say as "<behaviour> <message>", a shout as "shout <message>".
  std::vector<std::string> messagesSent() const;
  // The sounds played in order, as "<sound>@<channel>".
  std::vector<std::string> soundsPlayed() const;
  std::vector<AttributeChange> changesOf(const std::string& behaviour, const std::string& field) const;
  // The texts and boxes of the last draw pass.
  std::vector<DrawnText> textsDrawn() const;
  std::vector<DrawnBox> boxesDrawn() const;
  void clear();
};

}  // namespace game_testing
