#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"

namespace Quorix::Framework {
class UIPopupBehaviour;
}

namespace Game {

// Asks the player to rate the game. Either rating button ends the question for good (the good one
// opens the game's store page first); the close button only puts it off to a later listed level.
class RatingPopup : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the popup wakes.
    void SetTxtTitle(Engine::Text* text) { _txtTitle = text; }
    void SetColor(Engine::Color color) { _color = color; }
    void SetButtons(Engine::Button* rateBad, Engine::Button* good, Engine::Button* close) {
        _buttonRateBad = rateBad;
        _buttonGood = good;
        _buttonClose = close;
    }

    // "Enjoying", a line break and the product name in the title colour, as rich text.
    static std::string Title(Engine::Color color);
    // The store's details page of this app.
    static std::string StoreLink();

    void ButtonRateBad_OnClick();
    void ButtonGood_OnClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ForceClose();

    Engine::Ref<Engine::Text> _txtTitle;
    Engine::Color _color{0.98f, 0.73f, 0.20f, 1.f};
    Engine::Ref<Engine::Button> _buttonRateBad;
    Engine::Ref<Engine::Button> _buttonGood;
    Engine::Ref<Engine::Button> _buttonClose;
    Engine::Ref<Quorix::Framework::UIPopupBehaviour> _popup;
    int _listeners[3] = {0, 0, 0};
};

}  // namespace Game
