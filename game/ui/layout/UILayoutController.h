#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/groups/LayoutGroup.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// Switches the layout components below it on and off. A list lays itself out once with them on and
// then switches them off, so scrolling does not recompute layout every frame.
class UILayoutController : public Quorix::Framework::CachedComponent {
public:
    // Collects the layout components of its object and everything below it (inactive ones too).
    void GetComponents();
    // Fitters first, then elements, then groups, each list from last to first.
    void SetEnabled(bool enabled);
    // At the end of this frame: lays out every canvas now, switches the components, then calls
    // onComplete (which may be empty). Nothing when the controller is gone by then.
    void SetEnabledAfterOneFrame(bool enabled, std::function<void()> onComplete);

    const std::vector<Engine::Ref<Engine::LayoutGroup>>& layoutGroups() const { return _layoutGroups; }
    const std::vector<Engine::Ref<Engine::ContentSizeFitter>>& contentSizeFitters() const { return _contentSizeFitters; }

private:
    std::vector<Engine::Ref<Engine::LayoutElement>> _layoutElements;
    std::vector<Engine::Ref<Engine::LayoutGroup>> _layoutGroups;
    std::vector<Engine::Ref<Engine::ContentSizeFitter>> _contentSizeFitters;
};

}  // namespace Game
