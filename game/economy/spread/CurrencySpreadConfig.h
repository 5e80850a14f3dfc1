#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/tween/ease/AnimationCurve.h"
#include "engine/tween/ease/Ease.h"
#include "framework/audio/AudioConfig.h"
#include "framework/data/SavedEngineTypes.h"
#include "game/core/registry/SavedEase.h"
#include "game/core/types/CurrencyType.h"
#include "game/economy/spread/SavedAnimationCurve.h"

namespace Game {

// Timings and content of one currency's fly-in. Distances are in canvas units. Each currency has
// its own settings asset (CurrencySpreadConfigCoin, CurrencySpreadConfigGem).
class CurrencySpreadConfig {
public:
    // Which end event the fly-in posts.
    CurrencyType type() const { return _type; }
    // Template of one flying icon, and of the effect where an icon arrives (UI templates).
    const std::string& iconTemplate() const { return _iconTemplate; }
    const std::string& vfxEnd() const { return _vfxEnd; }
    // Played when an icon arrives.
    const Quorix::Framework::AudioConfig& sfxEnd() const { return _sfxEnd; }
    // Offsets of the flight's control points from its start and from its end; the x signs are set
    // by the direction of travel.
    Engine::Vector3 controlStart() const { return _controlStart; }
    Engine::Vector3 controlEnd() const { return _controlEnd; }
    // Backdrop fades.
    float fadeInDuration() const { return _fadeInDuration; }
    float fadeOutDuration() const { return _fadeOutDuration; }
    // The opening phase lasts at least this long.
    float sequenceDelay() const { return _sequenceDelay; }
    // The icons start evenly over this time.
    float sequenceDuration() const { return _sequenceDuration; }
    // The icon's dip before it flies: one way, and how far down.
    float backDuration() const { return _backDuration; }
    float backDistance() const { return _backDistance; }
    // The icon's pop-in.
    float scaleDuration() const { return _scaleDuration; }
    Engine::Ease scaleEase() const { return _scaleEase; }
    float flyDuration() const { return _flyDuration; }
    // Pause between the pop-in and the dip.
    float flyDelay() const { return _flyDelay; }
    // Easing of the flight; empty means the tween default.
    const Engine::AnimationCurve& flyCurve() const { return _flyCurve; }

    // When the counter starts counting, from the start of the fly-in.
    float reachEndDelay() const {
        return _sequenceDelay + _scaleDuration + _backDuration + _flyDelay + _flyDuration;
    }

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_iconTemplate", _iconTemplate);
        v("_vfxEnd", _vfxEnd);
        v("_sfxEnd", _sfxEnd);
        v("_controlStart", _controlStart);
        v("_controlEnd", _controlEnd);
        v("_fadeInDuration", _fadeInDuration);
        v("_fadeOutDuration", _fadeOutDuration);
        v("_sequenceDelay", _sequenceDelay);
        v("_sequenceDuration", _sequenceDuration);
        v("_backDuration", _backDuration);
        v("_backDistance", _backDistance);
        v("_scaleDuration", _scaleDuration);
        v("_scaleEase", _scaleEase);
        v("_flyDuration", _flyDuration);
        v("_flyDelay", _flyDelay);
        v("_flyCurve", _flyCurve);
    }

    // Distances in canvas units, times in seconds; the flight curve maps progress 0..1.
    template <class L>
    static void Limits(L& l) {
        using C = CurrencySpreadConfig;
        l("_type", &C::_type, CurrencyType::Coin, CurrencyType::Gem);
        l("_controlStart", &C::_controlStart, -10000.f, 10000.f);
        l("_controlEnd", &C::_controlEnd, -10000.f, 10000.f);
        l("_fadeInDuration", &C::_fadeInDuration, 0.f, 10.f);
        l("_fadeOutDuration", &C::_fadeOutDuration, 0.f, 10.f);
        l("_sequenceDelay", &C::_sequenceDelay, 0.f, 10.f);
        l("_sequenceDuration", &C::_sequenceDuration, 0.f, 10.f);
        l("_backDuration", &C::_backDuration, 0.f, 10.f);
        l("_backDistance", &C::_backDistance, -2000.f, 2000.f);
        l("_scaleDuration", &C::_scaleDuration, 0.f, 10.f);
        l("_flyDuration", &C::_flyDuration, 0.f, 10.f);
        l("_flyDelay", &C::_flyDelay, 0.f, 10.f);
        l("_flyCurve", &C::_flyCurve, &IsFlightCurve, "keys at times 0 to 1 with values -10 to 10");
    }

private:
    // Tangents may be infinite (a step); times and values must be plain numbers.
    static bool IsFlightCurve(const Engine::AnimationCurve& curve) {
        for (const Engine::AnimationCurve::Keyframe& key : curve.keys())
            if (!(key.time >= 0.f && key.time <= 1.f && key.value >= -10.f && key.value <= 10.f)) return false;
        return true;
    }

    CurrencyType _type = CurrencyType::Coin;
    std::string _iconTemplate;
    std::string _vfxEnd;
    Quorix::Framework::AudioConfig _sfxEnd;
    Engine::Vector3 _controlStart;
    Engine::Vector3 _controlEnd;
    float _fadeInDuration = 0.f;
    float _fadeOutDuration = 0.f;
    float _sequenceDelay = 0.f;
    float _sequenceDuration = 0.f;
    float _backDuration = 0.f;
    float _backDistance = 0.f;
    float _scaleDuration = 0.f;
    Engine::Ease _scaleEase = Engine::Ease::Unset;
    float _flyDuration = 0.f;
    float _flyDelay = 0.f;
    Engine::AnimationCurve _flyCurve;
};

}  // namespace Game
