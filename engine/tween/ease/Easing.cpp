/*
 * Maps normalised time to eased progress through one switch over the Ease values, with helpers for
 * the power, bounce, elastic, back and flash shapes. Overshoot and period affect only the elastic,
 * back and flash families, and each reads them in its own way. One name table serves both
 * directions: TryParse searches it and Name indexes it.
 */
#include "engine/tween/ease/Easing.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr float kPi = Mathf::PI;
constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.f;

// An entry's index is its enum value, so the order must follow Ease. The assert below checks the
// count, not the order.
constexpr std::array<std::string_view, 36> kNames = {
    "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
    "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
    "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash",
};
static_assert(kNames.size() == std::size_t(Ease::InOutFlash) + 1, "every ease needs its name");

float InPower(float t, int power) {
    return std::pow(t, float(power));
}
float OutPower(float t, int power) {
    return 1.f - std::pow(1.f - t, float(power));
}
// The first half is the In curve at double speed and half height, the second its mirror image.
// With power 2, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOutPower(float t, int power) {
    return t < 0.5f ? 0.5f * std::pow(2.f * t, float(power))
                    : 1.f - 0.5f * std::pow(2.f - 2.f * t, float(power));
}

// Four parabolas of equal curvature that meet at 1. The first reaches 1 at t = 1 / 2.75; the
// second is centred on 1.5 / 2.75 with its low point at 0.75, and climbs the remaining 0.25 by 2 /
// 2.75. The low points then rise to 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic shape around the target: amplitude a (at least 1) and period p in normalised time.
struct Elastic {
    float a, p, s;
    // The shift s makes Wave(0) equal -1, so the curves start and join without a jump. Amplitude 2
    // gives s = p / 12, and 2 * sin(-30 degrees) is -1. An amplitude below 1 could not reach -1
    // and would put asin out of its domain, so it becomes 1.
    Elastic(float amplitude, float period, float defaultPeriod) {
        p = period > 0.f ? period : defaultPeriod;
        if (amplitude < 1.f) {
            a = 1.f;
            s = p / 4.f;
        } else {
            a = amplitude;
            s = p / kTwoPi * std::asin(1.f / a);
        }
    }
    float Wave(float u) const { return a * std::sin((u - s) * kTwoPi / p); }
};

float ElasticEase(Ease ease, float t, float amplitude, float period) {
    // The ends are returned exactly because the exponential is still 2^-10, not zero, at the far
    // end.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    if (ease == Ease::InElastic) {
        Elastic e(amplitude, period, 0.3f);
        return -std::exp2(10.f * (t - 1.f)) * e.Wave(t - 1.f);
    }
    if (ease == Ease::OutElastic) {
        Elastic e(amplitude, period, 0.3f);
        return std::exp2(-10.f * t) * e.Wave(t) + 1.f;
    }
    Elastic e(amplitude, period, 0.45f);
    // u runs from -1 to 1, the In half below zero and the Out half above it. Both formulas give
    // 0.5 at u = 0.
    float u = 2.f * t - 1.f;
    if (u < 0.f) return -0.5f * std::exp2(10.f * u) * e.Wave(u);
    return 0.5f * std::exp2(-10.f * u) * e.Wave(u) + 1.f;
}

// The overshoot s sets how far the curve passes its ends: the default 1.70158 makes InBack dip to
// about -0.1.
float BackEase(Ease ease, float t, float s) {
    if (ease == Ease::InBack) return t * t * ((s + 1.f) * t - s);
    if (ease == Ease::OutBack) {
        float u = t - 1.f;
        return u * u * ((s + 1.f) * u + s) + 1.f;
    }
    // Each half is drawn at half height, so s is enlarged to keep the default dip near -0.1.
    s *= 1.525f;
    float u = 2.f * t;
    if (u < 1.f) return 0.5f * (u * u * ((s + 1.f) * u - s));
    u -= 2.f;
    return 0.5f * (u * u * ((s + 1.f) * u + s) + 2.f);
}

