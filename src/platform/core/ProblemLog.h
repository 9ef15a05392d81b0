#pragma once

#include <string>

namespace platform {

// One line on stderr for a problem the player, or whoever looks after the machine, should be
// able to find later: what it concerns (a file, a service) and why. Never a credential.
class ProblemLog {
  public:
    static void write(const std::string& line);
};

}  // namespace platform
