#pragma once

#include "engine/app/ListenerList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"
#include "framework/popup/widget/UIButtonBase.h"

namespace Game {

class BattleResultSpinWheel;

// The result popup's payment panel: a plain claim of the base reward, or a rewarded ad that stops
// the wheel's needle and, once watched, pays the base times the multiplier under it. The ad
// button's label always shows what a press now would pay. Whichever claim pays first pays alone;
// a failed ad pays nothing and leaves both buttons usable.
class BattleResultSpin : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the panel wakes. The rewarded-ad button lives in the service
    // layer, which the game cannot include: the template hands over the button and its reward event.
    void SetBtnClaimAds(Quorix::Framework::UIButtonBase* button, Engine::ListenerList<bool>* eventReward) {
        _btnClaimAds = button;
        _eventRewardAds = eventReward;
    }
    void SetBtnClaim(Engine::Button* button) { _btnClaim = button; }

    Quorix::Framework::UIButtonBase* btnClaimAds() const { return _btnClaimAds.get(); }
    Engine::Button* btnClaim() const { return _btnClaim.get(); }
    BattleResultSpinWheel* wheel() const { return _wheel.get(); }
    Engine::Text* txtRewardAds() const { return _txtRewardAds.get(); }
    Engine::Text* txtReward() const { return _txtReward.get(); }
    float rewardBase() const { return _rewardBase; }
    bool isPaid() const { return _isPaid; }
    // What the ad button would pay if its ad were watched now.
    float rewardAds() const;

    // Raised once, when a claim pays: the amount and the pressed button's world position.
    Engine::ListenerList<float, Engine::Vector3> eventReward;

    // Sets the base reward and the plain claim's label ("领取 600").
    void Construct(float rewardBase);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BtnClaim_OnClick();
    void BtnClaimAds_OnClick();
    void BtnClaimAds_EventReward(bool isRewarded);
    void Wheel_EventMultipleChanged(float multiple);
    void Reward(float amount, Engine::Vector3 position);

    Engine::Ref<Quorix::Framework::UIButtonBase> _btnClaimAds;
    Engine::ListenerList<bool>* _eventRewardAds = nullptr;  // the button's; read only while it lives
    Engine::Ref<Engine::Button> _btnClaim;
    Engine::Ref<BattleResultSpinWheel> _wheel;
    Engine::Ref<Engine::Text> _txtRewardAds;
    Engine::Ref<Engine::Text> _txtReward;
    float _rewardBase = 0.f;
    bool _isPaid = false;
    float _shownMultiple = -1.f;  // what the ad label was last written for
    int _claimListener = 0;
    int _adsClickListener = 0;
    int _adsRewardListener = 0;
    int _multipleListener = 0;
};

}  // namespace Game
