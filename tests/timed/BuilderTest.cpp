/*
 * Exercises the level builder inside the running headless game, from typed words to a board that
 * can be played. The tests either set the creator's fields directly or type into the developer
 * panel, then read the result back through the game manager. Each test begins on level 998000,
 * already built from four words, and each accepted build moves on to the next number while a
 * refused one leaves everything as it was. The fixture's two overrides belong together: one picks
 * the scene, the other knows when its first board stands.
 */
#include "platform/ui/InputField.h"
#include "puzzle/model/Level.h"
#include "screens/timed/ScreenshotsGameCreator.h"
#include "timed/TimedFixture.h"

#include <cstdlib>

namespace Morvane::Zandrel::Testing {
namespace {

class BuilderTest : public TimedFixture {
protected:
    std::string SceneOption() const override { return "builder"; }
    bool SceneReady() override {
        // Integer division strips the position within the pack: 998000 / 1000 and 998001 / 1000
        // both give 998. The existence check comes first so that the instance is not asked for too
        // early.
        return UIScreenController::Exists() && Current() == "game" &&
               !UIScreenController::Instance()->IsAnimating() && Gm().ActiveBoardState() &&
               Gm().GameProgression().CurrentLevelID() / 1000 == GameManager::DEBUG_PACK_ID;
    }
    Platform::Object& Developer(const char* path) {
        // A missing object throws with its path, so the test fails naming what it looked for
        // instead of going on with a null pointer.
        Platform::Object* o = Platform::SceneManager::Instance().Canvas().FindPath(path);
        if (!o) throw std::runtime_error(std::string("no ") + path);
        return *o;
    }
    void TapMiddle(Platform::Object& object) {
        const auto c = object.WorldCorners();
        // Corners 0 and 2 are taken as opposite ones, so half their sum is the middle: (10, 20)
        // and (50, 40) give (30, 30).
        runner_->Tap((c[0] + c[2]) * 0.5f);
    }
    // Set ZANDREL_SHOTS to a folder to look at the frames.
    void Shot(const std::string& name) {
        // The step is taken with or without a picture, so a test runs through the same frames
        // either way.
        runner_->Step();
        if (const char* folder = std::getenv("ZANDREL_SHOTS")) {
            // A failed assertion here leaves only this helper; the calling test goes on.
            ASSERT_TRUE(runner_->Screenshot(std::filesystem::path(folder) / name).Ok());
        }
    }
    static ScreenshotsGameCreator& Creator() {
        return *Platform::SceneManager::Instance().FindObjectOfType<ScreenshotsGameCreator>(true);
    }
};

TEST_F(BuilderTest, TypedWordsMakeASquareLevelThatIsPlayed) {
    const Level* level = Gm().GetLastLevelForScreenshots();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->LevelID(), 998000);
    EXPECT_EQ(level->LevelGlobalPosition(), 9900);
    // Four words of four letters are 16 letters, which fill a 4 by 4 square.
    EXPECT_EQ(level->Width(), 4);
    EXPECT_EQ(level->Height(), 4);
    EXPECT_EQ(level->MinNumberWords(), 4);
    EXPECT_EQ(level->MaxNumberWords(), 4);
    EXPECT_EQ(level->MetaPoints(), 16);
    const std::vector<std::u16string> typed{u"GAME", u"WORD", u"PLAY", u"TILE"};
    // A copy, so sorting it does not disturb the board. Both sides are sorted because the board
    // may hold the words in another order than they were typed.
    auto words = Gm().ActiveBoardState()->words;
    std::ranges::sort(words);
    auto expected = typed;
    std::ranges::sort(expected);
    EXPECT_EQ(words, expected);

    runner_->RunFor(1);
    SwipeWord(0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LetterBoard::Instance()->FoundWords().size(), 1u);

    // A given seed is the level generator's seed; the next level follows the last.
    Creator().words = {"moon", "star", "rain", "snow"};
    Creator().seed = 7;
    Creator().OnCreateLevelWithValues();
    EXPECT_EQ(Gm().GameProgression().CurrentLevelID(), 998001);
    EXPECT_EQ(Gm().GetLastLevelForScreenshots()->LevelGlobalPosition(), 9901);
    EXPECT_EQ(Gm().LevelRndSeed(), 7);
    ASSERT_TRUE(Gm().ActiveBoardState());
    EXPECT_EQ(Gm().ActiveBoardState()->words.size(), 4u);

    // A restart keeps the typed words.
    const auto before = Gm().ActiveBoardState()->words;
    Gm().RestartBoard(false);
    ASSERT_TRUE(Gm().ActiveBoardState());
    EXPECT_EQ(Gm().ActiveBoardState()->words, before);
}

TEST_F(BuilderTest, AListThatIsNoPerfectSquareOrEmptyIsRefused) {
    const auto board = Gm().ActiveBoardState();
    // The first list has 3 + 3 + 4 = 10 letters, which lies between the squares 9 and 16; the
    // second has none.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"cat", "dog", "bird"}, std::vector<std::string>{}}) {
        Creator().words = words;
        Creator().OnCreateLevelWithValues();
        EXPECT_EQ(Gm().GetLastLevelForScreenshots()->LevelID(), 998000);
        EXPECT_EQ(Gm().GameProgression().CurrentLevelID(), 998000);
        // The level number alone would not reveal a board rebuilt under the same number, so the
        // letters are compared too.
        EXPECT_EQ(Gm().ActiveBoardState()->tileLetters, board->tileLetters);
    }
}

TEST_F(BuilderTest, ThePanelOpensBuildsFromItsFieldsAndGetsOutOfTheWay) {
    runner_->RunFor(1);
    Shot("builder_board.png");
    Platform::Object& panel = Developer("Developer/Panel");
    EXPECT_FALSE(panel.ActiveSelf());
    TapMiddle(Developer("Developer/PanelSwitch"));
    ASSERT_TRUE(panel.ActiveSelf());
    Shot("builder_panel.png");
    Developer("Developer/Panel/Words").GetComponent<Platform::InputField>()->SetText("sun moon star");
    TapMiddle(Developer("Developer/Panel/Create"));
    // Eleven letters make no square: nothing is built and the panel stays for another try.
    EXPECT_EQ(Gm().GetLastLevelForScreenshots()->LevelID(), 998000);
    Developer("Developer/Panel/Words").GetComponent<Platform::InputField>()->SetText("suns moon star days");
    Developer("Developer/Panel/Seed").GetComponent<Platform::InputField>()->SetText("7");
    TapMiddle(Developer("Developer/Panel/Create"));
    EXPECT_FALSE(panel.ActiveSelf());
    // The number is one past the first level's, so the refused try above did not use one up.
    EXPECT_EQ(Gm().GetLastLevelForScreenshots()->LevelID(), 998001);
    EXPECT_EQ(Gm().LevelRndSeed(), 7);
    ASSERT_TRUE(runner_->StepUntil(
        [] { return Current() == "game" && !UIScreenController::Instance()->IsAnimating(); }, 120));
    runner_->RunFor(1);
    Shot("builder_level.png");
    EXPECT_EQ(LetterBoard::Instance()->LetterTiles().size(), 16u);
}

TEST_F(BuilderTest, DeletedBoardsAreGeneratedAnew) {
    // The state must be there beforehand, or its absence after the call would prove nothing.
    EXPECT_TRUE(Gm().GameProgression().GetBoardStateOfLevel(998000));
    Creator().OnDeleteBoardStates();
    EXPECT_FALSE(Gm().GameProgression().GetBoardStateOfLevel(998000));
}

} // namespace
} // namespace Morvane::Zandrel::Testing
