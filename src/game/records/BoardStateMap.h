#pragma once

#include "puzzle/model/BoardState.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Morvane::Zandrel {

// Board states by board id, in insertion order: the order decides which save file holds a state.
class BoardStateMap {
public:
    const BoardState* Find(const std::string& id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : &states_[it->second];
    }
    bool Contains(const std::string& id) const { return index_.contains(id); }
    std::optional<std::size_t> PositionOf(const std::string& id) const {
        auto it = index_.find(id);
        if (it == index_.end()) return std::nullopt;
        return it->second;
    }
    // Adds the state unless its id is held already (the first one stays).
    bool Add(const BoardState& state) {
        if (Contains(state.wordBoardId)) return false;
        index_.emplace(state.wordBoardId, states_.size());
        states_.push_back(state);
        return true;
    }
    // Replaces the state of that id in its place, or appends it.
    void Set(const BoardState& state) {
        if (auto it = index_.find(state.wordBoardId); it != index_.end())
            states_[it->second] = state;
        else
            Add(state);
    }
    bool Remove(const std::string& id) {
        auto it = index_.find(id);
        if (it == index_.end()) return false;
        const std::size_t at = it->second;
        index_.erase(it);
        states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < states_.size(); ++i)
            index_[states_[i].wordBoardId] = i;
        return true;
    }
    template <typename Pred> void RemoveIf(Pred pred) {
        std::vector<std::string> ids;
        for (const BoardState& s : states_)
            if (pred(s)) ids.push_back(s.wordBoardId);
        for (const std::string& id : ids)
            Remove(id);
    }
    void Clear() {
        states_.clear();
        index_.clear();
    }
    std::size_t Size() const { return states_.size(); }
    bool Empty() const { return states_.empty(); }
    const std::vector<BoardState>& States() const { return states_; }

private:
    std::vector<BoardState> states_;
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace Morvane::Zandrel
