/*
 * Builds the unit list and keeps it in step with the chosen tab. Start creates the entries for
 * both kinds and posts the starting tab; the popup hears that event through its own handler, as it
 * hears a press on a tab button, and Construct then redoes the layout. Layout controller and
 * scroll optimiser take turns: the first places the entries while the second is off, then they
 * swap.
 */
#include "game/meta/encyclopedia/EncyclopediaPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "game/core/events/meta/EventEncyclopediaTab.h"
#include "game/field/character/CharacterManager.h"
#include "game/meta/encyclopedia/EncyclopediaItem.h"
#include "game/ui/canvas/UITemplate.h"
#include "game/ui/layout/UILayoutController.h"
#include "game/ui/layout/UIScrollRectOptimize.h"

namespace Game {

using Quorix::Framework::StaticBus;

void EncyclopediaPopup::Awake() {
    StaticBus<EventEncyclopediaTab>::Subscribe(this, &EncyclopediaPopup::StaticBus_EncyclopediaTab);
}

void EncyclopediaPopup::OnDestroy() {
    StaticBus<EventEncyclopediaTab>::Unsubscribe(this, &EncyclopediaPopup::StaticBus_EncyclopediaTab);
    // The listener captures this object, so it must not stay behind on the popup behaviour.
    if (auto* popup = GetComponent<Quorix::Framework::UIPopupBehaviour>()) popup->onShow().Remove(_showListener);
}

void EncyclopediaPopup::Start() {
    _uiLayoutController = GetComponent<UILayoutController>();
    _uiScrollRectOptimize = GetComponent<UIScrollRectOptimize>();
    if (UILayoutController* layout = _uiLayoutController.get()) layout->SetEnabled(true);
    if (UIScrollRectOptimize* optimize = _uiScrollRectOptimize.get()) optimize->SetEnabled(false);
    Engine::Transform* root = _itemRoot.get();
    if (!root) Engine::Log::Error("EncyclopediaPopup: '" + name() + "' has no item root");
    for (CharacterType type : {CharacterType::Melee, CharacterType::Ranged}) {
        for (const CharacterTemplate& unit : CharacterManager::GetAll(type)) {
            Engine::GameObject* go = root ? UITemplate::Instantiate(_itemTemplate, root) : nullptr;
            auto* item = go ? go->GetComponent<EncyclopediaItem>() : nullptr;
            if (!item) continue;
            item->Construct(unit);
            go->SetActive(type == _tab);
            _items.emplace_back(item);
        }
    }
    // Posted only after the list is filled, because the handlers toggle entries that must exist by
    // then; it also sets the focus of the tab buttons.
    StaticBus<EventEncyclopediaTab>::Post(EventEncyclopediaTab(_tab));
    // Measured again once the opening scale has finished, so the viewport is its real size.
    if (auto* popup = GetComponent<Quorix::Framework::UIPopupBehaviour>())
        _showListener = popup->onShow().Add([this] { Construct(); });
}

void EncyclopediaPopup::StaticBus_EncyclopediaTab(const EventEncyclopediaTab& e) {
    // Stored before Construct, since ShowTab compares the entries with it.
    _tab = e.characterType();
    Construct();
}

void EncyclopediaPopup::Construct() {
    if (UIScrollRectOptimize* optimize = _uiScrollRectOptimize.get()) optimize->SetEnabled(false);
    ShowTab();
    if (Engine::ScrollRect* scroll = _scrollRect.get()) {
        // Leftover scroll speed would carry the new list away from the top, which is position 1.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.f);
    }
    UILayoutController* layout = _uiLayoutController.get();
    // Without a layout controller the optimiser stays off and the entries of the tab all stay
    // active.
    if (!layout) return;
    layout->SetEnabled(true);
    layout->SetEnabledAfterOneFrame(false, [this] {
        // Another relayout of this frame may have let the optimiser hide entries already.
        ShowTab();
        if (UIScrollRectOptimize* optimize = _uiScrollRectOptimize.get()) optimize->Construct();
    });
}

// Entries destroyed in the meantime give a null reference and are skipped.
void EncyclopediaPopup::ShowTab() {
    // Entries the optimiser hid come back, so the layout places every entry of the tab.
    for (const Engine::Ref<EncyclopediaItem>& item : _items)
        if (EncyclopediaItem* live = item.get()) live->gameObject()->SetActive(live->characterType() == _tab);
}

}  // namespace Game
