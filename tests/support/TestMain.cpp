#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    // Every test program runs headless, whoever starts it; a variable already set wins.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("VELLODRIM_TEST_OUTPUT", VELLODRIM_TEST_OUTPUT_DIR, 0);
    std::error_code ec;
    std::filesystem::create_directories(std::getenv("VELLODRIM_TEST_OUTPUT"), ec);

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
