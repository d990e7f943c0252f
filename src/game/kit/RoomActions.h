#pragma once
// The actions of a room's tables: one closed set of things a room does at a click, on
// entry or at a step of a timed chain (lines, attributes, sounds, messages, actors,
// regions, items, exits), each a plain constant row built by the functions below, so
// that a room's tables are data and a test can read them.
//
//   constexpr Do OPEN = setFlag("Drawer_Open", true);
//   constexpr Do STEP = pose(CHASER, {.scale = 0.45, .angle = 1, .x = 104, .y = 17, .layer = "Scene2"},
//                            {1144, 20});
//
// Actors are named by ActorRef: a scene actor by its id in the scene data, or an actor
// that the room keeps in one of its fields (CHASER is the field "_ChaseActor"), read
// and written by the field's name and announced with propertyChanged. A row whose actor
// or region is gone does nothing. `handle<&Room::handler>()` runs a handler of the room
// where a row is not enough; a handler does a row with perform (RoomScript::act).

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

namespace com::quentyl::behavior {
class Script;
}

namespace scripts::kit {

// A handler of a room script, called with the script (see handle).
using RoomHandler = void (*)(com::quentyl::behavior::Script&);
struct RoomExit;
struct Finale;
struct Chain;

struct ActorRef {
  int32_t sceneActor = -1;
  const char* field = nullptr;
};
constexpr ActorRef sceneActor(int32_t id) { return {id, nullptr}; }
constexpr ActorRef held(const char* field) { return {-1, field}; }
inline constexpr ActorRef CHASER = held("_ChaseActor");
inline constexpr ActorRef SHADOW = held("_Shadow");

// A sound on a channel; id 0 is no sound.
struct Sound {
  int32_t id = 0;
  int32_t channel = 0;
};

// An optional number that a row leaves as it is.
inline constexpr double KEEP = std::numeric_limits<double>::quiet_NaN();

// Where an actor's pose puts it; KEEP leaves a value unchanged. Applied in this order:
// scale (both axes, at once), angle (at once), layer (then to its top when `top`), x, y.
struct Pose {
  double scale = KEEP;
  double angle = KEEP;
  double x = KEEP;
  double y = KEEP;
  const char* layer = nullptr;
  bool top = false;
};

enum class Op : uint8_t {
  Nothing,
  Say,
  Line,
  StopLine,
  EndCutscene,
  BeginCutscene,
  SetFlag,
  SetNumber,
  SetText,
  SetField,
  SetFieldFlag,
  Play,
  PlayFree,
  Effect,
  Loop,
  Stop,
  FadeOut,
  MusicFadeIn,
  Volume,
  Tell,
  Shout,
  Shake,
  SwitchTo,
  Create,
  Recycle,
  Animate,
  Alpha,
  FadeTo,
  Place,
  MoveTo,
  Grow,
  Spin,
  ToLayer,
  ToTop,
  ToBottom,
  ZIndex,
  Posed,
  KillPose,
  RemoveRegion,
  AddToInv,
  RemoveFromInv,
  Leave,
  Call,
  RunFinale,
  ShoutTo,
};

namespace detail {
// The slots of one row; which of them an operation reads is its builder's business.
struct DoFields {
  Op op = Op::Nothing;
  ActorRef actor{};
  const char* text = nullptr;
  const char* text2 = nullptr;
  const char* text3 = nullptr;
  int32_t id = 0;
  int32_t channel = 0;
  std::array<double, 4> n{KEEP, KEEP, KEEP, KEEP};
  uint8_t count = 0;
  bool flag = false;
  const RoomExit* exit = nullptr;
  const Finale* finale = nullptr;
  RoomHandler handler = nullptr;
};
}  // namespace detail

class Do;
namespace detail {
constexpr Do makeDo(const DoFields& fields);
}

// One row of a room's tables. Only the builders below make one (or `nothing()`, the row
// that does nothing), so a row always holds the slots its operation reads; the kit's
// runner reads them through `->`.
class [[nodiscard]] Do {
 public:
  constexpr Do() = default;
  constexpr const detail::DoFields* operator->() const { return &fields_; }

