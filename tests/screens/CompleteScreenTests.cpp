// The level-complete screen inside the real main scene: its chain pays through the game manager and
// hands over to the next screen.
#include "economy/rewards/MetaRewardsController.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/rewards/RewardsFixture.h"
#include "popups/sidepanel/SideModal.h"
#include "screens/FlowFixture.h"
#include "screens/UIScreenCompleteOverlay.h"
#include "screens/UIScreenGame.h"

namespace Morvane::Zandrel {
namespace {

using Testing::FlowFixture;

class CompleteScreenTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        PlayerRecord().setTutorialBoardCompleted(4);
        PlayerRecord().SetWordPotTutorialCompleted(true);
        PlayerRecord().SetHourlyPuzzleTutorialCompleted(true);
    }
    UIScreenCompleteOverlay& Screen() { return ScreenOf<UIScreenCompleteOverlay>("complete"); }
    static ScreenData Data(bool pack, int pot, bool doubled, std::string meta, int level) {
        return {pack, pot, doubled, std::move(meta), level};
    }
    // A level completed, with the progression already on the next one, as the board completion leaves it.
    static int CompletedLevel(int packPosition, int index) {
        const Pack& pack = PackAt(packPosition);
        const int id = pack.GetLevels().at(static_cast<std::size_t>(index)).LevelID();
        Complete(id);
        Gm().GameProgression().SetCurrentLevelID(
            Gm().GameProgression().GetNextLevelInProgression(Gm().PackAndLevels()));
        return id;
    }
};

TEST_F(CompleteScreenTest, APlainLevelPaysThePotFromTheGaugeThenShowsTheNextLevel) {
    Complete(PackAt(0).GetLevels()[0].LevelID());
    const int level = CompletedLevel(0, 1);
    const int before = PlayerRecord().HardCurrencyBalance();
    Controller().Show("complete", false, false, {}, Data(false, 4, false, "", level));
    EXPECT_EQ(Screen().AmountPotReward(), 4);
    EXPECT_EQ(Screen().SliderFinalValue(), 2.f);
    EXPECT_EQ(Screen().levelRewardSliderText->Text(), "2/" + std::to_string(PackAt(0).GetLevels().size()));
    EXPECT_EQ(Screen().potRewardAmountText->Text(), "x4");
    EXPECT_FALSE(Screen().potRewardCoinsDoubledIcon->GetObject().ActiveSelf());

    ASSERT_TRUE(
        runner_->StepUntil([&] { return Current() == "game" && !Controller().IsAnimating(); }, 60 * 12));
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance(), before + 4);
    // The continue panel is only for the double-pot offer, which needs a rewarded video.
    EXPECT_FALSE(Screen().panelContinue->ActiveSelf());
    EXPECT_FALSE(Logged("LevelCompleteOvertime"));
}

// The pack's count never says more than its bar shows: the bar fills from empty as the screen opens and the
// count rises with it, level by level, to the completed count.
TEST_F(CompleteScreenTest, ThePacksCountReadsWhatItsBarShowsWhileItFills) {
    const Pack& pack = PackAt(0);
    for (int i = 0; i < 2; ++i)
        Complete(pack.GetLevels()[static_cast<std::size_t>(i)].LevelID());
    const int level = CompletedLevel(0, 2);
    const std::string levels = "/" + std::to_string(pack.GetLevels().size());
    Controller().Show("complete", false, false, {}, Data(false, 0, false, "", level));
    runner_->Step();
    std::vector<std::string> counts;
    ASSERT_TRUE(runner_->StepUntil(
        [&] {
            const float shown = Screen().levelRewardSlider->Value();
            const std::string count = Screen().levelRewardSliderText->Text();
            EXPECT_EQ(count, std::to_string(static_cast<int>(shown)) + levels) << shown;
            if (counts.empty() || counts.back() != count) counts.push_back(count);
            return shown >= Screen().SliderFinalValue();
        },
        60 * 5));
    EXPECT_EQ(counts, (std::vector<std::string>{"0" + levels, "1" + levels, "2" + levels, "3" + levels}));
}

