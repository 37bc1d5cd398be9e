/*
 * Works out falls and word paths on plain cell arrays and keeps no state between calls. Fall
 * handles each line along gravity by itself and returns the moves without applying them.
 * TracePaths and CanTrace share one backtracking search, Trace into Extend, and differ in their
 * callback: the first collects each path and lets the search go on, the second stops it at the
 * first hit.
 */
#include "puzzle/model/BoardRules.h"

#include "platform/core/Guard.h"

#include <functional>

namespace Morvane::Zandrel::BoardRules {

namespace {

int CellCount(const Cells& cells) {
    // The code below divides by side and uses one index for both arrays, hence the two conditions.
    Platform::Check(cells.side >= 1 && cells.letters.size() == cells.states.size(), "BoardRules: bad cells");
    return static_cast<int>(cells.states.size());
}

// Cell `step` of line `line`, counted from the gravity side outward, on a board of `side` columns and
// `rows` rows.
int CellOfLine(Gravity gravity, int line, int step, int side, int rows) {
    switch (gravity) {
    case Gravity::Top:
        return step * side + line;
    case Gravity::Bottom:
        return (rows - 1 - step) * side + line;
    case Gravity::Right:
        return line * side + (side - 1 - step);
    case Gravity::Left:
    case Gravity::None:
        break;
    }
    return line * side + step;
}

using OnPath = std::function<bool(const std::vector<int>&)>;

// Extends the path by the word's next letter; true once onPath asked to stop.
bool Extend(const Cells& cells, std::u16string_view word, std::vector<int>& path, std::vector<bool>& taken,
            const OnPath& onPath) {
    if (path.size() == word.size()) return onPath(path);
    const int count = static_cast<int>(cells.states.size());
    const char16_t letter = word[path.size()];
    const auto tryCell = [&](int k) {
        const auto cell = static_cast<std::size_t>(k);
        if (taken[cell] || cells.states[cell] != TileState::UsedButNotFound || cells.letters[cell] != letter)
            return false;
        taken[cell] = true;
        path.push_back(k);
        // The two lines after this undo the step even when the search stops, so path and taken
        // come back as they were and the next cell starts clean.
        const bool stop = Extend(cells, word, path, taken, onPath);
        path.pop_back();
        taken[cell] = false;
        return stop;
    };
    if (path.empty()) {
        for (int k = 0; k < count; ++k)
            if (tryCell(k)) return true;
        return false;
    }
    const int side = cells.side;
    const int row = path.back() / side, column = path.back() % side;
    for (const auto& [dRow, dColumn] : NeighbourOffsets) {
        const int r = row + dRow, c = column + dColumn;
        // The column test prevents wrapping: on 3 columns, one step right of cell 5 would be index
        // 6, the start of the next row. The last test covers a last row that is not full.
        if (r < 0 || c < 0 || c >= side || r * side + c >= count) continue;
        if (tryCell(r * side + c)) return true;
    }
    return false;
}

void Trace(const Cells& cells, std::u16string_view word, const OnPath& onPath) {
    const int count = CellCount(cells);
    // Extend would report an empty word as matched at once, with an empty path.
    if (word.empty()) return;
    std::vector<int> path;
    std::vector<bool> taken(static_cast<std::size_t>(count), false);
    Extend(cells, word, path, taken, onPath);
}

} // namespace

std::vector<TileMove> Fall(const Cells& cells, Gravity gravity) {
    std::vector<TileMove> moves;
    const int count = CellCount(cells);
    const int side = cells.side;
    if (gravity == Gravity::None || count % side != 0) return moves;
    const int rows = count / side;
    const bool columns = gravity == Gravity::Top || gravity == Gravity::Bottom;
    std::vector<int> line, origin;
    for (int l = 0; l < (columns ? side : rows); ++l) {
        line.clear();
        for (int step = 0; step < (columns ? rows : side); ++step) {
            const int k = CellOfLine(gravity, l, step, side, rows);
            if (cells.states[static_cast<std::size_t>(k)] != TileState::NotUsed) line.push_back(k);
        }
        // origin[i]: the cell whose tile stands at line[i] now. Each tile in play trades places with the
        // first found tile nearer the gravity side, so the found ones gather beyond the packed ones.
        origin = line;
        // The found tiles met so far stand as one block just before i, so i - found is the block's
        // first place. Take cells 9, 6, 3, 0 holding found, A, found, B: origin ends as 6, 0, 3,
        // 9, so A goes to 9, B to 6, the found tile of 9 to 0, and the one in 3 stays.
        int found = 0;
        for (std::size_t i = 0; i < origin.size(); ++i) {
            if (cells.states[static_cast<std::size_t>(origin[i])] == TileState::Found)
                ++found;
            else if (found > 0)
                std::swap(origin[i], origin[i - static_cast<std::size_t>(found)]);
        }
        for (std::size_t i = 0; i < line.size(); ++i)
            if (origin[i] != line[i]) moves.push_back({origin[i], line[i]});
    }
    return moves;
}

std::vector<std::vector<int>> TracePaths(const Cells& cells, std::u16string_view word) {
    std::vector<std::vector<int>> paths;
    Trace(cells, word, [&](const std::vector<int>& path) {
        // Stores a copy, because Extend goes on changing the path it passes.
        paths.push_back(path);
        return false;
    });
    return paths;
}

bool CanTrace(const Cells& cells, std::u16string_view word) {
    bool traced = false;
    Trace(cells, word, [&](const std::vector<int>&) { return traced = true; });
    return traced;
}

bool StillSolvable(const Cells& cells, const std::vector<std::u16string>& wordsToFind) {
    // Each word is tried on the same cells, so true does not mean that the words can be found one
    // after another.
    return std::any_of(wordsToFind.begin(), wordsToFind.end(),
                       [&](const std::u16string& word) { return CanTrace(cells, word); });
}

} // namespace Morvane::Zandrel::BoardRules
