#include "platform/scene/Image.h"
#include "platform/ui/UIText.h"
#include "timed/TimedFixture.h"

#include <cstdlib>

namespace Morvane::Zandrel::Testing {
namespace {

// Set ZANDREL_SHOTS to a folder to look at the frames.
class TimedRenderTest : public TimedFixture {
protected:
    void Shot(const std::string& name) {
        runner_->Step();
        if (const char* folder = std::getenv("ZANDREL_SHOTS")) {
            ASSERT_TRUE(runner_->Screenshot(std::filesystem::path(folder) / name).Ok());
        }
    }
    // The colour drawn at the middle of an object.
    std::uint32_t PixelAt(const Platform::Object& object) {
        const auto c = object.WorldCorners();
        const glm::vec2 px = runner_->GetEngine().CanvasToPixel((c[0] + c[2]) * 0.5f);
        auto frame = runner_->GetEngine().CaptureFrame();
        EXPECT_TRUE(frame);
        return frame ? frame->Pixel(static_cast<int>(px.x), static_cast<int>(px.y)) : 0;
    }
};

TEST_F(TimedRenderTest, TheBoardTheRetryAndTheScoreAreDrawn) {
    runner_->RunFor(1.5);
    SwipeWord(0);
    ASSERT_TRUE(Settle());
    Shot("timed_game.png");
    // The countdown sits in its navy pill, readable at its full size.
    EXPECT_EQ(Game().levelText->ShownFontSize(), Game().levelText->fontSize);

    Timed().ShowPopup(UIScreenControllerMoney::retryPopUp, false);
    runner_->RunFor(0.5);
    Shot("timed_retry.png");
    Timed().HidePopup(UIScreenControllerMoney::retryPopUp, false);
    runner_->RunFor(0.5);

    SetScores(10, 50, 500);
    Game().OnBackClicked();
    ASSERT_TRUE(WaitForComplete());
    ASSERT_TRUE(runner_->StepUntil([] { return Complete().panelContinue->ActiveSelf(); }, 60 * 5));
    runner_->RunFor(0.3);
    Shot("timed_complete.png");
    EXPECT_EQ(Complete().scoreAmountTotalText->Text(), "50");
    // The continue button is drawn in the confirming green over the cream card.
    const std::uint32_t rgba = PixelAt(*Complete().panelContinue);
    const int r = static_cast<int>(rgba >> 24), g = static_cast<int>((rgba >> 16) & 0xff);
    EXPECT_GT(g, r + 40) << std::hex << rgba;
}

} // namespace
} // namespace Morvane::Zandrel::Testing
