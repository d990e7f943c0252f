#pragma once
// A room's hotspots as tables: the labels under the pointer, what a click on each
// hotspot does with and without an item, the labels a lens finds, and the room's
// state restored on entry.
//
//   constexpr HoverRow HOVER[] = {{4, "Painting"}, {7, "Honey", unless("Honey_PickedUp")}};
//   constexpr Reply CUP_REPLIES[] = {{"Honey", say("Sweet.")}};
//   constexpr Hotspot HOTSPOTS[] = {
//       probe(9, leave(TO_HALL)),
//       direct(8, handle<&Room::teacup>(), CUP_REPLIES, say("I can't use these two items together")),
//   };
//
// Clicks reach a hotspot in one of two ways. A probe hotspot is a region that the
// room's click probe enters: the probe jumps to each accepted release point, and the
// region's listener sends it back to (-10, -10) before anything else, so the next click
// enters again; every region that holds the point hears of it in that step, also when
// they overlap. A direct hotspot is a region (or a scene actor) whose mouse state the
// room watches; it acts on a release over it (state 5). Either then passes its gate
// (RoomGates.h) and dispatches on Selected_Item:
// - "none": the hotspot's action, and nothing is reset;
// - an item the hotspot knows (its reply's condition holding): that reply;
// - any other item: the hotspot's refusal (its own line), or a random refusal line;
// and after a reply or a refusal the item is put back (deselect), unless the reply
// keeps it. A hotspot whose region is gone when the room registers it gets no listener.

#include <cstdint>
#include <span>

#include "game/kit/Conditions.h"
#include "game/kit/RoomActions.h"
#include "game/kit/RoomGates.h"

namespace scripts::kit {

struct HoverRow {
  int32_t region = 0;
  const char* label = "";
  Condition condition{};
};

// How a room shows its hover labels: which states turn them off, and whether the right
// button puts the held item back (every room but the bedroom of the tutorial).
struct HoverOptions {
  HoverGate gate = HoverGate::Full;
  bool rightClickDeselects = true;
};

// The answer to an item: the first row whose item is held and whose condition holds
// wins. The item is put back after it, unless `keepsItem` (a row whose action puts it
// back itself, in its own order, or one that leaves it in hand).
struct Reply {
  const char* item = "";
  Do action{};
  Condition condition{};
  bool keepsItem = false;
};
inline constexpr bool KEEPS_ITEM = true;

enum class Protocol : uint8_t { Probe, Direct, DirectActor };

struct Hotspot {
  int32_t id = 0;  // the region (a scene actor for DirectActor)
  Protocol protocol = Protocol::Probe;
  Do action{};
  std::span<const Reply> replies{};
  Do refusal{};  // Nothing: "_customEvent_RandomDialog"
  Gate gate = HOTSPOT_GATE;
  // The room's own condition, tested after the gate: while it fails a click does
  // nothing at all, with or without an item.
  Condition condition{};
  // The action takes every click that passed the gate, with or without an item, and
  // dispatches itself: a hotspot whose replies change with the room's state picks the
  // hotspot row of that state and hands it to dispatch.
  bool dispatchesItself = false;
};

constexpr Hotspot probe(int32_t region, Do action, std::span<const Reply> replies = {}, Do refusal = {},
                        Gate gate = HOTSPOT_GATE) {
  return {region, Protocol::Probe, action, replies, refusal, gate};
}
constexpr Hotspot probe(int32_t region, Do action, Do refusal, Gate gate = HOTSPOT_GATE) {
  return {region, Protocol::Probe, action, {}, refusal, gate};
}
constexpr Hotspot direct(int32_t region, Do action, std::span<const Reply> replies = {}, Do refusal = {},
                         Gate gate = HOTSPOT_GATE) {
  return {region, Protocol::Direct, action, replies, refusal, gate};
}
constexpr Hotspot direct(int32_t region, Do action, Do refusal, Gate gate = HOTSPOT_GATE) {
  return {region, Protocol::Direct, action, {}, refusal, gate};
}
constexpr Hotspot directActor(int32_t actor, Do action, std::span<const Reply> replies = {}, Do refusal = {},
                              Gate gate = HOTSPOT_GATE) {
  return {actor, Protocol::DirectActor, action, replies, refusal, gate};
}

// A direct hotspot (a region) whose action takes every click (see dispatchesItself).
constexpr Hotspot directByState(int32_t region, Do action, Gate gate = HOTSPOT_GATE) {
  return {region, Protocol::Direct, action, {}, {}, gate, {}, true};
}
constexpr Hotspot probeByState(int32_t region, Do action, Gate gate = HOTSPOT_GATE) {
  return {region, Protocol::Probe, action, {}, {}, gate, {}, true};
}

// The hotspot, answering only while the condition holds:
//   onlyWhen(direct(4, handle<&Room::takeBottle>()), when("Machine_Moved"))
constexpr Hotspot onlyWhen(Hotspot hotspot, Condition condition) {
  hotspot.condition = condition;
  return hotspot;
}

// A region that names what the lens (actors of type 243) finds in it.
struct LensRow {
  int32_t region = 0;
  const char* label = "";
  Condition condition{};
};

struct LensOptions {
  // "_customEvent_OnObject" / "_customEvent_NotOnObject" to "Lense_v01" with the label.
  bool tellLens = true;
  // An actor whose group is 243 counts as a lens too.
  bool orGroup = false;
};

// A piece of the room restored on entry: the action when the condition holds.
struct Restore {
  Condition condition{};
  Do action{};
};

// Dispatches a click that passed its gate (see above).
void dispatch(com::quentyl::behavior::Script& room, const Hotspot& hotspot);

}  // namespace scripts::kit
