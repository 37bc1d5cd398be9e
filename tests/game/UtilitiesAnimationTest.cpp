/*
 * Checks the helpers that animate a scrollbar or slider to a target value. The tests start an
 * animation, step a test engine in frames of 0.1 s, and read the bar's value and the callback
 * count between steps. Nothing moves until a frame runs, so the frame counts stand for exact times
 * on the animation's path.
 */
#include "game/Utilities.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>
#include <memory>

namespace Morvane::Zandrel {
namespace {

using Platform::Engine;

class UtilitiesAnimation : public ::testing::Test {
protected:
    // The engine is declared before `bars` because members are initialised in declaration order
    // and `bars` refers to an object on the engine's canvas.
    std::unique_ptr<Engine> engine = Engine::CreateForTesting();
    Platform::Object& bars = engine->Canvas().CreateChild("bars");
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine->Frame(0.1f);
    }
};

// One row of the fill table: the fill is currentValue divided by maxValue, and `rounded` selects
// whether the two bands are applied to it.
struct FillRow {
    float maxValue, currentValue;
    bool rounded;
    float expected;
};

class ScrollBarFill : public UtilitiesAnimation, public ::testing::WithParamInterface<FillRow> {};

TEST_P(ScrollBarFill, TakesTheRoundedRatioAtTheNextUpdate) {
    const auto row = GetParam();
    auto& bar = bars.AddComponent<Platform::Scrollbar>();
    bar.SetSize(0.5f);
    int finished = 0;
    // The duration is 0, so a single frame is enough to reach the target and call the callback.
    Utilities::ScrollBarSetValuesAndAnimation(bar, row.maxValue, row.currentValue, row.rounded, 0,
                                              [&] { ++finished; });
    EXPECT_EQ(bar.Size(), 0.5f); // nothing before the tweens run
    Frames(1);
    EXPECT_FLOAT_EQ(bar.Size(), row.expected);
    EXPECT_EQ(finished, 1);
}

// With rounding, 3 of 20 is 0.15 and shows as 0.25; without it, the last row keeps 0.15. 25 of 20
// stops at 1, and a maximum of 0 gives an empty bar.
INSTANTIATE_TEST_SUITE_P(Table, ScrollBarFill,
                         ::testing::Values(FillRow{20, 3, true, 0.25f},     // small fill shown as a quarter
                                           FillRow{20, 1, true, 0.25f},     // 0.05 is inside the band
                                           FillRow{20, 0.5f, true, 0.025f}, // below the band: as it is
                                           FillRow{20, 5, true, 0.25f},     // 0.25 is not raised
                                           FillRow{20, 10, true, 0.5f},     // middle unchanged
                                           FillRow{20, 15, true, 0.75f},    // band from 0.75
                                           FillRow{20, 18, true, 0.75f},    // nearly full held back
                                           FillRow{20, 19, true, 0.75f},    // to 0.95 inclusive
                                           FillRow{20, 19.5f, true, 0.975f}, FillRow{20, 25, true, 1.f},
                                           FillRow{0, 5, true, 0.f}, FillRow{5, 0, true, 0.f},
                                           FillRow{20, 18, false, 0.9f}, FillRow{20, 3, false, 0.15f}),
                         [](const auto& info) { return "Row" + std::to_string(info.index); });

TEST_F(UtilitiesAnimation, DelayedSliderReachesItsValueAfterDelayPlusDurationThenFinishesOnce) {
    auto& slider = bars.AddComponent<Platform::Slider>();
    slider.SetMaxValue(10);
    slider.SetValue(2);
    int finished = 0, changes = 0;
    auto listening = slider.onValueChanged.Connect([&](float) { ++changes; });
    Utilities::SliderSetValuesAndAnimation(
        slider, 8, 1, [&] { ++finished; }, 0.5f);
    // Five frames use up the 0.5 s delay without moving the slider. The 1 s tween then needs ten
    // more, so it ends on frame 15.
    Frames(5);
    EXPECT_EQ(slider.Value(), 2.f); // still waiting
    Frames(9);                      // 1.4 s
    EXPECT_GT(slider.Value(), 2.f);
    EXPECT_LT(slider.Value(), 8.f);
    EXPECT_EQ(finished, 0);
    Frames(1); // 1.5 s
    EXPECT_EQ(slider.Value(), 8.f);
    EXPECT_EQ(finished, 1);
    EXPECT_GT(changes, 1); // listeners hear the steps
    Frames(5);
    EXPECT_EQ(finished, 1);
}

// The target of 12 is held to the slider's maximum of 4, and the callback argument is left out.
TEST_F(UtilitiesAnimation, SliderValuesStayWithinItsRangeAndNoCallbackIsFine) {
    auto& slider = bars.AddComponent<Platform::Slider>();
    slider.SetMaxValue(4);
    Utilities::SliderSetValuesAndAnimation(slider, 12, 0.2f);
    Frames(3);
    EXPECT_EQ(slider.Value(), 4.f);
}

} // namespace
} // namespace Morvane::Zandrel
