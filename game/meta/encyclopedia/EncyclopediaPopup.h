#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/core/RectTransform.h"
// After RectTransform.h: its inline setters need the complete type.
#include "engine/ui/controls/ScrollRect.h"
#include "framework/core/CachedComponent.h"
#include "game/core/types/CharacterType.h"

namespace Quorix::Framework {
class UIPopupBehaviour;
}

namespace Game {

class EncyclopediaItem;
class EventEncyclopediaTab;
class UILayoutController;
class UIScrollRectOptimize;

// Every melee and ranged unit by level, under two tabs: the list is built once per opening, a tab
// change only shows and hides entries and lays the list out again.
class EncyclopediaPopup : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the popup wakes; the layout controller and the scroll
    // optimiser sit on the same object.
    void SetItemRoot(Engine::Transform* root) { _itemRoot = root; }
    void SetScrollRect(Engine::ScrollRect* scrollRect) { _scrollRect = scrollRect; }
    void SetItemTemplate(std::string name) { _itemTemplate = std::move(name); }

    // Lays the list out again from its top: layout on for one frame, then the optimiser rebuilt.
    void Construct();

    CharacterType tab() const { return _tab; }
    const std::vector<Engine::Ref<EncyclopediaItem>>& items() const { return _items; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StaticBus_EncyclopediaTab(const EventEncyclopediaTab& e);
    void ShowTab();

    Engine::Ref<Engine::Transform> _itemRoot;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    std::string _itemTemplate;
    Engine::Ref<UILayoutController> _uiLayoutController;
    Engine::Ref<UIScrollRectOptimize> _uiScrollRectOptimize;
    std::vector<Engine::Ref<EncyclopediaItem>> _items;
    CharacterType _tab = CharacterType::Melee;
    int _showListener = 0;
};

}  // namespace Game
