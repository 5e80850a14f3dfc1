#pragma once

// The battle arena scene, headless, with the units of an arena file, every unit made unkillable so
// that every step is the same fight. Shared by the battle benchmarks.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "content/ContentRegistry.h"
#include "content/battle/BattleArenaScene.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Window.h"
#include "engine/storage/Storage.h"
#include "game/battle/character/Character.h"
#include "game/battle/health/CharacterHealth.h"
#include "game/battle/roster/CharacterBattleManager.h"

class ArenaBenchWorld {
public:
    static constexpr float kFrame = 1.f / 60.f;
    static constexpr float kUnkillable = 1e12f;

    // `name` names the temporary data folder; `arena` is the arena file's JSON.
    ArenaBenchWorld(const std::string& name, const nlohmann::json& arena, std::uint64_t seed)
        : _dir(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_dir);
        Engine::Storage::SetPersistentDataPath(_dir.string());
        Engine::Application::SetHeadless(true);
        _window = Engine::Window::Create({.headless = true});
        Engine::Random::InitState(seed);
        Content::RegisterAll();
        const std::filesystem::path file = _dir / "arena.json";
        std::ofstream(file) << arena.dump();
        Content::SetArenaFile(file.string());
        Engine::SceneManager::LoadScene("BattleArena");
        Engine::Engine::Step(kFrame);
        Engine::Engine::Step(kFrame);
        for (const auto* side : {&Game::CharacterBattleManager::Players(), &Game::CharacterBattleManager::Enemies()})
            for (const Engine::Ref<Game::Character>& unit : *side)
                unit->health()->Construct(kUnkillable, unit->isPlayer(), unit->config().Armor());
    }
    ~ArenaBenchWorld() {
        Engine::Engine::Shutdown();
        _window.reset();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    ArenaBenchWorld(const ArenaBenchWorld&) = delete;
    ArenaBenchWorld& operator=(const ArenaBenchWorld&) = delete;

    // Every player slot holds a ranged unit (levels 0 to 9 in turn).
    static nlohmann::json RangedPlayers() {
        nlohmann::json players = nlohmann::json::array();
        for (int slot = 0; slot < 15; ++slot) players.push_back({{"slot", slot}, {"id", std::to_string(10 + slot % 10)}});
        return players;
    }

private:
    std::filesystem::path _dir;
    std::unique_ptr<Engine::Window> _window;
};
