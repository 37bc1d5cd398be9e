/*
 * Pins the easing curves by sampling Evaluate at their ends, outside their range and at chosen
 * points between.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace Morvane::Platform {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The cast relies on the curves being numbered from 0 without gaps. The ends are compared
    // exactly, with no tolerance for rounding.
    for (int i = 0; i < EaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(ease, 0.f), 0.f) << i;
        EXPECT_EQ(Evaluate(ease, 1.f), 1.f) << i;
        // Out of range input is clamped rather than extrapolated.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.f) << i;
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.f) << i;
    }
}

// The expected values follow from the usual formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 =
// 0.125, InExpo at 0.5 is 2^-5 = 0.03125, and OutBounce first touches 1 at 4/11.
TEST(Ease, CurvesHaveTheirShapes) {
    struct Row {
        Ease ease;
        float t, expected;
    } rows[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutBounce, 1.f / 11.f * 4.f, 1.f},
        {Ease::InExpo, 0.5f, 0.03125f},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(Evaluate(r.ease, r.t), r.expected, 1e-4f) << static_cast<int>(r.ease);
    // Back overshoots below the start, elastic beyond the end.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.f);
}

} // namespace
} // namespace Morvane::Platform
