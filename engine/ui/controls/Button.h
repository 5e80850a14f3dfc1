#pragma once

#include "engine/app/ListenerList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/handlers/IPointerClickHandler.h"
#include "engine/input/handlers/IPointerDownHandler.h"
#include "engine/input/handlers/IPointerEnterHandler.h"
#include "engine/input/handlers/IPointerExitHandler.h"
#include "engine/input/handlers/IPointerUpHandler.h"
#include "engine/ui/controls/ColorBlock.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

class Graphic;

// Calls its listeners when tapped: pressed and released over it without dragging away. It takes no
// drags, so inside a scroll list the list scrolls. With the colour-tint transition its target graphic
// (by default the graphic on its object) is tinted for normal, highlighted, pressed and disabled.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    State currentState() const;

    // Add returns an id for Remove; Clear drops every listener.
    ListenerList<>& onClick() { return _onClick; }

    Transition transition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    Graphic* targetGraphic() const { return _targetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Color TintFor(State state) const;
    // Fades the target towards the current state's tint, once a frame; `instant` skips the fade.
    // Group changes are seen this way too: nothing tells a button its canvas group changed.
    void UpdateTint(bool instant);

    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    ListenerList<> _onClick;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
    Color _fadeFrom = Color::white();
    Color _fadeTo = Color::white();
    float _fadeElapsed = 0.f;
};

}  // namespace Engine
