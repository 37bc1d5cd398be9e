/*
 * Holds a pack's settings and its ordered list of levels, and answers questions about that list.
 * Next level, first number and last number all go by list order, so SortLevelList has to run after
 * levels are added out of order.
 */
#include "puzzle/model/Pack.h"

#include "puzzle/model/JsonFields.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Morvane::Zandrel {

Pack Pack::FromJson(const Platform::Json& object) {
    using namespace JsonFields;
    constexpr const char* record = "Pack";
    RequireObject(object, record);
    Pack p;
    p.packID_ = Int(object, record, "packID", p.packID_);
    p.packPosition_ = Int(object, record, "packPosition", p.packPosition_);
    p.reward_ = Int(object, record, "reward", p.reward_);
    p.shapeID_ = String(object, record, "shapeID", p.shapeID_);
    p.packColor_ = String(object, record, "packColor", p.packColor_);
    p.dictionary_ = Int(object, record, "dictionary", p.dictionary_);
    p.categoryColor_ = String(object, record, "categoryColor", p.categoryColor_);
    return p;
}

void Pack::AddLevel(const Level& level) {
    if (GetLevel(level.LevelID()) == nullptr) levels_.push_back(level);
}

// Levels with equal positions may end up in either order. Sorting moves the values between slots,
// so a Level pointer taken earlier may then refer to a different level.
void Pack::SortLevelList() {
    std::sort(levels_.begin(), levels_.end(),
              [](const Level& a, const Level& b) { return a.LevelPosition() < b.LevelPosition(); });
}

Level* Pack::GetLevel(int levelID) {
    const auto it = std::find_if(levels_.begin(), levels_.end(),
                                 [levelID](const Level& l) { return l.LevelID() == levelID; });
    return it == levels_.end() ? nullptr : &*it;
}

Level* Pack::GetNextLevel(int levelID) {
    if (levelID == -1) return nullptr;
    Level* level = GetLevel(levelID);
    // A found level proves the list is not empty, so back() is valid here; below, level + 1 relies
    // on the vector's contiguous storage.
    if (level == nullptr || level == &levels_.back()) return nullptr;
    return level + 1;
}

// Reads the front of the list rather than searching for the smallest number, so it is the minimum
// only while list order follows the global positions. The maximum below depends on the same order.
int Pack::GetMinimumGlobalLevelNumberOfPack() const {
    return levels_.empty() ? -1 : levels_.front().LevelGlobalPosition();
}

int Pack::GetMaximumGlobalLevelNumberOfPack() const {
    return levels_.empty() ? -1 : levels_.back().LevelGlobalPosition();
}

} // namespace Morvane::Zandrel
