/*
 * Turns the key-to-text map of a remote load into a typed record and answers ad pacing questions
 * from it. FromValues copies the texts and parses the two numbers, failing as a whole on a bad
 * number. DecodeData then parses the JSON texts and the block list, where a bad JSON text costs
 * only its own record. It has to run after FromValues, which leaves the typed records at their
 * defaults.
 */
#include "services/remote/RemoteConfig.h"

#include <charconv>
#include <exception>

#include "engine/core/Log.h"
#include "services/analytics/QuorixSdk.h"

namespace Quorix::Sdk {
namespace {

constexpr float kDefaultInterstitialSeconds = 60.f;

// The result is a view into `text`, so it is valid only while that text lives.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// `text` decoded by `decode` (JSON → T), or nothing, with the error logged, when it cannot be.
template <class T, class Decode>
std::optional<T> TryDecode(std::string_view key, const std::string& text, Decode decode) {
    // The JSON library's parse errors and JsonFieldError both derive from std::exception, so one
    // handler covers bad syntax and a bad shape.
    try {
        return decode(nlohmann::json::parse(text));
    } catch (const std::exception& e) {
        Engine::Log::Error("RemoteConfig: " + std::string(key) + " is not usable (" + e.what() +
                           "); using the defaults");
        return std::nullopt;
    }
}

// JSON null stands for no record at all.
template <class T>
std::optional<T> NullableFromJson(const nlohmann::json& value) {
    if (value.is_null()) return std::nullopt;
    return T::FromJson(value);
}

}  // namespace

RemoteConfig& RemoteConfig::CONFIG() {
    static RemoteConfig s_config;
    return s_config;
}

std::optional<RemoteConfig> RemoteConfig::FromValues(const std::map<std::string, std::string>& values,
                                                     std::string& error) {
    RemoteConfig config;
    const auto number = [&](const char* key, int& field) {
        const auto it = values.find(key);
        if (it == values.end()) return true;
        std::string_view text = Trim(it->second);
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), field);
        // from_chars stops at the first character it cannot use, so `end` must reach the end of
        // the text: " 12 " passes once trimmed, while "12x" fails, as does a number too large for
        // int.
        if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return true;
        error = std::string(key) + " \"" + it->second + "\" is not a whole number";
        return false;
    };
    const auto text = [&](const char* key, std::string& field) {
        if (const auto it = values.find(key); it != values.end()) field = it->second;
    };
    if (!number("appVersion", config.appVersion) || !number("waveConfigVersion", config.waveConfigVersion))
        return std::nullopt;
    text("adsConfigStr", config.adsConfigStr);
    text("blockAdsStr", config.blockAdsStr);
    text("adsRewardConfigStr", config.adsRewardConfigStr);
    text("battleResultFactorStr", config.battleResultFactorStr);
    return config;
}

nlohmann::json RemoteConfig::ToJson() const {
    return {{"appVersion", appVersion},
            {"adsConfigStr", adsConfigStr},
            {"blockAdsStr", blockAdsStr},
            {"adsRewardConfigStr", adsRewardConfigStr},
            {"waveConfigVersion", waveConfigVersion},
            {"battleResultFactorStr", battleResultFactorStr}};
}

void RemoteConfig::DecodeData() {
    // TryDecode returns an optional inside an optional here. JSON null gives an outer value
    // holding nothing, so adsConfig becomes absent; a failed decode gives no outer value, so
    // value_or puts a default record in.
    if (!adsConfigStr.empty())
        adsConfig =
            TryDecode<std::optional<AdsConfig>>("adsConfigStr", adsConfigStr, &NullableFromJson<AdsConfig>)
                .value_or(AdsConfig{});
    if (!blockAdsStr.empty()) {
        setBlockAds.clear();
        std::string_view rest = blockAdsStr;
        for (;;) {
            const auto comma = rest.find(',');
            // With no comma left, substr takes the whole rest. "a, b" gives "a" and "b"; a
            // trailing comma adds an empty entry.
            setBlockAds.emplace(Trim(rest.substr(0, comma)));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    if (!adsRewardConfigStr.empty())
        adsRewardConfig = TryDecode<std::optional<AdsRewardConfig>>("adsRewardConfigStr", adsRewardConfigStr,
                                                                    &NullableFromJson<AdsRewardConfig>)
                              .value_or(AdsRewardConfig{});
    // Unlike the two ad records, JSON null is an error here, because FromJson accepts only an
    // object; it ends in the default factors.
    if (!battleResultFactorStr.empty()) {
        const auto factor = TryDecode<BattleResultFactor>("battleResultFactorStr", battleResultFactorStr,
                                                          &BattleResultFactor::FromJson);
        battleResultFactor = factor.value_or(BattleResultFactor{});
        if (factor)
            Engine::Log::Info("RemoteConfig: battleResultFactor " + battleResultFactor.ToJson().dump());
    }
}

float RemoteConfig::GetTimeStartToShowInterstitial() const {
    if (!adsConfig || adsConfig->listTimeStartToShowInterstitial.empty()) return kDefaultInterstitialSeconds;
    return adsConfig->listTimeStartToShowInterstitial.front();
}

float RemoteConfig::GetTimeBetweenShowInterstitial() const {
    if (!adsConfig) return kDefaultInterstitialSeconds;
    const std::vector<float>& starts = adsConfig->listTimeStartToShowInterstitial;
    const std::vector<float>& gaps = adsConfig->listTimeBetweenShowInterstitial;
    if (starts.empty() || gaps.empty()) return kDefaultInterstitialSeconds;
    const auto elapsed = float(QuorixSdk::SecondsSinceFirstOpen());
    // The walk goes from the last start to the first, so the starts must ascend for the first hit
    // to be the latest tier. With starts 60, 300, 900 and gaps 45, 30, an elapsed 100 gives 45,
    // 400 and 1000 both give 30, and 50 passes no start and gives the default. The comparison is
    // strict: at exactly 300 the first tier still holds.
    for (std::size_t j = starts.size(); j-- > 0;)
        if (elapsed > starts[j]) return j < gaps.size() - 1 ? gaps[j] : gaps.back();
    return kDefaultInterstitialSeconds;
}

}  // namespace Quorix::Sdk
