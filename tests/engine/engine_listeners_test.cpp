// Listener walks: by index, surviving removal and addition during the walk; text
// errors are traced and the walk goes on.

#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/models/Sound.h"
#include "engine/models/SoundChannel.h"
#include "runtime/Error.h"
#include "runtime/Record.h"

using com::quentyl::Engine;

namespace {

// A list of named functions that record their calls; each may act on the list.
struct Walk {
  // The list the engine walks; each function gets this list as its last argument.
  rt::ListPtr list = std::make_shared<rt::List>();
  std::vector<std::string> calls;
  // Records the name, then runs act with the list that was passed as the last argument, and
  // returns the function so a case can remove it or push it again.
  rt::FunctionPtr add(const std::string& name, std::function<void(const rt::ListPtr&)> act = {}) {
    auto f = rt::makeFunction([this, name, act](rt::Args a) {
      calls.push_back(name);
      if (act) act(a.back().list());
      return rt::Value();
    });
    list->push(rt::Value(f));
    return f;
  }
};

// Removes by value, so a function that is listed twice loses only one copy.
void removeOne(const rt::ListPtr& l, const rt::FunctionPtr& f) { l->remove(rt::Value(f)); }

}  // namespace

TEST(EngineListeners, WalkSurvivesChangesToTheList) {
  struct Case {
    const char* what;
    std::function<void(Walk&)> build;
    std::vector<std::string> calls;
  } cases[] = {
      {"first removes itself",
       [](Walk& w) {
         // A weak pointer lets the function refer to itself without its own closure keeping it
         // alive.
         auto a = std::make_shared<std::weak_ptr<rt::Function>>();
         *a = w.add("a", [a](const rt::ListPtr& l) { removeOne(l, a->lock()); });
         w.add("b");
         w.add("c");
       },
       {"a", "b", "c"}},
      {"second removes the first: the third moves into a done index",
       [](Walk& w) {
         auto a = w.add("a");
         // With the list a, b, c: b at index 1 removes a, so c slides to index 1, which is already
         // done, and the walk ends.
         w.add("b", [a](const rt::ListPtr& l) { removeOne(l, a); });
         w.add("c");
       },
       {"a", "b"}},
      {"a function appends another to its own list",
       [](Walk& w) {
         w.add("a", [&w](const rt::ListPtr&) {
           // Only the first call adds, since at that point calls holds just a; late is appended
           // after b and is still reached.
           if (w.calls.size() == 1) w.add("late");
         });
         w.add("b");
       },
       {"a", "b", "late"}},
      {"the same function twice, removing one copy of itself",
       [](Walk& w) {
         auto f = std::make_shared<std::weak_ptr<rt::Function>>();
         *f = w.add("f", [f](const rt::ListPtr& l) { removeOne(l, f->lock()); });
         // The same function is pushed again: at index 0 it removes one copy, leaving f, g, so
         // index 1 is g.
         w.list->push(rt::Value(f->lock()));
         w.add("g");
       },
       {"f", "g"}},
  };
  for (auto& c : cases) {
    Walk w;
    c.build(w);
    Engine::invokeListeners(w.list);
    EXPECT_EQ(w.calls, c.calls) << c.what;
  }
}

TEST(EngineListeners, ATextErrorIsTracedAndTheWalkGoesOn) {
  engine_testing::Traces traces;
  Walk w;
  w.add("a", [](const rt::ListPtr&) { rt::throwText("bad listener"); });
  w.add("b");
  // The text error from a is traced and b still runs; 7 is passed before the list.
  Engine::invokeListeners2(w.list, 7);
  EXPECT_EQ(w.calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(traces.count("bad listener"), 1);

  Walk other;
  other.add("a", [](const rt::ListPtr&) { throw rt::Error(rt::Value(5)); });
  other.add("b");
  // An error holding a value that is not text leaves the walk and reaches the caller, so only a
  // runs.
  EXPECT_THROW(Engine::invokeListeners(other.list), rt::Error);
  EXPECT_EQ(other.calls, std::vector<std::string>{"a"});
}

TEST(EngineListeners, ListenersGetTheEventValuesThenTheList) {
  auto list = std::make_shared<rt::List>();
  std::vector<rt::Value> got;
  list->push(rt::Value(rt::makeFunction([&got](rt::Args a) {
    got.assign(a.begin(), a.end());
    return rt::Value();
  })));
  // The listener gets three event values and then the list, four arguments in all.
  Engine::invokeListeners4(list, 1, "two", 3.5);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].toInt(), 1);
  EXPECT_EQ(got[1].toString(), "two");
  EXPECT_EQ(got[2].toFloat(), 3.5);
  EXPECT_EQ(got[3].list(), list);
}

TEST(EngineListeners, TheEndOfASoundFreesTheChannelThenCallsChannelListenersThenSoundListeners) {
  engine_testing::EngineHarness h;
  auto& e = *h.engine;
  auto channel = e.channels->get(3).as<com::quentyl::models::SoundChannel>();
  auto clip = com::quentyl::behavior::Script::getSound(9102);
  channel->currentSound = clip->src->play();
  channel->currentClip = clip;
  std::vector<std::string> heard;
  auto note = [&](const std::string& name) {
    return rt::Value(rt::makeFunction([&heard, &channel, name](rt::Args) {
      // Each note records whether channel 3 still holds a sound at the moment the listener runs.
      heard.push_back(name + (channel->currentSound ? " (busy)" : " (free)"));
      return rt::Value();
    }));
  };
  e.soundListeners->set(rt::Value(clip), rt::Value(rt::makeList(note("sound"))));
  e.soundListeners->set(rt::Value(3), rt::Value(rt::makeList(note("channel"))));
  // Keys are either the clip itself or a channel number; channel 4 plays no part in this sound's
  // end.
  e.soundListeners->set(rt::Value(4), rt::Value(rt::makeList(note("other channel"))));
  e.soundFinished(3);
  // The channel is freed first, then its listeners run, then the clip's listeners; channel 4 is
  // not called.
  EXPECT_EQ(heard, (std::vector<std::string>{"channel (free)", "sound (free)"}));
  EXPECT_FALSE(channel->currentSound);
}
