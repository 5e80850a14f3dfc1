/*
 * Steps the engine and reads the particle list to check how particles are born, age, move and die.
 * A test usually takes a silent system from MakeSystem, configures it, calls Play and lets frames
 * pass; Emit gives birth at once and needs neither Play nor a frame. Tests that loop over cases
 * shut the engine down after each round, so one round's system does not run on into the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // A system that emits nothing until a test configures it.
    ParticleSystem* MakeSystem(const char* name = "Particles") {
        auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
        // Left on, the system would start by itself with the first frame, whether or not the test
        // had called Play.
        ps->SetPlayOnAwake(false);
        ps->emission().SetRateOverTime(0.f);
        return ps;
    }
    // Frames whose length is a power of two, so time sums are exact.
    static void Run(float seconds, float dt = 1.f / 64.f) {
        // Half a second at 1/64 gives exactly 32 frames. With a step that binary floats cannot
        // hold, such as 0.1, the rounded sum could add a frame.
        for (float t = 0.f; t < seconds; t += dt) Frame(dt);
    }
};

TEST_F(ParticleSystemTest, BurstParticlesLiveExactlyTheirLifetime) {
    auto* ps = MakeSystem();
    ps->SetStartLifetime(1.f);
    ps->emission().AddBurst({0.f, 12});
    ps->Play();

    // The two looks, at about 0.9 s and 1.1 s, stand well clear of the 1 s lifetime on either
    // side, so the exact frame of death does not matter.
    Engine::Engine::Advance(0.9f);
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isAlive());
    Engine::Engine::Advance(0.2f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, RandomLifetimeStaysBetweenItsBounds) {
    auto* ps = MakeSystem();
    ps->SetStartLifetime({0.5f, 1.5f});
    ps->emission().AddBurst({0.f, 200});
    ps->Play();
    Frame();
    // Both start beyond the opposite end of the range, so the first particle replaces them. If
    // nothing was born they keep these values and the spread checks below fail.
    float lo = 10.f, hi = 0.f;
    for (const Particle& p : ps->particles()) {
        lo = std::min(lo, p.lifetime);
        hi = std::max(hi, p.lifetime);
    }
    EXPECT_GE(lo, 0.5f);
    EXPECT_LE(hi, 1.5f);
    // If draws are even, the chance that all 200 miss the lowest fifth of the range is 0.8 to the
    // power 200, practically nil.
    EXPECT_LT(lo, 0.7f) << "lifetimes should spread over the range";
    EXPECT_GT(hi, 1.3f);
}

TEST_F(ParticleSystemTest, RateEmitsItsCountPerSecondWhateverTheFrameLength) {
    struct Case {
        float rate;
        float dt;
    };
    // Most of these give a fraction of a birth per frame, which has to be carried over. At rate 50
    // and 1/4 s a frame is due 12.5 births; dropping the half each time would end at 48 instead of
    // 50.
    for (Case c :
         {Case{10.f, 1.f / 64.f}, Case{50.f, 1.f / 64.f}, Case{50.f, 1.f / 4.f}, Case{64.f, 1.f / 16.f}}) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << " dt " << c.dt);
        auto* ps = MakeSystem();
        // Far longer than the run, so the live count equals the number of births.
        ps->SetStartLifetime(10.f);
        ps->emission().SetRateOverTime(c.rate);
        ps->Play();
        Run(1.f, c.dt);
        EXPECT_EQ(ps->particleCount(), int(c.rate));
        Engine::Engine::Shutdown();
    }
}

TEST_F(ParticleSystemTest, RateParticlesAreAgedFromTheirBirthInsideTheFrame) {
    auto* ps = MakeSystem();
    ps->SetStartLifetime(10.f);
    ps->emission().SetRateOverTime(4.f);
    ps->Play();
    Frame(1.f);  // one long frame: births at 0.25, 0.5, 0.75 and 1.0 s
    ASSERT_EQ(ps->particleCount(), 4);
    // The oldest particle comes first: born at 0.25 s, it is 0.75 s old when the frame ends.
    // Births stamped with the end of the frame would all show age 0.
    EXPECT_FLOAT_EQ(ps->particles()[0].age, 0.75f);
    EXPECT_FLOAT_EQ(ps->particles()[3].age, 0.f);
}

TEST_F(ParticleSystemTest, BurstsRepeatEachCycleOnlyWhenLooping) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "one-shot");
        auto* ps = MakeSystem();
        ps->SetDuration(1.f);
        ps->SetLoop(loop);
        ps->SetStartLifetime(10.f);
        ps->emission().AddBurst({0.5f, 3});
        ps->Play();
        // Looping cycles of 1 s fire at 0.5, 1.5 and 2.5 s, which makes 9 particles. The one-shot
        // system fires at 0.5 s only and stops emitting at 1 s.
        Run(2.75f);
        EXPECT_EQ(ps->particleCount(), loop ? 9 : 3);
        EXPECT_EQ(ps->isEmitting(), loop);
        EXPECT_TRUE(ps->isPlaying()) << "a one-shot system plays on while its particles live";
        Engine::Engine::Shutdown();
    }
}

TEST_F(ParticleSystemTest, OneShotSystemStopsPlayingWhenItsLastParticleDies) {
    auto* ps = MakeSystem();
    ps->SetDuration(0.5f);
    ps->SetLoop(false);
    ps->SetStartLifetime(1.f);
    ps->emission().AddBurst({0.f, 5});
    ps->Play();
    // Emission is over at 0.5 s, but the burst lives for about 1 s, so the system may stop only
    // after that.
    Run(1.25f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleSystemTest, StopEndsEmissionButLetsParticlesFinish) {
    auto* ps = MakeSystem();
    ps->SetStartLifetime(1.f);
    ps->emission().SetRateOverTime(32.f);
    ps->Play();
    Run(0.5f);
    // 32 per second for half a second. The first was born at 1/32 s, so it is still under 1 s old
    // at the next check.
    ASSERT_EQ(ps->particleCount(), 16);

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isAlive());
    Run(0.25f);
    EXPECT_EQ(ps->particleCount(), 16) << "no births after Stop, nobody old enough to die yet";
    // Ends at 1.5 s, when the last particle, born at 0.5 s, is exactly 1 s old. It has to be gone
    // on reaching its lifetime, not a frame later.
    Run(0.75f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleSystemTest, ClearRemovesLiveParticlesAtOnce) {
    auto* ps = MakeSystem();
    ps->emission().AddBurst({0.f, 8});
    ps->Play();
    Frame();
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying()) << "clearing does not stop the system";
}

TEST_F(ParticleSystemTest, DisabledEmissionBirthsNothingButEmitStillWorks) {
    auto* ps = MakeSystem();
    ps->emission().SetRateOverTime(60.f);
    // With emission on, the rate of 60 would bring 30 births in this half second.
    ps->SetEmissionEnabled(false);
    ps->Play();
    Run(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(ParticleSystemTest, BirthsPastTheCapacityAreDropped) {
    auto* ps = MakeSystem();
    ps->SetMaxParticles(5);
    ps->emission().AddBurst({0.f, 20});
    ps->Play();
    Frame();
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_EQ(ps->maxParticles(), 5);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnTheFirstFrame) {
    // Not taken from MakeSystem, which switches play on awake off: this one keeps the default.
    auto* ps = GameObject::Create("Auto")->AddComponent<ParticleSystem>();
    auto* manual = MakeSystem("Manual");
    Frame();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(manual->isPlaying());
}

TEST_F(ParticleSystemTest, DeactivationStopsAndClearsAndReactivationReplays) {
    auto* ps = GameObject::Create("Auto")->AddComponent<ParticleSystem>();
    ps->emission().SetRateOverTime(60.f);
    Run(0.25f);
    ASSERT_GT(ps->particleCount(), 0);
    ps->gameObject()->SetActive(false);
    // Checked with no frame in between: deactivation clears the particles at once, whereas the
    // replay further down is given a frame to begin.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, SimulationSpaceDecidesWhetherParticlesFollowTheObject) {
    for (auto space : {ParticleSystem::SimulationSpace::World, ParticleSystem::SimulationSpace::Local}) {
        bool world = space == ParticleSystem::SimulationSpace::World;
        SCOPED_TRACE(world ? "world" : "local");
        auto* ps = MakeSystem();
        ps->transform()->SetPosition({3.f, 2.f, 0.f});
        ps->transform()->SetLocalScale({2.f, 2.f, 1.f});
        ps->SetSimulationSpace(space);
        ps->SetStartSpeed(0.f);
        ps->SetStartSize(0.5f);
        ps->emission().AddBurst({0.f, 1});
        ps->Play();
        Frame();
        // Moved only after the birth frame. As the particle has no speed, any shift in its stored
        // position could come only from the object.
        ps->transform()->SetPosition({8.f, 2.f, 0.f});
        Frame();
        ASSERT_EQ(ps->particleCount(), 1);
        const Particle& p = ps->particles()[0];
        // A world particle keeps its birth place in world units; a local one sits at the origin of
        // the object, wherever that goes.
        EXPECT_EQ(p.position, world ? Vector2(3.f, 2.f) : Vector2(0.f, 0.f));
        // A world particle takes the object's scale at birth, 0.5 * 2 = 1, while a local one
        // stores its size unscaled.
        EXPECT_FLOAT_EQ(p.size, world ? 1.f : 0.5f);
        Engine::Engine::Shutdown();
    }
}

TEST_F(ParticleSystemTest, GravityModifierPullsParticlesDown) {
    auto* ps = MakeSystem();
    ps->SetStartSpeed(0.f);
    ps->SetGravityModifier(2.f);
    ps->SetStartLifetime(5.f);
    ps->emission().AddBurst({0.f, 1});
    ps->Play();
    Frame(1.f / 64.f);  // born this frame: no fall yet
    Run(0.5f);
    ASSERT_EQ(ps->particleCount(), 1);
    // Twice 9.81 over half a second gives 9.81 downwards. The fall is about 0.5 * 19.62 * 0.25 =
    // 2.45 units, and the loose limit of -2 leaves room for the error of stepping.
    EXPECT_NEAR(ps->particles()[0].velocity.y, -9.81f, 1e-3f);
    EXPECT_LT(ps->particles()[0].position.y, -2.f);
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimParticles) {
    struct Case {
        const char* name;
        ParticleShape shape;
        float maxDistance;  // from the origin at birth
        bool straightUp;
    };
    for (const Case& c : {Case{"point", ParticleShape::Point(), 0.f, false},
                          Case{"circle", ParticleShape::Circle(2.f), 2.f, false},
                          Case{"cone 0", ParticleShape::Cone(0.f, 1.f), 1.f, true}}) {
        SCOPED_TRACE(c.name);
        auto* ps = MakeSystem();
        ps->SetShape(c.shape);
        ps->SetStartSpeed(3.f);
        ps->Emit(50);  // age 0: still on its birth position
        bool anySideways = false;
        for (const Particle& p : ps->particles()) {
            EXPECT_LE(p.position.magnitude(), c.maxDistance + 1e-4f);
            EXPECT_NEAR(p.velocity.magnitude(), 3.f, 1e-4f);
            // One clearly sideways particle out of 50 is enough to show that directions vary; the
            // cone of angle 0 must produce none.
            anySideways = anySideways || std::fabs(p.velocity.x) > 0.1f;
        }
        EXPECT_EQ(anySideways, !c.straightUp);
        Engine::Engine::Shutdown();
    }
}

TEST_F(ParticleSystemTest, ConeKeepsDirectionsWithinItsAngle) {
    auto* ps = MakeSystem();
    ps->SetShape(ParticleShape::Cone(30.f));
    ps->Emit(100);
    for (const Particle& p : ps->particles()) {
        // Passing x before y measures the angle from straight up instead of from the x axis, and
        // the absolute value folds left onto right. A velocity of (0.5, 0.866) gives 30 degrees.
        float degreesFromUp = std::atan2(std::fabs(p.velocity.x), p.velocity.y) * Mathf::Rad2Deg;
        EXPECT_LE(degreesFromUp, 30.f + 1e-3f);
    }
}

TEST_F(ParticleSystemTest, SameSeedReplaysTheSameParticles) {
    auto run = [this](std::uint64_t seed) {
        // Seeded before anything is drawn, because shape, speed, size and lifetime all take random
        // values. An extra draw in between would shift all that follow.
        Random::InitState(seed);
        auto* ps = MakeSystem();
        ps->SetShape(ParticleShape::Circle(1.f));
        ps->SetStartSpeed({1.f, 4.f});
        ps->SetStartSize({0.1f, 0.3f});
        ps->SetStartLifetime({1.f, 2.f});
        ps->emission().SetRateOverTime(40.f);
        ps->Play();
        Run(0.5f);
        std::vector<Vector2> positions;
        // Copied out because the particles belong to the system, which Shutdown ends.
        for (const Particle& p : ps->particles()) positions.push_back(p.position);
        Engine::Engine::Shutdown();
        return positions;
    };
    auto a = run(42), b = run(42), c = run(43);
    // 40 per second for half a second, with no lifetime under 1 s, leaves 20 alive. Without this
    // check two empty lists would pass as equal.
    ASSERT_EQ(a.size(), 20u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
