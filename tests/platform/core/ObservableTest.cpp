/*
 * Covers properties, which announce real changes through their owning Observable, and collections
 * that share one source vector. Listeners write what they hear into counters or logs, so the tests
 * can check the number, the order and the kind of the announcements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Observable.h"
#include "platform/core/ObservableCollection.h"

using namespace platform;

namespace {
class Sample : public Observable {
  public:
    Property<int> count{this, "count", 3};
    Property<bool> flag{this, "flag", false, "changeFlagProperty"};
};
}  // namespace

TEST(Property, NotifiesNameOldAndNewOnlyOnARealChange) {
    Sample s;
    std::vector<std::string> log;
    auto c = s.onPropertyChange([&](const PropertyChangeEvent& e) {
        // any_cast throws unless the event holds exactly an int, so this also pins the type of the
        // values.
        log.push_back(e.property() + ":" + std::to_string(std::any_cast<int>(e.oldValue())) + "->" +
                      std::to_string(std::any_cast<int>(e.newValue())));
    });
    s.count = 3;
    s.count = 5;
    s.count = 5;
    s.count = 1;
    EXPECT_EQ(log, (std::vector<std::string>{"count:3->5", "count:5->1"}));
}

TEST(Property, NamedChangeEventIsSentInsteadOfPropertyChange) {
    Sample s;
    int generic = 0, named = 0;
    auto a = s.onPropertyChange([&](const PropertyChangeEvent&) { ++generic; });
    auto b = s.onPropertyChange(
        [&](const PropertyChangeEvent& e) {
            EXPECT_EQ(e.property(), "flag");
            ++named;
        },
        "changeFlagProperty");
    s.flag = true;
    EXPECT_EQ(generic, 0);
    EXPECT_EQ(named, 1);
}

TEST(Property, AfterStoreRunsBeforeTheAnnouncement) {
    Sample s;
    std::vector<std::string> order;
    auto c = s.count.onChange([&](const int&, const int&) { order.push_back("announced"); });
    // The callback already sees the stored 9, while listeners have not yet been told.
    s.count.set(9, [&] {
        EXPECT_EQ(s.count(), 9);
        order.push_back("after store");
    });
    EXPECT_EQ(order, (std::vector<std::string>{"after store", "announced"}));
}

TEST(Property, TwoWayBindingFollowsBothWaysWithoutLooping) {
    Sample a, b;
    a.count = 7;
    int bChanges = 0;
    auto watch = b.count.onChange([&](const int&, const int&) { ++bChanges; });
    // Binding first copies a to b, 3 to 7, which is the first of the three changes counted. The
    // echo of each later write meets an equal value and ends there.
    auto binding = bindTwoWay(a.count, b.count);
    EXPECT_EQ(b.count(), 7);
    b.count = 11;
    EXPECT_EQ(a.count(), 11);
    a.count = 2;
    EXPECT_EQ(b.count(), 2);
    EXPECT_EQ(bChanges, 3);
}

TEST(ArrayCollection, CollectionsOverOneSourceShareTheData) {
    auto source = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    ArrayCollection<int> first(source), second(source);
    std::vector<CollectionChangeKind> kinds;
    auto c = first.onChange([&](const CollectionChange& ch) { kinds.push_back(ch.kind); });
    // The item appears in the shared vector, but listeners of the first collection hear nothing of
    // it.
    second.addItem(3);
    first.addItemAt(0, 0);
    // The vector is 0, 1, 2, 3 by now, so this removes the 1.
    first.removeItemAt(1);
    EXPECT_EQ(*source, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(first.getItemIndex(3), 2);
    EXPECT_EQ(first.getItemIndex(9), -1);
    EXPECT_EQ(kinds, (std::vector<CollectionChangeKind>{CollectionChangeKind::Add,
                                                        CollectionChangeKind::Remove}));
    EXPECT_THROW(first.addItemAt(5, 10), std::out_of_range);
}
