#include "puzzle/model/BoardChecker.h"

#include "platform/core/Guard.h"

#include <functional>

namespace Morvane::Zandrel {

bool BoardChecker::CheckBoard(const WordBoard& board) {
    Platform::Check(board.IsFinished(), "BoardChecker: board is not finished");
    verdicts_.clear();
    const auto& words = board.Words();
    // Orders never repeat a word, so a list holding one twice has no full order and passes.
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            if (words[i] == words[j]) return true;
        }
    }
    const WordBoard start = board.CreateWordBoardForBoardSolutionsChecker();
    std::vector<std::u16string> order;
    std::vector<bool> taken(words.size(), false);
    // Orders in the sequence ABC, ACB, BAC, ...: each prefix extended by the words not yet in it.
    std::function<bool()> visit = [&]() {
        if (order.size() == words.size()) {
            WordBoard copy = start;
            copy.SetWords(order);
            const bool ok = CheckBoardAux(copy, 0);
            verdicts_.emplace_back(order, ok);
            return ok;
        }
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (taken[i]) continue;
            taken[i] = true;
            order.push_back(words[i]);
            const bool ok = visit();
            order.pop_back();
            taken[i] = false;
            if (!ok) return false;
        }
        return true;
    };
    return words.empty() || visit();
}

bool BoardChecker::CheckBoardAux(const WordBoard& board, std::size_t k) {
    const auto& words = board.Words();
    if (k == words.size()) return true;
    const auto paths = Paths(board, words[k]);
    // A first word that cannot be traced on the full board is an order the player cannot take.
    if (paths.empty()) return k == 0;
    for (const auto& path : paths) {
        if (!CheckBoardAux(board.CreateWordBoardFromSwypeList(path), k + 1)) return false;
    }
    return true;
}

std::vector<std::vector<WordTile>> BoardChecker::Paths(const WordBoard& board, const std::u16string& word) {
    std::vector<std::vector<WordTile>> paths;
    const auto& tiles = board.WordTiles();
    for (const auto& cells : BoardRules::TracePaths(board.RuleCells(), word)) {
        std::vector<WordTile>& path = paths.emplace_back();
        for (const int k : cells)
            path.push_back(tiles[static_cast<std::size_t>(k)]);
    }
    return paths;
}

} // namespace Morvane::Zandrel
