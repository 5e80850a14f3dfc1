#pragma once

#include "game/core/registry/GameAsset.h"

namespace Game {

// Unit tuning: the purchase price rule, coins per damage and health-bar pacing.
class FactoryCharacter final : public GameAsset<FactoryCharacter> {
public:
    // Coin price of the first unit bought, before the extra term.
    static float priceBase() { return asset()._priceBase; }
    // Added per unit of that kind already bought.
    static float priceIncrease() { return asset()._priceIncrease; }
    // A second increment, applied to (purchases - 1).
    static float priceIncreaseExtra() { return asset()._priceIncreaseExtra; }
    static float coinPerDamage() { return asset()._coinPerDamage; }
    // Coin factor of the new-unit popup reward.
    static float newCharacterCoinMultiple() { return asset()._newCharacterCoinMultiple; }
    // Seconds before the lagging part of a health bar follows, and how long it takes.
    static float healthBarSubDelay() { return asset()._healthBarSubDelay; }
    static float healthBarDuration() { return asset()._healthBarDuration; }

    template <class V>
    void Fields(V& v) {
        v("_priceBase", _priceBase);
        v("_priceIncrease", _priceIncrease);
        v("_priceIncreaseExtra", _priceIncreaseExtra);
        v("_coinPerDamage", _coinPerDamage);
        v("_newCharacterCoinMultiple", _newCharacterCoinMultiple);
        v("_healthBarSubDelay", _healthBarSubDelay);
        v("_healthBarDuration", _healthBarDuration);
    }

    template <class L>
    static void Limits(L& l) {
        using F = FactoryCharacter;
        l("_priceBase", &F::_priceBase, 0.f, 1e9f);
        l("_priceIncrease", &F::_priceIncrease, 0.f, 1e9f);
        l("_priceIncreaseExtra", &F::_priceIncreaseExtra, 0.f, 1e9f);
        l("_coinPerDamage", &F::_coinPerDamage, 0.f, 1e6f);
        l("_newCharacterCoinMultiple", &F::_newCharacterCoinMultiple, 0.f, 1000.f);
        l("_healthBarSubDelay", &F::_healthBarSubDelay, 0.f, 10.f);
        l("_healthBarDuration", &F::_healthBarDuration, 0.f, 10.f);
    }

private:
    float _priceBase = 160.f;
    float _priceIncrease = 0.f;
    float _priceIncreaseExtra = 0.f;
    float _coinPerDamage = 5.f;
    float _newCharacterCoinMultiple = 2.f;
    float _healthBarSubDelay = 0.2f;
    float _healthBarDuration = 0.3f;
};

}  // namespace Game
