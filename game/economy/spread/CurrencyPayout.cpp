/*
 * Adds a reward to the saved balance of its currency and posts the matching start event; it keeps
 * no state of its own.
 */
#include "game/economy/spread/CurrencyPayout.h"

#include "framework/events/StaticBus.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadStart.h"
#include "game/core/events/currency/EventCurrencyGemSpreadStart.h"

namespace Game {

using Quorix::Framework::StaticBus;

void CurrencyPayout::Add(CurrencyType type, float amount) {
    if (Quorix::Framework::QValue<float>* balance = DataCurrency::Get(type))
        balance->SetValue(balance->value() + amount);
}

void CurrencyPayout::Pay(CurrencyType type, float amount, Engine::Vector3 from) {
    // Add skips a missing balance silently, so the check here is what keeps the event from being
    // posted too.
    if (!DataCurrency::Get(type)) return;
    // The balance must grow first: counters show balance minus amount, so 100 plus 50 is stored as
    // 150 and shown from 100.
    Add(type, amount);
    Announce(type, amount, from);
}

void CurrencyPayout::Announce(CurrencyType type, float amount, Engine::Vector3 from) {
    if (type == CurrencyType::Gem)
        StaticBus<EventCurrencyGemSpreadStart>::Post(EventCurrencyGemSpreadStart(amount, from));
    else if (type == CurrencyType::Coin)
        StaticBus<EventCurrencyCoinSpreadStart>::Post(EventCurrencyCoinSpreadStart(amount, from));
}

}  // namespace Game
