/*
 * Writes small assets into the fixture's temporary folder, runs the Utilities loaders on them and
 * checks the packs, levels, combinations and words that come back. The fixture sets up its folder
 * and asset root anew for each test, so an asset has to be put there before the load that reads
 * it. One test points the root at the source tree's assets instead, and the board generation test
 * needs no fixture because it builds its level in memory.
 */
#include "game/GameFixture.h"
#include "game/Utilities.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "puzzle/model/Combinations.h"
#include "puzzle/model/Pack.h"
#include "puzzle/model/Vocabulary.h"
#include "puzzle/model/WordBoard.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace Morvane::Zandrel;

namespace {

class ContentLoaderTest : public Testing::GameFixture {
protected:
    // Pack 2 is listed twice, at positions 1 and 5, and packs 999 and 1 share position 0, so both
    // duplicate ids and equal positions are covered.
    void PutPacks() const {
        PutAsset("ConfigFiles/Packs_v1", R"({"Info":[
            {"packID":2,"packPosition":1},{"packID":999,"packPosition":0},{"packID":1,"packPosition":0},
            {"packID":2,"packPosition":5,"reward":77}]})");
    }
    // Doubled braces in the format string come out as single ones, and the comma is written only
    // once items holds something, so the array stays valid JSON.
    void PutLevels(int part, std::initializer_list<std::pair<int, int>> idAndPosition) const {
        std::string items;
        for (const auto& [id, position] : idAndPosition)
            items += fmt::format("{}{{\"levelID\":{},\"levelPosition\":{}}}", items.empty() ? "" : ",", id,
                                 position);
        PutAsset(fmt::format("ConfigFiles/Levels_v1_{}", part), "{\"Info\":[" + items + "]}");
    }
};

// A level belongs to the pack whose id is its own id divided by 1000: 2001 goes to pack 2, 999000
// to pack 999, and 5000 is dropped because no pack 5 exists. Level 1000 comes twice, and the later
// entry at position 3 must not move it behind 1001.
TEST_F(ContentLoaderTest, PacksGetTheirSortedLevelsAndGlobalNumbersAcrossPacks) {
    PutPacks();
    PutLevels(0, {{2001, 1}, {1001, 1}});
    PutLevels(1, {{1000, 0}, {999000, 0}, {5000, 0}});
    PutLevels(2, {{2000, 0}, {1000, 3}});
    PutLevels(4, {{1002, 2}}); // after the missing part 3: never read

    const auto packs = Utilities::loadPackAndLevelDataFromFile(false);
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs.at(2).Reward(), 0) << "the first pack of an id in position order wins";
    auto numbers = [&](int pack) {
        std::vector<std::pair<int, int>> out;
        for (const auto& l : packs.at(pack).GetLevels())
            out.emplace_back(l.LevelID(), l.LevelGlobalPosition());
        return out;
    };
    // Numbering starts at 1 and runs on from pack to pack, so pack 2 begins at 3 after the two
    // levels of pack 1.
    EXPECT_EQ(numbers(1), (std::vector<std::pair<int, int>>{{1000, 1}, {1001, 2}}));
    EXPECT_EQ(numbers(2), (std::vector<std::pair<int, int>>{{2000, 3}, {2001, 4}}));
    // Pack 999 stays out of the running count: its level keeps global position 0 and shifts no
    // other number.
    EXPECT_EQ(numbers(999), (std::vector<std::pair<int, int>>{{999000, 0}}));
}

TEST_F(ContentLoaderTest, TheContentSetPreferencesAreSettledOnV1) {
    PutPacks();
    auto& prefs = Morvane::Platform::Prefs::Instance();
    // One preference starts with another set's suffix and the other is absent, and a single load
    // has to bring both to the same value.
    prefs.SetString("PackSetToLoad", "_v7");
    prefs.DeleteKey("LevelSetToLoad");
    const auto packs = Utilities::loadPackAndLevelDataFromFile(false);
    EXPECT_EQ(prefs.GetString("PackSetToLoad"), "_v1");
    EXPECT_EQ(prefs.GetString("LevelSetToLoad"), "_v1");
    EXPECT_TRUE(packs.at(1).GetLevels().empty()) << "no levels part 0 gives packs without levels";
}

