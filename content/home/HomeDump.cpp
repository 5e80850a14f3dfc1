/*
 * Adds the home screen's state to the automation dump as seven named sections, from missions and
 * boosters to prices and settings. The callbacks capture nothing and ask the game's managers and
 * saved data afresh, so they hold no copy that could go stale. The component keeps the section
 * ids: Awake fills them and OnDestroy uses them to remove the sections.
 */
#include "content/home/HomeDump.h"

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationDump.h"
#include "engine/core/SceneManager.h"
#include "framework/core/EnumName.h"
#include "game/core/data/DataBooster.h"
#include "game/core/data/DataSettings.h"
#include "game/meta/mission/MissionManager.h"
#include "game/field/character/CharacterPriceManager.h"
#include "game/field/hint/FieldMergeHint.h"
#include "game/meta/idle/IdleCharacterPool.h"
#include "game/meta/tutorial/Tutorial.h"

namespace Content {

namespace {

// The day's missions in list order.
nlohmann::json Missions() {
    nlohmann::json list = nlohmann::json::array();
    for (const Game::MissionConfig* mission : Game::MissionManager::currentMissions()) {
        const Game::MissionData& data = mission->data();
        // Progress and the claimed flag come from the mission's saved data, while the target and
        // claimability come from the mission itself. The id is written as a number.
        list.push_back({{"id", int(mission->id())},
                        {"count", data.conditionCount()},
                        {"condition", mission->condition()},
                        {"claimed", data.isClaimed()},
                        {"claimable", mission->isReadyToClaim()}});
    }
    return list;
}

// The saved stock of every booster kind.
nlohmann::json Boosters() {
    using Game::BoosterType;
    nlohmann::json boosters = nlohmann::json::object();
    // The kinds are listed by hand, so a new booster stays out of the dump until it is added here.
    // The keys are the enumerators' names, and renaming one changes the key a script reads.
    for (BoosterType type : {BoosterType::AttackSpeed, BoosterType::Healing, BoosterType::Rocket, BoosterType::Ice,
                             BoosterType::KnockBack})
        boosters[std::string(Quorix::Framework::EnumName(type))] = {{"count", Game::DataBooster::Get(type).value()}};
    return boosters;
}

}  // namespace

void HomeDump::Awake() {
    _missionsSection = Engine::AutomationDump::AddSection("missions", &Missions);
    _boostersSection = Engine::AutomationDump::AddSection("boosters", &Boosters);
    _pricesSection = Engine::AutomationDump::AddSection("prices", [] {
        using Game::CharacterPriceManager;
        using Game::CharacterType;
        return nlohmann::json{{"melee", CharacterPriceManager::GetPrice(CharacterType::Melee)},
                              {"ranged", CharacterPriceManager::GetPrice(CharacterType::Ranged)}};
    });
    _hintsSection = Engine::AutomationDump::AddSection("hints", [] {
        // Looked up on each call, so a hint object created or destroyed later is handled. Without
        // one the result is an empty array, not null, and a reader can loop over it either way.
        const auto* hint = Engine::SceneManager::FindObjectOfType<Game::FieldMergeHint>();
        return hint ? nlohmann::json(hint->hints()) : nlohmann::json::array();
    });
    _tutorialSection = Engine::AutomationDump::AddSection("tutorial", [] {
        const Game::Tutorial* tutorial = Game::Tutorial::instance();
        // No tutorial and a tutorial with no current step both give null, so a script needs one
        // check.
        return tutorial && !tutorial->current().empty() ? nlohmann::json(tutorial->current()) : nlohmann::json();
    });
    _wanderersSection = Engine::AutomationDump::AddSection(
        "wanderers", [] { return nlohmann::json(Game::IdleCharacterPool::AliveCount()); });
    _settingsSection = Engine::AutomationDump::AddSection("settings", [] {
        using Game::DataSettings;
        return nlohmann::json{{"music", DataSettings::musicVolume().value()},
                              {"sound", DataSettings::soundVolume().value()},
                              {"vibration", DataSettings::vibration().value()}};
    });
}

// Each id stored in Awake is given back here. A new section needs a line in both methods, or it
// stays in the dump after the home screen has gone.
void HomeDump::OnDestroy() {
    Engine::AutomationDump::RemoveSection(_pricesSection);
    Engine::AutomationDump::RemoveSection(_hintsSection);
    Engine::AutomationDump::RemoveSection(_tutorialSection);
    Engine::AutomationDump::RemoveSection(_settingsSection);
    Engine::AutomationDump::RemoveSection(_wanderersSection);
    Engine::AutomationDump::RemoveSection(_missionsSection);
    Engine::AutomationDump::RemoveSection(_boostersSection);
}

}  // namespace Content
