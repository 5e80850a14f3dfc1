#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// The dimming cover of the level tutorials: four panes over the whole canvas around one clear hole.
// The panes catch every touch, so only what lies under the hole can be pressed or dragged.
class TutorialCover : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template: the top, bottom, left and right panes (stretched rects of its object).
    void SetPanes(std::array<Engine::RectTransform*, 4> panes);

    // Shows the cover with the hole at `hole` (canvas space: top-left origin, y down).
    void Show(const Engine::Rect& hole);
    void Hide();
    bool isShown() const;
    const Engine::Rect& hole() const { return _hole; }

private:
    static void Place(Engine::RectTransform* pane, float x, float y, float width, float height);

    std::array<Engine::Ref<Engine::RectTransform>, 4> _panes;
    Engine::Rect _hole;
};

}  // namespace Game
