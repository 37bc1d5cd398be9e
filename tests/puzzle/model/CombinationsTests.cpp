/*
 * Checks how texts listing word lengths are parsed into splits, kept per board size and handed out
 * again. Semicolons part the splits and underscores part the lengths.
 */
#include "puzzle/model/Combinations.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Morvane::Zandrel;
using Lists = std::vector<std::vector<int>>;

namespace {

Lists Get(const Combinations& c, int size) {
    const auto lists = c.GetCombinationsBySize(size);
    EXPECT_TRUE(lists.has_value());
    // The expectation above does not stop the test, so an absent size yields an empty list here
    // instead of an access to an empty optional.
    return lists.value_or(Lists{});
}

} // namespace

TEST(CombinationsTest, SplitTexts) {
    struct Case {
        const char* text;
        Lists expected;
    };
    // Blank and zero parts are dropped, so 3__3_0_3 reads as three threes. A repeated split is
    // kept once, while a trailing semicolon adds an empty split.
    const Case cases[] = {
        {"3_3_3;4_5", {{3, 3, 3}, {4, 5}}},
        {"3__3_0_3", {{3, 3, 3}}},
        {"3_3;3_3", {{3, 3}}},
        {"4_5;", {{4, 5}, {}}},
        {"3_ _6", {{3, 6}}},
        // A split that cannot describe a board is left out rather than read as a shorter one.
        {"3_x_3;4_5", {{4, 5}}},
        {"-3_12;9", {{9}}},
        {"99999999999_1;9", {{9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Combinations combinations;
        combinations.AddCombination({9, c.text});
        EXPECT_EQ(Get(combinations, 9), c.expected);
    }
}

TEST(CombinationsTest, EntriesOfOneSizeMergeAndResultsAreFresh) {
    Combinations c;
    c.AddCombination(Combinations::Combination::FromJson(
        nlohmann::ordered_json::parse(R"({"size":9,"combinations":"3_3_3;4_5"})")));
    c.AddCombination({9, "4_5;2_7"});
    // 4_5 is already known from the first entry, so the second adds only 2_7.
    EXPECT_EQ(Get(c, 9), (Lists{{3, 3, 3}, {4, 5}, {2, 7}}));
    EXPECT_FALSE(c.GetCombinationsBySize(16).has_value());

    auto mine = Get(c, 9);
    mine.erase(mine.begin());
    EXPECT_EQ(Get(c, 9).size(), 3u);
}

TEST(CombinationsTest, DamagedEntryIsRejected) {
    // The json library's own exceptions do not derive from std::runtime_error, so a type error it
    // throws must be turned into one to pass.
    EXPECT_THROW(Combinations::Combination::FromJson(nlohmann::ordered_json::parse(R"({"size":"9"})")),
                 std::runtime_error);
    EXPECT_THROW(
        Combinations::Combination::FromJson(nlohmann::ordered_json::parse(R"({"size":9,"combinations":3})")),
        std::runtime_error);
}
