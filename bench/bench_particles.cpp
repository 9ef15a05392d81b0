// Cost of one frame of the battle's particle bursts at their busiest: the emitters have run
// long enough that births and deaths balance, and every iteration is one more frame. The
// engine alone first, then the battle's particle layer with its pictures.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/emitters/ComboEmitter.h"
#include "model/emitters/OpenRectAreaEmitter.h"
#include "model/emitters/RevealEmitter.h"
#include "platform/core/Random.h"
#include "platform/particles/DisplayHandler.h"
#include "platform/particles/Emitter.h"
#include "platform/particles/ParticlePool.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FallbackAssetMetrics.h"
#include "platform/ui/Render.h"
#include "platform/ui/Stage.h"
#include "view/game/EffectContainer.h"

namespace {

using namespace vellodrim;
using namespace platform::particles;

// Reads every particle the way a display handler copies them onto pictures.
class CopyingHandler final : public DisplayHandler {
  public:
    void particleAdded(Emitter&, Particle&) override {}
    void particleRemoved(Emitter&, Particle&) override {}
    void particlesUpdated(Emitter& emitter) override {
        for (const Particle& p : emitter.particles()) {
            sum += p.x + p.y + p.rotation + p.scale + p.alpha;
        }
    }
    double sum = 0;
};

// Three burned runs of three cells (240 x 80, 16 stars a frame each), as in a cascade; with
// `withCombo`, also the combo's two rings over an 800 x 800 board (20 and 10 a frame).
void runBursts(benchmark::State& state, bool withCombo) {
    platform::SeededRandom random(1);
    ParticlePool pool;
    CopyingHandler handler;
    std::vector<std::unique_ptr<StarEmitter>> emitters;
    for (int i = 0; i < 3; ++i) {
        auto run = std::make_unique<OpenRectAreaEmitter>(pool, random, nullptr, "clips/star_green");
        run->point().setRect(80.0 * i, 160.0 * i, 240, 80);
        run->setRate(16);
        emitters.push_back(std::move(run));
    }
    if (withCombo) {
        for (double rate : {20.0, 10.0}) {
            auto ring = std::make_unique<ComboEmitter>(pool, random, nullptr, "clips/star_gold");
            ring->point().setCentre({400, 400});
            ring->point().setRadius(800.0 / 3);
            ring->setRate(rate);
            emitters.push_back(std::move(ring));
        }
    }
    for (auto& e : emitters) {
        e->setDisplayHandler(&handler);
        for (int frame = 0; frame < 40; ++frame) {
            e->nextStep();
        }
    }
    std::size_t living = 0;
    for (auto _ : state) {
        for (auto& e : emitters) {
            e->nextStep();
        }
        benchmark::DoNotOptimize(handler.sum);
    }
    for (auto& e : emitters) {
        living += e->particles().size();
    }
    state.counters["particles"] = static_cast<double>(living);
}

void BM_ThreeBurnedRuns(benchmark::State& state) {
    runBursts(state, false);
}
void BM_ThreeBurnedRunsAndCombo(benchmark::State& state) {
    runBursts(state, true);
}

// A canvas that only counts, to price the walk over the stars' pictures without a renderer.
class CountingCanvas final : public platform::ui::Canvas {
  public:
    void fillRect(const platform::ui::Rect&, platform::ui::Color) override {}
    void fillRoundRect(const platform::ui::Rect&, float, platform::ui::Color) override {}
    void strokeRect(const platform::ui::Rect&, float, float, platform::ui::Color) override {}
    void drawLine(platform::ui::Point, platform::ui::Point, float, platform::ui::Color) override {}
    void drawImage(std::string_view, const platform::ui::Rect&) override { ++images; }
    void drawText(std::string_view, platform::ui::Point, const platform::ui::TextStyle&) override {}
    long images = 0;
};

// The battle's particle layer in a cascade: three burned runs at once and the combo's rings,
// with the star pictures in the layer on a stage. Emitting times are not aged, so the frame stays
// busy.
struct BusyLayer {
    BusyLayer() {
        metrics.setImageSize(EffectContainer::EFFECT_ASSET_STAR_GREEN, 24, 24);
        metrics.setImageSize(EffectContainer::EFFECT_ASSET_STAR_YELLOW, 24, 24);
        stage.content().addChild(shared);
        for (int i = 0; i < 3; ++i) {
            layer.openRectArea({80.0 * i, 160.0 * i, 240, 80});
        }
        layer.comboRectArea({0, 0, 800, 800});
        for (int frame = 0; frame < 40; ++frame) {
            layer.step();
        }
    }
    platform::ui::FallbackAssetMetrics metrics;
    platform::ui::AssetMetrics::ScopedInstall installMetrics{metrics};
    platform::ui::Stage stage;
    std::shared_ptr<EffectContainer> shared =
        std::make_shared<EffectContainer>(std::make_unique<platform::SeededRandom>(1));
    EffectContainer& layer = *shared;
};

void BM_LayerStepCascade(benchmark::State& state) {
    BusyLayer busy;
    for (auto _ : state) {
        busy.layer.step();
    }
    state.counters["pictures"] = static_cast<double>(busy.layer.numChildren());
}

void BM_LayerRenderCascade(benchmark::State& state) {
    BusyLayer busy;
    CountingCanvas canvas;
    for (auto _ : state) {
        canvas.begin({0, 0, 480, 800});
        platform::ui::render(busy.layer, canvas);
    }
    benchmark::DoNotOptimize(canvas.images);
    state.counters["pictures"] = static_cast<double>(busy.layer.numChildren());
}

}  // namespace

BENCHMARK(BM_ThreeBurnedRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThreeBurnedRunsAndCombo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerStepCascade)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerRenderCascade)->Unit(benchmark::kMicrosecond);
