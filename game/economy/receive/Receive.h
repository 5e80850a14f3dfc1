#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class CharacterTemplate;
class ReceiveItem;

// The received-items popup: lists what a gift, a pack or a reward gave, one row per entry. Up to
// s_gridCapacity rows stand in a grid; one more moves every row into a scrolling list.
class Receive : public Quorix::Framework::CachedComponent {
public:
    static constexpr int s_gridCapacity = 12;

    // Authored in the template, before the popup wakes.
    void SetContentGrid(Engine::GameObject* go) { _contentGrid = go; }
    void SetContentScroll(Engine::GameObject* go) { _contentScroll = go; }
    void SetRootGrid(Engine::Transform* root) { _rootGrid = root; }
    void SetRootScroll(Engine::Transform* root) { _rootScroll = root; }
    void SetButtonClose(Engine::Button* button) { _buttonClose = button; }
    void SetItemCurrency(std::string rowTemplate) { _itemCurrency = std::move(rowTemplate); }
    void SetItemCharacter(std::string rowTemplate) { _itemCharacter = std::move(rowTemplate); }
    void SetItemIcon(std::string rowTemplate) { _itemIcon = std::move(rowTemplate); }

    Engine::GameObject* contentGrid() const { return _contentGrid.get(); }
    Engine::GameObject* contentScroll() const { return _contentScroll.get(); }
    Engine::Transform* rootGrid() const { return _rootGrid.get(); }
    Engine::Transform* rootScroll() const { return _rootScroll.get(); }
    // Rows listed so far, in either place.
    int rowCount() const;

    // A currency row: "x{count}".
    ReceiveItem* Add(int currencyCount);
    // A unit row: the unit's figure and "x{quantity}".
    ReceiveItem* Add(const CharacterTemplate& character, int quantity);
    // An icon row for gifts: the picture template, the quantity and a "Bonus Coins"/"Bonus Gems"
    // title. The gift popups list their entries through it.
    ReceiveItem* AddIcon(std::string_view iconTemplate, int quantity, bool isCoin);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A fresh row of the template under the grid root; nullptr (logged) when it cannot be made.
    ReceiveItem* Spawn(const std::string& rowTemplate);
    void UpdateLayout();
    void ButtonClose_OnClick();

    Engine::Ref<Engine::GameObject> _contentGrid;
    Engine::Ref<Engine::GameObject> _contentScroll;
    Engine::Ref<Engine::Transform> _rootGrid;
    Engine::Ref<Engine::Transform> _rootScroll;
    Engine::Ref<Engine::Button> _buttonClose;
    std::string _itemCurrency;
    std::string _itemCharacter;
    std::string _itemIcon;
    int _closeListener = 0;
};

}  // namespace Game
