#pragma once

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/core/RectTransform.h"
// After RectTransform.h: its inline setters need the complete type.
#include "engine/ui/controls/ScrollRect.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// Keeps a long scroll list cheap: each entry under the watched parent is active only while it shows
// in the list's viewport, judged again whenever the list scrolls.
class UIScrollRectOptimize : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the first frame.
    void SetScrollRect(Engine::ScrollRect* scrollRect) { _scrollRect = scrollRect; }
    void SetTargetParent(Engine::Transform* parent) { _targetParent = parent; }
    void SetInitAutomatically(bool automatically) { _initAutomatically = automatically; }

    // Takes the entries active now as the ones to watch, switches itself on and applies visibility.
    // The viewport is measured again each time: a list built while its popup still scales in would
    // otherwise keep a viewport of the wrong size.
    void Construct();

    const std::vector<Engine::Ref<Engine::GameObject>>& children() const { return _children; }
    // The entry's rect overlaps the viewport's inside (touching an edge is not enough). Not "a
    // corner strictly inside": that hides entries as wide as the list, or taller than it, while
    // they are on screen.
    static bool IsVisible(const std::array<Engine::Vector2, 4>& corners, const std::array<Engine::Vector2, 4>& viewport);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ScrollRect_OnValueChanged();
    void ApplyVisibility();

    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::Transform> _targetParent;
    bool _initAutomatically = true;
    std::array<Engine::Vector2, 4> _viewportWorldCorners{};
    std::array<Engine::Vector2, 4> _rectWorldConers{};
    std::vector<Engine::Ref<Engine::GameObject>> _children;
    int _scrollListener = 0;
};

}  // namespace Game
