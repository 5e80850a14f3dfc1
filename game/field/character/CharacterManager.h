#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/singleton/ComponentSingleton.h"
#include "game/core/types/CharacterData.h"
#include "game/field/character/CharacterTemplate.h"

namespace Game {

// The unit registry: the melee and ranged ladders (entry i is level index i), the bosses, and the
// look-up of any of them by id. Built once when created and kept across scenes; it writes each
// ladder unit's level and menu picture into its shared config.
class CharacterManager final : public Quorix::Framework::ComponentSingleton<CharacterManager> {
public:
    using Templates = std::vector<CharacterTemplate>;
    using Pictures = std::vector<std::string>;

    CharacterManager() = default;
    CharacterManager(Templates characterMelee, Templates characterRanged, Templates characterBoss,
                     Pictures characterGUIMelee, Pictures characterGUIRanged)
        : _characterMelee(std::move(characterMelee)),
          _characterRanged(std::move(characterRanged)),
          _characterBoss(std::move(characterBoss)),
          _characterGUIMelee(std::move(characterGUIMelee)),
          _characterGUIRanged(std::move(characterGUIRanged)) {}

    // The ladder of a kind; empty for Boss.
    static const Templates& GetAll(CharacterType type);
    // Over melee, ranged and boss units; nullptr when no unit has the id.
    static const CharacterTemplate* GetById(std::string_view id);
    // The unit's game-pool item; nullptr when no unit has the id.
    static const std::string* GetPoolById(std::string_view id);
    static const CharacterTemplate* Get(const CharacterData& data) { return Get(data.type(), data.level()); }
    // nullptr outside the ladder and for Boss.
    static const CharacterTemplate* Get(CharacterType type, int levelIndex);
    // Rungs of the ladder; 0 for Boss. Merging stops at the last one.
    static int GetCount(CharacterType type);

    bool initOK() const { return _initOK; }

protected:
    void Awake() override;

private:
    // The registry once it has woken; nullptr before (a look-up never creates one).
    static CharacterManager* live();
    void Register(const Templates& templates, const Pictures& pictures);
    void Add(const CharacterTemplate& unit);

    Templates _characterMelee;
    Templates _characterRanged;
    Templates _characterBoss;
    Pictures _characterGUIMelee;
    Pictures _characterGUIRanged;
    std::map<std::string, const CharacterTemplate*, std::less<>> _characterDict;
    std::map<std::string, const std::string*, std::less<>> _characterPoolDict;
    bool _initOK = false;
};

}  // namespace Game
