/*
 * Runs a unit row: Construct fills it from the template, then coin changes and board capacity
 * events each rerun UpdateGUI, which derives the button and the overlays from isPurchasable and
 * isUnlocked. A press checks the conditions again, takes the coins, saves, and posts a spawn
 * event; the row does not place the unit itself. The board's fullness is held as a flag, set
 * through SetFullSlot or the capacity event, while coins and unlock state are read afresh at each
 * check.
 */
#include "game/meta/shop/ShopCharacterItem.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/field/EventFieldCapacity.h"
#include "game/core/events/field/EventFieldSpawn.h"
#include "game/core/format/UtilsNumber.h"
#include "game/core/registry/FactoryMaterial.h"
#include "game/field/character/CharacterConfig.h"
#include "game/field/character/CharacterGUI.h"
#include "game/field/character/CharacterTemplate.h"
#include "game/ui/canvas/UITemplate.h"
#include "game/ui/notification/UINotificationLink.h"

namespace Game {

using Quorix::Framework::StaticBus;

namespace {
// The number as plain text ("120", "12.5"), the stats' own form rather than the price format.
std::string PlainNumber(float value) {
    char buffer[32];
    // Without a format argument to_chars writes the shortest text that reads back as the same
    // float, so 120 gives "120" and not "120.000000". It adds no terminator, which is why the
    // string is built from the range up to end.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}
}  // namespace

void ShopCharacterItem::Awake() {
    if (Engine::Button* b = _buttonPurchase.get())
        _purchaseListener = b->onClick().Add([this] { ButtonPurchase_OnClick(); });
    _coin = &DataCurrency::coin();
    _coin->eventValueChanged.Subscribe(this, &ShopCharacterItem::Coin_EventValueChanged);
    StaticBus<EventFieldCapacity>::Subscribe(this, &ShopCharacterItem::StaticBus_FieldCapacity);
}

void ShopCharacterItem::OnDestroy() {
    if (Engine::Button* b = _buttonPurchase.get()) b->onClick().Remove(_purchaseListener);
    if (_coin) _coin->eventValueChanged.Unsubscribe(this, &ShopCharacterItem::Coin_EventValueChanged);
    StaticBus<EventFieldCapacity>::Unsubscribe(this, &ShopCharacterItem::StaticBus_FieldCapacity);
}

// Until this has run _character is null, so the row counts as locked and a press does nothing.
// Meant for one call per row, as each call instantiates a figure under the icon.
void ShopCharacterItem::Construct(const CharacterTemplate& character, float price) {
    _character = &character;
    _price = price;
    const CharacterConfig& config = character.config();
    if (Engine::Transform* root = _imgCharacter.get())
        if (Engine::GameObject* figure = UITemplate::Instantiate(config.gui(), root))
            _gui = figure->GetComponentInChildren<CharacterGUI>();
    // Levels count from zero in the config and from one on screen: level 0 reads "Lv.1".
    if (Engine::Text* text = _textLevel.get())
        text->SetText(std::string("Lv.").append(std::to_string(config.level() + 1)));
    if (Engine::Text* text = _textHp.get()) text->SetText(PlainNumber(config.health()));
    if (Engine::Text* text = _textAtk.get()) text->SetText(PlainNumber(config.attackDamageFinal()));
    if (Engine::Text* text = _textCurrency.get()) text->SetText(UtilsNumber::Format(price));
    // Has to follow the figure's creation above, because _gui is found inside that figure.
    if (!isUnlocked())
        if (CharacterGUI* gui = _gui.get()) gui->SetMaterial(FactoryMaterial::encyclopediaCharacterLocked());
    UpdateGUI();
}

bool ShopCharacterItem::isUnlocked() const {
    if (!_character) return false;
    const CharacterConfig& config = _character->config();
    return DataCharacter::GetUnlockState(config.type(), config.level());
}

bool ShopCharacterItem::isPurchasable() const {
    // Coins equal to the price are enough: 100 coins buy a unit priced at 100 and leave 0.
    return _character && DataCurrency::coin().value() >= _price && isUnlocked() && !_isFullSlot;
}

void ShopCharacterItem::UpdateGUI() {
    const bool purchasable = isPurchasable();
    if (Engine::Button* b = _buttonPurchase.get()) b->SetInteractable(purchasable);
    if (Quorix::Framework::UIGraphicScale* scale = graphicScale()) scale->SetEnabled(purchasable);
    // The two overlays exclude each other: a locked row shows only the lock, even on a full board,
    // and an unlocked row shows the full-slot sign only while _isFullSlot holds. Too few coins
    // show neither, just the disabled button and scale.
    if (Engine::GameObject* lock = _goCantPurchase.get()) lock->SetActive(!isUnlocked());
    if (Engine::GameObject* full = _goFullSlot.get()) full->SetActive(_isFullSlot && isUnlocked());
}

void ShopCharacterItem::ButtonPurchase_OnClick() {
    if (!_character) return;
    Quorix::Framework::QValue<float>& coin = DataCurrency::coin();
    // Coins are tested first, so a player short of coins gets this alert even when the board is
    // full too.
    if (coin.value() < _price) {
        UINotificationLink::Push(s_alert);
        return;
    }
    // The button refuses these already; a press that reaches here anyway must not take coins for a
    // unit the board cannot place.
    if (!isUnlocked()) return;
    if (_isFullSlot) {
        UINotificationLink::Push(s_fullSlot);
        return;
    }
    // The coins are taken and saved before the spawn is posted, so a listener of that event
    // already meets the reduced balance.
    coin.SetValue(coin.value() - _price);
    DataCurrency::Save();
    const CharacterConfig& config = _character->config();
    StaticBus<EventFieldSpawn>::Post(
        EventFieldSpawn(CharacterData(config.type(), config.level()), EventFieldSpawn::s_anySlot));
    UINotificationLink::Push(s_success);
}

void ShopCharacterItem::Coin_EventValueChanged(const float&) {
    UpdateGUI();
}

void ShopCharacterItem::StaticBus_FieldCapacity(const EventFieldCapacity& e) {
    _isFullSlot = e.isFull();
    UpdateGUI();
}

Quorix::Framework::UIGraphicScale* ShopCharacterItem::graphicScale() {
    // Looked up on first use and then cached; a lookup that finds nothing leaves the reference
    // empty and is tried again at the next call.
    if (!_graphicScale) _graphicScale = GetComponentInChildren<Quorix::Framework::UIGraphicScale>();
    return _graphicScale.get();
}

}  // namespace Game
