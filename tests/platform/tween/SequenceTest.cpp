/*
 * Tests sequences, which place tweens, pauses and callbacks on one timeline and play them as a
 * unit. Each test builds a sequence from counters that write into local floats, advances simulated
 * time and checks the values and the order of callbacks at chosen moments. Nesting, looping,
 * killing, completing and the death of a target are covered too.
 */
#include "TweenTestSupport.h"

#include <string>

namespace Morvane::Platform::Testing {
namespace {

using SequenceTiming = TweenTest;

TEST_F(SequenceTiming, AppendJoinIntervalAndCallbackLayOutTheTimeline) {
    float a = 0, b = 0, c = 0;
    int callbacks = 0;
    bool done = false;
    // The first counter fills 0 to 1 s and the joined one starts with it. The interval lasts until
    // 1.5 s, where the callback and the counter for c begin, and c ends at 2.5 s. Insert takes an
    // absolute time and does not lengthen the timeline here.
    Sequence s = Sequence::Create(root)
                     .Append(Counter(a, 1, 1))
                     .Join(Counter(b, 1, 0.5f))
                     .AppendInterval(0.5f)
                     .AppendCallback([&] { ++callbacks; })
                     .Append(Counter(c, 1, 1))
                     .Insert(1.5f, Counter(b, 0, 0)) // inserted at the same time as c begins
                     .OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Run(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 1.f);
    Run(0.9f); // 1.4 s
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(c, 0.f);
    Run(0.6f); // 2.0 s
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(b, 0.f);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    Run(0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(c, 1.f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTiming, LaterStepsStartFromWhereEarlierOnesLeftTheTarget) {
    Object& tile = root.CreateChild("tile");
    tile.localScale = glm::vec2(1.f);
    Sequence::Create(tile)
        .Append(Tweens::Scale(tile, 0.5f, 0.04f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(tile, 1.5f, 0.04f).SetEase(Ease::Linear));
    // One frame crosses both steps: the second still starts from the first one's end.
    Frame(0.06f);
    // The first step ends on 0.5 at 0.04 s, and the remaining 0.02 s is half of the way from 0.5
    // to 1.5, giving 1.0. A start value read when the sequence was built would give 1.25 instead.
    EXPECT_NEAR(tile.localScale.x, 1.0f, 1e-4f);
    Frame(0.04f);
    EXPECT_NEAR(tile.localScale.x, 1.5f, 1e-4f);
}

TEST_F(SequenceTiming, NestedAndCreatedPaused) {
    float a = 0, b = 0, c = 0;
    std::string log;
    Sequence inner =
        Sequence::Create(root).Append(Counter(a, 1, 0.5f)).Append(Counter(b, 1, 0.5f)).OnComplete([&] {
            log += 'i';
        });
    // The inner sequence takes up 0.2 s to 1.2 s of the outer timeline, and c runs from 1.2 s to
    // 1.7 s.
    Sequence outer = Sequence::Create(root)
                         .AppendInterval(0.2f)
                         .Append(inner)
                         .Append(Counter(c, 1, 0.5f).OnStart([&] { log += 'c'; }))
                         .OnStart([&] { log += 'o'; })
                         .OnComplete([&] { log += 'O'; });
    // Pausing before the first frame means that not even OnStart has run.
    outer.Pause();
    Run(1.f);
    EXPECT_EQ(log, "");
    EXPECT_EQ(a, 0.f);
    EXPECT_TRUE(outer.IsActive());
    EXPECT_FALSE(outer.IsPlaying());
    EXPECT_FALSE(inner.IsPlaying()); // nested: plays as its parent does

    outer.Play();
    Run(0.7f); // 0.5 s into the inner sequence
    EXPECT_EQ(a, 1.f);
    EXPECT_NEAR(b, 0.f, 1e-4f);
    EXPECT_TRUE(inner.IsPlaying());
    Run(0.5f);
    EXPECT_EQ(b, 1.f);
    // At 1.2 s the inner sequence completes before the step after it starts, hence i before c.
    EXPECT_EQ(log, "oic");
    Run(0.5f);
    EXPECT_EQ(c, 1.f);
    EXPECT_EQ(log, "oicO");
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTiming, YoyoSequencePlaysBackAndEndsWhereItBegan) {
    float a = 0, b = 0;
    int completes = 0;
    Sequence::Create(root)
        .Append(Counter(a, 1, 0.5f))
        .Append(Counter(b, 1, 0.5f))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completes; });
    // After 1 s forward and 0.25 s back the timeline stands at 0.75 s, halfway through b.
    Run(1.25f, 0.05f); // back through b
    EXPECT_EQ(a, 1.f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    Run(0.5f); // back through a
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 0.f);
    Run(0.3f);
    EXPECT_EQ(a, 0.f);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTiming, RestartLoopsReplayTheirCallbacks) {
    float a = 0;
    int calls = 0;
    Sequence::Create(root).Append(Counter(a, 1, 0.5f)).AppendCallback([&] { ++calls; }).SetLoops(3);
    // Two loops of 0.5 s are over and the third is 0.2 s in, so a is 0.2 / 0.5 = 0.4.
    Run(1.2f);
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(a, 0.4f, 1e-4f);
    Run(0.4f);
    EXPECT_EQ(calls, 3);
}

TEST_F(SequenceTiming, KillEndsNestedTweensAndStopsOnlyThem) {
    float a = 0, b = 0;
    std::string log;
    Tween first = Counter(a, 1, 1).OnKill([&] { log += 'a'; });
    // The handle in first still controls the tween after it has been appended.
    Sequence s = Sequence::Create(root).Append(first).Join(Counter(b, 1, 1)).OnKill([&] { log += 's'; });
    Run(0.5f);
    first.Kill(); // a nested tween can be stopped; the rest of its sequence goes on
    EXPECT_EQ(log, "a");
    Run(0.3f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 0.8f, 1e-4f);
    s.Kill();
    // The first tween was already killed, so ending the sequence does not report it again.
    EXPECT_EQ(log, "as");
    EXPECT_FALSE(first.IsActive());
}

TEST_F(SequenceTiming, CompleteRunsTheRestOfTheTimeline) {
    float a = 0, b = 0;
    int calls = 0;
    Sequence s = Sequence::Create(root)
                     .Append(Counter(a, 1, 1))
                     .AppendCallback([&] { ++calls; })
                     .Append(Counter(b, 2, 1));
    Frame(0.1f);
    // Completing runs through what is left in order: the callback fires once, and b, which had not
    // started, still reaches its end.
    s.Complete();
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 2.f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTiming, ANestedTargetThatDiesIsSkipped) {
    Object& gone = root.CreateChild("gone");
    float v = 0;
    Sequence s = Sequence::Create(root).Append(Tweens::Scale(gone, 3.f, 1)).Join(Counter(v, 1, 1));
    Frame(0.1f);
    gone.Destroy();
    // The sequence lasts its full length although one of its targets is gone, and then ends
    // normally.
    Run(1.f);
    EXPECT_EQ(v, 1.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTiming, RefusesChangesOnceStartedAndTweensThatAlreadyRun) {
    float a = 0;
    Tween running = Counter(a, 1, 1);
    Sequence s = Sequence::Create(root);
    // One frame is enough to start both, after which the sequence is closed to new steps and the
    // tween can no longer be nested.
    Frame(0.1f);
    EXPECT_THROW(s.AppendInterval(1), CheckFailure);
    EXPECT_THROW(Sequence::Create(root).Append(running), CheckFailure);
}

} // namespace
} // namespace Morvane::Platform::Testing