TEST_F(CompleteScreenTest, AFinishedBoardGoesThroughTheScreenToTheNextLevel) {
    const Pack& pack = PackAt(0);
    Gm().StartLevel(pack.GetLevels()[0].LevelID(), false, -1);
    Controller().Show("game", true);
    runner_->Step();
    Gm().OnForceBoardComplete();
    ASSERT_TRUE(runner_->StepUntil([&] { return Current() == "complete"; }, 120));
    ASSERT_TRUE(
        runner_->StepUntil([&] { return Current() == "game" && !Controller().IsAnimating(); }, 60 * 12));
    EXPECT_TRUE(Gm().GameProgression().IsLevelComplete(pack.GetLevels()[0].LevelID()));
    EXPECT_EQ(Gm().GameProgression().CurrentLevelID(), pack.GetLevels()[1].LevelID());
    EXPECT_EQ(Gm().ActiveBoardState()->wordBoardId, Level::IdText(pack.GetLevels()[1].LevelID()));
}

TEST_F(CompleteScreenTest, ADoubledPotPaysByThePlayersMultiplier) {
    struct Case {
        int multiplier, words, paid;
        std::string badge;
    };
    const int level = CompletedLevel(0, 0);
    for (const Case& c :
         {Case{1, 6, 12, "Sprites/img_multiplier_x2"}, Case{3, 6, 18, "Sprites/img_multiplier_x3"},
          Case{2, 0, 0, "Sprites/img_multiplier_x2"}}) {
        SCOPED_TRACE(c.multiplier);
        PlayerRecord().SetWordPotMultiplier(c.multiplier);
        Controller().Show("complete", true, false, {}, Data(false, c.words, true, "", level));
        EXPECT_EQ(Screen().AmountPotReward(), c.paid);
        EXPECT_EQ(Screen().potRewardAmountText->Text(), "x" + std::to_string(c.paid));
        EXPECT_EQ(Screen().potRewardCoinsDoubledIcon->Sprite(), c.badge);
        EXPECT_TRUE(Screen().potRewardCoinsDoubledIcon->GetObject().ActiveSelf());
        // The same screen again only after another one.
        Controller().Show("main", true);
        runner_->Step();
    }
}

TEST_F(CompleteScreenTest, WithoutThePotTutorialThePotBlockIsHiddenAndStillPaysItsWords) {
    PlayerRecord().SetWordPotTutorialCompleted(false);
    const int level = CompletedLevel(0, 0);
    Controller().Show("complete", true, false, {}, Data(false, 3, true, "", level));
    EXPECT_FALSE(Screen().potWordsObject->ActiveSelf());
    EXPECT_EQ(Screen().AmountPotReward(), 3);
}

// Before the pot's tutorial only the carats card shows under the pack: it stands in the row's middle, and
// beside the pot's card again once the pot shows.
TEST_F(CompleteScreenTest, ALoneCaratsCardStandsInTheMiddleOfItsRow) {
    const int level = CompletedLevel(0, 0);
    const auto middle = [](const Platform::Object& object) {
        const auto corners = object.WorldCorners();
        return (corners[0].x + corners[2].x) / 2.f;
    };
    for (const bool pot : {false, true}) {
        SCOPED_TRACE(pot);
        PlayerRecord().SetWordPotTutorialCompleted(pot);
        Controller().Show("complete", true, false, {}, Data(false, 0, false, "", level));
        runner_->Step(2);
        const Platform::Object& carats = *Screen().metaRewardPanel;
        const float row = middle(*carats.Parent());
        EXPECT_EQ(Screen().potWordsObject->ActiveSelf(), pot);
        if (pot)
            EXPECT_NEAR(middle(carats) - row, row - middle(*Screen().potWordsObject), 0.5f);
        else
            EXPECT_NEAR(middle(carats), row, 0.5f);
        Controller().Show("main", true);
        runner_->Step();
    }
}

