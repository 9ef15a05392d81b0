#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/IEffectUnitContainer.h"
#include "model/effects/BattleEffect.h"
#include "platform/core/Observable.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/Group.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/PicturePreparation.h"
#include "view/game/TextEffectPlayer.h"

namespace vellodrim {

// The area over one fighter, 200 x 200: the clip of the action that just hit or helped it,
// stepped by the battle screen once per frame, and the amount floating up over it. One clip
// at a time (a new one replaces it at once); any number of amounts.
class EffectUnitContainer : public platform::ui::Group, public IEffectUnitContainer {
  public:
    static constexpr float SIZE = 200;

    EffectUnitContainer();
    ~EffectUnitContainer() override;

    // Clips are shown flipped left to right, inside the same 200 pixels.
    platform::Property<bool> mirror{this, "mirror", false};

    void playAnimationEffect(const std::string& clip, int value, std::uint32_t colour) override;
    void showEffect(int value, std::uint32_t colour);
    // One frame of the clip; it is taken out after its last frame.
    void step();
    // Makes the frames of these clips ready in the next drawn frame (a battle opening), so
    // that no frame waits for its picture when the clip plays.
    void prepareClips(const std::vector<std::string>& clips);

    platform::ui::Component& effectAnimationWrapper() { return *effectAnimationWrapper_; }
    platform::ui::MovieClip* animationEffectMC() const { return animationEffectMC_.get(); }
    std::size_t effectCount() const { return effects_.count(); }

    // The amount as shown: -12, 0, +12.
    static std::string signedText(int value);

  private:
    void removeClip();

    std::shared_ptr<platform::ui::Component> effectAnimationWrapper_;
    std::shared_ptr<platform::ui::MovieClip> animationEffectMC_;
    std::shared_ptr<platform::ui::PicturePreparation> preparation_;
    TextEffectPlayer effects_{*this};
    std::vector<platform::ScopedTimer> pendingStarts_;
};

}  // namespace vellodrim
