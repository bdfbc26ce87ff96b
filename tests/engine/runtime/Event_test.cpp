// Event and Subscription: order, removal by id and by object/method pair, changes during a
// raise, Subscription lifetime (also outliving its event).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Event.h"

namespace {
struct Listener {
    std::vector<std::string>* log;
    std::string id;
    void On(int v) { log->push_back(id + std::to_string(v)); }
};

TEST(Event, RaisesInOrderAndRemovesByIdOrByPair) {
    std::vector<std::string> log;
    Event<int> e;
    Listener a{&log, "a"}, b{&log, "b"};
    e.Add(&a, &Listener::On);
    int id = e.Add([&](int v) { log.push_back("f" + std::to_string(v)); });
    e.Add(&b, &Listener::On);
    EXPECT_EQ(e.subscriberCount(), 3);
    e.Invoke(1);
    e.Remove(id);
    e.Remove(&a, &Listener::On);
    e.Remove(&a, &Listener::On);  // absent: harmless
    e.Remove(12345);
    e(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "f1", "b1", "b2"}));
    e.Clear();
    EXPECT_FALSE(e.HasSubscribers());
}

TEST(Event, ChangesDuringARaise) {
    std::vector<std::string> log;
    Event<> e;
    int second = 0;
    int first = e.Add([&] {
        log.push_back("first");
        e.Remove(second);                        // a later handler removed: not called
        e.Add([&] { log.push_back("added"); });  // a new handler: next raise
    });
    second = e.Add([&] { log.push_back("second"); });
    e.Add([&] {
        log.push_back("third");
        e.Remove(first);  // removing itself or an earlier one is safe too
    });
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
    log.clear();
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"third", "added"}));
}

TEST(Event, SubscriptionUnsubscribesWhenDestroyedAndMayOutliveTheEvent) {
    int calls = 0;
    auto e = std::make_unique<Event<>>();
    {
        Subscription s = e->Subscribe([&] { ++calls; });
        Subscription moved = std::move(s);
        e->Invoke();
        EXPECT_TRUE(moved.active());
        EXPECT_FALSE(s.active());
    }
    e->Invoke();
    EXPECT_EQ(calls, 1);
    Subscription late = e->Subscribe([&] { ++calls; });
    e.reset();
    late.Unsubscribe();  // the event is gone: nothing happens
    EXPECT_FALSE(late.active());
}
}  // namespace
