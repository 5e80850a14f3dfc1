/*
 * Keeps the scene's current canvas in one static handle, taken in Awake and given up in OnDestroy.
 */
#include "game/ui/canvas/UICanvas.h"

#include "engine/core/Log.h"
#include "engine/ui/core/RectTransform.h"

namespace Game {

Engine::RectTransform* UICanvas::transformCached() {
    UICanvas* canvas = s_instance.get();
    return canvas ? Engine::RectTransform::From(canvas->cachedTransform()) : nullptr;
}

void UICanvas::Awake() {
    s_instance = this;
    if (!Engine::RectTransform::From(cachedTransform()))
        Engine::Log::Error("UICanvas: '" + name() + "' is not a UI object");
}

void UICanvas::OnDestroy() {
    // A newer canvas may already have replaced this one, and its entry must survive.
    if (s_instance == this) s_instance.Reset();
}

}  // namespace Game
