#pragma once

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// The menu picture of a unit (shop, encyclopedia, popups): a skeleton figure on a canvas.
class CharacterGUI final : public Quorix::Framework::CachedComponent {
public:
    // Our figures are drawn procedurally, so a drawing material is the tint laid over the figure
    // (the locked-unit material greys it out).
    void SetMaterial(Engine::Color material);
    // Loops the figure's "Dance" clip on track 0.
    void PlayDance();

private:
    Engine::SkeletonGraphic* graphic();

    Engine::Ref<Engine::SkeletonGraphic> _graphic;
};

}  // namespace Game
