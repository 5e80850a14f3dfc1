#pragma once

#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"

namespace Engine {
class RectTransform;
}

namespace Game {

// The screen canvas of the scene: screen-space effects are placed under it.
class UICanvas : public Quorix::Framework::CachedComponent {
public:
    // The last UICanvas created that still lives, or nullptr.
    static UICanvas* instance() { return s_instance.get(); }
    // Its rect transform, or nullptr without a live canvas.
    static Engine::RectTransform* transformCached();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<UICanvas> s_instance;
};

}  // namespace Game
