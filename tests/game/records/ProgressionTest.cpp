/*
 * Drives Progression through its files in the save folder: prog_0.dat for progress, curr_0.dat for
 * boards in play, the numbered lev_ files for generated boards and hour_0.dat for hourly ones.
 * Many tests change state through one object, then load a second one from disk to see what was
 * really saved. Others write files by hand, damaged ones included, and check what the load keeps,
 * drops, reports or repairs.
 */
#include "ProgressionFixture.h"
#include "game/Utilities.h"
#include "game/records/JsonHelper.h"
#include "game/records/PersistenceHelper.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Morvane::Zandrel {
namespace {

using namespace std::string_literals;
using Platform::Json;
using Testing::SameState;
namespace fs = std::filesystem;

class ProgressionTest : public Testing::ProgressionFixture {
protected:
    // A file of board states, one per object text.
    void PutStates(const std::string& file, const std::vector<std::string>& states) {
        std::string text = R"({"boardStates":[)";
        for (std::size_t i = 0; i < states.size(); ++i)
            text += (i ? "," : "") + states[i];
        Put(folder_ / file, text + "]}");
    }
    // Uses the same conversion as the saving code, so hand-placed files have the real format and a
    // test can damage exactly one part of it.
    static std::string StateText(const BoardState& s) {
        return PersistenceHelper::ConvertToJsonString(Progression::ConvertBoardStateToJson(s));
    }
};

TEST_F(ProgressionTest, BoardStatesWriteTheFileFormatByteForByteAndReadBack) {
    BoardState s = SmallState("01000");
    s.words = {u"AB", u"CD", u"EFGH"};
    s.foundWords = {false, true, false};
    s.potWords = {u"CAT"};
    s.doublePot = true;
    s.hintLettersShown = {{2, 3}};
    s.hiddenCoinsFound = 2;
    {
        // The inner scope destroys the writer before the file is read, so the comparison sees what
        // it left on disk.
        Progression progression(Context());
        progression.OnBoardStateChanged(s);
    }
    // A cell without a letter is stored as a raw zero byte between quotes. The expected text is
    // therefore built as std::string, with the s suffix and appended chars, because a plain C
    // string would end at the first zero. Positions, word indexes and hint pairs are written as
    // text, tile states as numbers.
    EXPECT_EQ(
        Get(folder_ / "curr_0.dat"),
        R"({"boardStates":[{"wordBoardId":"01000","wordBoardSize":4,"wordBoardGravity":3,)"
        R"("words":["AB","CD","EFGH"],"foundWords":[false,true,false],"potWords":["CAT"],"doublePot":true,)"
        R"("tileStates":[2,2,0,0],"tileLetters":["A","B",")"s +
            '\0' + R"(",")" + '\0' +
            R"("],"hintLetters":["2,3"],"charPositionInWord":["1","2","-1","-1"],)"
            R"("wordIndex":["0","0","-1","-1"],"hiddenCoinsFound":2}]})");
    auto loaded = Load();
    // The number 1000 finds the board stored as "01000": ids are padded to five digits, while a
    // six-digit id such as 999001 is used as it is.
    auto back = loaded->GetBoardStateOfLevel(1000);
    ASSERT_TRUE(back);
    EXPECT_TRUE(SameState(*back, s));
}

