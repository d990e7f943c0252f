#pragma once
// The base of the room scripts: the fields every room frame uses and the small steps
// that a room's init calls in its own order. A room is then a file of tables (kit/) and
// the handlers that are its own (after the later dining room, scene 55):
//
//   constexpr Hotspot HOTSPOTS[] = {
//       probe(CHAIR, say("I don't have time to sit down."), NO_USE),
//       direct(TEACUP, handle<&S::teacup>(), NO_USE),
//   };
//   constexpr Restore RESTORE[] = {
//       {when("TeaCup_PickedUp"), dropRegion(TEACUP)},
//       {fieldEquals<&S::_DiningScene>(2), animate(TEACUP_ACTOR, "Bloody")},  // a member
//   };
//   constexpr auto CHASE = timeline(
//       at(0, create(150, 60, 71, "Scene1", CHASER)),          // ms from the start
//       chaseOpening({.x = 130, .y = 105, .sting = {sound::MonsterRoar, 12}}),  // music, scare, window
//       at(3200, pose(CHASER, {.x = 114, .y = 26}, STEP)).guarded(),
//       after(200, pose(CHASER, {.x = 167, .y = 23}, STEP)));  // ms after the row before
//
//   void SceneEvents_55::init() {
//     createPointer();
//     recordScene(true);
//     createClickProbe();
//     restore(DEPTHS);
//     playDoorSoundIfDue();
//     kit::autosave();                       // at once in this room
//     kit::keepRoomMusic(kit::Music::Ingame10Soft);
//     restore(RESTORE);
//     listen(HOTSPOTS);
//     placeClickProbeOnRelease();
//     lensOver(LENS);
//     followPointer();
//     showHoverLabels(HOVER, {.gate = kit::HoverGate::CutsceneOnly});
//   }
//   void SceneEvents_55::someHandler() {   // what a handler's code may use
//     act(beginCutscene());                  // rows in code too: act(row)
//     act(removeFromInv("TeaCup1"));
//     kit::cueStep(*this, 16, 500);          // the cut-scene counter to 16 in 500 ms
//     everyWhileEnabled(*this, 1000, [](S& room, TimedTask&) { room.tick(); });
//   }
//
// Each room still declares its own attributes in its own order in its RT_SCRIPT table
// (the fields below are members of this base, so `&Room::_Cursor` names them there);
// a room that follows the common order exactly may call openRoom instead.
//
// Every listener does nothing while the scene behaviour is disabled, and every delayed
// step holds the script weakly (kit/Behaviours.h): a body takes the room as its first
// parameter (`[](S& room, ...)`) and never captures `this` or builds a weak pointer.

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "engine/behavior/SceneScript.h"
#include "engine/models/Actor.h"
#include "game/kit/Chases.h"
#include "game/kit/CutsceneDriver.h"
#include "game/kit/Hotspots.h"
#include "game/kit/RoomEntry.h"
#include "game/kit/RoomGates.h"
#include "game/kit/RoomTables.h"
#include "game/kit/Timeline.h"

namespace scripts {

class RoomScript : public com::quentyl::behavior::SceneScript {
 public:
  using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;

  // Actor types and places of the room frame.
  static constexpr int32_t POINTER_TYPE = 1162;
  static constexpr int32_t CLICK_PROBE_TYPE = 1040;
  static constexpr double AWAY = -10;

  ActorPtr _Cursor;      // the pointer probe: follows the mouse, the hover labels test it
  ActorPtr _ClickActor;  // the click probe: jumps to each accepted release point and back
  ActorPtr _ChaseActor;  // the chaser of the room's chase or death
  ActorPtr _Shadow;      // the dark overlay of the room's cut-scenes
  double _CutsceneDialog = 0;
  double _ChaseType = 0;
  double _ChaseDeathType = 0;

  enum class EntryTask {
    Save,          // 100 ms after init: the autosave
    SaveAndMusic,  // 100 ms after init: the autosave, then the room music (soft form)
  };

  // The rooms that follow the common order exactly: pointer, scene record, click probe,
  // restored state, door sound, entry task, then the listeners (hotspots, the probe's
  // release listener, the pointer follower, the hover labels).
  struct RoomPlan {
    bool snapshot = true;
    EntryTask entry = EntryTask::SaveAndMusic;
    std::span<const kit::Restore> restore{};
    std::span<const kit::Hotspot> hotspots{};
    std::span<const kit::HoverRow> hover{};
    kit::HoverOptions hoverOptions{};
  };

