// The looks of the home, list and completion screens: every control is large enough to press, and with
// ZANDREL_SHOTS set each screen is written there as a picture to look at.
#include "../../tools/shots/Catalog.h"
#include "economy/rewards/MetaRewardsController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "scenes/Kit.h"
#include "screens/FlowFixture.h"
#include "screens/UIScreenCompleteOverlay.h"

#include <cstdlib>
#include <functional>
#include <vector>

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
    // The first pack's last level just completed, as the level-complete screen opens over it.
    void ShowFirstPackCompleted() {
        const Pack& pack = PackAt(0);
        for (const Level& level : pack.GetLevels())
            Complete(level.LevelID());
        Gm().GameProgression().SetCurrentLevelID(PackAt(1).GetLevels()[0].LevelID());
        Controller().Show("complete", false, false, {},
                          {true, 0, false, std::string(), pack.GetLevels().back().LevelID()});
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
    ShowFirstPackCompleted();
    auto& screen = ScreenOf<UIScreenCompleteOverlay>("complete");
    ASSERT_TRUE(runner_->StepUntil([&] { return screen.CurrentReward() == "pack"; }, 60 * 10));
    runner_->RunFor(1.5);
    ExpectPressable("complete");
    // The title steps out under the pack's glow rather than read through it as a ghost.
    const Platform::Object* complete = screen.GetObject().Find("txt_ui_level_complete");
    ASSERT_NE(complete, nullptr);
    for (const Platform::UIText* title :
         {screen.categoryLevelText.Get(), complete->GetComponent<Platform::UIText>()}) {
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(Shots::Seen(*title)) << title->Text();
    }
    Shot("complete_reward");
    ASSERT_TRUE(runner_->StepUntil([&] { return screen.panelJewels->ActiveSelf(); }, 60 * 10));
    runner_->RunFor(0.7);
    Shot("complete_jewels");
}

// A reward's amount, as it is unlocked in the screen's centre and after its coins have gone, stands clear
// of its card's bar, of its coins and of the pack's count.
class RewardAmountTest : public FlowLooksTest {
protected:
    static constexpr float Gap = 8.f;
    static Platform::RectF Box(const Platform::Object& object) {
        const auto corners = object.WorldCorners();
        return {glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])};
    }
    // The letters' core, as a reader sees them apart: the line's box less the room above the capitals and
    // below the descenders.
    static std::vector<Platform::RectF> Letters(const Platform::UIText& text) {
        std::vector<Platform::RectF> letters = Shots::LetterBoxes(text);
        for (Platform::RectF& line : letters) {
            const float trim = (line.max.y - line.min.y) * 0.2f;
            line.min.y += trim;
            line.max.y -= trim;
        }
        return letters;
    }
    void ExpectClear(const char* moment, const Platform::UIText& amount,
                     const std::vector<Platform::RectF>& others) {
        ASSERT_TRUE(Shots::Seen(amount)) << moment;
        for (Platform::RectF letters : Letters(amount)) {
            letters.min -= Gap;
            letters.max += Gap;
            for (const Platform::RectF& other : others)
                EXPECT_FALSE(letters.Overlaps(other)) << moment << ": \"" << amount.Text() << "\"";
        }
    }
    // Steps on to the moment, collecting a reward offered for a double on the way.
    bool Until(const std::function<bool()>& reached) {
        return runner_->StepUntil(
            [&] {
                if (Platform::Object* choice = Screen().backgroundDoubleButtonsRewardPanel.Get();
                    choice && choice->ActiveSelf())
                    Screen().OnCollectRewardsClicked();
                return reached();
            },
            60 * 12);
    }
    UIScreenCompleteOverlay& Screen() { return ScreenOf<UIScreenCompleteOverlay>("complete"); }
    bool Dimmed() { return Screen().backgroundImageReward->GetObject().ActiveSelf(); }
};

TEST_F(RewardAmountTest, TheCaratsRewardsAmountStandsUnderItsCoinsClearOfTheBar) {
    // The carats milestone reached by a level in the middle of the first pack.
    const Pack& pack = PackAt(0);
    MetaRewardsController& rewards = *Gm().MetaRewardsInfo();
    ASSERT_TRUE(rewards.CurrentMetaReward().has_value());
    PlayerRecord().SetCaratsBalance(rewards.getConditionAmountByMetaReward(nullptr));
    const int level = pack.GetLevels()[2].LevelID();
    Complete(level);
    Gm().GameProgression().SetCurrentLevelID(pack.GetLevels()[3].LevelID());
    Controller().Show("complete", false, false, {},
                      {false, 0, false, rewards.CurrentMetaReward()->rewardID, level});
    auto& screen = Screen();
    const auto parts = [&](const Platform::Object& chest) {
        return std::vector{Box(screen.metaRewardSlider->GetObject()), Box(chest)};
    };
    ASSERT_TRUE(Until([&] { return screen.CurrentReward() == "metaReward"; }));
    ExpectClear("rising", *screen.metaRewardCoinsAmountText, parts(*screen.metaRewardCoinsClosedIcon));
    ASSERT_TRUE(Until([&] { return screen.metaRewardCoinsOpenIcon->ActiveSelf() && Dimmed(); }));
    ExpectClear("unlocked", *screen.metaRewardCoinsAmountText, parts(*screen.metaRewardCoinsOpenIcon));
    ASSERT_TRUE(Until([&] { return !Dimmed(); }));
    ExpectClear("paid", *screen.metaRewardCoinsAmountText, parts(*screen.metaRewardCoinsOpenIcon));
}

TEST_F(RewardAmountTest, ThePackRewardsAmountStandsPastTheBarsEndClearOfTheCount) {
    ShowFirstPackCompleted();
    auto& screen = Screen();
    const auto parts = [&] {
        std::vector others = Letters(*screen.levelRewardSliderText);
        others.push_back(Box(screen.levelRewardSlider->GetObject()));
        if (const Platform::Object* coins = screen.levelRewardCoinsIcon->Find("Coins"))
            others.push_back(Box(*coins));
        return others;
    };
    ASSERT_TRUE(Until([&] {
        return screen.CurrentReward() == "pack" &&
               screen.levelRewardCoinsAmountText->GetObject().ActiveSelf();
    }));
    ExpectClear("unlocked", *screen.levelRewardCoinsAmountText, parts());
    ASSERT_TRUE(Until([&] { return !Dimmed(); }));
    ExpectClear("paid", *screen.levelRewardCoinsAmountText, parts());
}

} // namespace
} // namespace Morvane::Zandrel
