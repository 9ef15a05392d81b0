#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Observable.h"
#include "platform/core/Signal.h"
#include "platform/eventmap/InstanceCache.h"

namespace platform::eventmap {

namespace detail {
template <class T>
struct IsProperty : std::false_type {};
template <class T>
struct IsProperty<Property<T>> : std::true_type {};
}  // namespace detail

// Routes events by type to operations of shared instances. It listens on the event bus from
// the moment a route is declared, and on any further dispatcher handed to listenOn (the pop-up
// layer). A route's actions run in their declared order inside the dispatch; an action that
// posts an event runs that event's whole route before the next action.
class EventMap {
  public:
    explicit EventMap(InstanceCache& cache = InstanceCache::shared());
    virtual ~EventMap() = default;
    EventMap(const EventMap&) = delete;
    EventMap& operator=(const EventMap&) = delete;

    // Listens on one more dispatcher for every route, present and later. The dispatcher must
    // outlive the map or the routes declared after it was given.
    void listenOn(EventDispatcher& dispatcher);

    InstanceCache& cache() const { return cache_; }

    // Applies the injections of T to an object made outside the cache. The result holds the
    // bindings: keep it as long as the object.
    template <class T>
    [[nodiscard]] ConnectionSet inject(T& object) {
        return cache_.inject(object);
    }

  protected:
    // The ordered actions of one event type.
    class Route {
      public:
        // Calls operation() on the shared M.
        template <class M>
        Route& call(void (M::*operation)()) {
            actions_.push_back([cache = cache_, operation](Event&) {
                auto manager = cache->template get<M>();
                (manager.get()->*operation)();
            });
            return *this;
        }
        // Calls operation(event) on the shared M. An event of another class under this type
        // carries no payload the operation could read: the action is skipped.
        template <class M, class E>
        Route& call(void (M::*operation)(const E&)) {
            actions_.push_back([cache = cache_, operation](Event& event) {
                if (const E* typed = event.as<E>()) {
                    auto manager = cache->template get<M>();
                    (manager.get()->*operation)(*typed);
                }
            });
            return *this;
        }
        // The route runs for the first event of its type only.
        Route& once() {
            once_ = true;
            return *this;
        }

      private:
        friend class EventMap;
        explicit Route(InstanceCache* cache) : cache_(cache) {}
        InstanceCache* cache_;
        std::vector<std::function<void(Event&)>> actions_;
        bool once_ = false;
        bool ran_ = false;
    };

    // The route of this type; declaring the same type again adds to its actions.
    Route& on(const std::string& type);

    // Injection: each T made through the cache gets the shared S in its `field`. A service
    // that only the application can make (an interface) is assigned when it has been
    // provided; the field stays empty otherwise.
    template <class T, class S, class Field>
    void assignShared(Field T::*field) {
        injections_ += cache_.addInjection<T>([this, field](T& target, ConnectionSet&) {
            if constexpr (std::is_abstract_v<S>) {
                target.*field = cache_.find<S>();
            } else {
                target.*field = cache_.get<S>();
            }
        });
    }

    // Injection: each T made through the cache gets the value of `source` of the shared S in
    // its `field`; when `source` is an observable property, again at every change (one way).
    template <class T, class S, class Field, class Source>
    void bindShared(Field T::*field, Source S::*source) {
        injections_ +=
            cache_.addInjection<T>([this, field, source](T& target, ConnectionSet& keep) {
                auto shared = cache_.get<S>();
                auto& from = shared.get()->*source;
                if constexpr (detail::IsProperty<Source>::value) {
                    keep +=
                        from.bind([&target, field](const auto& value) { target.*field = value; });
                } else {
                    target.*field = from;
                }
            });
    }

  private:
    void subscribe(EventDispatcher& dispatcher, const std::string& type);
    void handle(const std::string& type, Event& event);

    InstanceCache& cache_;
    std::map<std::string, std::unique_ptr<Route>> routes_;
    std::vector<EventDispatcher*> extraDispatchers_;
    ConnectionSet subscriptions_;
    ConnectionSet injections_;
};

}  // namespace platform::eventmap
