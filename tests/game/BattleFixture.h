/*
 * Supplies the world that battle tests run in: pooled units built from JSON configs, the roster,
 * the game manager and a log of battle events. A test calls Unit() for each kind of unit it needs,
 * then BuildWorld(), which hands the collected template names to the pool, and then Spawn() to
 * take copies out. The order matters, since the pool's list is made from the names known when
 * BuildWorld() runs. Unit() puts "Test." before the name it is given, and Spawn() expects that
 * full name.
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
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/world/ShapeRenderer.h"
#include "engine/text/TextLabel.h"
#include "framework/data/FieldCodec.h"
#include "framework/events/StaticBus.h"
#include "game/battle/attack/CharacterAttack.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterMovement.h"
#include "game/battle/character/CharacterRenderer.h"
#include "game/battle/flow/BattleStatic.h"
#include "game/battle/health/CharacterHealth.h"
#include "game/battle/health/TextDamage.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/battle/state/CharacterStateManager.h"
#include "game/core/boot/GameConstant.h"
#include "game/core/boot/GameManager.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/events/battle/EventBattleStart.h"
#include "game/core/events/battle/EventWaveClean.h"
#include "game/core/pool/GamePool.h"

// Counts the roster's announcements.
class BattleEventLog final : public Engine::Component {
public:
    int waveClean = 0;
    // One entry per result event, true for a win, so a result announced twice shows as two
    // entries.
    std::vector<bool> results;

protected:
    void Awake() override {
        using Quorix::Framework::StaticBus;
        StaticBus<Game::EventWaveClean>::Subscribe(this, &BattleEventLog::OnWaveClean);
        StaticBus<Game::EventBattleResult>::Subscribe(this, &BattleEventLog::OnResult);
    }
    void OnDestroy() override {
        using Quorix::Framework::StaticBus;
        // The bus is static and outlives the component, so both subscriptions are taken back here;
        // otherwise a later post could call into a destroyed object.
        StaticBus<Game::EventWaveClean>::Unsubscribe(this, &BattleEventLog::OnWaveClean);
        StaticBus<Game::EventBattleResult>::Unsubscribe(this, &BattleEventLog::OnResult);
    }

private:
    void OnWaveClean(const Game::EventWaveClean&) { ++waveClean; }
    void OnResult(const Game::EventBattleResult& e) { results.push_back(e.isWin()); }
};

// A battle world of bare units: each has a kinematic body and a solid collider, health with a bar,
// the state machine, movement and the attack cycle, but no skeleton. Units are pooled templates
// "Test.<name>" whose configs a test writes as JSON; the damage number is pooled too.
class BattleTest : public GameTest {
protected:
    // Shared by the template, the pool's config and each unit's settings; the three have to agree
    // for a hit to find its number.
    static constexpr const char* kTextDamage = "Test.TextDamage";

    // Null until BuildWorld() has run; the component belongs to its scene object, not to the
    // fixture.
    BattleEventLog* events = nullptr;
    Game::GameManager* gameManager = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        // googletest builds a new fixture per test, but a test may call TearDown() and SetUp()
        // itself between table cases. Without this, a unit registered again would be listed twice
        // in the next pool.
        _items.clear();
        Game::GameConstant::RuntimeInit();
        Game::BattleStatic::Reset();
        Engine::Templates::Register(kTextDamage, [](Engine::GameObject& root) {
            root.AddComponent<Game::GamePoolItem>();
            auto* text = Engine::GameObject::Create("Text", root.transform())->AddComponent<Engine::TextLabel>();
            root.AddComponent<Game::TextDamage>(text);
        });
    }

    // A unit template; `fields` are CharacterConfig fields over the defaults. T is the unit component.
    template <class T = Game::Character>
    std::string Unit(const std::string& name, const nlohmann::json& fields, Game::CharacterAttack::Settings attack = {},
                     std::string enemySpawnItem = {}) {
        // Decoded once, not per copy: the template hands this one config object to each unit it
        // builds.
        auto config = std::make_shared<Game::CharacterConfig>();
        Quorix::Framework::FieldCodec::Decode(fields, *config);
        std::string item = "Test." + name;
        // Captured by value because the builder can run after Unit() has returned, when its
        // arguments and locals are gone.
        Engine::Templates::Register(item, [config, attack, enemySpawnItem](Engine::GameObject& root) {
            root.AddComponent<Game::GamePoolItem>();
            auto* body = root.AddComponent<Engine::Rigidbody2D>();
            root.AddComponent<Engine::CircleCollider2D>()->SetRadius(0.4f);
            auto* figure = Engine::GameObject::Create("Root", root.transform());
            auto* barObject = Engine::GameObject::Create("HealthBar", root.transform());
            auto* front = Engine::GameObject::Create("Bar", barObject->transform())->AddComponent<Engine::ShapeRenderer>();
            auto* sub = Engine::GameObject::Create("BarSub", barObject->transform())->AddComponent<Engine::ShapeRenderer>();
            auto* bar = barObject->AddComponent<Game::CharacterHealthBar>(front, sub, Game::CharacterHealthBar::Sprites{},
                                                                         Game::CharacterHealthBar::Sprites{});
            auto* healing = Engine::GameObject::Create("VfxHealing", root.transform());
            // This effect and the next start switched off, so a fresh unit shows neither.
            healing->SetActive(false);
            auto* hitTV = Engine::GameObject::Create("VfxHitTV", root.transform());
            hitTV->SetActive(false);
            Game::Character::Settings settings;
            settings.textDamage = kTextDamage;
            settings.vfxHitTV = hitTV;
            root.AddComponent<T>(config, settings);
            root.AddComponent<Game::CharacterStateManager>(enemySpawnItem);
            root.AddComponent<Game::CharacterMovement>(body);
            root.AddComponent<Game::CharacterHealth>(bar, healing);
            root.AddComponent<Game::CharacterAttack>(attack);
            root.AddComponent<Game::CharacterRenderer>(figure->transform(), barObject->transform());
        });
        _items.push_back(item);
        return item;
    }

    // The pool (of the templates registered so far and `extra`), the roster, the game manager and
    // the event log.
    void BuildWorld(std::vector<std::string> extra = {}) {
        std::vector<Game::GamePoolConfig> configs{{kTextDamage, false}};
        for (const std::string& item : _items) configs.emplace_back(item, false);
        // Names in extra are used as they are, without the prefix, so a template registered
        // outside Unit() can join the pool.
        for (const std::string& item : extra) configs.emplace_back(item, false);
        Engine::GameObject::Create("GamePool")->AddComponent<Game::GamePool>(std::move(configs));
        Engine::GameObject::Create("CharacterBattleManager")->AddComponent<Game::CharacterBattleManager>();
        gameManager = Engine::GameObject::Create("GameManager")->AddComponent<Game::GameManager>();
        events = Engine::GameObject::Create("EventLog")->AddComponent<BattleEventLog>();
    }

    // BuildWorld() doesn't post this; a test calls it when its units are in place.
    static void StartBattle() { Quorix::Framework::StaticBus<Game::EventBattleStart>::Post(Game::EventBattleStart{}); }

    // A unit from the pool at `at`: a player unit joins the roster, an enemy starts chasing.
    static Game::Character* Spawn(const std::string& item, Engine::Vector3 at, bool isPlayer, bool join = true) {
        Game::GamePoolItem* copy = Game::GamePool::GetItem(item);
        auto* unit = copy->GetComponent<Game::Character>();
        // Place and side are set before StartChase(), because joining depends on the side: a
        // player unit goes to the roster and an enemy starts chasing. With join false that call is
        // skipped, which suits tests that only hit or heal the unit.
        unit->cachedTransform()->SetPosition(at);
        unit->SetIsPlayer(isPlayer);
        if (join) unit->StartChase();
        return unit;
    }

    static Game::CharacterState State(const Game::Character* unit) { return unit->stateManager()->currentState(); }
    static float Health(const Game::Character* unit) { return unit->health()->Health(); }

private:
    std::vector<std::string> _items;
};
