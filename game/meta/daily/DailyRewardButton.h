#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"
#include "framework/data/QValue.h"

namespace Game {

// The daily reward's home button: shown from the minimum level on until the seventh claim, with a
// ready mark while a reward waits and the time to the next one otherwise. The popup-opening button
// on the same object opens the popup.
class DailyRewardButton : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the button wakes; both optional.
    void SetObjReady(Engine::GameObject* go) { _objReady = go; }
    void SetTxtTime(Engine::Text* text) { _txtTime = text; }

    Engine::GameObject* objReady() const { return _objReady.get(); }
    Engine::Text* txtTime() const { return _txtTime.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Index_EventValueChanged(const int& index);
    void Show();
    void UpdateMark();

    Engine::Ref<Engine::GameObject> _objReady;
    Engine::Ref<Engine::Text> _txtTime;
    Quorix::Framework::QValue<int>* _index = nullptr;
    int _shownSecond = -2;
};

}  // namespace Game
