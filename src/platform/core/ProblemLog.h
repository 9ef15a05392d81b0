#pragma once

#include <functional>
#include <string>

namespace platform {

// One line for a problem the player, or whoever looks after the machine, should be able to find
// later: what it concerns (a file, a service) and why. Never a credential. The lines go to the
// runtime's log while one is installed (SDL's, on the desktop: standard error), else straight to
// standard error, so code below the runtime (the stores) and tests need nothing installed.
class ProblemLog {
  public:
    using Sink = std::function<void(const std::string&)>;

    static void write(const std::string& line);

    // The runtime's log, for as long as the object lives.
    class ScopedSink {
      public:
        explicit ScopedSink(Sink sink);
        ~ScopedSink();
        ScopedSink(const ScopedSink&) = delete;
        ScopedSink& operator=(const ScopedSink&) = delete;

      private:
        Sink previous_;
    };
};

}  // namespace platform
