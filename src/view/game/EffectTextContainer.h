#pragma once

#include <memory>
#include <vector>

#include "model/BoardGeometry.h"
#include "model/IEffectTextContainer.h"
#include "model/effects/GameTextEffect.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/Group.h"
#include "view/game/TextEffectPlayer.h"

namespace vellodrim {

// The text layer over the board, in the board view's coordinates: the experience of each of
// the player's runs floating up from the run, and the combo banner. It takes no touches.
class EffectTextContainer : public platform::ui::Group, public IEffectTextContainer {
  public:
    static constexpr std::uint32_t COLOR_NEGATIVE = 0xEF1717;
    static constexpr std::uint32_t COLOR_POSITIVE = 0x0CF756;
    static constexpr std::uint32_t COLOR_ZERO = 0xF7F30C;
    static constexpr float POINT_FONT_SIZE = 14;

    EffectTextContainer();
    ~EffectTextContainer() override;

    // The floating number's size in this layer's units. The battle screen shows the board
    // scaled down, so it sets the size that reads POINT_FONT_SIZE pixels on screen.
    void setPointFontSize(float size) { pointFontSize_ = size; }
    float pointFontSize() const { return pointFontSize_; }

    // From the rectangle's centre.
    void showEffect(int value, BoardRect rect) override;
    // From the point.
    void showEffect(int value, BoardPoint point);
    // From the layer's centre.
    void showEffect(int value);
    // "COMBO x<runs>" above "Score +<bonus>", the same in every language.
    void showComboEffect(int runs, int bonus);

    std::size_t effectCount() const { return effects_.count(); }

  private:
    void later(std::function<void()> fn);

    float pointFontSize_ = POINT_FONT_SIZE;
    TextEffectPlayer effects_{*this};
    std::vector<platform::ScopedTimer> pendingStarts_;
};

}  // namespace vellodrim
