/*
 * Starts a text effect on one target and keeps it listed until it signals its end, when the
 * handler takes the target off the host and drops the entry.
 */
#include "view/game/TextEffectPlayer.h"

#include <algorithm>

#include "platform/core/Scheduler.h"

namespace vellodrim {

void TextEffectPlayer::play(std::shared_ptr<GameTextEffect> effect,
                            const std::shared_ptr<platform::ui::Component>& target) {
    auto running = std::make_unique<Running>();
    running->effect = std::move(effect);
    Running* raw = running.get();
    running->end = running->effect->onEnd([this, raw] {
        for (const auto& t : raw->effect->targets()) {
            if (auto component = t.lock()) {
                host_.removeChild(*component);
            }
        }
        auto it = std::find_if(running_.begin(), running_.end(),
                               [raw](const auto& r) { return r.get() == raw; });
        if (it != running_.end()) {
            auto finished = std::shared_ptr<Running>(std::move(*it));
            running_.erase(it);
            finished->end.disconnect();
            platform::Scheduler::current().callLater([finished] {});
        }
    });
    // Stored before play(), so an end signalled from within play() already finds its entry. Moving
    // the unique_ptr leaves the object in place, so raw stays valid.
    running_.push_back(std::move(running));
    raw->effect->play({target});
}

}  // namespace vellodrim
