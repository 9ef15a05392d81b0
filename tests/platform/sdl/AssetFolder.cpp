/*
 * Builds a throwaway asset tree on disk for a test. The constructor makes a folder of its own
 * under the system's temporary directory, the writers fill it, and the destructor deletes it with
 * everything inside. The picture and sound writers compose their content in memory and hand it to
 * the plain writer, which makes the folders on the way.
 */
#include "AssetFolder.h"

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

AssetFolder::AssetFolder() {
    std::random_device rd;
    // The process id keeps test programs running side by side apart, and the random number
    // separates the folders of one process.
    root_ = fs::temp_directory_path() /
            ("vellodrim-assets-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
    fs::create_directories(root_);
}

AssetFolder::~AssetFolder() {
    // With an error code remove_all reports a failed deletion without throwing a filesystem error,
    // which would end the program if it left a destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void AssetFolder::write(const std::string& relative, const std::string& content) const {
    const fs::path p = root_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

void AssetFolder::writeSvg(const std::string& relative, int width, int height,
                           const std::string& colour) const {
    write(relative, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                        "\" height=\"" + std::to_string(height) + "\"><rect width=\"" +
                        std::to_string(width) + "\" height=\"" + std::to_string(height) +
                        "\" fill=\"" + colour + "\"/></svg>");
}

void AssetFolder::writeWav(const std::string& relative, int milliseconds) const {
    const std::uint32_t rate = 22050;
    // The division drops a partial sample: 10 ms gives 220 samples and 440 data bytes. The product
    // fits 32 bits up to about 194 seconds.
    const std::uint32_t samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    const std::uint32_t dataBytes = samples * 2;
    std::string wav;
    // WAV numbers are little-endian, so the low byte goes first whatever the host's own order.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            wav.push_back(static_cast<char>(v >> (8 * i)));
        }
    };
    auto u16 = [&](std::uint16_t v) {
        wav.push_back(static_cast<char>(v));
        wav.push_back(static_cast<char>(v >> 8));
    };
    wav += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36.
    u32(36 + dataBytes);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(dataBytes);
    wav.append(dataBytes, '\0');
    write(relative, wav);
}
