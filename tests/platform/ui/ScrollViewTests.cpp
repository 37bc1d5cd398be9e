#include "UiFixture.h"
#include "platform/scene/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIImage.h"

using namespace Morvane::Platform;
using Morvane::Platform::Testing::UiFixture;

namespace {

// A 600 x 800 view over a 600 x 2000 column, top-anchored, so the content may move up by 1200.
struct ScrollTest : UiFixture {
    Object& view = Make("view", {600, 800});
    Object& content = Make("content", {600, 2000}, {0, 0}, &view);
    ScrollView& scroll = view.AddComponent<ScrollView>();

    ScrollTest() {
        view.AddComponent<UIImage>();
        view.AddComponent<RectMask>();
        content.anchorMin = content.anchorMax = {0.5f, 1};
        content.pivot = {0.5f, 1};
        scroll.content = &content;
        Frame();
    }
    float Y() const { return content.anchoredPosition.y; }
};

} // namespace

TEST_F(ScrollTest, DragFollowsThenCoastsAndSlowsDown) {
    Down({0, -200});
    for (int i = 1; i <= 10; ++i)
        Move({0, -200.0f + 30 * i});
    EXPECT_NEAR(Y(), 270, 1); // 300 units up, less the first step, taken before the drag caught
    Up({0, 100});
    float released = Y();
    Frame();
    float firstStep = Y() - released;
    EXPECT_GT(firstStep, 5);
    for (int i = 0; i < 30; ++i)
        Frame();
    float later = Y();
    Frame();
    EXPECT_LT(Y() - later, firstStep); // slowing down
    for (int i = 0; i < 600; ++i)
        Frame();
    EXPECT_EQ(scroll.Velocity(), glm::vec2(0));
    EXPECT_GE(Y(), 0);
    EXPECT_LE(Y(), 1200.01f);
}

TEST_F(ScrollTest, ElasticEdgeGivesLessThanTheFingerAndSpringsBack) {
    Down({0, 0});
    for (int i = 1; i <= 10; ++i)
        Move({0, -40.0f * i}); // pulling the top of the list down
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -400 + 10); // rubber band: less than the 400 the finger moved
    Up({0, -400});
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollTest, ClampedNeverLeavesTheRange) {
    scroll.movementType = ScrollView::Movement::Clamped;
    Down({0, 0});
    for (int i = 1; i <= 10; ++i)
        Move({0, -40.0f * i});
    EXPECT_EQ(Y(), 0);
    Up({0, -400});
    Down({0, -300});
    for (int i = 1; i <= 20; ++i)
        Move({0, -300.0f + 200 * i}); // a fling far past the end
    Up({0, 3700});
    for (int i = 0; i < 200; ++i) {
        Frame();
        ASSERT_LE(Y(), 1200.01f);
    }
    EXPECT_NEAR(Y(), 1200, 0.01f);
}

TEST_F(ScrollTest, WheelAndNormalizedPosition) {
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);     // at the top
    engine->InjectWheel(engine->CanvasToPixel({0, 0}), {0, -2}); // wheel down shows what is below
    Frame();
    EXPECT_FLOAT_EQ(Y(), 2 * scroll.scrollSensitivity);
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 1200);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Y(), 600);
    engine->InjectWheel(engine->CanvasToPixel({0, 0}), {0, 100}); // far past the top: clamped
    Frame();
    EXPECT_FLOAT_EQ(Y(), 0);
    // Content shorter than the view stays put at its pivot's end.
    content.sizeDelta.y = 300;
    EXPECT_EQ(scroll.CalculateOffset({0, 0}), glm::vec2(0));
}

// A popup that pops in from nothing scales its scroll view through zero: the frames go on, and the view
// scrolls as before once it has grown.
TEST_F(ScrollTest, AViewAtZeroScaleKeepsItsPlaceAndScrollsOnceGrown) {
    scroll.SetVerticalNormalizedPosition(0.5f);
    view.localScale = {0, 0};
    Frame();
    EXPECT_FLOAT_EQ(Y(), 600);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.5f);
    view.localScale = {1, 1};
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 1200);
}
