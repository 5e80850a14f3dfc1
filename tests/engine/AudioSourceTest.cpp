/*
 * Drives AudioSource through whole engine frames and checks its playhead, the number of backend
 * voices and its loudness. The first fixture runs its cases once headless and once through
 * SDL_mixer; the second stays headless except for one case that reads a mixer channel directly.
 * Time advances through Frame, by 1/60 s unless told otherwise, so clip positions are counted in
 * frames. Headless mode is process-wide, so the fixtures set it before the case touches the audio
 * system and put it back after the engine has shut down.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "EngineFixture.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/backend/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

enum class Backend { Silent, Mixer };

// Every case runs on both backends: the playhead must not depend on whether sound comes out.
class AudioSourceTest : public EngineTest, public ::testing::WithParamInterface<Backend> {
protected:
    void SetUp() override {
        _wasHeadless = Application::isHeadless();
        // The last argument 0 keeps a driver already set in the environment. SDL reads the
        // variable when it opens audio, so it has to be in place before backend() is called below.
        if (GetParam() == Backend::Mixer) ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        Application::SetHeadless(GetParam() == Backend::Silent);
        // Without the mixer this run would only repeat the silent one. TearDown still runs after a
        // skip, so the headless flag is restored.
        if (GetParam() == Backend::Mixer && AudioSystem::instance().backend().name() != "sdl-mixer")
            GTEST_SKIP() << "no SDL audio device on this machine";
    }
    void TearDown() override {
        // The engine goes down first, while the mode the case ran under is still set.
        EngineTest::TearDown();
        Application::SetHeadless(_wasHeadless);
    }

    // Does not start the sound, so a case can still change pitch, loop or active state before
    // Play.
    static AudioSource* MakeSource(float seconds, bool loop = false, Vector3 at = {}) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->transform()->SetPosition(at);
        source->SetClip(AudioClip::Silent("tone", seconds));
        source->SetLoop(loop);
        return source;
    }
    // Counts the voices of all sources together, so a case that expects 1 must have no other sound
    // running.
    static int Voices() { return AudioSystem::instance().backend().activeVoices(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame(1.f / 60.f);
    }

private:
    bool _wasHeadless = false;
};

// 1.5 s is 90 frames: after 89 the playhead stands at 1.483 s and the 90th ends the sound. A time
// scale of 0 holds Time::time() at 0 throughout, so the playhead cannot be running on scaled time.
TEST_P(AudioSourceTest, OneShotEndsOnRealTimeWhileTheGameIsFrozen) {
    Time::SetTimeScale(0.f);
    AudioSource* source = MakeSource(1.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Voices(), 1);

    Frames(89);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 89.f / 60.f, 1e-4f);
    EXPECT_EQ(Time::time(), 0.0);

    Frames(1);
    // A finished sound reads time 0, not its length, and gives its voice back.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
    EXPECT_EQ(Voices(), 0);
}

// Game code plays sounds from its frame callbacks, before the audio tick of that frame.
class PlaysOnFirstUpdate : public Component {
protected:
    void Update() override {
        // Play on a playing source starts it from the top, so without this flag the sound would
        // restart each frame and never end.
        if (_played) return;
        _played = true;
        GetComponent<AudioSource>()->Play();
    }

private:
    bool _played = false;
};

// The sound starts inside the first Frame, which leaves the playhead at 0. The 1 s clip then needs
// 60 more frames, so it is still playing after 59 of them. When Play is called between frames, as
// in the other cases, the next frame counts in full.
TEST_P(AudioSourceTest, FrameThatStartsASoundDoesNotCountTowardsIt) {
    AudioSource* source = MakeSource(1.f);
    source->gameObject()->AddComponent<PlaysOnFirstUpdate>();
    Frame();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
    Frames(59);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

// 1.25 s into a 0.5 s clip is two full passes and 0.25 s of the third. Wrapping keeps the same
// single voice.
TEST_P(AudioSourceTest, LoopKeepsPlayingAndTimeWraps) {
    AudioSource* source = MakeSource(0.5f, true);
    source->Play();
    Frames(75);  // 1.25 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
    EXPECT_EQ(Voices(), 1);
}

TEST_P(AudioSourceTest, LoopFlagChangedMidPlay) {
    AudioSource* source = MakeSource(0.5f, true);
    source->Play();
    Frames(45);  // 0.75 s: in the second pass
    // Clearing the flag does not cut the sound: the current pass plays out. 45 + 14 frames is one
    // short of the 60 that make two passes.
    source->SetLoop(false);
    Frames(14);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);  // end of the second pass
    EXPECT_FALSE(source->isPlaying());

    // The other direction: 15 + 30 frames is 0.75 s, past the 0.5 s end, so the playhead has
    // wrapped to 0.25 s.
    source->Play();
    Frames(15);
    source->SetLoop(true);  // a one-shot voice becomes a looping one at the end of the pass
    Frames(30);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
    EXPECT_EQ(Voices(), 1);
}

TEST_P(AudioSourceTest, StopRewindsAndPlayRestarts) {
    AudioSource* source = MakeSource(2.f);
    source->Play();
    Frames(30);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
    EXPECT_EQ(Voices(), 0);

    source->Play();
    Frames(15);
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
    // The playhead is back at 0 at once, before a frame has run. The 120 frames below are the
    // whole 2 s counted from this call.
    source->Play();  // again while playing: from the top, on one voice
    EXPECT_EQ(source->time(), 0.f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Voices(), 1);
    Frames(120);
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, PauseHoldsThePlayhead) {
    AudioSource* source = MakeSource(1.f);
    source->Play();
    Frames(18);  // 0.3 s
    source->Pause();
    // Two seconds of pause, twice the clip's length, so a playhead that kept moving would have run
    // out. After UnPause, 12 frames add 0.2 s to the held 0.3 s.
    Frames(120);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    source->UnPause();
    Frames(12);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

// At pitch 2, 30 frames cover 1 s of the clip and the other 0.5 s takes 15 more. Had the later
// SetPitch(1) touched the running sound, the rest would take 30 frames.
TEST_P(AudioSourceTest, PitchSpeedsThePlayhead) {
    AudioSource* source = MakeSource(1.5f);
    source->SetPitch(2.f);
    source->Play();
    Frames(30);
    source->SetPitch(1.f);  // from the next Play: the sound already started keeps its speed
    Frames(14);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsTheSound) {
    AudioSource* hidden = MakeSource(5.f);
    AudioSource* destroyed = MakeSource(5.f);
    hidden->Play();
    destroyed->Play();
    EXPECT_EQ(Voices(), 2);

    // Deactivating stops the sound within the call. For the destroyed object the voice count is
    // checked after a frame, and its pointer is not used again.
    hidden->gameObject()->SetActive(false);
    EXPECT_FALSE(hidden->isPlaying());
    GameObject::Destroy(destroyed->gameObject());
    Frame();
    EXPECT_EQ(Voices(), 0);

    // Activating the object again does not resume the stopped sound; it takes a new Play.
    hidden->gameObject()->SetActive(true);
    EXPECT_FALSE(hidden->isPlaying());
}

TEST_P(AudioSourceTest, PlayNeedsAnActiveSourceAndAClip) {
    LogCapture log;
    AudioSource* inactive = MakeSource(1.f);
    inactive->gameObject()->SetActive(false);
    inactive->Play();
    EXPECT_FALSE(inactive->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    AudioSource* empty = GameObject::Create("Empty")->AddComponent<AudioSource>();
    empty->Play();
    EXPECT_FALSE(empty->isPlaying());
    // The count is a running total, so still 1 means that playing without a clip is ignored with
    // no warning, unlike playing on an inactive object.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(Voices(), 0);
}

TEST_P(AudioSourceTest, ShutdownWhilePlayingLeavesACleanSlate) {
    // One looping sound and two one-shots are running when the engine goes down.
    for (int i = 0; i < 3; ++i) MakeSource(3.f, i == 0)->Play();
    Engine::Engine::Shutdown();
    EXPECT_FALSE(AudioSystem::instance().hasBackend());

    // The backend is made again on demand. A count of 1 shows that none of the three earlier
    // voices carried over.
    AudioSource* source = MakeSource(0.5f);
    source->Play();
    EXPECT_EQ(Voices(), 1);
    Frames(30);
    EXPECT_FALSE(source->isPlaying());
}

// Clip i lasts 60 + i frames, so after 60 frames just the first has ended. 40 sounds is well over
// the 8 channels SDL_mixer allocates by default.
TEST_P(AudioSourceTest, ManySimultaneousSoundsEachGetAVoice) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 40; ++i) {
        sources.push_back(MakeSource(1.f + float(i) / 60.f));
        sources.back()->Play();
    }
    EXPECT_EQ(Voices(), 40);
    Frames(60);
    EXPECT_EQ(Voices(), 39);
    for (int i = 1; i < 40; ++i) EXPECT_TRUE(sources[std::size_t(i)]->isPlaying()) << i;
}

// The lambda supplies the suffix of the test names, which googletest requires to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Backends, AudioSourceTest, ::testing::Values(Backend::Silent, Backend::Mixer),
                         [](const auto& info) { return info.param == Backend::Silent ? "Silent" : "Mixer"; });

// Loudness: volume, mute and the linear distance roll-off.
class AudioVolumeTest : public EngineTest {
protected:
    void SetUp() override {
        _wasHeadless = Application::isHeadless();
        Application::SetHeadless(true);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Application::SetHeadless(_wasHeadless);
    }
    static AudioListener* MakeListener(Vector3 at) {
        auto* listener = GameObject::Create("Camera")->AddComponent<AudioListener>();
        listener->transform()->SetPosition(at);
        return listener;
    }
    // The fixed range of 2 to 10 gives a roll-off of (10 - d) / 8, held between 0 and 1: a
    // distance of 6 gives 0.5. No clip is set, since effectiveVolume is checked here without
    // playing.
    static AudioSource* MakeSource(Vector3 at, float blend) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->transform()->SetPosition(at);
        source->SetSpatialBlend(blend);
        source->SetMinDistance(2.f);
        source->SetMaxDistance(10.f);
        return source;
    }

private:
    bool _wasHeadless = false;
};

// The expected value is volume * (1 - blend + blend * rolloff), or 0 when muted. With volume 1,
// blend 0.5 and distance 6 that is 0.5 + 0.5 * 0.5 = 0.75.
struct VolumeCase {
    float volume;
    bool mute;
    float blend;
    float distance;
    float expected;
};

TEST_F(AudioVolumeTest, LinearRolloffTable) {
    // The camera sits 10 units in front of the plane; only the distance in the plane counts.
    MakeListener({0.f, 0.f, -10.f});
    // In the first row the speaker is 10 units from the listener along z, which would be silent if
    // depth counted, yet full volume is expected.
    const VolumeCase cases[] = {
        {1.f, false, 1.f, 0.f, 1.f},     // at the listener
        {1.f, false, 1.f, 2.f, 1.f},     // inside the minimum distance
        {1.f, false, 1.f, 6.f, 0.5f},    // halfway between minimum and maximum
        {1.f, false, 1.f, 8.f, 0.25f},   //
        {1.f, false, 1.f, 10.f, 0.f},    // at the maximum
        {1.f, false, 1.f, 25.f, 0.f},    // beyond it
        {0.8f, false, 1.f, 6.f, 0.4f},   // volume scales the roll-off
        {1.f, false, 0.5f, 6.f, 0.75f},  // half positional
        {1.f, false, 0.5f, 25.f, 0.5f},  //
        {0.6f, false, 0.f, 25.f, 0.6f},  // flat sounds ignore distance
        {1.f, true, 0.f, 0.f, 0.f},      // mute silences
        {1.f, true, 1.f, 6.f, 0.f},
    };
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "volume " << c.volume << " mute " << c.mute << " blend " << c.blend
                                          << " distance " << c.distance);
        AudioSource* source = MakeSource({0.f, c.distance, 0.f}, c.blend);
        source->SetVolume(c.volume);
        source->SetMute(c.mute);
        EXPECT_NEAR(source->effectiveVolume(), c.expected, 1e-5f);
        GameObject::DestroyImmediate(source->gameObject());
    }
}

TEST_F(AudioVolumeTest, NearestEnabledListenerCounts) {
    // At x = 18 the source is 2 from the listener at 20, so at full volume, and 18 from the one at
    // the origin, so silent. Disabling the near one therefore flips the result from 1 to 0.
    AudioSource* source = MakeSource({18.f, 0.f, 0.f}, 1.f);
    EXPECT_EQ(source->effectiveVolume(), 1.f);  // no listener: nothing to be far from

    MakeListener({0.f, 0.f, 0.f});
    AudioListener* near = MakeListener({20.f, 0.f, 0.f});
    EXPECT_EQ(source->effectiveVolume(), 1.f);
    near->SetEnabled(false);
    EXPECT_EQ(source->effectiveVolume(), 0.f);
    near->SetEnabled(true);
    near->transform()->SetPosition({12.f, 0.f, 0.f});  // 6 away
    EXPECT_NEAR(source->effectiveVolume(), 0.5f, 1e-5f);
}

TEST_F(AudioVolumeTest, SettersClampToTheirRanges) {
    // The blend of 3 goes through SetSpatialBlend in the helper and comes back as 1.
    AudioSource* source = MakeSource({}, 3.f);
    EXPECT_EQ(source->spatialBlend(), 1.f);
    source->SetVolume(-1.f);
    EXPECT_EQ(source->volume(), 0.f);
    source->SetVolume(7.f);
    EXPECT_EQ(source->volume(), 1.f);
    // Pitch has a floor above zero; at speed 0 a playhead would never reach the end.
    source->SetPitch(0.f);
    EXPECT_EQ(source->pitch(), 0.25f);
    source->SetMinDistance(-3.f);
    EXPECT_EQ(source->minDistance(), 0.f);
}

// The mixer gets the volume every frame, so a moving source fades as it goes.
TEST_F(AudioVolumeTest, MixerChannelFollowsTheSourceEachFrame) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Undoes the headless mode from SetUp before the first use of the audio system in this case.
    // TearDown restores the mode saved before both changes.
    Application::SetHeadless(false);
    if (AudioSystem::instance().backend().name() != "sdl-mixer") GTEST_SKIP() << "no SDL audio device";
    MakeListener({});
    AudioSource* source = MakeSource({6.f, 0.f, 0.f}, 1.f);
    source->SetClip(AudioClip::Silent("hum", 5.f));
    source->Play();
    const int channel = 0;  // the first voice of a fresh mixer
    // Passing -1 to Mix_Volume reads the volume without changing it. A distance of 6 gives half
    // volume already after Play, before a frame has run.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    // The new position reaches the channel with the next frame: 10 away is silent, and 1 away is
    // inside the minimum distance, so full.
    source->transform()->SetPosition({10.f, 0.f, 0.f});
    Frame();
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    source->transform()->SetPosition({1.f, 0.f, 0.f});
    Frame();
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
    source->SetMute(true);
    Frame();
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
}

}  // namespace
