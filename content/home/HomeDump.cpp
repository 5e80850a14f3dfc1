#include "content/home/HomeDump.h"

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationDump.h"
#include "engine/core/SceneManager.h"
#include "game/core/data/DataSettings.h"
#include "game/field/character/CharacterPriceManager.h"
#include "game/field/hint/FieldMergeHint.h"
#include "game/meta/idle/IdleCharacterPool.h"
#include "game/meta/tutorial/Tutorial.h"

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
    _tutorialSection = Engine::AutomationDump::AddSection("tutorial", [] {
        const Game::Tutorial* tutorial = Game::Tutorial::instance();
        return tutorial && !tutorial->current().empty() ? nlohmann::json(tutorial->current()) : nlohmann::json();
    });
    _wanderersSection = Engine::AutomationDump::AddSection(
        "wanderers", [] { return nlohmann::json(Game::IdleCharacterPool::ActiveCount()); });
    _settingsSection = Engine::AutomationDump::AddSection("settings", [] {
        using Game::DataSettings;
        return nlohmann::json{{"music", DataSettings::musicVolume().value()},
                              {"sound", DataSettings::soundVolume().value()},
                              {"vibration", DataSettings::vibration().value()}};
    });
}

void HomeDump::OnDestroy() {
    Engine::AutomationDump::RemoveSection(_pricesSection);
    Engine::AutomationDump::RemoveSection(_hintsSection);
    Engine::AutomationDump::RemoveSection(_tutorialSection);
    Engine::AutomationDump::RemoveSection(_settingsSection);
    Engine::AutomationDump::RemoveSection(_wanderersSection);
}

}  // namespace Content
