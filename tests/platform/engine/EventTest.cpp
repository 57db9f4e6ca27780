#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace {

using platform::engine::Event;
using platform::engine::EventToken;
using platform::engine::Subscription;

TEST(Event, RaisesInSubscriptionOrder) {
    Event<int> event;
    std::vector<std::string> calls;
    event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(Event, HandlerMayRemoveItselfAndOthersWhileRaised) {
    Event<> event;
    std::vector<std::string> calls;
    EventToken self = 0;
    EventToken later = 0;
    self = event.Subscribe([&] {
        calls.push_back("self");
        event.Unsubscribe(self);
        event.Unsubscribe(later);
    });
    event.Subscribe([&] { calls.push_back("middle"); });
    later = event.Subscribe([&] { calls.push_back("later"); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "middle", "middle"}));
}

TEST(Event, HandlerAddedDuringRaiseWaitsForTheNextRaise) {
    Event<> event;
    int added = 0;
    event.Subscribe([&] { event.Subscribe([&] { ++added; }); });
    event.Raise();
    EXPECT_EQ(added, 0);
    event.Raise();
    EXPECT_EQ(added, 1);
}

TEST(Event, ScopedSubscriptionEndsWithItsScopeAndOutlivesTheEvent) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    {
        Subscription s = event->SubscribeScoped([&] { ++calls; });
        event->Raise();
    }
    event->Raise();
    EXPECT_EQ(calls, 1);
    Subscription dangling = event->SubscribeScoped([&] { ++calls; });
    event.reset();
    dangling.Reset();  // the event is gone: nothing to do, nothing to crash
    EXPECT_FALSE(dangling.Active());
}

TEST(Event, EventDestroyedFromItsOwnHandler) {
    auto event = std::make_unique<Event<>>();
    int after = 0;
    event->Subscribe([&] { event.reset(); });
    event->Subscribe([&] { ++after; });
    event->Raise();
    EXPECT_EQ(after, 1) << "handlers snapshot at raise time still run";
}

TEST(EventSubscribeOnce, CalledByTheNextRaiseOnly) {
    Event<int> event;
    std::vector<int> seen;
    event.SubscribeOnce([&](int v) { seen.push_back(v); });
    EXPECT_EQ(event.Count(), 1u);
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_TRUE(event.Empty());
}

TEST(EventSubscribeOnce, UnsubscribedBeforeTheRaiseIsNeverCalled) {
    Event<> event;
    int calls = 0;
    const EventToken token = event.SubscribeOnce([&] { ++calls; });
    EXPECT_TRUE(event.Unsubscribe(token));
    event.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(event.Unsubscribe(token));
}

TEST(EventSubscribeOnce, RaiseFromInsideAHandlerCallsItOnce) {
    Event<int> event;
    std::vector<std::string> calls;
    // An earlier handler raises again before the one-shot's turn in the outer raise.
    event.Subscribe([&](int v) {
        calls.push_back("outer" + std::to_string(v));
        if (v == 1) {
            event.Raise(2);
        }
    });
    event.SubscribeOnce([&](int v) { calls.push_back("once" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "outer2", "once2"}));

    // The one-shot raising its own event is not called again by that raise.
    Event<> self;
    int selfCalls = 0;
    self.SubscribeOnce([&] {
        ++selfCalls;
        self.Raise();
    });
    self.Raise();
    EXPECT_EQ(selfCalls, 1);
}

TEST(EventSubscribeOnce, OtherHandlersKeepTheirPlace) {
    Event<> event;
    std::vector<std::string> calls;
    event.Subscribe([&] { calls.push_back("a"); });
    event.SubscribeOnce([&] { calls.push_back("once"); });
    event.Subscribe([&] { calls.push_back("b"); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "once", "b", "a", "b"}));
}

}  // namespace
