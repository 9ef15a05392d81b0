/*
 * Holds one type-erased instance per type, each beside the connections its injections made, and a
 * separate table of injections per type. A new instance is stored first, then injected, and
 * keepWith files its connections last. Clearing drops the instances but leaves the injection table
 * alone.
 */
#include "platform/eventmap/InstanceCache.h"

#include <algorithm>

namespace platform::eventmap {

InstanceCache::~InstanceCache() {
    clear();
}

InstanceCache& InstanceCache::shared() {
    static InstanceCache cache;
    return cache;
}

void InstanceCache::clear() {
    // Taken out first: a destructor that reaches the cache finds it already empty.
    auto dropped = std::move(entries_);
    entries_.clear();
    // Every connection set is emptied before the first instance is released.
    for (auto& [type, entry] : dropped) {
        entry.keep.clear();
    }
    dropped.clear();
}

void InstanceCache::store(std::type_index type, std::shared_ptr<void> instance) {
    auto& entry = entries_[type];
    // A replaced instance's connections go before the instance itself does.
    entry.keep.clear();
    entry.instance = std::move(instance);
}

void InstanceCache::keepWith(std::type_index type, const void* instance, ConnectionSet keep) {
    auto it = entries_.find(type);
    // The instance may have been dropped meanwhile; its bindings then go with it.
    if (it != entries_.end() && it->second.instance.get() == instance) {
        it->second.keep = std::move(keep);
    }
}

Connection InstanceCache::addErasedInjection(std::type_index type, ErasedInjection injection) {
    auto record = std::make_shared<Injection>(Injection{std::move(injection), true});
    (*injections_)[type].push_back(record);
    std::weak_ptr<Injection> weakRecord = record;
    std::weak_ptr<InjectionTable> weakTable = injections_;
    // Captures weak references only, so the removal can still run after the cache is gone and then
    // does nothing.
    return Connection([type, weakRecord, weakTable] {
        auto dead = weakRecord.lock();
        if (!dead) {
            return;
        }
        // runInjections loops over a copy of the list, which the erase below cannot reach; this
        // flag stops the injection there too.
        dead->alive = false;
        if (auto table = weakTable.lock()) {
            auto it = table->find(type);
            if (it != table->end()) {
                std::erase(it->second, dead);
            }
        }
    });
}

void InstanceCache::runInjections(std::type_index type, void* object, ConnectionSet& keep) {
    auto it = injections_->find(type);
    if (it == injections_->end()) {
        return;
    }
    auto list = it->second;  // an injection may register or drop others
    for (auto& injection : list) {
        if (injection->alive) {
            injection->run(object, keep);
        }
    }
}

}  // namespace platform::eventmap
