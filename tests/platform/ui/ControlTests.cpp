/*
 * Checks buttons, tap holds, sliders, toggles and scroll bars through what a player would do and
 * what listeners hear. Most tests build a small tree on the fixture's canvas, send pointer events
 * at canvas positions counted from the centre, and then compare values, anchors and notifications.
 * The tap hold test needs no scene and moves the shared clock by hand instead, setting it back
 * before it ends.
 */
#include "UiFixture.h"
#include "platform/core/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TapHold.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIImage.h"

#include <vector>

using namespace Morvane::Platform;
using Morvane::Platform::Testing::UiFixture;

namespace {

struct ButtonTest : UiFixture {
    // Members are initialised in this order, and each needs the ones above it: the components need
    // the object, and the connection needs the button and the counter. The connection is also the
    // first to be destroyed.
    Object& object = Make("play", {400, 150}, {0, 0});
    UIImage& face = object.AddComponent<UIImage>();
    Button& button = object.AddComponent<Button>();
    int clicks = 0;
    ScopedConnection c = button.onClick.Connect([this] { ++clicks; });
};

} // namespace

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverIt) {
    Tap({10, 10});
    EXPECT_EQ(clicks, 1);
    Down({10, 10});
    // The button reaches only 75 units up from its centre, so 400 is well outside. A click needs
    // both the press and the release on it.
    Up({10, 400}); // slid off before lifting
    EXPECT_EQ(clicks, 1);
    Down({10, 400});
    Up({10, 10}); // pressed elsewhere
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Tap({10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressedLookWhileHeldAndGoneAfter) {
    face.color = {1, 0.5f, 0.2f, 1};
    Down({0, 0});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_LT(object.localScale.x, 1.0f);
    EXPECT_LT(face.color.r, 1.0f);
    // The pressed look darkens the colour but must leave alpha alone, or a held button would turn
    // see-through.
    EXPECT_EQ(face.color.a, 1.0f);
    Move({0, 500}); // off the button: the look goes while the press stays
    EXPECT_EQ(object.localScale, glm::vec2(1));
    Move({0, 0});
    EXPECT_LT(object.localScale.x, 1.0f);
    Up({0, 0});
    EXPECT_EQ(object.localScale, glm::vec2(1));
    EXPECT_EQ(face.color, glm::vec4(1, 0.5f, 0.2f, 1));
    // A tween that set the scale while held keeps its value.
    Down({0, 0});
    // Release may only undo the scale that the press itself set, so this value has to survive the
    // Up.
    object.localScale = {2, 2};
    Up({0, 0});
    EXPECT_EQ(object.localScale, glm::vec2(2));
}

TEST_F(UiFixture, ButtonCopyHasItsOwnListeners) {
    Object& templ = Make("templ", {100, 100}, {-300, 0});
    templ.AddComponent<UIImage>();
    int original = 0;
    // Added before the copy is made; if Instantiate carried listeners over, the tap on the copy
    // would raise this count.
    templ.AddComponent<Button>().onClick.AddListener([&] { ++original; });
    Object& copy = Object::Instantiate(templ, &engine->Canvas());
    copy.anchoredPosition = {300, 0};
    int copied = 0;
    copy.GetComponent<Button>()->onClick.AddListener([&] { ++copied; });
    Tap({300, 0});
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(original, 0);
}

TEST(TapHoldTest, LetsOneTapThroughThenHoldsForItsTimeOnly) {
    TapHold hold(0.5);
    struct Step {
        float after; // seconds since the previous step
        bool taken;
    };
    // A double tap, a tap just inside the hold, one just past it.
    const Step steps[] = {{0.f, true},  {0.1f, false},  {0.38f, false},
                          {0.1f, true}, {0.49f, false}, {0.02f, true}};
    for (const Step& step : steps) {
        Clock::Instance().Tick(step.after);
        EXPECT_EQ(hold.Take(), step.taken) << Clock::Instance().UnscaledTime();
    }
    EXPECT_TRUE(hold.Holding());
    // A clock set back, as a new run under test does, holds nothing.
    Clock::Instance().Reset();
    EXPECT_FALSE(hold.Holding());
    EXPECT_TRUE(hold.Take());
}

TEST_F(UiFixture, SliderClampsRoundsAndNotifiesRealChanges) {
    Object& object = Make("slider", {600, 40});
    object.AddComponent<UIImage>();
    Object& fill = Make("fill", {0, 0}, {0, 0}, &object);
    auto& slider = object.AddComponent<Slider>();
    slider.fillRect = &fill;
    std::vector<float> heard;
    auto c = slider.onValueChanged.Connect([&](float v) { heard.push_back(v); });
    slider.SetMaxValue(15);
    slider.SetValue(8);
    slider.SetValue(8);
    slider.SetValue(99);
    slider.SetValue(-4);
    // Four calls, three notices: the second 8 changes nothing, 99 is clamped to 15 and -4 to 0.
    EXPECT_EQ(heard, (std::vector<float>{8, 15, 0}));
    slider.SetWholeNumbers(true);
    slider.SetValue(7.6f);
    EXPECT_EQ(slider.Value(), 8);
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 8.0f / 15);
    slider.SetMaxValue(5); // a smaller range pulls the value in
    EXPECT_EQ(slider.Value(), 5);
    slider.SetValueWithoutNotify(2);
    // The 5 was heard when the smaller maximum pulled the value in; the silent change to 2 added
    // nothing after it.
    EXPECT_EQ(heard.back(), 5);
    // Pressing at three quarters of the track.
    slider.SetWholeNumbers(false);
    // The track runs from -300 to 300, so 150 is 450 / 600 = 0.75 of the way, and 0.75 * 5 = 3.75.
    // Whole numbers had to be off, or this would be rounded.
    Down({150, 0});
    Up({150, 0});
    EXPECT_NEAR(slider.Value(), 3.75f, 0.01f);
}

TEST_F(UiFixture, ToggleGroupKeepsOneOn) {
    Object& g = Make("group", {600, 200});
    auto& group = g.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        Object& o = Make("t", {150, 150}, {-200.0f + 200 * i, 0}, &g);
        o.AddComponent<UIImage>();
        Object& mark = Make("mark", {50, 50}, {0, 0}, &o);
        auto& t = o.AddComponent<Toggle>();
        t.graphic = &mark;
        t.SetGroup(&group);
        toggles.push_back(&t);
    }
    toggles[0]->SetIsOn(true);
    int changes = 0;
    // Connected after the first toggle is on, so the one change counted is the group switching it
    // off.
    auto c = toggles[0]->onValueChanged.Connect([&](bool) { ++changes; });
    Tap({200, 0});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(toggles[0]->graphic->ActiveSelf());
    Tap({200, 0}); // the last one on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    group.allowSwitchOff = true;
    Tap({200, 0});
    EXPECT_FALSE(group.AnyOn());
}

TEST_F(UiFixture, ScrollbarHandleCoversItsSize) {
    Object& track = Make("bar", {500, 40});
    Object& handle = Make("handle", {0, 0}, {0, 0}, &track);
    auto& bar = track.AddComponent<Scrollbar>();
    bar.handleRect = &handle;
    bar.SetSize(0.25f);
    EXPECT_FLOAT_EQ(handle.anchorMin.x, 0);
    EXPECT_FLOAT_EQ(handle.anchorMax.x, 0.25f);
    bar.SetValue(1);
    // A handle of size 0.25 can travel over the remaining 0.75, so at value 1 it starts there and
    // ends at the track's end.
    EXPECT_FLOAT_EQ(handle.anchorMin.x, 0.75f);
    bar.SetSize(3);
    EXPECT_EQ(bar.Size(), 1);
    bar.SetSize(-1);
    EXPECT_EQ(bar.Size(), 0);
    // NaN compares false with everything and can slip through a plain clamp, so it is checked to
    // end up as 0.
    bar.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar.Value(), 0);
}
