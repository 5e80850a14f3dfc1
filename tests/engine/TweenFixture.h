#pragma once

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

// Tween tests step frames of 1/64 s: exact in binary, so "after 0.5 s" is exactly 32 frames.
class TweenTest : public EngineTest {
protected:
    static constexpr float kFrame = 1.f / 64.f;

    static void Run(float seconds) { Engine::Engine::Advance(seconds, kFrame); }

    // A linear float tween of `value` (by reference) to `end`.
    static Engine::Tween Float(float& value, float end, float duration) {
        return Engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Engine::Ease::Linear);
    }
};
