/*
 * Advances the testing engine by chosen frame lengths and checks when routines, delayed calls and
 * systems run. Routines and calls belong to the component that starts them, and both end when its
 * object is destroyed, though only routines end when it is deactivated. Game time follows the
 * clock's scale and real time does not, so the tests count frames against each. Routines here
 * leave lines or counts behind, and the last one shows which wait they have reached.
 */
#include "SceneTestSupport.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace Morvane::Platform::Testing {
namespace {

using Lines = std::vector<std::string>;

class Runner : public Component {};

// Goes through the kinds of wait one after another. The coroutine keeps a reference to the log and
// not a copy, so the log must outlive the routine.
Routine Steps(Lines& log) {
    log.push_back("begin");
    co_await NextFrame{};
    log.push_back("next");
    co_await WaitForSeconds{0.5f};
    log.push_back("scaled");
    co_await WaitForSecondsRealtime{0.5f};
    log.push_back("real");
    co_await WaitForEndOfFrame{};
    log.push_back("end");
}

TEST_F(SceneTest, RoutinesWaitInGameAndRealTime) {
    auto& runner = Root().AddComponent<Runner>();
    Clock::Instance().SetTimeScale(0.5f);
    runner.StartRoutine(Steps(log));
    EXPECT_EQ(log, (Lines{"begin"})) << "runs at once up to its first wait";
    Frames(1, 0.1f);
    EXPECT_EQ(log.back(), "next");
    Frames(9, 0.1f); // 0.45 s of game time at half speed
    EXPECT_EQ(log.back(), "next");
    // The tenth frame since "next" brings game time to 10 x 0.05 = 0.5 s, which ends the scaled
    // wait.
    Frames(1, 0.1f);
    EXPECT_EQ(log.back(), "scaled");
    // The real-time wait ignores the half speed: four frames make 0.4 s, and the fifth reaches 0.5
    // s.
    Frames(4, 0.1f);
    EXPECT_EQ(log.back(), "scaled");
    Frames(1, 0.1f);
    EXPECT_EQ(log.back(), "end") << "real wait ends and the end-of-frame wait runs in the same frame";
    EXPECT_EQ(runner.RunningRoutineCount(), 0);
}

TEST_F(SceneTest, StallsAreCappedAndTimeCanStop) {
    Frames(1, 5.f);
    EXPECT_FLOAT_EQ(Clock::Instance().UnscaledDeltaTime(), Engine::kMaxFrameSeconds);
    auto& runner = Root().AddComponent<Runner>();
    Clock::Instance().SetTimeScale(0);
    runner.StartRoutine(Steps(log));
    runner.Invoke("late", 0.1f, [&] { log.push_back("invoked"); });
    // NextFrame counts frames and still passes at scale 0. The 0.5 s wait and the 0.1 s call are
    // measured in game time, so neither comes due however many frames run.
    Frames(30, 0.1f);
    EXPECT_EQ(log.back(), "next") << "game time stands still";
    EXPECT_TRUE(runner.IsInvoking("late"));
}

Routine Inner(Lines& log) {
    co_await NextFrame{};
    log.push_back("inner");
}

Routine Outer(Lines& log, bool& flag) {
    // The outer routine resumes in the same frame in which the inner one ends, so a single frame
    // yields both lines.
    co_await Inner(log);
    log.push_back("outer");
    // The condition is asked again as frames pass. It captures flag by reference, so the test can
    // release the routine by setting its own variable.
    co_await WaitUntil{[&] { return flag; }};
    log.push_back("until");
}

TEST_F(SceneTest, NestedRoutinesAndConditions) {
    bool flag = false;
    auto& runner = Root().AddComponent<Runner>();
    runner.StartRoutine(Outer(log, flag));
    Frames(1);
    EXPECT_EQ(log, (Lines{"inner", "outer"}));
    Frames(3);
    EXPECT_EQ(log.size(), 2u);
    flag = true;
    Frames(1);
    EXPECT_EQ(log.back(), "until");
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(SceneTest, TimingEndsWithItsOwner) {
    int ticks = 0, calls = 0;
    Object& o = Root();
    auto& runner = o.AddComponent<Runner>();
    runner.StartRoutine(Forever(ticks));
    runner.InvokeRepeating("tick", 0, 0.1f, [&] { ++calls; });
    Frames(3, 0.1f);
    // One tick comes from StartRoutine itself and three from the frames. The repeating call has no
    // such head start: with delay 0 it first runs in the first frame, giving 3.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(calls, 3);
    o.SetActive(false);
    Frames(3, 0.1f);
    EXPECT_EQ(ticks, 4) << "deactivation stops routines";
    EXPECT_EQ(calls, 6) << "delayed calls keep running while inactive";
    EXPECT_EQ(runner.StartRoutine(Forever(ticks)), 0u) << "no routine starts on an inactive object";
    o.SetActive(true);
    runner.StartRoutine(Forever(ticks));
    o.Destroy();
    // The object goes at the end of the first of these frames, so ticks and calls each gain one
    // there and nothing in the other two.
    Frames(3, 0.1f);
    EXPECT_EQ(ticks, 6) << "ran once at start and once in the destroying frame";
    EXPECT_EQ(calls, 7);
}

TEST_F(SceneTest, DelayedCallsByName) {
    auto& runner = Root().AddComponent<Runner>();
    runner.Invoke("a", 0.25f, [&] { log.push_back("a"); });
    runner.Invoke("b", 0.25f, [&] { log.push_back("b"); });
    // Calls run in order of due time: r at 0.1, a at 0.25, r at 0.3 and r at 0.5. The fourth line
    // makes r cancel itself from inside its own callback, so the one due at 0.7 does not come.
    runner.InvokeRepeating("r", 0.1f, 0.2f, [&] {
        log.push_back("r");
        if (log.size() >= 4) runner.CancelInvoke("r");
    });
    runner.CancelInvoke("b");
    EXPECT_FALSE(runner.IsInvoking("b"));
    Frames(10, 0.1f);
    EXPECT_EQ(log, (Lines{"r", "a", "r", "r"}));
    EXPECT_FALSE(runner.IsInvoking());
}

Routine StopsItself(Component& owner, Lines& log) {
    log.push_back("first");
    co_await NextFrame{};
    // Stopping from inside does not cut the running body short. It continues to its next co_await
    // and is not resumed after that, so "after stop" is written and "never" is not.
    owner.StopAllRoutines();
    log.push_back("after stop");
    co_await NextFrame{};
    log.push_back("never");
}

Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(SceneTest, RoutinesStopSafelyAndReportErrors) {
    auto& runner = Root().AddComponent<Runner>();
    runner.StartRoutine(StopsItself(runner, log));
    // The error count is not reset for each test, so the check compares against this starting
    // value. The exception must end its own routine, add one error and leave the other runner
    // alone.
    const int errors = Log::ErrorCount();
    auto& other = Root("other").AddComponent<Runner>();
    other.StartRoutine(Throws());
    Frames(3);
    EXPECT_EQ(log, (Lines{"first", "after stop"}));
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_EQ(runner.RunningRoutineCount(), 0);
    EXPECT_EQ(other.RunningRoutineCount(), 0);
}

TEST_F(SceneTest, SystemsRunInOrderUntilTheirHandleGoes) {
    // Added first but with the higher number, so the order of the lines must come from the number.
    // The early system is removed when its handle leaves the inner scope, and the second frame
    // adds just "20".
    auto late = engine->AddSystem(20, [&] { log.push_back("20"); });
    {
        auto early = engine->AddSystem(10, [&] { log.push_back("10"); });
        Frames(1);
    }
    Frames(1);
    EXPECT_EQ(log, (Lines{"10", "20", "20"}));
}

} // namespace
} // namespace Morvane::Platform::Testing