TEST_F(ProgressionTest, NewBoardIsStoredOnceAmongTheGeneratedBoards) {
    auto progression = Load();
    const WordBoard board = Board(1000, 2, {u"A"}, u"A...", {0, -1, -1, -1}, {1, -1, -1, -1});
    const BoardState state = progression->createNewBoardState(board);
    // Creating the board must write the file straight away; nothing else is called before this
    // read.
    EXPECT_EQ(
        Get(folder_ / "lev_0.dat"),
        R"({"boardStates":[{"wordBoardId":"01000","wordBoardSize":4,"wordBoardGravity":3,"words":["A"],)"
        R"("foundWords":[false],"potWords":[],"doublePot":false,"tileStates":[2,0,0,0],"tileLetters":["A",")"s +
            '\0' + R"(",")" + '\0' + R"(",")" + '\0' +
            R"("],"hintLetters":[],"charPositionInWord":["1","-1","-1","-1"],)"
            R"("wordIndex":["0","-1","-1","-1"],"hiddenCoinsFound":0}]})");
    // Starting it again finds the stored state; a found word survives a restart of the game.
    auto again = progression->GetBoardStateOfLevel(1000);
    ASSERT_TRUE(again);
    EXPECT_TRUE(SameState(*again, state));
    BoardState played = state;
    played.foundWords[0] = true;
    progression->OnBoardStateChanged(played);
    // After the reload the lookup has to return the played state, not the untouched one first
    // written to lev_0.dat.
    EXPECT_TRUE(Load()->GetBoardStateOfLevel(1000)->foundWords[0]);
    // An hourly board goes to the hourly file only.
    progression->createNewBoardState(Board(999001, 2, {u"A"}, u"A...", {0}, {1}));
    EXPECT_TRUE(progression->BoardStatesHourly().Contains("999001"));
    EXPECT_FALSE(progression->BoardStates().Contains("999001"));
    EXPECT_TRUE(Load()->BoardStatesHourly().Contains("999001"));
}

TEST_F(ProgressionTest, ProgressFileReadsAndWritesItsFormat) {
    // The current level is given as text and the list holds 01002 twice. Both are accepted: the
    // six entries count as five boards, and the save below writes the level as a number and each
    // id once.
    Put(folder_ / "prog_0.dat",
        R"({"currentLevelID":"1005","completedBoards":["01000","01001","01002","01003",)"
        R"("01004","01002"],"usedWordsInLevel":["CAT","DOG"],"usedWordsInPot":["ANT"]})");
    auto progression = Load();
    EXPECT_EQ(progression->numberOfBoardsComplete(), 5);
    EXPECT_TRUE(progression->IsLevelComplete(1004));
    EXPECT_FALSE(progression->IsLevelComplete(1005));
    EXPECT_EQ(progression->CurrentLevelID(), 1005);
    // Right after a load the previous level equals the current one.
    EXPECT_EQ(progression->PreviousLevelID(), 1005);
    EXPECT_EQ(vocabulary_.getListOfUsedWordsInLevel(), (std::vector<std::u16string>{u"CAT", u"DOG"}));
    EXPECT_EQ(vocabulary_.getListOfUsedWordsInPot(), (std::vector<std::u16string>{u"ANT"}));
    // Completing a level twice must leave a single entry in the file.
    progression->OnBoardStateCompleted("01005");
    progression->OnBoardStateCompleted("01005");
    EXPECT_EQ(Get(folder_ / "prog_0.dat"),
              R"({"currentLevelID":1005,"completedBoards":["01000","01001","01002","01003","01004","01005"],)"
              R"("usedWordsInLevel":["CAT","DOG"],"usedWordsInPot":["ANT"]})");
}

// The completed levels come back from the copy when the main file is gone; the boards in play do not.
TEST_F(ProgressionTest, AMissingProgressFileIsReadFromItsBackup) {
    const std::string progress = R"({"currentLevelID":1003,"completedBoards":["01000","01001","01002"],)"
                                 R"("usedWordsInLevel":["CAT"],"usedWordsInPot":[]})";
    // The folder has to exist before the copy is placed in it. No prog_0.dat is put in the main
    // folder, which is what forces the load to use the copy.
    std::filesystem::create_directories(Backup());
    Put(Backup() / "prog_0.dat", progress);
    auto progression = Load();
    EXPECT_EQ(progression->numberOfBoardsComplete(), 3);
    EXPECT_EQ(progression->CurrentLevelID(), 1003);
    // Restored, so the next start finds it even without the copy.
    EXPECT_EQ(Get(folder_ / "prog_0.dat"), progress);
}

