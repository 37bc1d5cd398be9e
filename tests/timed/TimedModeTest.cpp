/*
 * Plays the timed scene to its three endings, by the last word, by the clock and by the back
 * button, and checks the score each one gives. Further tests cover the dead end with its retry,
 * the popups and the pot's count disc, and two at the top need no running game. Where something
 * must happen once, the test runs on for a while and then counts log lines, so a late second
 * ending would show. Expected scores are worked out from the settings put in by SetScores and the
 * time left on the board.
 */
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/UIText.h"
#include "popups/Modal.h"
#include "scenes/Kit.h"
#include "screens/timed/BoardWordPotButtonMoney.h"
#include "screens/timed/PopupMoney.h"
#include "timed/TimedFixture.h"

namespace Morvane::Zandrel::Testing {
namespace {

class TimedModeTest : public TimedFixture {
protected:
    static LetterBoard& Board() { return *LetterBoard::Instance(); }
    // The countdown is shown in the screen's level text.
    static std::string Clock() { return Game().levelText->Text(); }
    // A tap on the middle of the object's rect (its position is its pivot, often an edge).
    void TapObject(Platform::Object& object) {
        const auto c = object.WorldCorners();
        runner_->Tap((c[0] + c[2]) * 0.5f);
    }
    // The count-up has run and the continue panel is offered.
    bool WaitForContinue() {
        return runner_->StepUntil([] { return Complete().panelContinue->ActiveSelf(); }, 60 * 5);
    }
    bool ReturnToMain() {
        if (!WaitForContinue()) return false;
        // The panel is given half a second after it becomes active before it is pressed.
        runner_->RunFor(0.5);
        // A second press within the wait starts nothing more.
        TapObject(*Complete().panelContinue);
        TapObject(*Complete().panelContinue);
        // The scene's name alone is not enough: the main scene counts as reached once its
        // controller exists and has a current screen.
        return runner_->StepUntil(
            [] {
                return Platform::SceneManager::Instance().ActiveSceneName() == "Main" &&
                       UIScreenController::Exists() && !Current().empty();
            },
            60 * 10);
    }
};

TEST(TimedTexts, TimeIsWrittenAsMinutesAndSeconds) {
    // Both parts are padded to two digits: 75 is one minute and 15 seconds, so it reads 01:15.
    const std::pair<int, const char*> cases[] = {
        {600, "10:00"}, {75, "01:15"}, {59, "00:59"}, {9, "00:09"}, {0, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(UIScreenGameMoney::TimeText(seconds), text) << seconds;
}

TEST(TimedScore, PartsComeFromTheDataAndTheSettings) {
    struct Case {
        ScreenData data;
        int time, words, completion;
    };
    // The data holds seconds left, words found and whether the board was completed. With 10, 50
    // and 500 points the first case gives 37 * 10 = 370, 5 * 50 = 250 and 500, together 1120. Data
    // left at its defaults must score nothing.
    const Case cases[] = {{{37, 5, true}, 370, 250, 500}, {{0, 0, false}, 0, 0, 0}, {{}, 0, 0, 0}};
    for (const Case& c : cases) {
        const auto score = UIScreenCompleteOverlayMoney::ScoreOf(c.data, 10, 50, 500);
        EXPECT_EQ(score.timePart, c.time);
        EXPECT_EQ(score.wordPart, c.words);
        EXPECT_EQ(score.completionPart, c.completion);
        EXPECT_EQ(score.Total(), c.time + c.words + c.completion);
    }
}

TEST_F(TimedModeTest, TheLastWordStopsTheClockAndEndsTheBoardOnceThenMainPlaysTheOwnLevel) {
    // Each screen reports its loading step as the main scene's do: its name, then "End".
    EXPECT_EQ(CountLogged("design Initial:Loading:UIScrengameMoney:End 1"), 1);
    EXPECT_EQ(CountLogged("design Initial:Loading:UIScrencompleteMoney:End 1"), 1);
    ASSERT_TRUE(Gm().ActiveBoardState());
    // The first position of the money pack, which the log line checked below writes as 997000.
    EXPECT_EQ(Gm().GameProgression().CurrentLevelID(), GameManager::MONEY_PACK_ID * 1000);
    ASSERT_EQ(Gm().ActiveBoardState()->words.size(), 2u);
    EXPECT_FALSE(Timed().IsCurrentScreenAnimatingOrLevelComplete());
    SetScores(10, 50, 500);
    // Kept to show later that the ordinary completion, which would pay carats, did not run as
    // well.
    const int carats = Gm().PlayerInfo().CaratsBalance();

    runner_->RunFor(2.5);
    SwipeWord(0);
    ASSERT_TRUE(Settle());
    SwipeWord(1);
    // Read right after the swipe, while the letters are still on their way, so a clock that went
    // on running would show as a difference later.
    const int stopped = Board().TimeLeft();
    EXPECT_TRUE(Game().WaitingForLanding());
    // The timer goes negative when the clock is stopped; the seconds left are still read from the
    // board.
    EXPECT_LT(Game().RealMoneyTimer(), 0.f);
    ASSERT_TRUE(WaitForComplete());
    // The letters landed while the clock stood still; only then did the board end.
    EXPECT_EQ(Board().TimeLeft(), stopped);
    EXPECT_GE(stopped, Gm().GameSettings().realMoneyTimeLimit - 10);
    // With 55 seconds left this would be 550 for time, 100 for the two words and 500 for
    // completion, 1150 in all.
    EXPECT_EQ(Complete().FinalScore(), stopped * 10 + 2 * 50 + 500);
    EXPECT_TRUE(Timed().IsCurrentScreenAnimatingOrLevelComplete());
    // Time for a second ending to turn up, which the counts below would then catch.
    runner_->RunFor(3);
    EXPECT_EQ(Current(), "completeMoney");
    EXPECT_EQ(CountLogged("Screen:Showing:UIScreenCompleteOverlayMoney"), 1);
    EXPECT_EQ(CountLogged(R"(suite Level {levelID="997000",levelNumber=997000,levelAction="complete")"), 1);
    // The ordinary completion of scene "Main" never ran: no carats, no "complete" screen.
    EXPECT_EQ(Gm().PlayerInfo().CaratsBalance(), carats);
    EXPECT_EQ(Complete().scoreAmountTotalText->Text(), std::to_string(Complete().FinalScore()));

    // Start lines may already be in the log, so only the increase from here on is checked.
    const int mainStarts = CountLogged("Initial:Loading:ScreenControllerStart");
    ASSERT_TRUE(ReturnToMain());
    EXPECT_FALSE(UIScreenControllerMoney::Exists());
    // Runs on so that a second start caused by the second press would be in the log before the
    // count.
    runner_->RunFor(1.5);
    EXPECT_EQ(CountLogged("Initial:Loading:ScreenControllerStart") - mainStarts, 1);
    // A new player's own next level is the first board.
    ASSERT_TRUE(runner_->StepUntil([] { return Current() == "game" && Gm().ActiveBoardState(); }, 60 * 10));
    EXPECT_EQ(Gm().GameProgression().CurrentLevelID(), GameManager::INITIAL_LEVEL);
    runner_->RunFor(1);
    const std::string found = R"(suite Level {levelID="01000",levelNumber=1,levelAction="wordFound")";
    const int wordsFound = CountLogged(found);
    // The first board is finished by this single word.
    SwipeWord(0);
    ASSERT_TRUE(runner_->StepUntil([] { return Current() == "complete"; }, 60 * 10));
    EXPECT_EQ(CountLogged(found) - wordsFound, 1);
    // The colon at the end keeps the timed scene's screen out of the count, since its name goes on
    // with Money.
    EXPECT_EQ(CountLogged("Screen:Showing:UIScreenCompleteOverlay:"), 1);
}

TEST_F(TimedModeTest, TheClockEndsTheBoardInTheMiddleOfASwipe) {
    SetScores(10, 50, 500);
    Gm().GameSettings().realMoneyTimeLimit = 4;
    // The reload puts the new limit on the clock, which until now was running from the old one.
    Game().OnReloadScreen();
    EXPECT_EQ(Clock(), "00:04");
    // The tiles have come in.
    runner_->RunFor(1);
    const auto path = WordPath(0);
    ASSERT_GE(path.size(), 2u);
    runner_->PointerDown(path[0]);
    // Moves by quarters from the first letter to the second and does not lift the finger, so the
    // swipe is still open when the time runs out.
    for (int step = 1; step <= 4; ++step)
        runner_->PointerMove(path[0] + (path[1] - path[0]) * (static_cast<float>(step) / 4.f));
    EXPECT_FALSE(Board().SelectedLetterTiles().empty());
    // Together with the second already run this makes 4.2, just past the limit of 4.
    runner_->RunFor(3.2);
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_EQ(Board().TimeLeft(), 0);
    // The selection has to be gone while the finger is still down; lifting it afterwards must not
    // play a word.
    EXPECT_TRUE(Board().SelectedLetterTiles().empty());
    runner_->PointerUp(path[1]);
    ASSERT_TRUE(WaitForComplete());
    EXPECT_EQ(Complete().FinalScore(), 0);
    runner_->RunFor(2);
    EXPECT_EQ(CountLogged("Screen:Showing:UIScreenCompleteOverlayMoney"), 1);
    // The level is recorded as complete although the score has no completion part: running out of
    // time closes the level but earns no points for it.
    EXPECT_TRUE(Gm().GameProgression().IsLevelComplete(GameManager::MONEY_PACK_ID * 1000));
}

TEST_F(TimedModeTest, TheBackButtonWaitsForTheLettersAndScoresNoTime) {
    SetScores(10, 50, 500);
    runner_->RunFor(1);
    SwipeWord(0);
    // The next call only tests the waiting if the letters are still in flight at this point.
    ASSERT_TRUE(Gm().AnimatingWord());
    Game().OnBackClicked();
    runner_->Step();
    EXPECT_EQ(Current(), "gameMoney");
    ASSERT_TRUE(Settle());
    // The same call as before, now with the letters landed, does end the board.
    Game().OnBackClicked();
    ASSERT_TRUE(WaitForComplete());
    // One level word found, no time, not complete.
    EXPECT_EQ(Complete().FinalScore(), 50);
    EXPECT_EQ(Complete().timeAmountText->Text(), "0");
    EXPECT_EQ(Complete().wordAmountPerUnitText->Text(), "x 50");
    // Lingering on the score is reported once, at the first whole second past 15.
    runner_->RunFor(20);
    // The shorter text matches a report at whatever second, the longer one the report at 15. One
    // of each means that the report at 15 was the only one.
    EXPECT_EQ(CountLogged("Screen:LevelCompleteMoneyOvertime"), 1);
    EXPECT_EQ(CountLogged("Screen:LevelCompleteMoneyOvertime:15"), 1);
}

// A board whose second word cannot be traced once the first has gone: G, I and H end in one row,
// G and H apart.
BoardState DeadEndBoard(const BoardState& like) {
    // Fields not set below keep the values of the given board, so that board must already suit two
    // words on nine tiles.
    BoardState s = like;
    s.words = {u"ABCDEF", u"GHI"};
    s.foundWords = {false, false};
    s.potWords.clear();
    s.hintLettersShown.clear();
    // Read in rows of three this is A B C, F E D, G I H. The first word runs along one row and
    // back along the next, so it can be traced in full and leaves the row of the second word
    // alone.
    s.tileLetters = {u'A', u'B', u'C', u'F', u'E', u'D', u'G', u'I', u'H'};
    s.WordIndex = {0, 0, 0, 0, 0, 0, 1, 1, 1};
    s.CharPositionInWord = {1, 2, 3, 6, 5, 4, 1, 3, 2};
    s.tileStates.assign(9, BoardState::TileState::UsedButNotFound);
    return s;
}

TEST_F(TimedModeTest, ADeadEndOffersTheRetryAndTheClockRunsOn) {
    const BoardState original = *Gm().ActiveBoardState();
    Gm().ActiveBoardState() = DeadEndBoard(original);
    // Replacing the state does not by itself change the tiles on screen; the swipe below takes its
    // path from those tiles, so they are laid out anew first.
    Gm().OnResetBoardUI(false);
    runner_->RunFor(1);
    SwipeWord(0);
    ASSERT_TRUE(runner_->StepUntil([] { return Timed().PopUpIsShowing(); }, 60 * 5));
    EXPECT_TRUE(Game().NoSolutionAnimating());
    // Back over the retry card leaves it up and the board behind it in play.
    runner_->PressKey(Platform::Key::Back);
    runner_->RunFor(0.5);
    EXPECT_TRUE(Timed().PopUpIsShowing());
    EXPECT_EQ(Current(), "gameMoney");
    Modal* banner = Timed().modals.front().Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->id, "topModalMoney");
    EXPECT_TRUE(banner->GetObject().ActiveSelf());
    const float before = Game().RealMoneyTimer();

    // This second and the half second after the tap take about 1.5 off the clock, so the check
    // below can ask for a fall of more than 1.
    runner_->RunFor(1);
    Platform::Object* retry = Timed().GetPopUp("retryMoney")->FindPath("Card/RetryButton");
    ASSERT_NE(retry, nullptr);
    TapObject(*retry);
    runner_->RunFor(0.5);
    EXPECT_FALSE(Timed().PopUpIsShowing());
    EXPECT_FALSE(Game().NoSolutionAnimating());
    ASSERT_TRUE(Gm().ActiveBoardState());
    EXPECT_EQ(Gm().ActiveBoardState()->words.size(), 2u);
    EXPECT_TRUE(std::ranges::none_of(Gm().ActiveBoardState()->foundWords, [](bool f) { return f; }));
    // The clock was not reset: it ran on through the dead end and the retry.
    EXPECT_LT(Game().RealMoneyTimer(), before - 1.f);
    EXPECT_EQ(Current(), "gameMoney");
    // The board given by the retry must accept words again, not merely look fresh.
    SwipeWord(0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Board().FoundWords().size(), 1u);
}

TEST_F(TimedModeTest, ThePotShowsItsCountDiscOnlyOnceAWordIsInIt) {
    BoardWordPotButtonMoney* pot = Game().wordPotButton.Get();
    ASSERT_NE(pot, nullptr);
    Platform::Object* disc = pot->GetObject().Find("Count");
    ASSERT_NE(disc, nullptr);
    EXPECT_FALSE(disc->ActiveInHierarchy());
    // The callback is run directly, so no pot word has to be traced on the board.
    pot->onWordPotFound(u"pot", {});
    EXPECT_TRUE(disc->ActiveInHierarchy());
}

TEST_F(TimedModeTest, TheBackKeyClosesTheWordPot) {
    Timed().ShowPopup(UIScreenControllerMoney::potPopUp, true);
    runner_->Step();
    ASSERT_TRUE(Timed().PopUpIsShowing());
    runner_->PressKey(Platform::Key::Back);
    runner_->RunFor(0.5);
    EXPECT_FALSE(Timed().PopUpIsShowing());
    // The key press must stop at the popup. Had it also reached the screen's own back handling,
    // the board would have ended on the score screen.
    EXPECT_EQ(Current(), "gameMoney");
}

TEST_F(TimedModeTest, APopupIdClosesEveryPopupOfThatId) {
    // The test relies on the pot being the last popup in the list; the id check below catches a
    // change of that order.
    PopupMoney* pot = dynamic_cast<PopupMoney*>(Timed().popups.back().Get());
    ASSERT_NE(pot, nullptr);
    ASSERT_EQ(pot->id, "potMoney");
    // A second popup of the same id.
    Platform::Object& copy = Kit::Fill(pot->GetObject().Parent()->CreateChild("SecondPot"));
    Platform::Object& card = Kit::Fill(copy.CreateChild("Card"));
    auto* twin = &copy.AddComponent<PopupMoney>();
    twin->id = "potMoney";
    twin->uiElement = &card.AddComponent<Platform::PanelAnimation>();
    // The twin joins the controller's list, so that the id now stands for two popups there.
    Timed().popups.emplace_back(twin);
    runner_->Step();
    // Both are shown through their own pointers, because the shared id could not tell them apart.
    pot->Show(true);
    twin->Show(true);
    Timed().HidePopup("potMoney", true);
    EXPECT_FALSE(pot->isShowing);
    EXPECT_FALSE(twin->isShowing);
    EXPECT_FALSE(Timed().PopUpIsShowing());
}

} // namespace
} // namespace Morvane::Zandrel::Testing
