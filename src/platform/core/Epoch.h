#pragma once

#include <memory>
#include <utility>

namespace platform {

// The era of an object's pending continuations (delays, animation ends, callbacks). renew()
// makes everything made before it stale, and so does the end of the Epoch. guard() wraps a
// continuation so that it runs at most once, and only while the era it was made in is current.
class Epoch {
  public:
    // Remembers the era it was taken in.
    class Mark {
      public:
        bool current() const { return !tag_.expired(); }

      private:
        friend class Epoch;
        explicit Mark(std::weak_ptr<const void> tag) : tag_(std::move(tag)) {}
        std::weak_ptr<const void> tag_;
    };

    void renew() { tag_ = std::make_shared<Tag>(); }
    Mark mark() const { return Mark(tag_); }

    template <class F>
    auto guard(F fn) const {
        return [mark = mark(), fired = std::make_shared<bool>(false),
                fn = std::move(fn)](auto&&... args) {
            if (*fired || !mark.current()) {
                return;
            }
            *fired = true;
            fn(std::forward<decltype(args)>(args)...);
        };
    }

  private:
    struct Tag {};
    std::shared_ptr<const Tag> tag_ = std::make_shared<Tag>();
};

}  // namespace platform