TEST_F(ProgressionTest, NextLevel) {
    struct Case {
        int current;
        std::vector<std::string> complete;
        int next;
    };
    // The search begins at the start of the current pack, not after the current level: at 2003
    // with 02000 done the next is 2001, and at 3009 with nothing done it is 3000. With no current
    // level (-1), an hourly level or an unknown pack, it starts from the first pack.
    const Case cases[] = {
        {2003, {"02000"}, 2001}, {-1, {"01000"}, 1001},   {999002, {"01000", "01001"}, 1002},
        {3009, {}, 3000},        {7000, {"01000"}, 1001}, // a pack the content no longer lists
    };
    for (const Case& c : cases) {
        Progression progression(Context());
        for (const auto& id : c.complete)
            progression.OnBoardStateCompleted(id);
        progression.SetCurrentLevelID(c.current);
        EXPECT_EQ(progression.GetNextLevelInProgression(packs_), c.next) << c.current;
    }
    Progression progression(Context());
    for (int pack : {2, 3})
        for (int i = 0; i < 10; ++i)
            progression.OnBoardStateCompleted(Utilities::LevelIDToString(pack * 1000 + i));
    progression.SetCurrentLevelID(2003);
    // Pack 1 is still untouched, yet the answer is -1: the search goes on to later packs and does
    // not return to earlier ones.
    EXPECT_EQ(progression.GetNextLevelInProgression(packs_), -1);
    // Packs are played by position, not by id: with pack 3 first, pack 1 comes after it.
    packs_.at(3).SetPackPosition(-1);
    progression.SetCurrentLevelID(3002);
    EXPECT_EQ(progression.GetNextLevelInProgression(packs_), 1000);
}

TEST_F(ProgressionTest, ReservedPacksAreNeverNext) {
    // The timed and screenshot packs are loaded once played; the hourly one always.
    auto packs = MakePacks({997, 1, 998, 2, 999}, 3);
    Progression progression(Context());
    progression.OnBoardStateCompleted("01000");
    for (int current : {997000, 998001, 999002}) {
        progression.SetCurrentLevelID(current);
        EXPECT_EQ(progression.GetNextLevelInProgression(packs), 1001) << current;
    }
    for (const char* id : {"01001", "01002", "02000", "02001", "02002"})
        progression.OnBoardStateCompleted(id);
    progression.SetCurrentLevelID(2002);
    // Pack 999 comes after pack 2 and has unfinished levels, but it must not be offered.
    EXPECT_EQ(progression.GetNextLevelInProgression(packs), -1) << "after the last normal level comes none";
}

TEST_F(ProgressionTest, GeneratedBoardsSplitIntoFilesOf25) {
    Progression progression(Context());
    // One board more than a file holds: 25 go to lev_0.dat and the last one opens lev_1.dat.
    for (int i = 0; i < 26; ++i)
        progression.createNewBoardState(Board(1000 + i, 2, {u"A"}, u"A...", {0}, {1}));
    EXPECT_EQ(JsonHelper::Parse(Get(folder_ / "lev_0.dat"))["boardStates"].size(), 25u);
    EXPECT_EQ(JsonHelper::Parse(Get(folder_ / "lev_1.dat"))["boardStates"].size(), 1u);
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours{24};
    // Sets the file's time back by a day so that a rewrite would show. Adding the 27th board may
    // touch lev_1.dat but must leave the full first file alone.
    fs::last_write_time(folder_ / "lev_0.dat", old);
    progression.createNewBoardState(Board(1026, 2, {u"A"}, u"A...", {0}, {1}));
    EXPECT_EQ(fs::last_write_time(folder_ / "lev_0.dat"), old);
    EXPECT_EQ(JsonHelper::Parse(Get(folder_ / "lev_1.dat"))["boardStates"].size(), 2u);
    EXPECT_EQ(Load()->BoardStates().Size(), 27u);

    // Removals that need fewer files delete the surplus one, so its boards do not come back.
    for (int i = 0; i < 5; ++i)
        progression.deleteBoardState(Utilities::LevelIDToString(1000 + i));
    // 27 boards less 5 leave 22, which fit in one file.
    EXPECT_FALSE(Exists(folder_ / "lev_1.dat"));
    EXPECT_EQ(Load()->BoardStates().Size(), 22u);

    // The scan stops at the first missing number.
    PutStates("lev_2.dat", {StateText(SmallState("05000"))});
    // lev_1.dat was deleted above, so the scan ends there and does not reach lev_2.dat.
    EXPECT_FALSE(Load()->BoardStates().Contains("05000"));

    // An unusable file without a copy goes, and the files after it are renumbered so they stay read.
    PutStates("lev_1.dat", {StateText(SmallState("06000"))});
    Put(folder_ / "lev_0.dat", "{");
    // lev_0.dat is lost, and the two boards from lev_1.dat and lev_2.dat remain.
    EXPECT_EQ(Load()->BoardStates().Size(), 2u);
    // A second load proves that the renumbering was saved: both boards now fit in lev_0.dat, so
    // lev_1.dat must be gone.
    auto again = Load();
    EXPECT_TRUE(again->BoardStates().Contains("05000"));
    EXPECT_TRUE(again->BoardStates().Contains("06000"));
    EXPECT_FALSE(Exists(folder_ / "lev_1.dat"));
}

