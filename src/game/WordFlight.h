#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Morvane::Zandrel {

// A found word from its trace until its letters have landed. The flight owns its landing: the callback it
// hands out runs only while the flight lives, so whatever ends the flight (a new or restarted board, the
// board's completion, the end of the board's scene, the game manager's end) cancels the landing.
class WordFlight {
public:
    WordFlight(int wordIndex, std::vector<std::pair<int, int>> addedHintPairs)
        : wordIndex_(wordIndex), addedHintPairs_(std::move(addedHintPairs)) {}
    WordFlight(const WordFlight&) = delete;
    WordFlight& operator=(const WordFlight&) = delete;

    // The callback for the answer grid. It holds no part of the flight, so `land` may end the flight.
    std::function<void()> Landing(std::function<void()> land) const {
        return [alive = std::weak_ptr<const bool>(alive_), land = std::move(land)] {
            if (!alive.expired()) land();
        };
    }

    // The board word flying, or -1 when the board state does not hold it.
    int WordIndex() const { return wordIndex_; }
    // The answer letters that finding the word showed.
    const std::vector<std::pair<int, int>>& AddedHintPairs() const { return addedHintPairs_; }
    // Another word's fall has written this word's tiles into the board state as found.
    bool tilesWritten = false;

private:
    int wordIndex_;
    std::vector<std::pair<int, int>> addedHintPairs_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

} // namespace Morvane::Zandrel
