/*
 * Checks the game screen's decisions, the picture sent when asking for help, and the recovery from
 * a board that fails its check. The decisions and the picture steps are plain functions, called
 * with made-up facts and images and no running screen. The picture takes shape in stages: blocks
 * are cut from a capture, scaled to fit and centred on a background. The broken board instead runs
 * through the whole game flow, with its state spoilt between starting the level and showing the
 * screen.
 */
#include "screens/UIScreenGame.h"

#include "game/records/Settings.h"
#include "platform/core/Resources.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/model/Level.h"
#include "screens/AskForHelpPicture.h"
#include "screens/FlowFixture.h"

#include <gtest/gtest.h>

namespace Morvane::Zandrel {
namespace {

using Step = AfterShowingStep;

// A player past every introduction, on an ordinary level, with nothing due: the chain ends at the
// cross-promotion check.
AfterShowingFacts Settled() {
    AfterShowingFacts f;
    // The values lie clear of the limits, such as a balance of 1000 against the free coins limit
    // of 50. A new rule in the chain needs its settled value here, or it may act in unrelated
    // cases.
    f.position = 60;
    f.wordPotDone = f.hiddenCoinsDone = f.sideModalDone = true;
    f.powerUpDone[0] = f.powerUpDone[1] = f.powerUpDone[2] = true;
    f.sideModalEnabled = true;
    f.rateUsDone = true;
    f.freeCoinsDone = true;
    f.sessions = 5;
    f.balance = 1000;
    return f;
}

struct ChainCase {
    const char* name;
    void (*change)(AfterShowingFacts&);
    Step expected;
};

// A row changes a fresh settled player. Rows that make several rules due at once check their
// order; rows that end at CrossPromotion check that a rule stays quiet.
const ChainCase kChain[] = {
    {"settled", [](AfterShowingFacts&) {}, Step::CrossPromotion},
    {"board tutorial wins over everything",
     [](AfterShowingFacts& f) {
         f.boardTutorial = true;
         f.wordPotDone = false;
         f.freeCoinsDone = false;
     },
     Step::BoardTutorial},
    {"hourly runs nothing",
     [](AfterShowingFacts& f) {
         f.hourly = true;
         f.wordPotDone = false;
     },
     Step::Nothing},
    {"word pot before rate us",
     [](AfterShowingFacts& f) {
         f.wordPotDone = false;
         f.rateUsDone = false;
         f.rateUsTimePassed = true;
         f.boardsPlayed = 50;
         f.boardsPlayedToday = 5;
     },
     Step::WordPotTutorial},
    {"word pot waits for its position",
     [](AfterShowingFacts& f) {
         // Position 3 is below the word pot's first board, 4, but past the hint's, 2, so the chain
         // moves on to the hint.
         f.position = 3;
         f.wordPotDone = false;
         f.powerUpDone[0] = false;
     },
     Step::HintTutorial},
    {"hidden coins only on a level that has them",
     [](AfterShowingFacts& f) {
         f.hiddenCoinsDone = false;
         f.maxHiddenCoins = 2;
     },
     Step::HiddenCoinsTutorial},
    {"board hint before word hint", [](AfterShowingFacts& f) { f.powerUpDone[1] = f.powerUpDone[2] = false; },
     Step::HintBoardTutorial},
    {"side panel only when switched on",
     [](AfterShowingFacts& f) {
         f.sideModalDone = false;
         f.sideModalEnabled = false;
     },
     Step::CrossPromotion},
    {"rate us due",
     [](AfterShowingFacts& f) {
         f.rateUsDone = false;
         f.rateUsTimePassed = true;
         f.boardsPlayed = 9;
         f.boardsPlayedToday = 3;
     },
     Step::RateUs},
    {"two boards today are not enough for rate us",
     [](AfterShowingFacts& f) {
         f.rateUsDone = false;
         f.rateUsTimePassed = true;
         f.boardsPlayed = 50;
         // With 50 boards in all, today's count alone decides: 2 is too few, while 3 is enough in
         // the row above.
         f.boardsPlayedToday = 2;
     },
     Step::CrossPromotion},
    {"daily reward from the second session",
     [](AfterShowingFacts& f) {
         f.dailyRewardDue = f.rewardAdReady = true;
         f.sessions = 2;
     },
     Step::DailyReward},
    {"no daily reward in the first session",
     [](AfterShowingFacts& f) {
         f.dailyRewardDue = f.rewardAdReady = true;
         f.sessions = 1;
     },
     Step::CrossPromotion},
    {"free coins while poor and early",
     [](AfterShowingFacts& f) {
         f.freeCoinsDone = false;
         f.balance = 10;
     },
     Step::FreeCoins},
};

TEST(AfterShowingChain, FirstRuleThatAppliesActs) {
    const Settings settings; // firstBoardWordPot 4, firstBoardHint 2, rate us after 8 boards, free coins < 50
    for (const ChainCase& c : kChain) {
        AfterShowingFacts f = Settled();
        c.change(f);
        EXPECT_EQ(UIScreenGame::DecideAfterShowing(f, settings), c.expected) << c.name;
    }
}

// A variation that would reach a hundred is dropped, not clamped: 99.8 x 1.005 = 100.299 shows
// 99.8, while 99.8 x 1.002 = 99.9996 is kept. An unvaried 100 stays 100.
TEST(RatioLine, VariedRatioStaysBelowAHundred) {
    const struct {
        float ratio, variation, shown;
    } cases[] = {
        {99.8f, 0.995f, 99.8f * 0.995f}, {99.8f, 1.005f, 99.8f}, {99.8f, 1.002f, 99.8f * 1.002f},
        {100.f, 0.995f, 99.5f},          {100.f, 1.f, 100.f},    {50.f, 1.005f, 50.25f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(UIScreenGame::ShownRatio(c.ratio, c.variation), c.shown)
            << c.ratio << " x " << c.variation;
}

// Width is scaled to 480 unless the height would pass 700: 900 x 1240 gives 480 x 661, but 300 x
// 1400 would become 2240 high, so it is halved to 150 x 700. The offsets centre the result in 600
// x 900: (900 - 661) / 2 = 119, rounded down.
TEST(AskForHelpPicture, GridAndBoardFitTheSharedPicture) {
    EXPECT_EQ(FitAskForHelpPicture(900, 1240), glm::ivec2(480, 661));
    EXPECT_EQ(FitAskForHelpPicture(900, 300), glm::ivec2(480, 160));
    EXPECT_EQ(FitAskForHelpPicture(300, 1400), glm::ivec2(150, 700));
    EXPECT_EQ(AskForHelpOffsets(480, 661), glm::ivec2(60, 119));
}

Platform::Image Filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Platform::Image image{w, h, {}};
    for (int i = 0; i < w * h; ++i)
        image.rgba.insert(image.rgba.end(), {r, g, b, 255});
    return image;
}

TEST(AskForHelpPicture, BlocksAreCutFromTheCaptureAndCentredOnTheBackground) {
    // A capture 1000 wide: red where the grid lies (rows 1500..1800 from the bottom), blue where the board
    // lies (rows 300..1200).
    Platform::Image capture = Filled(1000, 1920, 0, 0, 0);
    for (int y = 0; y < 1920; ++y) {
        // Image rows run from the top, while the blocks' screen positions count from the bottom.
        const int fromBottom = 1919 - y;
        const bool grid = fromBottom >= 1500 && fromBottom < 1800;
        const bool board = fromBottom >= 300 && fromBottom < 1200;
        for (int x = 0; x < 1000; ++x) {
            std::uint8_t* p = &capture.rgba[(static_cast<std::size_t>(y) * 1000 + x) * 4];
            if (grid) p[0] = 255;
            if (board) p[2] = 255;
        }
    }
    AskForHelpBlocks blocks;
    blocks.gridSize = {900.f, 300.f};
    blocks.boardSize = {900.f, 900.f};
    // The grid's position is its middle (1500 to 1800), the board's its top edge (300 to 1200).
    blocks.gridScreenY = 1650.f;
    blocks.boardScreenY = 1200.f;
    const Platform::Image cut = CutAskForHelpBlocks(capture, blocks);
    ASSERT_EQ(cut.width, 900);
    ASSERT_EQ(cut.height, 1240);
    // Subtracting from 1239 turns a height above the bottom edge into a row. The grid starts 20
    // above the 900 high board, so its middle is at 900 + 20 + 150.
    EXPECT_EQ(cut.Pixel(450, 1239 - 450), 0x0000ffffu);              // board, bottom part
    EXPECT_EQ(cut.Pixel(450, 1239 - (900 + 20 + 150)), 0xff0000ffu); // grid, above

    // The cut lands as 480 x 661 at about (60, 119), so (10, 10) lies outside it. Row 600 maps
    // back to about row 902 of the cut, in the board, and row 170 to about row 96, in the grid.
    const Platform::Image result =
        ComposeAskForHelpPicture(cut, PlainAskForHelpBackground({0.f, 1.f, 0.f, 1.f}));
    ASSERT_EQ(result.width, 600);
    ASSERT_EQ(result.height, 900);
    EXPECT_EQ(result.Pixel(10, 10), 0x00ff00ffu);   // background outside the picture
    EXPECT_EQ(result.Pixel(300, 600), 0x0000ffffu); // board in the lower half
    EXPECT_EQ(result.Pixel(300, 170), 0xff0000ffu); // grid near the top
}

TEST(AskForHelpPicture, TheBackgroundIsTheLanguagesPictureOrElseThePlainGround) {
    const auto previousRoot = Platform::Resources::Root();
    Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
    const glm::vec4 green{0.f, 1.f, 0.f, 1.f};
    const Platform::Image german = AskForHelpBackground("de", green);
    const Platform::Image none = AskForHelpBackground("xx", green);
    // The root is shared by the whole process, so it is put back before the first ASSERT, which
    // could leave the test early.
    Platform::Resources::SetRoot(previousRoot);
    ASSERT_EQ(german.width, 600);
    ASSERT_EQ(german.height, 900);
    EXPECT_NE(german.Pixel(300, 450), 0x00ff00ffu);
    EXPECT_EQ(german.Pixel(300, 450) & 0xffu, 0xffu) << "the picture is opaque";
    ASSERT_EQ(none.width, 600);
    EXPECT_EQ(none.Pixel(300, 450), 0x00ff00ffu);
}

// A board that fails its check at set-up is restarted once the screen has set it up, with a new board; when
// none can be made the screen says so and keeps standing.
struct BrokenBoardCase {
    const char* name;
    bool newBoardPossible;
};

class BrokenBoard : public Testing::FlowFixture, public ::testing::WithParamInterface<BrokenBoardCase> {};

TEST_P(BrokenBoard, IsRestartedAfterTheScreensSetUp) {
    PlayerRecord().setTutorialBoardCompleted(4);
    PlayerRecord().SetWordPotTutorialCompleted(true);
    ShowAndSettle("main");
    const int id = PackAt(0).GetLevels().at(3).LevelID();
    Gm().StartLevel(id, false, -1);
    ASSERT_TRUE(Gm().ActiveBoardState());
    // Its tiles are lost: fewer tiles than letters still to find.
    auto& states = Gm().ActiveBoardState()->tileStates;
    // This has to come after StartLevel, which makes the state, and before Show, whose set-up
    // checks it.
    std::fill(states.begin(), states.end(), BoardState::TileState::NotUsed);
    // The size changes after the first board was made, so it affects the restart alone.
    if (!GetParam().newBoardPossible) {
        // No word-length combinations for a board this size.
        Gm().GetLevelInfo(id)->SetWidth(11);
        Gm().GetLevelInfo(id)->SetHeight(11);
    }
    Controller().Show("game", false, false, {}, {});
    runner_->RunFor(2.0);
    EXPECT_EQ(Current(), "game");
    // One entry means the restart did not run into the same failed check again.
    EXPECT_EQ(CountLogged("LetterTilesCounterCheck"), 1);
    const LetterBoard& board = *LetterBoard::Instance();
    EXPECT_FALSE(board.RestartPending());
    if (GetParam().newBoardPossible) {
        ASSERT_TRUE(Gm().ActiveBoardState());
        // Fetched anew, because the restart replaces the board state and the earlier reference
        // must not be used any more.
        const auto& now = Gm().ActiveBoardState()->tileStates;
        const auto tiles = std::count(now.begin(), now.end(), BoardState::TileState::UsedButNotFound);
        // Null entries are places without a tile; the rest must match the letters still to find in
        // the new state.
        EXPECT_EQ(std::count_if(board.LetterTiles().begin(), board.LetterTiles().end(),
                                [](const LetterTile* t) { return t != nullptr; }),
                  tiles);
        EXPECT_FALSE(Logged("ActiveBoardNull"));
    } else {
        EXPECT_FALSE(Gm().ActiveBoardState());
        EXPECT_TRUE(Logged("NoCombinations"));
        EXPECT_TRUE(Logged("ActiveBoardNull"));
    }
}

// The names become part of the test names, so they may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(NewBoard, BrokenBoard,
                         ::testing::Values(BrokenBoardCase{"Made", true},
                                           BrokenBoardCase{"Impossible", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Morvane::Zandrel
