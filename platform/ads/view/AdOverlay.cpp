/*
 * Builds the test ad as a tree of UI objects and runs its clock until it is closed. `Show` fills
 * in the format and timing before `Build`, which reads them; after that `Update` advances the
 * time, reveals the close button, ends the countdown and redraws the status. There are two ways
 * out: `Close` tells the listener, `Dismiss` does not, and `_closing` makes whichever comes first
 * final.
 */
#include "platform/ads/view/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "platform/ads/view/AdUi.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr Color kShade{0.02f, 0.03f, 0.06f, 0.9f};
constexpr Color kCard{0.96f, 0.96f, 0.98f, 1.f};
constexpr Color kInk{0.10f, 0.11f, 0.16f, 1.f};
constexpr Color kMuted{0.40f, 0.42f, 0.50f, 1.f};

Color AccentOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return {0.56f, 0.33f, 0.95f, 1.f};
        case AdFormat::AppOpen:
            return {0.10f, 0.64f, 0.55f, 1.f};
        default:
            return {0.20f, 0.48f, 0.95f, 1.f};
    }
}

const char* TitleOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Rewarded video";
        case AdFormat::AppOpen:
            return "App open";
        default:
            return "Interstitial";
    }
}

// Rounds up, so the count reaches 0 only when the time is up: 8 s with 5.2 elapsed leaves 2.8 and
// gives 3. Past the end it stays 0.
int SecondsLeft(float duration, float elapsed) {
    return int(std::ceil(std::max(0.f, duration - elapsed)));
}

}  // namespace

AdOverlay* AdOverlay::Show(AdFormat format, const std::string& adUnitId, const AdNetworkSettings& settings,
                           Listener listener) {
    GameObject* root = GameObject::Create<RectTransform>("TestAdOverlay");
    root->Hold();
    root->AddComponent<Canvas>()->SetSortOrder(kSortOrder);
    auto* overlay = root->AddComponent<AdOverlay>();
    overlay->_format = format;
    overlay->_duration =
        format == AdFormat::Rewarded ? settings.rewardedSeconds : settings.interstitialSeconds;
    // The button comes no later than the end of the ad: a 10 s delay on a 5 s interstitial becomes
    // 5.
    overlay->_closeAfter = std::min(settings.closeButtonSeconds, overlay->_duration);
    overlay->_listener = std::move(listener);
    overlay->Build(adUnitId);
    SceneManager::DontDestroyOnLoad(root);
    root->Release();
    return overlay;
}

void AdOverlay::Build(const std::string& adUnitId) {
    Transform* root = transform();
    // The shade catches every tap, so nothing under the ad can be pressed.
    AdUi::AddImage(AdUi::Fill("Shade", root), kShade);

    RectTransform* card = AdUi::Place("AdCard", root, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 1360.f});
    AdUi::AddImage(card, kCard, 48.f);
    // The whole card is one button; a tap on it reports a click and leaves the ad open.
    card->gameObject()->AddComponent<Button>()->onClick().Add([this] {
        if (_listener.clicked) _listener.clicked();
    });
    const Color accent = AccentOf(_format);

    RectTransform* band = AdUi::Place("Band", card, {0.5f, 1.f}, {0.f, -24.f}, {852.f, 200.f});
    AdUi::AddImage(band, accent, 36.f);
    AdUi::AddText(AdUi::Fill("Title", band), "Test ad", 104, Color::white(), true);
    AdUi::AddText(AdUi::Place("Format", card, {0.5f, 1.f}, {0.f, -250.f}, {820.f, 80.f}), TitleOf(_format),
                  60, kInk, true);

    RectTransform* creative = AdUi::Place("Creative", card, {0.5f, 1.f}, {0.f, -360.f}, {760.f, 560.f});
    AdUi::AddImage(creative, accent.WithAlpha(0.18f), 36.f);
    AdUi::AddImage(AdUi::Place("Sun", creative, {0.5f, 0.5f}, {0.f, 70.f}, {260.f, 260.f}), accent)
        ->SetShape(Image::Shape::Circle);
    AdUi::AddText(AdUi::Place("Pitch", creative, {0.5f, 0.f}, {0.f, 40.f}, {720.f, 120.f}),
                  "This is where an advert plays", 44, kInk);

    AdUi::AddText(AdUi::Place("AdUnit", card, {0.5f, 0.f}, {0.f, 250.f}, {820.f, 60.f}),
                  "ad unit: " + adUnitId, 34, kMuted);
    _status = AdUi::AddText(AdUi::Place("Status", card, {0.5f, 0.f}, {0.f, 140.f}, {820.f, 90.f}), "", 52,
                            kInk, true);

    RectTransform* track = AdUi::Place("Progress", card, {0.5f, 0.f}, {0.f, 80.f}, {760.f, 28.f});
    AdUi::AddImage(track, kMuted.WithAlpha(0.25f), 14.f);
    _progress = AdUi::AddImage(AdUi::Fill("Bar", track), accent, 14.f);
    _progress->SetFillMethod(Image::FillMethod::Horizontal);
    _progress->SetFillAmount(0.f);

    RectTransform* close = AdUi::Place(kCloseButtonName, card, {1.f, 1.f}, {40.f, 40.f}, {140.f, 140.f});
    AdUi::AddImage(close, kInk)->SetShape(Image::Shape::Circle);
    AdUi::AddText(AdUi::Fill("Label", close), "X", 64, Color::white(), true);
    close->gameObject()->AddComponent<Button>()->onClick().Add([this] { Close(); });
    close->gameObject()->SetActive(_closeAfter <= 0.f);
    _closeButton = close->gameObject();
    RefreshStatus();
}

