#pragma once

namespace Engine {
class Transform;
}

namespace Content {

// The booster group of the battle screen: a row of the five booster buttons along the bottom
// ("BtnBoosterAttackSpeed", "BtnBoosterHealing", "BtnBoosterRocket", "BtnBoosterIce",
// "BtnBoosterKnockBack"), each with its icon, its count badge ("ObjCount") and its ad badge
// ("ObjAds"), and above them the free attack-speed button ("BoosterAttack") with its pointing hand.
class BoosterGroup {
public:
    BoosterGroup() = delete;

    static void Build(Engine::Transform* group);
};

}  // namespace Content
