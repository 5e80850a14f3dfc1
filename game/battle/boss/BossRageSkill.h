#pragma once

#include <string>
#include <utility>

#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"
#include "game/battle/character/CharacterAnimation.h"
#include "game/field/character/CharacterConfig.h"

namespace Game {

class Character;

enum class BossState { Normal = 0, Rage = 1 };

// A boss that flies into a rage at low health: it stops for its rage clip, then hits harder, walks
// faster and waits longer between blows, in its rage skin, until it leaves the battle.
class BossRageSkill final : public Quorix::Framework::CachedComponent {
public:
    struct Settings {
        // Fraction of max health at or under which the rage starts.
        float rageAt = 0.3f;
        float addRageAttackDamage = 1.f;
        // Negative: the wait between blows grows.
        float addRageAttackSpeed = -0.5f;
        float addRageMoveSpeed = 1.f;
        CharacterAnimation::Config rageConfig{"rage"};
        std::string normalSkin = "default";
        std::string rageSkin = "rage";
    };

    explicit BossRageSkill(const Settings& settings) : _settings(settings) {}

    BossState state() const { return _state; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void EnterRage();
    void SetSkin(const std::string& skin);

    Settings _settings;
    Engine::Ref<Character> _character;
    BossState _state = BossState::Normal;
    // Both copied once: the unit's config is its template's, shared by every copy, so the rage is
    // written over it and taken back when the boss leaves (one boss of a kind fights at a time).
    CharacterConfig _defaultConfig;
    CharacterConfig _configRage;
    bool _started = false;
    Engine::Tween _tween;
};

}  // namespace Game
