// CPU time of the battle's busiest frame, as the game's window draws it: the whole board
// falling in a cascade, three star bursts (a burned run's outline, the monster's run and the
// combo's two rings), clips playing over both fighters, a floating number and the combo banner.
// Every iteration is one frame: advance the game clock by a frame (the screen's step, the
// slides, the text effects), then draw what changed into the window and present it, on the
// renderer the game picks (SDL's software renderer under Xvfb). Outside the timing, the fall
// and the clips start again every eight frames and the bursts every 24, after a dozen frames of
// their own to fill up, so every measured frame has its bursts near their fullest.
//
// It needs a display (DISPLAY, or an Xvfb it starts itself; see BenchDisplay.h).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchDisplay.h"
#include "gateway/ANEGatewayClass.h"
#include "model/MainModel.h"
#include "model/entity/GameSharedObject.h"
#include "model/entity/MainLibrary.h"
#include "model/entity/MoveItem.h"
#include "model/entity/rpg/Action.h"
#include "platform/core/Scheduler.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/ui/Stage.h"
#include "view/GameArea.h"

namespace {

using namespace vellodrim;

platform::sdl::RuntimeOptions windowOptions() {
    platform::sdl::RuntimeOptions options;
    options.vsync = false;
    return options;
}

class BattleScene {
  public:
    BattleScene() {
        model->mainLibrary = std::make_shared<MainLibrary>();
        auto game = std::make_shared<GameSharedObject>();
        game->personage =
            model->mainLibrary()->personageForCreateChoseType()->getItemAt(0)->clone();
        game->currentLevel = 1;
        game->currentOpenLevel = 1;
        model->currentGame = game;
        area = std::make_shared<GameArea>();
        area->mainModel = model;
        stage.content().addChild(area);
        area->open();
        // Bursts live on: the monster is far too strong to fall.
        area->battle().monster()->maxHealth = 100000;
        area->battle().monster()->setHealth(100000);
        for (int i = 0; i < 40; ++i) {
            frame();
        }
    }

    // The bursts and the texts, then a dozen frames for the bursts to fill up.
    void start() {
        auto& view = area->boardView();
        area->particles().openRectArea(view.getItemsRect({40, 41, 42}), false);
        area->particles().openRectArea(view.getItemsRect({17, 27, 37, 47}), true);
        area->particles().comboRectArea({0, 0, view.width(), view.height()});
        area->texts().showEffect(12, view.getItemsRect({40, 41, 42}));
        area->texts().showComboEffect(3, 12);
        for (int i = 0; i < 12; ++i) {
            frame();
        }
        fall();
    }

    // The whole board falling in, and a clip over each fighter.
    void fall() {
        for (const auto& cell : *area->levelPlayingData().items.source()) {
            cell->moveDirection = MoveItem::DIRECTION_TO_TOP;
            cell->rowMoveCount = 1 + cell->coordinates()->row % 3;
            cell->columnMoveCount = 0;
        }
        area->boardView().animateAllCellsMove([] {});
        area->personageEffects().playAnimationEffect(Action::EFFECT_ACTION_UP_HEALTH, 9, 0x1BEE5D);
        area->monsterEffects().playAnimationEffect(Action::EFFECT_ACTION_ATTACK_DAMAGE, -14,
                                                   0xEE2B1B);
    }

    void frame() {
        clock.advanceFrames(1);
        auto& renderer = runtime.stageRenderer();
        renderer.draw(stage, runtime.letterbox());
        renderer.present();
    }

    platform::Scheduler clock;
    platform::Scheduler::ScopedInstall install{clock};
    platform::sdl::SdlRuntime runtime{windowOptions()};
    platform::ui::Stage stage;
    std::shared_ptr<MainModel> model = std::make_shared<MainModel>();
    std::shared_ptr<GameArea> area;
};

void BM_BusiestBattleFrame(benchmark::State& state) {
    auto& display = bench::BenchDisplay::instance();
    if (!display.available()) {
        state.SkipWithError(display.description().c_str());
        return;
    }
    state.SetLabel(display.description());
    BattleScene scene;
    scene.start();
    int frames = 0;
    double stars = 0;
    double redrawn = 0;
    const auto& letterbox = scene.runtime.letterbox();
    const double pixels = static_cast<double>(letterbox.pixelWidth()) * letterbox.pixelHeight();
    for (auto _ : state) {
        scene.frame();
        stars += static_cast<double>(scene.area->particles().numChildren());
        for (const SDL_Rect& r : scene.runtime.stageRenderer().changedPixels()) {
            redrawn += static_cast<double>(r.w) * r.h / pixels;
        }
        if (++frames % 8 == 0) {
            state.PauseTiming();
            // A fall lasts eight frames; the bursts about thirty.
            if (frames % 24 == 0) {
                scene.start();
            } else {
                scene.fall();
            }
            state.ResumeTiming();
        }
    }
    // Stars on screen per measured frame, and the share of the window's pixels drawn again.
    state.counters["stars"] = benchmark::Counter(stars, benchmark::Counter::kAvgIterations);
    state.counters["redrawn"] = benchmark::Counter(redrawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BusiestBattleFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
