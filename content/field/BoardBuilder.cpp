/*
 * Assembles the world side of a board scene: camera, backdrop pictures, and the two slot grids
 * with their manager and spawner. Positions come from BoardLayout and are written as local ones,
 * so they match the painted pictures only under a root at the world origin, unscaled. Slots are
 * built first and then moved into the FieldManager, which takes both grids in its constructor.
 */
#include "content/field/BoardBuilder.h"

#include <string>
#include <utility>

#include "content/field/BoardEffects.h"
#include "content/field/BoardLayout.h"
#include "content/field/BoardPictures.h"
#include "engine/core/GameObject.h"
#include "engine/render/world/SpriteRenderer.h"
#include "game/field/board/FieldRenderer.h"
#include "game/field/board/FieldSlotArrange.h"
#include "game/field/board/FieldSpawner.h"

namespace Content {

using namespace Engine;

namespace {

constexpr Color kSky{0.13f, 0.15f, 0.22f, 1.f};

SpriteRenderer* Picture(Transform* parent, const char* name, Vector2 center, Vector2 size, int order) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({center.x, center.y, 0.f});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetSize(size);
    sprite->SetSortingOrder(order);
    // Under everything and still between battles: drawn once into the cached backdrop.
    sprite->SetBackdrop(true);
    return sprite;
}

Game::FieldManager::Slots BuildSlots(Transform* grid, int count, bool isPlayer) {
    Game::FieldManager::Slots slots;
    for (int i = 0; i < count; ++i) {
        auto* go = GameObject::Create("Slot" + std::to_string(i), grid);
        // Player slots are placed here by index: slot 0 lands at (-3.4, -3.4) and slot 7, in the
        // middle, at (0, -5.1). Enemy slots are left for FieldSlotArrange.
        if (isPlayer) go->transform()->SetLocalPosition(BoardLayout::PlayerSlot(i));
        slots.emplace_back(go->AddComponent<Game::FieldSlot>(isPlayer, BoardEffects::s_mergeHint));
    }
    return slots;
}

}  // namespace

Camera* BoardBuilder::BuildCamera(Transform* root) {
    auto* go = GameObject::Create("Camera", root);
    go->SetTag("MainCamera");
    go->transform()->SetLocalPosition(BoardLayout::s_cameraPosition);
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(BoardLayout::s_orthographicSize);
    camera->SetBackgroundColor(kSky);
    return camera;
}

void BoardBuilder::BuildFieldRenderer(Transform* root) {
    auto* go = GameObject::Create("FieldRenderer", root);
    // Centred on the camera because the painter maps its pixels around that same point; moving one
    // alone would shift the painted road off the gap between the grids. It gets no texture here,
    // only the list of backgrounds passed to FieldRenderer below.
    SpriteRenderer* background = Picture(go->transform(), "Background", BoardLayout::s_cameraPosition.xy(),
                                         BoardPictures::s_backgroundSize, BoardLayout::s_orderBackground);
    SpriteRenderer* grid =
        Picture(go->transform(), "Grid", {0.f, 0.f}, BoardPictures::s_gridSize, BoardLayout::s_orderGrid);
    grid->SetTexture(BoardPictures::Grid());
    go->AddComponent<Game::FieldRenderer>(grid, background, BoardPictures::Backgrounds());
}

void BoardBuilder::BuildBackground(Transform* root, std::shared_ptr<const Texture> picture) {
    Picture(root, "Background", BoardLayout::s_cameraPosition.xy(), BoardPictures::s_backgroundSize,
            BoardLayout::s_orderBackground)
        ->SetTexture(std::move(picture));
}

Game::FieldManager* BoardBuilder::BuildBoard(Transform* root) {
    auto* enemy = GameObject::Create("SlotEnemy", root);
    enemy->transform()->SetLocalPosition({BoardLayout::s_enemyCenter.x, BoardLayout::s_enemyCenter.y, 0.f});
    Game::FieldManager::Slots slotEnemy =
        BuildSlots(enemy->transform(), BoardLayout::s_columns * BoardLayout::s_enemyRows, false);
    // Five slots in a line have four gaps, so the outer centres lie 4 * 1.7 = 6.8 apart. One side
    // serves both axes only while the enemy grid has as many rows as columns.
    const float side = 4.f * BoardLayout::s_spacing;
    enemy->AddComponent<Game::FieldSlotArrange>(side, side, BoardLayout::s_cellSize)->Arrange();

    // Stays at the origin, unlike the enemy root, because PlayerSlot already includes the grid's
    // centre.
    auto* player = GameObject::Create("SlotPlayer", root);
    Game::FieldManager::Slots slotPlayer =
        BuildSlots(player->transform(), BoardLayout::s_columns * BoardLayout::s_playerRows, true);

    auto* go = GameObject::Create("FieldManager", root);
    auto* board = go->AddComponent<Game::FieldManager>(std::move(slotPlayer), std::move(slotEnemy),
                                                       BoardEffects::s_merge, BoardEffects::s_mergeOffset);
    go->AddComponent<Game::FieldSpawner>();
    return board;
}

}  // namespace Content
