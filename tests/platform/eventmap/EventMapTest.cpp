/*
 * Checks how an event map turns posted events into method calls on cached objects. An event finds
 * its route by type; the route's actions run in order, and the cache creates a target object when
 * an action first needs it. On creation the map's rules assign shared objects to members and bind
 * properties, before the action runs. Methods write to a journal that the fixture points at its
 * own log, so the order can be compared as a list of strings. The bus is a single shared instance
 * and is reset around each fixture test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventBus.h"
#include "platform/core/Observable.h"
#include "platform/eventmap/EventMap.h"
#include "platform/eventmap/InstanceCache.h"

using namespace platform;
using namespace platform::eventmap;

namespace {

// Managers are built by the cache without arguments, so they reach the current test's log through
// this pointer. It is set only between SetUp and TearDown; at other times note would dereference
// null.
std::vector<std::string>* journal = nullptr;

void note(const std::string& entry) {
    journal->push_back(entry);
}

class CountEvent : public Event {
  public:
    CountEvent(std::string type, int count) : Event(std::move(type), true), count(count) {}
    int count;
};

class Model : public Observable {
  public:
    // The start value 1 differs from the -1 in the managers, so reading 1 there proves that
    // binding copies the current value at once.
    Property<int> volume{this, "volume", 1};
    std::string name = "the model";
};

class Speaker {
  public:
    virtual ~Speaker() = default;
    virtual std::string say() const = 0;
};

class FirstManager {
  public:
    std::shared_ptr<Speaker> speaker;
    FirstManager() { note("FirstManager created"); }
    std::shared_ptr<Model> mainModel;
    int volume = -1;

    void alpha() { note("alpha sees " + (mainModel ? mainModel->name : std::string("no model"))); }
    void withCount(const CountEvent& e) { note("count " + std::to_string(e.count)); }
    // Posts from inside an action, so the journal shows whether beta's route runs between the two
    // notes.
    void postsBeta() {
        note("postsBeta begins");
        Event beta("beta");
        EventBus::post(beta);
        note("postsBeta ends");
    }
};

class SecondManager {
  public:
    Property<int> volume{nullptr, "volume", -1};
    void beta() { note("beta"); }
    void gamma() { note("gamma"); }
};

// The rules under test: routes by event type, shared objects to assign, and one-way bindings whose
// target may be a plain int or a Property. The using-declaration at the end makes on public, so a
// test can add routes after construction.
class TestMap : public EventMap {
  public:
    explicit TestMap(InstanceCache& cache) : EventMap(cache) {
        on("alpha").call(&FirstManager::alpha).call(&SecondManager::gamma);
        on("nested").call(&FirstManager::postsBeta).call(&SecondManager::gamma);
        on("beta").call(&SecondManager::beta);
        on("count").call(&FirstManager::withCount);
        on("start").once().call(&SecondManager::gamma);
        assignShared<FirstManager, Model>(&FirstManager::mainModel);
        assignShared<FirstManager, Speaker>(&FirstManager::speaker);
        bindShared<FirstManager, Model>(&FirstManager::volume, &Model::volume);
        bindShared<SecondManager, Model>(&SecondManager::volume, &Model::volume);
    }
    using EventMap::on;
};

class EventMapTest : public testing::Test {
  protected:
    void SetUp() override {
        EventBus::reset();  // before the map subscribes
        journal = &log;
        map = std::make_unique<TestMap>(cache);
    }
    // The map was built on the cache and is destroyed first; the cache then drops its objects
    // while the journal is still set.
    void TearDown() override {
        map.reset();
        cache.clear();
        journal = nullptr;
        EventBus::reset();
    }
    void post(const std::string& type) {
        Event e(type, true);
        EventBus::post(e);
    }

    std::vector<std::string> log;
    InstanceCache cache;
    std::unique_ptr<TestMap> map;
};

TEST_F(EventMapTest, RunsTheActionsOfARouteInOrderInsideTheDispatch) {
    post("alpha");
    EXPECT_EQ(log,
              (std::vector<std::string>{"FirstManager created", "alpha sees the model", "gamma"}));
}

TEST_F(EventMapTest, AnEventPostedByAnActionRunsItsWholeRouteBeforeTheNextAction) {
    post("nested");
    EXPECT_EQ(log, (std::vector<std::string>{"FirstManager created", "postsBeta begins", "beta",
                                             "postsBeta ends", "gamma"}));
}

TEST_F(EventMapTest, CreatesEachInstanceOnceAndInjectsBeforeTheFirstOperation) {
    // Unlike get, find reports what exists and creates nothing.
    EXPECT_EQ(cache.find<FirstManager>(), nullptr);
    post("alpha");
    auto first = cache.find<FirstManager>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mainModel, cache.find<Model>());
    post("alpha");
    EXPECT_EQ(cache.find<FirstManager>(), first);
    EXPECT_EQ(std::count(log.begin(), log.end(), "FirstManager created"), 1);
}

TEST_F(EventMapTest, ABoundPropertyFollowsTheSourceOneWay) {
    post("alpha");
    post("beta");
    auto first = cache.find<FirstManager>();
    auto second = cache.find<SecondManager>();
    auto model = cache.find<Model>();
    EXPECT_EQ(first->volume, 1);
    EXPECT_EQ(second->volume(), 1);
    model->volume = 0;
    EXPECT_EQ(first->volume, 0);
    EXPECT_EQ(second->volume(), 0);
    second->volume = 7;
    EXPECT_EQ(model->volume(), 0);
}

TEST_F(EventMapTest, ResetDropsInstancesAndTheirBindings) {
    post("beta");
    std::weak_ptr<SecondManager> old = cache.find<SecondManager>();
    // Holding the model keeps it alive through clear, so that the later write really goes to the
    // source of the dropped binding.
    auto model = cache.find<Model>();
    cache.clear();
    EXPECT_TRUE(old.expired());
    model->volume = 3;  // the dropped binding must not reach the dead manager
    post("beta");
    EXPECT_EQ(cache.find<SecondManager>()->volume(), 1);  // bound to the new model
}

TEST_F(EventMapTest, PassesTheEventOfTheDeclaredClassAndSkipsOtherClasses) {
    CountEvent counted("count", 4);
    EventBus::post(counted);
    post("count");  // a plain event under the same type carries no count
    EXPECT_EQ(log, (std::vector<std::string>{"FirstManager created", "count 4"}));
}

TEST_F(EventMapTest, EventsWithoutARouteGoByWithoutEffect) {
    post("levelPlayingBurnLine");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(cache.find<FirstManager>(), nullptr);
}

TEST_F(EventMapTest, AOnceRouteRunsForTheFirstEventOnly) {
    post("start");
    post("start");
    EXPECT_EQ(log, (std::vector<std::string>{"gamma"}));
}

// Both events go straight to popUpLayer and not through the bus. The beta route existed before
// listenOn and the late route came after it, so listenOn has to cover both.
TEST_F(EventMapTest, ListensOnAnExtraDispatcherForRoutesDeclaredBeforeAndAfter) {
    EventDispatcher popUpLayer;
    map->listenOn(popUpLayer);
    map->on("late").call(&SecondManager::beta);
    Event early("beta");
    popUpLayer.dispatchEvent(early);
    Event late("late");
    popUpLayer.dispatchEvent(late);
    EXPECT_EQ(log, (std::vector<std::string>{"beta", "beta"}));
}

TEST_F(EventMapTest, ADestroyedMapNeitherRoutesNorInjects) {
    map.reset();
    post("alpha");
    EXPECT_TRUE(log.empty());
    // The cache can still construct the class, but the assignment rules went with the map. The log
    // is checked before this, since construction writes to it.
    auto made = cache.get<FirstManager>();
    EXPECT_EQ(made->mainModel, nullptr);
}

TEST_F(EventMapTest, InjectsIntoObjectsMadeOutsideTheCache) {
    FirstManager outside;
    // The result is declared after outside and so is destroyed before it, while the bound member
    // still exists.
    auto keep = map->inject(outside);
    auto model = cache.find<Model>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(outside.mainModel, model);
    model->volume = 9;
    EXPECT_EQ(outside.volume, 9);
    EXPECT_EQ(cache.find<FirstManager>(), nullptr);  // not taken into the cache
}

TEST_F(EventMapTest, AServiceIsAssignedWhenProvidedAndLeftEmptyOtherwise) {
    struct Loud : Speaker {
        std::string say() const override { return "hello"; }
    };
    post("alpha");
    EXPECT_EQ(cache.find<FirstManager>()->speaker, nullptr);
    // Members are assigned when the object is created, so the FirstManager made without a speaker
    // is dropped and a new one is made after provide.
    cache.clear();
    cache.provide<Speaker>(std::make_shared<Loud>());
    post("alpha");
    ASSERT_NE(cache.find<FirstManager>()->speaker, nullptr);
    EXPECT_EQ(cache.find<FirstManager>()->speaker->say(), "hello");
}

TEST(InstanceCache, ProvidedInstancesAreSharedAndClassesWithoutOneRefuse) {
    struct Service {
        virtual ~Service() = default;
        virtual int answer() const = 0;
    };
    struct RealService : Service {
        int answer() const override { return 42; }
    };
    InstanceCache cache;
    // Service is abstract, so the cache cannot construct it: get throws while find gives null.
    EXPECT_THROW(cache.get<Service>(), std::logic_error);
    EXPECT_EQ(cache.find<Service>(), nullptr);
    cache.provide<Service>(std::make_shared<RealService>());
    EXPECT_EQ(cache.get<Service>()->answer(), 42);
}

}  // namespace
