/*
 * Checks what each kind of tween does to its target: placement, colour, punch, jump, shake and
 * path. The tests start a tween on a box or a component, advance simulated time and compare the
 * result at the end and at telling moments between. Where only the extremes matter, an OnUpdate
 * callback collects them frame by frame.
 */
#include "TweenTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Graphic.h"

#include <glm/geometric.hpp>
#include <stdexcept>

namespace Morvane::Platform::Testing {
namespace {

// The parent is shifted and scaled by 2 so that world and local units differ. A tween that mixed
// them up would miss its target.
class TweenKinds : public TweenTest {
protected:
    Object& parent = root.CreateChild("parent");
    Object& box = parent.CreateChild("box");

    void SetUp() override {
        parent.anchoredPosition = {200, 100};
        parent.localScale = glm::vec2(2.f);
    }
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(TweenKinds, PlacementTweensReachTheirEnds) {
    box.sizeDelta = {100, 40};
    Tweens::Move(box, {300, 300}, 0.5f);
    Tweens::Scale(box, 1.5f, 0.5f);
    Tweens::Rotate(box, 90, 0.5f);
    Tweens::Size(box, {60, 20}, 0.5f);
    Run(0.5f);
    ExpectNear(box.WorldPosition(), {300, 300});
    ExpectNear(box.localScale, glm::vec2(1.5f));
    EXPECT_NEAR(box.localRotation, 90.f, 1e-3f);
    ExpectNear(box.Size(), {60, 20});
}

TEST_F(TweenKinds, OneAxisLeavesTheOtherAsItIs) {
    box.anchoredPosition = {5, 7};
    Tweens::AnchorPosX(box, 50, 0.3f);
    Tweens::ScaleY(box, 3, 0.3f);
    Run(0.15f, 0.05f);
    // The X tween must write only its own axis each frame. Writing back a whole vector saved at
    // the start would undo this change.
    box.anchoredPosition.y = 9; // moved by someone else mid-way: kept
    Run(0.15f, 0.05f);
    ExpectNear(box.anchoredPosition, {50, 9});
    ExpectNear(box.localScale, {1, 3});

    Tweens::MoveY(box, 500, 0.2f);
    // Moving along world Y must keep world X, even under a shifted and scaled parent.
    const float x = box.WorldPosition().x;
    Run(0.2f);
    EXPECT_NEAR(box.WorldPosition().x, x, 1e-3f);
    EXPECT_NEAR(box.WorldPosition().y, 500, 1e-3f);
}

TEST_F(TweenKinds, LocalMoveWorksInTheParentsUnits) {
    Tweens::LocalMove(box, {10, 20}, 0.2f);
    Run(0.2f);
    ExpectNear(box.LocalPosition(), {10, 20});
    ExpectNear(box.WorldPosition(), parent.LocalToWorld({10, 20}));
}

TEST_F(TweenKinds, FadesAndColours) {
    auto& graphic = box.AddComponent<Graphic>();
    auto& group = parent.AddComponent<CanvasGroup>();
    graphic.color = {1, 0, 0, 1};
    Tweens::Fade(graphic, 0.2f, 0.2f);
    Tweens::Fade(group, 0, 0.2f);
    Run(0.2f);
    EXPECT_NEAR(graphic.color.a, 0.2f, 1e-5f);
    EXPECT_EQ(graphic.color.r, 1.f);
    EXPECT_NEAR(group.alpha, 0.f, 1e-5f);
    // This starts from the faded colour, so halfway red is 0.5 and alpha is (0.2 + 1) / 2 = 0.6.
    Tweens::Color(graphic, {0, 0, 1, 1}, 0.2f).SetEase(Ease::Linear);
    Run(0.1f);
    EXPECT_NEAR(graphic.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(graphic.color.a, 0.6f, 1e-4f);
}

TEST_F(TweenKinds, PunchSwingsOutAndComesBack) {
    box.localScale = glm::vec2(1.f);
    float highest = 0, lowest = 10;
    // The last argument is the elasticity: 0 keeps the swings on one side of the start, and the 1
    // used further down lets them cross it.
    Tweens::PunchScale(box, {0.5f, 0.5f}, 1, 4, 0).OnUpdate([&] {
        highest = std::max(highest, box.localScale.x);
        lowest = std::min(lowest, box.localScale.x);
    });
    // Small steps are needed so that a frame lands close to the peak of a swing.
    Run(1.f, 0.025f);
    EXPECT_NEAR(highest, 1.5f, 0.01f); // the first swing is the full punch
    EXPECT_GE(lowest, 1.f);            // no elasticity: it never swings back past the start
    ExpectNear(box.localScale, {1, 1});

    box.anchoredPosition = {0, 0};
    lowest = 0;
    Tweens::PunchPosition(box, {0, 10}, 1, 4, 1).OnUpdate([&] {
        lowest = std::min(lowest, box.anchoredPosition.y);
    });
    Run(1.f, 0.025f);
    EXPECT_LT(lowest, -5.f);
    ExpectNear(box.anchoredPosition, {0, 0});
}

TEST_F(TweenKinds, JumpArcsOverTheStraightWayAndLands) {
    box.SetLocalPosition({0, 0});
    // A single jump is at its top halfway, so at 0.2 s the box is at x 50 and the full height of
    // 300.
    Tweens::LocalJump(box, {100, 0}, 300, 1, 0.4f).SetEase(Ease::Linear);
    Run(0.2f);
    ExpectNear(box.LocalPosition(), {50, 300});
    Run(0.2f);
    ExpectNear(box.LocalPosition(), {100, 0});

    Tweens::Jump(box, {0, 0}, 50, 2, 0.4f).SetEase(Ease::Linear);
    Run(0.2f); // between two jumps: on the ground
    // The two jumps take 0.2 s each. Between them the box is on the straight line from its old
    // world position to the origin, at half of the start position.
    ExpectNear(box.WorldPosition(), glm::vec2(0.5f) * parent.LocalToWorld({100, 0}), 1e-2f);
    Run(0.2f);
    ExpectNear(box.WorldPosition(), {0, 0});
}

TEST_F(TweenKinds, ShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    box.anchoredPosition = {10, 10};
    float farthest = 0;
    Tweens::ShakePosition(box, 1, {5, 5}, 40, 90).OnUpdate([&] {
        farthest = std::max(farthest, glm::length(box.anchoredPosition - glm::vec2(10, 10)));
    });
    Run(1.f, 0.01f);
    EXPECT_GT(farthest, 2.f);
    // The limit holds for the length of the offset, not for each axis: 5 on both axes at once
    // would be about 7.07 away.
    EXPECT_LE(farthest, 5.f + 1e-3f);
    ExpectNear(box.anchoredPosition, {10, 10});
}

TEST_F(TweenKinds, PathPassesThroughItsPoints) {
    box.SetWorldPosition({0, 0});
    // The start position is not in the list. Each of the three points is reached after another 0.1
    // s.
    Tweens::Path(box, {{100, 0}, {100, 100}, {0, 100}}, 0.3f).SetEase(Ease::Linear);
    Run(0.1f);
    ExpectNear(box.WorldPosition(), {100, 0}, 0.05f);
    Run(0.1f);
    ExpectNear(box.WorldPosition(), {100, 100}, 0.05f);
    Run(0.05f, 0.05f); // on the curve, bulging outwards between the points
    EXPECT_GT(box.WorldPosition().y, 100.f);
    Run(0.05f, 0.05f);
    ExpectNear(box.WorldPosition(), {0, 100});
    EXPECT_THROW(Tweens::Path(box, {}, 1), CheckFailure);
}

TEST_F(TweenKinds, AFailingTweenIsReportedAndDroppedWhileOthersRun) {
    float v = 0;
    // The error count is shared by the whole process, so only the difference from here is
    // compared.
    const int errors = Log::ErrorCount();
    Tween bad = Tweens::To(
        root, [] { return 0.f; }, [](float) { throw std::runtime_error("boom"); }, 1.f, 1.f);
    Counter(v, 1, 0.2f);
    Run(0.2f);
    EXPECT_EQ(v, 1.f);
    EXPECT_FALSE(bad.IsActive());
    // One error, although several frames pass: the failing tween is dropped the first time its
    // setter throws.
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

} // namespace
} // namespace Morvane::Platform::Testing
