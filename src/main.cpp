#include <cstdio>

#include "BuildSettings.h"

int main() {
    std::printf("%s %s: nothing to show yet.\n", build_settings::APPLICATION_NAME,
                build_settings::APPLICATION_VERSION);
    return 0;
}
