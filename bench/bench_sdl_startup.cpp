// Time from process start to the game's first presented frame, in a real window: each
// iteration starts the game's executable with VELLODRIM_EXIT_AFTER_FIRST_FRAME=1, which makes
// the game write a line to its standard output the moment its launch image is presented and
// another when its first frame is, and then end at once; the times are taken as the lines
// arrive. The time is the first frame; launch_image_ms is the first picture in the window.
// Twenty starts, one an iteration, and their median. The program uses one new data folder of its
// own for all of them (the first start finds it empty, as a first start does; the others find
// what the game left there, as a player's next start does) and the display of BenchDisplay.h
// (DISPLAY, or an Xvfb it starts).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchDisplay.h"

extern char** environ;

namespace {

// Reads one line from fd; false at its end.
bool readLine(int fd, std::string& line) {
    line.clear();
    char c = 0;
    while (read(fd, &c, 1) == 1) {
        if (c == '\n') {
            return true;
        }
        line += c;
    }
    return false;
}

void firstFrame(benchmark::State& state) {
    auto& display = bench::BenchDisplay::instance();
    if (!display.available()) {
        state.SkipWithError(display.description().c_str());
        return;
    }
    static bench::TempDataFolder data;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0) {
            env.emplace_back(*e);
        }
    }
    env.emplace_back("VELLODRIM_EXIT_AFTER_FIRST_FRAME=1");
    env.push_back(data.environmentEntry());
    std::vector<char*> envp;
    for (auto& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::string exe = VELLODRIM_EXECUTABLE;
    char* argv[] = {exe.data(), nullptr};
    state.SetLabel(display.description());

    double launchSeconds = 0;
    int launches = 0;
    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) {
            close(out[0]);
            state.SkipWithError("cannot start the game");
            return;
        }
        std::string line;
        bool launched = false;
        bool presented = false;
        while (!presented && readLine(out[0], line)) {
            const auto now = std::chrono::steady_clock::now();
            if (line == "launch image presented") {
                launched = true;
                launchSeconds += std::chrono::duration<double>(now - start).count();
            } else if (line == "first frame presented") {
                presented = true;
                state.SetIterationTime(std::chrono::duration<double>(now - start).count());
            }
        }
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!presented || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not present its first frame and end cleanly");
            return;
        }
        // An older game says nothing of its launch image.
        launches += launched ? 1 : 0;
    }
    if (launches > 0) {
        state.counters["launch_image_ms"] = 1000 * launchSeconds / launches;
    }
}

}  // namespace

BENCHMARK(firstFrame)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
