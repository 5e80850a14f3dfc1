/*
 * Keeps the tally of the ads demo and puts it on three labels. Coins change in Rewarded, the
 * watched count changes through the ads layer's event, and both paths end in Refresh. The ready
 * line has no event here, so Update polls the SDK and rewrites the label on a change. OnEnable and
 * OnDisable pair the event subscription and the dump section.
 */
#include "content/demo/AdsDemoWallet.h"

#include <string>

#include "engine/automation/AutomationDump.h"
#include "engine/ui/graphics/Text.h"
#include "services/ads/QuorixAdsSdk.h"
#include "services/ads/game/AdsGameLink.h"
#include "services/ads/game/AdsHelper.h"

namespace Content {

void AdsDemoWallet::Bind(Engine::Text* coins, Engine::Text* watched, Engine::Text* status) {
    _coinsLabel = coins;
    _watchedLabel = watched;
    _statusLabel = status;
}

void AdsDemoWallet::Rewarded(bool earned) {
    // A refused ad changes nothing on screen; its count goes only to the dump, as "refused".
    if (earned)
        _coins += kCoinsPerAd;
    else
        ++_refused;
    Refresh();
}

void AdsDemoWallet::AdsGameLink_EventAdWatched() {
    ++_watched;
    Refresh();
}

void AdsDemoWallet::Refresh() {
    if (Engine::Text* label = _coinsLabel.get()) label->SetText("Coins: " + std::to_string(_coins));
    if (Engine::Text* label = _watchedLabel.get()) label->SetText("Ads watched: " + std::to_string(_watched));
}

void AdsDemoWallet::OnEnable() {
    Refresh();
    Quorix::Sdk::AdsGameLink::eventAdWatched.Subscribe(this, &AdsDemoWallet::AdsGameLink_EventAdWatched);
    // The lambda holds this and reads the fields when called, so OnDisable must remove the section
    // by the id kept here.
    _dumpSection = Engine::AutomationDump::AddSection("adsDemo", [this] {
        return nlohmann::json{{"coins", _coins},
                              {"watched", _watched},
                              {"refused", _refused},
                              {"rewardedReady", Quorix::Sdk::QuorixAdsSdk::IsRewardedReady()}};
    });
}

// The game scene shows its banner when it starts; so does the demo.
void AdsDemoWallet::Start() {
    Quorix::Sdk::AdsHelper::ShowBanner();
}

void AdsDemoWallet::Update() {
    // Kept as 0 or 1 because _statusShown starts at -1, which equals neither, so the first Update
    // always writes the label.
    const int ready = Quorix::Sdk::QuorixAdsSdk::IsRewardedReady() ? 1 : 0;
    if (ready == _statusShown) return;
    _statusShown = ready;
    if (Engine::Text* label = _statusLabel.get())
        label->SetText(ready ? "Rewarded ad: ready" : "Rewarded ad: loading...");
}

void AdsDemoWallet::OnDisable() {
    Quorix::Sdk::AdsGameLink::eventAdWatched.Unsubscribe(this, &AdsDemoWallet::AdsGameLink_EventAdWatched);
    Engine::AutomationDump::RemoveSection(_dumpSection);
}

}  // namespace Content