TEST_F(CompleteScreenTest, APackCompletionWithAMetaRewardPaysTheMetaRewardFirstThenThePackAndLeavesAtOnce) {
    MetaRewardsController* meta = Gm().MetaRewardsInfo();
    ASSERT_NE(meta, nullptr);
    ASSERT_TRUE(meta->CurrentMetaReward());
    const std::string reward = meta->CurrentMetaReward()->rewardID;
    const Pack& pack = PackAt(0);
    for (std::size_t i = 0; i + 1 < pack.GetLevels().size(); ++i)
        Complete(pack.GetLevels()[i].LevelID());
    const int level = CompletedLevel(0, static_cast<int>(pack.GetLevels().size()) - 1);
    const int before = PlayerRecord().HardCurrencyBalance();

    Controller().Show("complete", false, false, {}, Data(true, 2, false, reward, level));
    const glm::vec4 themed = Screen().levelRewardSlider->fillRect->GetComponent<Platform::UIImage>()->color;
    ASSERT_NE(themed, UIScreenCompleteOverlay::PackCompleteFillColor);
    EXPECT_GT(Screen().GiveMetaRewardAmount(), 0);
    std::vector<std::string> rewards;
    bool jewelsShown = false;
    ASSERT_TRUE(runner_->StepUntil(
        [&] {
            if (rewards.empty() || rewards.back() != Screen().CurrentReward())
                rewards.push_back(Screen().CurrentReward());
            jewelsShown = jewelsShown || Screen().panelJewels->ActiveSelf();
            return Current() == "game";
        },
        60 * 30));
    EXPECT_EQ(rewards, (std::vector<std::string>{"", "metaReward", "pack"}));
    EXPECT_TRUE(jewelsShown);
    EXPECT_GT(Screen().GivePackRewardAmount(), 0);
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance(),
              before + 2 + Screen().GiveMetaRewardAmount() + Screen().GivePackRewardAmount());
    // The next pack's side of the jewels panel names the pack of the new current level.
    EXPECT_EQ(Screen().jewelNewTitleText->Text(),
              Gm().GameLocalization().getLocalizationEntry("txt_pack_" + std::to_string(PackAt(1).PackID())));
    // After the hand-over the jewels panel and the bar's colour are put back for the next showing: the
    // colour the theme gave the bar, so the next pack's bar looks as the first one did.
    runner_->Step(3);
    EXPECT_FALSE(Screen().panelJewels->ActiveSelf());
    EXPECT_EQ(Screen().levelRewardSlider->fillRect->GetComponent<Platform::UIImage>()->color, themed);
}

TEST_F(CompleteScreenTest, TheSidePanelsBannerCannotLeaveThePackChainHalfway) {
    // A banner raised on the board stays tappable for a few seconds over this screen. Its hourly puzzle
    // would start in place of the next level, or (its tutorial pending) home would open mid-chain.
    SideModal& panel = *ScreenOf<UIScreenGame>("game").sideModal->GetComponent<SideModal>();
    const Pack& pack = PackAt(0);
    for (std::size_t i = 0; i + 1 < pack.GetLevels().size(); ++i)
        Complete(pack.GetLevels()[i].LevelID());
    for (bool hourlyTutorialDone : {true, false}) {
        SCOPED_TRACE(hourlyTutorialDone);
        PlayerRecord().SetHourlyPuzzleTutorialCompleted(hourlyTutorialDone);
        PlayerRecord().SetNextHourlyPuzzleAt(Platform::Clock::Instance().UtcNow() - std::chrono::seconds(1));
        const int level = CompletedLevel(0, static_cast<int>(pack.GetLevels().size()) - 1);
        const int before = PlayerRecord().HardCurrencyBalance();
        Controller().Show("complete", false, false, {}, Data(true, 0, false, "", level));
        ASSERT_TRUE(runner_->StepUntil([&] { return Screen().CurrentReward() == "pack"; }, 60 * 10));
        panel.OnHourlyPuzzleButtonClicked();
        runner_->Step(2);
        EXPECT_EQ(Current(), "complete");
        EXPECT_FALSE(Gm().IsCurrentLevelHourly());

        ASSERT_TRUE(runner_->StepUntil([&] { return Current() == "game"; }, 60 * 30));
        EXPECT_FALSE(Logged("Error:UIScreenCompleteOverlay"));
        EXPECT_GT(Screen().GivePackRewardAmount(), 0);
        EXPECT_EQ(PlayerRecord().HardCurrencyBalance(), before + Screen().GivePackRewardAmount());
    }
}

TEST_F(CompleteScreenTest, BackActsAsContinueOnlyWhileTheContinueButtonShows) {
    ShowAndSettle("complete", {});
    Screen().OnBackClicked();
    EXPECT_FALSE(Screen().AlreadyClickedInContinue());
    Screen().showPanelContinue({});
    Screen().OnBackClicked();
    EXPECT_TRUE(Screen().AlreadyClickedInContinue());
    // A second continue is ignored, and a pot double after it too.
    Screen().OnDoublePotReward();
    EXPECT_FALSE(Screen().PotDoubled());
    Screen().hidePanelContinue();
    EXPECT_FALSE(Screen().panelContinue->ActiveSelf());
}

