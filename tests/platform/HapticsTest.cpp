/*
 * Checks the counting of haptic impulses, the on/off switch and the search for a device, which is
 * put off until the first impulse. The state is static, so it is reset before each test, and
 * searches are counted through the captured log instead of through hardware.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/haptics/Haptics.h"

using Platform::Haptics;

namespace {

class HapticsTest : public ::testing::Test {
protected:
    Engine::LogCapture log;

    void SetUp() override { Haptics::Reset(); }
    void TearDown() override { Engine::Engine::Shutdown(); }

    // The device search reports once, found or not, so this counts searches on any machine.
    int probeLines() const {
        int n = 0;
        for (const auto& line : log.lines())
            if (line.level == Engine::LogLevel::Info && line.text.starts_with("Haptics: ")) ++n;
        return n;
    }
};

TEST_F(HapticsTest, CountsImpulsesOnlyWhileEnabled) {
    EXPECT_TRUE(Haptics::enabled());
    Haptics::Medium();
    Haptics::Medium();
    EXPECT_EQ(Haptics::impulseCount(), 2);

    Haptics::SetEnabled(false);
    EXPECT_FALSE(Haptics::enabled());
    // An impulse made while switched off is neither counted nor saved up: the next one after
    // switching on makes 3, not 4.
    Haptics::Medium();
    EXPECT_EQ(Haptics::impulseCount(), 2);

    Haptics::SetEnabled(true);
    Haptics::Medium();
    EXPECT_EQ(Haptics::impulseCount(), 3);
}

TEST_F(HapticsTest, LooksForADeviceOnceOnTheFirstImpulse) {
    EXPECT_EQ(probeLines(), 0) << "nothing is touched before an impulse";
    for (int i = 0; i < 5; ++i) Haptics::Medium();
    EXPECT_EQ(probeLines(), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(HapticsTest, SwitchedOffFromTheStartNeverLooksForADevice) {
    Haptics::SetEnabled(false);
    Haptics::Medium();
    EXPECT_EQ(probeLines(), 0);
    EXPECT_EQ(Haptics::impulseCount(), 0);
}

TEST_F(HapticsTest, ResetAndEngineShutdownStartOver) {
    Haptics::Medium();
    Haptics::SetEnabled(false);
    Haptics::Reset();
    EXPECT_EQ(Haptics::impulseCount(), 0);
    EXPECT_TRUE(Haptics::enabled());
    Haptics::Medium();
    // The captured log outlives the reset, so this total includes the search before it: 1 + 1 = 2.
    EXPECT_EQ(probeLines(), 2) << "the device is looked for again after a reset";

    // Switched off first, so that finding it on again after the shutdown shows the state was
    // really restored. The count likewise drops from 1 to 0.
    Haptics::SetEnabled(false);
    Engine::Engine::Shutdown();
    EXPECT_EQ(Haptics::impulseCount(), 0);
    EXPECT_TRUE(Haptics::enabled());
}

}  // namespace
