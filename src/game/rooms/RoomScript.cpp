/*
 * Gives every room the shared script machinery. openRoom, or a room's own init, creates the
 * pointer and an off-screen click probe, replays the restore rows, schedules the entry autosave,
 * and attaches step, release, draw and region listeners that turn pointer moves and clicks into
 * hover labels and hotspot dispatch. Each listener holds only a weak pointer to the script and
 * returns early once the script is gone. registers() and regionMissing() guard region lookups and
 * trace a missing region once per script. startChase and runChaseDeath share chaseStarted_, dying_
 * and chase_, so a script starts at most one chase and runs its death once, cancelling the chase
 * chain first.
 */
#include "game/rooms/RoomScript.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/RegionDef.h"
#include "game/kit/Behaviours.h"
#include "game/kit/ClickGates.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"
#include "game/kit/RoomLines.h"
#include "runtime/Trace.h"

namespace scripts {

using com::quentyl::Input;
using com::quentyl::behavior::Script;

namespace {
// The type id, or with orGroup the group id, that lensOver treats as the lens.
constexpr int32_t LENS_TYPE = 243;

// The region as the scene's file defines it, or null (none there, or no scene).
std::shared_ptr<com::quentyl::models::scene::RegionDef> regionDefinition(int32_t id) {
  // A null engine, scene or region table each gives null.
  auto engine = com::quentyl::Engine::engine;
  auto scene = engine ? engine->scene : nullptr;
  return scene && scene->regions ? scene->regions->get(id).as<com::quentyl::models::scene::RegionDef>() : nullptr;
}
}  // namespace

// shared_from_this needs the script to be owned by a shared_ptr; listeners keep only this weak
// pointer.
std::weak_ptr<RoomScript> RoomScript::weakSelf() { return std::static_pointer_cast<RoomScript>(shared_from_this()); }

bool RoomScript::regionMissing(int32_t id) {
  if (Script::getRegion(id)) return false;
  // A region already reported returns true without another trace, so a missing region checked
  // every frame is traced once per script.
  if (!reportedMissing_.insert(id).second) return true;
  auto engine = com::quentyl::Engine::engine;
  auto scene = engine ? engine->scene : nullptr;
  auto definition = regionDefinition(id);
  RT_TRACE("Region does not exist. (region " + std::to_string(id) +
           (definition ? " \"" + definition->name + "\"" : std::string()) + " of " +
           (scene ? scene->where() : "scene " + Script::getCurrentSceneName()) + ")");
  return true;
}

bool RoomScript::registers(int32_t region) {
  // A region that the scene's file defines but that is absent now returns false quietly; a region
  // the file lacks is also traced.
  if (Script::getRegion(region)) return true;
  if (!regionDefinition(region)) regionMissing(region);
  return false;
}

void RoomScript::createPointer() {
  kit::assign(*this, "_Cursor", _Cursor, kit::createOnLayer(POINTER_TYPE, AWAY, AWAY, "Cursor"));
  if (_Cursor) _Cursor->anchorToScreen();
  Script::hideCursor();
}

void RoomScript::recordScene(bool snapshot) {
  kit::setAttribute("Current_Scene", rt::Value("" + Script::getCurrentSceneName()));
  kit::setAttribute("CanTakeSnapshot", rt::Value(snapshot));
}

void RoomScript::createClickProbe() {
  kit::assign(*this, "_ClickActor", _ClickActor, kit::createOnLayer(CLICK_PROBE_TYPE, AWAY, AWAY, "InvItems"));
}

void RoomScript::playDoorSoundIfDue() { kit::playDoorSoundIfDue(); }

void RoomScript::scheduleEntry(EntryTask task) {
  // The autosave and music wait 100 ms after entry; only SaveAndMusic keeps the soft in-game
  // music.
  kit::later(*this, 100, [task](Script&) {
    kit::autosave();
    if (task == EntryTask::SaveAndMusic) kit::keepRoomMusic(kit::Music::Ingame10Soft);
  });
}

void RoomScript::restore(std::span<const kit::Restore> rows) {
  // Each row is checked on its own and in order, so a flag that needs two changes takes two rows.
  for (const auto& row : rows)
    if (kit::holds(*this, row.condition)) kit::perform(*this, row.action);
}

void RoomScript::openRoom(const RoomPlan& plan) {
  createPointer();
  recordScene(plan.snapshot);
  createClickProbe();
  restore(plan.restore);
  playDoorSoundIfDue();
  scheduleEntry(plan.entry);
  listen(plan.hotspots);
  placeClickProbeOnRelease();
  followPointer();
  showHoverLabels(plan.hover, plan.hoverOptions);
}

void RoomScript::followPointer() {
  auto weak = weakSelf();
  kit::everyStepWhileEnabled(*this, [weak] {
    auto self = weak.lock();
    if (!self || !self->_Cursor) return;
    self->_Cursor->setX(Script::getMouseX());
    self->_Cursor->setY(Script::getMouseY());
  });
}

void RoomScript::placeClickProbeOnRelease(kit::Gate gate) {
  auto weak = weakSelf();
  kit::onReleaseWhileEnabled(*this, [weak, gate] {
    auto self = weak.lock();
    // The probe moves to the release point only when the gate passes; Probe hotspots in listen()
    // react to it entering a region.
    if (!self || !self->_ClickActor || !kit::passes(gate)) return;
    self->_ClickActor->setX(Script::getMouseReleasedX());
    self->_ClickActor->setY(Script::getMouseReleasedY());
  });
}

void RoomScript::showHoverLabels(std::span<const kit::HoverRow> table, kit::HoverOptions options) {
  auto weak = weakSelf();
  std::vector<kit::HoverRow> rows;
  // Regions are filtered once here, at setup; later losses are caught by regionMissing in the draw
  // callback.
  for (const auto& row : table)
    if (registers(row.region)) rows.push_back(row);
  kit::drawWhileEnabled(*this, [weak, rows = std::move(rows), options](com::quentyl::graphics::G&) {
    auto self = weak.lock();
    if (!self) return;
    const kit::HoverRow* found = nullptr;
    // The first row whose region exists, holds the pointer and meets its condition gives the
    // label. With no such row, Examine_Text becomes "null" and the custom cursor is turned off.
    if (kit::hoverAllowed(options.gate))
      for (const auto& row : rows) {
        if (self->regionMissing(row.region)) continue;
        if (!Script::isInRegion(self->_Cursor, Script::getRegion(row.region))) continue;
        if (!kit::holds(*self, row.condition)) continue;
        found = &row;
        break;
      }
    kit::setAttribute("Examine_Text", rt::Value(found ? found->label : "null"));
    Script::sayToScene("CustomCursor", found ? "_customEvent_CursorON" : "_customEvent_CursorOFF");
    if (options.rightClickDeselects && Input::rightMouseDown && kit::itemSelected()) kit::deselect();
  });
}

void RoomScript::listen(std::span<const kit::Hotspot> hotspots) {
  auto weak = weakSelf();
  for (const auto& hotspot : hotspots) {
    const kit::Hotspot* h = &hotspot;
    switch (hotspot.protocol) {
      case kit::Protocol::Probe:
        if (!registers(hotspot.id)) continue;
        // Only the click probe triggers a probe hotspot. It is moved back to AWAY first, so it is
        // out of the region before the next release places it again.
        kit::onEnterWhileEnabled(*this, Script::getRegion(hotspot.id), [weak, h](const ActorPtr& actor) {
          auto self = weak.lock();
          if (!self || !actor || actor != self->_ClickActor) return;
          actor->setX(AWAY);
          actor->setY(AWAY);
          if (kit::passes(h->gate) && kit::holds(*self, h->condition)) kit::dispatch(*self, *h);
        });
        break;
      case kit::Protocol::Direct:
      case kit::Protocol::DirectActor: {
        // DirectActor rows look up an actor by id and skip registers(); a row whose target is
        // missing gets no listener.
        if (hotspot.protocol == kit::Protocol::Direct && !registers(hotspot.id)) continue;
        ActorPtr target = hotspot.protocol == kit::Protocol::Direct ? ActorPtr(Script::getRegion(hotspot.id))
                                                                    : Script::getActor(hotspot.id);
        if (!target) continue;
        kit::onMouseWhileEnabled(*this, target, [weak, h](int32_t state) {
          auto self = weak.lock();
          // Only mouse state 5 dispatches, and only when the gate and the condition hold at that
          // moment.
          if (self && state == 5 && kit::passes(h->gate) && kit::holds(*self, h->condition)) kit::dispatch(*self, *h);
        });
        break;
      }
    }
  }
}

void RoomScript::lensOver(std::span<const kit::LensRow> rows, kit::LensOptions options) {
  auto weak = weakSelf();
  auto isLens = [options](const ActorPtr& actor) {
    return actor && (actor->typeID == LENS_TYPE || (options.orGroup && actor->getGroupID() == LENS_TYPE));
  };
  for (const auto& row : rows) {
    if (!registers(row.region)) continue;
    const kit::LensRow* r = &row;
    auto region = Script::getRegion(row.region);
    kit::onEnterWhileEnabled(*this, region, [weak, r, options, isLens](const ActorPtr& actor) {
      auto self = weak.lock();
      if (!self || !isLens(actor) || !kit::holds(*self, r->condition)) return;
      kit::setAttribute("Examine_Text", rt::Value(r->label));
      if (options.tellLens) Script::sayToScene("Lense_v01", "_customEvent_OnObject");
    });
    // The exit side checks no condition, so the lens leaving any listed region clears the label.
    kit::onExitWhileEnabled(*this, region, [options, isLens](const ActorPtr& actor) {
      if (!isLens(actor)) return;
      kit::setAttribute("Examine_Text", rt::Value("null"));
      if (options.tellLens) Script::sayToScene("Lense_v01", "_customEvent_NotOnObject");
    });
  }
}

void RoomScript::listenCutsceneSteps(std::span<const kit::CutsceneStep> steps, kit::CutsceneOptions options) {
  kit::listenCutsceneSteps(*this, steps, options);
}

kit::ChainPtr RoomScript::run(std::span<const kit::Step> steps) { return kit::runTimeline(*this, steps); }

bool RoomScript::startChase(double code, std::span<const kit::Step> steps) {
  // Once a chase has started, or the death is running, later calls return false and change
  // nothing; chaseStarted_ is never cleared here.
  if (chaseStarted_ || dying_) return false;
  chaseStarted_ = true;
  kit::setAttribute("Can_Save", rt::Value(false));
  kit::setAttribute("Cutscene", rt::Value(true));
  kit::setAttribute("Chased", rt::Value(true));
  kit::setAttribute("ChaseState", kit::numberValue(code));
  // The chain is kept so that runChaseDeath can cancel it.
  chase_ = run(steps);
  return true;
}

void RoomScript::runChaseDeath(const kit::DeathPlan& plan) {
  if (dying_) return;
  // With entryTest, a death requested while paused, in a cut-scene or mid-transition is dropped.
  // dying_ stays false, so a later call can still run it.
  if (plan.entryTest && (kit::enginePaused() || kit::attributeIsTrue("Cutscene") || kit::sceneTransitioning())) return;
  dying_ = true;
  kit::cancel(chase_);
  kit::setAttribute("Cutscene", rt::Value(true));
  // Variant 0, the default, runs no timeline. For the later dining room, a code of 101 gives 4 and
  // runs variants[3], AUNT_DEATH; a variant above the list's size runs nothing.
  const int32_t variant = kit::chaseCodeRule(plan.rules, 0);
  if (variant > 0 && plan.variantField) kit::perform(*this, kit::setFieldNumber(plan.variantField, variant));
  if (plan.markChaseOver) kit::setAttribute("ChaseState", rt::Value(200));
  if (variant > 0 && static_cast<size_t>(variant) <= plan.variants.size()) run(plan.variants[variant - 1]);
}

}  // namespace scripts