TEST_F(ContentLoaderTest, CombinationsOfEveryEntryMergeBySize) {
    PutAsset("ConfigFiles/Combinations",
             R"({"Info":[{"size":9,"combinations":"3_3_3;4_5"},{"size":9,"combinations":"4_5;2_7"}]})");
    const Combinations combinations = Utilities::LoadCombinations();
    // 4_5 occurs in both entries but is kept once, at the place where it was first seen.
    EXPECT_EQ(combinations.GetCombinationsBySize(9),
              (std::vector<std::vector<int>>{{3, 3, 3}, {4, 5}, {2, 7}}));
    // A size that no entry lists gives an empty result rather than an empty list.
    EXPECT_FALSE(combinations.GetCombinationsBySize(16));
}

TEST_F(ContentLoaderTest, MissingOrMalformedShippedAssetsStopWithTheirNames) {
    struct Case {
        const char* path;
        const char* text; // none: missing
        std::function<void()> load;
    };
    // Order matters, since a file written for one case stays for the following ones: the missing
    // case of a path has to come before the cases that write that path.
    const Case cases[] = {
        {"ConfigFiles/Packs_v1", nullptr, [] { Utilities::LoadPacks("_v1"); }},
        {"ConfigFiles/Packs_v1", R"({"Info":[{"packID":"one"}]})", [] { Utilities::LoadPacks("_v1"); }},
        {"ConfigFiles/Packs_v1", R"([{"packID":1}])", [] { Utilities::LoadPacks("_v1"); }},
        {"ConfigFiles/Levels_v1_0", R"({"Info":[{"levelID":1000,"width":2.5}]})",
         [] { Utilities::LoadLevels("_v1"); }},
        {"ConfigFiles/Combinations", nullptr, [] { Utilities::LoadCombinations(); }},
        {"ConfigFiles/Combinations", R"({"Info":[{"size":9,"combinations":)",
         [] { Utilities::LoadCombinations(); }},
    };
    for (const auto& c : cases) {
        if (c.text) PutAsset(c.path, c.text);
        try {
            c.load();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.path << " loaded: " << (c.text ? c.text : "(missing)");
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
        }
    }
}

TEST_F(ContentLoaderTest, TheGamesOwnAssetsLoad) {
    // Replaces the temporary root for this test only, as the fixture's TearDown puts the earlier
    // root back.
    Morvane::Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
    EXPECT_FALSE(Utilities::LoadPacks(Utilities::ContentSetSuffix).empty());
    EXPECT_FALSE(Utilities::LoadLevels(Utilities::ContentSetSuffix).empty());
    EXPECT_TRUE(Utilities::LoadCombinations().GetCombinationsBySize(9));
}

} // namespace

namespace {

// Board and bonus words sit in separate assets, separated by semicolons, and end up in one lookup.
// No English asset is written, so loading "en" also shows that the German words do not carry over.
TEST_F(ContentLoaderTest, TheVocabularyReadsTheLanguagesBoardAndBonusWords) {
    PutAsset("DictionariesBoard/Dictionary_Board_de_1_0", "HAUS;BAUM");
    PutAsset("DictionariesPot/Dictionary_Pot_de_0", "MAUS");
    const Vocabulary german = Utilities::LoadVocabulary("de");
    EXPECT_TRUE(german.isWordInDictionary(u"HAUS"));
    EXPECT_TRUE(german.isWordInDictionary(u"MAUS"));
    EXPECT_FALSE(german.isWordInDictionary(u"HOUSE"));
    EXPECT_FALSE(Utilities::LoadVocabulary("en").isWordInDictionary(u"HAUS"));
}

} // namespace

namespace {

TEST(GenerateWordBoard, TheSeedIsPassedOnOrDrawnBelowOneThousand) {
    Level level;
    level.SetLevelID(1000);
    // Two by two gives four cells, exactly filled by the four letters of CATS.
    level.SetWidth(2);
    level.SetHeight(2);
    Morvane::Platform::Random rand(5);
    const auto seeded = Utilities::GenerateWordBoard(level, {u"CATS"}, 17, rand, {});
    ASSERT_TRUE(seeded);
    EXPECT_EQ(seeded->RandomNumberSeed(), 17);
    // A seed of -1 asks for a drawn one. Twenty draws check the range 0 to 999, and the fixed
    // generator seed makes them repeatable.
    for (int i = 0; i < 20; ++i) {
        const auto drawn = Utilities::GenerateWordBoard(level, {u"CATS"}, -1, rand, {});
        ASSERT_TRUE(drawn);
        EXPECT_GE(drawn->RandomNumberSeed(), 0);
        EXPECT_LT(drawn->RandomNumberSeed(), 1000);
    }
}

} // namespace
