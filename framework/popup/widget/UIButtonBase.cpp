#include "framework/popup/widget/UIButtonBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/controls/Button.h"

namespace Quorix::Framework {

void UIButtonBase::Awake() {
    _button = GetComponentInChildren<Engine::Button>(true);
    if (Engine::Button* button = _button.get())
        _clickListener = button->onClick().Add([this] { Button_OnClick(); });
    else
        Engine::Log::Error("UIButtonBase: '" + name() + "' has no button");
}

void UIButtonBase::OnDestroy() {
    // The button may sit on a child that outlives this component.
    if (Engine::Button* button = _button.get()) button->onClick().Remove(_clickListener);
}

}  // namespace Quorix::Framework
