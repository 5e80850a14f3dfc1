#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "GameProcess.h"
#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"

namespace {

namespace fs = std::filesystem;

// A script cannot take a screenshot in the middle of a drag, so this one plays the game scene in
// process, holds the finger down halfway and looks at the frame.
class GameSceneDragTest : public ::testing::Test {
protected:
    fs::path dir = FreshFolder("drag");
    std::unique_ptr<Engine::Window> window;

    void SetUp() override {
        Engine::Storage::SetPersistentDataPath((dir / "data").string());
        Engine::Resources::SetAssetsRoot(fs::path(MV_SOURCE_DIR) / "assets");
        Engine::Application::SetHeadless(true);
        std::string error;
        window = Engine::Window::Create({.headless = true}, &error);
        ASSERT_TRUE(window) << error;
        Content::RegisterAll();
        Engine::SceneManager::LoadScene("Game");
        Engine::Engine::Advance(0.5f);
    }

    void TearDown() override {
        Engine::Engine::Shutdown();
        window.reset();
        Engine::Application::Reset();
        Engine::Resources::SetAssetsRoot("");
        Engine::PlayerPrefs::Reload();
    }

    // Pixels of a canvas-unit square around `at` close to `rgb`, in a capture of the frame.
    int Count(const fs::path& png, Engine::Vector2 at, float half, Uint32 rgb, int tolerance) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        if (!loaded) return -1;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        const float scale = float(s->w) / 1080.f;
        int n = 0;
        for (int y = int((at.y - half) * scale); y < int((at.y + half) * scale); ++y)
            for (int x = int((at.x - half) * scale); x < int((at.x + half) * scale); ++x) {
                Uint8 r, g, b;
                SDL_GetRGB(static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b);
                auto near = [&](int v, int e) { return std::abs(v - e) <= tolerance; };
                n += near(r, int(rgb >> 16 & 0xff)) && near(g, int(rgb >> 8 & 0xff)) &&
                     near(b, int(rgb & 0xff));
            }
        SDL_FreeSurface(s);
        return n;
    }
};

TEST_F(GameSceneDragTest, TheDraggedUnitFloatsAboveTheFingerOverTheLitLandingTile) {
    // Slot 2 and slot 13 centres in canvas units (see the board dump); the finger stops a little
    // below and left of slot 13's centre.
    const Engine::Vector2 slot2{540.f, 1191.f}, slot13{697.f, 1505.f}, finger{687.f, 1451.f};
    constexpr Uint32 kSkin = 0xF0C49A, kMarkerEdge = 0xFFED8C;
    const fs::path before = dir / "drag_before.png", during = dir / "board_dragging.png";
    ASSERT_TRUE(window->Capture(before.string()));
    EXPECT_GT(Count(before, {slot2.x, slot2.y - 40.f}, 60.f, kSkin, 30), 20) << "the unit's face in slot 2";

    Engine::Input::InjectPointerDown(0, slot2);
    Engine::Engine::Step(1.f / 60.f);
    for (int i = 1; i <= 10; ++i) {
        Engine::Input::InjectPointerMove(0, slot2 + (finger - slot2) * (float(i) / 10.f));
        Engine::Engine::Step(1.f / 60.f);
    }
    ASSERT_TRUE(window->Capture(during.string()));
    std::printf("drag frame: %s\n", during.c_str());

    EXPECT_EQ(Count(during, {slot2.x, slot2.y - 40.f}, 60.f, kSkin, 30), 0)
        << "slot 2 is left empty while dragging";
    // 0.7 units (65 canvas units) above the finger.
    EXPECT_GT(Count(during, {finger.x, finger.y - 100.f}, 60.f, kSkin, 30), 20) << "the unit over the finger";
    // The left edge of slot 13's tile glows.
    EXPECT_GT(Count(during, {slot13.x - 76.f, slot13.y}, 12.f, kMarkerEdge, 40), 20) << "the landing marker";

    Engine::Input::InjectPointerUp(0, finger);
    Engine::Engine::Step(1.f / 60.f);
}

}  // namespace
