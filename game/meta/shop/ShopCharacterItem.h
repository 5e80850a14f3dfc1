#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"
#include "framework/data/QValue.h"
#include "framework/popup/widget/UIGraphicScale.h"

namespace Game {

class CharacterTemplate;
class CharacterGUI;
class EventFieldCapacity;

// A unit row of the shop: the unit's figure, level, health and attack, and its coin price. It can be
// bought once the unit is unlocked, while the coins cover the price and while the board has a free
// slot; the bought unit goes straight onto the board.
class ShopCharacterItem : public Quorix::Framework::CachedComponent {
public:
    static constexpr const char* s_alert = "Currency is not available now!";
    static constexpr const char* s_success = "Purchase Success";
    static constexpr const char* s_fullSlot = "The board is full!";

    // Authored in the template, before the row wakes. The figure stands at the icon's place.
    void SetImgCharacter(Engine::Transform* icon) { _imgCharacter = icon; }
    void SetTextLevel(Engine::Text* text) { _textLevel = text; }
    void SetTextCurrency(Engine::Text* text) { _textCurrency = text; }
    void SetTextHp(Engine::Text* text) { _textHp = text; }
    void SetTextAtk(Engine::Text* text) { _textAtk = text; }
    void SetButtonPurchase(Engine::Button* button) { _buttonPurchase = button; }
    void SetGoCantPurchase(Engine::GameObject* go) { _goCantPurchase = go; }
    // Shown on an unlocked row while the board has no free slot, so the dimmed row says why.
    void SetGoFullSlot(Engine::GameObject* go) { _goFullSlot = go; }
    // Whether the board has no free slot, as the shop found it when opening.
    void SetFullSlot(bool isFull) { _isFullSlot = isFull; }

    float price() const { return _price; }
    const CharacterTemplate* character() const { return _character; }
    Engine::Button* buttonPurchase() const { return _buttonPurchase.get(); }
    Engine::GameObject* goCantPurchase() const { return _goCantPurchase.get(); }
    Engine::GameObject* goFullSlot() const { return _goFullSlot.get(); }
    Engine::Text* textCurrency() const { return _textCurrency.get(); }
    bool isUnlocked() const;
    bool isPurchasable() const;

    // Fills the row for the unit at the price and refreshes it. The template is the registry's,
    // which outlives every shop.
    void Construct(const CharacterTemplate& character, float price);
    void UpdateGUI();
    void ButtonPurchase_OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Coin_EventValueChanged(const float& value);
    void StaticBus_FieldCapacity(const EventFieldCapacity& e);
    Quorix::Framework::UIGraphicScale* graphicScale();

    Engine::Ref<Engine::Transform> _imgCharacter;
    Engine::Ref<Engine::Text> _textLevel;
    Engine::Ref<Engine::Text> _textCurrency;
    Engine::Ref<Engine::Text> _textHp;
    Engine::Ref<Engine::Text> _textAtk;
    Engine::Ref<Engine::Button> _buttonPurchase;
    Engine::Ref<Engine::GameObject> _goCantPurchase;
    Engine::Ref<Engine::GameObject> _goFullSlot;
    Engine::Ref<CharacterGUI> _gui;
    const CharacterTemplate* _character = nullptr;
    float _price = 0.f;
    bool _isFullSlot = false;
    Engine::Ref<Quorix::Framework::UIGraphicScale> _graphicScale;
    // The coins subscribed to: unsubscribing through them never loads the block again while a world
    // shuts down.
    Quorix::Framework::QValue<float>* _coin = nullptr;
    int _purchaseListener = 0;
};

}  // namespace Game
