#pragma once

#include <string>
#include <vector>

#include "game/core/pool/GamePoolConfig.h"
#include "game/field/character/CharacterManager.h"

namespace Content {

// The game's units, read from the ladder files in assets/Units/: a world template per unit
// ("Unit.<rig>", a pooled battle unit) and a menu picture per ladder unit ("UnitGUI.<rig>"). The
// configs are made once per registration and shared by every copy and every registry built from it.
class UnitCatalogue {
public:
    UnitCatalogue() = delete;

    // Reads the ladders and registers the templates.
    static void Register();

    static const Game::CharacterManager::Templates& melee() { return s_melee; }
    static const Game::CharacterManager::Templates& ranged() { return s_ranged; }
    static const Game::CharacterManager::Templates& boss() { return s_boss; }
    static const Game::CharacterManager::Pictures& guiMelee() { return s_guiMelee; }
    static const Game::CharacterManager::Pictures& guiRanged() { return s_guiRanged; }

    // The home screen's wanderer: the first melee unit as an IdleCharacter, under `name`.
    static void RegisterWanderer(const char* name);

    // Every unit template as a game-pool entry of the scene.
    static void AddPoolConfigs(std::vector<Game::GamePoolConfig>& configs);
    // A registry of these units, to be placed in a scene.
    static Game::CharacterManager* AddRegistry(Engine::GameObject& object);

private:
    static Game::CharacterManager::Templates RegisterLadder(const char* file,
                                                            Game::CharacterManager::Pictures* pictures);

    static inline Game::CharacterManager::Templates s_melee;
    static inline Game::CharacterManager::Templates s_ranged;
    static inline Game::CharacterManager::Templates s_boss;
    static inline Game::CharacterManager::Pictures s_guiMelee;
    static inline Game::CharacterManager::Pictures s_guiRanged;
};

}  // namespace Content
