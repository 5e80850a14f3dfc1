/*
 * Turns each press into a focus-stop event on the static bus, without checking whether a highlight
 * is up.
 */
#include "game/meta/shop/ShopButtonOpen.h"

#include "framework/events/StaticBus.h"
#include "game/core/events/meta/EventTutorialFocusStop.h"

namespace Game {

void ShopButtonOpen::Button_OnClick() {
    Quorix::Framework::StaticBus<EventTutorialFocusStop>::Post(EventTutorialFocusStop());
}

}  // namespace Game
