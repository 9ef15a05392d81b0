#pragma once

// What the benchmarks that open windows share: a real X display, and a data folder of their
// own so that nothing reads or writes the user's.
//
// The display is DISPLAY's when it is set; otherwise the benchmark starts an Xvfb of its own
// (1280 x 1024, as the side-by-side script uses) for as long as it runs. Without either there
// is no real window to measure, and the benchmark says so instead of measuring something else.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace bench {

class BenchDisplay {
  public:
    // The program's display, started on first use.
    static BenchDisplay& instance() {
        static BenchDisplay display;
        return display;
    }
    bool available() const { return !name_.empty(); }
    // "DISPLAY=:0", or "Xvfb :93 started by the benchmark", or why there is none.
    const std::string& description() const { return description_; }

    ~BenchDisplay() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            int status = 0;
            waitpid(server_, &status, 0);
        }
    }
    BenchDisplay(const BenchDisplay&) = delete;
    BenchDisplay& operator=(const BenchDisplay&) = delete;

  private:
    BenchDisplay() {
        if (const char* set = std::getenv("DISPLAY"); set && *set) {
            name_ = set;
            description_ = "DISPLAY=" + name_;
            return;
        }
        namespace fs = std::filesystem;
        std::error_code ec;
        for (int n = 90; n < 160; ++n) {
            const std::string number = std::to_string(n);
            if (fs::exists("/tmp/.X11-unix/X" + number, ec) ||
                fs::exists("/tmp/.X" + number + "-lock", ec)) {
                continue;
            }
            const std::string display = ":" + number;
            std::string args[] = {"Xvfb",         display,     "-screen", "0",
                                  "1280x1024x24", "-nolisten", "tcp"};
            std::vector<char*> argv;
            for (auto& a : args) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
            pid_t pid = 0;
            const int spawned =
                posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&actions);
            if (spawned != 0) {
                description_ = "no display: DISPLAY is not set and Xvfb cannot be started";
                return;
            }
            using namespace std::chrono_literals;
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (!fs::exists("/tmp/.X11-unix/X" + number, ec) &&
                   std::chrono::steady_clock::now() < deadline) {
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid) {
                    pid = 0;  // taken meanwhile: try the next number
                    break;
                }
                std::this_thread::sleep_for(20ms);
            }
            if (pid == 0) {
                continue;
            }
            server_ = pid;
            name_ = display;
            description_ = "Xvfb " + display + " started by the benchmark";
            setenv("DISPLAY", name_.c_str(), 1);
            return;
        }
        description_ = "no display: no free display number for Xvfb";
    }

    std::string name_;
    std::string description_;
    pid_t server_ = 0;
};

// A new empty data folder (XDG_DATA_HOME) for the games a benchmark starts, removed at the end.
class TempDataFolder {
  public:
    TempDataFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("vellodrim-bench-data-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // The environment entry that points a game at it.
    std::string environmentEntry() const { return "XDG_DATA_HOME=" + path_.string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace bench
