/*
 * Builds the popup's list by creating rows under the grid root and then deciding which of two
 * containers to show. Every kind of entry takes the same path: Spawn, Construct, UpdateLayout. The
 * row count comes from the children of both roots rather than a stored number, so anything
 * parented there counts as a row.
 */
#include "game/economy/receive/Receive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "game/economy/receive/ReceiveItem.h"
#include "game/ui/canvas/UITemplate.h"

namespace Game {

void Receive::Awake() {
    if (Engine::Button* close = _buttonClose.get())
        _closeListener = close->onClick().Add([this] { ButtonClose_OnClick(); });
    UpdateLayout();
}

void Receive::OnDestroy() {
    if (Engine::Button* close = _buttonClose.get()) close->onClick().Remove(_closeListener);
}

void Receive::ButtonClose_OnClick() {
    // Without a popup behaviour on this object, the press does nothing.
    if (auto* popup = GetComponent<Quorix::Framework::UIPopupBehaviour>()) popup->Close();
}

int Receive::rowCount() const {
    const Engine::Transform* grid = _rootGrid.get();
    const Engine::Transform* scroll = _rootScroll.get();
    return (grid ? grid->childCount() : 0) + (scroll ? scroll->childCount() : 0);
}

ReceiveItem* Receive::Spawn(const std::string& rowTemplate) {
    return UITemplate::InstantiateWith<ReceiveItem>(rowTemplate, _rootGrid.get(), "Receive");
}

ReceiveItem* Receive::Add(int currencyCount) {
    ReceiveItem* item = Spawn(_itemCurrency);
    // A failed spawn skips the filling, and the caller gets nullptr.
    if (item) item->Construct(currencyCount);
    UpdateLayout();
    return item;
}

ReceiveItem* Receive::Add(const CharacterTemplate& character, int quantity) {
    ReceiveItem* item = Spawn(_itemCharacter);
    if (item) item->Construct(character, quantity);
    UpdateLayout();
    return item;
}

ReceiveItem* Receive::AddIcon(std::string_view iconTemplate, int quantity, bool isCoin) {
    ReceiveItem* item = Spawn(_itemIcon);
    if (item) item->Construct(iconTemplate, quantity, isCoin);
    UpdateLayout();
    return item;
}

void Receive::UpdateLayout() {
    // Twelve rows stay in the grid; the 13th moves all 13 across. The 14th is again created under
    // the grid root, makes the count 14 and follows alone to the end of the list.
    const bool grid = rowCount() <= s_gridCapacity;
    Engine::Transform* from = _rootGrid.get();
    Engine::Transform* to = _rootScroll.get();
    // Each reparenting shortens the grid's child list, so taking child 0 until none is left moves
    // every row in its original order.
    if (!grid && from && to)
        while (from->childCount() > 0) from->GetChild(0)->SetParent(to, false);
    if (Engine::GameObject* go = _contentGrid.get()) go->SetActive(grid);
    if (Engine::GameObject* go = _contentScroll.get()) go->SetActive(!grid);
}

}  // namespace Game
