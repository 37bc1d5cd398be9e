// The picture tool stages what play reaches: each level's own board, the same drawn figures in every
// language, the home screen's running tournament and one pot count through the whole completion chain.
#include "EveryShot.h"
#include "puzzle/board/LetterTile.h"
#include "screens/MainHourlyPuzzleButton.h"
#include "screens/UIScreenMain.h"
#include "screens/UIScreenTournament.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Morvane::Zandrel {
namespace {

using Shots::Stage;

class StagingTest : public ::testing::Test {
protected:
    // The figures of every text shown on the screen on show, in the order the screen holds them.
    static std::string Figures() {
        std::string figures;
        for (const Platform::UIText* text :
             Stage::Controller().CurrentScreen()->GetObject().GetComponentsInChildren<Platform::UIText>())
            if (Shots::Seen(*text)) {
                for (char c : text->Text())
                    if (std::isdigit(static_cast<unsigned char>(c))) figures += c;
                figures += ' ';
            }
        return figures;
    }
};

TEST_F(StagingTest, LevelsOfOneSizeEachShowTheirOwnBoardUnderTheTutorialTheGameOpensOnThem) {
    Stage stage(Testing::TestStage());
    ASSERT_TRUE(stage.Ready());
    std::set<std::u16string> boards;
    const std::vector<std::string> ids = {"screen_game_5x5", "popup_tutorial_side_panel",
                                          "popup_tutorial_hint_board", "popup_tutorial_hint_word"};
    for (const std::string& id : ids) {
        ASSERT_NO_FATAL_FAILURE(Testing::TakeShot(stage, id));
        ASSERT_TRUE(LetterBoard::Exists());
        std::u16string letters;
        for (const LetterTile* tile : LetterBoard::Instance()->LetterTiles())
            if (tile) letters += tile->Letter();
        boards.insert(letters);
    }
    EXPECT_EQ(boards.size(), ids.size());
}

TEST_F(StagingTest, FiguresDrawnAtRandomAreTheSameInEveryLanguage) {
    std::vector<std::string> seen;
    for (const char* language : {"en", "de"}) {
        Stage stage(Testing::TestStage(language));
        ASSERT_TRUE(stage.Ready());
        std::string figures;
        // A board the player reaches by playing the ones before it, and two staged on their own.
        for (const char* id : {"screen_tutorial_level_2", "screen_game_5x5", "screen_tournament"}) {
            ASSERT_NO_FATAL_FAILURE(Testing::TakeShot(stage, id));
            figures += Figures() + "| ";
        }
        seen.push_back(figures);
    }
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(StagingTest, TheSolveOfferComesOverABoardWhoseGridShowsMostOfItsLetters) {
    Stage stage(Testing::TestStage());
    ASSERT_TRUE(stage.Ready());
    ASSERT_NO_FATAL_FAILURE(Testing::TakeShot(stage, "popup_tutorial_auto_solve"));
    ASSERT_TRUE(LetterBoard::Exists());
    const int width = LetterBoard::Instance()->CurrentBoardSize();
    EXPECT_GE(WordGrid::Instance()->numberOfLettersDisplayed(), static_cast<int>(width * width * 0.6f));
    // The tutorial makes room under the board by shrinking its tiles; the found words' tiles, standing in
    // the answer slots, keep their places side by side.
    std::vector<std::array<glm::vec2, 4>> found;
    for (const LetterTile* tile : LetterBoard::Instance()->LetterTiles())
        if (tile && tile->Found() && tile->GetObject().ActiveInHierarchy())
            found.push_back(tile->GetObject().WorldCorners());
    ASSERT_GE(found.size(), 2U);
    for (std::size_t a = 0; a < found.size(); ++a)
        for (std::size_t b = a + 1; b < found.size(); ++b) {
            const glm::vec2 low = glm::max(found[a][0], found[b][0]),
                            high = glm::min(found[a][2], found[b][2]);
            EXPECT_FALSE(high.x - low.x > 2.f && high.y - low.y > 2.f)
                << "two found letters overlap in the slots";
        }
}

// One player's story: the bulb's tutorial and the solve offer come on one first visit of a board, before
// the pots are there, and a player further on finds that board in the level list.
TEST_F(StagingTest, TheFirstBoardsTutorialsComeOverTheBoardsTheLevelListKeeps) {
    Stage stage(Testing::TestStage());
    ASSERT_TRUE(stage.Ready());
    const auto letters = [] {
        std::u16string all;
        for (const LetterTile* tile : LetterBoard::Instance()->LetterTiles())
            if (tile) all += tile->Letter();
        std::ranges::sort(all);
        return all;
    };
    const auto pots = [&stage] {
        auto* game = stage.ScreenAs<UIScreenGame>(UIScreenController::GameScreenId);
        return game && ((game->wordPotButton && game->wordPotButton->ActiveInHierarchy()) ||
                        (game->hiddenCoinPotButton && game->hiddenCoinPotButton->ActiveInHierarchy()));
    };
    ASSERT_NO_FATAL_FAILURE(Testing::TakeShot(stage, "popup_tutorial_hint"));
    const int level = Stage::Gm().GameProgression().CurrentLevelID();
    const std::u16string board = letters();
    EXPECT_FALSE(pots());
    ASSERT_NO_FATAL_FAILURE(Testing::TakeShot(stage, "popup_tutorial_auto_solve"));
    EXPECT_EQ(Stage::Gm().GameProgression().CurrentLevelID(), level);
    EXPECT_EQ(letters(), board);
    EXPECT_FALSE(pots());
    ASSERT_NO_FATAL_FAILURE(Testing::TakeShot(stage, "screen_category_levels"));
    const auto kept = Stage::Gm().GameProgression().GetBoardStateOfLevel(level);
    ASSERT_TRUE(kept);
    std::u16string listed;
    for (char16_t letter : kept->tileLetters)
        if (letter != 0) listed += letter;
    std::ranges::sort(listed);
    EXPECT_EQ(listed, board);
}

// The home screen, its settings menu, the popups over it and the tournament screen show one moment of one
// player: the same coins, the same hourly count and, to the minute, the same time left in the tournament.
TEST_F(StagingTest, TheHomeWhatOpensOverItAndTheTournamentShowOneMoment) {
    const auto seconds = [](const std::string& clock) {
        int h = 0, m = 0, sec = 0;
        EXPECT_EQ(std::sscanf(clock.c_str(), "%d:%d:%d", &h, &m, &sec), 3) << clock;
        return (h * 60 + m) * 60 + sec;
    };
    std::vector<int> left;
    std::set<std::string> pills;
    std::set<int> coins;
    for (const char* id : {"screen_main", "menu_settings", "popup_store", "popup_special_offer",
                           "popup_cross_promotion", "screen_tournament"}) {
        Stage stage(Testing::TestStage());
        ASSERT_TRUE(stage.Ready());
        ASSERT_NO_FATAL_FAILURE(Testing::TakeShot(stage, id));
        coins.insert(Stage::PlayerRecord().HardCurrencyBalance());
        if (const auto* tournament =
                stage.ScreenAs<UIScreenTournament>(UIScreenController::TournamentScreenId);
            stage.Current() == UIScreenController::TournamentScreenId) {
            ASSERT_TRUE(tournament && tournament->tournamentTimeRemainingField);
            left.push_back(seconds(tournament->tournamentTimeRemainingField->Text()));
            continue;
        }
        const auto* home = stage.ScreenAs<UIScreenMain>(UIScreenController::MainScreenId);
        ASSERT_TRUE(home && home->tournamentTimerText && home->hourlyButton);
        left.push_back(seconds(home->tournamentTimerText->Text()));
        pills.insert(
            home->hourlyButton->GetComponentInChildren<MainHourlyPuzzleButton>(true)->timeText->Text());
    }
    EXPECT_LE(std::ranges::max(left) - std::ranges::min(left), 60) << ::testing::PrintToString(left);
    EXPECT_EQ(pills.size(), 1U) << ::testing::PrintToString(pills);
    EXPECT_EQ(coins.size(), 1U) << ::testing::PrintToString(coins);
}

TEST_F(StagingTest, HomeShowsTheRunningTournament) {
    Stage stage(Testing::TestStage());
    ASSERT_TRUE(stage.Ready());
    ASSERT_NO_FATAL_FAILURE(Testing::TakeShot(stage, "screen_main"));
    const auto* home = stage.ScreenAs<UIScreenMain>(UIScreenController::MainScreenId);
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->tournamentButton && home->tournamentTimerText);
    EXPECT_TRUE(home->tournamentButton->ActiveInHierarchy());
    EXPECT_NE(home->tournamentTimerText->Text().find(':'), std::string::npos)
        << home->tournamentTimerText->Text();
}

// Each stage of the chain in a game of its own, as the pictures are taken.
TEST_F(StagingTest, TheCompletionChainCountsTheSameBonusWordsFromItsTitleToThePacksReward) {
    std::vector<std::string> counts;
    for (const char* id : {"screen_complete_title", "screen_complete_pack_reward"}) {
        Stage stage(Testing::TestStage());
        ASSERT_TRUE(stage.Ready());
        ASSERT_NO_FATAL_FAILURE(Testing::TakeShot(stage, id));
        const auto* screen = stage.ScreenAs<UIScreenCompleteOverlay>(UIScreenController::CompleteScreenId);
        ASSERT_TRUE(screen && screen->potWordsFoundText);
        counts.push_back(screen->potWordsFoundText->Text());
    }
    EXPECT_EQ(counts[0], counts[1]);
}

} // namespace
} // namespace Morvane::Zandrel