  // The chase chain running in the room (null before a chase started).
  const kit::ChainPtr& chaseChain() const { return chase_; }
  bool dying() const { return dying_; }

  // The room's tables and the ids its handlers use, for the check of the rooms against
  // the game data (kit/RoomTables.h); a room without tables gives none.
  virtual kit::RoomTables tables() const { return {}; }

 protected:
  // ---- The prologue ----
  // A pointer probe (type 1162) at (-10, -10) on the layer "Cursor" into _Cursor,
  // anchored to the screen; the system pointer hidden.
  void createPointer();
  // Current_Scene = the scene's name; CanTakeSnapshot = snapshot.
  void recordScene(bool snapshot);
  // A click probe (type 1040) at (-10, -10) on the layer "InvItems" into _ClickActor.
  void createClickProbe();
  void playDoorSoundIfDue();
  // The entry task, 100 ms after init.
  void scheduleEntry(EntryTask task);
  // The pieces of the room whose conditions hold, in table order.
  void restore(std::span<const kit::Restore> rows);
  void openRoom(const RoomPlan& plan);

  // ---- Listeners ----
  // _Cursor follows the mouse every step.
  void followPointer();
  // A release that passes the gate moves _ClickActor to the release point.
  void placeClickProbeOnRelease(kit::Gate gate = kit::HOTSPOT_GATE);
  // Every frame: the label of the first row whose region holds _Cursor and whose
  // condition holds goes to Examine_Text with "_customEvent_CursorON" to "CustomCursor";
  // otherwise (or while the gate holds the labels) "null" and "_customEvent_CursorOFF".
  // Then, with `rightClickDeselects`, the right button held with an item selected puts
  // the item back. A row whose region is removed later is skipped from then on, and
  // "Region does not exist." is traced once for it, with the region and the scene.
  //
  // The registering steps (the hover labels, the hotspots' listeners, the lens labels)
  // leave out the rows whose region the room has already removed (its restore drops the
  // regions of what is gone), silently: what the room dropped gets nothing and is no
  // error. A row naming a region that the scene never had is left out too, and traced
  // once as "Region does not exist.", with the region and the scene.
  void showHoverLabels(std::span<const kit::HoverRow> rows, kit::HoverOptions options = {});
  // The hotspots' listeners, in table order (kit/Hotspots.h).
  void listen(std::span<const kit::Hotspot> hotspots);
  // The lens labels: an actor of type 243 entering a row's region (its condition
  // holding) writes the label to Examine_Text; leaving writes "null".
  void lensOver(std::span<const kit::LensRow> rows, kit::LensOptions options = {});
  void listenCutsceneSteps(std::span<const kit::CutsceneStep> steps, kit::CutsceneOptions options = {});
  // Whether a listener on the region is registered (the guard of the steps above, for a
  // room's own listeners too): false, silently, for a region the room removed; false,
  // traced once as "Region does not exist." with the region and the scene, for one the
  // scene never had.
  bool registers(int32_t region);

  // Does one row of the kit's actions (kit/RoomActions.h) in this room.
  void act(const kit::Do& action) { kit::perform(*this, action); }
  // Does the rows in table order.
  void act(std::span<const kit::Do> actions) {
    for (const auto& action : actions) kit::perform(*this, action);
  }

  // ---- Timed chains ----
  kit::ChainPtr run(std::span<const kit::Step> steps);
  // The room's chase (kit/Chases.h): Can_Save false, Cutscene true, Chased true,
  // ChaseState = code, then the chain. False (and nothing done) when a chase of the room
  // runs already or a death has started.
  bool startChase(double code, std::span<const kit::Step> steps);
  // The room's chase death (kit/Chases.h).
  void runChaseDeath(const kit::DeathPlan& plan);

 private:
  std::weak_ptr<RoomScript> weakSelf();
  // True when the scene holds no region of that id; traces "Region does not exist." once
  // per region and visit.
  bool regionMissing(int32_t id);

  std::set<int32_t> reportedMissing_;
  kit::ChainPtr chase_;
  bool chaseStarted_ = false;
  bool dying_ = false;
};

}  // namespace scripts
