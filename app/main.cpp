#include <cstdio>

#include "engine/core/LaunchOptions.h"

int main(int argc, char** argv) {
    Engine::LaunchOptions options;
    std::string error;
    if (!options.Parse(argc, argv, error)) {
        std::fprintf(stderr, "merge-vanguard: %s\n%s", error.c_str(), Engine::LaunchOptions::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", Engine::LaunchOptions::Help().c_str());
        return 0;
    }
    return 0;
}
