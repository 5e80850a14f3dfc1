#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>

#include "content/ContentRegistry.h"
#include "content/battle/BattleArenaScene.h"
#include "content/StartupHooks.h"
#include "engine/app/Application.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "framework/singleton/AssetSingletonRegistry.h"
#include "services/boot/ServiceEndpoint.h"

namespace {

volatile std::sig_atomic_t s_interrupted = 0;

int Boot(const Engine::LaunchOptions& options) {
    using namespace Engine;
    if (!options.dataDir.empty() && !Storage::SetPersistentDataPath(options.dataDir)) return 1;
    // Before the log and any save: a second copy on the same folder stops here, touching nothing.
    if (std::string error; !Storage::LockDataDirectory(error)) {
        std::fprintf(stderr, "merge-vanguard: %s\n", error.c_str());
        return 1;
    }
    Storage::OpenLogFile();
    if (!options.assetsDir.empty() && !Resources::SetAssetsRoot(options.assetsDir)) return 1;
    auto seed = options.seed.value_or(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::InitState(seed);
    Application::SetHeadless(options.headless);
    Log::Info("Merge Vanguard " + std::string(Application::version()) + ", seed " + std::to_string(seed) +
              (options.headless ? ", headless" : ""));
    // A broken settings asset stops the game here, with its file and reason already logged, rather
    // than failing later on an empty instance.
    auto assetErrors = Quorix::Framework::AssetSingletonRegistry::ValidateAll();
    for (const auto& e : assetErrors) std::fprintf(stderr, "merge-vanguard: %s\n", e.c_str());
    if (!assetErrors.empty()) return 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Engine;
    using Clock = std::chrono::steady_clock;
    const auto launched = Clock::now();
    LaunchOptions options;
    std::string error;
    if (!options.Parse(argc, argv, error)) {
        std::fprintf(stderr, "merge-vanguard: %s\n%s", error.c_str(), LaunchOptions::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", LaunchOptions::Help().c_str());
        return 0;
    }
    if (int rc = Boot(options)) return rc;

    std::optional<ScriptRunner> runner;
    if (!options.script.empty()) {
        auto script = Script::Load(options.script, error);
        if (!script) {
            std::fprintf(stderr, "merge-vanguard: %s\n", error.c_str());
            return 2;
        }
        runner.emplace(std::move(*script));
    }

    auto window = Window::Create({.width = options.windowWidth, .height = options.windowHeight, .headless = options.headless},
                                 &error);
    if (!window) {
        std::fprintf(stderr, "merge-vanguard: %s\n", error.c_str());
        return 1;
    }
    Input::ListenTo(*window);

    Content::RegisterAll();
    Content::SetArenaFile(options.arena);
    Quorix::Sdk::ServiceEndpoint::SetOverride(options.server);
    Content::InstallStartupHooks();
    int first = options.scene.empty() ? 0 : SceneManager::GetBuildIndex(options.scene);
    if (first < 0 || first >= SceneManager::sceneCountInBuildSettings()) {
        std::fprintf(stderr, "merge-vanguard: no scene named '%s'\n", options.scene.c_str());
        return 2;
    }
    SceneManager::LoadScene(first);

    std::signal(SIGINT, [](int) { s_interrupted = 1; });
    std::signal(SIGTERM, [](int) { s_interrupted = 1; });

    auto last = Clock::now();
    bool firstFrame = true;
    while (!Application::quitRequested()) {
        if (s_interrupted) Application::Quit();
        window->PollEvents();
        if (runner) {
            runner->BeforeFrame();
            if (runner->finished()) break;
        }
        float dt = options.fixedDt;
        if (!options.headless) {
            auto now = Clock::now();
            // A long stall (debugger, window drag) must not become one giant step.
            dt = std::min(std::chrono::duration<float>(now - last).count(), 0.25f);
            last = now;
        }
        Engine::Engine::Step(dt);
        if (firstFrame) {
            // Start-up time as a player feels it: launch to the first frame that takes input.
            firstFrame = false;
            char ms[32];
            std::snprintf(ms, sizeof ms, "%.1f", std::chrono::duration<double, std::milli>(Clock::now() - launched).count());
            Log::Info(std::string("First frame ") + ms + " ms after launch");
        }
    }

    Application::RunQuitHandlers();
    Engine::Engine::Shutdown();
    if (runner && runner->failed()) {
        std::fprintf(stderr, "merge-vanguard: %s\n", runner->error().c_str());
        return 2;
    }
    return 0;
}