// Data that names no level of a loaded pack gives nothing to show or pay, and the screen still leaves.
TEST_F(CompleteScreenTest, DataWithoutALevelOfALoadedPackPaysNothingAndLeaves) {
    const struct {
        const char* name;
        ScreenData data;
    } cases[] = {{"no data", {}}, {"unknown level", Data(false, 3, false, "", 555001)}};
    for (const auto& c : cases) {
        ShowAndSettle("main");
        const int before = PlayerRecord().HardCurrencyBalance();
        Controller().Show("complete", false, false, {}, c.data);
        ASSERT_TRUE(runner_->StepUntil([&] { return Current() == "complete"; }, 60)) << c.name;
        EXPECT_TRUE(runner_->StepUntil([&] { return Current() != "complete" && !Controller().IsAnimating(); },
                                       60 * 10))
            << c.name;
        EXPECT_EQ(PlayerRecord().HardCurrencyBalance(), before) << c.name;
    }
}

TEST_F(CompleteScreenTest, ACollectWithNoRewardCurrentPaysNothing) {
    ShowAndSettle("complete", {});
    const int before = PlayerRecord().HardCurrencyBalance();
    Screen().OnCollectRewardsClicked();
    Screen().OnDoubleRewards();
    runner_->Step(5);
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance(), before);
}

} // namespace
} // namespace Morvane::Zandrel