TEST_F(ProgressionTest, MalformedBoardsAreDroppedAndTheOthersStay) {
    const Json good = Progression::ConvertBoardStateToJson(SmallState("01000"));
    // Each entry spoils one key of an otherwise good board. Some have the wrong type, some do not
    // fit the rest of the state: two found flags for one word, three tile states for four cells,
    // or word index 1 when index 0 is the only word. 4294967296 would wrap to 0 in 32 bits, and
    // 1e40 is far beyond an int.
    const std::vector<std::pair<const char*, Json>> damage = {
        {"wordBoardSize", 5},
        {"wordBoardSize", 0},
        {"wordBoardSize", "x"},
        {"wordBoardSize", 4294967296LL},
        {"wordBoardGravity", 9},
        {"wordBoardId", 7},
        {"foundWords", Json::array({false, false})},
        {"tileStates", Json::array({2, 2, 0})},
        {"tileStates", Json::array({2, 2, 0, 3})},
        {"tileLetters", Json::array({"A", "BC", "", ""})},
        {"tileLetters", "AB"},
        {"hintLetters", Json::array({"0"})},
        {"hintLetters", Json::array({"0,9"})},
        {"hintLetters", Json::array({"99999999999,1"})},
        {"charPositionInWord", Json::array({"1", "2", "-1", "x"})},
        {"wordIndex", Json::array({"0", "1", "-1", "-1"})},
        {"doublePot", 1},
        {"hiddenCoinsFound", 1e40},
    };
    std::vector<std::string> states{good.dump()};
    for (std::size_t i = 0; i < damage.size(); ++i) {
        Json bad = good;
        // Every damaged board gets its own id, so one that slipped through would raise the size
        // instead of hiding behind 01000. The id is set before the damage, or the case that spoils
        // the id itself would be overwritten.
        bad["wordBoardId"] = Utilities::LevelIDToString(2000 + static_cast<int>(i));
        bad[damage[i].first] = damage[i].second;
        states.push_back(bad.dump());
    }
    // An entry that is not an object at all; it explains the extra report in the count below.
    states.push_back("[1]");
    PutStates("lev_0.dat", states);
    auto progression = Load();
    EXPECT_EQ(progression->BoardStates().Size(), 1u);
    EXPECT_TRUE(progression->BoardStates().Contains("01000"));
    EXPECT_EQ(std::count(reports_.begin(), reports_.end(), "Error:ProgressionBoardStateDropped"),
              static_cast<long>(damage.size() + 1));
    // Numbers may be written as text or as numbers.
    Json textual = good;
    textual["wordBoardSize"] = "4";
    textual["tileStates"] = Json::array({"2", "2", "0", "0"});
    textual["wordIndex"] = Json::array({0, 0, -1, -1});
    EXPECT_TRUE(SameState(Progression::createBoardStateFromJson(textual), SmallState("01000")));
}

