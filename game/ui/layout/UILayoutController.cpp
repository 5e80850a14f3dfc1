/*
 * Gathers layout components into three lists of handles and switches them together. GetComponents
 * must run first, since SetEnabled touches only what was collected. The delayed variant waits for
 * the end of the frame, rebuilds the root canvases and then switches.
 */
#include "game/ui/layout/UILayoutController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "framework/timing/WaitHelper.h"

namespace Game {

namespace {

template <class T>
void Collect(const Engine::GameObject& root, std::vector<Engine::Ref<T>>& out) {
    std::vector<T*> found;
    if (T* own = root.GetComponent<T>()) found.push_back(own);
    root.GetComponentsInChildren(found, true);
    // Replaces the earlier list, so collecting again does not add duplicates.
    out.assign(found.begin(), found.end());
}

template <class T>
void Switch(const std::vector<Engine::Ref<T>>& list, bool enabled) {
    // Components destroyed since they were collected read as null and are skipped.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (T* component = it->get()) component->SetEnabled(enabled);
}

}  // namespace

void UILayoutController::GetComponents() {
    const Engine::GameObject& root = *cachedGameObject();
    Collect(root, _layoutElements);
    Collect(root, _layoutGroups);
    Collect(root, _contentSizeFitters);
}

void UILayoutController::SetEnabled(bool enabled) {
    Switch(_contentSizeFitters, enabled);
    Switch(_layoutElements, enabled);
    Switch(_layoutGroups, enabled);
}

void UILayoutController::SetEnabledAfterOneFrame(bool enabled, std::function<void()> onComplete) {
    Quorix::Framework::WaitHelper::AfterEndOfFrame(
        [this, enabled, onComplete = std::move(onComplete)] {
            std::vector<Engine::Canvas*> canvases;
            Engine::Canvas::GetRootCanvases(canvases);
            // The rebuild comes before the switch, so when layout is being turned off, the
            // components have placed everything one last time.
            for (Engine::Canvas* canvas : canvases)
                Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::From(canvas->transform()));
            SetEnabled(enabled);
            // Runs last, so the callback sees the final layout and the new enabled state.
            if (onComplete) onComplete();
        },
        this);
}

}  // namespace Game
