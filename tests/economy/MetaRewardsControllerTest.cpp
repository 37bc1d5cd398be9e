/*
 * Checks how the milestone controller places a balance in its table, hands milestones out and
 * looks rows up. The last two cases load the table from a JSON asset through LoadMetaRewards; the
 * others pass a small one to Init. Lists are compared by their thresholds alone.
 */
#include "economy/rewards/MetaRewardsController.h"

#include "game/GameFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Morvane::Zandrel {
namespace {

using Row = MetaRewardsController::MetaReward;
using Testing::GameFixture;

// The id and the reward follow from the threshold: 30 gives {"m30", 30, "coins", 60}, which is
// where the lookup test gets its 60.
std::vector<Row> Rows(std::initializer_list<int> conditions) {
    std::vector<Row> rows;
    for (int c : conditions)
        rows.push_back({"m" + std::to_string(c), c, "coins", c * 2});
    return rows;
}

std::vector<int> Conditions(const std::vector<Row>& rows) {
    std::vector<int> out;
    for (const Row& r : rows)
        out.push_back(r.conditionAmount);
    return out;
}

class MetaRewardsTest : public GameFixture {};

// The thresholds go in as 50, 10, 30 and must come out sorted. With balance 9 nothing is given and
// 10 is current; with 10 that milestone is given and 30 becomes current; with 60 none is left.
TEST_F(MetaRewardsTest, TheBalanceAtLoadPlacesTheCurrentMilestone) {
    struct Case {
        int balance;
        std::vector<int> given;
        std::optional<int> current;
    };
    // A milestone exactly at the balance was paid when it was reached: it counts as given.
    for (const Case& c : {Case{0, {}, 10}, Case{9, {}, 10}, Case{10, {10}, 30}, Case{30, {10, 30}, 50},
                          Case{60, {10, 30, 50}, std::nullopt}}) {
        MetaRewardsController controller;
        controller.Init(Rows({50, 10, 30}), c.balance);
        EXPECT_EQ(Conditions(controller.MetaRewardList()), (std::vector<int>{10, 30, 50}));
        EXPECT_EQ(Conditions(controller.MetaRewardsGiven()), c.given) << "balance " << c.balance;
        // Fatal on a mismatch, because the next check dereferences the current milestone.
        ASSERT_EQ(controller.CurrentMetaReward().has_value(), c.current.has_value())
            << "balance " << c.balance;
        if (c.current) {
            EXPECT_EQ(controller.CurrentMetaReward()->conditionAmount, *c.current);
        }
    }
}

TEST_F(MetaRewardsTest, PastTheLastMilestoneNothingIsCurrentAndTheBarRunsFromTheLast) {
    MetaRewardsController controller;
    controller.Init(Rows({10, 30, 50}), 60);
    // Null stands for "no current milestone". The upper end is then the largest 32-bit int and the
    // lower end the last threshold, 50.
    EXPECT_EQ(controller.getConditionAmountByMetaReward(nullptr), 2147483647);
    EXPECT_EQ(controller.getPreviousConditionAmountByMetaReward(nullptr), 50);
}

TEST_F(MetaRewardsTest, LookupsByIdAndTheirAbsentValues) {
    MetaRewardsController controller;
    controller.Init(Rows({10, 30, 50}), 0);
    const Row* first = controller.getMetaRewardByRewardID("m10");
    ASSERT_NE(first, nullptr);
    // The row before the first counts as 0, so a bar towards m10 runs from 0 to 10, and one
    // towards m50 from 30 to 50.
    EXPECT_EQ(controller.getPreviousConditionAmountByMetaReward(first), 0);
    EXPECT_EQ(controller.getPreviousConditionAmountByMetaReward(controller.getMetaRewardByRewardID("m50")),
              30);
    // A row outside the table gets the absent value, not its own condition of 5.
    const Row stranger{"nope", 5, "coins", 1};
    EXPECT_EQ(controller.getConditionAmountByMetaReward(&stranger), 2147483647);
    EXPECT_EQ(controller.getMetaRewardByRewardID("nope"), nullptr);
    EXPECT_EQ(controller.getRewardAmountByRewardID("m30"), 60);
    EXPECT_EQ(controller.getRewardAmountByRewardID("nope"), 0);
    EXPECT_EQ(controller.getRewardTypeByRewardID("nope"), "");
}

TEST_F(MetaRewardsTest, GivingWalksTheTableAndStopsAfterTheLast) {
    MetaRewardsController controller;
    controller.Init(Rows({10, 30}), 0);
    controller.onGiveMetaReward();
    EXPECT_EQ(controller.CurrentMetaReward()->conditionAmount, 30);
    controller.onGiveMetaReward();
    EXPECT_FALSE(controller.CurrentMetaReward());
    // A third call with two rows must change nothing: the given list still holds 10 and 30 once.
    controller.onGiveMetaReward();
    EXPECT_EQ(Conditions(controller.MetaRewardsGiven()), (std::vector<int>{10, 30}));
}

TEST_F(MetaRewardsTest, AnEmptyTableHasNoMilestoneAndSendsNothing) {
    MetaRewardsController controller;
    controller.Init(std::vector<Row>{}, 0);
    EXPECT_FALSE(controller.CurrentMetaReward());
    EXPECT_EQ(controller.getConditionAmountByMetaReward(nullptr), 2147483647);
    // With no last row to start from, the lower end is 0.
    EXPECT_EQ(controller.getPreviousConditionAmountByMetaReward(nullptr), 0);
    for (const auto& line : record_->lines)
        EXPECT_EQ(line.find("MetaRewards"), std::string::npos) << line;
}

TEST_F(MetaRewardsTest, AnAssetWithoutTheArrayFallsBackAndReports) {
    PutAsset("ConfigFiles/MetaRewards", R"({"rows":[]})");
    const auto controller = MetaRewardsController::LoadMetaRewards(0);
    ASSERT_EQ(controller.MetaRewardList().size(), 1u);
    EXPECT_EQ(controller.MetaRewardList()[0], (Row{"zzzz", 999999, "coins", 0}));
    // The fallback row is listed but not offered as current, although balance 0 lies below 999999.
    EXPECT_FALSE(controller.CurrentMetaReward());
    EXPECT_NE(
        std::find(record_->lines.begin(), record_->lines.end(), "design Error:MetaRewards:NullFromFile:1 1"),
        record_->lines.end());
}

TEST_F(MetaRewardsTest, TheShippedTableLoadsSorted) {
    // Replaces the fixture's asset folder with the source tree's, so it must come before the load.
    Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
    const auto controller = MetaRewardsController::LoadMetaRewards(0);
    const auto conditions = Conditions(controller.MetaRewardList());
    ASSERT_FALSE(conditions.empty());
    EXPECT_TRUE(std::is_sorted(conditions.begin(), conditions.end()));
    // Holds while the first shipped threshold is above 0; a milestone at 0 would already count as
    // given.
    EXPECT_EQ(controller.CurrentMetaReward()->conditionAmount, conditions.front());
}

} // namespace
} // namespace Morvane::Zandrel
