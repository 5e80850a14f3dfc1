/*
 * Ties an interstitial request to a popup's close notification. Start finds the popup and keeps
 * the listener's id, and OnDestroy uses that id to remove the listener, which captures this
 * component. The placement is read at each close, so a later SetPlacement still counts.
 */
#include "services/ads/game/UIPopupAdsInterstitial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "services/ads/game/AdsHelper.h"

namespace Quorix::Sdk {

void UIPopupAdsInterstitial::Start() {
    _popup = GetComponent<Framework::UIPopupBehaviour>();
    if (Framework::UIPopupBehaviour* popup = _popup.get())
        _closeListener = popup->onClose().Add([this] { AdsHelper::ShowInterstitial(_placement); });
    else
        Engine::Log::Error("UIPopupAdsInterstitial: '" + name() + "' has no popup");
}

void UIPopupAdsInterstitial::OnDestroy() {
    // Null when Start found no popup; then there is nothing to remove.
    if (Framework::UIPopupBehaviour* popup = _popup.get()) popup->onClose().Remove(_closeListener);
}

}  // namespace Quorix::Sdk
