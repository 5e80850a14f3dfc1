#include "content/units/UnitCatalogue.h"

#include <memory>
#include <utility>

#include "content/units/UnitLadder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/world/ShapeRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/core/RectTransform.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterRenderer.h"
#include "game/core/pool/GamePoolItem.h"
#include "game/field/character/CharacterGUI.h"

namespace Content {
namespace {

using namespace Engine;

// World units per rig unit: a level-0 figure stands about 1.1 units tall, a top-level one 1.7.
constexpr float kFigureScale = 1.3f;
// The rig stands on its feet; lowering it centres the figure on its slot.
constexpr Vector3 kRootOffset{0.f, -0.55f, 0.f};
constexpr Vector3 kHealthBarOffset{0.f, 1.25f, 0.f};
constexpr Color kShadow{0.f, 0.f, 0.f, 0.28f};
// Canvas units per rig unit of the menu pictures.
constexpr float kPicturePixelsPerUnit = 140.f;

void BuildUnit(GameObject& unit, const std::string& rig,
               const std::shared_ptr<Game::CharacterConfig>& config) {
    unit.AddComponent<Game::GamePoolItem>();
    unit.AddComponent<Game::Character>(config);

    auto* root = GameObject::Create("Root", unit.transform());
    root->transform()->SetLocalPosition(kRootOffset);
    root->transform()->SetLocalScale({kFigureScale, kFigureScale, 1.f});
    // Slightly behind the figure, so it always sorts under it.
    auto* shadow = GameObject::Create("Shadow", root->transform());
    shadow->transform()->SetLocalPosition({0.f, 0.f, 0.01f});
    shadow->transform()->SetLocalScale({1.f, 0.32f, 1.f});
    auto* shadowShape = shadow->AddComponent<ShapeRenderer>();
    shadowShape->SetCircle(0.34f);
    shadowShape->SetColor(kShadow);
    auto* figure = root->AddComponent<SkeletonAnimation>(rig);
    figure->state().SetAnimation(0, "idle", true);

    auto* healthBar = GameObject::Create("HealthBar", unit.transform());
    healthBar->transform()->SetLocalPosition(kHealthBarOffset);
    unit.AddComponent<Game::CharacterRenderer>(root->transform(), healthBar->transform());
}

void BuildPicture(GameObject& holder, const std::string& rig) {
    auto* picture = GameObject::Create<RectTransform>("CharacterGUI", holder.transform());
    auto* rect = RectTransform::From(picture->transform());
    rect->SetPivot({0.5f, 0.f});
    rect->SetSizeDelta({180.f, 180.f});
    auto* figure = picture->AddComponent<SkeletonGraphic>(rig);
    figure->SetPixelsPerUnit(kPicturePixelsPerUnit);
    figure->state().SetAnimation(0, "idle", true);
    picture->AddComponent<Game::CharacterGUI>();
}

}  // namespace

Game::CharacterManager::Templates UnitCatalogue::RegisterLadder(const char* file,
                                                                Game::CharacterManager::Pictures* pictures) {
    Game::CharacterManager::Templates templates;
    for (UnitDefinition& unit : UnitLadder::Load(file)) {
        auto config = std::make_shared<Game::CharacterConfig>(std::move(unit.config));
        std::string item = "Unit." + unit.rig;
        Templates::Register(item,
                            [rig = unit.rig, config](GameObject& root) { BuildUnit(root, rig, config); });
        if (pictures) {
            std::string picture = "UnitGUI." + unit.rig;
            Templates::Register(picture, [rig = unit.rig](GameObject& root) { BuildPicture(root, rig); });
            pictures->push_back(std::move(picture));
        }
        templates.emplace_back(std::move(item), std::move(config));
    }
    return templates;
}

void UnitCatalogue::Register() {
    s_guiMelee.clear();
    s_guiRanged.clear();
    s_melee = RegisterLadder("Units/Melee", &s_guiMelee);
    s_ranged = RegisterLadder("Units/Ranged", &s_guiRanged);
    s_boss = RegisterLadder("Units/Boss", nullptr);
}

Game::CharacterManager* UnitCatalogue::AddRegistry(GameObject& object) {
    return object.AddComponent<Game::CharacterManager>(s_melee, s_ranged, s_boss, s_guiMelee, s_guiRanged);
}

}  // namespace Content
