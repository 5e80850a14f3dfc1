#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/CachedComponent.h"

namespace Quorix::Framework {

// Base of the game's buttons: finds its button (on its own object, else the first below it) when
// created and answers its clicks with Button_OnClick.
class UIButtonBase : public CachedComponent {
public:
    Engine::Button* button() const { return _button.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void Button_OnClick() {}

private:
    Engine::Ref<Engine::Button> _button;
    int _clickListener = 0;
};

}  // namespace Quorix::Framework
