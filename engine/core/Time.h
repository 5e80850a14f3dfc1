#pragma once

#include <cstdint>

namespace Engine {

// Frame clocks. Written only by the frame loop (Engine::Step); read by everyone.
class Time {
public:
    static float deltaTime() { return s_deltaTime; }
    static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
    static double time() { return s_time; }
    static double unscaledTime() { return s_unscaledTime; }
    static float timeScale() { return s_timeScale; }
    static void SetTimeScale(float scale) { s_timeScale = scale < 0.f ? 0.f : scale; }
    static float fixedDeltaTime() { return s_fixedDeltaTime; }
    static void SetFixedDeltaTime(float dt) { s_fixedDeltaTime = dt > 0.f ? dt : s_fixedDeltaTime; }
    static double fixedTime() { return s_fixedTime; }
    static std::int64_t frameCount() { return s_frameCount; }
    // Real seconds since start-up; in headless runs it advances with the injected steps.
    static double realtimeSinceStartup() { return s_realtime; }
    static bool inFixedTimeStep() { return s_inFixedStep; }

    // Puts every clock back to its start value (tests, engine shutdown).
    static void Reset();

private:
    friend class Engine;
    static inline float s_deltaTime = 0.f;
    static inline float s_unscaledDeltaTime = 0.f;
    static inline double s_time = 0.0;
    static inline double s_unscaledTime = 0.0;
    static inline float s_timeScale = 1.f;
    static inline float s_fixedDeltaTime = 1.f / 50.f;
    static inline double s_fixedTime = 0.0;
    static inline std::int64_t s_frameCount = 0;
    static inline double s_realtime = 0.0;
    static inline bool s_inFixedStep = false;
};

inline void Time::Reset() {
    s_deltaTime = s_unscaledDeltaTime = 0.f;
    s_time = s_unscaledTime = s_fixedTime = s_realtime = 0.0;
    s_timeScale = 1.f;
    s_fixedDeltaTime = 1.f / 50.f;
    s_frameCount = 0;
    s_inFixedStep = false;
}

}  // namespace Engine