// The same screen with rewarded videos from the local ad source: its double buttons play a video through
// the real ads manager, and only a video watched to its end pays.
namespace Morvane::Zandrel {
namespace {

class CompleteScreenVideoTest : public Testing::RewardsFixture {
protected:
    // No daily reward or power-up introduction opens over the next level between two completions.
    CompleteScreenVideoTest() { dailyRewardDue_ = false; }
    void SetUp() override {
        RewardsFixture::SetUp();
        for (Player::PowerUpType type = 0; type < 3; ++type)
            PlayerRecord().setTutorialPowerUpCompleted(type);
    }
    UIScreenCompleteOverlay& Screen() {
        for (const auto& s : Controller().uiScreens)
            if (s && s->id == "complete") return *dynamic_cast<UIScreenCompleteOverlay*>(s.Get());
        throw std::runtime_error("no complete screen");
    }
    std::string Current() const {
        UIScreen* s = Controller().CurrentScreen();
        return s ? s->id : "";
    }
    // A completed level whose next level, in the same pack, is far enough on for the double-pot offer.
    int CompletedLevelPastTheOfferThreshold() {
        const int threshold = SettingsRecord().minLevelsForDoublePotOnLevelCompleteScreen;
        for (const Pack* pack : Gm().ProgressionPacks()) {
            const auto& levels = pack->GetLevels();
            for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
                if (levels[i + 1].LevelGlobalPosition() < threshold) continue;
                Gm().GameProgression().OnBoardStateCompleted(Level::IdText(levels[i].LevelID()));
                Gm().GameProgression().SetCurrentLevelID(levels[i + 1].LevelID());
                return levels[i].LevelID();
            }
        }
        throw std::runtime_error("no level past the threshold");
    }
    // Shows the screen for a plain level with `words` pot words and waits for the double-pot offer.
    void ShowWithPotOffer(int words) {
        const int level = CompletedLevelPastTheOfferThreshold();
        shownLevel_ = level;
        Controller().Show("complete", false, false, {}, {false, words, false, std::string(), level});
        ASSERT_TRUE(Until([&] { return Screen().potAdsButton->ActiveInHierarchy(); }, 20 * 10));
        Frames(2);
    }
    bool Left() { return Current() == "game" && !Controller().IsAnimating(); }
    int shownLevel_ = -1;
};

TEST_F(CompleteScreenVideoTest, OvertimeIsReportedOnlyPastFifteenSecondsWithTheSecondsTruncated) {
    // The double-pot offer waits for the player, so the screen stays.
    ASSERT_TRUE(Until([] { return MobileAdsManager::Instance()->RewardAdReady(); }, 100));
    ShowWithPotOffer(6);
    const float shownAt = Screen().ScreenTimer();
    Seconds(14.8f - shownAt);
    EXPECT_FALSE(Logged("LevelCompleteOvertimeNormal"));
    Seconds(0.5f);
    EXPECT_TRUE(Logged("Screen:LevelCompleteOvertimeNormal:" + Level::IdText(shownLevel_) + ":15"));
    Seconds(3);
    EXPECT_EQ(CountLogged("LevelCompleteOvertimeNormal:"), 1);
    // Leaving afterwards reports the continue event once.
    Tap(Named(*Screen().panelContinue, "Button"));
    ASSERT_TRUE(Until([&] { return Left(); }, 20 * 15));
    EXPECT_EQ(CountLogged("Screen:LevelCompleteOvertimeNormalContinue"), 1);
    EXPECT_EQ(Screen().ScreenTimer(), -1.f);
}

TEST_F(CompleteScreenVideoTest, ThePotDoubleShowsWithAVideoReadyAndPaysOnlyAVideoWatchedToItsEnd) {
    for (bool watchedOut : {true, false}) {
        SCOPED_TRACE(watchedOut);
        ASSERT_TRUE(Until([] { return MobileAdsManager::Instance()->RewardAdReady(); }, 100));
        const int before = PlayerRecord().HardCurrencyBalance();
        ShowWithPotOffer(6);
        Platform::Object& double_ = *Screen().potAdsButton;
        EXPECT_TRUE(Screen().panelContinue->ActiveInHierarchy());
        Shot(watchedOut ? "complete_pot_offer" : "complete_pot_offer_2");
        Tap(Named(double_, "Button"));
        ASSERT_TRUE(Until([&] { return static_cast<bool>(desk_->close); }, 60))
            << ::testing::PrintToString(Controller().PopUpShowList());
        std::exchange(desk_->close, {})(watchedOut);
        Frames(3);
        if (watchedOut) {
            // Paid once: the button is gone and the pot counts double.
            EXPECT_FALSE(Named(double_, "Button").ActiveSelf());
            EXPECT_TRUE(Screen().PotDoubled());
        } else {
            // Nothing paid; the offer stands until the player goes on without it.
            EXPECT_FALSE(Screen().PotDoubled());
            EXPECT_EQ(Screen().AmountPotReward(), 6);
            Tap(Named(*Screen().panelContinue, "Button"));
        }
        ASSERT_TRUE(Until([&] { return Left(); }, 20 * 15));
        EXPECT_EQ(PlayerRecord().HardCurrencyBalance(), before + (watchedOut ? 12 : 6));
        EXPECT_EQ(desk_->shown, 1);
        desk_->shown = 0;
    }
}

TEST_F(CompleteScreenVideoTest, APackRewardIsDoubledOnceByItsVideo) {
    // The choice is for a reward below the hint price, offered to a player who cannot buy a hint: the
    // pack reward is drawn at 60 to 80 % of that price.
    SettingsRecord().rewardMultiplierHighTierMin = 0.6f;
    SettingsRecord().rewardMultiplierHighTierMax = 0.8f;
    PlayerRecord().SetHardCurrencyBalance(10);
    const Pack& pack = *Gm().ProgressionPacks().at(0);
    for (std::size_t i = 0; i + 1 < pack.GetLevels().size(); ++i)
        Gm().GameProgression().OnBoardStateCompleted(Level::IdText(pack.GetLevels()[i].LevelID()));
    const int level = pack.GetLevels().back().LevelID();
    Gm().GameProgression().OnBoardStateCompleted(Level::IdText(level));
    Gm().GameProgression().SetCurrentLevelID(
        Gm().GameProgression().GetNextLevelInProgression(Gm().PackAndLevels()));
    Controller().Show("complete", false, false, {}, {true, 0, false, std::string(), level});
    ASSERT_TRUE(
        Until([&] { return Screen().backgroundDoubleButtonsRewardPanel->ActiveInHierarchy(); }, 20 * 15));
    ASSERT_EQ(Screen().CurrentReward(), "pack");
    const int reward = Screen().GivePackRewardAmount();
    ASSERT_GT(reward, 0);
    Frames(2);
    Shot("complete_reward_choice");
    Tap(Named(*Screen().backgroundDoubleButtonsRewardPanel, "Double/Button"));
    ASSERT_TRUE(Until([&] { return static_cast<bool>(desk_->close); }, 60));
    std::exchange(desk_->close, {})(true);
    ASSERT_TRUE(Until([&] { return Left(); }, 20 * 20));
    EXPECT_EQ(Screen().GivePackRewardAmount(), 2 * reward);
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance(), 10 + 2 * reward);
    EXPECT_EQ(desk_->shown, 1);
}

} // namespace
} // namespace Morvane::Zandrel
