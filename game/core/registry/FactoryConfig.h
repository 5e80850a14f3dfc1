/*
 * Holds the general tuning as one settings asset, read through static getters that go through
 * asset(). Fields visits each member under its key, handing eases to the codec in SavedEase.h and
 * mission groups to their own Fields. Limits covers the plain numbers, vectors and colours, while
 * eases and mission groups are left out of it. The member initialisers matter too, because they
 * are what the getters return when no asset could be loaded.
 */
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/ease/Ease.h"
#include "framework/data/SavedEngineTypes.h"
#include "game/core/registry/GameAsset.h"
#include "game/core/registry/MissionConfigGroup.h"
#include "game/core/registry/SavedEase.h"

namespace Game {

// General tuning: vibration pacing, popup gates, floating damage numbers, coin factors, missions.
class FactoryConfig final : public GameAsset<FactoryConfig> {
public:
    // Shortest time between two hit vibrations, seconds.
    static float vibrationHitRate() { return asset()._vibrationHitRate; }
    // Level numbers (one-based) after which the rating popup may open.
    static const std::vector<int>& ratingLevel() { return asset()._ratingLevel; }
    // Lowest level number at which the daily reward opens by itself.
    static int dailyRewardLevelMin() { return asset()._dailyRewardLevelMin; }

    // Vectors, colours and eases are returned by value, so a caller can keep its copy; the lists
    // in this class come back as references instead.
    static Engine::Vector2 textDamageFontSize() { return asset()._textDamageFontSize; }
    static Engine::Vector2 textDamageFontAmount() { return asset()._textDamageFontAmount; }
    static Engine::Color textDamagePlayerColor() { return asset()._textDamagePlayerColor; }
    static Engine::Color textDamageEnemyColor() { return asset()._textDamageEnemyColor; }
    static float textDamageRandomRadius() { return asset()._textDamageRandomRadius; }
    static float textDamageFloatHeight() { return asset()._textDamageFloatHeight; }
    static float textDamageFloatDuration() { return asset()._textDamageFloatDuration; }
    static Engine::Ease textDamageFloatEase() { return asset()._textDamageFloatEase; }
    static float textDamageFadeInDuration() { return asset()._textDamageFadeInDuration; }
    static Engine::Ease textDamageFadeInEase() { return asset()._textDamageFadeInEase; }
    static float textDamageFadeOutDelay() { return asset()._textDamageFadeOutDelay; }
    static float textDamageFadeOutDuration() { return asset()._textDamageFadeOutDuration; }

    // Coin factor of a battle when the player's best unit level is above, equal to or below the
    // enemy's best.
    static float coinEarnMultipleLevelAhead() { return asset()._coinEarnMultipleLevelAhead; }
    static float coinEarnMultipleLevelEqual() { return asset()._coinEarnMultipleLevelEqual; }
    static float coinEarnMultipleLevelBehind() { return asset()._coinEarnMultipleLevelBehind; }
    // Factor of the home screen's reward drop.
    static float coinHomeGiftMultiple() { return asset()._coinHomeGiftMultiple; }

    // The reference points into the asset and copies nothing. Fetch it again after a world is torn
    // down, since asset() then resolves anew.
    static const std::vector<MissionConfigGroup>& missionGroups() { return asset()._missionConfigGroups; }

    template <class V>
    void Fields(V& v) {
        v("_vibrationHitRate", _vibrationHitRate);
        v("_ratingLevel", _ratingLevel);
        v("_dailyRewardLevelMin", _dailyRewardLevelMin);
        v("_textDamageFontSize", _textDamageFontSize);
        v("_textDamageFontAmount", _textDamageFontAmount);
        v("_textDamagePlayerColor", _textDamagePlayerColor);
        v("_textDamageEnemyColor", _textDamageEnemyColor);
        v("_textDamageRandomRadius", _textDamageRandomRadius);
        v("_textDamageFloatHeight", _textDamageFloatHeight);
        v("_textDamageFloatDuration", _textDamageFloatDuration);
        // Stored through the Ease specialisation in SavedEase.h, which has to be included before
        // this template is instantiated; the asset may hold a name such as OutQuad or an integer.
        v("_textDamageFloatEase", _textDamageFloatEase);
        v("_textDamageFadeInDuration", _textDamageFadeInDuration);
        v("_textDamageFadeInEase", _textDamageFadeInEase);
        v("_textDamageFadeOutDelay", _textDamageFadeOutDelay);
        v("_textDamageFadeOutDuration", _textDamageFadeOutDuration);
        v("_coinEarnMultipleLevelAhead", _coinEarnMultipleLevelAhead);
        v("_coinEarnMultipleLevelEqual", _coinEarnMultipleLevelEqual);
        v("_coinEarnMultipleLevelBehind", _coinEarnMultipleLevelBehind);
        v("_coinHomeGiftMultiple", _coinHomeGiftMultiple);
        // Nested data: a group visits its configs, and each config visits its own keys, so the
        // layout of a mission is changed in MissionConfig and not here.
        v("_missionConfigGroups", _missionConfigGroups);
    }

