/*
 * Runs the star burst layer without drawing it. Each burst call adds one or two emitters and sends
 * a sound; step() then emits and ages stars by one frame, while mainLoop() counts the emitters'
 * time down by one tick and removes those already at zero. Some tests call the two by hand in a
 * chosen mix, others let a manual clock do it through runClocks(). The random sources have fixed
 * seeds, so runs repeat.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/SoundEvent.h"
#include "model/MainModel.h"
#include "model/emitters/ComboEmitter.h"
#include "model/emitters/ErrorClickEmitter.h"
#include "model/emitters/OpenRectAreaEmitter.h"
#include "model/emitters/RevealEmitter.h"
#include "platform/core/Scheduler.h"
#include "platform/particles/SteadyCounter.h"
#include "platform/ui/FallbackAssetMetrics.h"
#include "view/game/EffectContainer.h"

using namespace vellodrim;

namespace {

// Gives 0 when the counter is of another kind. The expected rates are above 0, so a wrong counter
// fails the comparison instead of passing unseen.
double rateOf(const StarEmitter& emitter) {
    auto* counter = dynamic_cast<const platform::particles::SteadyCounter*>(emitter.counter());
    return counter != nullptr ? counter->rate() : 0;
}

// Stars held by the emitters themselves. Tests compare this with the layer's child count to show
// that each living star has one child and no child outlives its star.
std::size_t livingStars(const EffectContainer& layer) {
    std::size_t n = 0;
    for (const auto& emitter : layer.emitters()) {
        n += emitter->particles().size();
    }
    return n;
}

// The layer as the battle screen holds it: inside a parent that hears its bubbling sounds, with
// the shared model, stepped per frame and aged by a 100 ms timer on a manual clock.
class EffectContainerTest : public testing::Test {
  protected:
    // The listener sits on the parent, so a sound is heard only if it bubbles, and its target must
    // still be the layer. The layer is a plain pointer to a child that screen holds.
    EffectContainerTest() {
        metrics.setImageSize("clips/star_gold", 16, 16);
        layer = &screen.add<EffectContainer>(std::make_unique<platform::SeededRandom>(17));
        layer->mainModel = model;
        sounds = screen.addEventListener(SoundEvent::PLAY_SOUND_EFFECT, [this](platform::Event& e) {
            heard.push_back(e.as<SoundEvent>()->soundClass());
            EXPECT_EQ(e.target(), layer);
        });
    }

    // The battle screen's two clocks.
    void runClocks() {
        // The handles are kept in members so that both callbacks stay connected for the rest of
        // the test. Tests that call step() and mainLoop() themselves leave this out, or time would
        // pass twice.
        frames = clock.onFrame([this] { layer->step(); });
        ticks = clock.setInterval(100, [this] { layer->mainLoop(); });
    }

    // Order matters: the metrics and the clock are installed before screen and its layer are
    // built, and the frame and tick handles come last, so they are released before the layer their
    // callbacks use.
    platform::ui::FallbackAssetMetrics metrics;
    platform::ui::AssetMetrics::ScopedInstall installMetrics{metrics};
    platform::Scheduler clock;
    platform::Scheduler::ScopedInstall installClock{clock};
    std::shared_ptr<MainModel> model = std::make_shared<MainModel>();
    platform::ui::Component screen;
    EffectContainer* layer = nullptr;
    platform::Connection sounds;
    std::vector<std::string> heard;
    platform::Connection frames;
    platform::ScopedTimer ticks;
};

}  // namespace

TEST_F(EffectContainerTest, OutlineRatesFollowTheRectangleAndTheDevice) {
    struct Case {
        const char* what;
        bool phone;
        BoardRect rect;
        std::vector<double> rates;  // per emitter made
    };
    // The numbers fit width plus height over 10 for a hint, (160 + 80) / 10 = 24, and over 20 for
    // a run, (240 + 80) / 20 = 16, with a third of that on the phone. Tiny areas are raised to 2
    // and 1. The combo's rings stop at 20 and 10: 160 x 160 gives 16, cut to 10 for the second
    // ring, while 16 / 3 on the phone is under both limits. A refused swap has no area and keeps
    // 20.
    const Case cases[] = {
        {"hint over two cells", false, {80, 0, 160, 80}, {24}},
        {"hint on the phone", true, {80, 0, 160, 80}, {8}},
        {"run of three", false, {0, 160, 240, 80}, {16}},
        {"run of three on the phone", true, {0, 160, 240, 80}, {16.0 / 3}},
        {"tiny hint", false, {0, 0, 5, 5}, {2}},
        {"tiny run", true, {0, 0, 5, 5}, {1}},
        {"combo over 800 x 800", false, {0, 0, 800, 800}, {20, 10}},
        {"combo over 800 x 800 on the phone", true, {0, 0, 800, 800}, {20, 10}},
        {"combo over 160 x 160", false, {0, 0, 160, 160}, {16, 10}},
        {"combo over 160 x 160 on the phone", true, {0, 0, 160, 160}, {16.0 / 3, 16.0 / 3}},
        {"refused swap", false, {40, 40, 0, 0}, {20}},
        {"refused swap on the phone", true, {40, 40, 0, 0}, {20}},
    };
    for (const Case& c : cases) {
        // A new layer per case keeps the emitters of earlier cases out of the indexes below. The
        // phone flag is set before the burst is made.
        EffectContainer fresh(std::make_unique<platform::SeededRandom>(1));
        fresh.mainModel = model;
        model->mobileGame = c.phone;
        const std::string what = c.what;
        // The description picks the call, so rewording a case can change what it tests. "tiny
        // hint" does not start with "hint" and needs its own check; "tiny run" falls through to
        // the last branch.
        if (what.starts_with("hint") || what == "tiny hint") {
            fresh.revealRectArea(c.rect);
        } else if (what.starts_with("combo")) {
            fresh.comboRectArea(c.rect);
        } else if (what.starts_with("refused")) {
            fresh.errorClick(c.rect.center());
        } else {
            fresh.openRectArea(c.rect);
        }
        ASSERT_EQ(fresh.emitters().size(), c.rates.size()) << what;
        for (std::size_t i = 0; i < c.rates.size(); ++i) {
            EXPECT_NEAR(rateOf(*fresh.emitters()[i]), c.rates[i], 1e-12) << what;
        }
    }
}

TEST_F(EffectContainerTest, EachBurstHasItsStarsZoneTimeAndOneSound) {
    layer->revealRectArea({80, 0, 160, 80});
    layer->openRectArea({0, 160, 240, 80});
    // The third burst differs from the second by its flag, which selects the negative star, and by
    // its row, which tells the two apart below.
    layer->openRectArea({0, 240, 240, 80}, true);
    layer->errorClick({120, 40});
    layer->comboRectArea({0, 0, 640, 480});

    const auto& e = layer->emitters();
    // Five calls make six emitters, since the combo makes two rings. They stand in call order:
    // hint, run, negative run, error, then the rings at 4 and 5.
    ASSERT_EQ(e.size(), 6u);
    EXPECT_NE(dynamic_cast<RevealEmitter*>(e[0].get()), nullptr);
    EXPECT_EQ(e[0]->currentIco(), EffectContainer::EFFECT_ASSET_STAR_YELLOW);
    EXPECT_EQ(e[0]->duration(), 4);
    EXPECT_EQ(e[1]->currentIco(), EffectContainer::EFFECT_ASSET_STAR_GREEN);
    EXPECT_EQ(e[1]->duration(), 8);
    EXPECT_EQ(e[2]->currentIco(), EffectContainer::EFFECT_ASSET_STAR_NEGATIVE);
    auto* error = dynamic_cast<ErrorClickEmitter*>(e[3].get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->currentIco(), EffectContainer::EFFECT_ASSET_STAR_RED);
    EXPECT_EQ(error->point().point(), (platform::particles::Point{120, 40}));
    EXPECT_EQ(error->duration(), 4);
    auto* run = dynamic_cast<OpenRectAreaEmitter*>(e[2].get());
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->point().y(), 240);
    EXPECT_EQ(run->point().width(), 240);
    for (int i : {4, 5}) {
        auto* ring = dynamic_cast<ComboEmitter*>(e[i].get());
        ASSERT_NE(ring, nullptr);
        // The middle of the 640 x 480 area: 640 / 2 = 320 and 480 / 2 = 240.
        EXPECT_EQ(ring->point().centre(), (platform::particles::Point{320, 240}));
        EXPECT_NEAR(ring->point().radius(), 160, 1e-12);
        EXPECT_EQ(ring->duration(), 12);
    }
    EXPECT_EQ(e[4]->currentIco(), EffectContainer::EFFECT_ASSET_STAR_YELLOW);
    EXPECT_EQ(e[5]->currentIco(), EffectContainer::EFFECT_ASSET_STAR_GREEN);

    // Five sounds for six emitters: the combo sounds once, not once per ring.
    EXPECT_EQ(heard,
              (std::vector<std::string>{
                  SoundEvent::REVEAL_RECT_AREA_SOUND_EFFECT,
                  SoundEvent::OPEN_RECT_AREA_SOUND_EFFECT, SoundEvent::OPEN_RECT_AREA_SOUND_EFFECT,
                  SoundEvent::ERROR_CLICK_SOUND_EFFECT, SoundEvent::COMBO_SOUND_EFFECT}));
    EXPECT_EQ(layer->numChildren(), 0u) << "nothing shows before the first frame";
}

TEST_F(EffectContainerTest, EmittingTimeCountsInTicksAndASpentBurstGoesAtTheNextTick) {
    // A burst of 4 ticks counts down on ticks 1 to 4, emits nothing after tick 4 and is removed
    // with all its stars at tick 5.
    layer->errorClick({200, 200});
    // Points into the layer's own list, so it may be read only until the tick that removes the
    // burst.
    StarEmitter* burst = layer->emitters().front().get();
    for (int tick = 1; tick <= 4; ++tick) {
        for (int frame = 0; frame < 3; ++frame) {
            layer->step();
        }
        layer->mainLoop();
        EXPECT_EQ(burst->duration(), 4 - tick);
    }
    const auto made = burst->particlesCreated();
    EXPECT_EQ(made, 12u * 20u) << "20 stars a frame for the 12 frames before tick 4";
    // The burst's time is 0 now. This frame may still age and show its stars but must not add to
    // the count.
    layer->step();
    EXPECT_EQ(burst->particlesCreated(), made);
    ASSERT_GT(layer->numChildren(), 0u);
    EXPECT_EQ(layer->numChildren(), livingStars(*layer));

    layer->mainLoop();
    EXPECT_TRUE(layer->emitters().empty());
    EXPECT_EQ(layer->numChildren(), 0u);
}

TEST_F(EffectContainerTest, LivesCountInFramesWhateverTheTicks) {
    // With no tick the refused swap's burst goes on emitting; once its time is up, its stars
    // (under 15 frames) are gone 14 frames later, while the burst itself waits for a tick.
    layer->errorClick({200, 200});
    for (int frame = 0; frame < 60; ++frame) {
        layer->step();
        ASSERT_EQ(layer->numChildren(), livingStars(*layer));
    }
    // Sixty frames and no tick: the duration never went down, so emission never stopped.
    EXPECT_EQ(layer->emitters().front()->particlesCreated(), 60u * 20u);
    // Ends the emission by hand, so that the stars' lives can be watched with no tick involved.
    layer->emitters().front()->setDuration(0);
    for (int frame = 0; frame < 7; ++frame) {
        layer->step();
    }
    // Halfway through the 14 frames the longer-lived of the late stars are still there.
    EXPECT_GT(layer->numChildren(), 0u);
    // A star of life L dies in its ceil(L)-th step, so lives under 15 end 14 steps after the last
    // birth.
    for (int frame = 0; frame < 7; ++frame) {
        layer->step();
    }
    EXPECT_EQ(layer->numChildren(), 0u);
    EXPECT_EQ(layer->emitters().size(), 1u);
    layer->mainLoop();
    EXPECT_TRUE(layer->emitters().empty());
}

TEST_F(EffectContainerTest, BurstsPlayOnTheBattleClocksAndThePauseStopsNothing) {
    runClocks();
    model->isPause = true;
    layer->openRectArea({0, 160, 240, 80});  // 8 ticks
    // Ticks fall at 100, 200 and 300 ms, so 8 - 3 = 5 remain. Stopping at 350 keeps the check
    // clear of a tick's exact moment.
    clock.advanceBy(350);
    const StarEmitter& run = *layer->emitters().front();
    EXPECT_EQ(run.duration(), 5);
    EXPECT_GT(layer->numChildren(), 0u);
    // Removed at the 9th tick, its longest-lived stars cut off with it.
    clock.advanceBy(500);
    ASSERT_EQ(layer->emitters().size(), 1u);
    // At 850 ms eight ticks have passed: the time is used up, but the burst is still listed. This
    // is the last read of the reference before the tick at 900 ms removes the burst.
    EXPECT_EQ(run.duration(), 0);
    EXPECT_GT(layer->numChildren(), 0u);
    clock.advanceBy(100);
    EXPECT_TRUE(layer->emitters().empty());
    EXPECT_EQ(layer->numChildren(), 0u);
}

TEST_F(EffectContainerTest, BurstsRunSideBySideAndEachLeavesOnItsOwnTick) {
    runClocks();
    layer->comboRectArea({0, 0, 480, 480});  // two rings of 12 ticks
    clock.advanceBy(250);
    layer->revealRectArea({0, 0, 160, 80});  // 4 ticks, from tick 3 on
    clock.advanceBy(500);                    // tick 7: the hint is gone
    // The hint counts down on ticks 3 to 6 and goes at tick 7, at 700 ms. The rings have 5 of
    // their 12 ticks left at 750 ms.
    ASSERT_EQ(layer->emitters().size(), 2u);
    EXPECT_NE(dynamic_cast<ComboEmitter*>(layer->emitters()[1].get()), nullptr);
    clock.advanceBy(600);  // tick 13
    EXPECT_TRUE(layer->emitters().empty());
    EXPECT_EQ(layer->numChildren(), 0u);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(EffectContainerTest, TouchesPassThroughToTheBoardBeneath) {
    // Index 0 puts the board under the layer, which was added first. Both cover the touched point,
    // so only the layer's passing touches on lets the board be hit.
    auto& board = screen.addChildAt(std::make_shared<platform::ui::Component>(), 0);
    board.setSize(480, 480);
    layer->setSize(480, 480);
    layer->errorClick({100, 100});
    layer->step();
    ASSERT_GT(layer->numChildren(), 0u);
    EXPECT_EQ(screen.hitTest({100, 100}), &board);
}

TEST_F(EffectContainerTest, WithoutAModelTheRatesAreTheDesktopOnes) {
    EffectContainer alone(std::make_unique<platform::SeededRandom>(3));
    alone.openRectArea({0, 0, 240, 80});
    // (240 + 80) / 20 = 16, not a third of it.
    EXPECT_NEAR(rateOf(*alone.emitters().front()), 16, 1e-12) << "no model: not a phone";
}
