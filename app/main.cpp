#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/FrameDriver.h"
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

// What the frame loop needs between frames. It lives outside main because the browser's frame
// driver returns from main at once and calls Frame from the page's animation frames.
struct Session {
    using Clock = std::chrono::steady_clock;
    Engine::LaunchOptions options;
    std::optional<Engine::ScriptRunner> runner;
    std::unique_ptr<Engine::Window> window;
    Clock::time_point launched;
    Clock::time_point last;
    bool firstFrame = true;

    // One frame; false once the game is done.
    bool Frame();
    // After the last frame: quit handlers, shutdown; returns the exit status.
    int Finish();
};

Session s_session;

bool Session::Frame() {
    using namespace Engine;
    if (Application::quitRequested()) return false;
    if (s_interrupted) Application::Quit();
    window->PollEvents();
    if (runner) {
        runner->BeforeFrame();
        if (runner->finished()) return false;
    }
    float dt = options.fixedDt;
    if (!options.headless) {
        auto now = Clock::now();
        // A long stall (debugger, window drag) must not become one giant step.
        dt = std::min(std::chrono::duration<float>(now - last).count(), 0.25f);
        last = now;
    }
    ::Engine::Engine::Step(dt);
    if (firstFrame) {
        // Start-up time as a player feels it: launch to the first frame that takes input.
        firstFrame = false;
        char ms[32];
        std::snprintf(ms, sizeof ms, "%.1f", std::chrono::duration<double, std::milli>(Clock::now() - launched).count());
        Log::Info(std::string("First frame ") + ms + " ms after launch");
    }
    return true;
}

int Session::Finish() {
    using namespace Engine;
    Application::RunQuitHandlers();
    ::Engine::Engine::Shutdown();
    int rc = 0;
    if (runner && runner->failed()) {
        std::fprintf(stderr, "merge-vanguard: %s\n", runner->error().c_str());
        rc = 2;
    }
    runner.reset();
    window.reset();
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Engine;
    Session& session = s_session;
    session.launched = Session::Clock::now();
    LaunchOptions& options = session.options;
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

    if (!options.script.empty()) {
        auto script = Script::Load(options.script, error);
        if (!script) {
            std::fprintf(stderr, "merge-vanguard: %s\n", error.c_str());
            return 2;
        }
        session.runner.emplace(std::move(*script));
    }
    // A headless run nobody sees prepares nothing for a viewer (board pictures, posed skeletons,
    // damage numbers), unless its script takes screenshots: pictures are painted as a scene loads, so
    // such a run presents from the start.
    if (options.headless) Application::SetPresenting(session.runner && session.runner->takesScreenshots());

    session.window = Window::Create(
        {.width = options.windowWidth, .height = options.windowHeight, .headless = options.headless}, &error);
    if (!session.window) {
        std::fprintf(stderr, "merge-vanguard: %s\n", error.c_str());
        return 1;
    }
    Input::ListenTo(*session.window);

    Content::RegisterAll();
    Content::SetArenaFile(options.arena);
    Quorix::Sdk::ServiceEndpoint::SetOverride(options.server);
    Content::InstallStartupHooks();
    int first = options.scene.empty() ? 0 : SceneManager::GetBuildIndex(options.scene);
    if (first < 0 || first >= SceneManager::sceneCountInBuildSettings()) {
        std::fprintf(stderr, "merge-vanguard: no scene named '%s'\n", options.scene.c_str());
        session.window.reset();  // before the statics it leans on are torn down
        return 2;
    }
    SceneManager::LoadScene(first);

    std::signal(SIGINT, [](int) { s_interrupted = 1; });
    std::signal(SIGTERM, [](int) { s_interrupted = 1; });

    session.last = Session::Clock::now();
    return App::FrameDriver::Run({.frame = [] { return s_session.Frame(); },
                                  .finish = [] { return s_session.Finish(); },
                                  .asFastAsPossible = options.headless});
}
