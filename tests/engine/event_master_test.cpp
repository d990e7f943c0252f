/*
 * Checks the event queue, which keeps one list of events per kind in an integer-keyed table with
 * keys 1 to 4. Each add method appends to the list its own name picks and ignores the event's
 * code. Clear empties those same list objects in place, so references taken earlier stay valid.
 * The queue and the event type can also be created by qualified name through the runtime registry,
 * and their fields, methods and static constants can be read by name.
 */
#include <gtest/gtest.h>

#include "engine/event/EventMaster.h"
#include "engine/event/QuentylEvent.h"
#include "runtime/ClassInfo.h"

using com::quentyl::event::EventMaster;
using com::quentyl::event::QuentylEvent;

TEST(EventMaster, NewQueueHasOneEmptyListPerKind) {
  EventMaster m;
  ASSERT_NE(m.eventTable, nullptr);
  EXPECT_EQ(m.eventTable->keys(), (std::vector<int32_t>{1, 2, 3, 4}));
  for (int32_t kind = 1; kind <= 4; ++kind) {
    ASSERT_NE(m.eventsOf(kind), nullptr);
    EXPECT_TRUE(m.eventsOf(kind)->empty());
  }
  // Keys outside 1 to 4 have no list, and they read as null rather than as an empty list.
  EXPECT_EQ(m.eventsOf(0), nullptr);
  EXPECT_EQ(m.eventsOf(5), nullptr);
}

TEST(EventMaster, EachAddChoosesItsListWhateverTheEventSays) {
  EventMaster m;
  auto keyboard = std::make_shared<QuentylEvent>(QuentylEvent::KEYBOARD_DONE, "typed");
  m.addAdEvent(rt::Value(keyboard));  // an ad list entry, although it is a keyboard code
  m.addKeyboardEvent(rt::Value(keyboard));
  // Duplicates are kept: both entries are the very same object, as the same() check below
  // confirms.
  m.addKeyboardEvent(rt::Value(keyboard));  // the same event twice is listed twice
  m.addPurchaseEvent(rt::Value(std::make_shared<QuentylEvent>(QuentylEvent::PURCHASE_READY)));
  m.addGameCenterEvent(rt::Value(std::make_shared<QuentylEvent>(QuentylEvent::GAME_CENTER_SCORE, "10")));
  EXPECT_EQ(m.eventsOf(EventMaster::TYPE_ADS)->length(), 1);
  EXPECT_EQ(m.eventsOf(EventMaster::TYPE_PURCHASES)->length(), 1);
  EXPECT_EQ(m.eventsOf(EventMaster::TYPE_GAMECENTER)->length(), 1);
  auto keys = m.eventsOf(EventMaster::TYPE_KEYBOARD);
  ASSERT_EQ(keys->length(), 2);
  EXPECT_TRUE(keys->get(0).same(keys->get(1)));
}

TEST(EventMaster, ClearEmptiesTheSameLists) {
  EventMaster m;
  std::vector<rt::ListPtr> held;
  for (int32_t kind = 1; kind <= 4; ++kind) held.push_back(m.eventsOf(kind));
  auto e = rt::Value(std::make_shared<QuentylEvent>(QuentylEvent::AD_LOADED));
  m.addAdEvent(e);
  m.addPurchaseEvent(e);
  m.addGameCenterEvent(e);
  m.addKeyboardEvent(e);
  m.clear();
  for (int32_t kind = 1; kind <= 4; ++kind) {
    // The lists fetched before clear are the ones seen after it, so anyone holding a list sees it
    // emptied.
    EXPECT_EQ(m.eventsOf(kind), held[static_cast<size_t>(kind - 1)]);
    EXPECT_TRUE(held[static_cast<size_t>(kind - 1)]->empty());
  }
}

TEST(EventMaster, ReflectedByName) {
  auto master = rt::registry::create("com.quentyl.event.EventMaster");
  ASSERT_NE(master, nullptr);
  auto event = rt::registry::create("com.quentyl.event.QuentylEvent");
  ASSERT_NE(event, nullptr);
  // A new event's data1 reads as empty text, and a null written to it later reads back the same
  // way.
  EXPECT_EQ(event->getField("data1").str(), "");  // never null
  event->setField("type", rt::Value(QuentylEvent::KEYBOARD_HIDE));
  event->setField("data1", rt::Value());  // null reads back as the empty text
  EXPECT_EQ(event->getField("data1").str(), "");
  master->call("addKeyboardEvent", event);
  // The keyboard add lands under key 4 of the raw table, and clear then empties that list as seen
  // through the reflected field.
  rt::IntMapPtr table = master->getField("eventTable").intMap();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->get(4).list()->length(), 1);
  master->call("clear");
  EXPECT_EQ(table->get(4).list()->length(), 0);

  EXPECT_EQ(master->classInfo().staticField("TYPE_GAMECENTER")->get().intValue(), 3);
  const rt::ClassInfo& ev = event->classInfo();
  EXPECT_EQ(ev.staticField("FULL_AD_CLICKED")->get().intValue(), 109);
  EXPECT_EQ(ev.staticField("PURCHASE_PRODUCTS_VERIFIED")->get().intValue(), 205);
  EXPECT_EQ(ev.staticField("GAME_CENTER_ACHIEVEMENT_RESET_FAIL")->get().intValue(), 307);
  EXPECT_EQ(ev.staticField("KEYBOARD_HIDE")->get().intValue(), 403);
}
