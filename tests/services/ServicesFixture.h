#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"
#include "platform/ads/AdNetwork.h"
#include "services/ads/IAdsManager.h"
#include "services/analytics/QuorixSdk.h"
#include "services/boot/AppUtils.h"
#include "services/boot/QuorixConfig.h"
#include "services/remote/RemoteConfig.h"

// Every services test runs in an empty world with its own data and assets folders, the default
// configurations, and a wall clock it moves itself: the first launch happened at kFirstOpen.
class ServicesTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kFirstOpen = 1'700'000'000;

    Engine::LogCapture log;

    void SetUp() override {
        _dir = MakeTempDir();
        Engine::Storage::SetPersistentDataPath((_dir / "data").string());
        std::filesystem::create_directories(_dir / "assets");
        Engine::Resources::SetAssetsRoot(_dir / "assets");
        Engine::Application::Reset();
        Quorix::Sdk::QuorixConfig::CONFIG() = {};
        Quorix::Sdk::RemoteConfig::CONFIG() = {};
        Platform::AdNetwork::Reset();
        s_nowMs = kFirstOpen * 1000;
        Quorix::Sdk::AppUtils::SetClock([] { return s_nowMs; });
        Quorix::Sdk::QuorixSdk::LoadSavedValues();
    }

    void TearDown() override {
        Engine::Engine::Shutdown();
        Quorix::Sdk::AppUtils::SetClock(nullptr);
        Engine::Resources::SetAssetsRoot("");
        Engine::PlayerPrefs::Reload();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    // Wall-clock seconds since the first launch.
    static void SetSecondsSinceFirstOpen(std::int64_t seconds) { s_nowMs = (kFirstOpen + seconds) * 1000; }

    // Lets real time pass until the real-time clock reads `seconds` since start-up.
    static void RunUntilRealtime(double seconds, float frame = 0.25f) {
        while (Engine::Time::realtimeSinceStartup() + 1e-6 < seconds)
            Engine::Engine::Step(
                float(std::min<double>(frame, seconds - Engine::Time::realtimeSinceStartup())));
    }
    static void RunFor(double seconds, float frame = 1.f / 30.f) {
        RunUntilRealtime(Engine::Time::realtimeSinceStartup() + seconds, frame);
    }

    void WriteAsset(std::string_view relativePath, std::string_view text) const {
        const std::filesystem::path path = _dir / "assets" / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Log lines (any level) containing `fragment`.
    int Lines(std::string_view fragment) const {
        int n = 0;
        for (const auto& line : log.lines())
            if (line.text.find(fragment) != std::string::npos) ++n;
        return n;
    }

private:
    static std::filesystem::path MakeTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mv-services-XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        return pattern;
    }

    static inline std::int64_t s_nowMs = 0;
    std::filesystem::path _dir;
};

// An ad network under the test's control: readiness is set by hand and every shown ad waits until
// the test dismisses it (or, when told to, fails to display).
class FakeAdsManager final : public Quorix::Sdk::IAdsManager {
public:
    bool interstitialReady = true;
    bool rewardedReady = true;
    // Every rewarded show fails to display, as a real network reports it: at once.
    bool rewardedDisplayFails = false;
    int interstitialShows = 0;
    int rewardedShows = 0;
    int appOpenShows = 0;
    int bannerShows = 0;
    Quorix::Sdk::AdsBannerPosition bannerPosition = Quorix::Sdk::AdsBannerPosition::Bottom;

    void ConstructPaidCallback(PaidCallback) override {}
    void ConstructBannerLoadedCallback(std::function<void()>) override {}
    void ShowAppOpen(std::function<void()> onClosed) override {
        ++appOpenShows;
        _onAppOpenClosed = std::move(onClosed);
    }
    void ShowInterstitial(std::function<void()> onClosed) override {
        ++interstitialShows;
        _onInterstitialClosed = std::move(onClosed);
    }
    void ShowRewarded(std::function<void(bool)> onRewarded, std::function<void()> onDisplayFailed) override {
        ++rewardedShows;
        if (rewardedDisplayFails) {
            if (onDisplayFailed) onDisplayFailed();
            return;
        }
        _onRewarded = std::move(onRewarded);
    }
    void SetBannerPosition(Quorix::Sdk::AdsBannerPosition position) override { bannerPosition = position; }
    void ShowBanner() override { ++bannerShows; }
    void HideBanner() override {}
    bool IsRewardedReady() override { return rewardedReady; }
    bool IsInterstitialReady() override { return interstitialReady; }
    Engine::Vector2 GetBannerSize() override { return {320.f, 50.f}; }

    void CloseInterstitial() { std::exchange(_onInterstitialClosed, nullptr)(); }
    void CloseAppOpen() { std::exchange(_onAppOpenClosed, nullptr)(); }
    void CloseRewarded(bool earned) { std::exchange(_onRewarded, nullptr)(earned); }

private:
    std::function<void()> _onInterstitialClosed;
    std::function<void()> _onAppOpenClosed;
    std::function<void(bool)> _onRewarded;
};
