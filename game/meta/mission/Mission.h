#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// The mission popup: one row per mission of the day, claimable ones first and claimed ones last.
class Mission : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the popup wakes: the close button, the list's content and
    // the row template (a MissionItem).
    void SetButtonClose(Engine::Button* button) { _buttonClose = button; }
    void SetScrollRect(Engine::Transform* content) { _scrollRect = content; }
    void SetItemTemplate(std::string rowTemplate) { _itemTemplate = std::move(rowTemplate); }

    Engine::Transform* scrollRect() const { return _scrollRect.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ButtonClose_OnClick();

    Engine::Ref<Engine::Button> _buttonClose;
    Engine::Ref<Engine::Transform> _scrollRect;
    std::string _itemTemplate;
    int _closeListener = 0;
};

}  // namespace Game