TEST_F(ProgressionTest, HourlyFileKeepsOnlyHourlyBoards) {
    // The second board has a normal level id, so the load drops it from the hourly set and reports
    // it once.
    PutStates("hour_0.dat", {StateText(SmallState("999003")), StateText(SmallState("01005"))});
    auto progression = Load();
    EXPECT_TRUE(progression->BoardStatesHourly().Contains("999003"));
    EXPECT_EQ(progression->BoardStatesHourly().Size(), 1u);
    EXPECT_EQ(std::count(reports_.begin(), reports_.end(), "Error:ProgressionHourlyForeignId"), 1);

    // Completing an hourly level drops every hourly board and completes nothing.
    progression->OnBoardStateChanged(SmallState("999003"));
    // Clears the hourly boards both from their own set and from the boards in play, where the
    // change above had placed one.
    progression->OnBoardStateCompleted("999003");
    EXPECT_TRUE(progression->BoardStatesHourly().Empty());
    EXPECT_TRUE(progression->BoardStatesOngoing().Empty());
    EXPECT_EQ(progression->numberOfBoardsComplete(), 0);

    // Without a running hourly puzzle the load deletes them and restarts today's puzzles.
    PutStates("hour_0.dat", {StateText(SmallState("999003"))});
    PlayerContext context{folder_ / "other", [] { return Now(); }, {}, {}};
    // This new player has had no hourly puzzle time set, unlike the fixture's player, so the load
    // treats the stored hourly board as left over.
    Player idle = Player::loadNewPlayer(context, {});
    auto fresh = Progression::loadProgressionFromMemory(Context(), idle, packs_, nullptr);
    EXPECT_TRUE(fresh->BoardStatesHourly().Empty());
    // The load changes the player as well: the next puzzle time becomes midnight of the current
    // day.
    EXPECT_EQ(idle.NextHourlyPuzzleAt(), std::chrono::floor<std::chrono::days>(Now()));
}

TEST_F(ProgressionTest, ShuffleKeepsEachWordsIndex) {
    Progression progression(Context());
    // Four words, of which AA is already found. The shuffled board holds just the other three,
    // numbered in its own order, so the indexes have to be translated back to this list.
    BoardState old;
    old.wordBoardId = "01000";
    old.wordBoardSize = 9;
    old.words = {u"AA", u"BB", u"CC", u"DD"};
    old.foundWords = {true, false, false, false};
    old.potWords = {u"CAT"};
    old.hintLettersShown = {{1, 0}};
    old.doublePot = true;
    old.hiddenCoinsFound = 3;
    // New board of the unfound words in another order: CC DD BB.
    const WordBoard board = Board(1000, 3, {u"CC", u"DD", u"BB"}, u"CCD.D.BB.",
                                  {0, 0, 1, -1, 1, -1, 2, 2, -1}, {1, 2, 1, -1, 2, -1, 1, 2, -1});
    const BoardState s = progression.shuffleBoardState(board, old);
    // The new board's words 0, 1 and 2 (CC, DD, BB) become 2, 3 and 1 of the old list. The found
    // word AA fills the first two empty cells, 3 and 5, with index 0, and cell 8 stays empty.
    EXPECT_EQ(s.WordIndex, (std::vector<int>{2, 2, 3, 0, 3, 0, 1, 1, -1}));
    EXPECT_EQ(s.tileLetters, (std::vector<char16_t>{u'C', u'C', u'D', u'A', u'D', u'A', u'B', u'B', u'?'}));
    // Letters of the unfound words keep the positions from the board, starting at 1, while the
    // refilled letters of AA are numbered from 0, giving 0 and 1 in cells 3 and 5.
    EXPECT_EQ(s.CharPositionInWord, (std::vector<int>{1, 2, 1, 0, 2, 1, 1, 2, -1}));
    EXPECT_EQ(s.tileStates[3], BoardState::TileState::Found);
    // Pot words, the double pot and the coins found come from the old state, since a freshly
    // generated board does not carry them.
    EXPECT_EQ(s.potWords, old.potWords);
    EXPECT_TRUE(s.doublePot);
    EXPECT_EQ(s.hiddenCoinsFound, 3);
    EXPECT_TRUE(progression.BoardStatesOngoing().Contains("01000"));
}

