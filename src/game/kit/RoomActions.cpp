/*
 * Carries out one Do row against a room script. perform first hands every actor operation to
 * actOnActor, which resolves the row's ActorRef to a live actor and applies the row. The remaining
 * ops are dispatched to attributes, sounds, scene messages, scene switches, actor creation,
 * regions, inventory, exits, handlers and finales. Unset number slots hold KEEP (NaN), and given
 * tells them apart from real values. Sound rows read the OPT_SFXEnabled and OPT_BGMEnabled
 * attributes at the moment the row runs.
 */
#include "game/kit/RoomActions.h"

#include <cmath>
#include <string>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/kit/Chases.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"
#include "game/kit/RoomExit.h"
#include "game/kit/RoomLines.h"
#include "game/kit/SceneLookup.h"
#include "game/kit/Timeline.h"
#include "platform/tween/EasingValue.h"
#include "runtime/List.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;
using com::quentyl::models::Actor;

namespace {

// KEEP is a quiet NaN, so isnan is the only test for an unset slot; comparing with KEEP by ==
// would always be false.
bool given(double n) { return !std::isnan(n); }

const rt::Value& linear() {
  // Built once on first use and shared by every tween in this file; the reference stays valid for
  // the program's life.
  static const rt::Value value = platform::easingValue(platform::Ease::Linear);
  return value;
}

std::shared_ptr<Actor> actorOf(Script& room, const ActorRef& ref) {
  std::shared_ptr<Actor> actor;
  // A field name takes precedence over a scene id; the default ref {-1, nullptr} resolves to no
  // actor.
  if (ref.field)
    actor = room.getField(ref.field).as<Actor>();
  else if (ref.sceneActor >= 0)
    actor = Script::getActor(ref.sceneActor);
  // An actor that exists but is not live counts as gone, so callers treat both cases alike.
  return actor && isLive(*actor) ? actor : nullptr;
}

void keep(Script& room, const ActorRef& into, const std::shared_ptr<Actor>& actor) {
  // A ref without a field discards the actor; otherwise the actor is stored and announced, even
  // when it is null after a failed creation.
  if (!into.field) return;
  room.setField(into.field, rt::Value(actor));
  room.propertyChanged(into.field, rt::Value(actor));
}

// Sounds on the channels that neither sound option controls follow the effects option.
bool channelFollowsOptions(int32_t channel) { return channel >= 1 && channel <= 26; }

void playSound(const Do& d) {
  // For channel 11 the option check is skipped and the sound plays; for channel 0 or 27 it plays
  // only while OPT_SFXEnabled is true.
  if (!channelFollowsOptions(d->channel) && !attributeIsTrue("OPT_SFXEnabled")) return;
  playOnChannel(d->id, d->channel);
}

void tellBehaviour(const Do& d) {
  rt::ListPtr args;
  // A text argument wins over numbers; with neither, args stays null and the message is sent
  // without a list.
  if (d->text3) {
    args = rt::makeList(std::string(d->text3));
  } else if (d->count > 0) {
    args = std::make_shared<rt::List>();
    // Only the first count slots are sent, so tell(b, m, 7) sends [7] and the KEEP slots stay
    // behind.
    for (uint8_t i = 0; i < d->count; ++i) args->push(rt::Value(d->n[i]));
  }
  Script::sayToScene(d->text, d->text2, args);
}

void addToInventory(const Do& d) {
  const std::string item = d->text;
  // An unset coordinate falls back to the current mouse position for the pop-up.
  const double x = given(d->n[0]) ? d->n[0] : Script::getMouseX();
  const double y = given(d->n[1]) ? d->n[1] : Script::getMouseY();
  // Set before the message is sent, with the item name plus "_Inv", so "Key" gives "Key_Inv".
  setAttribute("ShowItem_Animation", rt::Value(item + "_Inv"));
  Script::sayToScene("Inventory_Behaviour", "_customBlock_SCENEAddToInvWithEffect", rt::makeList(item, x, y));
}

void posed(Actor& actor, const Do& d) {
  if (given(d->n[0])) actor.growTo(d->n[0], d->n[0], 0, linear());
  if (given(d->n[1])) actor.spinTo(d->n[1], 0, linear());
  if (d->text) {
    actor.moveToLayer(1, d->text);
    if (d->flag) actor.moveToTop();
  }
  if (given(d->n[2])) actor.setX(d->n[2]);
  if (given(d->n[3])) actor.setY(d->n[3]);
}

void killPose(Actor& actor, const Do& d) {
  actor.moveToLayer(1, "Scene3");
  actor.moveToTop();
  if (d->flag) actor.spinTo(0, 0, linear());
  actor.setAnimation(d->text);
  actor.growTo(1, 1, 0, linear());
  // Unlike posed, x and y are always written, so Kill's defaults put the actor at (0, 0).
  actor.setX(d->n[0]);
  actor.setY(d->n[1]);
  // The slide keeps x and tweens from y to slideToY over 0.1 s.
  if (given(d->n[2])) actor.moveTo(d->n[0], d->n[2], 0.1, linear());
}

// The rows that act on an actor; false when the row is of another kind.
bool actOnActor(Script& room, const Do& d) {
  switch (d->op) {
    case Op::Recycle:
    case Op::Animate:
    case Op::Alpha:
    case Op::FadeTo:
    case Op::Place:
    case Op::MoveTo:
    case Op::Grow:
    case Op::Spin:
    case Op::ToLayer:
    case Op::ToTop:
    case Op::ToBottom:
    case Op::ZIndex:
    case Op::Posed:
    case Op::KillPose:
    case Op::ShoutTo: break;
    default: return false;
  }
  auto actor = actorOf(room, d->actor);
  if (!actor) {
    // A pose still plays its sound when the chaser is gone.
    if (d->op == Op::Posed && d->id) playSound(d);
    // Returns true even with no actor, so perform never reaches its own switch for these ops.
    return true;
  }
  switch (d->op) {
    case Op::Recycle: Script::recycleActor(actor); break;
    case Op::Animate: actor->setAnimation(d->text); break;
    case Op::Alpha: actor->setAlpha(d->n[0]); break;
    case Op::FadeTo: actor->fadeTo(d->n[0], d->n[1], linear()); break;
    case Op::Place:
      actor->setX(d->n[0]);
      actor->setY(d->n[1]);
      break;
    // A null easing name falls back to the shared linear easing; otherwise the name is passed as
    // text.
    case Op::MoveTo: actor->moveTo(d->n[0], d->n[1], d->n[2], d->text ? rt::Value(d->text) : linear()); break;
    case Op::Grow: actor->growTo(d->n[0], d->n[0], 0, linear()); break;
    case Op::Spin: actor->spinTo(d->n[0], 0, linear()); break;
    case Op::ToLayer: actor->moveToLayer(1, d->text); break;
    case Op::ToTop: actor->moveToTop(); break;
    case Op::ToBottom: actor->moveToBottom(); break;
    // The z-index travels in the row's id slot.
    case Op::ZIndex: actor->setZIndex(d->id); break;
    case Op::Posed:
      posed(*actor, d);
      // The sound follows the pose, and only when the row names one (id 0 is none).
      if (d->id) playSound(d);
      break;
    case Op::KillPose: killPose(*actor, d); break;
    case Op::ShoutTo: actor->shout(d->text2, nullptr); break;
    default: break;
  }
  return true;
}

}  // namespace

