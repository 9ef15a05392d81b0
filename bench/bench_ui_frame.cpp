// Cost of the toolkit's own share of a frame: the effects' updates, layout and the render pass
// walking the tree, drawn into a canvas that only counts. The SDL renderer's share is measured
// by bench_sdl_frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/core/Scheduler.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/Fade.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/Move.h"
#include "platform/ui/Parallel.h"
#include "platform/ui/Render.h"
#include "platform/ui/Scale.h"
#include "platform/ui/Sequence.h"
#include "platform/ui/TileLayout.h"
#include "platform/ui/VerticalLayout.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counting replacement of the global allocator, to show that a static screen's frame allocates
// nothing. GCC cannot see that the pair matches once both are replaced.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace platform;
using namespace platform::ui;

namespace {
class CountingCanvas : public Canvas {
  public:
    long calls = 0;
    void fillRect(const Rect&, Color) override { ++calls; }
    void fillRoundRect(const Rect&, float, Color) override { ++calls; }
    void strokeRect(const Rect&, float, float, Color) override { ++calls; }
    void drawLine(Point, Point, float, Color) override { ++calls; }
    void drawImage(std::string_view, const Rect&) override { ++calls; }
    void drawText(std::string_view, Point, const TextStyle&) override { ++calls; }
};

// 200 components: 50 tiles in a grid, each a group of a fill, a picture and a label, plus the
// grid and a column of headers.
struct Screen {
    Stage stage;
    std::vector<std::shared_ptr<Component>> tiles;
    std::vector<std::shared_ptr<Effect>> effects;

    Screen() {
        auto& column = stage.content().add<Group>(std::make_unique<VerticalLayout>());
        column.setPercentSize(100, 100);
        auto& grid = column.add<Group>(std::make_unique<TileLayout>());
        grid.layoutAs<TileLayout>().setRequestedColumnCount(5);
        for (int i = 0; i < 49; ++i) {
            auto tile = std::make_shared<Group>();
            auto& fill = tile->add<FilledRect>(Color::rgb(0x336699));
            fill.setSize(80, 80);
            fill.setRadius(6);
            tile->add<BitmapImage>("images/items/damage_1").setSize(60, 60);
            tile->add<Label>("Tile " + std::to_string(i)).move(4, 60);
            grid.addChild(tile);
            tiles.push_back(tile);
        }
        column.add<Label>("Header");
    }

    // One effect per tile: a fade with a scale, then a small move; played again when done.
    void makeEffects() {
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            auto seq = std::make_shared<Sequence>();
            auto& both = seq->add<Parallel>();
            both.add<Fade>(1, 0.3f, 1000);
            auto& grow = both.add<Scale>();
            grow.scaleXTo = 1.2f;
            grow.scaleYTo = 1.2f;
            grow.setDuration(1000);
            auto& back = seq->add<Move>();
            back.xBy = 3;
            back.setDuration(1000);
            seq->setTarget(tiles[i]);
            effects.push_back(seq);
        }
    }
    void playEffects() {
        for (auto& e : effects) {
            e->play();
        }
    }
};

void BM_FrameWithRunningEffects(benchmark::State& state) {
    Scheduler scheduler;
    Scheduler::ScopedInstall install(scheduler);
    Screen screen;
    CountingCanvas canvas;
    screen.makeEffects();
    screen.playEffects();
    renderStage(screen.stage, canvas);
    for (auto _ : state) {
        if (!screen.effects.front()->isPlaying()) {
            screen.playEffects();
        }
        scheduler.advanceFrames(1);
        renderStage(screen.stage, canvas);
    }
    benchmark::DoNotOptimize(canvas.calls);
}
BENCHMARK(BM_FrameWithRunningEffects)->Unit(benchmark::kMicrosecond);

void BM_RedrawOfAStaticScreen(benchmark::State& state) {
    Screen screen;
    CountingCanvas canvas;
    renderStage(screen.stage, canvas);
    long before = allocations;
    long frames = 0;
    for (auto _ : state) {
        screen.stage.requestRedraw();
        renderStage(screen.stage, canvas);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations - before) / static_cast<double>(std::max(1L, frames));
}
BENCHMARK(BM_RedrawOfAStaticScreen)->Unit(benchmark::kMicrosecond);

// One frame of the game clock on a screen that stands still, as the loop runs it between two
// sleeps: the scheduler's frame (its frame listeners, here a screen's handler that looks and
// changes nothing) and the check whether anything is to be drawn, which finds nothing.
void BM_IdleFrame(benchmark::State& state) {
    Scheduler scheduler;
    Scheduler::ScopedInstall install(scheduler);
    Screen screen;
    CountingCanvas canvas;
    renderStage(screen.stage, canvas);
    long looks = 0;
    auto listener = scheduler.onFrame([&] { looks += screen.stage.needsRedraw() ? 1 : 0; });
    long drawn = 0;
    for (auto _ : state) {
        scheduler.advanceFrames(1);
        if (screen.stage.needsRedraw()) {
            renderStage(screen.stage, canvas);
            ++drawn;
        }
    }
    benchmark::DoNotOptimize(looks);
    state.counters["frames_drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_IdleFrame);
}  // namespace
