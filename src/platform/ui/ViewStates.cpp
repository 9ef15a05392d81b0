/*
 * Switches a host between named states by undoing one list of overrides and applying another. The
 * alpha and visibility helpers each build a pair of closures around one shared saved value: apply
 * stores what it finds and sets the new value, restore puts the stored one back. The closures and
 * the presence rules refer to components without owning them, so a component must outlive its use
 * here.
 */
#include "platform/ui/ViewStates.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/StateChangeEvent.h"

namespace platform::ui {

ViewStates::State& ViewStates::State::override(std::function<void()> apply,
                                               std::function<void()> restore) {
    overrides_.push_back({std::move(apply), std::move(restore)});
    // An override added to the current state takes effect now. Otherwise leaving the state would
    // restore a value that was never saved, such as the initial alpha of 1.
    if (owner_.current_ == name_) {
        overrides_.back().apply();
    }
    return *this;
}

ViewStates::State& ViewStates::State::setAlpha(Component& c, float alpha) {
    auto saved = std::make_shared<float>(1);
    return override(
        [&c, alpha, saved] {
            *saved = c.alpha();
            c.setAlpha(alpha);
        },
        [&c, saved] { c.setAlpha(*saved); });
}

ViewStates::State& ViewStates::State::setVisible(Component& c, bool visible) {
    auto saved = std::make_shared<bool>(true);
    return override(
        [&c, visible, saved] {
            *saved = c.visible();
            c.setVisible(visible);
        },
        [&c, saved] { c.setVisible(*saved); });
}

ViewStates::State& ViewStates::State::onEnter(std::function<void()> action) {
    entryActions_.push_back(std::move(action));
    return *this;
}

ViewStates::State* ViewStates::find(const std::string& name) {
    for (auto& s : states_) {
        if (s->name_ == name) {
            return s.get();
        }
    }
    return nullptr;
}

ViewStates::State& ViewStates::add(const std::string& name) {
    if (auto* existing = find(name)) {
        return *existing;
    }
    // States are held by pointer, so references handed out earlier stay valid when the vector
    // grows.
    states_.push_back(std::unique_ptr<State>(new State(*this, name)));
    if (current_.empty()) {
        current_ = name;
    }
    return *states_.back();
}

bool ViewStates::has(const std::string& name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const auto& s) { return s->name_ == name; });
}

ViewStates::State& ViewStates::state(const std::string& name) {
    if (auto* s = find(name)) {
        return *s;
    }
    throw std::invalid_argument("ViewStates: no state named " + name);
}

std::vector<std::string> ViewStates::names() const {
    std::vector<std::string> out;
    for (const auto& s : states_) {
        out.push_back(s->name_);
    }
    return out;
}

void ViewStates::setCurrentState(const std::string& name) {
    if (name == current_) {
        return;
    }
    // Looked up before anything is undone, so an unknown name throws with the old state still in
    // force.
    State& next = state(name);
    if (State* old = find(current_)) {
        // Undone last to first, because overrides of one value save each other's results: alpha 1
        // set to 0.5 and then 0.2 saves 1 and 0.5, and only the reverse order ends at 1.
        for (auto it = old->overrides_.rbegin(); it != old->overrides_.rend(); ++it) {
            it->restore();
        }
    }
    std::string previous = std::exchange(current_, name);
    // Presence is settled before the new overrides, so a setVisible override has the last word on
    // visibility and saves the value that presence gave.
    for (const auto& p : presence_) {
        applyPresence(p);
    }
    for (auto& o : next.overrides_) {
        o.apply();
    }
    // Copied: an entry action may add actions or change the state again.
    auto actions = next.entryActions_;
    for (auto& action : actions) {
        action();
    }
    // If an entry action moved on to another state, this event would announce a state that is no
    // longer current.
    if (current_ == name) {
        StateChangeEvent event(previous, name);
        host_.dispatchEvent(event);
    }
}

void ViewStates::applyPresence(const Presence& p) const {
    bool listed = std::find(p.states.begin(), p.states.end(), current_) != p.states.end();
    // Present when listed in an including rule or not listed in an excluding one: excluded from
    // "a" while "b" is current gives false == false, so the component shows.
    bool present = listed == p.include;
    p.component->setVisible(present);
    p.component->setIncludeInLayout(present);
}

void ViewStates::includeIn(Component& c, std::initializer_list<std::string> states) {
    presence_.push_back({&c, states, true});
    applyPresence(presence_.back());
}

void ViewStates::excludeFrom(Component& c, std::initializer_list<std::string> states) {
    presence_.push_back({&c, states, false});
    applyPresence(presence_.back());
}

}  // namespace platform::ui
