/*
 * Keeps the whole test network in one function-local state: settings, a listener set per format,
 * full-screen units by format and id, and banners by id. Calls are routed to the unit of that id,
 * which answers through the listener set it holds by reference. A full-screen unit comes into
 * being on its first load or show, while a banner has to be created before the other banner calls
 * can find it.
 */
#include "platform/ads/AdNetwork.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>

#include "engine/automation/AutomationDump.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"
#include "platform/ads/BannerAdUnit.h"
#include "platform/ads/FullscreenAdUnit.h"
#include "platform/ads/view/AdOverlay.h"

namespace Platform {
namespace {

constexpr float kTabletAspect = 0.7f;

// `callbacks` and `units` are indexed by the numeric value of `AdFormat`, so a fifth format needs
// both arrays enlarged. Units keep references into `callbacks`, which must therefore stay in place
// and outlive them; being declared first, it is destroyed after them.
struct NetworkState {
    std::string sdkKey;
    bool initialized = false;
    bool hooked = false;
    AdNetworkSettings settings;
    std::array<AdCallbacks, 4> callbacks;
    // Per format, by ad unit id; looked up without building a key, since readiness is asked every frame.
    std::array<std::map<std::string, std::unique_ptr<FullscreenAdUnit>, std::less<>>, 4> units;
    std::map<std::string, std::unique_ptr<BannerAdUnit>, std::less<>> banners;
};

// The first use adds the shutdown hook. `Reset` leaves `hooked` set, so later calls do not add it
// again.
NetworkState& State() {
    static NetworkState s;
    if (!s.hooked) {
        s.hooked = true;
        Engine::Engine::AddShutdownHook([] { AdNetwork::Reset(); });
    }
    return s;
}

void Warn(const std::string& message) {
    Engine::Log::Warning("TestNetwork: " + message);
}

FullscreenAdUnit* FindUnit(AdFormat format, std::string_view adUnitId) {
    auto& units = State().units[std::size_t(format)];
    auto it = units.find(adUnitId);
    return it == units.end() ? nullptr : it->second.get();
}

// `operator[]` leaves an empty pointer for a new id, which is filled here. Showing an id that was
// never loaded thus still gets a unit, and that unit answers with a not-ready failure instead of
// silence.
FullscreenAdUnit& UnitOf(AdFormat format, const std::string& adUnitId) {
    auto& slot = State().units[std::size_t(format)][adUnitId];
    if (!slot) slot = std::make_unique<FullscreenAdUnit>(format, adUnitId, AdNetwork::Callbacks(format));
    return *slot;
}

BannerAdUnit* FindBanner(std::string_view adUnitId) {
    auto& banners = State().banners;
    auto it = banners.find(adUnitId);
    if (it != banners.end()) return it->second.get();
    Warn("no banner '" + std::string(adUnitId) + "' was created");
    return nullptr;
}

bool IsFullscreen(AdFormat format, const char* what) {
    if (format != AdFormat::Banner) return true;
    Warn(std::string(what) + " is not for banners");
    return false;
}

float Clamped(float value, float lo, float hi, const char* name) {
    const float clamped = std::clamp(value, lo, hi);
    if (clamped != value)
        Warn(std::string(name) + " " + std::to_string(value) + " out of range, using " +
             std::to_string(clamped));
    return clamped;
}

// QA scripts see the ads in every dump.
[[maybe_unused]] const int s_dumpSection = Engine::AutomationDump::AddSection("adNetwork", &AdNetwork::Dump);

}  // namespace

void AdNetwork::SetSdkKey(std::string key) {
    State().sdkKey = std::move(key);
}

const std::string& AdNetwork::sdkKey() {
    return State().sdkKey;
}

void AdNetwork::InitializeSdk(const std::function<void()>& onInitialized) {
    auto& s = State();
    if (s.sdkKey.empty()) Warn("initialising without an SDK key");
    s.initialized = true;
    Engine::Log::Info("TestNetwork: initialised (fill " + std::to_string(s.settings.fillRate) +
                      ", display failures " + std::to_string(s.settings.displayFailRate) + ")");
    // Runs last, so a callback that asks `isInitialized` or starts loads finds the SDK ready.
    if (onInitialized) onInitialized();
}

bool AdNetwork::isInitialized() {
    return State().initialized;
}

// Units read the settings when they need them: a new load time applies from the next load, while a
// new fill rate also decides loads already under way.
void AdNetwork::SetSettings(const AdNetworkSettings& settings) {
    constexpr float kLong = 3600.f;
    AdNetworkSettings& s = State().settings;
    s.loadSeconds = Clamped(settings.loadSeconds, 0.f, kLong, "load time");
    s.fillRate = Clamped(settings.fillRate, 0.f, 1.f, "fill rate");
    s.displayFailRate = Clamped(settings.displayFailRate, 0.f, 1.f, "display failure rate");
    s.closeButtonSeconds = Clamped(settings.closeButtonSeconds, 0.f, kLong, "close button time");
    s.interstitialSeconds = Clamped(settings.interstitialSeconds, 0.f, kLong, "interstitial time");
    s.rewardedSeconds = Clamped(settings.rewardedSeconds, 0.f, kLong, "rewarded time");
}

const AdNetworkSettings& AdNetwork::settings() {
    return State().settings;
}

AdCallbacks& AdNetwork::Callbacks(AdFormat format) {
    return State().callbacks[std::size_t(format)];
}

void AdNetwork::LoadAd(AdFormat format, const std::string& adUnitId) {
    if (IsFullscreen(format, "LoadAd")) UnitOf(format, adUnitId).Load();
}

void AdNetwork::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    if (!IsFullscreen(format, "ShowAd")) return;
    // Looks through every full-screen format, so a rewarded ad on screen blocks an interstitial
    // too. The ad found may be this very unit, but `Show` checks its own state first and then
    // reports not ready.
    const bool blocked = isShowingFullscreenAd();
    UnitOf(format, adUnitId).Show(placement, blocked);
}

