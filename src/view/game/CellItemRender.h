#pragma once

#include <functional>
#include <memory>

#include "model/entity/CellItemData.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/Fade.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/Group.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Move.h"
#include "platform/ui/Sequence.h"
#include "platform/ui/ViewStates.h"

namespace vellodrim {

// One board cell on screen: the picture of its kind (moveTarget, which the slides move), the
// picture of the kind it had before (moveTargetOldData, shown only while a burned cell fades)
// and a frame in front whose colour shows the cell's mark.
class CellItemRender : public platform::ui::ItemRenderer<std::shared_ptr<CellItemData>> {
  public:
    using Callback = std::function<void()>;

    static constexpr const char* STATE_NORMAL = "normal";
    static constexpr const char* STATE_SELECT = "select";
    static constexpr const char* STATE_HIGHLIGHT = "highlight";
    static constexpr const char* STATE_HELP = "help";
    static constexpr double SLIDE_DURATION = 260;
    static constexpr double FAULT_DURATION = 160;
    static constexpr double BURN_DURATION = 420;

    CellItemRender();
    ~CellItemRender() override;

    void setData(const std::shared_ptr<CellItemData>& data) override;

    platform::ui::ViewStates& states() { return states_; }
    const std::string& currentState() const { return states_.currentState(); }
    void setCurrentState(const std::string& state) { states_.setCurrentState(state); }

    // Each calls the callback once, when its animation has ended (never inside the call).
    void moveAnimationRelocation(Callback callback);
    void moveAnimationRelocationFault(Callback callback);
    void burnItemAnimation(Callback callback);
    // Halts whatever animation runs without calling back: a board that is given up.
    void cancelAnimation();

    platform::ui::Group& moveTarget() { return *moveTarget_; }
    platform::ui::Group& moveTargetOldData() { return *moveTargetOldData_; }
    platform::ui::FilledRect& frame() { return *frame_; }

  private:
    // The start offset of a slide by the cell's direction and counts.
    platform::ui::Point slideOffset() const;
    void showKinds();
    void complete();

    std::shared_ptr<platform::ui::Group> moveTarget_;
    std::shared_ptr<platform::ui::BitmapImage> picture_;
    std::shared_ptr<platform::ui::Group> moveTargetOldData_;
    std::shared_ptr<platform::ui::BitmapImage> oldPicture_;
    std::shared_ptr<platform::ui::FilledRect> frame_;
    platform::ui::ViewStates states_{*this};

    Callback moveCompleteHandlerListener;
    platform::ui::Move moveAnimationRelocationEffect;
    platform::ui::Sequence moveAnimationRelocationFaultEffect;
    std::shared_ptr<platform::ui::Move> moveAnimationRelocationFaultEffect1;
    std::shared_ptr<platform::ui::Move> moveAnimationRelocationFaultEffect2;
    platform::ui::Fade burnItemAnimationEffect;
    platform::ScopedTimer deferredEnd_;
    platform::ConnectionSet effectConnections_;
    platform::Connection dataConnection_;
};

}  // namespace vellodrim
