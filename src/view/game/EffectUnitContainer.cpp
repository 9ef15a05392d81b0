/*
 * Plays one action clip at a time over a fighter and floats signed amounts above it. Starting a
 * clip puts it on its first frame and also shows its amount; from then on the clip moves only when
 * step() is called. Amounts run separately through effects_, started by a scheduled call, so
 * replacing or finishing a clip leaves them alone.
 */
#include "view/game/EffectUnitContainer.h"

#include <algorithm>

#include "platform/ui/AssetMetrics.h"
#include "platform/ui/Color.h"
#include "view/game/BattleLabel.h"

namespace vellodrim {

EffectUnitContainer::EffectUnitContainer() {
    setSize(SIZE, SIZE);
    setInputEnabled(false);
    effectAnimationWrapper_ = std::make_shared<platform::ui::Component>();
    effectAnimationWrapper_->setSize(SIZE, SIZE);
    effectAnimationWrapper_->setInputEnabled(false);
    // The wrapper is added before any label, so clips stay behind the amounts in child order.
    addChild(effectAnimationWrapper_);
    preparation_ = std::make_shared<platform::ui::PicturePreparation>();
    addChild(preparation_);
}

EffectUnitContainer::~EffectUnitContainer() = default;

std::string EffectUnitContainer::signedText(int value) {
    // Built in two steps: GCC 12 at -O3 warns (-Wrestrict) on `"+" + to_string(value)`.
    std::string text = value > 0 ? "+" : "";
    text += std::to_string(value);
    return text;
}

void EffectUnitContainer::removeClip() {
    if (animationEffectMC_) {
        animationEffectMC_->stop();
        // The clip is removed through its own pointer, so the pointer is reset last.
        effectAnimationWrapper_->removeChild(*animationEffectMC_);
        animationEffectMC_.reset();
    }
}

void EffectUnitContainer::playAnimationEffect(const std::string& clip, int value,
                                              std::uint32_t colour) {
    // An empty name changes nothing: a running clip goes on, and the amount is not shown either.
    if (clip.empty()) {
        return;
    }
    removeClip();
    animationEffectMC_ = std::make_shared<platform::ui::MovieClip>(clip);
    animationEffectMC_->setManualStepping(true);
    animationEffectMC_->setSize(SIZE, SIZE);
    if (mirror()) {
        // Scaling by -1 flips the clip around x = 0, so it would cover -200 to 0; moving it by
        // SIZE brings it back to 0 to 200. A point at 30 then shows at 170. The mirror flag is
        // read here once per clip.
        animationEffectMC_->setScaleX(-1);
        animationEffectMC_->setX(SIZE);
    }
    effectAnimationWrapper_->addChild(animationEffectMC_);
    animationEffectMC_->gotoAndStop(1);
    showEffect(value, colour);
}

void EffectUnitContainer::step() {
    if (!animationEffectMC_) {
        return;
    }
    // Frames count from 1. A clip of 3 frames starts on 1, shows 2 and 3 on the next two steps,
    // and is removed on the third.
    const int next = animationEffectMC_->currentFrame() + 1;
    if (next <= animationEffectMC_->totalFrames()) {
        animationEffectMC_->gotoAndStop(next);
    } else {
        removeClip();
    }
}

void EffectUnitContainer::prepareClips(const std::vector<std::string>& clips) {
    auto& metrics = platform::ui::AssetMetrics::current();
    for (const auto& clip : clips) {
        // As MovieClip names and places its frames, mirrored or not (the same pixels).
        const int frames = metrics.clipFrameCount(clip);
        // A clip with no frame count still gets one pass, which adds the clip's own name as the
        // picture. Frame ids here count from 0, unlike the numbers given to gotoAndStop.
        for (int i = 0; i < std::max(frames, 1); ++i) {
            preparation_->add(frames > 0 ? platform::ui::AssetMetrics::clipFrameId(clip, i) : clip,
                              {0, 0, SIZE, SIZE});
        }
    }
}

void EffectUnitContainer::showEffect(int value, std::uint32_t colour) {
    auto label = std::make_shared<BattleLabel>();
    label->setAlpha(0);
    label->setSize(SIZE, SIZE);
    label->labelDisplay().setColor(platform::ui::Color::rgb(colour));
    label->labelDisplay().text = signedText(value);
    addChild(label);

    // Drop the handles of starts that have run.
    std::erase_if(pendingStarts_, [](const platform::ScopedTimer& t) { return !t.active(); });
    pendingStarts_.push_back(platform::Scheduler::current().callLater(
        [this, label] { effects_.play(std::make_shared<BattleEffect>(), label); }));
}

}  // namespace vellodrim
