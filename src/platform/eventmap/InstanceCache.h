#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Signal.h"

namespace platform::eventmap {

// One shared instance per class for the whole run (the model, each manager), created on first
// use. Injections registered for a class run on every instance of it that the cache creates,
// and on objects made elsewhere that are handed to inject().
class InstanceCache {
  public:
    InstanceCache() = default;
    InstanceCache(const InstanceCache&) = delete;
    InstanceCache& operator=(const InstanceCache&) = delete;
    ~InstanceCache();

    // The application's cache.
    static InstanceCache& shared();
    // Drops every instance of the application's cache (tests start each case afresh). The
    // injections stay: they belong to the event maps that registered them.
    static void reset() { shared().clear(); }

    // The shared T, made (and injected) when it does not exist yet. A class without a default
    // constructor must have been provided first.
    template <class T>
    std::shared_ptr<T> get() {
        if (auto existing = find<T>()) {
            return existing;
        }
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            auto made = std::make_shared<T>();
            // Stored before injection, so an injection that asks for T again finds this one.
            store(typeid(T), made);
            ConnectionSet keep;
            runInjections(typeid(T), made.get(), keep);
            keepWith(typeid(T), made.get(), std::move(keep));
            return made;
        } else {
            throw std::logic_error(std::string("no shared instance provided for ") +
                                   typeid(T).name());
        }
    }

    // The shared T if it exists, without making one.
    template <class T>
    std::shared_ptr<T> find() const {
        auto it = entries_.find(typeid(T));
        return it == entries_.end() ? nullptr : std::static_pointer_cast<T>(it->second.instance);
    }

    // Makes `instance` the shared T (a service the application made itself, or a test double).
    // Injections are not run on it.
    template <class T>
    void provide(std::shared_ptr<T> instance) {
        store(typeid(T), std::move(instance));
    }

    // Registers an injection for class T; it runs, in registration order, on each T the cache
    // creates from now on. `keep` receives the connections a binding needs: they live as long
    // as the instance. Dropping the returned connection removes the injection.
    template <class T>
    [[nodiscard]] Connection addInjection(std::function<void(T&, ConnectionSet& keep)> injection) {
        auto erased = [injection = std::move(injection)](void* object, ConnectionSet& keep) {
            injection(*static_cast<T*>(object), keep);
        };
        return addErasedInjection(typeid(T), std::move(erased));
    }

    // Runs T's injections on an object that was made outside the cache (the application and
    // its view). Keep the result while the object lives.
    template <class T>
    [[nodiscard]] ConnectionSet inject(T& object) {
        ConnectionSet keep;
        runInjections(typeid(T), &object, keep);
        return keep;
    }

    void clear();

  private:
    using ErasedInjection = std::function<void(void*, ConnectionSet&)>;
    struct Entry {
        std::shared_ptr<void> instance;
        ConnectionSet keep;
    };
    struct Injection {
        ErasedInjection run;
        bool alive = true;
    };

    using InjectionTable = std::map<std::type_index, std::vector<std::shared_ptr<Injection>>>;

    void store(std::type_index type, std::shared_ptr<void> instance);
    void keepWith(std::type_index type, const void* instance, ConnectionSet keep);
    Connection addErasedInjection(std::type_index type, ErasedInjection injection);
    void runInjections(std::type_index type, void* object, ConnectionSet& keep);

    std::map<std::type_index, Entry> entries_;
    // Shared with the connections that remove injections, which may outlive the cache.
    std::shared_ptr<InjectionTable> injections_ = std::make_shared<InjectionTable>();
};

}  // namespace platform::eventmap
