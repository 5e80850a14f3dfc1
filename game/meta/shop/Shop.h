#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/core/CachedComponent.h"
#include "game/meta/shop/CharacterPrice.h"
#include "game/meta/shop/ShopTab.h"

namespace Game {

// The shop popup: a unit tab, bought with coins and placed on the board at once, and a booster tab,
// bought with gems. Unit rows are rebuilt at every opening: row i costs the current ranged price
// times _increaseRatio to the i-th power, whatever the unit's kind. The booster tab shows first.
class Shop : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the popup wakes.
    void SetButtonClose(Engine::Button* button) { _buttonClose = button; }
    void SetScrollCharacter(Engine::ScrollRect* scroll) { _scrollCharacter = scroll; }
    void SetScrollBooster(Engine::ScrollRect* scroll) { _scrollBooster = scroll; }
    void SetButtonContentCharacter(Engine::Button* button) { _buttonContentCharacter = button; }
    void SetButtonContentBooster(Engine::Button* button) { _buttonContentBooster = button; }
    void SetTabCharacter(ShopTab* tab) { _tabCharacter = tab; }
    void SetTabBooster(ShopTab* tab) { _tabBooster = tab; }
    void SetCharacterItem(std::string rowTemplate) { _characterItem = std::move(rowTemplate); }
    void SetIncreaseRatio(float ratio) { _increaseRatio = ratio; }
    void SetCharacterPrices(std::vector<CharacterPrice> prices) { _characterPrices = std::move(prices); }

    Engine::ScrollRect* scrollCharacter() const { return _scrollCharacter.get(); }
    Engine::ScrollRect* scrollBooster() const { return _scrollBooster.get(); }
    Engine::ScrollRect* curScroll() const { return _curScroll.get(); }
    // Where the tutorial points.
    Engine::RectTransform* rectTransformTabBooster() const;

    void ButtonContentCharacter_OnClick();
    void ButtonContentBooster_OnClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildCharacterRows();
    void Select(Engine::ScrollRect* scroll, ShopTab* tab);
    void ButtonClose_OnClick();

    Engine::Ref<Engine::Button> _buttonClose;
    Engine::Ref<Engine::ScrollRect> _scrollCharacter;
    Engine::Ref<Engine::ScrollRect> _scrollBooster;
    Engine::Ref<Engine::Button> _buttonContentCharacter;
    Engine::Ref<Engine::Button> _buttonContentBooster;
    Engine::Ref<ShopTab> _tabCharacter;
    Engine::Ref<ShopTab> _tabBooster;
    std::string _characterItem;
    float _increaseRatio = 1.5f;
    std::vector<CharacterPrice> _characterPrices;
    Engine::Ref<Engine::ScrollRect> _curScroll;
    Engine::Ref<ShopTab> _tab;
    int _closeListener = 0;
    int _characterListener = 0;
    int _boosterListener = 0;
};

}  // namespace Game
