/*
 * Sets up a complete playing board for tests and records what it announces. SetUp registers the
 * two effect templates, then BuildBoard makes the unit registry and the pool, the slots, the board
 * object with its spawners and, last, the event log. Tests then place units with Put, read them
 * back as short ids with Describe and compare the log's text lines. The steps build on each other:
 * the pool is configured with template names, and the board takes over slots that already exist.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "framework/data/FieldCodec.h"
#include "framework/events/StaticBus.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterRenderer.h"
#include "game/core/events/field/EventFieldCapacity.h"
#include "game/core/events/field/EventFieldChanged.h"
#include "game/core/events/field/EventFieldMerge.h"
#include "game/core/pool/GamePool.h"
#include "game/field/board/FieldManager.h"
#include "game/field/board/FieldSpawner.h"
#include "game/field/board/FieldSpawnerPlayer.h"
#include "game/field/character/CharacterManager.h"

// Writes the board's announcements as they arrive: "Merge(Ranged,3)", "Capacity(false)", "Changed".
class FieldEventLog final : public Engine::Component {
public:
    std::vector<std::string> lines;

protected:
    // Subscribing here and unsubscribing in OnDestroy must stay in step. A handler added to only
    // one of them would either never fire or leave the bus holding a pointer to a destroyed log.
    void Awake() override {
        using Quorix::Framework::StaticBus;
        StaticBus<Game::EventFieldMerge>::Subscribe(this, &FieldEventLog::OnMerge);
        StaticBus<Game::EventFieldCapacity>::Subscribe(this, &FieldEventLog::OnCapacity);
        StaticBus<Game::EventFieldChanged>::Subscribe(this, &FieldEventLog::OnChanged);
    }
    void OnDestroy() override {
        using Quorix::Framework::StaticBus;
        StaticBus<Game::EventFieldMerge>::Unsubscribe(this, &FieldEventLog::OnMerge);
        StaticBus<Game::EventFieldCapacity>::Unsubscribe(this, &FieldEventLog::OnCapacity);
        StaticBus<Game::EventFieldChanged>::Unsubscribe(this, &FieldEventLog::OnChanged);
    }

private:
    void OnMerge(const Game::EventFieldMerge& e) {
        // Only Melee is told apart, so a Boss would also be written as "Ranged".
        const char* type = e.characterData().type() == Game::CharacterType::Melee ? "Melee" : "Ranged";
        // The level is the one carried by the event. For two level 2 ranged units merging, the
        // tests expect the resulting level: "Merge(Ranged,3)".
        lines.push_back("Merge(" + std::string(type) + "," + std::to_string(e.characterData().level()) + ")");
    }
    void OnCapacity(const Game::EventFieldCapacity& e) {
        lines.push_back(std::string("Capacity(") + (e.isFull() ? "true" : "false") + ")");
    }
    void OnChanged(const Game::EventFieldChanged&) { lines.push_back("Changed"); }
};

// A board of the real layout (15 player slots 1.7 units apart, row 0 on top at y = 0, and 25 enemy
// slots above) over small ladders of bare units: melee "m0".."m3", ranged "r0".."r3" and one boss.
class FieldTest : public GameTest {
protected:
    // Levels run from 0 to kLadder - 1, so 3 is the top level and has nothing to merge into.
    static constexpr int kLadder = 4;
    static constexpr float kSpacing = 1.7f;
    static constexpr const char* kMergeEffect = "Test.Merge";
    static constexpr const char* kHintEffect = "Test.Hint";
    static constexpr Engine::Vector3 kMergeOffset{0.f, 0.25f, 0.f};

    // Null until BuildBoard runs. Both pointers refer to components on scene objects, so the
    // fixture must not delete them.
    Game::FieldManager* board = nullptr;
    FieldEventLog* events = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        // Registered before any board is built, because BuildRegistry names both effects in the
        // pool's configs and the slots get the hint's name. GamePoolItem goes on the root, as it
        // does for units.
        Engine::Templates::Register(
            kMergeEffect, [](Engine::GameObject& root) { root.AddComponent<Game::GamePoolItem>(); });
        Engine::Templates::Register(
            kHintEffect, [](Engine::GameObject& root) { root.AddComponent<Game::GamePoolItem>(); });
    }

    // Goes through the codec, so a config is filled from its JSON keys as data would be. Only the
    // id and the type are given.
    static std::shared_ptr<Game::CharacterConfig> Config(const std::string& id, Game::CharacterType type) {
        auto config = std::make_shared<Game::CharacterConfig>();
        Quorix::Framework::FieldCodec::Decode(nlohmann::json{{"_id", id}, {"_type", type}}, *config);
        return config;
    }

    // A bare unit template: pool item, unit, renderer with its root and health bar.
    static Game::CharacterTemplate UnitTemplate(const std::string& id, Game::CharacterType type) {
        // One config is shared by the template's lambda and the returned entry. Copies of the unit
        // and the registry therefore refer to the same object, which lives as long as either holds
        // it.
        auto config = Config(id, type);
        // The prefix belongs to the template name only: unit "r2" is registered as "Test.r2",
        // while its config id, which Describe returns, stays "r2".
        std::string item = "Test." + id;
        Engine::Templates::Register(item, [config](Engine::GameObject& root) {
            root.AddComponent<Game::GamePoolItem>();
            root.AddComponent<Game::Character>(config);
            auto* figure = Engine::GameObject::Create("Root", root.transform());
            auto* bar = Engine::GameObject::Create("HealthBar", root.transform());
            // Raised by 1 so that a test can tell a change of depth from a change of height: z may
            // move, y has to stay 1.
            bar->transform()->SetLocalPosition({0.f, 1.f, 0.f});
            root.AddComponent<Game::CharacterRenderer>(figure->transform(), bar->transform());
        });
        return {item, config};
    }

    static Game::CharacterManager::Templates Ladder(const char* prefix, Game::CharacterType type, int count) {
        Game::CharacterManager::Templates ladder;
        // The position in the ladder is the level, so "r" with i = 2 gives "r2", the ranged unit
        // of level 2.
        for (int i = 0; i < count; ++i) ladder.push_back(UnitTemplate(prefix + std::to_string(i), type));
        return ladder;
    }

    // The registry and the game pool over the test ladders.
    void BuildRegistry(Game::CharacterManager::Pictures guiRanged = {}) {
        Game::CharacterManager::Templates melee = Ladder("m", Game::CharacterType::Melee, kLadder);
        Game::CharacterManager::Templates ranged = Ladder("r", Game::CharacterType::Ranged, kLadder);
        Game::CharacterManager::Templates boss{UnitTemplate("boss", Game::CharacterType::Boss)};
        std::vector<Game::GamePoolConfig> configs{{kMergeEffect, false}, {kHintEffect, false}};
        // Reads the item names out of the ladders, so it has to come before they are moved into
        // the CharacterManager below. With four melee, four ranged and one boss it adds nine
        // configs to the two effects.
        for (const auto* ladder : {&melee, &ranged, &boss})
            for (const Game::CharacterTemplate& unit : *ladder) configs.emplace_back(unit.item(), false);
        Engine::GameObject::Create("GamePool")->AddComponent<Game::GamePool>(std::move(configs));
        Engine::GameObject::Create("CharacterManager")
            ->AddComponent<Game::CharacterManager>(std::move(melee), std::move(ranged), std::move(boss),
                                                   Game::CharacterManager::Pictures{}, std::move(guiRanged));
    }

    static Engine::Vector3 PlayerSlotPosition(int index) {
        // Column is index % 5, centred on x = 0, and row is index / 5, a whole-number division
        // made before the cast. Index 7 is column 2, row 1, at (0, -1.7); index 14 is column 4,
        // row 2, at (3.4, -3.4).
        return {(float(index % 5) - 2.f) * kSpacing, -float(index / 5) * kSpacing, 0.f};
    }

    // How the board object is put together: held while its components go in, as a template is, or
    // already awake, with the board or its spawners added first.
    enum class Assembly { Held, BoardFirst, SpawnersFirst };

    // The board object as the game scene has it; its spawner fills it on the next frame.
    void BuildBoard(Assembly assembly = Assembly::Held) {
        // Comes first so that the pool and the registry are there before a spawner can ask for
        // units.
        BuildRegistry();
        Game::FieldManager::Slots player, enemy;
        // The grid object is left where it is created, so the slots' local positions can be
        // compared with world points from PlayerSlotPosition.
        auto* playerGrid = Engine::GameObject::Create("SlotPlayer");
        for (int i = 0; i < 15; ++i) {
            auto* slot = Engine::GameObject::Create("Slot" + std::to_string(i), playerGrid->transform());
            slot->transform()->SetLocalPosition(PlayerSlotPosition(i));
            // The flag marks a player slot; the enemy slots below pass false. Slots are added in
            // index order, which is the order Slot(index) and the saved data rely on.
            player.emplace_back(slot->AddComponent<Game::FieldSlot>(true, kHintEffect));
        }
        auto* enemyGrid = Engine::GameObject::Create("SlotEnemy");
        for (int i = 0; i < 25; ++i) {
            auto* slot = Engine::GameObject::Create("Slot" + std::to_string(i), enemyGrid->transform());
            // Rows go downwards here too: row 0 lies at y = 4 + 5 * 1.7 = 12.5 and row 4 at 4 +
            // 1.7 = 5.7, so even the lowest enemy row is above the player's top row at y = 0.
            slot->transform()->SetLocalPosition(
                {(float(i % 5) - 2.f) * kSpacing, 4.f + float(5 - i / 5) * kSpacing, 0.f});
            enemy.emplace_back(slot->AddComponent<Game::FieldSlot>(false, kHintEffect));
        }
        auto* go = Engine::GameObject::Create("FieldManager");
        // Has to happen before the first AddComponent. Otherwise the components would wake one by
        // one and the board would not be complete when the first of them does.
        if (assembly == Assembly::Held) go->Hold();
        const auto addSpawners = [go] {
            go->AddComponent<Game::FieldSpawner>();
            go->AddComponent<Game::FieldSpawnerPlayer>();
        };
        // Together with the opposite test below, this adds the spawners exactly once, either
        // before the board component exists or after it.
        if (assembly == Assembly::SpawnersFirst) addSpawners();
        // The slot lists are moved into the board, so from here on they are reached through
        // board->slotPlayer() and board->slotEnemy().
        board = go->AddComponent<Game::FieldManager>(std::move(player), std::move(enemy), kMergeEffect,
                                                     kMergeOffset);
        if (assembly != Assembly::SpawnersFirst) addSpawners();
        if (assembly == Assembly::Held) go->Release();
        // Created last, so nothing posted during the build is logged. What the spawners post on
        // the next frame is, so a test that wants a clean log has to clear it after that frame.
        events = Engine::GameObject::Create("EventLog")->AddComponent<FieldEventLog>();
    }

    // The index must be 0 to 14; it is not checked here.
    Game::FieldSlot* Slot(int index) const { return board->slotPlayer()[std::size_t(index)].get(); }

    // Spawns a unit straight into a player slot.
    Game::Character* Put(int index, Game::CharacterType type, int level) {
        // The registry's answer is dereferenced at once, so type and level must name a unit on the
        // ladders, which means level 0 to 3 for melee and ranged.
        return Slot(index)->SpawnCharacter(*Game::CharacterManager::Get(type, level));
    }

    // "r2", "m0" or "-" for each player slot.
    std::string Describe(int index) const {
        const Game::Character* unit = Slot(index)->character();
        return unit ? unit->config().id() : "-";
    }
};
