#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Effect.h"

namespace platform::ui {

// Effects played as one. Children without targets of their own take the composite's. The
// composite sends its one end notification when its last child has ended (an empty one on the
// next frame); stopping or cancelling it cancels the running children, end() ends them all.
class CompositeEffect : public Effect {
  public:
    template <class E>
    E& add(std::shared_ptr<E> child) {
        children_.push_back(child);
        return *child;
    }
    template <class E, class... Args>
    E& add(Args&&... args) {
        return add(std::make_shared<E>(std::forward<Args>(args)...));
    }
    const std::vector<std::shared_ptr<Effect>>& children() const { return children_; }

  protected:
    void halt(bool toEnd) override;
    void playChild(std::size_t index);
    // A child has ended by itself.
    virtual void childEnded(std::size_t index) = 0;
    void disconnectChildren() { childConnections_.clear(); }

    std::vector<std::shared_ptr<Effect>> children_;

  private:
    platform::ConnectionSet childConnections_;
};

}  // namespace platform::ui
