#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdNetworkSettings.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Platform {

// A full-screen test ad on a top-most canvas: a card labelled "Test ad", a close button ("BtnCloseAd")
// that appears after a few seconds and, on a rewarded ad, a countdown that must run out before the
// reward is earned. Runs on real time, so a paused game does not stall it. Headless, an ad closes
// itself once it has run its course, unless a script clicks the close button first.
class AdOverlay final : public Engine::Component {
public:
    static constexpr int kSortOrder = 32000;
    static constexpr const char* kCloseButtonName = "BtnCloseAd";

    struct Listener {
        std::function<void()> clicked;
        std::function<void()> earned;  // rewarded ads only
        std::function<void()> closed;
    };

    // Builds and shows the ad on an object that survives scene loads.
    static AdOverlay* Show(AdFormat format, const std::string& adUnitId, const AdNetworkSettings& settings,
                           Listener listener);

    // As the close button does: tells the listener, then the ad goes away.
    void Close();
    // Goes away without telling anyone (the network was reset under it).
    void Dismiss();

    AdFormat format() const { return _format; }
    float elapsed() const { return _elapsed; }
    bool earned() const { return _earned; }
    bool closeButtonShown() const;

protected:
    void Update() override;

private:
    void Build(const std::string& adUnitId);
    void Finish();
    void RefreshStatus();

    AdFormat _format = AdFormat::Interstitial;
    float _duration = 0.f;
    float _closeAfter = 0.f;
    float _elapsed = 0.f;
    bool _finished = false;
    bool _earned = false;
    bool _closing = false;
    int _statusShown = -2;  // what the status line last said: seconds left, or -1 for the final text
    Listener _listener;
    Engine::Ref<Engine::GameObject> _closeButton;
    Engine::Ref<Engine::Text> _status;
    Engine::Ref<Engine::Image> _progress;
};

}  // namespace Platform
