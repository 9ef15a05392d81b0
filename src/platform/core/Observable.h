#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/Event.h"

namespace platform {

// Sent by an observable object when one of its properties really changed.
class PropertyChangeEvent : public Event {
  public:
    static constexpr const char* PROPERTY_CHANGE = "propertyChange";

    PropertyChangeEvent(std::string type, std::string property, std::any oldValue,
                        std::any newValue)
        : Event(std::move(type)),
          property_(std::move(property)),
          oldValue_(std::move(oldValue)),
          newValue_(std::move(newValue)) {}

    const std::string& property() const { return property_; }
    const std::any& oldValue() const { return oldValue_; }
    const std::any& newValue() const { return newValue_; }

  private:
    std::string property_;
    std::any oldValue_;
    std::any newValue_;
};

// An object whose properties announce their changes: each change is dispatched as a
// PropertyChangeEvent (usually of type "propertyChange"; a property may name its own type).
class Observable : public EventDispatcher {
  public:
    [[nodiscard]] Connection onPropertyChange(
        std::function<void(const PropertyChangeEvent&)> fn,
        const std::string& type = PropertyChangeEvent::PROPERTY_CHANGE) {
        return addEventListener(type, [fn = std::move(fn)](Event& e) {
            if (auto* change = e.as<PropertyChangeEvent>()) {
                fn(*change);
            }
        });
    }

    void notifyPropertyChange(const std::string& type, const std::string& name, std::any oldValue,
                              std::any newValue) {
        PropertyChangeEvent event(type, name, std::move(oldValue), std::move(newValue));
        dispatchEvent(event);
    }
};

template <class T>
concept EqualityComparable = requires(const T& a, const T& b) {
    { a == b } -> std::convertible_to<bool>;
};

// One observable field of an Observable owner. Writing the value it already holds does nothing;
// a real change stores the value, then notifies the field's own listeners and the owner.
template <class T>
class Property {
  public:
    using value_type = T;

    Property(Observable* owner, const char* name, T initial = T{},
             const char* eventType = PropertyChangeEvent::PROPERTY_CHANGE)
        : owner_(owner), name_(name), eventType_(eventType), value_(std::move(initial)) {}
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    const T& get() const { return value_; }
    const T& operator()() const { return value_; }
    operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)
    const char* name() const { return name_; }

    // Returns true when the value changed. afterStore, when given, runs between storing the new
    // value and announcing it (a switch that must post its own event first).
    bool set(T value, const std::function<void()>& afterStore = {}) {
        if constexpr (EqualityComparable<T>) {
            if (value_ == value) {
                return false;
            }
        }
        T old = std::exchange(value_, std::move(value));
        if (afterStore) {
            afterStore();
        }
        changed_.emit(old, value_);
        if (owner_) {
            owner_->notifyPropertyChange(eventType_, name_, std::any(old), std::any(value_));
        }
        return true;
    }
    Property& operator=(T value) {
        set(std::move(value));
        return *this;
    }

    // Called with (old, new) after each real change.
    [[nodiscard]] Connection onChange(std::function<void(const T&, const T&)> fn) {
        return changed_.connect(std::move(fn));
    }
    // Calls fn with the current value now and with each new value: a one-way binding.
    [[nodiscard]] Connection bind(std::function<void(const T&)> fn) {
        fn(value_);
        return changed_.connect([fn = std::move(fn)](const T&, const T& now) { fn(now); });
    }

  private:
    Observable* owner_;
    const char* name_;
    const char* eventType_;
    T value_;
    Signal<const T&, const T&> changed_;
};

// Two-way binding of two properties of one type: b takes a's value now, then each follows the
// other. A write that echoes back stops at once because equal values are not announced.
template <class T>
ConnectionSet bindTwoWay(Property<T>& a, Property<T>& b) {
    ConnectionSet set;
    b.set(a.get());
    set += a.onChange([&b](const T&, const T& now) { b.set(now); });
    set += b.onChange([&a](const T&, const T& now) { a.set(now); });
    return set;
}

}  // namespace platform
