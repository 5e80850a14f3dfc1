/*
 * Exercises the audio pool through AudioManager::Play, which hands out a player or null, and then
 * watches that player's AudioSource while engine time is stepped by hand. A finished or stopped
 * player shows up as an inactive game object and in the manager's idle count. The last two tests
 * cover the delay of AutoDestructObject and the clips supplied by FactoryAudio.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AutoDestructObject.h"
#include "framework/audio/FactoryAudio.h"

using namespace Quorix::Framework;
using Engine::GameObject;
using Engine::Ref;

namespace FrameworkTests {
namespace {

constexpr float kFrame = 1.f / 60.f;

// Sounds on the silent backend, with the game paused: players must keep real time.
class AudioManagerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::Application::SetHeadless(true);
        // At scale 0 a clip or fade counted in scaled time would never end, so the timing checks
        // below can pass only on real time.
        Engine::Time::SetTimeScale(0.f);
    }
    // The players go first: they point at configs of the test body.
    void TearDown() override {
        FrameworkTest::TearDown();
        // The volumes are static and outlive a test; left changed, they would scale the sources of
        // the next one, which expects full volume.
        AudioManager::volumeMusic.SetValue(1.f);
        AudioManager::volumeSound.SetValue(1.f);
    }

    static AudioConfig Config(float seconds, AudioType type = AudioType::Sound, float volumeScale = 1.f) {
        AudioConfig config;
        config.SetClip(Engine::AudioClip::Silent("test", seconds));
        config.SetType(type);
        config.SetVolumeScale(volumeScale);
        return config;
    }
    static AudioManager& manager() { return *AudioManager::instance(); }
    static bool idle(const Ref<AudioScript>& player) { return !player->gameObject()->activeSelf(); }

    // Steps whole frames and returns the time at the first one after which done holds. The
    // condition is not tried before the first frame, so the smallest result is kFrame. After about
    // 5 seconds it gives up with -1, which fails the caller's EXPECT_NEAR instead of hanging the
    // test.
    static float SecondsUntil(const std::function<bool()>& done) {
        for (float elapsed = kFrame; elapsed < 5.f; elapsed += kFrame) {
            Frame(kFrame);
            if (done()) return elapsed;
        }
        return -1.f;
    }
};

}  // namespace

TEST_F(AudioManagerTest, AOneShotGoesBackToThePoolAtTheEndOfItsClipOnRealTime) {
    const AudioConfig config = Config(1.5f);
    Ref<AudioScript> player = AudioManager::Play(config, false);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->audioSource()->isPlaying());
    // The end may be noticed one frame early or late, and the extra 1% absorbs rounding in the
    // summed frame times. 1.5 s is 90 frames, so 89 to 91 pass.
    EXPECT_NEAR(SecondsUntil([&] { return idle(player); }), 1.5f, kFrame * 1.01f);
    EXPECT_FALSE(player->audioSource()->isPlaying());
    EXPECT_EQ(manager().idleCount(), 1);
}

TEST_F(AudioManagerTest, PlayingSoundsFollowTheGlobalVolumesAtOnce) {
    const AudioConfig music = Config(2.f, AudioType::Music, 0.5f);
    const AudioConfig sound = Config(2.f);
    Engine::AudioSource* musicSource = AudioManager::Play(music, true)->audioSource();
    Engine::AudioSource* soundSource = AudioManager::Play(sound, true)->audioSource();
    // A source's volume is the config's scale times the global volume of its type: 0.5 * 1 here,
    // and 0.5 * 0.8 = 0.4 further down.
    EXPECT_EQ(musicSource->volume(), 0.5f);

    // A global volume of 0 mutes the source but leaves it running, so raising the volume again
    // makes it audible without another Play.
    AudioManager::volumeMusic.SetValue(0.f);
    EXPECT_TRUE(musicSource->mute());
    EXPECT_FALSE(soundSource->mute());
    EXPECT_TRUE(musicSource->isPlaying()) << "muted, not stopped";
    AudioManager::volumeMusic.SetValue(0.8f);
    EXPECT_FALSE(musicSource->mute());
    EXPECT_FLOAT_EQ(musicSource->volume(), 0.4f);

    AudioManager::volumeSound.SetValue(0.25f);
    EXPECT_FLOAT_EQ(soundSource->volume(), 0.25f);
    EXPECT_FLOAT_EQ(musicSource->volume(), 0.4f);
}

TEST_F(AudioManagerTest, SoundsOfOneFrameGetTheirOwnPlayersWhichAreReusedLater) {
    const AudioConfig config = Config(0.2f);
    Ref<AudioScript> a = AudioManager::Play(config, false);
    Ref<AudioScript> b = AudioManager::Play(config, false);
    EXPECT_NE(a.get(), b.get());
    // 0.3 s outlasts the 0.2 s clip, so both players are back in the pool before the next two
    // calls.
    Engine::Engine::Advance(0.3f);
    ASSERT_TRUE(idle(a) && idle(b));
    AudioManager::Play(config, false);
    AudioManager::Play(config, false);
    // Still two players and none idle: the later calls took the pooled ones and created no more.
    EXPECT_EQ(manager().playerCount(), 2);
    EXPECT_EQ(manager().idleCount(), 0);
}

TEST_F(AudioManagerTest, AConfigWithoutAClipPlaysNothing) {
    const AudioConfig silent;
    EXPECT_EQ(AudioManager::Play(silent, false), nullptr);
    EXPECT_EQ(manager().playerCount(), 0);
}

TEST_F(AudioManagerTest, ALoopPlaysUntilStoppedAndAStoppedPlayerIsPooledOnce) {
    const AudioConfig config = Config(0.2f);
    Ref<AudioScript> loop = AudioManager::Play(config, true);
    // Five times the clip's length, so a player that ignored the loop flag would have stopped by
    // now.
    Engine::Engine::Advance(1.f);
    EXPECT_TRUE(loop->audioSource()->isPlaying());
    loop->Stop();
    // The second Stop must not put the player into the pool again. Were it listed twice, the two
    // Play calls at the end would both be given the same player.
    loop->Stop();
    EXPECT_TRUE(idle(loop));
    EXPECT_EQ(manager().idleCount(), 1);
    EXPECT_NE(AudioManager::Play(config, true), AudioManager::Play(config, true));
}

TEST_F(AudioManagerTest, FadesRiseAndFallOnRealTime) {
    const AudioConfig config = Config(1.f);
    Ref<AudioScript> player = AudioManager::Play(config, false);
    // The fade starts over from volume 0 on a player that is already sounding. It is linear over
    // 0.4 s: 0.5 after 0.2 s, full after 0.45 s, and 0.55 s of the 1 s clip then remain. One frame
    // moves the volume by about 0.04, hence the 0.05 tolerance.
    player->PlayFadeIn(config, 0.4f, false);
    Engine::AudioSource* source = player->audioSource();
    EXPECT_EQ(source->volume(), 0.f);
    Engine::Engine::Advance(0.2f);
    EXPECT_NEAR(source->volume(), 0.5f, 0.05f);
    Engine::Engine::Advance(0.25f);
    EXPECT_EQ(source->volume(), 1.f);
    EXPECT_NEAR(SecondsUntil([&] { return idle(player); }), 0.55f, kFrame * 1.01f)
        << "stops at the clip's end";

    Ref<AudioScript> music = AudioManager::Play(config, true);
    // The music loops, so only the fade can end it: half volume after 0.25 of 0.5 s, and back in
    // the pool 0.25 s later.
    music->FadeOut(0.5f);
    Engine::Engine::Advance(0.25f);
    EXPECT_NEAR(music->audioSource()->volume(), 0.5f, 0.05f);
    EXPECT_NEAR(SecondsUntil([&] { return idle(music); }), 0.25f, kFrame * 1.01f);
}

TEST_F(AudioManagerTest, PositionalSoundsAreSetUpFromTheirConfig) {
    AudioConfig config = Config(1.f);
    // The pair is the distance range: 2 and 8 arrive at the source as minDistance and maxDistance.
    config.Set3D(true, {2.f, 8.f});
    AudioScript* player = AudioManager::Play(config, {3.f, 4.f, 0.f}, false);
    Engine::AudioSource* source = player->audioSource();
    EXPECT_EQ(source->spatialBlend(), 1.f);
    EXPECT_EQ(source->minDistance(), 2.f);
    EXPECT_EQ(source->maxDistance(), 8.f);
    EXPECT_EQ(player->transform()->position(), (Engine::Vector3{3.f, 4.f, 0.f}));
    AudioScript* flat = AudioManager::Play(Config(1.f), false);
    EXPECT_EQ(flat->audioSource()->spatialBlend(), 0.f);
}

TEST_F(AudioManagerTest, PlayersSurviveSceneLoadsAndIgnoreStopsOnceTheApplicationQuits) {
    Engine::SceneManager::RegisterScene("AudioTestNext", [](Engine::Scene&) {});
    const AudioConfig config = Config(1.f);
    Ref<AudioScript> loop = AudioManager::Play(config, true);
    Engine::SceneManager::LoadScene("AudioTestNext");
    Frame(kFrame);
    // A Ref turns false once its object is destroyed, so this ends the test before the dereference
    // below if the scene load took the player along.
    ASSERT_TRUE(loop);
    EXPECT_TRUE(loop->audioSource()->isPlaying());

    // Once the quit handlers have run, Stop leaves the player active and Play returns null.
    Engine::Application::RunQuitHandlers();
    loop->Stop();
    EXPECT_FALSE(idle(loop));
    EXPECT_EQ(AudioManager::Play(config, false), nullptr);
}

TEST_F(AudioManagerTest, AutoDestructRestartsItsDelayOnEveryEnable) {
    struct Heard {
        int count = 0;
        void Destructed() { ++count; }
    } heard;
    GameObject* hidden = GameObject::Create("Hidden");
    auto* hide = hidden->AddComponent<AutoDestructObject>();
    // With this set, the end of the delay switches the object off; without it the object is
    // destroyed, as the second half shows.
    hide->SetDeactiveOnly(true);
    hide->SetDelay(0.5f);
    hide->eventDestruct.Subscribe(&heard, &Heard::Destructed);
    hidden->SetActive(false);
    hidden->SetActive(true);  // the delay set above counts from here
    Engine::Engine::Advance(0.3f);
    hidden->SetActive(false);
    hidden->SetActive(true);
    // 0.6 s have passed since the first enable, more than the 0.5 s delay, but only 0.3 s since
    // the second. The next 0.25 s bring that to 0.55 and end it.
    Engine::Engine::Advance(0.3f);
    EXPECT_TRUE(hidden->activeSelf()) << "re-enabled: the delay started over";
    Engine::Engine::Advance(0.25f);
    EXPECT_FALSE(hidden->activeSelf());
    // Switching the object off by hand raises no event; only the delay running out does.
    EXPECT_EQ(heard.count, 1);

    // Held by a Ref because the object is destroyed during the test, and a raw pointer could not
    // tell.
    Ref<GameObject> doomed = GameObject::Create("Doomed");
    doomed->AddComponent<AutoDestructObject>()->SetDelay(0.2f);
    doomed->SetActive(false);
    doomed->SetActive(true);
    Engine::Engine::Advance(0.25f);
    EXPECT_FALSE(doomed);
}

TEST_F(AudioManagerTest, TheShippedFactoryGivesEveryRoleARecipeOfItsOwn) {
    using Role = const AudioConfig& (*)();
    // The second and third battle waves are left out: they return the first wave's clip and would
    // spoil the count of distinct names.
    const Role roles[] = {
        &FactoryAudio::uiButtonClick,
        &FactoryAudio::uiButtonBuyCharacter,
        &FactoryAudio::UiOpenBox,
        &FactoryAudio::battleStart,
        &FactoryAudio::battleResultSpin,
        &FactoryAudio::battleResultWin,
        &FactoryAudio::battleResultLose,
        &FactoryAudio::WarningBoss,
        &FactoryAudio::BattleEndWave1,
        &FactoryAudio::BattleBoss,
        &FactoryAudio::BattleBossWin,
        &FactoryAudio::newCharacter,
        &FactoryAudio::characterMeleeAttack,
        &FactoryAudio::characterRangedAttack,
        &FactoryAudio::AttackId3,
        &FactoryAudio::AttackId4,
        &FactoryAudio::AttackId5,
        &FactoryAudio::AttackId6,
        &FactoryAudio::characterRangedBulletHit,
        &FactoryAudio::fieldMerge,
        &FactoryAudio::boosterAttackSpeed,
        &FactoryAudio::health,
        &FactoryAudio::ice,
        &FactoryAudio::knockBack,
        &FactoryAudio::rocket,
        &FactoryAudio::EnemyDie,
        &FactoryAudio::Boss0Die,
    };
    // Opened before the loop, so that errors logged while the recipes are fetched are counted.
    Engine::LogCapture log;
    std::set<std::string> clips;
    for (Role role : roles) {
        auto clip = role().clip();
        ASSERT_NE(clip, nullptr);
        clips.insert(clip->name());
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "every recipe exists and synthesises";
    // The set drops repeated names, so equal sizes mean that no two roles share a clip name.
    EXPECT_EQ(clips.size(), std::size(roles));
    // The three waves share the battle music.
    EXPECT_EQ(FactoryAudio::BattleEndWave2().clip(), FactoryAudio::BattleEndWave1().clip());
    EXPECT_EQ(FactoryAudio::BattleEndWave3().clip(), FactoryAudio::BattleEndWave1().clip());
    EXPECT_EQ(FactoryAudio::BattleBoss().type(), AudioType::Music);
    EXPECT_EQ(FactoryAudio::fieldMerge().type(), AudioType::Sound);
}

}  // namespace FrameworkTests
