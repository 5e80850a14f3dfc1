#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Content {

// The board's pooled effects and markers, drawn with particles and shapes.
class BoardEffects {
public:
    BoardEffects() = delete;

    static constexpr const char* s_merge = "Vfx.Merge";
    static constexpr const char* s_mergeHint = "Vfx.MergeHint";
    // The merge burst's own placement: a little above the slot's centre, around the new unit's body.
    static constexpr Engine::Vector3 s_mergeOffset{0.f, 0.25f, 0.f};

    static void Register();
    // The marker of the slot a dragged unit would land on.
    static Engine::GameObject* CreatePointer(Engine::Transform* parent);
};

}  // namespace Content