 private:
  friend constexpr Do detail::makeDo(const detail::DoFields& fields);
  constexpr explicit Do(const detail::DoFields& fields) : fields_(fields) {}
  detail::DoFields fields_{};
};

constexpr Do detail::makeDo(const DoFields& fields) { return Do(fields); }

// The row that does nothing (an item used with no effect, an option with no action).
constexpr Do nothing() { return Do(); }

// ---- Lines and cut-scenes (RoomLines.h) ----
constexpr Do say(const char* first, const char* second = "none") {
  return detail::makeDo({.op = Op::Say, .text = first, .text2 = second});
}
constexpr Do line(const char* first, const char* second = "none") {
  return detail::makeDo({.op = Op::Line, .text = first, .text2 = second});
}
constexpr Do stopLine() { return detail::makeDo({.op = Op::StopLine}); }
constexpr Do endCutscene() { return detail::makeDo({.op = Op::EndCutscene}); }
// Can_Save false, then Cutscene true: the player can neither save nor act until the
// cut-scene ends (kit::startCutscene() in code, as endCutscene is finishCutscene).
constexpr Do beginCutscene() { return detail::makeDo({.op = Op::BeginCutscene}); }

// ---- Game attributes and the room's own fields ----
constexpr Do setFlag(const char* attribute, bool value) {
  return detail::makeDo({.op = Op::SetFlag, .text = attribute, .flag = value});
}
constexpr Do setNumber(const char* attribute, double value) {
  return detail::makeDo({.op = Op::SetNumber, .text = attribute, .n = {value, KEEP, KEEP, KEEP}});
}
constexpr Do setText(const char* attribute, const char* value) {
  return detail::makeDo({.op = Op::SetText, .text = attribute, .text2 = value});
}
// One of the room script's number fields, announced.
constexpr Do setFieldNumber(const char* field, double value) {
  return detail::makeDo({.op = Op::SetField, .text = field, .n = {value, KEEP, KEEP, KEEP}});
}
// One of the room script's boolean fields, announced.
constexpr Do setFieldFlag(const char* field, bool value) {
  return detail::makeDo({.op = Op::SetFieldFlag, .text = field, .flag = value});
}
// The cut-scene dialog counter (_CutsceneDialog).
constexpr Do counter(double value) { return setFieldNumber("_CutsceneDialog", value); }

// ---- Sounds ----
// The sound on its channel. On a channel that neither sound option controls (0 and
// 27 to 31) it plays only while the effects option is on.
constexpr Do play(Sound sound) { return detail::makeDo({.op = Op::Play, .id = sound.id, .channel = sound.channel}); }
// The sound on the first channel that plays nothing, only while the effects option is
// on (no option controls the channel it lands on).
constexpr Do playOnFreeChannel(int32_t id) { return detail::makeDo({.op = Op::PlayFree, .id = id}); }
// Only while the effects option (OPT_SFXEnabled) is on.
constexpr Do effect(Sound sound) {
  return detail::makeDo({.op = Op::Effect, .id = sound.id, .channel = sound.channel});
}
constexpr Do loop(Sound sound) { return detail::makeDo({.op = Op::Loop, .id = sound.id, .channel = sound.channel}); }
constexpr Do stop(int32_t channel) { return detail::makeDo({.op = Op::Stop, .channel = channel}); }
constexpr Do fadeOut(int32_t channel, double seconds) {
  return detail::makeDo({.op = Op::FadeOut, .channel = channel, .n = {seconds, KEEP, KEEP, KEEP}});
}
// Only while the music option (OPT_BGMEnabled) is on.
constexpr Do musicFadeIn(int32_t channel, double seconds) {
  return detail::makeDo({.op = Op::MusicFadeIn, .channel = channel, .n = {seconds, KEEP, KEEP, KEEP}});
}
constexpr Do volume(int32_t channel, double value) {
  return detail::makeDo({.op = Op::Volume, .channel = channel, .n = {value, KEEP, KEEP, KEEP}});
}

// ---- Messages ----
// A named message to a scene behaviour with up to four numbers, or with one text.
constexpr Do tell(const char* behaviour, const char* message) {
  return detail::makeDo({.op = Op::Tell, .text = behaviour, .text2 = message});
}
constexpr Do tell(const char* behaviour, const char* message, double a) {
  return detail::makeDo({.op = Op::Tell, .text = behaviour, .text2 = message, .n = {a, KEEP, KEEP, KEEP}, .count = 1});
}
constexpr Do tell(const char* behaviour, const char* message, double a, double b, double c, double d) {
  return detail::makeDo({.op = Op::Tell, .text = behaviour, .text2 = message, .n = {a, b, c, d}, .count = 4});
}
constexpr Do tellText(const char* behaviour, const char* message, const char* argument) {
  return detail::makeDo({.op = Op::Tell, .text = behaviour, .text2 = message, .text3 = argument});
}
// A message to every behaviour of the scene.
constexpr Do shout(const char* message) { return detail::makeDo({.op = Op::Shout, .text2 = message}); }
// A message to every behaviour of the actor (nothing when the actor is gone).
constexpr Do shoutTo(ActorRef actor, const char* message) {
  return detail::makeDo({.op = Op::ShoutTo, .actor = actor, .text2 = message});
}
// The zoom scare: the view zooms to `zoom` (percent) on (x, y) over the seconds, until
// zoomScareOut.
constexpr Do zoomScareIn(double x, double y, double zoom = 150, double seconds = 0.2) {
  return tell("Inventory_Behaviour", "_customBlock_ZoomScare_In", x, y, zoom, seconds);
}
constexpr Do zoomScareOut() { return tell("Inventory_Behaviour", "_customBlock_ZoomScare_OUT", 1); }
constexpr Do highHeartbeat() { return tell("Heartbeat", "_customEvent_HighHB"); }
constexpr Do stopHeartbeat() { return tell("Heartbeat", "_customEvent_StopHB"); }
constexpr Do deathEffect(const char* kind = "Normal") {
  return tellText("Inventory_Behaviour", "_customBlock_DeathEffect", kind);
}
constexpr Do countDeath(int32_t cause) {
  return tell("Inventory_Behaviour", "_customBlock_Increment_Death_Counter", cause);
}

// ---- The screen and scenes ----
constexpr Do shake(double intensity, double seconds) {
  return detail::makeDo({.op = Op::Shake, .n = {intensity, seconds, KEEP, KEEP}});
}
// A switch to a scene with fades of those seconds; colour KEEP is the fades' default.
constexpr Do switchTo(int32_t scene, double fadeOutSeconds, double fadeInSeconds, double colour = KEEP) {
  return detail::makeDo({.op = Op::SwitchTo, .id = scene, .n = {fadeOutSeconds, fadeInSeconds, colour, KEEP}});
}
// The game-over scene (15) with 2 s red fades: where every death ends.
constexpr Do gameOver() { return switchTo(15, 2, 2, 0xFF0000); }

// ---- Actors ----
// A recycled or new actor of the type at (x, y) on the layer of that name, kept in the
// field of `into` (when it names one).
constexpr Do create(int32_t type, double x, double y, const char* layer, ActorRef into = {}) {
  return detail::makeDo({.op = Op::Create, .actor = into, .text = layer, .id = type, .n = {x, y, KEEP, KEEP}});
}
// The same on the layer of that id.
constexpr Do createOnLayerId(int32_t type, double x, double y, int32_t layer, ActorRef into = {}) {
  return detail::makeDo({.op = Op::Create, .actor = into, .id = type, .n = {x, y, static_cast<double>(layer), KEEP}});
}
constexpr Do recycle(ActorRef actor) { return detail::makeDo({.op = Op::Recycle, .actor = actor}); }
constexpr Do animate(ActorRef actor, const char* animation) {
  return detail::makeDo({.op = Op::Animate, .actor = actor, .text = animation});
}
// The actor's opacity written directly (no tween).
constexpr Do alpha(ActorRef actor, double value) {
  return detail::makeDo({.op = Op::Alpha, .actor = actor, .n = {value, KEEP, KEEP, KEEP}});
}
// A linear fade of the opacity over the seconds (0: at once).
constexpr Do fadeTo(ActorRef actor, double value, double seconds) {
  return detail::makeDo({.op = Op::FadeTo, .actor = actor, .n = {value, seconds, KEEP, KEEP}});
}
constexpr Do place(ActorRef actor, double x, double y) {
  return detail::makeDo({.op = Op::Place, .actor = actor, .n = {x, y, KEEP, KEEP}});
}
// A move over the seconds with the easing of that name ("linear", "expoInOut", ...).
constexpr Do moveTo(ActorRef actor, double x, double y, double seconds, const char* easing = "linear") {
  return detail::makeDo({.op = Op::MoveTo, .actor = actor, .text = easing, .n = {x, y, seconds, KEEP}});
}
// Scale on both axes, at once.
constexpr Do grow(ActorRef actor, double scale) {
  return detail::makeDo({.op = Op::Grow, .actor = actor, .n = {scale, KEEP, KEEP, KEEP}});
}
// The angle in degrees, at once.
constexpr Do spin(ActorRef actor, double degrees) {
  return detail::makeDo({.op = Op::Spin, .actor = actor, .n = {degrees, KEEP, KEEP, KEEP}});
}
constexpr Do toLayer(ActorRef actor, const char* layer) {
  return detail::makeDo({.op = Op::ToLayer, .actor = actor, .text = layer});
}
constexpr Do toTop(ActorRef actor) { return detail::makeDo({.op = Op::ToTop, .actor = actor}); }
constexpr Do toBottom(ActorRef actor) { return detail::makeDo({.op = Op::ToBottom, .actor = actor}); }
constexpr Do zIndex(ActorRef actor, int32_t z) { return detail::makeDo({.op = Op::ZIndex, .actor = actor, .id = z}); }
// The pose, then the sound: one step of a chaser's approach.
constexpr Do pose(ActorRef actor, Pose p, Sound sound = {}) {
  return detail::makeDo({.op = Op::Posed,
                         .actor = actor,
                         .text = p.layer,
                         .id = sound.id,
                         .channel = sound.channel,
                         .n = {p.scale, p.angle, p.x, p.y},
                         .flag = p.top});
}
// The kill pose: layer "Scene3" and its top, angle 0 (unless `turn` is false), the
// animation, scale 1, at (x, y); a sliding pose then moves to (x, slideToY) in 0.1 s.
struct Kill {
  const char* animation = "Death";
  double x = 0, y = 0;
  double slideToY = KEEP;
  bool turn = true;
};
constexpr Do killPose(ActorRef actor, Kill k) {
  return detail::makeDo(
      {.op = Op::KillPose, .actor = actor, .text = k.animation, .n = {k.x, k.y, k.slideToY, KEEP}, .flag = k.turn});
}

// ---- Regions, items, exits and handlers ----
// The region removed from the scene (nothing when it is gone already).
constexpr Do dropRegion(int32_t region) { return detail::makeDo({.op = Op::RemoveRegion, .id = region}); }
// ShowItem_Animation = "<item>_Inv", then "_customBlock_SCENEAddToInvWithEffect" with
// (item, x, y) to "Inventory_Behaviour"; KEEP places the pop-up at the mouse.
constexpr Do addToInv(const char* item, double x = KEEP, double y = KEEP) {
  return detail::makeDo({.op = Op::AddToInv, .text = item, .n = {x, y, KEEP, KEEP}});
}
// "_customBlock_SCENERemoveItemFromInv" with the item to "Inventory_Behaviour": the
// item leaves the inventory (kit::removeItemFromInv(item) in code).
constexpr Do removeFromInv(const char* item) { return detail::makeDo({.op = Op::RemoveFromInv, .text = item}); }
constexpr Do leave(const RoomExit& exit) { return detail::makeDo({.op = Op::Leave, .exit = &exit}); }
template <class Method>
struct RoomOf;
template <class Room>
struct RoomOf<void (Room::*)()> {
  using type = Room;
};
template <auto M>
void callHandler(com::quentyl::behavior::Script& room) {
  (static_cast<typename RoomOf<decltype(M)>::type&>(room).*M)();
}
// The room's own handler: handle<&SceneEvents_55::teacup>().
template <auto M>
constexpr Do handle() {
  return detail::makeDo({.op = Op::Call, .handler = &callHandler<M>});
}
// The end of a death (Chases.h).
constexpr Do finale(const Finale& f) { return detail::makeDo({.op = Op::RunFinale, .finale = &f}); }

// Does the row in the room. `chain` is the timed chain running it (null outside one),
// which a finale's own steps join.
void perform(com::quentyl::behavior::Script& room, const Do& action, const std::shared_ptr<Chain>& chain = nullptr);

}  // namespace scripts::kit
