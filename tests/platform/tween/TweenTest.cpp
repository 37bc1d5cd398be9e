/*
 * Tests the life of a single tween: when it starts, how it follows the clock, how it loops and how
 * it ends. Counters write into local variables while Frame and Run advance simulated time, and
 * callbacks count or log each stage. Handles are then used to pause, restart, complete or kill the
 * tween, and further tests cover tweens whose owner or target goes away.
 */
#include "TweenTestSupport.h"

#include <string>
#include <vector>

namespace Morvane::Platform::Testing {
namespace {

using TweenTiming = TweenTest;

TEST_F(TweenTiming, FollowsTheClockAndCompletesOnTheLastFrame) {
    float v = 0;
    int completes = 0;
    Tween t = Counter(v, 10, 0.4f).OnComplete([&] { ++completes; });
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Frame(0.1f);
        seen.push_back(v);
    }
    ASSERT_EQ(seen.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(seen[i], 2.5f * (i + 1), 1e-4f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    Frame(0.1f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTiming, DelayPostponesStartAndCountsOnlyOnce) {
    float v = 0;
    int starts = 0;
    bool done = false;
    Counter(v, 1, 1).SetDelay(0.5f).OnStart([&] { ++starts; }).OnComplete([&] { done = true; });
    Run(0.4f);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(v, 0.f);
    Run(1.0f); // 1.4 s
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(done);
    // At 1.4 s the delay has used up 0.5 s, which leaves 0.9 s of the 1 s tween.
    EXPECT_NEAR(v, 0.9f, 1e-4f);
    Frame(0.1f); // 1.5 s
    EXPECT_TRUE(done);
    EXPECT_EQ(v, 1.f);
}

TEST_F(TweenTiming, ZeroDurationTakesItsEndAtTheNextUpdate) {
    float v = 3;
    int completes = 0;
    Counter(v, 8, 0).OnComplete([&] { ++completes; });
    // Creating the tween writes nothing, even with no duration to wait for.
    EXPECT_EQ(v, 3.f);
    Frame(0.016f);
    EXPECT_EQ(v, 8.f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTiming, ATweenMadeDuringAFramePassesNoTimeInThatFrame) {
    float v = 0;
    Tween inner;
    // Made from another tween's callback, as game code does on completion.
    Counter(v, 0, 0).OnComplete([&] { inner = Counter(v, 1, 0.2f); });
    Frame(0.1f); // the maker completes; the new tween waits for the next frame
    EXPECT_EQ(v, 0.f);
    Frame(0.1f);
    // Only the second frame counts: 0.1 s of 0.2 s is 0.5. If the frame that made the tween
    // counted too, it would already be at its end.
    EXPECT_NEAR(v, 0.5f, 1e-5f);
    Frame(0.1f);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTiming, TimeScaleSlowsGameTweensButNotRealTimeOnes) {
    float game = 0, real = 0;
    Counter(game, 1, 1);
    Counter(real, 1, 1).SetIgnoreTimeScale();
    Clock::Instance().SetTimeScale(0.5f);
    Run(0.5f);
    EXPECT_NEAR(game, 0.25f, 1e-4f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
    // At scale 0 game time stands still, while the tween that ignores the scale runs on to its
    // end.
    Clock::Instance().SetTimeScale(0.f);
    Run(0.5f);
    EXPECT_NEAR(game, 0.25f, 1e-4f);
    EXPECT_EQ(real, 1.f);
    // The clock is a shared instance, so the scale is put back for whatever uses it next.
    Clock::Instance().SetTimeScale(1.f);
}

struct LoopRow {
    LoopType type;
    int loops;
    float at15;  // value after 1.5 s of a 0 -> 1 tween of 1 s
    float atEnd; // after every loop
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopRow> {};

TEST_P(TweenLoops, RunAsTheirTypeSays) {
    const auto row = GetParam();
    float v = 0;
    int completes = 0;
    Counter(v, 1, 1).SetLoops(row.loops, row.type).OnComplete([&] { ++completes; });
    Run(1.5f);
    EXPECT_NEAR(v, row.at15, 1e-4f);
    EXPECT_EQ(completes, 0);
    // This covers the rest of the loops and 0.1 s more, so that rounding in the summed frame times
    // cannot leave the tween just short of its end. With 2 loops it is 0.6 s.
    Run(row.loops - 1.5f + 0.1f);
    EXPECT_NEAR(v, row.atEnd, 1e-4f);
    EXPECT_EQ(completes, 1);
}

std::string LoopRowName(const ::testing::TestParamInfo<LoopRow>& info) {
    // Indexed by the value of LoopType, so the order must match that enum. The loop count is added
    // because test names must be unique and Yoyo appears twice.
    static const char* const names[] = {"Restart", "Yoyo", "Incremental"};
    return std::string(names[static_cast<int>(info.param.type)]) + std::to_string(info.param.loops);
}

// Two Yoyo loops end back at 0 and three end at 1. Incremental starts each loop where the last one
// ended, so it stands at 1.5 after 1.5 s and at 3 after three loops.
INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         ::testing::Values(LoopRow{LoopType::Restart, 2, 0.5f, 1.f},
                                           LoopRow{LoopType::Yoyo, 2, 0.5f, 0.f},
                                           LoopRow{LoopType::Yoyo, 3, 0.5f, 1.f},
                                           LoopRow{LoopType::Incremental, 3, 1.5f, 3.f}),
                         LoopRowName);

TEST_F(TweenTiming, EndlessLoopsRunUntilCompletedAtTheEndOfTheLoop) {
    float v = 0;
    int completes = 0, kills = 0;
    Tween t = Counter(v, 1, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; }).OnKill([&] {
        ++kills;
    });
    Run(20.3f);
    EXPECT_TRUE(t.IsPlaying());
    // The tolerance is wider here because the error of many added frame times builds up over 20 s.
    EXPECT_NEAR(v, 0.3f, 1e-3f);
    EXPECT_EQ(t.CompletedLoops(), 20);
    t.Complete(); // loop 20 runs forward: it ends on 1
    EXPECT_EQ(v, 1.f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, EachCallbackFiresOnce) {
    float v = 0;
    std::string log;
    Tween t = Counter(v, 1, 0.3f)
                  .SetLoops(3)
                  .OnStart([&] { log += 's'; })
                  .OnComplete([&] { log += 'c'; })
                  .OnKill([&] { log += 'k'; });
    Run(2.f);
    // Start and complete belong to the whole tween, not to each of its three loops, and a tween
    // that completes also reports its kill.
    EXPECT_EQ(log, "sck");

    log.clear();
    Tween killed = Counter(v, 1, 1).OnStart([&] { log += 's'; }).OnComplete([&] { log += 'c'; }).OnKill([&] {
        log += 'k';
    });
    Frame(0.1f);
    killed.Kill();
    // The second call finds the tween already ended and must not fire the callback again.
    killed.Kill();
    Run(2.f);
    EXPECT_EQ(log, "sk");
}

TEST_F(TweenTiming, PauseHoldsPlayResumesRestartRewinds) {
    float v = 0;
    Tween t = Counter(v, 1, 1);
    Run(0.4f);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    Run(1.f);
    EXPECT_NEAR(v, 0.4f, 1e-4f);
    t.Play();
    Run(0.2f);
    EXPECT_NEAR(v, 0.6f, 1e-4f);
    t.Restart();
    // Restart writes the start value at once, without waiting for a frame.
    EXPECT_EQ(v, 0.f);
    Run(0.9f);
    EXPECT_TRUE(t.IsActive());
    Frame(0.1f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(v, 1.f);
}

TEST_F(TweenTiming, CompleteJumpsToTheEndEvenDuringTheDelay) {
    float v = 0;
    std::string log;
    Tween t = Counter(v, 5, 1).SetDelay(3).OnStart([&] { log += 's'; }).OnComplete([&] { log += 'c'; });
    Frame(0.1f);
    t.Complete();
    EXPECT_EQ(v, 5.f);
    // The tween never got past its delay, yet the start callback still comes before the complete
    // one.
    EXPECT_EQ(log, "sc");
    t.Complete();
    EXPECT_EQ(log, "sc");
}

TEST_F(TweenTiming, RelativeEndAddsToTheValueAtStart) {
    float v = 2;
    Counter(v, 3, 1).SetRelative().SetDelay(0.5f);
    v = 4; // changed before the tween starts: the start is read when it starts
    Run(1.5f);
    // The end is the value at the start plus 3, so 4 + 3 = 7. Reading the start at creation would
    // give 5.
    EXPECT_EQ(v, 7.f);
}

TEST_F(TweenTiming, IntegerCountersRound) {
    int coins = 10;
    std::vector<int> seen;
    Tweens::To(
        root, [&] { return coins; },
        [&](int c) {
            coins = c;
            seen.push_back(c);
        },
        13, 0.5f)
        .SetEase(Ease::Linear);
    Run(0.5f);
    // The steps are 10.6, 11.2, 11.8, 12.4 and 13, each rounded to the nearest whole number.
    // Cutting off the fraction would give 10 first.
    EXPECT_EQ(seen, (std::vector<int>{11, 11, 12, 12, 13}));
}

// A bare owner whose lifetime a tween can follow without being a scene object.
struct Owner : Trackable {};

TEST_F(TweenTiming, OwnerDeathEndsTheTweenWithoutCallbacks) {
    float v = 0;
    int calls = 0;
    auto owner = std::make_unique<Owner>();
    Tween t = Counter(v, 1, 1, owner.get()).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    Run(0.5f);
    owner.reset();
    Frame(0.1f);
    EXPECT_FALSE(t.IsActive());
    // The value stays where the last frame before the owner's death left it.
    EXPECT_NEAR(v, 0.5f, 1e-4f);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTiming, DestroyingTheObjectKillsItsTweens) {
    Object& tile = root.CreateChild("tile");
    Tween t = Tweens::Scale(tile, 2.f, 1);
    Frame(0.1f);
    tile.Destroy();
    Frame(0.1f); // destroyed at the end of this frame
    Frame(0.1f);
    EXPECT_FALSE(t.IsActive());
    // The count covers the whole tween system, so it also shows that nothing else was left
    // running.
    EXPECT_EQ(TweenSystem::Instance().ActiveCount(), 0);
}

TEST_F(TweenTiming, KillByTargetEndsOnlyThatTargetsTweens) {
    Object& a = root.CreateChild("a");
    Object& b = root.CreateChild("b");
    int kills = 0;
    Tweens::Scale(a, 2.f, 1).OnKill([&] { ++kills; });
    Tweens::Rotate(a, 90, 1).OnKill([&] { ++kills; });
    Tween other = Tweens::Scale(b, 2.f, 1);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The count returned is of the tweens ended on that target, and their kill callbacks have
    // already run by then.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(other.IsActive());
    // With true, the tween jumps to its end value before it is removed, which is why the scale is
    // 2 without a frame having passed.
    EXPECT_EQ(Tweens::Kill(b, true), 1);
    EXPECT_EQ(b.localScale, glm::vec2(2.f));
}

TEST_F(TweenTiming, EmptyHandlesAreInactiveAndIgnoreControls) {
    // A default handle refers to no tween, so the queries give false or zero and the controls do
    // nothing.
    Tween none;
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
    none.Kill();
    none.Complete();
    none.Play();
    EXPECT_EQ(none.Duration(), 0.f);
}

} // namespace
} // namespace Morvane::Platform::Testing
