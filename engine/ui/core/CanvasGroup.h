#pragma once

#include "engine/core/Component.h"

namespace Engine {

class Transform;

// Fades and gates a whole subtree. Nested groups multiply alpha and AND interactable and
// blocksRaycasts, up to a group that ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    // Buttons below take no presses while false (they still block what is behind them).
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }  // read live: no redraw
    // While false, raycasts pass through the subtree to whatever is behind it.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // The combined values for an object, from the enabled groups on it and above.
    static float AlphaOf(const Transform* t);
    static bool InteractableOf(const Transform* t);
    static bool BlocksRaycastsOf(const Transform* t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
