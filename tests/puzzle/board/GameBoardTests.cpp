// The board and the answer grid driven by the real game manager on the shipped content.
#include "BoardHarness.h"
#include "game/GameFixture.h"
#include "game/GameManager.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "puzzle/model/Level.h"

#include <algorithm>
#include <map>

namespace Morvane::Zandrel::Testing {
namespace {

class GameBoard : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        GameManager::ClearFatalErrorForTesting();
        gm_ = &engine_->Canvas().CreateChild("GameManager").AddComponent<GameManager>();
        engine_->Frame(1.f / 60.f);
        gm_->Init();
        ASSERT_TRUE(gm_->Initialized());
        // Before any screen, as the screen controller has it done.
        gm_->SubscribeToDelegates();
        // Past the tutorials, so levels play as any later level does.
        for (int cells : {4, 9, 16, 25, 36, 49, 64, 81, 100})
            gm_->PlayerInfo().setTutorialBoardCompleted(cells);
        gm_->PlayerInfo().SetWordPotTutorialCompleted(true);
        h_ = std::make_unique<BoardHarness>(engine_.get(), false);
    }
    void TearDown() override {
        h_.reset();
        GameFixture::TearDown();
    }
    void Start(int levelID, int seed = 5) {
        gm_->StartLevel(levelID, false, seed);
        ASSERT_TRUE(gm_->ActiveBoardState());
        h_->Show(*gm_->ActiveBoardState());
    }
    // The cells of board word w in letter order, from the tiles' labels.
    std::vector<int> CellsOf(int w) const {
        std::map<int, int> byPosition;
        for (const LetterTile* t : h_->board->LetterTiles())
            if (t && !t->Found() && t->WordIndex() == w) byPosition[t->CharPositionInWord()] = t->TileIndex();
        std::vector<int> cells;
        for (auto [p, k] : byPosition)
            cells.push_back(k);
        return cells;
    }

    GameManager* gm_ = nullptr;
    std::unique_ptr<BoardHarness> h_;
};

TEST_F(GameBoard, TwoWordsInFlightAreSavedOnceTheirTilesHaveSettled) {
    Start(6001);
    const BoardState& state = *gm_->ActiveBoardState();
    ASSERT_GE(state.words.size(), 5u) << state.wordBoardSize;
    h_->Trace(CellsOf(0));
    h_->Trace(CellsOf(1));
    EXPECT_TRUE(gm_->AnimatingWord());
    h_->Run(2.5f);
    EXPECT_FALSE(gm_->AnimatingWord());
    EXPECT_EQ(gm_->WordsInFlight(), 0);
    const BoardState& after = *gm_->ActiveBoardState();
    EXPECT_TRUE(after.foundWords[0]);
    EXPECT_TRUE(after.foundWords[1]);
    // The saved cells are the board's cells after the fall.
    const auto& tiles = h_->board->LetterTiles();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        if (!tiles[k]) continue;
        EXPECT_EQ(after.tileStates[k],
                  tiles[k]->Found() ? BoardState::TileState::Found : BoardState::TileState::UsedButNotFound);
        EXPECT_EQ(after.tileLetters[k], tiles[k]->Letter());
        EXPECT_EQ(after.WordIndex[k], tiles[k]->WordIndex());
    }
    // The rest of the board still plays to the end.
    for (int w = 2; w < static_cast<int>(after.words.size()); ++w) {
        h_->Trace(CellsOf(w));
        h_->Run(2.5f);
    }
    EXPECT_TRUE(h_->board->LevelCompleted());
}

