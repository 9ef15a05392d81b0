/*
 * Runs ViewStates over real labels and checks what entering and leaving a state does to presence,
 * overridden values, callbacks and events. Both tests rely on the first state added becoming
 * current without a call to setCurrentState.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateChangeEvent.h"
#include "platform/ui/VerticalLayout.h"
#include "platform/ui/ViewStates.h"

using namespace platform::ui;

TEST(ViewStates, PresenceOverridesAndEntryRunInOrder) {
    Group host(std::make_unique<VerticalLayout>());
    auto& a = host.add<Label>("a");
    auto& b = host.add<Label>("b");
    std::vector<std::string> log;
    ViewStates states(host);
    states.add("first");
    // The log fixes the order of a switch: the override is applied first, so the enter callback
    // already reads "A!", and the change event comes last.
    states.add("second").set(a.text, std::string("A!")).onEnter([&] {
        log.push_back("enter second, a=" + a.text());
    });
    states.includeIn(b, {"second"});
    auto c = host.addEventListener(StateChangeEvent::CURRENT_STATE_CHANGE, [&](platform::Event& e) {
        auto* change = e.as<StateChangeEvent>();
        log.push_back(change->oldState() + "->" + change->newState());
    });

    EXPECT_EQ(states.currentState(), "first");
    EXPECT_FALSE(b.visible());
    EXPECT_FALSE(b.includeInLayout());
    EXPECT_FLOAT_EQ(host.height(), 20) << "b takes no room";

    states.setCurrentState("second");
    EXPECT_TRUE(b.visible());
    EXPECT_EQ(a.text(), "A!");
    // Showing b takes the host from 20 to 46, so b and the layout's spacing account for 26.
    EXPECT_FLOAT_EQ(host.height(), 46);
    // A repeated switch that did anything would add a line to the log compared below.
    states.setCurrentState("second");  // already there: nothing
    states.setCurrentState("first");
    EXPECT_EQ(a.text(), "a") << "leaving restores the replaced value";
    EXPECT_FALSE(b.visible());
    EXPECT_EQ(log,
              (std::vector<std::string>{"enter second, a=A!", "first->second", "second->first"}));
    EXPECT_THROW(states.setCurrentState("third"), std::invalid_argument);
}

TEST(ViewStates, OverrideAddedToTheCurrentStateAppliesAtOnce) {
    Label host("x");
    ViewStates states(host);
    states.add("normal").setAlpha(host, 0.5f);
    EXPECT_FLOAT_EQ(host.alpha(), 0.5f);
    states.add("disabled");
    states.excludeFrom(host, {"disabled"});
    states.setCurrentState("disabled");
    // Leaving "normal" undoes its 0.5 override, which brings back the alpha of 1 from before.
    EXPECT_FLOAT_EQ(host.alpha(), 1);
    EXPECT_FALSE(host.visible());
}
