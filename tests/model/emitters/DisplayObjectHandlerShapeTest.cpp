/*
 * Drives real emitters through their steps and checks the pictures that DisplayObjectHandlerShape
 * keeps in a layer for the living particles. Every emitter made by the fixture reports births,
 * updates and deaths to the one shared handler, which adds, places and removes the pictures. Depth
 * and emission draw from separate scripted random sources, so a test can choose a depth without
 * disturbing the emitter. Results are read from the layer's children or from what a
 * RecordingCanvas was told to draw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "model/emitters/DisplayObjectHandlerShape.h"
#include "platform/particles/Age.h"
#include "platform/particles/Death.h"
#include "platform/particles/Emitter.h"
#include "platform/particles/ImageInitializer.h"
#include "platform/particles/LifetimeInitializer.h"
#include "platform/particles/Move.h"
#include "platform/particles/SteadyCounter.h"
#include "platform/ui/FallbackAssetMetrics.h"
#include "platform/ui/RecordingCanvas.h"
#include "platform/ui/Render.h"
#include "support/ScriptedRandom.h"

using namespace vellodrim;
using namespace platform::particles;

namespace {

// The order of the members matters. The metrics exist before they are installed, and the layer and
// depthRandom exist before the handler that works on them. Emitters are locals of the tests, so
// they are destroyed before the handler and the pool they use.
class DisplayHandlerTest : public testing::Test {
  protected:
    DisplayHandlerTest() {
        metrics.setImageSize("clips/star_red", 20, 10);
        // Only frame 00 of the three gets a size, and the clip test expects its width of 16 for
        // the other frames too.
        metrics.setClipFrameCount("clips/star_gold", 3);
        metrics.setImageSize("clips/star_gold/00", 16, 16);
    }

    // An emitter of still particles of a fixed life with the given picture.
    std::unique_ptr<Emitter> emitterOf(const char* asset, double rate, double life) {
        auto e = std::make_unique<Emitter>(pool, engineRandom);
        e->setCounter(std::make_unique<SteadyCounter>(rate));
        e->addInitializer<ImageInitializer>(asset);
        e->addInitializer<LifetimeInitializer>(life, 0);
        e->addAction<Age>();
        e->addAction<Death>();
        e->addAction<Move>();
        e->setDisplayHandler(&handler);
        return e;
    }

    platform::ui::FallbackAssetMetrics metrics;
    platform::ui::AssetMetrics::ScopedInstall installMetrics{metrics};
    platform::ui::Component layer;
    testsupport::ScriptedRandom depthRandom{{0.5}};
    testsupport::ScriptedRandom engineRandom{{0.5}};
    DisplayObjectHandlerShape handler{layer, depthRandom};
    ParticlePool pool{64};
};

}  // namespace

TEST_F(DisplayHandlerTest, NewPicturesGoInAtARandomDepthBelowTheTop) {
    for (int i = 0; i < 4; ++i) {
        layer.add<platform::ui::Component>().setName("old" + std::to_string(i));
    }
    struct Case {
        double draw;
        std::size_t index;
    };
    // The index is the draw times the number of children, cut down: with four children 0.99 gives
    // 3.96 and so 3, and 0.5 gives 2. Even the highest draw lands below the last child, which
    // keeps old3 on top.
    for (Case c : {Case{0.0, 0}, Case{0.99, 3}, Case{0.5, 2}}) {
        // Assigned in place, because the handler keeps drawing from this same object.
        depthRandom = testsupport::ScriptedRandom({c.draw});
        auto e = emitterOf("clips/star_red", 1, 10);
        e->step();
        ASSERT_EQ(e->particles().size(), 1u);
        StarPicture* picture = handler.pictureOf(*e->particles().front());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(layer.childIndex(*picture), static_cast<long>(c.index)) << "draw " << c.draw;
        EXPECT_EQ(layer.childAt(layer.numChildren() - 1).name(), "old3");
        // Destroying the emitter takes its picture out of the layer, so the next case starts again
        // with four children.
        e.reset();
        EXPECT_EQ(layer.numChildren(), 4u);
    }
}

TEST_F(DisplayHandlerTest, TheLayerHoldsExactlyTheLivingParticles) {
    auto e = emitterOf("clips/star_red", 3, 4);
    e->step();
    EXPECT_EQ(layer.numChildren(), 3u);
    e->step();
    e->step();
    EXPECT_EQ(layer.numChildren(), 9u);
    // Three are born and three die in this step, so the count stays at 9.
    e->step();  // the first three reach the end of their life
    EXPECT_EQ(layer.numChildren(), 9u);
    // Without a counter nothing more is born. The stars of steps 2, 3 and 4 are left, and with a
    // life of 4 they die in steps 5, 6 and 7, hence three more steps.
    e->setCounter(nullptr);
    for (int i = 0; i < 3; ++i) {
        e->step();
    }
    EXPECT_EQ(layer.numChildren(), 0u);

    auto unseen = emitterOf("clips/star_red", 5, 1);
    unseen->step();
    EXPECT_EQ(layer.numChildren(), 0u) << "a life of 1 dies in the step that made it";
}

TEST_F(DisplayHandlerTest, PicturesFollowTheirParticlesAndAreReused) {
    auto e = emitterOf("clips/star_red", 2, 3);
    std::set<const platform::ui::Component*> pictures;
    for (int frame = 0; frame < 30; ++frame) {
        e->step();
        for (Particle& p : e->particles()) {
            // Set after the step, so the positions compared below are still the ones the handler
            // was last shown.
            p.velX = 1.5;  // moved by the next step
            StarPicture* picture = handler.pictureOf(p);
            ASSERT_NE(picture, nullptr);
            // Addresses are collected over 30 frames with 60 births; the set stays small only if
            // pictures of dead stars are used again.
            pictures.insert(picture);
        }
        for (const Particle& p : e->particles()) {
            const StarPicture& picture = *handler.pictureOf(p);
            EXPECT_FLOAT_EQ(picture.x(), static_cast<float>(p.x));
            EXPECT_FLOAT_EQ(picture.y(), static_cast<float>(p.y));
            EXPECT_FLOAT_EQ(picture.rotation(), static_cast<float>(p.rotation));
            EXPECT_FLOAT_EQ(picture.scaleX(), static_cast<float>(p.scale));
            EXPECT_FLOAT_EQ(picture.scaleY(), static_cast<float>(p.scale));
            EXPECT_FLOAT_EQ(picture.alpha(), static_cast<float>(p.alpha));
        }
    }
    // Four stars live between steps and two more are born before two die: six pictures serve.
    EXPECT_EQ(pictures.size(), 6u);
}

TEST_F(DisplayHandlerTest, StarsAreDrawnCentredAndClipsPlayByAge) {
    auto still = emitterOf("clips/star_red", 1, 100);
    still->step();
    // Stops further births, so the layer holds this one star while it is placed by hand.
    still->setCounter(nullptr);
    Particle& p = *still->particles().front();
    p.x = 100;
    p.y = 50;
    p.rotation = 90;
    // The fields were written directly on the particle; it takes another step for the handler to
    // pass them on to the picture.
    still->step();
    platform::ui::RecordingCanvas canvas;
    canvas.begin({0, 0, 480, 800});
    platform::ui::render(layer, canvas);
    ASSERT_EQ(canvas.images(), (std::vector<std::string>{"clips/star_red"}));
    const auto& drawn = canvas.commands().front().global;
    // 20 x 10 turned a quarter: 10 wide, 20 high, centred on the particle.
    EXPECT_NEAR(drawn.x, 95, 1e-3);
    EXPECT_NEAR(drawn.y, 40, 1e-3);
    EXPECT_NEAR(drawn.width, 10, 1e-3);
    EXPECT_NEAR(drawn.height, 20, 1e-3);
    // Clears the red star from the layer, as the loop below expects exactly one image per drawing.
    still.reset();

    auto clip = emitterOf("clips/star_gold", 1, 100);
    std::vector<std::string> frames;
    for (int frame = 0; frame < 4; ++frame) {
        clip->step();
        clip->setCounter(nullptr);
        platform::ui::RecordingCanvas c;
        c.begin({0, 0, 480, 800});
        platform::ui::render(layer, c);
        ASSERT_EQ(c.images().size(), 1u);
        frames.push_back(c.images().front());
        EXPECT_NEAR(c.commands().front().local.width, 16, 1e-6);
    }
    // The frame is the age modulo 3. A star is already aged 1 after its first step, so the ages 1,
    // 2, 3, 4 give 01, 02, 00, 01.
    EXPECT_EQ(frames, (std::vector<std::string>{"clips/star_gold/01", "clips/star_gold/02",
                                                "clips/star_gold/00", "clips/star_gold/01"}));
}
