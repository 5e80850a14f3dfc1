#pragma once

#include "engine/app/ListenerList.h"
#include "engine/core/Component.h"
#include "services/ads/game/AdsRewardPlacement.h"

namespace Quorix::Sdk {

// Tells the scene whether its rewarded placement shows an ad yet: on its first frame and after every
// remote configuration load, eventActive(enabled) then eventDeactive(!enabled).
class AdsRewardRemote final : public Engine::Component {
public:
    AdsRewardPlacement placement() const { return _placement; }
    void SetPlacement(AdsRewardPlacement placement) { _placement = placement; }

    Engine::ListenerList<bool> eventActive;
    Engine::ListenerList<bool> eventDeactive;

protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void OnDestroy() override;

private:
    void RemoteServiceManager_EventRemoteConfigLoaded() { Refresh(); }
    void Refresh();

    AdsRewardPlacement _placement = AdsRewardPlacement::Unset;
};

}  // namespace Quorix::Sdk
