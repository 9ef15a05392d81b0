// Cost of one frame of the battle's particle bursts at their busiest: the emitters have run
// long enough that births and deaths balance, and every iteration is one more frame.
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

}  // namespace

BENCHMARK(BM_ThreeBurnedRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThreeBurnedRunsAndCombo)->Unit(benchmark::kMicrosecond);
