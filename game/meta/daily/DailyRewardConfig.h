#pragma once

#include "game/core/types/CharacterData.h"
#include "game/meta/daily/DailyRewardType.h"

namespace Game {

// One step of the daily reward: coins or gems (`amount`), or one unit (`characterData`).
class DailyRewardConfig {
public:
    DailyRewardConfig() = default;
    DailyRewardConfig(DailyRewardType type, float amount, CharacterData characterData = {})
        : _type(type),
          _amount(amount),
          _characterType(characterData.type()),
          _characterLevel(characterData.level()) {}

    DailyRewardType type() const { return _type; }
    float amount() const { return _amount; }
    CharacterData characterData() const { return {_characterType, _characterLevel}; }
    // Coins and gems show their amount on the tile; a unit shows its stats instead.
    bool IsShowAmount() const { return _type == DailyRewardType::Coin || _type == DailyRewardType::Gem; }

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_amount", _amount);
        v("_characterType", _characterType);
        v("_characterLevel", _characterLevel);
    }

    template <class L>
    static void Limits(L& l) {
        l("_type", &DailyRewardConfig::_type, DailyRewardType::Coin, DailyRewardType::Gem);
        l("_amount", &DailyRewardConfig::_amount, 0.f, 1e9f);
        l("_characterType", &DailyRewardConfig::_characterType, CharacterType::Melee, CharacterType::Ranged);
        l("_characterLevel", &DailyRewardConfig::_characterLevel, 0, 1000);
    }

private:
    DailyRewardType _type = DailyRewardType::Coin;
    float _amount = 0.f;
    // The unit of a Character step, kept as two plain fields so the settings file stays flat.
    CharacterType _characterType = CharacterType::Melee;
    int _characterLevel = 0;
};

}  // namespace Game
