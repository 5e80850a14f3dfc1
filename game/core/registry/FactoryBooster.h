/*
 * Holds booster tuning as a settings asset that code reads through static getters. Each getter
 * goes through asset(), so callers need no instance, and the values come from the loaded file or,
 * failing that, from the defaults written beside the fields. Fields pairs each value with its key
 * in the asset, and Limits gives numeric ranges under the same keys. A new value therefore needs a
 * member with a playable default, an entry in Fields and, where a range applies, one in Limits.
 */
#pragma once

#include "game/core/registry/GameAsset.h"

namespace Game {

// Booster tuning: starting counts and the strength of each booster.
class FactoryBooster final : public GameAsset<FactoryBooster> {
public:
    static int levelMin() { return asset()._levelMin; }
    static int attackSpeedFree() { return asset()._attackSpeedFree; }
    static float attackSpeedMultiple() { return asset()._attackSpeedMultiple; }
    static float attackSpeedDuration() { return asset()._attackSpeedDuration; }
    static int healingFree() { return asset()._healingFree; }
    // Fraction of the maximum health healed per second.
    static float healing() { return asset()._healingPerSecond; }
    static int rocketFree() { return asset()._rocketFree; }
    static float rocketDmg() { return asset()._rocketDamage; }
    static float rocketRad() { return asset()._rocketRadius; }
    // Part of the victim's maximum health added to the rocket's damage.
    static float damePercentHealthRocket() { return asset()._damePercentHealthRocket; }
    static int iceFree() { return asset()._iceFree; }
    // Getter, field and key differ here (iceDuration, _iceTime, iceTime), so a rename or a search
    // has to cover all three.
    static float iceDuration() { return asset()._iceTime; }
    static int knockBackFree() { return asset()._knockBackFree; }
    static float knockBackDuration() { return asset()._knockBackDuration; }
    // Reads _dameKnockBack, the flat part of the damage; the share of the victim's health has its
    // own getter below.
    static float KnockBackDmg() { return asset()._dameKnockBack; }
    static float dameKnockBackRadius() { return asset()._dameKnockBackRadius; }
    // Part of the victim's maximum health added to the knock-back damage.
    static float damePercentHealthKnockBack() { return asset()._damePercentHealthKnockBack; }

    template <class V>
    void Fields(V& v) {
        v("_levelMin", _levelMin);
        v("_attackSpeedFree", _attackSpeedFree);
        v("_attackSpeedMultiple", _attackSpeedMultiple);
        v("_attackSpeedDuration", _attackSpeedDuration);
        v("_healingFree", _healingFree);
        // No leading underscore in this key, unlike _healingFree above. Keys are plain text apart
        // from the member names, so renaming a member must leave its string as it is.
        v("healingPerSecond", _healingPerSecond);
        v("_rocketFree", _rocketFree);
        v("rocketDamage", _rocketDamage);
        v("rocketRadius", _rocketRadius);
        v("damePercentHealthRocket", _damePercentHealthRocket);
        v("_iceFree", _iceFree);
        v("iceTime", _iceTime);
        v("_knockBackFree", _knockBackFree);
        v("knockBackDuration", _knockBackDuration);
        v("dameKnockBack", _dameKnockBack);
        v("dameKnockBackRadius", _dameKnockBackRadius);
        v("damePercentHealthKnockBack", _damePercentHealthKnockBack);
    }

    // Counts of free boosters, seconds, fractions of health and world-unit radii.
    template <class L>
    static void Limits(L& l) {
        using F = FactoryBooster;
        l("_levelMin", &F::_levelMin, 0, 100000);
        l("_attackSpeedFree", &F::_attackSpeedFree, 0, 100000);
        l("_attackSpeedMultiple", &F::_attackSpeedMultiple, 0.f, 100.f);
        l("_attackSpeedDuration", &F::_attackSpeedDuration, 0.f, 600.f);
        l("_healingFree", &F::_healingFree, 0, 100000);
        // A fraction per second: 1 stands for the whole maximum health in one second.
        l("healingPerSecond", &F::_healingPerSecond, 0.f, 1.f);
        l("_rocketFree", &F::_rocketFree, 0, 100000);
        l("rocketDamage", &F::_rocketDamage, 0.f, 1e9f);
        l("rocketRadius", &F::_rocketRadius, 0.f, 50.f);
        l("damePercentHealthRocket", &F::_damePercentHealthRocket, 0.f, 1.f);
        l("_iceFree", &F::_iceFree, 0, 100000);
        l("iceTime", &F::_iceTime, 0.f, 600.f);
        l("_knockBackFree", &F::_knockBackFree, 0, 100000);
        l("knockBackDuration", &F::_knockBackDuration, 0.f, 600.f);
        l("dameKnockBack", &F::_dameKnockBack, 0.f, 1e9f);
        l("dameKnockBackRadius", &F::_dameKnockBackRadius, 0.f, 50.f);
    }

private:
    int _levelMin = 0;
    int _attackSpeedFree = 1;
    float _attackSpeedMultiple = 1.5f;
    float _attackSpeedDuration = 5.f;
    int _healingFree = 10;
    // At 0.2, a unit with 1000 maximum health regains 200 a second, so five seconds cover the full
    // amount.
    float _healingPerSecond = 0.2f;
    int _rocketFree = 10;
    float _rocketDamage = 500.f;
    float _rocketRadius = 1.f;
    // Added to the flat damage: with the defaults, a victim of 2000 maximum health faces 500 + 0.1
    // * 2000 = 700.
    float _damePercentHealthRocket = 0.1f;
    int _iceFree = 10;
    float _iceTime = 3.f;
    int _knockBackFree = 10;
    float _knockBackDuration = 1.f;
    float _dameKnockBack = 200.f;
    float _dameKnockBackRadius = 2.f;
    // Works like the rocket's share: a victim of 2000 maximum health faces 200 + 0.1 * 2000 = 400.
    float _damePercentHealthKnockBack = 0.1f;
};

}  // namespace Game
