/*
 * Indexes the authored unit lists by id when the singleton wakes, then answers static look-ups
 * from them. Awake passes the two ladders through Register, which stamps level and picture into
 * the shared configs, and the bosses straight to Add. Both dictionaries hold pointers into the
 * template vectors, so those vectors must not grow, shrink or be reassigned after Awake. Before a
 * registry exists, look-ups yield an empty ladder, nullptr or 0.
 */
#include "game/field/character/CharacterManager.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"

namespace Game {
namespace {
// GetAll returns a reference, so its empty answer needs an object that outlives the call.
const CharacterManager::Templates s_none;
}  // namespace

void CharacterManager::Awake() {
    ComponentSingleton::Awake();
    // A component that is not the accepted instance stops here, leaving its dictionaries empty and
    // the shared configs untouched.
    if (!isInstance()) return;
    Register(_characterMelee, _characterGUIMelee);
    Register(_characterRanged, _characterGUIRanged);
    for (const CharacterTemplate& boss : _characterBoss) Add(boss);
    _initOK = true;
}

void CharacterManager::Register(const Templates& templates, const Pictures& pictures) {
    for (std::size_t i = 0; i < templates.size(); ++i) {
        CharacterConfig& config = templates[i].config();
        // Written before Add, so a unit whose id is refused still has its level and stays
        // reachable through its ladder.
        config.SetLevel(static_cast<int>(i));
        // A ladder longer than its pictures shows the last picture for the top rungs.
        if (!pictures.empty()) config.SetGui(pictures[std::min(i, pictures.size() - 1)]);
        Add(templates[i]);
    }
}

void CharacterManager::Add(const CharacterTemplate& unit) {
    const std::string& id = unit.config().id();
    // The first holder of an id keeps it: melee goes before ranged, and ranged before bosses.
    if (!_characterDict.try_emplace(id, &unit).second) {
        // Formations name units by id, so a repeated one would make them ambiguous.
        Engine::Log::Error("CharacterManager: unit id '" + id + "' of template '" + unit.item() +
                           "' is already taken; the template is not registered");
        return;
    }
    _characterPoolDict.try_emplace(id, &unit.item());
}

// An empty registry made by an early look-up would outlive, and so replace, the authored one.
CharacterManager* CharacterManager::live() {
    return hasInstance() ? instance() : nullptr;
}

const CharacterManager::Templates& CharacterManager::GetAll(CharacterType type) {
    CharacterManager* registry = live();
    if (!registry) return s_none;
    switch (type) {
        case CharacterType::Melee:
            return registry->_characterMelee;
        case CharacterType::Ranged:
            return registry->_characterRanged;
        default:
            return s_none;
    }
}

const CharacterTemplate* CharacterManager::GetById(std::string_view id) {
    CharacterManager* registry = live();
    if (!registry) return nullptr;
    const auto it = registry->_characterDict.find(id);
    return it == registry->_characterDict.end() ? nullptr : it->second;
}

const std::string* CharacterManager::GetPoolById(std::string_view id) {
    CharacterManager* registry = live();
    if (!registry) return nullptr;
    const auto it = registry->_characterPoolDict.find(id);
    return it == registry->_characterPoolDict.end() ? nullptr : it->second;
}

const CharacterTemplate* CharacterManager::Get(CharacterType type, int levelIndex) {
    const Templates& ladder = GetAll(type);
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (levelIndex < 0 || levelIndex >= static_cast<int>(ladder.size())) return nullptr;
    return &ladder[static_cast<std::size_t>(levelIndex)];
}

int CharacterManager::GetCount(CharacterType type) {
    return static_cast<int>(GetAll(type).size());
}

}  // namespace Game
