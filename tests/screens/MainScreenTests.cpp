// The home screen inside the real main scene.
#include "game/GameManager.h"
#include "game/Utilities.h"
#include "platform/core/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UIText.h"
#include "popups/Popup.h"
#include "popups/TutorialPopUp.h"
#include "screens/FlowFixture.h"
#include "screens/ProgressRing.h"
#include "screens/UIScreenGame.h"
#include "screens/UIScreenMain.h"
#include "screens/WorldBox.h"

namespace Morvane::Zandrel {
namespace {

using Testing::FlowFixture;
using namespace std::chrono_literals;

// The choice of form goes by the hours left over after whole days, but the figure written is the
// total. 24h 10min 5s leaves no odd hour and reads "10:05", while 25h 10min 5s leaves one and
// reads "25:10:05". Time already past reads "00:00".
TEST(TournamentTimeText, WritesTheTotalHoursInTheFormOfTheHoursOfTheDay) {
    struct Case {
        std::chrono::seconds left;
        const char* text;
    };
    for (const Case& c : {Case{5h + 3min + 9s, "05:03:09"}, Case{42min + 7s, "42:07"},
                          Case{24h + 10min + 5s, "10:05"}, Case{25h + 10min + 5s, "25:10:05"},
                          Case{59min + 59s, "59:59"}, Case{1h, "01:00:00"}, Case{-5s, "00:00"}})
        EXPECT_EQ(UIScreenMain::TournamentTimeText(c.left), c.text) << c.left.count();
}

class MainScreenTest : public FlowFixture {
protected:
    UIScreenMain& Screen() { return ScreenOf<UIScreenMain>("main"); }
    std::string Text(const char* key) { return Gm().GameLocalization().getLocalizationEntry(key); }
};

using Testing::Box;

// The home screen's tutorials ring their buttons' middles wherever the screen put them: as it laid itself
// out, and after it made room for a banner. Each dims the whole screen but a lit copy of its button; the
// hourly frame leaves the pill and the ring's sentence in sight.
TEST_F(MainScreenTest, TheHourlyAndTournamentTutorialsPointAtTheirButtonsWithAndWithoutABanner) {
    // With the first board unfinished home would lead back into it, and with the hourly tutorial
    // pending home would open it by itself and hide the other buttons. Both are marked done so
    // that the test alone drives the popup.
    PlayerRecord().setTutorialBoardCompleted(4);
    PlayerRecord().SetHourlyPuzzleTutorialCompleted(true);
    ShowAndSettle("main");
    Platform::Object& main = Screen().GetObject();
    auto& tutorial = *Controller().GetPopUp("tutorial")->GetComponent<TutorialPopUp>();
    Platform::Object* sentence = Screen().progressRing->metaRewardObject->Find("NextReward");
    ASSERT_NE(sentence, nullptr);
    // Tournaments are off for a new player, so the trophy is switched on by hand to give the
    // second tutorial a button to point at.
    Screen().tournamentButton->SetActive(true);
    // Both passes use the same screen and popup, so the second also shows that the set-up can be
    // repeated after the layout has changed.
    for (const float banner : {0.f, 150.f}) {
        SCOPED_TRACE(banner);
        // As the screen makes room for a bottom banner.
        main.pivot = {0.5f, 1.f};
        // With the pivot on the top edge the height comes off at the bottom: for a banner of 150
        // the top stays put and the lower edge rises by 150.
        main.sizeDelta.y = -banner;
        // Rebuilt at once, so that the buttons have moved before the tutorial is set up against
        // them.
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(main);

        const Box screen(runner_->GetEngine().Canvas());
        // Two opposite corners are enough: an upright box that holds both holds the whole screen.
        const auto dims = [&screen](const TutorialPopUp::Obj& panel) {
            const Box dim(*panel->Find("Dim"));
            return dim.Holds(screen.min) && dim.Holds(screen.max);
        };
        tutorial.setUpHourlyTutorial(static_cast<int>(banner));
        tutorial.GetObject().SetActive(true); // as the popup shows
        runner_->Step();
        const Box pill(*Screen().hourlyButton);
        const Box frame(*tutorial.tutorialHourlyPopUpObject);
        EXPECT_TRUE(pill.Holds(Box(*tutorial.tutorialHourlyHandObject).Centre()));
        // Round the whole pill, whether a puzzle waits or its countdown runs.
        EXPECT_LT(glm::distance(Box(*tutorial.tutorialHourlyHandObject).Centre(), pill.Centre()), 4.f);
        EXPECT_TRUE(pill.Inside(Box(*tutorial.tutorialHourlyHandObject)));
        EXPECT_FALSE(frame.Meets(pill));
        EXPECT_FALSE(frame.Meets(Box(*sentence)));
        EXPECT_TRUE(dims(tutorial.tutorialHourlyPanel));
        // The lit copy is compared with the real pill in place and caption, so the check holds
        // whether the pill shows a title or a countdown.
        Platform::Object& lit = *tutorial.tutorialHourlyPanel->Find("HourlyButton");
        EXPECT_LT(glm::distance(Box(lit).Centre(), pill.Centre()), 2.f);
        EXPECT_EQ(lit.Find("Caption")->GetComponent<Platform::UIText>()->Text(),
                  Screen().hourlyButton->Find("Caption")->GetComponent<Platform::UIText>()->Text());

        // The popup is still active from the hourly half; only its content changes here.
        tutorial.setUpTournamentTutorial(static_cast<int>(banner));
        runner_->Step();
        const Box trophy(*Screen().tournamentButton);
        const Box hand(*tutorial.tutorialTournamentHandObject);
        EXPECT_LT(glm::distance(hand.Centre(), trophy.Centre()), 2.f);
        // The dim covers the band the panel gave the banner, which beside a narrow banner shows.
        EXPECT_TRUE(dims(tutorial.tutorialTournamentPanel));
    }
}

// "Tap here to play it": a tap on the hourly tutorial's lit pill closes the tutorial, done, and plays the
// puzzle as the home screen's pill does; a tap elsewhere only closes it.
TEST_F(MainScreenTest, ATapOnTheHourlyTutorialsLitPillPlaysThePuzzle) {
    PlayerRecord().setTutorialBoardCompleted(4);
    // The pass that stays on home runs first, as the tap on the pill ends on the game screen.
    for (const bool onThePill : {false, true}) {
        SCOPED_TRACE(onThePill);
        // Either tap completes the tutorial, so the flag is cleared in each pass; otherwise the
        // second would pass its check on what the first had set.
        PlayerRecord().SetHourlyPuzzleTutorialCompleted(false);
        ShowAndSettle("main");
        auto& tutorial = *Controller().GetPopUp("tutorial")->GetComponent<TutorialPopUp>();
        tutorial.setUpHourlyTutorial(0);
        Controller().ShowPopup("tutorial", true);
        runner_->RunFor(0.5);
        ASSERT_TRUE(tutorial.tutorialHourlyPanel->ActiveInHierarchy());
        // Corners 0 and 2 are opposite, so halfway between them is the pill's middle. The other
        // tap lands near the screen's edge, away from the pill.
        const auto lit = tutorial.tutorialHourlyPanel->Find("HourlyButton")->WorldCorners();
        const auto screen = runner_->GetEngine().Canvas().WorldCorners();
        runner_->Tap(onThePill ? (lit[0] + lit[2]) / 2.f
                               : glm::vec2(screen[0].x + 40.f, screen[2].y - 300.f));
        runner_->RunFor(1.5);
        EXPECT_TRUE(PlayerRecord().HourlyPuzzleTutorialCompleted());
        EXPECT_FALSE(tutorial.tutorialHourlyPanel->ActiveInHierarchy());
        EXPECT_EQ(Current(), onThePill ? "game" : "main");
        if (onThePill) {
            ASSERT_TRUE(Gm().ActiveBoardState());
            // The game screen serves ordinary levels too, so the pack behind the board's ID is
            // what proves that the hourly puzzle was started.
            EXPECT_EQ(Utilities::LevelIDToPackID(Gm().ActiveBoardState()->wordBoardId),
                      GameManager::HOURLY_PACK_ID);
        }
    }
}

TEST_F(MainScreenTest, ThePlayButtonNamesTheNextUncompletedLevelAndStartsIt) {
    PlayerRecord().setTutorialBoardCompleted(4);
    PlayerRecord().SetHourlyPuzzleTutorialCompleted(true);
    const Pack& first = PackAt(0);
    // With the levels at index 0 and 1 completed, the one at index 2 is the next to play.
    Complete(first.GetLevels()[0].LevelID());
    Complete(first.GetLevels()[1].LevelID());
    ShowAndSettle("main");
    const Level& third = first.GetLevels()[2];
    EXPECT_EQ(Gm().GameProgression().CurrentLevelID(), third.LevelID());
    // The caption counts by the level's global position, while progress and the board go by its
    // ID.
    EXPECT_EQ(Screen().levelBtnText->Text(),
              Text("txt_level_title") + " " + std::to_string(third.LevelGlobalPosition()));
    // A new player's switches: tournaments off, cross-promotion (the more-games button) on.
    EXPECT_TRUE(Screen().hourlyButton->ActiveSelf());
    EXPECT_FALSE(Screen().tournamentButton->ActiveSelf());
    EXPECT_TRUE(Screen().socialButton->ActiveSelf());

    // The caption sits inside the button, so the button is its parent.
    Screen().levelBtnText->GetObject().Parent()->GetComponent<Platform::Button>()->onClick();
    ASSERT_TRUE(runner_->StepUntil([&] { return Current() == "game"; }, 120));
    ASSERT_TRUE(Gm().ActiveBoardState());
    EXPECT_EQ(Gm().ActiveBoardState()->wordBoardId, Level::IdText(third.LevelID()));
}

// The game screen's show drops a second request while it runs in; the level must not start twice either.
TEST_F(MainScreenTest, ADoubleTapOnThePlayButtonStartsTheLevelOnce) {
    PlayerRecord().setTutorialBoardCompleted(4);
    PlayerRecord().SetHourlyPuzzleTutorialCompleted(true);
    Complete(PackAt(0).GetLevels()[0].LevelID());
    ShowAndSettle("main");
    // Counted once home has settled, so that only the two presses below can raise it.
    const int played = PlayerRecord().NumOfBoardsPlayed();
    auto& play = *Screen().levelBtnText->GetObject().Parent()->GetComponent<Platform::Button>();
    play.onClick();
    // A few steps in, the first press is still being carried out; a second start would make the
    // count played + 2.
    runner_->Step(6);
    play.onClick();
    ASSERT_TRUE(runner_->StepUntil([&] { return Current() == "game"; }, 120));
    EXPECT_EQ(PlayerRecord().NumOfBoardsPlayed(), played + 1);
}

TEST_F(MainScreenTest, AnUnfinishedFirstBoardLeadsBackIntoItInTheFirstTwoSessions) {
    ASSERT_FALSE(PlayerRecord().isTutorialBoardCompleted(4));
    engine_->sessions = 2;
    // Home is asked for, but the game screen is what comes up, so the wait is for the animation's
    // end and not for home.
    Controller().Show("main", false, false, {}, {});
    ASSERT_TRUE(runner_->StepUntil([&] { return !Controller().IsAnimating(); }, 120));
    EXPECT_EQ(Current(), "game");
    // The first figure in the log is the session count: 2 here, 3 when the board is skipped in the
    // third session.
    EXPECT_TRUE(Logged("Error:TutorialNoCompleted:2:0"));
    EXPECT_EQ(Gm().ActiveBoardState()->wordBoardId, Level::IdText(GameManager::INITIAL_LEVEL));
}

TEST_F(MainScreenTest, TheUnfinishedFirstBoardOffersNoWayHomeSoNoneLeadsBackIntoIt) {
    Gm().StartLevel(GameManager::INITIAL_LEVEL, false, -1);
    ShowAndSettle("game");
    UIScreenGame& game = ScreenOf<UIScreenGame>("game");
    EXPECT_FALSE(game.backToLevelsButton->ActiveSelf());
    runner_->PressKey(Platform::Key::Back);
    // The hidden button can't be tapped, so its handler is called directly, to show that it
    // refuses as the back key does.
    game.OnBackToLevelsClicked();
    runner_->Step(60);
    EXPECT_EQ(Current(), "game");
    // Home logs this when it sends the player back to the board. Its absence shows that the game
    // screen was never left, rather than left and entered again.
    EXPECT_FALSE(Logged("TutorialNoCompleted"));

    // Once it is done, a board has both ways home again.
    PlayerRecord().setTutorialBoardCompleted(4);
    // Going through another screen gives the game screen a fresh show, with the board now done.
    ShowAndSettle("categories");
    Gm().StartLevel(PackAt(0).GetLevels()[0].LevelID(), false, -1);
    ShowAndSettle("game");
    EXPECT_TRUE(game.backToLevelsButton->ActiveSelf());
    runner_->PressKey(Platform::Key::Back);
    ASSERT_TRUE(runner_->StepUntil([&] { return Current() == "main"; }, 120));
}

TEST_F(MainScreenTest, FromTheThirdSessionTheFirstBoardCountsAsDoneAndHomeShows) {
    engine_->sessions = 3;
    PlayerRecord().SetHourlyPuzzleTutorialCompleted(true);
    ShowAndSettle("main");
    EXPECT_TRUE(Logged("Error:TutorialNoCompletedSkip:3:0"));
    // Showing home sets the flag itself; the test never does.
    EXPECT_TRUE(PlayerRecord().isTutorialBoardCompleted(4));
}

TEST_F(MainScreenTest, WhileTheHourlyTutorialIsPendingOnlyTheHourlyButtonShows) {
    PlayerRecord().setTutorialBoardCompleted(4);
    ShowAndSettle("main");
    EXPECT_TRUE(Screen().hourlyButton->ActiveSelf());
    // A new player sees this button once the tutorial is done, so here it is the pending tutorial
    // that hides it.
    EXPECT_FALSE(Screen().socialButton->ActiveSelf());
    EXPECT_FALSE(Screen().tournamentButton->ActiveSelf());
    ASSERT_NE(Controller().CurrentPopUp(), nullptr);
    EXPECT_EQ(Controller().CurrentPopUp()->id, "tutorial");
}

TEST_F(MainScreenTest, TwoBackPressesWithinHalfASecondQuit) {
    PlayerRecord().setTutorialBoardCompleted(4);
    PlayerRecord().SetHourlyPuzzleTutorialCompleted(true);
    ShowAndSettle("main");
    Screen().OnBackClicked();
    Seconds(0.6);
    // Presses fall at 0, 0.6, 1.2 and 1.5 seconds. The first three are 0.6 apart, too far to pair,
    // so each counts as a first press; the last comes 0.3 after the third and quits.
    Screen().OnBackClicked();
    EXPECT_FALSE(Platform::Device::QuitRequested());
    Seconds(0.6);
    Screen().OnBackClicked();
    Seconds(0.3);
    Screen().OnBackClicked();
    EXPECT_TRUE(Platform::Device::QuitRequested());
}

TEST_F(MainScreenTest, TheRingShowsTheBalanceAndTheNextMetaReward) {
    PlayerRecord().setTutorialBoardCompleted(4);
    PlayerRecord().SetHourlyPuzzleTutorialCompleted(true);
    PlayerRecord().SetCaratsBalance(7);
    ShowAndSettle("main");
    ProgressRing& ring = *Screen().progressRing;
    EXPECT_EQ(ring.metaRewardBalance->Text(), "7");
    ASSERT_NE(Gm().MetaRewardsInfo(), nullptr);
    EXPECT_TRUE(ring.metaRewardObject->ActiveSelf());
    // The expected amount is asked of the rewards themselves, so the test holds when their figures
    // change.
    EXPECT_EQ(ring.metaRewardLabel->Text(),
              std::to_string(Gm().MetaRewardsInfo()->getConditionAmountByMetaReward(nullptr)));
}

// The PNG's own header gives its size: the width and height of its first chunk, big-endian.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
    const auto bytes = Platform::ReadFile(file);
    // Eight bytes of signature, four of chunk length and four of chunk type come before the width
    // at 16 and the height at 20, so 24 bytes are the least that can be read. A missing, short or
    // foreign file gives no size.
    if (!bytes || bytes->size() < 24 || bytes->compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return std::nullopt;
    auto at = [&](std::size_t i) {
        int value = 0;
        // The bytes 00 00 04 00 build up to 4, then 4 << 8 = 1024. The cast keeps a byte above
        // 0x7F from turning negative and filling the higher bits.
        for (std::size_t k = 0; k < 4; ++k)
            value = value << 8 | static_cast<unsigned char>((*bytes)[i + k]);
        return value;
    };
    return std::pair{at(16), at(20)};
}

TEST_F(MainScreenTest, InvitingFriendsWritesTheLanguagesInvitationPicture) {
    const auto file = GameManager::SaveDataPath() / "Invitefriends.png";
    // A picture left from before would satisfy the size check without anything being written.
    ASSERT_FALSE(std::filesystem::exists(file));
    Screen().OnInviteFriendsButtonClicked();
    EXPECT_TRUE(Logged("Share:MainMenu"));
    // An empty size equals no pair, so a picture that was not written fails here as well.
    EXPECT_EQ(PngSize(file), (std::pair{1024, 1024}));
}

} // namespace
} // namespace Morvane::Zandrel
