#pragma once

#include "platform/core/JsonFwd.h"
#include "puzzle/model/Level.h"

#include <string>
#include <vector>

namespace Morvane::Zandrel {

// A category of levels. The asset carries no level list; the content loader fills it.
class Pack {
public:
    Pack() = default;

    // Keys missing from the object keep their defaults; a value of the wrong kind throws runtime_error.
    static Pack FromJson(const Platform::Json& object);

    int PackID() const { return packID_; }
    void SetPackID(int v) { packID_ = v; }
    int PackPosition() const { return packPosition_; }
    void SetPackPosition(int v) { packPosition_ = v; }
    int Reward() const { return reward_; }
    void SetReward(int v) { reward_ = v; }
    const std::string& ShapeID() const { return shapeID_; }
    void SetShapeID(std::string v) { shapeID_ = std::move(v); }
    // "r_g_b" with decimal components 0 to 255.
    const std::string& PackColor() const { return packColor_; }
    void SetPackColor(std::string v) { packColor_ = std::move(v); }
    const std::string& CategoryColor() const { return categoryColor_; }
    void SetCategoryColor(std::string v) { categoryColor_ = std::move(v); }
    // Highest dictionary number the pack's boards may use; numbers are cumulative, 99 admits every word.
    int Dictionary() const { return dictionary_; }
    void SetDictionary(int v) { dictionary_ = v; }

    // The list itself. Pointers returned below stay valid until the list changes.
    std::vector<Level>& GetLevels() { return levels_; }
    const std::vector<Level>& GetLevels() const { return levels_; }
    // Appends unless a level of the same id is listed (the first one stays).
    void AddLevel(const Level& level);
    void SortLevelList();
    void ClearLevels() { levels_.clear(); }
    Level* GetLevel(int levelID);
    // The level after the first of that id; null for -1, for the last level and for an unknown id.
    Level* GetNextLevel(int levelID);
    // Global numbers of the first and last listed level; -1 for an empty pack.
    int GetMinimumGlobalLevelNumberOfPack() const;
    int GetMaximumGlobalLevelNumberOfPack() const;

private:
    int packID_ = 0;
    int packPosition_ = 0;
    int reward_ = 0;
    std::string shapeID_;
    std::string packColor_ = "255_255_255";
    int dictionary_ = 99;
    std::string categoryColor_ = "255_255_255";
    std::vector<Level> levels_;
};

} // namespace Morvane::Zandrel
