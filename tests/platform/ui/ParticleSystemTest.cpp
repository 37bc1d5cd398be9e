/*
 * Runs particle systems in a test engine and checks how many particles are alive, how they move
 * and what is drawn. Time moves in two ways: Run steps whole engine frames, for what depends on
 * play state, bursts and rate, while Simulate advances one system directly after Emit. Setting
 * both ends of a range to the same value takes chance out, so counts and positions can be given
 * exactly.
 */
#include "platform/ui/ParticleSystem.h"

#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

#include <gtest/gtest.h>
#include <memory>

namespace Morvane::Platform {
namespace {

class ParticleTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine = Engine::CreateForTesting();
    Object& holder = engine->Canvas().CreateChild("fx");
    ParticleSystem& fx = holder.AddComponent<ParticleSystem>();

    // The step count is rounded to the nearest, since a quotient such as 0.45 / 0.05 may come out
    // just under 9 and would lose a frame if cut off.
    void Run(float seconds, float dt = 0.05f) {
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i)
            engine->Frame(dt);
    }
};

TEST_F(ParticleTest, BurstsAndEmitStayWithinTheMaximum) {
    fx.maxParticles = 50;
    fx.lifetime = {5, 5};
    fx.bursts = {{0, 30}, {0.5f, 30}};
    fx.Play();
    EXPECT_EQ(fx.ParticleCount(), 30); // the burst at 0 goes out when played
    // The second burst would bring the count to 60, but the maximum of 50 holds.
    Run(0.5f);
    EXPECT_EQ(fx.ParticleCount(), 50);
    fx.Stop(true);
    fx.Emit(fx.MaxParticles() + 10);
    EXPECT_EQ(fx.ParticleCount(), 50);
}

TEST_F(ParticleTest, ParticlesLiveTheirLifetimeAndTheSystemEndsAfterThem) {
    fx.duration = 0.2f;
    fx.lifetime = {0.5f, 0.5f};
    fx.Play();
    fx.Emit(10);
    // At 0.45 s the 0.2 s cycle is over but the particles have 0.05 s left, so the system still
    // plays. The further 0.1 s takes them past their lifetime.
    Run(0.45f);
    EXPECT_EQ(fx.ParticleCount(), 10);
    EXPECT_FALSE(fx.IsEmitting()); // one cycle of 0.2 s, not looping
    EXPECT_TRUE(fx.IsPlaying());
    Run(0.1f);
    EXPECT_EQ(fx.ParticleCount(), 0);
    EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(ParticleTest, RateEmitsPerSecondForOneCycleOrForeverWhenLooping) {
    fx.duration = 1;
    fx.rate = 20;
    fx.lifetime = {10, 10};
    fx.Play();
    // Twice the duration: 20 particles come in the first second and none in the next.
    Run(2);
    EXPECT_EQ(fx.ParticleCount(), 20);
    // The first run's particles live for 10 s and would count in the second, so they are cleared
    // along with stopping.
    fx.Stop(true);
    fx.looping = true;
    fx.bursts = {{0, 5}};
    fx.Play();
    Run(3);
    EXPECT_EQ(fx.ParticleCount(), 3 * 20 + 4 * 5); // bursts at 0, 1, 2 and 3 s
}

TEST_F(ParticleTest, AnAbsurdRateFillsUpToTheMaximumOnly) {
    // Close to the largest float. One 0.05 s step asks for 1.5e37 particles, far more than an
    // integer can hold, so the amount must be limited before it becomes a count.
    fx.rate = 3e38f;
    fx.maxParticles = 64;
    fx.lifetime = {10, 10};
    fx.Play();
    Run(0.2f);
    EXPECT_EQ(fx.ParticleCount(), 64);
}

TEST_F(ParticleTest, MotionFollowsDirectionSpeedAndGravity) {
    fx.speed = {100, 100};
    fx.direction = 90;
    fx.spread = 0;
    fx.gravity = {0, -100};
    fx.lifetime = {5, 5};
    fx.Emit(1);
    // Two steps must land where one smooth path does. Moving by the speed at the start of each
    // step would give 75 and by the speed at its end 25; the mean of the two gives 37.5 + 12.5 =
    // 50.
    fx.Simulate(0.5f);
    fx.Simulate(0.5f);
    const auto& p = fx.Particles().at(0);
    EXPECT_NEAR(p.position.x, 0, 1e-3f);
    EXPECT_NEAR(p.position.y, 50, 1e-3f); // 100 t - 50 t^2 at t = 1
}

TEST_F(ParticleTest, ASeededRunEmitsTheSameParticles) {
    auto draw = [&] {
        // Seeding again before each draw starts the same sequence of random numbers. The lambda
        // returns the particles by value, so the first set can be compared once the second system
        // exists.
        Random::SeedGeneral(42);
        Object& o = engine->Canvas().CreateChild("seeded");
        auto& system = o.AddComponent<ParticleSystem>();
        system.speed = {10, 300};
        system.spread = 180;
        system.Emit(5);
        system.Simulate(0.1f);
        return system.Particles();
    };
    const auto first = draw();
    const auto second = draw();
    ASSERT_EQ(first.size(), 5u);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].position, second[i].position);
}

TEST_F(ParticleTest, DrawsOneQuadPerParticleColouredOverItsLife) {
    fx.lifetime = {1, 1};
    fx.speed = {0, 0};
    fx.startColor = {1, 1, 1, 1};
    fx.endColor = {1, 1, 1, 0};
    fx.Emit(3);
    // Halfway through a 1 s life the alpha is halfway from 1 to 0, about 128 of 255. Three
    // particles with four corners each make the 12 vertices.
    fx.Simulate(0.5f);
    DrawList list;
    engine->BuildDrawList(list);
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_NEAR(list.vertices[0].color.a, 128, 1);
}

TEST_F(ParticleTest, PlayStartsChildEffectsToo) {
    Object& child = holder.CreateChild("sparks");
    auto& sparks = child.AddComponent<ParticleSystem>();
    sparks.bursts = {{0, 4}};
    fx.Play();
    EXPECT_EQ(sparks.ParticleCount(), 4);
    fx.Stop(true);
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

} // namespace
} // namespace Morvane::Platform
