/*
 * Drives the widgets drawn around a unit headlessly: each test builds one container or bar, pokes
 * it and reads back the resulting children, text, colours and geometry. Fake metrics supply the
 * clip lengths and a hand-driven scheduler supplies time, so fades and removals happen just when a
 * test advances the clock. Clip animation is the exception, since it moves by explicit step()
 * calls. Effects are queued when shown and start on the next frame, so most position and alpha
 * checks come after an advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/entity/rpg/Monster.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/FallbackAssetMetrics.h"
#include "platform/ui/MovieClip.h"
#include "platform/ui/RichText.h"
#include "view/game/BattleLabel.h"
#include "view/game/ComboLabel.h"
#include "view/game/EffectTextContainer.h"
#include "view/game/EffectUnitContainer.h"
#include "view/game/HpProgresBar.h"
#include "view/game/UnitInformation.h"

using namespace vellodrim;

namespace {

// Both installs last as long as one test's fixture object, so every test starts with a fresh clock
// and the same two clip lengths.
class UnitPanelsTest : public ::testing::Test {
  protected:
    UnitPanelsTest() {
        // The frame counts matter to the tests: five frames here fix how many step() calls the
        // first test needs before the clip goes.
        metrics.setClipFrameCount("clips/damage", 5);
        metrics.setClipFrameCount("clips/health", 3);
    }

    // Looks at direct children only, in child order, so back() is the last one in the list. A
    // class derived from T matches too. The pointers are borrowed: they stay valid only while the
    // parent or someone else still owns the child.
    template <class T>
    std::vector<T*> childrenOf(platform::ui::Component& parent) {
        std::vector<T*> found;
        for (const auto& child : parent.children()) {
            if (auto* typed = dynamic_cast<T*>(child.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // Declared before the install built from it. Members are destroyed in reverse order, so the
    // install ends while this object still exists; the same holds for the clock below.
    platform::ui::FallbackAssetMetrics metrics;
    platform::ui::AssetMetrics::ScopedInstall installMetrics{metrics};
    platform::Scheduler clock;
    platform::Scheduler::ScopedInstall installClock{clock};
};

TEST_F(UnitPanelsTest, AClipShowsOneFramePerStepAndGoesAfterItsLast) {
    auto area = std::make_shared<EffectUnitContainer>();
    // An empty clip id stops the whole call, even though the amount 12 could have been shown by
    // itself.
    area->playAnimationEffect("", 12, 0xEE2B1B);
    EXPECT_EQ(area->animationEffectMC(), nullptr);
    EXPECT_TRUE(childrenOf<BattleLabel>(*area).empty());  // no clip, no amount either

    area->playAnimationEffect("clips/damage", -12, 0xEE2B1B);
    auto* clip = area->animationEffectMC();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->totalFrames(), 5);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->scaleX(), 1.f);
    clock.advanceFrames(3);  // only step() moves it
    EXPECT_EQ(clip->currentFrame(), 1);
    // Steps one to four lead to frames 2 to 5. The fifth step, after the loop, finds no frame left
    // and takes the clip out of its wrapper.
    for (int k = 1; k < 5; ++k) {
        area->step();
        EXPECT_EQ(area->animationEffectMC()->currentFrame(), k + 1);
    }
    area->step();
    EXPECT_EQ(area->animationEffectMC(), nullptr);
    EXPECT_EQ(area->effectAnimationWrapper().numChildren(), 0u);
}

TEST_F(UnitPanelsTest, ANewClipReplacesTheOldAtOnceWhileBothAmountsFloat) {
    auto area = std::make_shared<EffectUnitContainer>();
    area->mirror = true;
    area->playAnimationEffect("clips/damage", -7, 0xEE2B1B);
    // Moves the first clip to frame 2, so finding frame 1 below proves that the second clip starts
    // afresh.
    area->step();
    area->playAnimationEffect("clips/health", 5, 0x1BEE5D);
    auto* clip = area->animationEffectMC();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->clipId(), "clips/health");
    EXPECT_EQ(clip->currentFrame(), 1);
    // One clip in the wrapper but two labels in the container: a replacement drops the old picture
    // and leaves the old amount floating.
    EXPECT_EQ(area->effectAnimationWrapper().numChildren(), 1u);
    // Flipped inside the same 200 pixels.
    EXPECT_EQ(clip->scaleX(), -1.f);
    // A scale of -1 alone would draw to the left of the origin, over -200 to 0. Moving the origin
    // to 200 brings the picture back to 0 to 200.
    EXPECT_EQ(clip->x(), 200.f);

    auto labels = childrenOf<BattleLabel>(*area);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->labelDisplay().text(), "-7");
    EXPECT_EQ(labels[0]->labelDisplay().style().color, platform::ui::Color::rgb(0xEE2B1B));
    EXPECT_EQ(labels[1]->labelDisplay().text(), "+5");
    EXPECT_EQ(labels[1]->alpha(), 0.f);
    EXPECT_EQ(labels[1]->width(), 200.f);
    EXPECT_EQ(area->effectCount(), 0u);  // effects start on the next frame
    clock.advanceFrames(1);
    EXPECT_EQ(area->effectCount(), 2u);
    clock.advanceBy(400);
    EXPECT_GT(labels[1]->alpha(), 0.f);
    // Finished labels leave the container here, so the pointers in labels must not be used after
    // this advance; the children are looked up again instead.
    clock.advanceBy(3000);
    EXPECT_EQ(area->effectCount(), 0u);
    EXPECT_TRUE(childrenOf<BattleLabel>(*area).empty());
    // Zero takes no sign; only positive amounts gain a plus.
    EXPECT_EQ(EffectUnitContainer::signedText(0), "0");
}

TEST_F(UnitPanelsTest, FloatingNumbersTakeTheirSignColourAndStayInsideTheLayer) {
    auto layer = std::make_shared<EffectTextContainer>();
    layer->setSize(800, 800);
    struct Case {
        int value;
        const char* text;
        std::uint32_t colour;
    };
    for (const Case& c :
         {Case{-7, "-7", 0xEF1717}, Case{0, "0", 0xF7F30C}, Case{5, "+5", 0x0CF756}}) {
        // The clock stands still during the loop, so all three numbers are still waiting at alpha
        // 0 and back() is the one just added.
        layer->showEffect(c.value, BoardRect{400, 400, 240, 80});
        auto texts = childrenOf<platform::ui::RichText>(*layer);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back()->text(), c.text);
        EXPECT_EQ(texts.back()->style().color, platform::ui::Color::rgb(c.colour));
        EXPECT_EQ(texts.back()->style().size, EffectTextContainer::POINT_FONT_SIZE);
        EXPECT_TRUE(texts.back()->style().bold);
        EXPECT_EQ(texts.back()->alpha(), 0.f);
    }
    clock.advanceFrames(1);
    // This is the "+5" from the last pass. The rectangle's centre is 400 + 240 / 2 = 520 across
    // and 400 + 80 / 2 = 440 down.
    auto* centred = childrenOf<platform::ui::RichText>(*layer).back();
    // Anchored at the rectangle's centre: one width to the left, two heights up.
    EXPECT_FLOAT_EQ(centred->x(), 520 - centred->width());
    EXPECT_FLOAT_EQ(centred->y(), 440 - 2 * centred->height());

    // Near the left and top edges it keeps one text size inside.
    layer->showEffect(3, BoardRect{0, 0, 10, 10});
    clock.advanceFrames(1);
    auto* corner = childrenOf<platform::ui::RichText>(*layer).back();
    EXPECT_FLOAT_EQ(corner->x(), corner->width());
    EXPECT_FLOAT_EQ(corner->y(), corner->height());
    // Beyond the far edges: the upper limits.
    layer->showEffect(3, BoardPoint{900, 900});
    clock.advanceFrames(1);
    auto* far = childrenOf<platform::ui::RichText>(*layer).back();
    EXPECT_FLOAT_EQ(far->x(), 800 - far->width());
    EXPECT_FLOAT_EQ(far->y(), 800 - far->height());

    // Three numbers from the loop and two from the edge cases, all still running after a few
    // frames.
    EXPECT_EQ(layer->effectCount(), 5u);
    clock.advanceBy(5000);
    EXPECT_EQ(layer->effectCount(), 0u);
    EXPECT_EQ(layer->numChildren(), 0u);
}

TEST_F(UnitPanelsTest, TheComboBannerReadsTheRunsAboveTheBonus) {
    auto layer = std::make_shared<EffectTextContainer>();
    layer->setSize(800, 800);
    layer->showComboEffect(2, 7);
    auto banners = childrenOf<ComboLabel>(*layer);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]->label().text(), "COMBO x2");
    EXPECT_EQ(banners[0]->score().text(), "Score +7");
    EXPECT_EQ(banners[0]->width(), 800.f);
    EXPECT_EQ(banners[0]->alpha(), 0.f);
    // The banner starts at alpha 0 and must have finished fading in by this time; the longer
    // advance below carries it through to its removal.
    clock.advanceBy(700);
    EXPECT_FLOAT_EQ(banners[0]->alpha(), 1.f);
    clock.advanceBy(3000);
    EXPECT_TRUE(childrenOf<ComboLabel>(*layer).empty());
}

TEST_F(UnitPanelsTest, TheHealthBarFollowsTheUnitsHealth) {
    auto unit = std::make_shared<Monster>();
    unit->maxHealth = 120;
    unit->setHealth(60);
    auto bar = std::make_shared<HpProgresBar>();
    bar->unit = unit;
    // The full bar is 190 wide, so 60 of 120 gives 190 * 60 / 120 = 95.
    EXPECT_DOUBLE_EQ(bar->currentHpWidth(), 95);
    EXPECT_EQ(bar->label().text(), "60 / 120");
    unit->setHealth(0);
    EXPECT_DOUBLE_EQ(bar->currentHpWidth(), 0);
    unit->setHealth(120);
    EXPECT_DOUBLE_EQ(bar->currentHpWidth(), 190);
    unit->setHealth(37);
    // About 58.58: the width keeps its fraction and is not rounded to a whole pixel.
    EXPECT_DOUBLE_EQ(bar->currentHpWidth(), 190.0 * 37 / 120);
    // Another unit: the bar follows it alone.
    auto other = std::make_shared<Monster>();
    bar->unit = other;
    // A bar still listening to the first unit would shrink to 190 / 120, about 1.58. It stays at
    // the full width that the second unit gives.
    unit->setHealth(1);
    EXPECT_DOUBLE_EQ(bar->currentHpWidth(), 190);
}

TEST_F(UnitPanelsTest, SelectingThePanelFadesItsGlowInOncePerChange) {
    auto panel = std::make_shared<UnitInformation>();
    auto unit = std::make_shared<Monster>();
    unit->damage = 9;
    panel->unit = unit;
    EXPECT_EQ(panel->label(2).text(), "stat.damage 9");
    // The unit is not assigned to the panel again: changing the stat is enough to refresh the
    // text.
    unit->damage = 11;
    EXPECT_EQ(panel->label(2).text(), "stat.damage 11");
    unit->addArmorValue = 4;
    EXPECT_EQ(panel->label(4).text(), "+4");

    panel->setSelect(true);
    // Repeating the current state must not restart the fade, so the count stays at 1. Only the
    // deselect and select further down bring it to 2.
    panel->setSelect(true);
    EXPECT_EQ(panel->fadeUpPlays(), 1);
    EXPECT_TRUE(panel->rectSelect().visible());
    panel->setSelect(false);
    EXPECT_FALSE(panel->rectSelect().visible());
    panel->setSelect(true);
    EXPECT_EQ(panel->fadeUpPlays(), 2);
}

}  // namespace
