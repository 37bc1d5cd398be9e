/*
 * Checks a bilinear image resize that shares its rows among threads, a helper that anchors an
 * object to the screen's safe area, and a helper that restores an input field's text when the
 * screen keyboard is cancelled. The resize tests need no engine and compare bytes of small
 * generated pictures. The other tests build objects on the canvas of a testing engine and override
 * the safe area and keyboard through Screen. Those overrides are static, so the fixture clears
 * them after each test.
 */
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIText.h"
#include "screens/utilities/SafeAreaHelper.h"
#include "screens/utilities/TextureScale.h"
#include "screens/utilities/UIInputFieldHelper.h"

#include <gtest/gtest.h>

using namespace Morvane::Platform;
using namespace Morvane::Zandrel;
using Slice = TextureScale::ThreadData;

TEST(TextureScale, RowsAreSharedOutWithTheRemainderOnTheCaller) {
    struct Case {
        int cores, height;
        std::vector<Slice> slices;
    };
    // Rows per slice are height / cores rounded down, and the last slice runs to the end: 10 rows
    // on 4 cores give 2, 2, 2 and 4. With fewer rows than cores the slices are capped at one per
    // row, so 5 rows on 8 cores make 5 slices, not 8 with empty ones.
    for (const Case& c : {Case{4, 700, {{0, 175}, {175, 350}, {350, 525}, {525, 700}}},
                          Case{8, 5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}},
                          Case{4, 10, {{0, 2}, {2, 4}, {4, 6}, {6, 10}}}, Case{1, 300, {{0, 300}}}})
        EXPECT_EQ(TextureScale::Slices(c.cores, c.height), c.slices) << c.cores << " " << c.height;
}

namespace {

Image Picture(int w, int h) {
    Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4))};
    // The channels follow different patterns, so a swapped channel or a sample taken from a
    // neighbour changes the bytes. Pixel 1 is 37, 11, 254, 255; pixel 0 is 0, 0, 255, 128.
    for (int i = 0; i < w * h; ++i) {
        image.rgba[i * 4] = static_cast<std::uint8_t>((i * 37) % 256);
        image.rgba[i * 4 + 1] = static_cast<std::uint8_t>((i * 11) % 256);
        image.rgba[i * 4 + 2] = static_cast<std::uint8_t>(255 - i % 256);
        image.rgba[i * 4 + 3] = static_cast<std::uint8_t>(i % 2 ? 255 : 128);
    }
    return image;
}

// Returned as int so that the tests can weight and compare values without wrapping at 255.
int Channel(const Image& image, int x, int y, int c) {
    return image.rgba[(y * image.width + x) * 4 + c];
}

} // namespace

// The step between samples is (old size - 1) / new size, here 3 / 4, so even an unchanged size
// blends pixels: column 0 samples at 0, column 3 at 3 * 0.75 = 2.25.
TEST(TextureScale, FourByFourIsNotAnIdentity) {
    Image source = Picture(4, 4);
    Image scaled = source;
    TextureScale::Bilinear(scaled, 4, 4, 1);
    ASSERT_EQ(scaled.width, 4);
    ASSERT_EQ(scaled.rgba.size(), 64u);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(Channel(scaled, 0, 0, c), Channel(source, 0, 0, c));
        // Column 3 samples at 2.25: three quarters of column 2, one of column 3 (row 0 samples row 0).
        float expected = 0.75f * Channel(source, 2, 0, c) + 0.25f * Channel(source, 3, 0, c);
        // The tolerance admits rounding to the nearest byte, which is off by at most 0.5.
        EXPECT_NEAR(Channel(scaled, 3, 0, c), expected, 0.51f) << c;
    }
}

