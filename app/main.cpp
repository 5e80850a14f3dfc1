#include <chrono>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"

namespace {

int Boot(const Engine::LaunchOptions& options) {
    using namespace Engine;
    if (!options.dataDir.empty() && !Storage::SetPersistentDataPath(options.dataDir)) return 1;
    Storage::OpenLogFile();
    if (!options.assetsDir.empty() && !Resources::SetAssetsRoot(options.assetsDir)) return 1;
    auto seed = options.seed.value_or(
        std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::InitState(seed);
    Application::SetHeadless(options.headless);
    Log::Info("Merge Vanguard " + std::string(Application::version()) + ", seed " + std::to_string(seed));
    return 0;
}

}  // namespace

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
    if (int rc = Boot(options)) return rc;

    // No window layer yet: run the frame loop headless for a few seconds of game time.
    std::printf("Merge Vanguard: running headless (no window yet)\n");
    for (int i = 0; i < 180 && !Engine::Application::quitRequested(); ++i) Engine::Engine::Step(options.fixedDt);
    Engine::Application::RunQuitHandlers();
    Engine::Engine::Shutdown();
    return 0;
}
