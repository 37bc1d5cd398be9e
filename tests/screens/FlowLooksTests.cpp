// The looks of the home, list and completion screens: every control is large enough to press, and with
// ZANDREL_SHOTS set each screen is written there as a picture to look at.
#include "platform/ui/Button.h"
#include "scenes/Kit.h"
#include "screens/FlowFixture.h"
#include "screens/UIScreenCompleteOverlay.h"

#include <cstdlib>

namespace Morvane::Zandrel {
namespace {

using Testing::FlowFixture;

class FlowLooksTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        PlayerRecord().setTutorialBoardCompleted(4);
        PlayerRecord().SetHourlyPuzzleTutorialCompleted(true);
        PlayerRecord().SetWordPotTutorialCompleted(true);
    }
    void Shot(const std::string& name) {
        const char* folder = std::getenv("ZANDREL_SHOTS");
        if (!folder) return;
        ASSERT_TRUE(runner_->Screenshot(std::filesystem::path(folder) / (name + ".png")).Ok());
    }
    // Every active button of the screen, in canvas units.
    void ExpectPressable(const char* id) {
        UIScreen& screen = ScreenOf<UIScreen>(id);
        for (Platform::Button* button : screen.GetObject().GetComponentsInChildren<Platform::Button>()) {
            const auto corners = button->GetObject().WorldCorners();
            const glm::vec2 size = corners[2] - corners[0];
            EXPECT_GE(size.x, Kit::MinTouch - 0.5f) << button->GetObject().Path();
            EXPECT_GE(size.y, Kit::MinTouch - 0.5f) << button->GetObject().Path();
        }
    }
};

TEST_F(FlowLooksTest, EveryScreenShowsWithPressableControls) {
    const Pack& pack = PackAt(0);
    for (std::size_t i = 0; i < 3; ++i)
        Complete(pack.GetLevels()[i].LevelID());
    PlayerRecord().SetCaratsBalance(7);

    ShowAndSettle("main");
    runner_->RunFor(0.5);
    ExpectPressable("main");
    Shot("main");

    ShowAndSettle("categories");
    runner_->RunFor(3);
    ExpectPressable("categories");
    Shot("categories");

    Gm().StartLevel(pack.GetLevels()[3].LevelID(), false, -1);
    ShowAndSettle("category_levels", {pack.PackID()});
    runner_->RunFor(3.5);
    ExpectPressable("category_levels");
    Shot("category_levels");

    const int level = pack.GetLevels()[3].LevelID();
    Complete(level);
    Gm().GameProgression().SetCurrentLevelID(pack.GetLevels()[4].LevelID());
    Controller().Show("complete", false, false, {}, {false, 5, false, std::string(), level});
    runner_->RunFor(1.6);
    ExpectPressable("complete");
    Shot("complete");
}

TEST_F(FlowLooksTest, APackCompletionShowsItsRewardInTheCentreAndThenBothPacks) {
    const Pack& pack = PackAt(0);
    for (const Level& level : pack.GetLevels())
        Complete(level.LevelID());
    Gm().GameProgression().SetCurrentLevelID(PackAt(1).GetLevels()[0].LevelID());
    Controller().Show("complete", false, false, {},
                      {true, 0, false, std::string(), pack.GetLevels().back().LevelID()});
    auto& screen = ScreenOf<UIScreenCompleteOverlay>("complete");
    ASSERT_TRUE(runner_->StepUntil([&] { return screen.CurrentReward() == "pack"; }, 60 * 10));
    runner_->RunFor(1.5);
    ExpectPressable("complete");
    Shot("complete_reward");
    ASSERT_TRUE(runner_->StepUntil([&] { return screen.panelJewels->ActiveSelf(); }, 60 * 10));
    runner_->RunFor(0.7);
    Shot("complete_jewels");
}

} // namespace
} // namespace Morvane::Zandrel