// 41 target rows do not divide evenly by 8, so this also covers an uneven share.
TEST(TextureScale, ThreadsGiveTheSameResultAsOneThread) {
    Image one = Picture(37, 23);
    Image many = one;
    TextureScale::Bilinear(one, 50, 41, 1);
    TextureScale::Bilinear(many, 50, 41, 8);
    EXPECT_EQ(one.rgba, many.rgba);
    EXPECT_EQ(many.width, 50);
    EXPECT_EQ(many.height, 41);
    Image thin = Picture(1, 1); // no second sample: no crash, the one pixel everywhere
    TextureScale::Bilinear(thin, 3, 2, 4);
    EXPECT_EQ(Channel(thin, 2, 1, 0), Channel(Picture(1, 1), 0, 0, 0));
    // A zero target width is refused with a CheckFailure instead of giving an empty image.
    EXPECT_THROW(TextureScale::Bilinear(thin, 0, 5, 1), CheckFailure);
}

namespace {

class InterfaceUtilities : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine = Engine::CreateForTesting({1080, 2340});
    void TearDown() override {
        Screen::SetSafeArea(std::nullopt);
        Screen::SetScreenKeyboard(std::nullopt);
    }
};

} // namespace

TEST_F(InterfaceUtilities, SafeAreaSetsTheAnchorsOnly) {
    Object& whole = engine->Canvas().CreateChild("whole");
    whole.anchoredPosition = {5, 6};
    whole.AddComponent<SafeAreaHelper>();
    EXPECT_EQ(whole.anchorMin, glm::vec2(0, 0));
    EXPECT_EQ(whole.anchorMax, glm::vec2(1, 1));
    EXPECT_EQ(whole.anchoredPosition, glm::vec2(5, 6));

    Screen::SetSafeArea(RectF{{0, 102}, {1080, 2196}}); // a notch on top, a bar below
    Object& inner = engine->Canvas().CreateChild("panel").CreateChild("inner");
    auto& helper = inner.AddComponent<SafeAreaHelper>();
    // Anchors are fractions of the screen: 102 / 2340 is about 0.044, and 2196 / 2340 about 0.938,
    // which leaves 144 pixels free at the top.
    EXPECT_FLOAT_EQ(inner.anchorMin.y, 102.0f / 2340);
    EXPECT_FLOAT_EQ(inner.anchorMax.y, 2196.0f / 2340);
    Screen::SetSafeArea(std::nullopt);
    // With the override gone, the helper is run again by hand and the anchors return to the full
    // screen.
    helper.ManualRun();
    EXPECT_EQ(inner.anchorMax, glm::vec2(1, 1));

    // Counted from here, since earlier errors may already be in the log.
    int errors = Log::ErrorCount();
    engine->Canvas().AddComponent<SafeAreaHelper>(); // nothing above the canvas
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

TEST_F(InterfaceUtilities, CancelledKeyboardPutsThePreviousTextBack) {
    Screen::SetScreenKeyboard(true);
    Object& box = engine->Canvas().CreateChild("support");
    Object& label = box.CreateChild("text");
    auto& field = box.AddComponent<InputField>();
    field.textComponent = &label.AddComponent<UIText>();
    auto& helper = box.AddComponent<UIInputFieldHelper>();
    engine->Frame(0.016f);
    field.ActivateInputField();
    field.SetText("ab");
    field.SetText("abc");
    // The kept text is one edit behind the field: after "ab" and then "abc" it holds "ab", which
    // is what a cancel brings back.
    EXPECT_EQ(helper.oldEditText, "ab");
    engine->InjectKey(Key::Back);
    engine->Frame(0.016f);
    EXPECT_EQ(field.Text(), "ab");
    // Restoring the text uses the flag up, so the next end of editing does not restore again.
    EXPECT_FALSE(helper.keepOldTextInField);
    // Done keeps what was typed.
    field.ActivateInputField();
    field.SetText("abcd");
    engine->InjectKey(Key::Enter);
    engine->Frame(0.016f);
    EXPECT_EQ(field.Text(), "abcd");
    // Cancelled with nothing before: the flag waits for a later end of editing.
    helper.oldEditText.clear();
    // The status comes before the end of editing, as the flag it raises is what EndEdit looks at.
    helper.ReportChangeStatus(InputField::KeyboardStatus::Canceled);
    helper.EndEdit("abcd");
    EXPECT_TRUE(helper.keepOldTextInField);
}