// A triangle wave of `count` half-swings between 0 and 1, each swing shaped by the ease's In/Out
// flavour; `decay` shrinks the swings toward the final value as time passes.
float FlashEase(Ease ease, float t, float countArg, float decay) {
    // The count is rounded and kept at 1 or more. The default overshoot of 1.70158 rounds to 2, so
    // the ease ends at 0.
    int count = std::max(1, int(std::lround(countArg)));
    float finalValue = count % 2 == 1 ? 1.f : 0.f;
    if (t >= 1.f) return finalValue;
    if (t <= 0.f) return 0.f;
    float phase = t * float(count);
    int swing = int(phase);
    float f = phase - float(swing);
    switch (ease) {
        case Ease::InFlash:
            f = f * f;
            break;
        case Ease::OutFlash:
            f = 1.f - (1.f - f) * (1.f - f);
            break;
        case Ease::InOutFlash:
            f = InOutPower(f, 2);
            break;
        default:
            break;
    }
    // Even swings rise and odd ones fall, so each begins where the last one ended.
    float wave = swing % 2 == 0 ? f : 1.f - f;
    float weight = 1.f - Mathf::Clamp01(decay) * t;
    // Pulls the wave toward finalValue as t grows. With count 2 and decay 1, the peak at t = 0.5
    // has weight 0.5 and reaches only 0.5.
    return finalValue + (wave - finalValue) * weight;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths keep b[i] in range in the loop below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
        case Ease::Unset:
            // The recursion ends because kDefaultEase is a real curve; it must not be set to
            // Unset.
            return Evaluate(kDefaultEase, t, overshoot, period);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            // Equals 1 - (1 - t)^2, so 0.5 gives 0.75.
            return -t * (t - 2.f);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // The formula alone would give 2^-10 at t = 0, so zero is handled apart.
            return t <= 0.f ? 0.f : std::exp2(10.f * (t - 1.f));
        case Ease::OutExpo:
            return t >= 1.f ? 1.f : 1.f - std::exp2(-10.f * t);
        case Ease::InOutExpo:
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            return t < 0.5f ? 0.5f * std::exp2(20.f * t - 10.f) : 1.f - 0.5f * std::exp2(-20.f * t + 10.f);
        case Ease::InCirc:
            // The clamp keeps the square root's argument from going negative if t strays outside
            // the range.
            return 1.f - std::sqrt(std::max(0.f, 1.f - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.f, 1.f - (t - 1.f) * (t - 1.f)));
        case Ease::InOutCirc: {
            float u = 2.f * t;
            if (u < 1.f) return -0.5f * (std::sqrt(std::max(0.f, 1.f - u * u)) - 1.f);
            u -= 2.f;
            return 0.5f * (std::sqrt(std::max(0.f, 1.f - u * u)) + 1.f);
        }
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return ElasticEase(ease, t, overshoot, period);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return BackEase(ease, t, overshoot);
        case Ease::InBounce:
            // The In bounce is the Out bounce run backwards in both time and value.
            return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.f - OutBounce(1.f - 2.f * t))
                            : 0.5f * OutBounce(2.f * t - 1.f) + 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return FlashEase(ease, t, overshoot, period);
    }
    // Reached only by a value outside the enum's names, such as a cast integer, which then acts as
    // linear.
    return t;
}

// Leaves out untouched on failure. "Unset" is itself a known name and succeeds.
bool Easing::TryParse(std::string_view name, Ease& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (SameIgnoringCase(name, kNames[i])) {
            out = Ease(i);
            return true;
        }
    }
    return false;
}

Ease Easing::Parse(std::string_view name, Ease fallback) {
    // Left uninitialised because it is read only after TryParse has written it.
    Ease ease;
    if (TryParse(name, ease)) return ease;
    Log::Error("Unknown ease \"" + std::string(name) + "\", using " + std::string(Name(fallback)));
    return fallback;
}

std::string_view Easing::Name(Ease ease) {
    auto i = std::size_t(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Unset");
}

}  // namespace Engine