// Banners never enter `units`, so that format answers false, without a warning.
bool AdNetwork::IsAdReady(AdFormat format, const std::string& adUnitId) {
    const FullscreenAdUnit* unit = FindUnit(format, adUnitId);
    return unit && unit->isReady();
}

bool AdNetwork::isShowingFullscreenAd() {
    for (const auto& units : State().units)
        for (const auto& [id, unit] : units)
            if (unit->isShowing()) return true;
    return false;
}

void AdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    auto& s = State();
    if (s.banners.contains(adUnitId)) {
        Warn("banner '" + adUnitId + "' already exists");
        return;
    }
    // The size is chosen once, from the window as it is now; with no window yet, the banner gets
    // the phone size.
    s.banners.emplace(adUnitId, std::make_unique<BannerAdUnit>(
                                    adUnitId, position, IsTablet() ? kTabletBannerSize : kPhoneBannerSize,
                                    Callbacks(AdFormat::Banner)));
}

void AdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) {
    if (BannerAdUnit* banner = FindBanner(adUnitId)) banner->SetBackgroundColor(color);
}

void AdNetwork::ShowBanner(const std::string& adUnitId) {
    if (BannerAdUnit* banner = FindBanner(adUnitId)) banner->Show();
}

void AdNetwork::HideBanner(const std::string& adUnitId) {
    if (BannerAdUnit* banner = FindBanner(adUnitId)) banner->Hide();
}

bool AdNetwork::IsBannerShown(const std::string& adUnitId) {
    auto& banners = State().banners;
    auto it = banners.find(adUnitId);
    return it != banners.end() && it->second->isShown();
}

bool AdNetwork::IsTablet() {
    const Engine::Window* window = Engine::Window::main();
    if (!window || window->width() <= 0 || window->height() <= 0) return false;
    const int width = window->width();
    const int height = window->height();
    // Shorter side over longer, so turning the device does not change the answer: 1536 by 2048
    // gives 0.75, a tablet, and 1080 by 1920 gives 0.5625, a phone.
    return float(std::min(width, height)) / float(std::max(width, height)) >= kTabletAspect;
}

nlohmann::json AdNetwork::Dump() {
    auto& s = State();
    nlohmann::json units = nlohmann::json::array();
    nlohmann::json showing = nullptr;
    for (std::size_t format = 0; format < s.units.size(); ++format)
        for (const auto& [id, unit] : s.units[format]) {
            // Indexed by the unit's state, so the order has to follow `FullscreenAdUnit::State`.
            static constexpr const char* kStates[] = {"idle", "loading", "ready", "showing"};
            const std::string_view name = AdFormatName(AdFormat(format));
            units.push_back({{"format", name}, {"adUnitId", id}, {"state", kStates[int(unit->state())]}});
            // `showing` stays null unless a unit has an overlay. `ShowAd` lets only one ad on
            // screen at a time, so a single record is enough.
            if (const AdOverlay* overlay = unit->overlay())
                showing = {{"format", name},
                           {"elapsed", overlay->elapsed()},
                           {"closeButton", overlay->closeButtonShown()},
                           {"earned", overlay->earned()}};
        }
    nlohmann::json banners = nlohmann::json::array();
    for (const auto& [id, banner] : s.banners)
        banners.push_back({{"adUnitId", id}, {"loaded", banner->isLoaded()}, {"shown", banner->isShown()}});
    return {{"initialized", s.initialized}, {"units", units}, {"showing", showing}, {"banners", banners}};
}

void AdNetwork::Reset() {
    auto& s = State();
    // Destroying the units stops their timers and takes their ads away silently, so no hidden or
    // load-failed notification comes out of a reset.
    for (auto& units : s.units) units.clear();
    s.banners.clear();
    for (AdCallbacks& callbacks : s.callbacks) callbacks.Clear();
    s.sdkKey.clear();
    s.initialized = false;
    s.settings = {};
}

}  // namespace Platform
