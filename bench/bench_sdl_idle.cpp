// CPU cost of an idle screen: starts the game's executable, lets it settle for a second, then
// reads how much processor time it uses over the next three seconds of doing nothing (the
// start screen waiting for the player; its two promotional symbols keep playing, so it draws
// their rectangle 31 times a second). The figure is in per cent of one core, every thread of
// the process counted; the target is under 3.
//
// What it measures depends on the display, and the label says which:
// - With DISPLAY (or WAYLAND_DISPLAY) set, the game's real window on that display: drawing,
//   the copy of the kept frame and presenting it (under Xvfb through SDL's software renderer
//   and shared memory, see SdlRuntime). This is the figure to read; the X server's own time
//   is not in it.
// - Without one, the dummy video and audio drivers: the same drawing into a surface nobody
//   sees, nothing presented, and the dummy driver polls its event queue every millisecond
//   instead of sleeping. It says little about a real display, in either direction.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// User plus system time of a running process, in seconds (Linux /proc).
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    const auto close = stat.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    long utime = 0;
    long stime = 0;
    // After the command come state (3) ... utime (14) and stime (15).
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) {
            utime = std::stol(field);
        } else if (i == 15) {
            stime = std::stol(field);
        }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void idleScreen(benchmark::State& state) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        env.emplace_back(*e);
    }
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!display) {
        env.emplace_back("SDL_VIDEODRIVER=dummy");
        env.emplace_back("SDL_AUDIODRIVER=dummy");
    }
    state.SetLabel(display ? "on the display" : "dummy video driver: not a real display's figure");
    std::vector<char*> envp;
    for (auto& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::string exe = VELLODRIM_EXECUTABLE;
    char* argv[] = {exe.data(), nullptr};
    using namespace std::chrono_literals;
    constexpr auto MEASURED = 3s;

    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
            state.SkipWithError("cannot start the game");
            return;
        }
        std::this_thread::sleep_for(1s);
        const double before = cpuSeconds(pid);
        std::this_thread::sleep_for(MEASURED);
        const double after = cpuSeconds(pid);
        kill(pid, SIGTERM);  // SDL turns it into a quit request
        int status = 0;
        waitpid(pid, &status, 0);
        if (before < 0 || after < 0) {
            state.SkipWithError("the game ended early");
            return;
        }
        const double cpu = after - before;
        state.SetIterationTime(cpu);
        state.counters["cpu_percent_of_one_core"] =
            100.0 * cpu / std::chrono::duration<double>(MEASURED).count();
    }
}

}  // namespace

BENCHMARK(idleScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