// The save made when the first of two words lands, with the second still flying, reads back as a board whose
// tiles match its unfound words, so a run stopped right then resumes on it instead of rebuilding the level.
TEST_F(GameBoard, ASaveWithAWordStillFlyingMatchesItsTiles) {
    Start(6001);
    h_->Trace(CellsOf(0));
    h_->Trace(CellsOf(1));
    for (int frame = 0; frame < 300 && gm_->WordsInFlight() > 1; ++frame)
        h_->Run(1.f / 60.f);
    ASSERT_EQ(gm_->WordsInFlight(), 1);
    const auto saved = gm_->GameProgression().GetBoardStateOfLevel(6001);
    ASSERT_TRUE(saved);
    int unfoundLetters = 0, tilesInPlay = 0;
    for (std::size_t w = 0; w < saved->words.size(); ++w)
        if (!saved->foundWords[w]) unfoundLetters += static_cast<int>(saved->words[w].size());
    for (const auto state : saved->tileStates)
        if (state == BoardState::TileState::UsedButNotFound) ++tilesInPlay;
    EXPECT_EQ(tilesInPlay, unfoundLetters);
}

TEST_F(GameBoard, BonusWordsAndCoinsFollowTheLevelAndThePlayer) {
    const Level& level = *gm_->GetLevelInfo(2002);
    ASSERT_GT(level.MaxNumberHiddenCoins(), 0);
    ASSERT_GT(level.MaxNumberHiddenWords(), 0);
    gm_->PlayerInfo().SetWordPotTutorialCompleted(false);
    Start(2002);
    EXPECT_FALSE(h_->board->PotEnabled());
    const auto coins = [&] {
        const auto& tiles = h_->board->LetterTiles();
        return std::count_if(tiles.begin(), tiles.end(),
                             [](const LetterTile* t) { return t && t->HiddenCoinShown(); });
    };
    EXPECT_EQ(coins(), level.MaxNumberHiddenCoins());

    gm_->PlayerInfo().SetWordPotTutorialCompleted(true);
    Start(2002);
    EXPECT_TRUE(h_->board->PotEnabled());
    // A finished level shows no coins and takes no bonus words.
    const BoardState state = *gm_->ActiveBoardState();
    gm_->GameProgression().OnBoardStateCompleted(state.wordBoardId);
    ASSERT_TRUE(gm_->GameProgression().IsLevelComplete(2002));
    h_->Show(state);
    EXPECT_FALSE(h_->board->PotEnabled());
    EXPECT_EQ(coins(), 0);
}

// The generator's boards open up as words are found, in board order; every coin on a found tile is paid.
TEST_F(GameBoard, CoinsOnFoundTilesArePaidIntoThePot) {
    Start(6001);
    const auto& tiles = h_->board->LetterTiles();
    const auto shown = [&] {
        return std::count_if(tiles.begin(), tiles.end(),
                             [](const LetterTile* t) { return t && t->HiddenCoinShown(); });
    };
    const auto coins = shown();
    ASSERT_EQ(coins, gm_->GetLevelInfo(6001)->MaxNumberHiddenCoins());
    const int words = static_cast<int>(h_->board->CurrentWords().size());
    for (int w = 0; w < words; ++w) {
        h_->Trace(CellsOf(w));
        h_->Run(2.5f);
    }
    ASSERT_TRUE(h_->board->LevelCompleted());
    EXPECT_EQ(gm_->ActiveBoardState()->hiddenCoinsFound, coins);
    EXPECT_EQ(shown(), 0);
}

// An answer grid that lost a word cannot fly it, yet the word counts: the tiles fall (or the board completes)
// without the flight, and the back buttons are not held by a landing that never comes.
class WordNotOnGrid : public GameBoard, public ::testing::WithParamInterface<bool> {};

TEST_P(WordNotOnGrid, PlayGoesOnWithoutTheFlight) {
    const bool lastWord = GetParam();
    Start(6001);
    const int words = static_cast<int>(gm_->ActiveBoardState()->words.size());
    const int lost = lastWord ? words - 1 : 0;
    BoardState gridState = *gm_->ActiveBoardState();
    gridState.words[static_cast<std::size_t>(lost)] = u"NOTONTHEGRID";
    h_->grid->Setup(gridState);
    for (int w = 0; w <= lost; ++w) {
        h_->Trace(CellsOf(w));
        h_->Run(2.5f);
    }
    EXPECT_FALSE(gm_->AnimatingWord());
    EXPECT_EQ(gm_->WordsInFlight(), 0);
    if (lastWord) {
        EXPECT_TRUE(gm_->GameProgression().IsLevelComplete(6001));
        return;
    }
    const auto saved = gm_->GameProgression().GetBoardStateOfLevel(6001);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->foundWords[0]);
    // The found tiles left the board's lines: the next word still traces along its labels.
    h_->Trace(CellsOf(1));
    h_->Run(2.5f);
    EXPECT_TRUE(gm_->ActiveBoardState()->foundWords[1]);
}

