/*
 * Runs the shop popup with its two tabs, boosters and units, of which one list is shown at a time.
 * Start connects the buttons, fills the unit list once and makes the booster tab the current one.
 * After that, both tab buttons go through Select, which relies on _curScroll and _tab to know what
 * to hide.
 */
#include "game/meta/shop/Shop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "game/core/events/meta/EventTutorialFocusStop.h"
#include "game/field/board/FieldManager.h"
#include "game/field/character/CharacterManager.h"
#include "game/field/character/CharacterPriceManager.h"
#include "game/meta/shop/ShopCharacterItem.h"
#include "game/meta/shop/ShopTab.h"
#include "game/ui/canvas/UITemplate.h"

namespace Game {

void Shop::Start() {
    if (Engine::Button* b = _buttonClose.get())
        _closeListener = b->onClick().Add([this] { ButtonClose_OnClick(); });
    if (Engine::Button* b = _buttonContentCharacter.get())
        _characterListener = b->onClick().Add([this] { ButtonContentCharacter_OnClick(); });
    if (Engine::Button* b = _buttonContentBooster.get())
        _boosterListener = b->onClick().Add([this] { ButtonContentBooster_OnClick(); });
    BuildCharacterRows();
    // The booster list is not switched on here, so the template must have it active. Recording it
    // as current lets the first Select hide it.
    if (Engine::ScrollRect* units = _scrollCharacter.get()) units->gameObject()->SetActive(false);
    _curScroll = _scrollBooster;
    // The booster list shows first, so its tab reads as the chosen one.
    _tab = _tabBooster;
    if (ShopTab* tab = _tabBooster.get()) tab->SetSelected(true);
    if (ShopTab* tab = _tabCharacter.get()) tab->SetSelected(false);
}

void Shop::OnDestroy() {
    if (Engine::Button* b = _buttonClose.get()) b->onClick().Remove(_closeListener);
    if (Engine::Button* b = _buttonContentCharacter.get()) b->onClick().Remove(_characterListener);
    if (Engine::Button* b = _buttonContentBooster.get()) b->onClick().Remove(_boosterListener);
}

void Shop::BuildCharacterRows() {
    Engine::ScrollRect* scroll = _scrollCharacter.get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) {
        Engine::Log::Error("Shop: '" + name() + "' has no unit list to fill");
        return;
    }
    // A row learns of later changes from EventFieldCapacity; it starts from the board as it is, so a
    // full board refuses the purchase from the first frame instead of taking coins for nothing.
    const auto* board = Engine::SceneManager::FindObjectOfType<FieldManager>();
    // Without a board in the scene the rows start as not full.
    const bool isFull = board && board->IsPlayerFull();
    // The first row costs the current ranged price, and each row after it costs _increaseRatio
    // times the one before, whatever its kind. From 100 with a ratio of 1.5 the rows cost 100, 150
    // and 225.
    float price = CharacterPriceManager::GetPrice(CharacterType::Ranged);
    for (const CharacterPrice& entry : _characterPrices) {
        const CharacterTemplate* unit = CharacterManager::Get(entry.character);
        if (!unit) {
            Engine::Log::Error("Shop: no unit of kind " + std::to_string(int(entry.character.type())) +
                               " and level " + std::to_string(entry.character.level()) + " to offer");
            // Skipping here also skips the price step, so a missing unit leaves no gap: the next
            // row gets the price this one would have had.
            continue;
        }
        auto* item =
            UITemplate::InstantiateWith<ShopCharacterItem>(_characterItem, content->transform(), "Shop");
        // Every row uses the same template, so when one cannot be made the rest are not tried.
        if (!item) return;
        item->SetFullSlot(isFull);
        item->Construct(*unit, price);
        price *= _increaseRatio;
    }
}

Engine::RectTransform* Shop::rectTransformTabBooster() const {
    const ShopTab* tab = _tabBooster.get();
    return tab ? Engine::RectTransform::From(tab->transform()) : nullptr;
}

void Shop::ButtonContentCharacter_OnClick() {
    Select(_scrollCharacter.get(), _tabCharacter.get());
}

void Shop::ButtonContentBooster_OnClick() {
    Select(_scrollBooster.get(), _tabBooster.get());
    Quorix::Framework::StaticBus<EventTutorialFocusStop>::Post(EventTutorialFocusStop());
}

// The old list and tab are switched off before the new ones go on. In this order, pressing the tab
// already chosen hides and shows the same list again and just resets its scroll position; the
// other way round it would end up hidden. A null list or tab is stored as current, and the next
// call then has nothing to hide.
void Shop::Select(Engine::ScrollRect* scroll, ShopTab* tab) {
    if (Engine::ScrollRect* current = _curScroll.get()) current->gameObject()->SetActive(false);
    if (ShopTab* current = _tab.get()) current->SetSelected(false);
    _curScroll = scroll;
    _tab = tab;
    if (scroll) {
        scroll->gameObject()->SetActive(true);
        scroll->SetVerticalNormalizedPosition(1.f);
    }
    if (tab) tab->SetSelected(true);
}

void Shop::ButtonClose_OnClick() {
    if (auto* popup = GetComponent<Quorix::Framework::UIPopupBehaviour>()) popup->Close();
}

}  // namespace Game
