/*
 * Asks AdsHelper whether the placement is enabled and passes the answer to two listener lists.
 * Awake joins the static configuration list and OnDestroy leaves it with the same object and
 * method, so no call reaches a destroyed component.
 */
#include "services/ads/game/AdsRewardRemote.h"

#include "services/ads/game/AdsHelper.h"
#include "services/remote/RemoteServiceManager.h"

namespace Quorix::Sdk {

void AdsRewardRemote::Awake() {
    RemoteServiceManager::eventRemoteConfigLoaded.Subscribe(
        this, &AdsRewardRemote::RemoteServiceManager_EventRemoteConfigLoaded);
}

void AdsRewardRemote::OnDestroy() {
    RemoteServiceManager::eventRemoteConfigLoaded.Unsubscribe(
        this, &AdsRewardRemote::RemoteServiceManager_EventRemoteConfigLoaded);
}

void AdsRewardRemote::Refresh() {
    // Read once, so both lists report the same answer.
    const bool enabled = AdsHelper::IsAdsPlacementEnabled(_placement);
    eventActive.Invoke(enabled);
    eventDeactive.Invoke(!enabled);
}

}  // namespace Quorix::Sdk
