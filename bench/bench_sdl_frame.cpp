// CPU time of one frame of a busy screen: 200 toolkit components (a 10 x 10 board of pictures,
// labels, panels, icons, a score counting every frame) of which about a third are in looping
// effects (fade, scale, move) or turning, run on the game clock and drawn with SDL's software
// renderer into a surface (no vsync, no window), as the window draws: only what changed since
// the last frame. Every iteration is one frame: advance the scheduler by a frame (effects,
// layout), then draw. The window's own present is in bench_battle_frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Scheduler.h"
#include "platform/sdl/HeadlessRenderer.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/Fade.h"
#include "platform/ui/FilledRect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Move.h"
#include "platform/ui/Scale.h"
#include "platform/ui/Stage.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Pictures like the game's: gradients and a few shapes.
class BenchAssets {
  public:
    // The folder name joins the process id and a random number, so two runs at once do not write
    // into, or remove, each other's pictures.
    BenchAssets() {
        std::random_device rd;
        root_ = fs::temp_directory_path() /
                ("vellodrim-bench-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        fs::create_directories(root_ / "images");
        const char* colours[] = {"#d04030", "#3080d0", "#40b050", "#d0b030", "#9050c0"};
        for (int i = 0; i < 5; ++i) {
            // The stream is a temporary, so each file is flushed and closed at the end of this
            // statement, before a renderer can look for it. The names run from tile_0 to tile_4,
            // which is why build() takes its picture numbers modulo 5.
            std::ofstream(root_ / "images" / ("tile_" + std::to_string(i) + ".svg"))
                << "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='80' "
                   "viewBox='0 0 100 100'><defs><linearGradient id='g' x1='0' y1='0' x2='1' "
                   "y2='1'><stop offset='0' stop-color='#ffffff'/><stop offset='1' stop-color='"
                << colours[i]
                << "'/></linearGradient></defs><rect x='4' y='4' width='92' height='92' rx='14' "
                   "fill='url(#g)' stroke='#202020' stroke-width='3'/><circle cx='50' cy='50' "
                   "r='26' fill='"
                << colours[i]
                << "'/><path d='M30 50 L50 20 L70 50 L50 80 Z' fill='#ffffff' "
                   "fill-opacity='0.5'/></svg>";
        }
        std::ofstream(root_ / "images" / "background.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='480' height='800'><defs>"
               "<linearGradient id='b' x1='0' y1='0' x2='0' y2='1'><stop offset='0' "
               "stop-color='#203050'/><stop offset='1' stop-color='#101820'/></linearGradient>"
               "</defs><rect width='480' height='800' fill='url(#b)'/></svg>";
    }
    ~BenchAssets() {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing, which a
        // destructor must not do.
        fs::remove_all(root_, ec);
    }
    const fs::path& root() const { return root_; }

  private:
    fs::path root_;
};

// Plays an effect on its target again and again, back and forth, as the battle's looping
// animations do.
class Looping {
  public:
    // The end handler captures this, so a Looping must stay at one address once built. Screen
    // therefore holds each one by unique_ptr: when its vector grows, only the pointers move.
    Looping(std::shared_ptr<ui::Tween> effect, std::function<void(ui::Tween&)> flip)
        : effect_(std::move(effect)), flip_(std::move(flip)) {
        ended_ = effect_->onEnd([this] {
            flip_(*effect_);
            // The restart is queued on the scheduler rather than made inside the effect's own end
            // notification. The queued call also uses this, so the Looping has to be alive when
            // the scheduler runs it.
            Scheduler::current().callLater([this] { effect_->play(); });
        });
    }
    void play(const std::shared_ptr<ui::Component>& target) {
        effect_->setTarget(target);
        effect_->play();
    }
    bool playing() const { return effect_->isPlaying(); }

  private:
    std::shared_ptr<ui::Tween> effect_;
    std::function<void(ui::Tween&)> flip_;
    Connection ended_;
};

// A scheduler must be installed before build() runs, because the frame handler and the loops reach
// it through Scheduler::current(). The frame handler captures this, so a Screen must not be moved
// or copied after build().
struct Screen {
    ui::Stage stage;
    std::vector<std::shared_ptr<ui::Component>> animated;
    std::vector<std::unique_ptr<Looping>> effects;
    std::vector<ui::Component*> spinning;
    ui::Label* counter = nullptr;
    Connection frames;
    int components = 0;

    // Components have to be made through here to be counted: build() goes on filling the screen
    // until the count reaches 200. The arguments after the geometry go to T's constructor.
    template <class T, class... A>
    std::shared_ptr<T> add(float x, float y, float w, float h, A&&... args) {
        auto c = std::make_shared<T>(std::forward<A>(args)...);
        stage.content().addChild(c);
        c->move(x, y);
        c->setSize(w, h);
        ++components;
        return c;
    }
    std::shared_ptr<ui::Label> label(float x, float y, std::string text, float size) {
        auto l = add<ui::Label>(x, y, 90, size * 1.4f, std::move(text));
        l->setFontSize(size);
        l->setColor(ui::Color::rgb(0xffffff));
        return l;
    }

    // Kind 0 fades, 1 scales, 3 turns, and any other value moves. Each flip casts to the type made
    // in its own branch, so an effect and its flip must be changed together.
    void animate(const std::shared_ptr<ui::Component>& c, int kind) {
        animated.push_back(c);
        if (kind == 3) {
            // The raw pointer stays valid because animated, filled just above, shares ownership of
            // the component.
            spinning.push_back(c.get());  // a turning clip: its owner sets the rotation each frame
            return;
        }
        std::shared_ptr<ui::Tween> effect;
        std::function<void(ui::Tween&)> flip;
        if (kind == 0) {
            auto fade = std::make_shared<ui::Fade>(1.0f, 0.2f, 700);
            flip = [](ui::Tween& t) {
                auto& f = static_cast<ui::Fade&>(t);
                // The first run goes from 1.0 to 0.2, the next from 0.2 back to 1.0, and so on.
                std::swap(f.alphaFrom, f.alphaTo);
            };
            effect = fade;
        } else if (kind == 1) {
            auto scale = std::make_shared<ui::Scale>();
            scale->scaleXFrom = scale->scaleYFrom = 1;
            // At 1.4 a 42-unit tile is 58.8 wide, more than the 44-unit spacing of the board, so
            // it overlaps its neighbours.
            scale->scaleXTo = scale->scaleYTo = 1.4f;
            scale->setDuration(500);
            flip = [](ui::Tween& t) {
                auto& s = static_cast<ui::Scale&>(t);
                std::swap(s.scaleXFrom, s.scaleXTo);
                std::swap(s.scaleYFrom, s.scaleYTo);
            };
            effect = scale;
        } else {
            auto move = std::make_shared<ui::Move>();
            move->yBy = 30;
            move->setDuration(400);
            flip = [](ui::Tween& t) {
                auto& m = static_cast<ui::Move&>(t);
                // Moves of +30 and -30 alternate, so the component returns to its place instead of
                // drifting further at each repeat.
                m.yBy = -m.yBy;
            };
            effect = move;
        }
        effects.push_back(std::make_unique<Looping>(effect, flip));
        effects.back()->play(c);
    }

    void build() {
        add<ui::BitmapImage>(0, 0, 480, 800, "images/background");
        for (int i = 0; i < 4; ++i) {
            auto panel =
                add<ui::FilledRect>(10 + 118.0f * i, 10, 110, 60, ui::Color::rgb(0x000000, 140));
            panel->setRadius(8);
            panel->setStroke(ui::Color::rgb(0xc0a060), 2);
        }
        for (int i = 0; i < 6; ++i) {
            label(20 + 75.0f * i, 80, "Level " + std::to_string(i + 1), 14);
        }
        // Only a raw pointer is kept, so the label lives by the share its parent on the stage
        // holds.
        counter = label(20, 110, "Score 0", 16).get();
        for (int row = 0; row < 10; ++row) {
            for (int col = 0; col < 10; ++col) {
                auto tile =
                    add<ui::BitmapImage>(20 + 44.0f * col, 150 + 44.0f * row, 42, 42,
                                         "images/tile_" + std::to_string((row * 3 + col) % 5));
                // This picks 34 of the 100 tiles. Row 0, column 3 has index 3 and kind 3, so it
                // turns; row 1, column 2 has index 12 and also turns.
                if ((row * 10 + col) % 3 == 0) {
                    animate(tile, (row + col) % 4);
                }
            }
        }
        // The background, 4 panels, 6 level labels, the score and 100 tiles make 112, so 88 more
        // follow. For i = 112, x is 4144 % 440 = 184 and y is 600 + 1456 % 160 = 616; it is an
        // icon with tile_2 and kind 28 % 4 = 0, a fade.
        while (components < 200) {
            const int i = components;
            const float x = static_cast<float>((i * 37) % 440);
            const float y = 600 + static_cast<float>((i * 13) % 160);
            if (i % 2 == 0) {
                auto icon =
                    add<ui::BitmapImage>(x, y, 36, 36, "images/tile_" + std::to_string(i % 5));
                if (i % 4 == 0) {
                    animate(icon, (i / 4) % 4);
                }
            } else {
                auto number = label(x, y, "+" + std::to_string(i), 18);
                if (i % 8 == 1) {
                    animate(number, (i / 8) % 3);
                }
            }
        }
        frames = Scheduler::current().onFrame([this] {
            const auto frame = Scheduler::current().frameCount();
            for (auto* c : spinning) {
                // Twelve degrees a frame is a full turn in 30 frames; frame 35 gives 420 % 360 =
                // 60.
                c->setRotation(static_cast<float>((frame * 12) % 360));
            }
            counter->text = "Score " + std::to_string(frame);
        });
    }
};

void frame(benchmark::State& state) {
    // The order of these locals matters, as they are destroyed in reverse: the screen goes before
    // the scheduler its handlers are connected to, and the picture folder goes last, after the
    // renderer that was given its path.
    BenchAssets assets;
    Scheduler scheduler;
    Scheduler::ScopedInstall install(scheduler);
    const int scale = static_cast<int>(state.range(0));
    sdl::HeadlessRenderer renderer(480 * scale, 800 * scale, assets.root());
    Screen screen;
    screen.build();
    // Warm the caches as a running game has them: a second of frames.
    for (int i = 0; i < 31; ++i) {
        // The first draw, which has no earlier frame to compare with, also falls here and stays
        // out of the measurement.
        scheduler.advanceFrames(1);
        renderer.renderChanges(screen.stage);
    }
    for (auto _ : state) {
        scheduler.advanceFrames(1);
        renderer.renderChanges(screen.stage);
    }
    state.counters["components"] = screen.components;
    state.counters["animated"] = static_cast<double>(screen.animated.size());
    int playing = 0;
    // A single look after the last frame, not an average. Of the 67 animated components 13 turn
    // without a tween, so this can reach 54 at most.
    for (const auto& e : screen.effects) {
        playing += e->playing() ? 1 : 0;
    }
    state.counters["effects_playing"] = playing;
}

}  // namespace

// Argument: pixels per design unit (1: a 480 x 800 window, 2: 960 x 1600).
BENCHMARK(frame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
