#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "model/effects/GameTextEffect.h"
#include "platform/core/Signal.h"
#include "platform/ui/Group.h"

namespace vellodrim {

// Plays short-lived text effects on labels of one host group: when an effect ends, its targets
// leave the host and the effect itself is let go once the frame that ended it is over (it is
// still notifying when it ends).
class TextEffectPlayer {
  public:
    explicit TextEffectPlayer(platform::ui::Group& host) : host_(host) {}
    TextEffectPlayer(const TextEffectPlayer&) = delete;
    TextEffectPlayer& operator=(const TextEffectPlayer&) = delete;

    void play(std::shared_ptr<GameTextEffect> effect,
              const std::shared_ptr<platform::ui::Component>& target);
    std::size_t count() const { return running_.size(); }

  private:
    struct Running {
        std::shared_ptr<GameTextEffect> effect;
        platform::Connection end;
    };

    platform::ui::Group& host_;
    std::vector<std::unique_ptr<Running>> running_;
};

}  // namespace vellodrim
