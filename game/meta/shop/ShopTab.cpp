/*
 * Swaps a tab's two faces by activating one and deactivating the other; a face that was not set is
 * skipped.
 */
#include "game/meta/shop/ShopTab.h"

namespace Game {

void ShopTab::SetSelected(bool selected) {
    if (Engine::GameObject* go = _normal.get()) go->SetActive(!selected);
    if (Engine::GameObject* go = _selected.get()) go->SetActive(selected);
}

}  // namespace Game