void perform(Script& room, const Do& d, const std::shared_ptr<Chain>& chain) {
  // Actor operations are consumed here first; every other op reaches the switch below.
  if (actOnActor(room, d)) return;
  switch (d->op) {
    case Op::Nothing: return;
    case Op::Say: return showLine({d->text, d->text2});
    case Op::Line: return showCutsceneLine({d->text, d->text2});
    case Op::StopLine: return stopCutsceneLine();
    case Op::EndCutscene: return finishCutscene();
    case Op::BeginCutscene: return startCutscene();
    case Op::SetFlag: return setAttribute(d->text, rt::Value(d->flag));
    case Op::SetNumber: return setAttribute(d->text, numberValue(d->n[0]));
    case Op::SetText: return setAttribute(d->text, rt::Value(d->text2));
    case Op::SetField:
      room.setField(d->text, numberValue(d->n[0]));
      // The field is read back after the write, so the announcement carries the stored value.
      return room.propertyChanged(d->text, room.getField(d->text));
    case Op::SetFieldFlag:
      room.setField(d->text, rt::Value(d->flag));
      return room.propertyChanged(d->text, room.getField(d->text));
    case Op::Play: return playSound(d);
    case Op::PlayFree:
      // Unlike Play, this depends on the effects option whatever channel the sound lands on.
      if (attributeIsTrue("OPT_SFXEnabled"))
        if (auto clip = sound(d->id)) Script::playSound(clip);
      return;
    case Op::Effect:
      // The option is checked for every channel, including 1 to 26, which Play lets through
      // without it.
      if (attributeIsTrue("OPT_SFXEnabled")) playOnChannel(d->id, d->channel);
      return;
    case Op::Loop: return loopOnChannel(d->id, d->channel);
    case Op::Stop: return Script::stopSoundOnChannel(d->channel);
    case Op::FadeOut: return Script::fadeOutSoundOnChannel(d->channel, d->n[0]);
    case Op::MusicFadeIn:
      // Only the fade-in is gated by the music option; Stop, FadeOut and Volume apply regardless.
      if (attributeIsTrue("OPT_BGMEnabled")) Script::fadeInSoundOnChannel(d->channel, d->n[0]);
      return;
    case Op::Volume: return Script::setVolumeForChannel(d->n[0], d->channel);
    case Op::Tell: return tellBehaviour(d);
    case Op::Shout: Script::shoutToScene(d->text2); return;
    case Op::Shake: return Script::startShakingScreen(d->n[0], d->n[1]);
    case Op::SwitchTo: {
      // A given colour is truncated to int32, for example 0xFF0000 from gameOver; KEEP passes an
      // empty value to both fades.
      const rt::Value colour = given(d->n[2]) ? rt::Value(static_cast<int32_t>(d->n[2])) : rt::Value();
      switchToScene(d->id, Script::createFadeOut(d->n[0], colour), Script::createFadeIn(d->n[1], colour));
      return;
    }
    case Op::Create:
      // This path stores the result even when createOnLayer returns null for an unknown type.
      if (d->text) return keep(room, d->actor, createOnLayer(d->id, d->n[0], d->n[1], d->text));
      // The layer-id form carries the id in n[2] and passes its decimal text, so 3.0 becomes "3".
      // An unknown type here stores nothing in the field.
      if (auto type = actorType(d->id))
        keep(room, d->actor,
             Script::createRecycledActorOnLayer(type, d->n[0], d->n[1], 0,
                                                std::to_string(static_cast<int32_t>(d->n[2]))));
      return;
    case Op::RemoveRegion:
      // Checked first, so a region that is already removed is skipped.
      if (Script::getRegion(d->id)) Script::removeRegion(d->id);
      return;
    case Op::AddToInv: return addToInventory(d);
    case Op::RemoveFromInv: return removeItemFromInv(d->text);
    case Op::Leave:
      if (d->exit) leave(room, *d->exit);
      return;
    case Op::Call:
      if (d->handler) d->handler(room);
      return;
    case Op::RunFinale:
      // Outside a chain a fresh Chain is made, so the finale always has one to join.
      if (d->finale) runFinale(room, *d->finale, chain ? chain : std::make_shared<Chain>());
      return;
    default: return;
  }
}

}  // namespace scripts::kit
