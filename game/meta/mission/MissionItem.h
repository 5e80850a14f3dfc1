#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class MissionConfig;

// One row of the mission popup: the description, the progress bar, the gem reward and one of three
// buttons: go (play for it), collect (claim it) or the claimed mark. A claimable row rises to the top
// of the list, a claimed one sinks to the end.
class MissionItem : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the row wakes.
    void SetTextDescription(Engine::Text* text) { _textDescription = text; }
    void SetImgFill(Engine::Image* image) { _imgFill = image; }
    void SetTextProgress(Engine::Text* text) { _textProgress = text; }
    void SetTarget(Engine::Transform* target) { _target = target; }
    void SetImgBox(Engine::GameObject* box) { _imgBox = box; }
    void SetTextRewardValue(Engine::Text* text) { _textRewardValue = text; }
    void SetGoClaimed(Engine::GameObject* go) { _goClaimed = go; }
    void SetButtonClaimed(Engine::Button* button) { _buttonClaimed = button; }
    void SetButtonOnGoing(Engine::Button* button) { _buttonOnGoing = button; }
    void SetButtonCollect(Engine::Button* button) { _buttonCollect = button; }

    const MissionConfig* config() const { return _config; }
    Engine::Text* textProgress() const { return _textProgress.get(); }
    Engine::Button* buttonOnGoing() const { return _buttonOnGoing.get(); }
    Engine::Button* buttonCollect() const { return _buttonCollect.get(); }
    Engine::GameObject* goClaimed() const { return _goClaimed.get(); }

    // Shows the mission. The config is the mission manager's, which outlives every popup.
    void Construct(const MissionConfig& config);
    void UpdateGUI();

    // Claims a claimable mission once: its gems are paid and fly in from the row.
    void ButtonCollect_OnClick();
    // Closes the popup and, once it is gone, plays for the mission: a battle, or the special gift
    // for an ad mission.
    void ButtonOnGoing_OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Text> _textDescription;
    Engine::Ref<Engine::Image> _imgFill;
    Engine::Ref<Engine::Text> _textProgress;
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::GameObject> _imgBox;
    Engine::Ref<Engine::Text> _textRewardValue;
    Engine::Ref<Engine::GameObject> _goClaimed;
    Engine::Ref<Engine::Button> _buttonClaimed;
    Engine::Ref<Engine::Button> _buttonOnGoing;
    Engine::Ref<Engine::Button> _buttonCollect;
    const MissionConfig* _config = nullptr;
    int _collectListener = 0;
    int _goListener = 0;
};

}  // namespace Game
