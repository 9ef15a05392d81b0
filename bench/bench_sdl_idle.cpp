// What an idle game costs: starts the game's executable in a real window, lets it settle for two
// seconds, then reads how much processor time it uses over the next twenty seconds of doing
// nothing (the start page waiting for the player; its two promotional symbols keep playing, so
// it draws and presents their rectangles 31 times a second), and its memory and threads at the
// end. The processor time is every thread's, read from /proc in nanoseconds
// (/proc/<pid>/task/*/schedstat), as a share of one core; the X server's own work is not in
// it. The game gets a new data folder of its own and the display of BenchDisplay.h (DISPLAY,
// or an Xvfb it starts).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchDisplay.h"

extern char** environ;

namespace {

// Nanoseconds on a processor of every thread of a running process; negative once it is gone.
double cpuNanoseconds(pid_t pid) {
    std::error_code ec;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    bool any = false;
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
        std::ifstream in(task.path() / "schedstat");
        double onCpu = 0;
        if (in >> onCpu) {
            total += onCpu;
            any = true;
        }
    }
    return any ? total : -1;
}

// A field of /proc/<pid>/status ("VmRSS", "Threads"), its first number.
double statusField(pid_t pid, const std::string& name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(name + ":", 0) == 0) {
            return std::strtod(line.c_str() + name.size() + 1, nullptr);
        }
    }
    return -1;
}

void idleStartPage(benchmark::State& state) {
    auto& display = bench::BenchDisplay::instance();
    if (!display.available()) {
        state.SkipWithError(display.description().c_str());
        return;
    }
    bench::TempDataFolder data;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0) {
            env.emplace_back(*e);
        }
    }
    env.push_back(data.environmentEntry());
    std::vector<char*> envp;
    for (auto& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::string exe = VELLODRIM_EXECUTABLE;
    char* argv[] = {exe.data(), nullptr};
    state.SetLabel(display.description());
    using namespace std::chrono_literals;
    constexpr auto SETTLE = 2s;
    constexpr auto MEASURED = 20s;

    for (auto _ : state) {
        // The game's messages (no sound card, say) are not the benchmark's output.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) {
            state.SkipWithError("cannot start the game");
            return;
        }
        std::this_thread::sleep_for(SETTLE);
        const double before = cpuNanoseconds(pid);
        const auto from = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(MEASURED);
        const double after = cpuNanoseconds(pid);
        const double wall =
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - from)
                .count();
        const double rssKb = statusField(pid, "VmRSS");
        const double threads = statusField(pid, "Threads");
        kill(pid, SIGTERM);  // SDL turns it into a quit request
        int status = 0;
        waitpid(pid, &status, 0);
        if (before < 0 || after < 0) {
            state.SkipWithError("the game ended early");
            return;
        }
        state.SetIterationTime((after - before) / 1e9);
        state.counters["cpu_percent_of_one_core"] = 100.0 * (after - before) / wall;
        state.counters["rss_mb"] = rssKb / 1024;
        state.counters["threads"] = threads;
    }
}

}  // namespace

BENCHMARK(idleStartPage)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