    // Level numbers are one-based; times in seconds; damage-number sizes and offsets in world units.
    template <class L>
    static void Limits(L& l) {
        using F = FactoryConfig;
        l("_vibrationHitRate", &F::_vibrationHitRate, 0.f, 60.f);
        // The bounds apply to level numbers in the list, not to its length; they start at 1
        // because level numbers are one-based.
        l("_ratingLevel", &F::_ratingLevel, 1, 100000);
        l("_dailyRewardLevelMin", &F::_dailyRewardLevelMin, 1, 100000);
        l("_textDamageFontSize", &F::_textDamageFontSize, 0.f, 10.f);
        // Reaches 1e12 where the font size above stops at 10, because these are amounts and not
        // lengths in world units.
        l("_textDamageFontAmount", &F::_textDamageFontAmount, 0.f, 1e12f);
        // Colour channels run from 0 to 1, not from 0 to 255.
        l("_textDamagePlayerColor", &F::_textDamagePlayerColor, 0.f, 1.f);
        l("_textDamageEnemyColor", &F::_textDamageEnemyColor, 0.f, 1.f);
        l("_textDamageRandomRadius", &F::_textDamageRandomRadius, 0.f, 10.f);
        // The one range here that goes below zero, so a damage number may be authored to drift
        // downwards.
        l("_textDamageFloatHeight", &F::_textDamageFloatHeight, -10.f, 10.f);
        l("_textDamageFloatDuration", &F::_textDamageFloatDuration, 0.f, 10.f);
        // The float ease has no entry before this line, nor has the fade-in ease after it: an ease
        // is a choice and not a quantity, and its decoder already refuses unknown names and
        // numbers.
        l("_textDamageFadeInDuration", &F::_textDamageFadeInDuration, 0.f, 10.f);
        l("_textDamageFadeOutDelay", &F::_textDamageFadeOutDelay, 0.f, 10.f);
        l("_textDamageFadeOutDuration", &F::_textDamageFadeOutDuration, 0.f, 10.f);
        // Factors and not fractions, so values above 1 are valid and raise the coins earned.
        l("_coinEarnMultipleLevelAhead", &F::_coinEarnMultipleLevelAhead, 0.f, 1000.f);
        l("_coinEarnMultipleLevelEqual", &F::_coinEarnMultipleLevelEqual, 0.f, 1000.f);
        l("_coinEarnMultipleLevelBehind", &F::_coinEarnMultipleLevelBehind, 0.f, 1000.f);
        l("_coinHomeGiftMultiple", &F::_coinHomeGiftMultiple, 0.f, 1000.f);
    }

private:
    // A gap in seconds despite its name: 0.2 allows at most five hit vibrations a second, and a
    // larger value means fewer.
    float _vibrationHitRate = 0.2f;
    // Empty unless the asset fills it, so the default tuning names no level for the rating popup.
    std::vector<int> _ratingLevel;
    int _dailyRewardLevelMin = 3;
    Engine::Vector2 _textDamageFontSize;
    Engine::Vector2 _textDamageFontAmount;
    Engine::Color _textDamagePlayerColor = Engine::Color::white();
    Engine::Color _textDamageEnemyColor = Engine::Color::white();
    float _textDamageRandomRadius = 0.f;
    float _textDamageFloatHeight = 0.f;
    float _textDamageFloatDuration = 0.f;
    // Unset is only the starting value until the asset names an ease; the fade-in ease below
    // starts the same way.
    Engine::Ease _textDamageFloatEase = Engine::Ease::Unset;
    float _textDamageFadeInDuration = 0.f;
    Engine::Ease _textDamageFadeInEase = Engine::Ease::Unset;
    float _textDamageFadeOutDelay = 0.f;
    float _textDamageFadeOutDuration = 0.f;
    // With these defaults, a battle worth 100 coins before the factor gives 75 when the player is
    // ahead, 85 when level and 200 when behind.
    float _coinEarnMultipleLevelAhead = 0.75f;
    float _coinEarnMultipleLevelEqual = 0.85f;
    float _coinEarnMultipleLevelBehind = 2.f;
    float _coinHomeGiftMultiple = 0.5f;
    // Empty by default, so without a loaded asset there are no missions to draw from.
    std::vector<MissionConfigGroup> _missionConfigGroups;
};

}  // namespace Game
