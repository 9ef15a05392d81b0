/*
 * Checks how long listeners stay connected and which way an event takes through dispatchers.
 * Connecting a listener returns an object that owns the subscription, so a test keeps it in a
 * local variable for as long as calls are wanted. Listeners receive the event by reference, and
 * what they set on it, such as stopped or prevented, decides how far it climbs and what
 * dispatchEvent returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/EventBus.h"
#include "platform/core/Signal.h"

using namespace platform;

TEST(Signal, ListenersMayDisconnectThemselvesAndOthersWhileEmitting) {
    Signal<int> signal;
    std::vector<std::string> calls;
    // Exists before the first listener is connected, as that listener captures it by reference and
    // disconnects it.
    Connection second;
    Connection first = signal.connect([&](int v) {
        calls.push_back("first" + std::to_string(v));
        first.disconnect();
        second.disconnect();
    });
    second = signal.connect([&](int) { calls.push_back("second"); });
    Connection third = signal.connect([&](int v) { calls.push_back("third" + std::to_string(v)); });

    signal.emit(1);
    signal.emit(2);
    // The first emit removes second before its turn comes, yet still reaches third; by the second
    // emit only third is connected.
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "third1", "third2"}));
}

TEST(Signal, ConnectionOutlivingTheSignalIsHarmless) {
    Connection c;
    {
        Signal<> signal;
        c = signal.connect([] {});
    }
    c.disconnect();
    EXPECT_FALSE(c.connected());
}

TEST(Signal, DestroyedConnectionStopsCalls) {
    Signal<> signal;
    int calls = 0;
    {
        Connection c = signal.connect([&] { ++calls; });
        signal.emit();
    }
    signal.emit();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(signal.empty());
}

namespace {
class Node : public EventDispatcher {
  public:
    Node* parent = nullptr;

  protected:
    // Supplies the next dispatcher for a bubbling event; null ends the climb at the root.
    EventDispatcher* bubbleParent() const override { return parent; }
};
}  // namespace

TEST(EventDispatcher, BubblingEventsClimbTheChainUntilStopped) {
    Node root, middle, leaf;
    middle.parent = &root;
    leaf.parent = &middle;
    std::vector<std::string> seen;
    auto a = leaf.addEventListener("tap", [&](Event& e) {
        seen.push_back("leaf");
        EXPECT_EQ(e.target(), &leaf);
    });
    auto b = middle.addEventListener("tap", [&](Event& e) {
        seen.push_back("middle");
        EXPECT_EQ(e.currentTarget(), &middle);
        e.stopPropagation();
    });
    auto c = root.addEventListener("tap", [&](Event&) { seen.push_back("root"); });

    Event bubbling("tap", true);
    leaf.dispatchEvent(bubbling);
    Event flat("tap", false);
    leaf.dispatchEvent(flat);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf", "middle", "leaf"}));
}

TEST(EventBus, DispatchIsDepthFirstAndReentrant) {
    // The bus is one shared instance, so it is reset before and after to keep tests apart.
    EventBus::reset();
    std::vector<std::string> order;
    auto a = EventBus::instance().addEventListener("outer", [&](Event&) {
        order.push_back("outer begins");
        EventBus::post(Event("inner"));
        order.push_back("outer ends");
    });
    auto b =
        EventBus::instance().addEventListener("inner", [&](Event&) { order.push_back("inner"); });
    EventBus::post(Event("outer"));
    EXPECT_EQ(order, (std::vector<std::string>{"outer begins", "inner", "outer ends"}));
    EventBus::reset();
}

TEST(Event, OnlyCancelableEventsCanBePrevented) {
    EventDispatcher d;
    auto c = d.addEventListener("x", [](Event& e) { e.preventDefault(); });
    Event plain("x");
    Event cancelable("x", false, true);
    // True means that nothing was prevented: preventDefault has no effect without the cancelable
    // flag, the third constructor argument.
    EXPECT_TRUE(d.dispatchEvent(plain));
    EXPECT_FALSE(d.dispatchEvent(cancelable));
}