TEST_F(ProgressionTest, ResetAndLanguageChange) {
    Progression progression(Context());
    progression.createNewBoardState(Board(1005, 2, {u"AB"}, u"AB..", {0, 0}, {1, 2}));
    progression.createNewBoardState(Board(1006, 2, {u"AB"}, u"AB..", {0, 0}, {1, 2}));
    progression.createNewBoardState(Board(1007, 2, {u"AB"}, u"AB..", {0, 0}, {1, 2}));
    progression.OnBoardStateCompleted("01007");
    // A copy, and the changes below are not passed to OnBoardStateChanged. What the reset keeps
    // therefore comes from its argument.
    BoardState active = *progression.GetBoardStateOfLevel(1005);
    active.foundWords = {true};
    active.potWords = {u"CAT"};
    active.hintLettersShown = {{0, 1}};
    active.hiddenCoinsFound = 1;
    auto reset = progression.OnBoardStateReset(active);
    ASSERT_TRUE(reset);
    // The reset clears the found words but keeps pot words, shown hints and coins, so a player
    // does not lose them by starting over.
    EXPECT_EQ(reset->foundWords, std::vector<bool>{false});
    EXPECT_EQ(reset->potWords, std::vector<std::u16string>{u"CAT"});
    EXPECT_EQ(reset->hintLettersShown, active.hintLettersShown);
    EXPECT_EQ(reset->hiddenCoinsFound, 1);
    // No board was created for 04000, so there is nothing to go back to and the result is empty.
    EXPECT_FALSE(progression.OnBoardStateReset(SmallState("04000")));

    // Declared before the object that is connected to it, so the event still exists when that
    // object is destroyed.
    Platform::Event<> languageChanged;
    auto loaded = Progression::loadProgressionFromMemory(Context(), *player_, packs_, &languageChanged);
    loaded->SetCurrentLevelID(1006);
    languageChanged();
    EXPECT_FALSE(loaded->GetBoardStateOfLevel(1005));
    EXPECT_FALSE(loaded->GetBoardStateOfLevel(1006));
    // Completed levels keep their board across a language change; 1005 and the current 1006 were
    // not completed and are gone.
    EXPECT_TRUE(loaded->GetBoardStateOfLevel(1007));
    auto reread = Load();
    // The removal must have reached the files too, or the old boards would return at the next
    // start.
    EXPECT_EQ(reread->BoardStates().Size(), 1u);
    EXPECT_TRUE(reread->BoardStatesOngoing().Empty());
}

// A board made in the old language and not played since (an hourly puzzle opened and left, a level
// started and left for another) would ask for the old language's words.
TEST_F(ProgressionTest, ALanguageChangeKeepsOnlyTheBoardsOfCompletedLevels) {
    {
        Progression progression(Context());
        // One board of each kind: a level completed below, the later current level, a level in
        // another pack and an hourly one.
        for (const int id : {1000, 1001, 2000, 999000})
            progression.createNewBoardState(Board(id, 2, {u"AB"}, u"AB..", {0, 0}, {1, 2}));
        progression.OnBoardStateCompleted("01000");
    }
    Platform::Event<> languageChanged;
    auto loaded = Progression::loadProgressionFromMemory(Context(), *player_, packs_, &languageChanged);
    // Makes sure that the hourly board was loaded at all; otherwise its absence after the event
    // would prove nothing.
    ASSERT_TRUE(loaded->GetBoardStateOfLevel(999000));
    loaded->SetCurrentLevelID(1001);
    languageChanged();
    auto reread = Load();
    // Each id is checked in the live object and in one read from disk, so a board dropped in
    // memory but left in a file fails as well.
    for (const auto& [id, kept] : {std::pair{1000, true}, {1001, false}, {2000, false}, {999000, false}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(loaded->GetBoardStateOfLevel(id).has_value(), kept);
        EXPECT_EQ(reread->GetBoardStateOfLevel(id).has_value(), kept);
    }
}

} // namespace
} // namespace Morvane::Zandrel
