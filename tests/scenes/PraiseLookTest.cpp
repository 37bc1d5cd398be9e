// The praise after a found word, at rest over the board: every language's words on a navy plate that
// holds them and stays on the screen with a margin, on the narrowest and the widest shapes.
#include "EveryShot.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIImage.h"
#include "screens/WorldBox.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace Morvane::Zandrel {
namespace {

using Platform::Object;
using Platform::RectF;

using Testing::WorldBox;

float Luminance(glm::vec4 c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

constexpr float Margin = 40.f;

class PraiseLookTest : public ::testing::TestWithParam<std::tuple<const char*, glm::ivec2>> {};

TEST_P(PraiseLookTest, EveryPraiseSitsOnADarkPlateThatHoldsItAndKeepsOnTheScreen) {
    const auto [language, pixels] = GetParam();
    Shots::Stage stage(Testing::TestStage(language, pixels));
    ASSERT_TRUE(stage.Ready());
    ASSERT_NO_FATAL_FAILURE(Testing::TakeShot(stage, "screen_game_5x5"));
    auto* game = stage.ScreenAs<UIScreenGame>(UIScreenController::GameScreenId);
    ASSERT_TRUE(game && game->encourageText);
    Platform::UIText& word = *game->encourageText;
    Object& text = word.GetObject();
    // The ground drawn under the word: the first picture beside it.
    ASSERT_TRUE(text.Parent());
    const std::vector<Platform::UIImage*> grounds =
        text.Parent()->GetComponentsInChildren<Platform::UIImage>(true);
    const Object* plate = grounds.empty() ? nullptr : &grounds.front()->GetObject();
    ASSERT_TRUE(plate);
    const glm::vec2 canvas = stage.GetEngine().CanvasSize();
    for (int i = 0; i < 4; ++i) {
        const std::string praise = GameManager::Instance()->GameLocalization().getLocalizationEntry(
            "txt_encourage_message_" + std::to_string(i));
        SCOPED_TRACE(praise);
        // At rest, where each way of showing it holds it between coming in and going out.
        Platform::Tweens::Kill(text);
        Platform::Tweens::Kill(word);
        word.SetText(praise);
        word.color.a = 1.f;
        text.SetLocalPosition(glm::vec2(0.f));
        text.localScale = glm::vec2(1.f);
        text.localRotation = 0;
        text.SetActive(true);
        stage.Frames(1);
        ASSERT_TRUE(plate->ActiveInHierarchy());
        const RectF room = WorldBox(text);
        const glm::vec2 drawn = glm::min(word.PreferredSize(), room.Size());
        const RectF words{room.Center() - drawn / 2.f, room.Center() + drawn / 2.f};
        const RectF under = WorldBox(*plate);
        EXPECT_LE(under.min.x, words.min.x);
        EXPECT_GE(under.max.x, words.max.x);
        EXPECT_LE(under.min.y, words.min.y);
        EXPECT_GE(under.max.y, words.max.y);
        EXPECT_GE(under.min.x, -canvas.x / 2.f + Margin);
        EXPECT_LE(under.max.x, canvas.x / 2.f - Margin);
        const glm::vec4 ground = plate->GetComponent<Platform::UIImage>()->color;
        EXPECT_GE(ground.a, 0.85f);
        EXPECT_GE(Luminance(word.color) - Luminance(ground), 0.6f);
    }
}

std::string NameOf(const ::testing::TestParamInfo<PraiseLookTest::ParamType>& info) {
    const auto [language, pixels] = info.param;
    return std::string(language) + "_" + std::to_string(pixels.x) + "x" + std::to_string(pixels.y);
}
// The narrowest phone the game fits by its width, and a tablet.
INSTANTIATE_TEST_SUITE_P(Languages, PraiseLookTest,
                         ::testing::Combine(::testing::Values("en", "de", "es", "fr", "it", "nl", "pl", "pt",
                                                              "se"),
                                            ::testing::Values(glm::ivec2(450, 1000), glm::ivec2(720, 960))),
                         NameOf);

} // namespace
} // namespace Morvane::Zandrel
