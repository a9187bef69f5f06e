/*
 * Fixes what an event promises when its handlers change it in the middle of a raise: adding,
 * removing, clearing, raising again, even destroying it. Subscribe returns a token that
 * Unsubscribe takes, while Connect returns a Connection that unsubscribes when it is destroyed or
 * reset. Handlers record their calls in local variables, and the tests compare that record with
 * the expected order or count.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Platform::Connection;
using Platform::Event;
using Platform::Subscription;

namespace {

TEST(Event, CallsHandlersInSubscriptionOrderWithArguments) {
  Event<int, const std::string&> event;
  std::vector<std::string> calls;
  event.Subscribe([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
  event.Subscribe([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
  event.Invoke(1, "x");
  EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));
}

TEST(Event, UnsubscribeByTokenRemovesOnlyThatHandler) {
  Event<> event;
  std::vector<int> calls;
  const Subscription first = event.Subscribe([&] { calls.push_back(1); });
  event.Subscribe([&] { calls.push_back(2); });
  event.Unsubscribe(first);
  event.Unsubscribe(first);          // twice: harmless
  event.Unsubscribe(Subscription{});  // none: harmless
  event.Invoke();
  EXPECT_EQ(calls, std::vector<int>{2});
  EXPECT_EQ(event.HandlerCount(), 1);
}

TEST(Event, HandlerMayRemoveItselfOrALaterOneDuringARaise) {
  Event<> event;
  std::vector<int> calls;
  // Declared before the handlers and captured by reference, because the tokens get their values
  // only once Subscribe has returned.
  Subscription self, later;
  self = event.Subscribe([&] {
    calls.push_back(1);
    event.Unsubscribe(self);
    event.Unsubscribe(later);
  });
  event.Subscribe([&] { calls.push_back(2); });
  later = event.Subscribe([&] { calls.push_back(3); });
  event.Invoke();
  event.Invoke();
  // The removed later handler is not called even in the raise that removed it.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST(Event, HandlerAddedDuringARaiseWaitsForTheNextOne) {
  Event<> event;
  std::vector<int> calls;
  bool added = false;
  event.Subscribe([&] {
    calls.push_back(1);
    if (!added) {
      // Set before adding, so the second raise adds no more handlers and its count stays at 1 + 50
      // = 51.
      added = true;
      // Enough new handlers to force the storage to grow while the raise walks it.
      for (int i = 0; i < 50; ++i) event.Subscribe([&calls] { calls.push_back(2); });
    }
  });
  event.Invoke();
  EXPECT_EQ(calls, std::vector<int>{1});
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls.size(), 51u);
}

TEST(Event, HandlerAddedAndRemovedInTheSameRaiseNeverRuns) {
  Event<> event;
  int calls = 0;
  event.Subscribe([&] {
    // Both raises add and remove a handler, so afterwards only the outer one is counted.
    const Subscription added = event.Subscribe([&] { ++calls; });
    event.Unsubscribe(added);
  });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(event.HandlerCount(), 1);
}

TEST(Event, NestedRaiseAndClearDuringRaiseAreSafe) {
  Event<int> event;
  std::vector<int> calls;
  event.Subscribe([&](int depth) {
    calls.push_back(depth);
    // The inner raise runs both handlers to the end before the outer one goes on: 0, then 1 and
    // 11, then 10. The depth check stops further nesting.
    if (depth == 0) event.Invoke(1);
  });
  event.Subscribe([&](int depth) {
    calls.push_back(10 + depth);
    if (depth == 0) event.Clear();
  });
  event.Invoke(0);
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 11, 10}));
  EXPECT_TRUE(event.Empty());
}

TEST(Event, HandlerMayDestroyTheEventItIsRaisedFrom) {
  auto event = std::make_unique<Event<>>();
  int after = 0;
  // Destroys the event while its own Invoke is still running, so the raise must not depend on the
  // event object staying alive.
  event->Subscribe([&] { event.reset(); });
  event->Subscribe([&] { ++after; });
  event->Invoke();
  EXPECT_EQ(event, nullptr);
  EXPECT_EQ(after, 1);  // the raise finishes its walk over the handlers it started with
}

TEST(Connection, UnsubscribesWhenDestroyedOrReset) {
  Event<> event;
  int calls = 0;
  {
    Connection connection = event.Connect([&] { ++calls; });
    event.Invoke();
    // Moving hands the subscription over: the source no longer counts as connected, and the
    // handler stays subscribed until moved leaves the scope. The two raises inside the block make
    // the two calls.
    Connection moved = std::move(connection);
    EXPECT_FALSE(connection.Connected());
    EXPECT_TRUE(moved.Connected());
    event.Invoke();
  }
  event.Invoke();
  EXPECT_EQ(calls, 2);
  Connection reset = event.Connect([&] { ++calls; });
  reset.Reset();
  event.Invoke();
  EXPECT_EQ(calls, 2);
}

TEST(Connection, OutlivingItsEventIsSafe) {
  // Declared outside the block so that the event is destroyed first; the later Reset must then do
  // nothing.
  Connection connection;
  {
    Event<> event;
    connection = event.Connect([] {});
  }
  EXPECT_FALSE(connection.Connected());
  connection.Reset();
}

}  // namespace
