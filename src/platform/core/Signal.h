#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// A link between a signal and one of its listeners. Destroying or disconnecting it removes the
// listener, so an object that holds its connections can never be called after it is gone.
class Connection {
  public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    ~Connection() { disconnect(); }

    void disconnect() {
        if (auto d = std::exchange(disconnect_, {})) {
            d();
        }
    }
    bool connected() const { return static_cast<bool>(disconnect_); }

  private:
    std::function<void()> disconnect_;
};

// A bag of connections released together.
class ConnectionSet {
  public:
    void add(Connection c) { connections_.push_back(std::move(c)); }
    ConnectionSet& operator+=(Connection c) {
        add(std::move(c));
        return *this;
    }
    void clear() { connections_.clear(); }
    bool empty() const { return connections_.empty(); }

  private:
    std::vector<Connection> connections_;
};

// Synchronous signal. Listeners run in the order they connected; a listener may connect or
// disconnect others (or itself) while the signal is being emitted, and may emit again.
template <class... Args>
class Signal {
  public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        for (auto& e : state_->entries) {
            e->alive = false;
        }
    }

    [[nodiscard]] Connection connect(Slot slot) {
        auto entry = std::make_shared<Entry>(Entry{std::move(slot), true});
        state_->entries.push_back(entry);
        std::weak_ptr<State> weakState = state_;
        std::weak_ptr<Entry> weakEntry = entry;
        return Connection([weakState, weakEntry] {
            auto e = weakEntry.lock();
            if (!e) {
                return;
            }
            e->alive = false;
            if (auto s = weakState.lock()) {
                s->compact();
            }
        });
    }

    void emit(Args... args) {
        auto state = state_;  // keeps the list alive if the owner goes away mid-emit
        ++state->emitting;
        auto snapshot = state->entries;
        for (auto& e : snapshot) {
            if (e->alive) {
                e->slot(args...);
            }
        }
        --state->emitting;
        state->compact();
    }
    void operator()(Args... args) { emit(std::forward<Args>(args)...); }

    bool empty() const {
        return std::none_of(state_->entries.begin(), state_->entries.end(),
                            [](const auto& e) { return e->alive; });
    }

  private:
    struct Entry {
        Slot slot;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        int emitting = 0;
        void compact() {
            if (emitting == 0) {
                std::erase_if(entries, [](const auto& e) { return !e->alive; });
            }
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
