#pragma once

#include <string>
#include <utility>

#include "engine/app/ListenerList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/meta/daily/DailyRewardConfig.h"

namespace Game {

// One day tile of the daily reward: its reward picture and the decorations of its state (claimed,
// claimable today, the next step skippable for an ad). A press claims today's tile or asks for the
// skip ad on the next one.
class DailyRewardItem : public Quorix::Framework::UIButtonBase {
public:
    static constexpr float s_characterScale = 0.35f;

    // Authored in the template, before the tile wakes.
    void SetTxtDay(Engine::Text* text) { _txtDay = text; }
    void SetDecorations(Engine::GameObject* claimed, Engine::GameObject* claimable, Engine::GameObject* normal,
                        Engine::GameObject* today, Engine::GameObject* ads) {
        _objClaimed = claimed;
        _objClaimable = claimable;
        _objNormal = normal;
        _objToday = today;
        _objAds = ads;
    }
    void SetRoot(Engine::Transform* root) { _root = root; }
    // UI templates of the coin and the gem picture, each with a text label for the amount.
    void SetPictures(std::string coin, std::string gem) {
        _coinPicture = std::move(coin);
        _gemPicture = std::move(gem);
    }
    void SetTxtStats(Engine::Text* attack, Engine::Text* hp) {
        _txtAttack = attack;
        _txtHP = hp;
    }

    // Only the first call sets the config and builds the picture; every call refreshes.
    void Construct(int dayIndex, const DailyRewardConfig& config);
    // Shows the tile's state for the saved progress and the time left.
    void UpdateGUI();

    int dayIndex() const { return _dayIndex; }
    bool isToday() const { return Active(_objToday); }
    bool isClaimed() const { return Active(_objClaimed); }
    bool isClaimable() const { return Active(_objClaimable); }
    bool isAds() const { return Active(_objAds); }
    Engine::Text* txtDay() const { return _txtDay.get(); }

    Engine::ListenerList<> eventClaim;
    Engine::ListenerList<> eventSkip;

protected:
    void Button_OnClick() override;

private:
    static bool Active(const Engine::Ref<Engine::GameObject>& go) { return go && go->activeSelf(); }
    void BuildPicture();

    Engine::Ref<Engine::Text> _txtDay;
    Engine::Ref<Engine::GameObject> _objClaimed;
    Engine::Ref<Engine::GameObject> _objClaimable;
    Engine::Ref<Engine::GameObject> _objNormal;
    Engine::Ref<Engine::GameObject> _objToday;
    Engine::Ref<Engine::GameObject> _objAds;
    Engine::Ref<Engine::Transform> _root;
    std::string _coinPicture;
    std::string _gemPicture;
    Engine::Ref<Engine::Text> _txtAttack;
    Engine::Ref<Engine::Text> _txtHP;
    DailyRewardConfig _config;
    int _dayIndex = -1;
};

}  // namespace Game
