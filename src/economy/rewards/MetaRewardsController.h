#pragma once

#include "platform/core/JsonFwd.h"

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace Morvane::Zandrel {

// Carat milestones: the table sorted by the carats each needs, the next one to reach, and those already
// behind the player. Owned by the game manager while the "MetaRewards" switch is on.
class MetaRewardsController {
public:
    struct MetaReward {
        std::string rewardID;
        int conditionAmount = 0;
        std::string rewardType;
        int rewardAmount = 0;
        bool operator==(const MetaReward&) const = default;
    };
    static constexpr std::string_view AssetPath = "ConfigFiles/MetaRewards";
    static constexpr int NoCondition = INT_MAX;

    // The table of the shipped asset, placed for the carats balance.
    static MetaRewardsController LoadMetaRewards(int caratsBalance);
    // None stands for an asset without an "Info" array: the fallback row, nothing current.
    void Init(const std::optional<std::vector<MetaReward>>& metaRewardListAux, int caratsBalance);

    const std::vector<MetaReward>& MetaRewardList() const { return metaRewardList_; }
    void SetMetaRewardList(std::vector<MetaReward> list) { metaRewardList_ = std::move(list); }
    const std::optional<MetaReward>& CurrentMetaReward() const { return currentMetaReward_; }
    void SetCurrentMetaReward(std::optional<MetaReward> reward) { currentMetaReward_ = std::move(reward); }
    const std::vector<MetaReward>& MetaRewardsGiven() const { return metaRewardsGiven_; }

    // Lookups by id take the first row with it; a null reward stands for the current one.
    const MetaReward* getMetaRewardByRewardID(const std::string& rewardID) const;
    int getConditionAmountByMetaReward(const MetaReward* metaReward) const;
    int getPreviousConditionAmountByMetaReward(const MetaReward* metaReward) const;
    int getRewardAmountByRewardID(const std::string& rewardID) const;
    std::string getRewardTypeByRewardID(const std::string& rewardID) const;
    // The current milestone is passed: the next row becomes current (none after the last).
    void onGiveMetaReward();

    // The rows of an {"Info":[...]} document; none when it has no such array.
    static std::optional<std::vector<MetaReward>> RowsFromJson(const Platform::Json& document);

private:
    std::optional<std::size_t> IndexOf(const MetaReward* metaReward) const;
    std::optional<MetaReward> getNextMetaRewardToGive(const MetaReward* metaReward) const;

    std::vector<MetaReward> metaRewardList_;
    std::optional<MetaReward> currentMetaReward_;
    std::vector<MetaReward> metaRewardsGiven_;
};

} // namespace Morvane::Zandrel
