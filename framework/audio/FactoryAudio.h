/*
 * Gives static access to a fixed set of sound configs held in one shared object. Each accessor
 * goes through Get, which picks the loaded asset or a default-constructed stand-by, and returns a
 * reference to one private member. Fields shows the same members to a visitor under text names. A
 * new role therefore needs three matching entries: the member, its accessor and its line in
 * Fields.
 */
#pragma once

#include "framework/audio/AudioConfig.h"
#include "framework/singleton/AssetSingleton.h"

namespace Quorix::Framework {

// Every sound of the game by its role, authored in the settings asset. While the asset is missing
// (a logged error) every role plays nothing.
class FactoryAudio final : public AssetSingleton<FactoryAudio> {
public:
    // The accessors return references into the object Get resolved, not copies. AudioScript keeps
    // the address of the config it plays, so a temporary copy would leave it with a dangling
    // pointer.
    static const AudioConfig& uiButtonClick() { return Get()._uiButtonClick; }
    static const AudioConfig& uiButtonBuyCharacter() { return Get()._uiButtonBuyCharacter; }
    // Where the member has no leading underscore, the accessor needs another spelling, here a
    // capital letter, because a class cannot give a function and a data member the same name.
    static const AudioConfig& UiOpenBox() { return Get().uiOpenBox; }
    static const AudioConfig& battleStart() { return Get()._battleStart; }
    static const AudioConfig& battleResultSpin() { return Get()._battleResultSpin; }
    static const AudioConfig& battleResultWin() { return Get()._battleResultWin; }
    static const AudioConfig& battleResultLose() { return Get()._battleResultLose; }
    static const AudioConfig& WarningBoss() { return Get().warningBoss; }
    static const AudioConfig& BattleEndWave1() { return Get().battleEndWave1; }
    static const AudioConfig& BattleEndWave2() { return Get().battleEndWave2; }
    static const AudioConfig& BattleEndWave3() { return Get().battleEndWave3; }
    static const AudioConfig& BattleBoss() { return Get().battleBoss; }
    static const AudioConfig& BattleBossWin() { return Get().battleBossWin; }
    static const AudioConfig& newCharacter() { return Get()._newCharacter; }
    static const AudioConfig& characterMeleeAttack() { return Get()._characterMeleeAttack; }
    static const AudioConfig& characterRangedAttack() { return Get()._characterRangedAttack; }
    static const AudioConfig& AttackId3() { return Get().attackId3; }
    static const AudioConfig& AttackId4() { return Get().attackId4; }
    static const AudioConfig& AttackId5() { return Get().attackId5; }
    static const AudioConfig& AttackId6() { return Get().attackId6; }
    static const AudioConfig& characterRangedBulletHit() { return Get()._characterRangedBulletHit; }
    static const AudioConfig& fieldMerge() { return Get()._fieldMerge; }
    static const AudioConfig& boosterAttackSpeed() { return Get()._boosterAttackSpeed; }
    // This accessor and the next three drop the Booster suffix that their members and their names
    // in Fields carry.
    static const AudioConfig& health() { return Get().healthBooster; }
    static const AudioConfig& ice() { return Get().iceBooster; }
    static const AudioConfig& knockBack() { return Get().knockBackBooster; }
    static const AudioConfig& rocket() { return Get().rocketBooster; }
    static const AudioConfig& EnemyDie() { return Get().enemyDie; }
    static const AudioConfig& Boss0Die() { return Get().boss0Die; }

    // Calls the visitor once per member with its name and a reference. It is not const, so a
    // visitor can fill the members as well as read them. A member left out here stays invisible to
    // visitors.
    template <class V>
    void Fields(V& v) {
        // The text matches the member's spelling exactly, leading underscore included. Visitors
        // find a value by this text, so renaming a member and its text together also changes the
        // name that stored data has to use.
        v("_uiButtonClick", _uiButtonClick);
        v("_uiButtonBuyCharacter", _uiButtonBuyCharacter);
        v("uiOpenBox", uiOpenBox);
        v("_battleStart", _battleStart);
        v("_battleResultSpin", _battleResultSpin);
        v("_battleResultWin", _battleResultWin);
        v("_battleResultLose", _battleResultLose);
        v("warningBoss", warningBoss);
        v("battleEndWave1", battleEndWave1);
        v("battleEndWave2", battleEndWave2);
        v("battleEndWave3", battleEndWave3);
        v("battleBoss", battleBoss);
        v("battleBossWin", battleBossWin);
        v("_newCharacter", _newCharacter);
        v("_characterMeleeAttack", _characterMeleeAttack);
        v("_characterRangedAttack", _characterRangedAttack);
        v("attackId3", attackId3);
        v("attackId4", attackId4);
        v("attackId5", attackId5);
        v("attackId6", attackId6);
        v("_characterRangedBulletHit", _characterRangedBulletHit);
        v("_fieldMerge", _fieldMerge);
        v("_boosterAttackSpeed", _boosterAttackSpeed);
        v("healthBooster", healthBooster);
        v("iceBooster", iceBooster);
        v("knockBackBooster", knockBackBooster);
        v("rocketBooster", rocketBooster);
        v("enemyDie", enemyDie);
        v("boss0Die", boss0Die);
    }

private:
    // Returns a reference that is valid even without an asset, which is why the accessors use it
    // with no check. The choice is remembered until the engine's shutdown hook clears it.
    static const FactoryAudio& Get();

    // Default construction matters for these members: it supplies the values used when no asset is
    // found.
    AudioConfig _uiButtonClick;
    AudioConfig _uiButtonBuyCharacter;
    AudioConfig uiOpenBox;
    AudioConfig _battleStart;
    AudioConfig _battleResultSpin;
    AudioConfig _battleResultWin;
    AudioConfig _battleResultLose;
    AudioConfig warningBoss;
    AudioConfig battleEndWave1;
    AudioConfig battleEndWave2;
    AudioConfig battleEndWave3;
    AudioConfig battleBoss;
    AudioConfig battleBossWin;
    AudioConfig _newCharacter;
    AudioConfig _characterMeleeAttack;
    AudioConfig _characterRangedAttack;
    AudioConfig attackId3;
    AudioConfig attackId4;
    AudioConfig attackId5;
    AudioConfig attackId6;
    AudioConfig _characterRangedBulletHit;
    AudioConfig _fieldMerge;
    AudioConfig _boosterAttackSpeed;
    AudioConfig healthBooster;
    AudioConfig iceBooster;
    AudioConfig knockBackBooster;
    AudioConfig rocketBooster;
    AudioConfig enemyDie;
    AudioConfig boss0Die;
};

}  // namespace Quorix::Framework
