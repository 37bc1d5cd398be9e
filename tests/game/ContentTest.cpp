// The shipped content against the rules the game plays by: every level of every language gets a board from
// its own word-count bounds and its pack's dictionary while the last 100 level words are withheld, so no
// fallback pass is ever needed; every sprite the code names exists.
#include "game/Utilities.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "puzzle/model/BoardChecker.h"
#include "puzzle/model/Combinations.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/Pack.h"
#include "puzzle/model/Vocabulary.h"
#include "puzzle/model/WordBoardCreator.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

namespace Morvane::Zandrel {
namespace {

namespace fs = std::filesystem;

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Resources::SetRoot(fs::path(ZANDREL_SOURCE_DIR) / "assets"); }
};

// The map is ordered by pack id, and emplace keeps the first pack when an id repeats. Levels whose
// id divided by 1000 matches no pack are left out.
std::map<int, Pack> NormalPacksWithLevels() {
    std::map<int, Pack> packs;
    for (const Pack& pack : Utilities::LoadPacks(Utilities::ContentSetSuffix))
        packs.emplace(pack.PackID(), pack);
    for (const Level& level : Utilities::LoadLevels(Utilities::ContentSetSuffix))
        if (auto it = packs.find(level.LevelID() / 1000); it != packs.end()) it->second.AddLevel(level);
    // Sorting waits until all levels are added, because the caller plays them in list order and
    // words used in one level affect the next.
    for (auto& [id, pack] : packs)
        pack.SortLevelList();
    return packs;
}

// The main pass of a level start: combinations within the level's bounds, only words not used lately.
bool MainPassMakesBoard(const Level& level, const Pack& pack, const Combinations& combinations,
                        Vocabulary& vocabulary, Platform::Random& rand) {
    // The level's cell count selects the combinations, so a 3 by 3 level looks up size 9. A size
    // without an entry fails the level at once.
    auto combos = combinations.GetCombinationsBySize(level.Width() * level.Height());
    if (!combos) return false;
    while (!combos->empty()) {
        const int pick = rand.Range(0, static_cast<int>(combos->size()));
        const std::vector<int> lengths = (*combos)[static_cast<std::size_t>(pick)];
        // Removed before the checks below, so that each combination is tried at most once and the
        // loop ends even when all are rejected.
        combos->erase(combos->begin() + pick);
        const int count = static_cast<int>(lengths.size());
        // The number of lengths is the number of words: 3_3_3 means three words and is skipped for
        // a level that allows at most two.
        if (count < level.MinNumberWords() || count > level.MaxNumberWords()) continue;
        if (!vocabulary.isCombinationAvailable(lengths, pack.Dictionary(), true)) continue;
        const auto words = vocabulary.getListOfWordsForCombination(lengths, pack.Dictionary(), true, rand);
        // The words stay the same through up to 100 attempts and only the seed and random state
        // change. After that the next combination gets its turn.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto board = WordBoardCreator::Generate(level, words, rand.Range(0, 999), 999, rand, {});
            if (!board) continue;
            // Boards of nine cells with more than one word must also pass BoardChecker, and a
            // rejected board uses up one attempt.
            if (level.Width() * level.Height() == 9 && count > 1 && !BoardChecker().CheckBoard(*board))
                continue;
            // Words are marked only once a board is accepted, so failed attempts withhold nothing
            // from later levels.
            for (const auto& word : words)
                vocabulary.setWordUsedInLevel(word);
            return true;
        }
    }
    return false;
}

class EveryLevel : public ContentTest, public ::testing::WithParamInterface<const char*> {};

// One vocabulary and one random source serve all levels of a language, so the words used in
// earlier levels narrow the choice for later ones. The fixed seed keeps a failing run repeatable.
TEST_P(EveryLevel, GetsABoardWithoutFallback) {
    const std::string language = GetParam();
    Vocabulary vocabulary = Utilities::LoadVocabulary(language);
    const Combinations combinations = Utilities::LoadCombinations();
    Platform::Random rand(7);
    // Collected instead of asserted one by one, so a single message gives the number of failures
    // and the first level id.
    std::vector<int> failed;
    int levels = 0;
    for (const auto& [id, pack] : NormalPacksWithLevels()) {
        for (const Level& level : pack.GetLevels()) {
            ++levels;
            if (!MainPassMakesBoard(level, pack, combinations, vocabulary, rand))
                failed.push_back(level.LevelID());
        }
    }
    // Without this lower bound, content that loads few or no levels would pass, since nothing
    // could then fail.
    EXPECT_GE(levels, 1000);
    EXPECT_TRUE(failed.empty()) << language << ": " << failed.size() << " levels need a fallback, first "
                                << (failed.empty() ? 0 : failed.front());
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLevel,
                         ::testing::Values("en", "de", "es", "fr", "it", "nl", "pl", "pt", "se"));

// "Sprites/..." literals in the code. A literal that a "+" extends, or that ends in "_" or "/", is a prefix,
// and comments do not count.
std::set<std::string> SpritesNamedInCode() {
    std::set<std::string> names;
    // Group 1 is the name without its quotes and group 2 matches when a plus sign follows on the
    // same line.
    const std::regex literal(R"re("(Sprites/[A-Za-z0-9_/]+)"(\s*\+)?)re");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(ZANDREL_SOURCE_DIR) / "src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            const auto code = line.find_first_not_of(" \t");
            // Skips only lines that start with // after their indentation; a literal in a comment
            // behind code still counts.
            if (code != std::string::npos && line.compare(code, 2, "//") == 0) continue;
            for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
                const std::string name = (*it)[1];
                // For example, "Sprites/Icon_" is skipped for its ending and "Sprites/Icon" + id
                // for the plus sign, as neither is a whole sprite name.
                if ((*it)[2].matched || name.back() == '_' || name.back() == '/') continue;
                names.insert(name);
            }
        }
    }
    return names;
}

TEST_F(ContentTest, EverySpriteTheCodeNamesExists) {
    const auto names = SpritesNamedInCode();
    // An empty set would let the loop below pass without checking a single sprite.
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_TRUE(Platform::Resources::SpriteFile(name).has_value()) << name;
}

// Picture names are built from pack data at run time, so the search through the source code cannot
// find them.
TEST_F(ContentTest, EveryPackHasItsPicture) {
    for (const Pack& pack : Utilities::LoadPacks(Utilities::ContentSetSuffix))
        EXPECT_TRUE(Platform::Resources::SpriteFile("Sprites/CategoryImages/" + pack.ShapeID()).has_value())
            << pack.ShapeID();
}

} // namespace
} // namespace Morvane::Zandrel
