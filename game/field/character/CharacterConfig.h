#pragma once

#include <string>

#include "game/core/types/CharacterType.h"

namespace Game {

// The stats of one unit template, shared by every copy of that unit. Authored in the unit ladder
// files; a field a file leaves out keeps the default below. The registry writes `_level` and `_gui`
// once at start-up, so every later copy sees them.
class CharacterConfig {
public:
    // Global damage multipliers of the two ladders; nothing changes them.
    static constexpr float s_damageMelee = 1.f;
    static constexpr float s_damageRanged = 1.f;

    const std::string& id() const { return _id; }
    const std::string& nickname() const { return _name; }
    CharacterType type() const { return _type; }
    bool isBoss() const { return _isBoss; }
    float attackRange() const { return _attackRange; }
    void SetAttackRange(float value) { _attackRange = value; }
    float attackDamage() const { return _attackDamage; }
    void SetAttackDamage(float value) { _attackDamage = value; }
    // Seconds between two attacks.
    float attackRate() const { return _attackRate; }
    void SetAttackRate(float value) { _attackRate = value; }
    // Seconds from the start of an attack to its hit.
    float attackDelay() const { return _attackDelay; }
    // Pooled projectile or attack effect spawned per attack: a game-pool template name.
    const std::string& attackTemplate() const { return _attackTemplate; }
    float moveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float value) { _moveSpeed = value; }
    // Seconds a dying unit stays before it is removed.
    float dieDuration() const { return _dieDuration; }
    float health() const { return _health; }
    void SetHealth(float value) { _health = value; }
    float Armor() const { return armor; }
    void SetArmor(float value) { armor = value; }
    // Zero-based rung on its ladder.
    int level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    // Template name of the unit's menu picture.
    const std::string& gui() const { return _gui; }
    void SetGui(std::string gui) { _gui = std::move(gui); }
    // Rig kind the shop and encyclopedia draw the icon from.
    const std::string& icon() const { return _icon; }

    // The damage every hit deals: the ladder's multiplier applied; bosses deal their own damage.
    float attackDamageFinal() const;
    // Damage per second; 0 for a unit that never attacks.
    float dps() const { return _attackRate > 0.f ? _attackDamage / _attackRate : 0.f; }

    template <class V>
    void Fields(V& v) {
        v("_id", _id);
        v("_name", _name);
        v("_type", _type);
        v("_isBoss", _isBoss);
        v("_attackRange", _attackRange);
        v("_attackDamage", _attackDamage);
        v("_attackRate", _attackRate);
        v("_attackDelay", _attackDelay);
        v("_attackTemplate", _attackTemplate);
        v("_moveSpeed", _moveSpeed);
        v("_dieDuration", _dieDuration);
        v("_health", _health);
        v("armor", armor);
        v("_icon", _icon);
    }

private:
    std::string _id;
    std::string _name;
    CharacterType _type = CharacterType::Melee;
    bool _isBoss = false;
    float _attackRange = 1.f;
    float _attackDamage = 1.f;
    float _attackRate = 0.5f;
    float _attackDelay = 0.25f;
    std::string _attackTemplate;
    float _moveSpeed = 1.f;
    float _dieDuration = 1.f;
    float _health = 10.f;
    float armor = 0.f;
    int _level = 0;
    std::string _gui;
    std::string _icon;
};

}  // namespace Game
