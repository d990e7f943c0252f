// Native services: the answers of the absent services, the status post's address, the
// listener registrations and how a listener matches queued events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/behavior/ActorScript.h"
#include "engine/event/EventMaster.h"
#include "engine/event/NativeListener.h"
#include "engine/event/QuentylEvent.h"
#include "engine/models/Actor.h"
#include "runtime/PercentEncoding.h"

using com::quentyl::behavior::ActorScript;
using com::quentyl::behavior::Script;
using namespace com::quentyl::event;
using engine_testing::EngineHarness;

namespace script_services_test {
// Calls a static of the script class through its table of static methods, the way script code
// reaches it, so entries with no C++ static behind them can be called too; args defaults to none.
rt::Value callStatic(const char* name, std::vector<rt::Value> args = {}) {
  return Script::staticClass().staticMethod(name)->invoke(rt::Args(args));
}

// With none of these services present, the user queries answer with fixed guest values: a guest
// name and a zero id, "None" for player name and id, and false for every connection check.
TEST(ScriptServices, AbsentServicesAnswerAsNoneIsThere) {
  EXPECT_EQ(callStatic("kongregateGetUsername").toString(), "Guest");
  EXPECT_TRUE(callStatic("kongregateIsGuest").toBool());
  EXPECT_EQ(callStatic("kongregateGetUserID").toInt(), 0);
  EXPECT_EQ(callStatic("gameCenterGetPlayerName").toString(), "None");
  EXPECT_EQ(callStatic("gameCenterGetPlayerID").toString(), "None");
  EXPECT_FALSE(callStatic("gameCenterIsAuthenticated").toBool());
  EXPECT_FALSE(callStatic("getGPGConnectionInfo", {rt::Value(1)}).toBool());
  auto quests = callStatic("getCompletedGPGQuests").list();
  ASSERT_TRUE(quests);
  // Each call returns a new empty list, so pushing into one leaves the next call's result empty.
  quests->push(rt::Value("changed"));
  EXPECT_EQ(callStatic("getCompletedGPGQuests").list()->length(), 0);
  // The action calls do nothing and return null, whatever two arguments they get.
  for (const char* silent : {"newgroundsShowAd", "showKeyboard", "hideKeyboard", "vibrate", "showAlert",
                             "gameCenterSubmitScore", "setIconBadgeNumber", "submitGPGScore"})
    EXPECT_TRUE(callStatic(silent, {rt::Value(), rt::Value()}).isNull()) << silent;
}

TEST(ScriptServices, TheStatusPostCarriesTheMessageAndHashtagEncoded) {
  // For example, message and hashtag are joined by one space, giving "Escaped the house #1 at 3:00
  // #PaleLantern", and the joined text is percent-encoded after the prefix.
  std::string address = Script::tweetAddress("Escaped the house #1 at 3:00", "#PaleLantern");
  const std::string prefix = "https://twitter.com/home?status=";
  ASSERT_EQ(address.rfind(prefix, 0), 0u) << address;
  std::string value = address.substr(prefix.size());
  // No raw space, #, &, ? or : may survive in the status value, since each would break the
  // address.
  EXPECT_EQ(value.find_first_of(" #&?:"), std::string::npos) << value;
  EXPECT_EQ(rt::percentDecoded(value).value_or(""), "Escaped the house #1 at 3:00 #PaleLantern");
}

TEST(ScriptServices, AnEventWithoutDataHasEmptyText) {
  // An event built from its kind alone carries an empty data1.
  QuentylEvent e(QuentylEvent::KEYBOARD_SHOW);
  EXPECT_EQ(e.data1, "");
  // A code divided by 100 gives the meta type of its service.
  EXPECT_EQ(QuentylEvent::GAME_CENTER_READY / 100, EventMaster::TYPE_GAMECENTER);
}

TEST(ScriptServices, AListenerMatchesTheQueuedEventsOfItsKindAndCode) {
  auto master = std::make_shared<EventMaster>();
  // Three queued events: two keyboard events with different codes, and an ad event that reuses the
  // keyboard code.
  master->addKeyboardEvent(rt::Value(std::make_shared<QuentylEvent>(QuentylEvent::KEYBOARD_DONE, "first")));
  master->addKeyboardEvent(rt::Value(std::make_shared<QuentylEvent>(QuentylEvent::KEYBOARD_EVENT, "typed")));
  master->addAdEvent(rt::Value(std::make_shared<QuentylEvent>(QuentylEvent::KEYBOARD_EVENT, "an ad")));
  std::vector<std::string> texts;
  // The listener matches on both meta type and code, so of the three events only the "typed" one
  // reaches it, passed as one text argument.
  NativeListener keys(EventMaster::TYPE_KEYBOARD, QuentylEvent::KEYBOARD_EVENT, rt::makeFunction([&](rt::Args a) {
                        texts.push_back(a.empty() ? "(none)" : a[0].toString());
                        return rt::Value();
                      }));
  keys.checkEvents(master);
  EXPECT_EQ(texts, std::vector<std::string>{"typed"});

  int ads = 0;
  // The ad event matches this listener by kind and code, and its function is called with no
  // arguments.
  NativeListener adverts(EventMaster::TYPE_ADS, QuentylEvent::KEYBOARD_EVENT, rt::makeFunction([&](rt::Args a) {
                           EXPECT_TRUE(a.empty());
                           ++ads;
                           return rt::Value();
                         }));
  adverts.checkEvents(master);
  EXPECT_EQ(ads, 1);
  // Once the queue is cleared the next check finds nothing, so the count stays at 1.
  master->clear();
  adverts.checkEvents(master);
  EXPECT_EQ(ads, 1);
}

// The registrations go into the engine's list (never onto an actor) and last until the
// next scene load.
TEST(ScriptServices, RegistrationsLastUntilTheSceneChanges) {
  EngineHarness h;
  h.settle();
  auto actor = h.engine->createActorOfType(engine_testing::sampleType(9001), 10, 10, 3);
  ActorScript script(actor);
  auto f = rt::makeFunction([](rt::Args) { return rt::Value(); });
  // Three registrations in this order: ads, then the other service, then the keyboard one made by
  // calling the method by name.
  script.addMobileAdListener(QuentylEvent::AD_LOADED, f);
  script.addGameCenterListener(QuentylEvent::GAME_CENTER_READY, f);
  script.call("addMobileKeyboardListener", QuentylEvent::KEYBOARD_DONE, rt::Value(f));
  auto& list = *h.engine->nativeListeners;
  ASSERT_EQ(list.length(), 3);
  auto kb = list.get(2).as<NativeListener>();
  EXPECT_EQ(kb->metaType, EventMaster::TYPE_KEYBOARD);
  EXPECT_EQ(kb->type, QuentylEvent::KEYBOARD_DONE);
  EXPECT_EQ(list.get(0).as<NativeListener>()->metaType, EventMaster::TYPE_ADS);
  EXPECT_EQ(list.get(1).as<NativeListener>()->metaType, EventMaster::TYPE_GAMECENTER);
  // The actor gets no reference list, or only an empty one.
  EXPECT_TRUE(actor->allListenerReferences == nullptr || actor->allListenerReferences->length() == 0);
  // A scene switch, a settle and one more frame leave the engine's list empty.
  h.engine->switchScene(9842);
  h.settle();
  h.frameAfter(10);
  EXPECT_EQ(h.engine->nativeListeners->length(), 0);
}

}  // namespace script_services_test