INSTANTIATE_TEST_SUITE_P(FirstAndLast, WordNotOnGrid, ::testing::Bool());

// A flight ends with its board: once the board is restarted, set up anew or gone with its scene, the letters
// still in the air never land on it, and the back buttons are free at once.
struct FlightEnd {
    const char* name;
    void (*end)(GameManager&, BoardHarness&);
};
void PrintTo(const FlightEnd& e, std::ostream* os) {
    *os << e.name;
}

class FlightsEndWithTheirBoard : public GameBoard, public ::testing::WithParamInterface<FlightEnd> {};

TEST_P(FlightsEndWithTheirBoard, AndTheirLandingsNeverRun) {
    Start(6001);
    int relocations = 0;
    auto counted = gm_->OnBoardRelocationFinished.Connect([&] { ++relocations; });
    h_->Trace(CellsOf(0));
    ASSERT_EQ(gm_->WordsInFlight(), 1);
    GetParam().end(*gm_, *h_);
    h_->Run(1.f / 60.f);
    EXPECT_EQ(gm_->WordsInFlight(), 0);
    EXPECT_FALSE(gm_->AnimatingWord());
    // The answer grid flies the letters on; their landing finds no flight.
    h_->Run(2.5f);
    EXPECT_EQ(relocations, 0);
    EXPECT_FALSE(gm_->AnimatingWord());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, FlightsEndWithTheirBoard,
    ::testing::Values(FlightEnd{"Restart", [](GameManager& gm, BoardHarness&) { gm.RestartBoard(false); }},
                      FlightEnd{"SetUpAnew", [](GameManager& gm,
                                                BoardHarness& h) { h.board->Setup(*gm.ActiveBoardState()); }},
                      FlightEnd{"BoardGone",
                                [](GameManager&, BoardHarness& h) { h.board->GetObject().Destroy(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Bonus words on a level that takes seven: the seventh is accepted, an eighth finds the pot full, a repeat is
// already in it; a level word traced again never counts as a bonus word.
TEST_F(GameBoard, BonusWordsFillThePotUpToTheLevelsLimit) {
    gm_->GameProgression().SetCurrentLevelID(6001);
    ASSERT_EQ(gm_->GetLevelInfo(6001)->MaxNumberHiddenWords(), 7);
    BoardState s = MakeBoard({"CATQ", "DOGX", "ZZZZ", "QQQQ"}, {"ZZZZ"}, {{8, 9, 10, 11}});
    s.wordBoardId = "06001";
    s.potWords = {u"ONE", u"TWO", u"THREE", u"FOUR", u"FIVE", u"SIX"};
    std::vector<bool> refusals;
    std::vector<std::u16string> accepted;
    auto full = LetterBoard::OnWordPotAlreadyFound.Connect([&](bool isFull) { refusals.push_back(isFull); });
    auto pot = LetterBoard::OnWordPotFound.Connect(
        [&](const std::u16string& word, const std::vector<LetterTile*>&) { accepted.push_back(word); });
    h_->Show(s);
    ASSERT_TRUE(h_->board->PotEnabled());
    h_->Trace({0, 1, 2});
    h_->Trace({4, 5, 6});
    h_->Trace({0, 1, 2});
    EXPECT_EQ(accepted, (std::vector<std::u16string>{u"CAT"}));
    EXPECT_EQ(refusals, (std::vector<bool>{true, false}));
    EXPECT_EQ(h_->board->PotWords().size(), 7u);
}

} // namespace
} // namespace Morvane::Zandrel::Testing
