// Engine: walking listener lists, the list of timed tasks, named messages to the
// scene's behaviours and the end of a sound on a channel.

#include <vector>

#include "engine/Engine.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/TimedTask.h"
#include "engine/models/Sound.h"
#include "engine/models/SoundChannel.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"

namespace com::quentyl {

namespace {

// Calls each function with the values and the list itself. The index advances only
// when the function called is still in the list, so a function that removes itself
// does not make the walk skip the next one; functions added during the walk are
// called in it. A text error is traced and the walk goes on; any other error leaves.
// The function is looked for in its own slot first: the whole list is searched only
// when the call changed what stands there. The walk holds the list it started on, so a
// call that gives the owner a new list (an actor recycled) does not move it there.
void walk(rt::ListPtr list, std::initializer_list<rt::Value> values) {
  if (!list) return;
  std::vector<rt::Value> args(values);
  args.emplace_back(list);
  rt::Args argv(args.data(), args.size());
  int32_t i = 0;
  while (i < list->length()) {
    rt::Value f = list->get(i);
    try {
      if (auto fn = f.function()) fn->call(argv);
      bool stays = i < list->length() && list->items[static_cast<size_t>(i)].equals(f);
      if (stays || list->indexOf(f) >= 0) ++i;
    } catch (const rt::Error& e) {
      if (!e.isText()) throw;
      RT_TRACE(e.value());
      ++i;
    }
  }
}

}  // namespace

void Engine::invokeListeners(const rt::ListPtr& list) { walk(list, {}); }
void Engine::invokeListeners2(const rt::ListPtr& list, const rt::Value& a) { walk(list, {a}); }
void Engine::invokeListeners3(const rt::ListPtr& list, const rt::Value& a, const rt::Value& b) { walk(list, {a, b}); }
void Engine::invokeListeners4(const rt::ListPtr& list, const rt::Value& a, const rt::Value& b, const rt::Value& c) {
  walk(list, {a, b, c});
}
void Engine::invokeListeners5(const rt::ListPtr& list, const rt::Value& a, const rt::Value& b, const rt::Value& c,
                              const rt::Value& d) {
  walk(list, {a, b, c, d});
}
void Engine::invokeListeners6(const rt::ListPtr& list, const rt::Value& a, const rt::Value& b, const rt::Value& c,
                              const rt::Value& d, const rt::Value& e) {
  walk(list, {a, b, c, d, e});
}

void Engine::addTask(const std::shared_ptr<behavior::TimedTask>& task) {
  if (tasks) tasks->push(rt::Value(task));
}

void Engine::removeTask(const std::shared_ptr<behavior::TimedTask>& task) {
  if (tasks) tasks->removeSame(rt::Value(task));
}

rt::Value Engine::say(const std::string& behaviorName, const std::string& msg, const rt::ListPtr& args) {
  return behaviors ? behaviors->call2(behaviorName, msg, args) : rt::Value();
}

rt::Value Engine::shout(const std::string& msg, const rt::ListPtr& args) {
  return behaviors ? behaviors->call(msg, args) : rt::Value();
}

void Engine::soundFinished(int32_t channelNum) {
  auto channel = channels ? channels->get(channelNum).as<models::SoundChannel>() : nullptr;
  if (!channel) return;
  rt::ListPtr byChannel, bySound;
  if (soundListeners) {
    byChannel = soundListeners->get(rt::Value(channelNum)).list();
    if (channel->currentClip) bySound = soundListeners->get(rt::Value(channel->currentClip)).list();
  }
  // The channel is free before any listener runs, so a listener may start a new
  // sound on it.
  channel->currentSound = nullptr;
  if (byChannel) invokeListeners(byChannel);
  if (bySound) invokeListeners(bySound);
}

}  // namespace com::quentyl
