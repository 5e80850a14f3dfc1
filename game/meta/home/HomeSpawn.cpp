/*
 * Decides which of three offers the panel shows and turns purchases and ad rewards into spawn
 * events for the board. Coin changes drive UpdateGUI, board changes refresh the captions, and
 * board capacity shows or hides the root. A coin purchase goes through SpawnCharacter, which also
 * advances the price, while ad rewards go to Post with a count capped by the free slots. Awake
 * subscribes to the buses and the coin balance, Start to the buttons, and OnDestroy undoes both.
 */
#include "game/meta/home/HomeSpawn.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/graphics/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/field/EventFieldCapacity.h"
#include "game/core/events/field/EventFieldChanged.h"
#include "game/core/events/field/EventFieldSpawn.h"
#include "game/economy/purchase/UIButtonCurrencyPurchase.h"
#include "game/field/board/FieldManager.h"
#include "game/field/character/CharacterPriceManager.h"

namespace Game {

using Quorix::Framework::StaticBus;

void HomeSpawn::Awake() {
    StaticBus<EventFieldCapacity>::Subscribe(this, &HomeSpawn::StaticBus_FieldCapacity);
    StaticBus<EventFieldChanged>::Subscribe(this, &HomeSpawn::StaticBus_FieldChanged);
    _coin = &DataCurrency::coin();
    _coin->eventValueChanged.Subscribe(this, &HomeSpawn::Coin_EventValueChanged);
}

void HomeSpawn::Start() {
    if (UIButtonCurrencyPurchase* ranged = _btnRanged.get()) {
        ranged->eventPurchase.Subscribe(this, &HomeSpawn::BtnRanged_EventPurchase);
        _purchaseSubscribed = true;
        // The price goes in before UpdateGUI below, which asks the button whether it can be
        // bought.
        ranged->Construct(CurrencyType::Coin, CharacterPriceManager::GetPrice(CharacterType::Ranged));
    } else {
        Engine::Log::Error("HomeSpawn: '" + name() + "' has no purchase button");
    }
    if (_btnRangedAds && _eventRewardAds)
        _rewardAdsListener = _eventRewardAds->Add([this](bool rewarded) { BtnRangedAds_EventReward(rewarded); });
    if (_btnRangedAdsExtra && _eventRewardAdsExtra)
        _rewardAdsExtraListener =
            _eventRewardAdsExtra->Add([this](bool rewarded) { BtnRangedAdsExtra_EventReward(rewarded); });
    UpdateGUI();
}

void HomeSpawn::OnDestroy() {
    StaticBus<EventFieldCapacity>::Unsubscribe(this, &HomeSpawn::StaticBus_FieldCapacity);
    StaticBus<EventFieldChanged>::Unsubscribe(this, &HomeSpawn::StaticBus_FieldChanged);
    if (_coin) _coin->eventValueChanged.Unsubscribe(this, &HomeSpawn::Coin_EventValueChanged);
    // Start may not have run, or may have found no button, so the flag tells whether there is a
    // subscription to undo.
    if (UIButtonCurrencyPurchase* ranged = _btnRanged.get(); ranged && _purchaseSubscribed)
        ranged->eventPurchase.Unsubscribe(this, &HomeSpawn::BtnRanged_EventPurchase);
    if (_btnRangedAds && _eventRewardAds) _eventRewardAds->Remove(_rewardAdsListener);
    if (_btnRangedAdsExtra && _eventRewardAdsExtra) _eventRewardAdsExtra->Remove(_rewardAdsExtraListener);
}

void HomeSpawn::SetBtnRanged(UIButtonCurrencyPurchase* button) {
    _btnRanged = button;
    // Asked before the price is paid: a stopped panel (the tutorial) or a full board places nothing,
    // so it must take nothing.
    if (button)
        button->SetDeliveryCheck([self = Engine::Ref<HomeSpawn>(this)] {
            // The button holds this callback and may outlive the panel; a dead reference then
            // answers no.
            const HomeSpawn* live = self.get();
            return live && live->CanSell();
        });
}

// While disabled, the tutorial's check answers, and without one the answer is no. While enabled, a
// missing board counts as having room, in line with GetAdsGrant.
bool HomeSpawn::CanSell() const {
    if (!enabled()) return _tutorialCanSell && _tutorialCanSell();
    const FieldManager* field = _field.get();
    return !field || field->GetPlayerEmptyCount() > 0;
}

void HomeSpawn::SetupForTutorial(std::function<bool()> canSell) {
    _tutorialCanSell = std::move(canSell);
    // Once disabled, UpdateGUI and SpawnCharacter return early, so a coin change can't swap the
    // offers set below and a purchase posts no second unit beside the tutorial's own.
    SetEnabled(false);
    if (UIButtonCurrencyPurchase* ranged = _btnRanged.get()) ranged->gameObject()->SetActive(true);
    SetShown(_btnRangedAds.get(), false);
    SetShown(_btnRangedAdsExtra.get(), false);
}

// At most one offer shows. With too few coins, a lose streak of 1 gives the plain ad and a streak
// of 2 the extra one; with enough coins the streak doesn't matter. A missing purchase button
// counts as unaffordable, so an ad offer takes its place.
void HomeSpawn::UpdateGUI() {
    if (!enabled()) return;
    UIButtonCurrencyPurchase* ranged = _btnRanged.get();
    const bool affordable = ranged && ranged->isPurchaseable();
    const bool extra = DataBattle::loseStreak() >= s_loseStreakExtra;
    SetShown(ranged, affordable);
    SetShown(_btnRangedAds.get(), !affordable && !extra);
    SetShown(_btnRangedAdsExtra.get(), !affordable && extra);
    UpdateGrantLabels();
}

void HomeSpawn::SetField(FieldManager* field) {
    _field = field;
}

// With 3 free slots the offer of 2 stays 2 and the offer of 4 becomes 3. Captions and grants both
// use this, so they agree as long as the board doesn't change in between.
int HomeSpawn::GetAdsGrant(int offer) const {
    const FieldManager* field = _field.get();
    return field ? std::min(offer, field->GetPlayerEmptyCount()) : offer;
}

std::string HomeSpawn::GrantLabel(int units) {
    return "+" + std::to_string(units) + (units == 1 ? " ARCHER" : " ARCHERS");
}

void HomeSpawn::UpdateGrantLabels() {
    if (Engine::Text* text = _txtRangedAds.get()) text->SetText(GrantLabel(GetAdsGrant(s_adsCount)));
    if (Engine::Text* text = _txtRangedAdsExtra.get()) text->SetText(GrantLabel(GetAdsGrant(s_adsExtraCount)));
}

void HomeSpawn::SpawnCharacter(CharacterType type) {
    if (!enabled()) return;
    // The count goes up before the price is read, so the button is rebuilt with the price that
    // follows this purchase, and UpdateGUI then judges the coins against it.
    DataCharacter::AddPurchaseCount(type);
    if (UIButtonCurrencyPurchase* ranged = _btnRanged.get(); ranged && type == CharacterType::Ranged)
        ranged->Construct(CurrencyType::Coin, CharacterPriceManager::GetPrice(CharacterType::Ranged));
    UpdateGUI();
    Post(type, 1);
}

// What the button said: beyond the free slots a grant would be lost.
void HomeSpawn::SpawnCharacterAds(CharacterType type) { Post(type, GetAdsGrant(s_adsCount)); }

void HomeSpawn::SpawnCharacterAdsExtra(CharacterType type) { Post(type, GetAdsGrant(s_adsExtraCount)); }

// The count is worked out before the loop, so slots filled while the events go out don't cut the
// grant short. Units start at level 0, in whichever slot the receiver picks.
void HomeSpawn::Post(CharacterType type, int count) {
    for (int i = 0; i < count; ++i)
        StaticBus<EventFieldSpawn>::Post(EventFieldSpawn(CharacterData(type, 0), EventFieldSpawn::s_anySlot));
    Quorix::Framework::AudioManager::Play(Quorix::Framework::FactoryAudio::uiButtonBuyCharacter(), false);
}

void HomeSpawn::Purchase(CharacterType type, bool isPurchased) {
    if (isPurchased) SpawnCharacter(type);
}

void HomeSpawn::BtnRanged_EventPurchase(bool isPurchased) { Purchase(CharacterType::Ranged, isPurchased); }
void HomeSpawn::BtnMelee_EventPurchase(bool isPurchased) { Purchase(CharacterType::Melee, isPurchased); }

void HomeSpawn::BtnRangedAds_EventReward(bool isRewarded) {
    if (isRewarded) SpawnCharacterAds(CharacterType::Ranged);
}
void HomeSpawn::BtnMeleeAds_EventReward(bool isRewarded) {
    if (isRewarded) SpawnCharacterAds(CharacterType::Melee);
}
void HomeSpawn::BtnRangedAdsExtra_EventReward(bool isRewarded) {
    if (isRewarded) SpawnCharacterAdsExtra(CharacterType::Ranged);
}
void HomeSpawn::BtnMeleeAdsExtra_EventReward(bool isRewarded) {
    if (isRewarded) SpawnCharacterAdsExtra(CharacterType::Melee);
}

void HomeSpawn::StaticBus_FieldCapacity(const EventFieldCapacity& e) {
    if (Engine::GameObject* root = _objRoot.get()) root->SetActive(!e.isFull());
}

// The choice of offer depends on coins and lose streak, not on the board, so the captions are all
// that needs refreshing.
void HomeSpawn::StaticBus_FieldChanged(const EventFieldChanged&) { UpdateGrantLabels(); }

void HomeSpawn::Coin_EventValueChanged(const float&) { UpdateGUI(); }

void HomeSpawn::SetShown(Quorix::Framework::UIButtonBase* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace Game
