// CPU time of one frame of a busy screen: 200 components (a 10 x 10 board of pictures, labels,
// panels, icons) of which a quarter are in an effect (moving, growing, fading, turning), run
// on the game clock and drawn with SDL's software renderer into a surface (no vsync, no
// window). Every iteration is one frame: advance the scheduler by a frame, then draw.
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
#include "platform/ui/Canvas.h"
#include "platform/ui/Component.h"
#include "platform/ui/Stage.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Pictures like the game's: gradients and a few shapes.
class BenchAssets {
  public:
    BenchAssets() {
        std::random_device rd;
        root_ = fs::temp_directory_path() /
                ("vellodrim-bench-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        fs::create_directories(root_ / "images");
        const char* colours[] = {"#d04030", "#3080d0", "#40b050", "#d0b030", "#9050c0"};
        for (int i = 0; i < 5; ++i) {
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
        fs::remove_all(root_, ec);
    }
    const fs::path& root() const { return root_; }

  private:
    fs::path root_;
};

class Picture : public ui::Component {
  public:
    explicit Picture(std::string id) : id_(std::move(id)) {}
    void draw(ui::Canvas& canvas) override { canvas.drawImage(id_, bounds()); }

  private:
    std::string id_;
};

class Text : public ui::Component {
  public:
    explicit Text(std::string text) : text_(std::move(text)) {
        style_.color = ui::Color::rgb(0xffffff);
    }
    void draw(ui::Canvas& canvas) override { canvas.drawText(text_, {0, 0}, style_); }
    void setText(std::string t) {
        text_ = std::move(t);
        invalidate();
    }

  private:
    std::string text_;
    ui::TextStyle style_;
};

class Panel : public ui::Component {
  public:
    void draw(ui::Canvas& canvas) override {
        canvas.fillRoundRect(bounds(), 8, ui::Color::rgb(0x000000, 140));
        canvas.strokeRect(bounds(), 8, 2, ui::Color::rgb(0xc0a060));
    }
};

struct Screen {
    ui::Stage stage;
    std::vector<ui::Component*> animated;
    Text* counter = nullptr;
    Connection frames;
    int components = 0;

    template <class T, class... A>
    T& add(ui::Component& parent, float x, float y, float w, float h, A&&... args) {
        auto& c = parent.add<T>(std::forward<A>(args)...);
        c.move(x, y);
        c.setSize(w, h);
        ++components;
        return c;
    }

    void build() {
        auto& root = stage.content();
        add<Picture>(root, 0, 0, 480, 800, "images/background");
        for (int i = 0; i < 4; ++i) {
            add<Panel>(root, 10 + 118.0f * i, 10, 110, 60);
        }
        for (int i = 0; i < 6; ++i) {
            add<Text>(root, 20 + 75.0f * i, 80, 70, 20, "Level " + std::to_string(i + 1));
        }
        counter = &add<Text>(root, 20, 110, 200, 20, "Score 0");
        for (int row = 0; row < 10; ++row) {
            for (int col = 0; col < 10; ++col) {
                auto& tile = add<Picture>(root, 20 + 44.0f * col, 150 + 44.0f * row, 42, 42,
                                          "images/tile_" + std::to_string((row * 3 + col) % 5));
                if ((row * 10 + col) % 3 == 0) {
                    animated.push_back(&tile);
                }
            }
        }
        while (components < 200) {
            const int i = components;
            if (i % 2 == 0) {
                auto& icon = add<Picture>(root, float((i * 37) % 440), 600 + float((i * 13) % 160),
                                          36, 36, "images/tile_" + std::to_string(i % 5));
                if (i % 4 == 0) {
                    animated.push_back(&icon);
                }
            } else {
                add<Text>(root, float((i * 53) % 400), 600 + float((i * 29) % 180), 80, 20,
                          "+" + std::to_string(i));
            }
        }
        // The effects: what fades, moves, scales and turns do to a component each frame.
        frames = Scheduler::current().onFrame([this] {
            const double t = Scheduler::current().now() / 1000.0;
            for (std::size_t i = 0; i < animated.size(); ++i) {
                auto& c = *animated[i];
                const float phase = static_cast<float>(t * 3 + static_cast<double>(i));
                switch (i % 4) {
                    case 0:
                        c.setAlpha(0.5f + 0.5f * std::sin(phase));
                        break;
                    case 1:
                        c.setScale(1.0f + 0.3f * std::sin(phase));
                        break;
                    case 2:
                        c.setRotation(std::fmod(phase * 40.0f, 360.0f));
                        break;
                    default:
                        c.setY(c.y() + std::sin(phase));
                        break;
                }
            }
            counter->setText("Score " + std::to_string(Scheduler::current().frameCount()));
        });
    }
};

void frame(benchmark::State& state) {
    BenchAssets assets;
    Scheduler scheduler;
    Scheduler::ScopedInstall install(scheduler);
    const int scale = static_cast<int>(state.range(0));
    sdl::HeadlessRenderer renderer(480 * scale, 800 * scale, assets.root());
    Screen screen;
    screen.build();
    // Warm the caches as a running game has them: a second of frames.
    for (int i = 0; i < 31; ++i) {
        scheduler.advanceFrames(1);
        renderer.render(screen.stage);
    }
    for (auto _ : state) {
        scheduler.advanceFrames(1);
        renderer.render(screen.stage);
    }
    state.counters["components"] = screen.components;
    state.counters["animated"] = static_cast<double>(screen.animated.size());
}

}  // namespace

// Argument: pixels per design unit (1: a 480 x 800 window, 2: 960 x 1600).
BENCHMARK(frame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