bool AdOverlay::closeButtonShown() const {
    GameObject* close = _closeButton.get();
    return close && close->activeSelf();
}

void AdOverlay::Update() {
    if (_closing) return;
    // Unscaled, so the countdown runs on while the game is paused with a time scale of 0.
    _elapsed += Time::unscaledDeltaTime();
    if (!closeButtonShown() && _elapsed >= _closeAfter)
        if (GameObject* close = _closeButton.get()) close->SetActive(true);
    if (!_finished && _elapsed >= _duration) Finish();
    // A duration of 0 would divide by zero, so the bar is simply full then.
    if (Image* bar = _progress.get()) bar->SetFillAmount(_duration > 0.f ? _elapsed / _duration : 1.f);
    // Comes after the button and the reward are settled, so the text matches them in the same
    // frame.
    RefreshStatus();
    // Without a screen nobody can tap the X, so the ad closes itself once it has run, after any
    // reward has been reported.
    if (_finished && Application::isHeadless()) Close();
}

// Runs once, guarded by `_finished`. With the default times a rewarded ad can be closed from 3 s
// on, but the reward comes only here, at 8 s.
void AdOverlay::Finish() {
    _finished = true;
    if (_format != AdFormat::Rewarded) return;
    _earned = true;
    if (_listener.earned) _listener.earned();
}

void AdOverlay::RefreshStatus() {
    Text* status = _status.get();
    if (!status) return;
    const bool rewarded = _format == AdFormat::Rewarded;
    // Rebuilt only when what it says changes: once a second at most.
    const int seconds = SecondsLeft(rewarded ? _duration : _closeAfter, _elapsed);
    // A rewarded ad counts down to its reward, the others to their close button; -1 stands for the
    // final text of either.
    const int shown = rewarded ? (_earned ? -1 : seconds) : (closeButtonShown() ? -1 : seconds);
    if (shown == _statusShown) return;
    _statusShown = shown;
    if (rewarded)
        status->SetText(_earned ? "Reward earned! Tap X" : "Reward in " + std::to_string(seconds) + " s");
    else
        status->SetText(shown < 0 ? "Tap X to close" : "Close in " + std::to_string(seconds) + " s");
}

void AdOverlay::Close() {
    if (_closing) return;
    _closing = true;
    // Moved out first, since clearing `_listener` would otherwise destroy the callback, and the
    // data it captured, before it runs. It is called last, when the overlay is already marked as
    // closing.
    std::function<void()> closed = std::move(_listener.closed);
    _listener = {};
    GameObject::Destroy(gameObject());
    if (closed) closed();
}

void AdOverlay::Dismiss() {
    if (_closing) return;
    _closing = true;
    // The callbacks hold the unit that showed the ad, and that unit calls this from its
    // destructor, so they are dropped without being called.
    _listener = {};
    GameObject::Destroy(gameObject());
}

}  // namespace Platform
