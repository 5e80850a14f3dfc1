/*
 * Builds the popup's rows from the configured pack and grants that pack when the ad reports a
 * reward. Start wires the listeners, creates the rows and shows either the ad button or the
 * no-room note. The reward handler walks the same configuration again, paying coins, unlocking
 * units and requesting their spawns, then marks the pack as taken and saves. If the received-items
 * popup opened, closing it closes this one too.
 */
#include "game/economy/starter/StarterPackPopup.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataShop.h"
#include "game/core/events/field/EventFieldSpawn.h"
#include "game/economy/receive/Receive.h"
#include "game/economy/spread/CurrencyPayout.h"
#include "game/economy/starter/StarterPackConfig.h"
#include "game/economy/starter/StarterPackItem.h"
#include "game/field/board/FieldManager.h"
#include "game/field/character/CharacterConfig.h"
#include "game/field/character/CharacterManager.h"
#include "game/ui/canvas/UITemplate.h"

namespace Game {

int StarterPackPopup::unitCount() {
    int count = 0;
    for (const StarterPackConfigItem& item : StarterPackConfig::items())
        if (item.type == StarterPackItemType::Character) count += item.quantity;
    return count;
}

void StarterPackPopup::Start() {
    _popupBehaviour = GetComponent<Quorix::Framework::UIPopupBehaviour>();
    if (Engine::Button* close = _buttonClose.get())
        _closeListener = close->onClick().Add([this] { Close(); });
    if (_buttonAdsReward && _eventReward)
        _rewardListener = _eventReward->Add([this](bool rewarded) { ButtonAdsReward_EventReward(rewarded); });
    for (const StarterPackConfigItem& item : StarterPackConfig::items()) {
        auto* entry =
            UITemplate::InstantiateWith<StarterPackItem>(_itemTemplate, _itemRoot.get(), "StarterPackPopup");
        // All rows share one template, so the first failure ends the list; the grant reads the
        // configuration and does not depend on the rows.
        if (!entry) break;
        entry->Construct(item);
        _items.emplace_back(entry);
    }
    const auto* board = Engine::SceneManager::FindObjectOfType<FieldManager>();
    // Exactly enough room is enough: 3 free slots accept a pack of 3 units but not one of 4. A
    // scene without a board does not hold the offer back.
    const bool room = !board || board->GetPlayerEmptyCount() >= unitCount();
    if (Quorix::Framework::UIButtonBase* ads = _buttonAdsReward.get()) ads->gameObject()->SetActive(room);
    if (Engine::GameObject* note = _goNoRoom.get()) note->SetActive(!room);
}

void StarterPackPopup::OnDestroy() {
    if (Engine::Button* close = _buttonClose.get()) close->onClick().Remove(_closeListener);
    if (_buttonAdsReward && _eventReward) _eventReward->Remove(_rewardListener);
}

void StarterPackPopup::ButtonAdsReward_EventReward(bool isRewarded) {
    // An unrewarded ad changes nothing, and the taken flag stops a repeated reward event from
    // granting the pack twice.
    if (!isRewarded || DataShop::packStarter().value()) return;
    Quorix::Framework::UIPopupBehaviour* shown = Quorix::Framework::UIPopupHelper::Create(_popupReceive);
    Receive* receive = shown ? shown->GetComponent<Receive>() : nullptr;
    // The callback holds a Ref instead of a bare pointer because this popup may be gone before the
    // other one closes.
    if (shown)
        shown->onClosed().Add([self = Engine::Ref<StarterPackPopup>(this)] {
            if (StarterPackPopup* popup = self.get()) popup->Close();
        });
    for (const StarterPackConfigItem& item : StarterPackConfig::items()) {
        if (item.type == StarterPackItemType::Currency) {
            CurrencyPayout::Add(CurrencyType::Coin, float(item.quantity));
            if (receive) receive->Add(item.quantity);
            continue;
        }
        const CharacterTemplate* unit = CharacterManager::GetById(item.character);
        if (!unit) continue;  // logged when the row was built
        const CharacterConfig& config = unit->config();
        DataCharacter::SetUnlockState(config.type(), config.level(), true);
        // One event asks for one unit, so a quantity of 3 posts three, each accepting any slot.
        for (int i = 0; i < item.quantity; ++i)
            Quorix::Framework::StaticBus<EventFieldSpawn>::Post(
                EventFieldSpawn(CharacterData(config.type(), config.level()), EventFieldSpawn::s_anySlot));
        if (receive) receive->Add(*unit, item.quantity);
    }
    // The flag must be set before the shop block is saved, or the save would miss it.
    DataShop::packStarter().SetValue(true);
    DataCharacter::Save();
    DataCurrency::Save();
    DataShop::Save();
    // With no received-items popup there is no closing callback, so this popup closes itself.
    if (!shown) Close();
}

void StarterPackPopup::Close() {
    if (Quorix::Framework::UIPopupBehaviour* popup = _popupBehaviour.get()) popup->Close();
}

}  // namespace Game
