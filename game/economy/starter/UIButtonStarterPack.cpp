/*
 * Keeps the button's visibility in step with the saved pack flag, from subscription in Awake to
 * release in OnDestroy.
 */
#include "game/economy/starter/UIButtonStarterPack.h"

#include "engine/core/GameObject.h"
#include "game/core/data/DataShop.h"

namespace Game {

void UIButtonStarterPack::Awake() {
    UIButtonOpenPopup::Awake();
    _subscribed = &DataShop::packStarter();
    _subscribed->eventValueChanged.Subscribe(this, &UIButtonStarterPack::PackStarter_EventValueChanged);
}

void UIButtonStarterPack::Start() {
    // Applies the current value by hand, so a pack taken earlier hides the button without waiting
    // for a change.
    PackStarter_EventValueChanged(DataShop::packStarter().value());
}

void UIButtonStarterPack::OnDestroy() {
    if (_subscribed)
        _subscribed->eventValueChanged.Unsubscribe(this, &UIButtonStarterPack::PackStarter_EventValueChanged);
    UIButtonOpenPopup::OnDestroy();
}

void UIButtonStarterPack::PackStarter_EventValueChanged(const bool& taken) {
    gameObject()->SetActive(!taken);
}

}  // namespace Game
