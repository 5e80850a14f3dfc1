#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"
#include "framework/data/QValue.h"
#include "game/core/types/BoosterType.h"

namespace Game {

// A booster row of the shop: one more booster of its kind for gems, and how many are owned.
class ShopBoosterItem : public Quorix::Framework::CachedComponent {
public:
    static constexpr const char* s_alert = "宝石暂时不可用!";
    static constexpr const char* s_success = "Purchase Success";

    // Authored in the template, before the row wakes. Only Healing, Rocket, Ice and KnockBack are
    // sold; a row of another kind shows and sells nothing.
    void SetButtonPurchase(Engine::Button* button) { _buttonPurchase = button; }
    void SetTextPrice(Engine::Text* text) { _textPrice = text; }
    void SetTextOwned(Engine::Text* text) { _textOwned = text; }
    void SetType(BoosterType type) { _type = type; }
    void SetPrice(float gems) { _price = gems; }

    BoosterType type() const { return _type; }
    float price() const { return _price; }
    Engine::Button* buttonPurchase() const { return _buttonPurchase.get(); }
    Engine::Text* textOwned() const { return _textOwned.get(); }

    void ButtonPurchase_OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The stock counter of the row's kind; nullptr for a kind the shop does not sell.
    Quorix::Framework::QValue<int>* count() const;
    void Count_EventValueChanged(const int& count);
    void UpdateOwned();

    Engine::Ref<Engine::Button> _buttonPurchase;
    Engine::Ref<Engine::Text> _textPrice;
    Engine::Ref<Engine::Text> _textOwned;
    BoosterType _type = BoosterType::Healing;
    float _price = 0.f;
    int _purchaseListener = 0;
    // The counter subscribed to: unsubscribing through it never loads the block again while a world
    // shuts down.
    Quorix::Framework::QValue<int>* _subscribed = nullptr;
};

}  // namespace Game
