#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Fade.h"
#include "platform/ui/Move.h"
#include "platform/ui/Parallel.h"
#include "platform/ui/Pause.h"
#include "platform/ui/Scale.h"
#include "platform/ui/Sequence.h"

namespace vellodrim {

// A floating text's animation: steps one after another, one end notification after the last.
// Every step acts on the targets given to play(). Its target starts fully transparent and the
// steps make it visible, move it and fade it out again.
class GameTextEffect : public platform::ui::Sequence {
  public:
    void play(const std::vector<std::shared_ptr<platform::ui::Component>>& targets = {}) {
        if (!targets.empty()) {
            setTargets(targets);
        }
        Sequence::play();
    }

  protected:
    platform::ui::Pause& addPause(double ms) {
        return add<platform::ui::Pause>(std::make_shared<platform::ui::Pause>(ms));
    }
    platform::ui::Parallel& addParallel() { return add<platform::ui::Parallel>(); }
    static std::shared_ptr<platform::ui::Fade> fade(float from, float to, double ms) {
        return std::make_shared<platform::ui::Fade>(from, to, ms);
    }
    static std::shared_ptr<platform::ui::Move> moveBy(float dx, float dy, double ms) {
        auto move = std::make_shared<platform::ui::Move>();
        move->xBy = dx;
        move->yBy = dy;
        move->setDuration(ms);
        move->setEasing(&platform::ui::Effect::sineInOut);
        return move;
    }
    static std::shared_ptr<platform::ui::Scale> scaleTo(float from, float to, double ms) {
        auto scale = std::make_shared<platform::ui::Scale>();
        scale->scaleXFrom = from;
        scale->scaleYFrom = from;
        scale->scaleXTo = to;
        scale->scaleYTo = to;
        scale->setDuration(ms);
        return scale;
    }
};

}  // namespace vellodrim
