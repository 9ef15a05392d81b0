#include "platform/core/ProblemLog.h"

#include <cstdio>

namespace platform {

void ProblemLog::write(const std::string& line) {
    std::fprintf(stderr, "vellodrim: %s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace platform
