#pragma once

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

// Catches what SDL's log says while it exists (SDL_LogSetOutputFunction), then hands the log
// back to whoever had it.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // How many lines hold every one of `parts`.
    int count(std::initializer_list<std::string_view> parts) const;

  private:
    static void output(void* self, int category, SDL_LogPriority priority, const char* message);

    SDL_LogOutputFunction previous_ = nullptr;
    void* previousData_ = nullptr;
    std::vector<std::string> lines_;
};
