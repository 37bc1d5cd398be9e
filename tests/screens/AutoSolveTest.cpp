// The game screen's solve offer comes to a player stuck on a board, never to one who has just finished it;
// a board restarted under a guide (the paid solve, a size tutorial's restart) is guided on its new tiles, and
// a level started from the game screen has the guide exactly when it is a tutorial board.
#include "platform/ui/UIImage.h"
#include "popups/TutorialPopUp.h"
#include "puzzle/board/WordGrid.h"
#include "screens/HourlyTournamentFixture.h"
#include "screens/UIScreenGame.h"

namespace Morvane::Zandrel {
namespace {

class AutoSolveTest : public Testing::HourlyTournamentFixture {
protected:
    UIScreenGame& Game() { return ScreenOf<UIScreenGame>(UIScreenController::GameScreenId); }
    // A player some boards in, who has seen every power-up's tutorial.
    void StartPlayedOnSession() {
        StartSession(Day + std::chrono::hours(9));
        SkipTutorials();
        for (int type = 0; type < 3; ++type)
            PlayerRecord().setTutorialPowerUpCompleted(type);
    }
    // Starts a level on the game screen and waits until it stands still.
    bool OpenBoard(int levelId) {
        Gm().StartLevel(levelId, false, -1);
        Controller().Show(UIScreenController::GameScreenId);
        return Until([&] { return Current() == "game" && !Controller().IsAnimating(); });
    }
    static bool TutorialShown() {
        const Popup* popup = Controller().CurrentPopUp();
        return popup && popup->id == UIScreenController::tutorialPopUp;
    }
    // The board's words not found yet, each with its tiles in tracing order.
    static std::vector<std::vector<glm::vec2>> WordsLeft() {
        std::map<int, std::vector<LetterTile*>> words;
        for (LetterTile* tile : LetterBoard::Instance()->LetterTiles())
            if (tile && tile->Active() && !tile->Found() && tile->WordIndex() >= 0)
                words[tile->WordIndex()].push_back(tile);
        std::vector<std::vector<glm::vec2>> paths;
        for (auto& [index, tiles] : words) {
            std::ranges::sort(tiles, {}, &LetterTile::CharPositionInWord);
            auto& points = paths.emplace_back();
            for (const LetterTile* tile : tiles)
                points.push_back(tile->GetObject().WorldPosition());
        }
        return paths;
    }
    // Every present tile can be traced only when it belongs to the word `guided` (-1: every tile).
    static int Misjudged(int guided) {
        int misjudged = 0;
        for (const LetterTile* tile : LetterBoard::Instance()->LetterTiles())
            if (tile && tile->Active() != (guided < 0 || tile->WordIndex() == guided)) ++misjudged;
        return misjudged;
    }
};

TEST_F(AutoSolveTest, TheLastWordEndsTheWaitSoTheOfferNeverComesWhileItsLettersFly) {
    StartPlayedOnSession();
    // A 3 × 3 board past its size's tutorial: its words but the last show the share of answer letters the
    // offer waits for.
    PlayerRecord().setTutorialBoardCompleted(9);
    GoHome();
    ASSERT_TRUE(OpenBoard(1002));
    Seconds(2.5f);
    CloseOpenPopups();
    for (auto words = WordsLeft(); words.size() > 1; words = WordsLeft()) {
        runner_->Swipe(words.front(), 1);
        Seconds(1.6f);
    }
    ASSERT_EQ(WordsLeft().size(), 1u);
    ASSERT_GE(WordGrid::Instance()->numberOfLettersDisplayed(), 5);

    // The wait runs out while the last word's letters are in the air.
    const float limit = static_cast<float>(SettingsRecord().getAutoSolverForSize(9));
    ASSERT_TRUE(Until([&] { return Game().SolveTimer() >= limit - 0.3f; }, static_cast<int>(limit * 25)));
    runner_->Swipe(WordsLeft().front(), 1);
    TutorialPopUp& tutorial = *Game().tutorialPopUp;
    bool offered = false;
    for (int frame = 0; frame < 60 && Current() == "game"; ++frame) {
        offered = offered || Game().autoSolveButtonGraphic->ActiveSelf() || TutorialShown();
        Frames(1);
    }
    EXPECT_FALSE(offered);
    EXPECT_EQ(Current(), "complete");
    // Nothing of the offer is left for the next introduction on the shared panel.
    EXPECT_FALSE(tutorial.tutorialAutoSolveGraphicObject->ActiveSelf());
}

// The restart lays every tile open again: the guide that follows must single out the restarted board's
// first word, not the one the old board had left, and point at its first cell.
TEST_F(AutoSolveTest, ARestartedBoardIsGuidedOnItsOwnTiles) {
    struct Case {
        const char* name;
        bool sizeTutorialDone;
        void (*restart)(UIScreenGame&);
    };
    const Case cases[] = {
        // In this order: the player record keeps the size tutorial's end from one run to the next.
        {"size tutorial restart", false, [](UIScreenGame& game) { game.OnResetClicked(); }},
        {"paid solve", true, [](UIScreenGame& game) { game.OnSolveAdPresented(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlayedOnSession();
        PlayerRecord().setTutorialBoardCompleted(9);
        if (c.sizeTutorialDone) PlayerRecord().setTutorialBoardCompleted(16);
        GoHome();
        ASSERT_TRUE(OpenBoard(2002));
        Seconds(2.5f);
        CloseOpenPopups();
        ASSERT_EQ(Game().IsMultiSizeTutorial(), !c.sizeTutorialDone);
        // The first word found, so the old board's tiles have fallen and its first word left is another.
        const auto words = WordsLeft();
        ASSERT_FALSE(words.empty());
        runner_->Swipe(words.front(), 1);
        Seconds(2.f);

        c.restart(Game());
        Frames(1);
        LetterBoard& board = *LetterBoard::Instance();
        const int guided = board.TutorialGetWordIndex();
        ASSERT_EQ(guided, 0);
        const LetterTile* first = nullptr;
        int misjudged = 0;
        for (const LetterTile* tile : board.LetterTiles()) {
            if (!tile) continue;
            const bool ofWord = tile->WordIndex() == guided;
            if (tile->Active() != ofWord) ++misjudged;
            if (ofWord && tile->CharPositionInWord() == 1) first = tile;
        }
        EXPECT_EQ(misjudged, 0);
        ASSERT_NE(first, nullptr);
        const Platform::Object& hand = Game().HandBoardTutorialObject->GetObject();
        EXPECT_TRUE(hand.ActiveSelf());
        EXPECT_LT(glm::distance(hand.WorldPosition(), first->GetObject().Parent()->WorldPosition()), 1.f);
        EndSession();
    }
}

// The side panel's hourly puzzle and the hourly board's way back start a level without showing the screen
// again: a size tutorial's flags leave with its board, and a size tutorial board reached so is guided.
TEST_F(AutoSolveTest, ALevelStartedFromTheGameScreenIsGuidedExactlyWhenItIsATutorialBoard) {
    StartPlayedOnSession();
    // The first board done, so the next is the first 3 × 3 board with its size tutorial.
    ASSERT_TRUE(OpenBoard(1000));
    SolveBoard();
    ASSERT_TRUE(Until([&] { return Current() == "game" && !Controller().IsAnimating(); }, 400));
    ASSERT_EQ(Gm().GameProgression().CurrentLevelID(), 1001);
    ASSERT_TRUE(Game().IsMultiSizeTutorial());
    const Platform::Object& hand = Game().HandBoardTutorialObject->GetObject();

    Gm().StartHourlyPuzzleFromGameScreen();
    Frames(2);
    EXPECT_FALSE(Game().IsMultiSizeTutorial());
    EXPECT_FALSE(hand.ActiveSelf());
    EXPECT_EQ(Misjudged(-1), 0);

    Game().OnBackToNormalLevelsClicked();
    Frames(2);
    ASSERT_EQ(Gm().GameProgression().CurrentLevelID(), 1001);
    EXPECT_TRUE(Game().IsMultiSizeTutorial());
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_TRUE(Game().TutorialAnimating());
    EXPECT_EQ(Misjudged(LetterBoard::Instance()->TutorialGetWordIndex()), 0);
}

} // namespace
} // namespace Morvane::Zandrel
