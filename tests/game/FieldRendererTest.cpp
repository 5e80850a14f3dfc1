/*
 * Checks that the field's background follows the level index and that its grid fades when a battle
 * starts. The pictures are handed over as functions that count their calls, so a test can see both
 * which picture is shown and how often it was made. Build sets the level before the renderer
 * exists, then runs one frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/render/world/SpriteRenderer.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataBattle.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/field/board/FieldRenderer.h"

using namespace Game;

namespace {

class FieldRendererTest : public GameTest {
protected:
    std::vector<std::shared_ptr<const Engine::Texture>> pictures;
    FieldRenderer::Pictures lazy;
    std::vector<int> paints;
    Engine::SpriteRenderer* grid = nullptr;
    Engine::SpriteRenderer* background = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        // All three textures have the same single white pixel, so the tests tell them apart as
        // objects, not by what they look like.
        const std::uint32_t pixel[] = {0xffffffffu};
        for (int i = 0; i < 3; ++i) pictures.push_back(Engine::Texture::FromPixels(1, 1, pixel));
        // Sized before the functions can run, since they count by index. Each function keeps its
        // own copy of `i` but reaches the fixture through `this`.
        paints.assign(pictures.size(), 0);
        for (std::size_t i = 0; i < pictures.size(); ++i)
            lazy.emplace_back([this, i] {
                ++paints[i];
                return pictures[i];
            });
    }

    void Build(int levelIndex) {
        DataBattle::index().SetValue(levelIndex);
        grid = Engine::GameObject::Create("Grid")->AddComponent<Engine::SpriteRenderer>();
        background = Engine::GameObject::Create("Background")->AddComponent<Engine::SpriteRenderer>();
        Engine::GameObject::Create("FieldRenderer")->AddComponent<FieldRenderer>(grid, background, lazy);
        Frame();
    }
};

TEST_F(FieldRendererTest, TheBackgroundChangesEveryFiveLevelsAndWrapsAround) {
    // The picture is the index divided by five, wrapped at three: 14 / 5 = 2 gives picture 2, 15 /
    // 5 = 3 wraps to 0, and 31 / 5 = 6 wraps to 0 as well.
    struct Case {
        int levelIndex, picture;
    } cases[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {14, 2}, {15, 0}, {31, 0}};
    // Like `paints`, this is kept across the restarts. Picture 0 is shown for indexes 0, 4, 15 and
    // 31, yet its count must stay at 1.
    std::vector<bool> shown(pictures.size(), false);
    for (const Case& c : cases) {
        Build(c.levelIndex);
        EXPECT_EQ(background->texture(), pictures[std::size_t(c.picture)]) << c.levelIndex;
        // A picture is painted when first shown and never again; the others are not painted at all.
        shown[std::size_t(c.picture)] = true;
        for (std::size_t i = 0; i < paints.size(); ++i)
            EXPECT_EQ(paints[i], shown[i] ? 1 : 0) << c.levelIndex << ": picture " << i;
        // Clears the scene between cases, so the next Build starts with a new grid, background and
        // renderer.
        Restart();
    }
}

TEST_F(FieldRendererTest, TheGridFadesOutWhenTheBattleBegins) {
    Build(0);
    Quorix::Framework::StaticBus<EventBattleInit>::Post(EventBattleInit{});
    // The alpha must be strictly between 0 and 1 after 0.15 seconds and 0 after a further 0.2, so
    // the fade has to end between 0.15 and 0.35 seconds.
    Frame(0.15f);
    const float halfway = grid->color().a;
    EXPECT_GT(halfway, 0.f);
    EXPECT_LT(halfway, 1.f);
    Engine::Engine::Advance(0.2f);
    EXPECT_FLOAT_EQ(grid->color().a, 0.f);
    // The fade belongs to the grid alone; the background has to stay opaque.
    EXPECT_FLOAT_EQ(background->color().a, 1.f);
}

}  // namespace
