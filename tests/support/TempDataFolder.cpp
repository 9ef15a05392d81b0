/*
 * Makes a uniquely named folder under the system's temporary folder, lists what is in it and
 * deletes it on destruction. The name joins the process id, a counter shared by the whole process
 * and a random number.
 */
#include "support/TempDataFolder.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <stdexcept>
#include <string>

namespace vellodrim::testsupport {

namespace fs = std::filesystem;

TempDataFolder::TempDataFolder() {
    static std::atomic<int> counter{0};
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto name = "vellodrim-data-" + std::to_string(::getpid()) + "-" +
                          std::to_string(counter++) + "-" + std::to_string(entropy());
        auto candidate = fs::temp_directory_path() / name;
        std::error_code ec;
        // create_directory returns false without an error when the folder already exists, so a
        // leftover folder is never taken over; the next attempt uses a new name.
        if (fs::create_directory(candidate, ec) && !ec) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary data folder");
}

TempDataFolder::~TempDataFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::vector<std::string> TempDataFolder::fileNames() const {
    std::vector<std::string> names;
    // Reads the top level only, in no fixed order, hence the sort.
    for (const auto& entry : fs::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vellodrim::testsupport
