#pragma once

#include "engine/core/Math.h"
#include "framework/data/SavedEngineTypes.h"
#include "game/core/registry/GameAsset.h"

namespace Game {

// Drawing materials. Our renderer draws unit pictures procedurally, so a material is the tint
// multiplied over the picture.
class FactoryMaterial final : public GameAsset<FactoryMaterial> {
public:
    // Laid over a unit picture the player has not unlocked yet.
    static Engine::Color encyclopediaCharacterLocked() { return asset()._encyclopediaCharacterLocked; }

    template <class V>
    void Fields(V& v) {
        v("_encyclopediaCharacterLocked", _encyclopediaCharacterLocked);
    }

    template <class L>
    static void Limits(L& l) {
        l("_encyclopediaCharacterLocked", &FactoryMaterial::_encyclopediaCharacterLocked, 0.f, 1.f);
    }

private:
    Engine::Color _encyclopediaCharacterLocked = Engine::Color::white();
};

}  // namespace Game
