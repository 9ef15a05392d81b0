/*
 * Sends each line to the installed sink, or to standard error when none is set. Scopes may nest,
 * and must end in reverse order for each to restore the sink it replaced.
 */
#include "platform/core/ProblemLog.h"

#include <cstdio>

namespace platform {

namespace {
ProblemLog::Sink& installed() {
    static ProblemLog::Sink sink;
    return sink;
}
}  // namespace

void ProblemLog::write(const std::string& line) {
    if (installed()) {
        installed()(line);
        return;
    }
    std::fprintf(stderr, "vellodrim: %s\n", line.c_str());
    std::fflush(stderr);
}

ProblemLog::ScopedSink::ScopedSink(Sink sink) : previous_(std::move(installed())) {
    installed() = std::move(sink);
}

ProblemLog::ScopedSink::~ScopedSink() {
    installed() = std::move(previous_);
}

}  // namespace platform
