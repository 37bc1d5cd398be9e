/*
 * Loads the milestone rewards and tracks which one the player is working towards. LoadMetaRewards
 * reads the asset, RowsFromJson turns it into rows, and Init sorts them and splits them by balance
 * into given rewards and the current one. The lookups then work on that sorted list, where
 * neighbours are the previous and next milestones. onGiveMetaReward moves the current reward along
 * it one row at a time.
 */
#include "economy/rewards/MetaRewardsController.h"

#include "game/records/JsonHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Morvane::Zandrel {

namespace {

using Row = MetaRewardsController::MetaReward;

// A missing or null field keeps the row's default. A value that cannot be converted throws, and
// LoadMetaRewards catches it, so one such field discards the whole list.
template <class T> void ReadField(const Platform::Json& row, const char* key, T& into) {
    if (const auto it = row.find(key); it != row.end() && !it->is_null()) into = it->get<T>();
}

int SessionCount() {
    if (!AnalyticsManager::Exists()) return 0;
    const auto& engine = AnalyticsManager::Instance()->Services().engine;
    return engine ? engine->SessionCount() : 0;
}

} // namespace

// Returns nullopt only when the document has no "Info" array. An empty array gives an empty list,
// which Init accepts without using its fallback row.
std::optional<std::vector<Row>> MetaRewardsController::RowsFromJson(const Platform::Json& document) {
    const auto info = document.is_object() ? document.find("Info") : document.end();
    if (!document.is_object() || info == document.end() || !info->is_array()) return std::nullopt;
    std::vector<Row> rows;
    for (const auto& entry : *info) {
        if (!entry.is_object()) continue;
        Row row;
        ReadField(entry, "rewardID", row.rewardID);
        ReadField(entry, "conditionAmount", row.conditionAmount);
        ReadField(entry, "rewardType", row.rewardType);
        ReadField(entry, "rewardAmount", row.rewardAmount);
        rows.push_back(std::move(row));
    }
    return rows;
}

MetaRewardsController MetaRewardsController::LoadMetaRewards(int caratsBalance) {
    MetaRewardsController controller;
    std::optional<std::vector<Row>> rows;
    // A missing asset, a parse error and a wrong document shape all leave rows unset, so Init
    // handles them in the same way.
    if (const auto text = Platform::Resources::LoadText(AssetPath)) {
        try {
            rows = RowsFromJson(JsonHelper::Parse(*text));
        } catch (const std::exception& e) {
            Platform::Log::Error("the asset {} cannot be read: {}", AssetPath, e.what());
        }
    }
    controller.Init(rows, caratsBalance);
    return controller;
}

void MetaRewardsController::Init(const std::optional<std::vector<Row>>& metaRewardListAux,
                                 int caratsBalance) {
    metaRewardsGiven_.clear();
    currentMetaReward_.reset();
    if (!metaRewardListAux) {
        // The placeholder keeps the list from being empty, but no current reward is set, so
        // onGiveMetaReward does nothing in this state.
        metaRewardList_ = {Row{"zzzz", 999999, "coins", 0}};
        if (AnalyticsManager::Exists())
            AnalyticsManager::Instance()->submitGameAnalyticsEventAsString(
                "Error", "MetaRewards", {"NullFromFile", std::to_string(SessionCount())});
        return;
    }
    metaRewardList_ = *metaRewardListAux;
    // The previous and next lookups rely on this order. Rows with equal conditions keep their
    // order from the asset.
    std::stable_sort(metaRewardList_.begin(), metaRewardList_.end(),
                     [](const Row& a, const Row& b) { return a.conditionAmount < b.conditionAmount; });
    // A milestone the balance has reached was paid when it was reached, so only one above it is current.
    for (const Row& row : metaRewardList_) {
        // With conditions 10, 20 and 30 and a balance of 20, the first two count as given and 30
        // becomes current. A balance of 30 or more leaves no current reward.
        if (row.conditionAmount > caratsBalance) {
            currentMetaReward_ = row;
            return;
        }
        metaRewardsGiven_.push_back(row);
    }
}

// The first row wins if an id occurs twice. The pointer leads into the list, so it must not be
// kept across another Init.
const Row* MetaRewardsController::getMetaRewardByRewardID(const std::string& rewardID) const {
    const auto it = std::find_if(metaRewardList_.begin(), metaRewardList_.end(),
                                 [&](const Row& row) { return row.rewardID == rewardID; });
    return it == metaRewardList_.end() ? nullptr : &*it;
}

// A null argument means the current reward. Rows are matched by id, not by address, so a caller
// may pass a copy; the current reward is itself a copy.
std::optional<std::size_t> MetaRewardsController::IndexOf(const Row* metaReward) const {
    if (metaReward == nullptr) {
        if (!currentMetaReward_) return std::nullopt;
        metaReward = &*currentMetaReward_;
    }
    const Row* found = getMetaRewardByRewardID(metaReward->rewardID);
    if (found == nullptr) return std::nullopt;
    // The subtraction is valid because found points into the list, which metaReward need not do.
    return static_cast<std::size_t>(found - metaRewardList_.data());
}

int MetaRewardsController::getConditionAmountByMetaReward(const Row* metaReward) const {
    const auto index = IndexOf(metaReward);
    return index ? metaRewardList_[*index].conditionAmount : NoCondition;
}

int MetaRewardsController::getPreviousConditionAmountByMetaReward(const Row* metaReward) const {
    const auto index = IndexOf(metaReward);
    // With no current reward, as when all have been given, this is the last condition. For 10, 20
    // and 30 that is 30, while the row at 20 gives 10 and the first row gives 0.
    if (!index) return metaRewardList_.empty() ? 0 : metaRewardList_.back().conditionAmount;
    return *index == 0 ? 0 : metaRewardList_[*index - 1].conditionAmount;
}

int MetaRewardsController::getRewardAmountByRewardID(const std::string& rewardID) const {
    const Row* row = getMetaRewardByRewardID(rewardID);
    return row ? row->rewardAmount : 0;
}

std::string MetaRewardsController::getRewardTypeByRewardID(const std::string& rewardID) const {
    const Row* row = getMetaRewardByRewardID(rewardID);
    return row ? row->rewardType : std::string();
}

std::optional<Row> MetaRewardsController::getNextMetaRewardToGive(const Row* metaReward) const {
    const auto index = IndexOf(metaReward);
    if (!index || *index + 1 >= metaRewardList_.size()) return std::nullopt;
    return metaRewardList_[*index + 1];
}

void MetaRewardsController::onGiveMetaReward() {
    if (!currentMetaReward_) return;
    metaRewardsGiven_.push_back(*currentMetaReward_);
    // The null argument resolves to the reward just recorded, so this steps to the row after it
    // without checking the balance. After the last row the current reward becomes empty, and
    // further calls return early.
    currentMetaReward_ = getNextMetaRewardToGive(nullptr);
}

} // namespace Morvane::Zandrel
