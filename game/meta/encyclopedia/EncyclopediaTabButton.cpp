/*
 * Turns a press into a tab event and lets that event, not the press, set the look. Each button
 * hears the event, so the pressed one gains focus and the others lose it in the same way, also
 * when the popup posts its starting tab.
 */
#include "game/meta/encyclopedia/EncyclopediaTabButton.h"

#include "framework/events/StaticBus.h"
#include "game/core/events/meta/EventEncyclopediaTab.h"

namespace Game {

using Quorix::Framework::StaticBus;

void EncyclopediaTabButton::Awake() {
    UIButtonBase::Awake();
    StaticBus<EventEncyclopediaTab>::Subscribe(this, &EncyclopediaTabButton::StaticBus_EncyclopediaTab);
}

void EncyclopediaTabButton::OnDestroy() {
    StaticBus<EventEncyclopediaTab>::Unsubscribe(this, &EncyclopediaTabButton::StaticBus_EncyclopediaTab);
    UIButtonBase::OnDestroy();
}

void EncyclopediaTabButton::Button_OnClick() {
    StaticBus<EventEncyclopediaTab>::Post(EventEncyclopediaTab(_characterType));
}

void EncyclopediaTabButton::StaticBus_EncyclopediaTab(const EventEncyclopediaTab& e) {
    const bool chosen = e.characterType() == _characterType;
    if (Engine::GameObject* go = _objFocused.get()) go->SetActive(chosen);
    if (Engine::GameObject* go = _objNormal.get()) go->SetActive(!chosen);
}

}  // namespace Game
