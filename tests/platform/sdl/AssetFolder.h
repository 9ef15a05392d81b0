#pragma once

#include <filesystem>
#include <string>

// A temporary asset folder for one test, removed afterwards.
class AssetFolder {
  public:
    AssetFolder();
    ~AssetFolder();
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Writes root/<relative> (folders made as needed).
    void write(const std::string& relative, const std::string& content) const;
    // An SVG picture of one colour, width x height document units.
    void writeSvg(const std::string& relative, int width, int height,
                  const std::string& colour) const;
    // A mono 16-bit WAV of silence.
    void writeWav(const std::string& relative, int milliseconds) const;

  private:
    std::filesystem::path root_;
};
