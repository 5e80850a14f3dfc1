#include "content/home/HomeDump.h"

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationDump.h"
#include "engine/core/SceneManager.h"
#include "game/field/character/CharacterPriceManager.h"
#include "game/field/hint/FieldMergeHint.h"

namespace Content {

void HomeDump::Awake() {
    _pricesSection = Engine::AutomationDump::AddSection("prices", [] {
        using Game::CharacterPriceManager;
        using Game::CharacterType;
        return nlohmann::json{{"melee", CharacterPriceManager::GetPrice(CharacterType::Melee)},
                              {"ranged", CharacterPriceManager::GetPrice(CharacterType::Ranged)}};
    });
    _hintsSection = Engine::AutomationDump::AddSection("hints", [] {
        const auto* hint = Engine::SceneManager::FindObjectOfType<Game::FieldMergeHint>();
        return hint ? nlohmann::json(hint->hints()) : nlohmann::json::array();
    });
}

void HomeDump::OnDestroy() {
    Engine::AutomationDump::RemoveSection(_pricesSection);
    Engine::AutomationDump::RemoveSection(_hintsSection);
}

}  // namespace Content
