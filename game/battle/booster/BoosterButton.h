#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "framework/audio/AudioScript.h"
#include "framework/data/QValue.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/core/types/BoosterType.h"

namespace Game {

// One booster of the battle screen. With boosters in stock it shows the count and a press spends
// one; at zero it shows the ad badge and a press plays a rewarded ad first (a failed ad fires
// nothing). Firing announces EventBoosterActive and plays the booster's sound. While the interface
// is hidden the ad badge stays hidden and an empty booster fires without an ad.
class BoosterButton final : public Quorix::Framework::UIButtonBase {
public:
    struct Settings {
        BoosterType type = BoosterType::AttackSpeed;
        // Placement number of the booster's rewarded ad in the ads layer's list.
        int adsRewardPlacement = 0;
        Engine::GameObject* objCount = nullptr;
        // The number on the count badge.
        Engine::Text* textCount = nullptr;
        Engine::GameObject* objAds = nullptr;
    };

    explicit BoosterButton(const Settings& settings)
        : _type(settings.type),
          _adsRewardPlacement(settings.adsRewardPlacement),
          _objCount(settings.objCount),
          _textCount(settings.textCount),
          _objAds(settings.objAds) {}

    BoosterType type() const { return _type; }
    // The badges for the current count and interface flag.
    void UpdateGUI();
    bool isCountShown() const;
    bool isAdsShown() const;

protected:
    void Awake() override;
    void Start() override { UpdateGUI(); }
    void OnDestroy() override;
    void Button_OnClick() override;

private:
    void ActiveBooster();
    void PlaySound(const Quorix::Framework::AudioConfig& config, float stopAfter);
    void Ads_EventRewarded(bool isRewarded);
    void Count_EventValueChanged(const int&) { UpdateGUI(); }
    void UiHidden_EventValueChanged(const bool&) { UpdateGUI(); }

    BoosterType _type;
    int _adsRewardPlacement;
    Engine::Ref<Engine::GameObject> _objCount;
    Engine::Ref<Engine::Text> _textCount;
    Engine::Ref<Engine::GameObject> _objAds;
    Engine::Ref<Quorix::Framework::AudioScript> _as;
    Engine::Tween _tweenStopSound;
    // The values subscribed to: a torn-down world forgets its blocks before its objects go.
    Quorix::Framework::QValue<int>* _count = nullptr;
    Quorix::Framework::QValue<bool>* _uiHidden = nullptr;
};

}  // namespace Game
