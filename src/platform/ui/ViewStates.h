#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Observable.h"
#include "platform/ui/Component.h"

namespace platform::ui {

// Named view states of one host component. Each state overrides things of the host or its
// children while it is current: whether a child is present (visible and in the layout), and
// any property. Leaving a state restores what its overrides replaced; entering one applies its
// overrides, runs its entry actions and then dispatches a StateChangeEvent on the host.
//
// The first state added is the current one from the start, with its overrides applied as they
// are added and without entry actions (nothing is "entered" at creation).
class ViewStates {
  public:
    class State {
      public:
        const std::string& name() const { return name_; }

        // A property's value in this state.
        template <class T>
        State& set(platform::Property<T>& property, T value) {
            auto saved = std::make_shared<T>();
            return override(
                [&property, value, saved] {
                    *saved = property.get();
                    property.set(value);
                },
                [&property, saved] { property.set(*saved); });
        }
        State& setAlpha(Component& c, float alpha);
        State& setVisible(Component& c, bool visible);
        // Any override: apply when entering, restore when leaving.
        State& override(std::function<void()> apply, std::function<void()> restore);
        // Runs after the state's overrides are applied, each time the state is entered.
        State& onEnter(std::function<void()> action);

      private:
        friend class ViewStates;
        State(ViewStates& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
        struct Override {
            std::function<void()> apply;
            std::function<void()> restore;
        };
        ViewStates& owner_;
        std::string name_;
        std::vector<Override> overrides_;
        std::vector<std::function<void()>> entryActions_;
    };

    explicit ViewStates(Component& host) : host_(host) {}
    ViewStates(const ViewStates&) = delete;
    ViewStates& operator=(const ViewStates&) = delete;

    State& add(const std::string& name);
    bool has(const std::string& name) const;
    State& state(const std::string& name);
    const std::string& currentState() const { return current_; }
    std::vector<std::string> names() const;

    // Changing to the current state does nothing; an unknown name is an error.
    void setCurrentState(const std::string& name);

    // The component is present (visible, in the layout) only in the given states.
    void includeIn(Component& c, std::initializer_list<std::string> states);
    // The component is present in every state except the given ones.
    void excludeFrom(Component& c, std::initializer_list<std::string> states);

  private:
    struct Presence {
        Component* component;
        std::vector<std::string> states;
        bool include;
    };
    State* find(const std::string& name);
    void applyPresence(const Presence& p) const;

    Component& host_;
    std::vector<std::unique_ptr<State>> states_;
    std::vector<Presence> presence_;
    std::string current_;
};

}  // namespace platform::ui
