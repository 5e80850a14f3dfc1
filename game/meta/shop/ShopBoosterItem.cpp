/*
 * Sells one booster per press for gems and keeps the owned label in step with the stock. A
 * purchase writes the stock counter, whose change event drives the label refresh, so the press
 * handler does not touch the text itself. The same counter lookup decides what is sold: a kind
 * without a counter gets no subscription, shows zero and ignores presses.
 */
#include "game/meta/shop/ShopBoosterItem.h"

#include <string>

#include "game/core/data/DataBooster.h"
#include "game/core/data/DataCurrency.h"
#include "game/ui/notification/UINotificationLink.h"

namespace Game {

Quorix::Framework::QValue<int>* ShopBoosterItem::count() const {
    switch (_type) {
        case BoosterType::Healing:
        case BoosterType::Rocket:
        case BoosterType::Ice:
        case BoosterType::KnockBack:
            return &DataBooster::Get(_type);
        default:
            return nullptr;
    }
}

void ShopBoosterItem::Awake() {
    if (Engine::Button* b = _buttonPurchase.get())
        _purchaseListener = b->onClick().Add([this] { ButtonPurchase_OnClick(); });
    if ((_subscribed = count()))
        _subscribed->eventValueChanged.Subscribe(this, &ShopBoosterItem::Count_EventValueChanged);
    // Fills the label once at wake, without waiting for the stock to change.
    UpdateOwned();
}

void ShopBoosterItem::OnDestroy() {
    if (Engine::Button* b = _buttonPurchase.get()) b->onClick().Remove(_purchaseListener);
    if (_subscribed)
        _subscribed->eventValueChanged.Unsubscribe(this, &ShopBoosterItem::Count_EventValueChanged);
}

void ShopBoosterItem::ButtonPurchase_OnClick() {
    Quorix::Framework::QValue<int>* stock = count();
    if (!stock) return;
    Quorix::Framework::QValue<float>& gem = DataCurrency::gem();
    if (gem.value() < _price) {
        UINotificationLink::Push(s_alert);
        return;
    }
    // Tested before any gems are taken, so a press at s_countMax costs nothing; unlike the lack of
    // gems, it ends without a notification.
    if (stock->value() >= DataBooster::s_countMax) return;
    gem.SetValue(gem.value() - _price);
    stock->SetValue(stock->value() + 1);
    DataCurrency::Save();
    DataBooster::Save();
    UINotificationLink::Push(s_success);
}

void ShopBoosterItem::Count_EventValueChanged(const int&) {
    UpdateOwned();
}

void ShopBoosterItem::UpdateOwned() {
    const Quorix::Framework::QValue<int>* stock = count();
    if (Engine::Text* text = _textOwned.get())
        text->SetText(std::string("owned: ").append(std::to_string(stock ? stock->value() : 0)));
}

}  // namespace Game
