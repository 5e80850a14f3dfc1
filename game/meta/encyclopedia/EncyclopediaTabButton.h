#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/core/types/CharacterType.h"

namespace Game {

class EventEncyclopediaTab;

// A tab of the encyclopedia: a press chooses its unit kind; it shows itself focused while its kind
// is the chosen one.
class EncyclopediaTabButton : public Quorix::Framework::UIButtonBase {
public:
    // Authored in the template, before the button wakes.
    void SetCharacterType(CharacterType type) { _characterType = type; }
    void SetDecorations(Engine::GameObject* normal, Engine::GameObject* focused) {
        _objNormal = normal;
        _objFocused = focused;
    }

    CharacterType characterType() const { return _characterType; }
    bool focused() const { return _objFocused && _objFocused->activeSelf(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Button_OnClick() override;

private:
    void StaticBus_EncyclopediaTab(const EventEncyclopediaTab& e);

    CharacterType _characterType = CharacterType::Melee;
    Engine::Ref<Engine::GameObject> _objNormal;
    Engine::Ref<Engine::GameObject> _objFocused;
};

}  // namespace Game
