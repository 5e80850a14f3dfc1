#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Content {

// The ads demo's rewards: coins paid by the rewarded-ad button and the watched-ad count the ads layer
// reports, both on screen and in the automation dump, plus a line saying whether a rewarded ad is
// ready.
class AdsDemoWallet final : public Engine::Component {
public:
    static constexpr int kCoinsPerAd = 100;

    void Bind(Engine::Text* coins, Engine::Text* watched, Engine::Text* status);
    // The rewarded-ad button's outcome.
    void Rewarded(bool earned);

    int coins() const { return _coins; }
    int watched() const { return _watched; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void AdsGameLink_EventAdWatched();
    void Refresh();

    Engine::Ref<Engine::Text> _coinsLabel;
    Engine::Ref<Engine::Text> _watchedLabel;
    Engine::Ref<Engine::Text> _statusLabel;
    int _coins = 0;
    int _watched = 0;
    int _refused = 0;
    int _dumpSection = 0;
    int _statusShown = -1;
};

}  // namespace Content
