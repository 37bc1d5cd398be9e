/*
 * Steps the shared clock by hand to check scaled and unscaled game time, then virtual and real UTC
 * and the local offset. The clock is a single instance that keeps its state between tests, so the
 * fixture resets it on both sides of each one.
 */
#include "platform/core/Clock.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

using namespace Morvane::Platform;
using namespace std::chrono_literals;

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::Instance().Reset(); }
    void TearDown() override { Clock::Instance().Reset(); }
    Clock& clock = Clock::Instance();
};

TEST_F(ClockTest, TickScalesGameTimeButNotUnscaledTime) {
    clock.SetTimeScale(0.5f);
    clock.Tick(0.1f);
    clock.Tick(0.1f);
    EXPECT_NEAR(clock.Time(), 0.1, 1e-6);
    EXPECT_NEAR(clock.UnscaledTime(), 0.2, 1e-6);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.1f);
    EXPECT_EQ(clock.FrameCount(), 2u);
}

TEST_F(ClockTest, BadStepsAndScalesNeverRunTimeBackwards) {
    clock.Tick(0.25f);
    // None of these steps may move the time from 0.25. The negative scale below becomes 0, so the
    // one-second tick adds nothing either.
    for (float bad : {-1.0f, NAN, INFINITY})
        clock.Tick(bad);
    clock.SetTimeScale(-2.0f);
    clock.Tick(1.0f);
    EXPECT_NEAR(clock.Time(), 0.25, 1e-6);
    EXPECT_FLOAT_EQ(clock.TimeScale(), 0.0f);
}

TEST_F(ClockTest, VirtualWallTimeFollowsUnscaledGameTimeAndJumps) {
    const UtcTime start{std::chrono::sys_days{2026y / 3 / 1}};
    clock.SetVirtualUtc(start);
    EXPECT_TRUE(clock.IsVirtual());
    // A stopped game clock shows that virtual UTC follows unscaled time. Thirty ticks of 0.1 must
    // give exactly 3 seconds, although 0.1f itself is inexact.
    clock.SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i)
        clock.Tick(0.1f);
    EXPECT_EQ(clock.UtcNow(), start + 3s);
    clock.JumpVirtualUtc(24h);
    EXPECT_EQ(clock.UtcNow(), start + 24h + 3s);
}

TEST_F(ClockTest, RealWallTimeIsNow) {
    const auto before = std::chrono::system_clock::now();
    const auto read = clock.UtcNowPrecise();
    EXPECT_GE(read, before);
    EXPECT_LT(read - before, 5s);
}

TEST_F(ClockTest, LocalTimeAddsTheZoneOffset) {
    clock.SetVirtualUtc(UtcTime{std::chrono::sys_days{2026y / 1 / 15}});
    clock.SetLocalOffsetForTesting(-5h);
    EXPECT_EQ(clock.LocalNow(), clock.UtcNow() - 5h);
}

TEST_F(ClockTest, LocalOffsetComesFromTheSystemZone) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("TZ", "XYZ-3", 1); // three hours east of UTC, no daylight saving
    ::tzset();
    // EXPECT, not ASSERT, so the zone is restored even when this check fails.
    EXPECT_EQ(clock.LocalOffset(), 3h);
    if (old)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}
