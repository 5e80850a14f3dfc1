/*
 * Binds the shared counter fly-in to one currency at compile time: a posted TStart goes on to
 * Spread, which reads the balance through the Balance function.
 */
#pragma once

#include "framework/data/QValue.h"
#include "framework/events/StaticBus.h"
#include "game/economy/spread/CurrencyBarSpread.h"

namespace Game {

// A CurrencyBarSpread that hears the start event TStart and reads the balance `Balance` returns.
template <class TStart, Quorix::Framework::QValue<float>& (*Balance)()>
class CurrencyBarSpreadOf : public CurrencyBarSpread {
protected:
    void Awake() override {
        // The base goes first, so the counter is looked up before an event can arrive.
        CurrencyBarSpread::Awake();
        Quorix::Framework::StaticBus<TStart>::Subscribe(this, &CurrencyBarSpreadOf::StaticBus_SpreadStart);
    }

    void OnDestroy() override {
        // Events stop before the base kills its sequence, so none can start another afterwards.
        Quorix::Framework::StaticBus<TStart>::Unsubscribe(this, &CurrencyBarSpreadOf::StaticBus_SpreadStart);
        CurrencyBarSpread::OnDestroy();
    }

    float balance() const override { return Balance().value(); }

private:
    void StaticBus_SpreadStart(const TStart& e) { Spread(e); }
};

}  // namespace Game
