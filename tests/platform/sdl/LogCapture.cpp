/*
 * Diverts SDL's log into a list of lines for as long as the object lives.
 */
#include "LogCapture.h"

#include <algorithm>

LogCapture::LogCapture() {
    // Must come before the next call, which replaces the function and its data that the destructor
    // later puts back.
    SDL_LogGetOutputFunction(&previous_, &previousData_);
    SDL_LogSetOutputFunction(&LogCapture::output, this);
}

LogCapture::~LogCapture() {
    SDL_LogSetOutputFunction(previous_, previousData_);
}

int LogCapture::count(std::initializer_list<std::string_view> parts) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& line) {
        return std::all_of(parts.begin(), parts.end(), [&](std::string_view part) {
            return line.find(part) != std::string::npos;
        });
    }));
}

void LogCapture::output(void* self, int, SDL_LogPriority, const char* message) {
    static_cast<LogCapture*>(self)->lines_.emplace_back(message);
}
