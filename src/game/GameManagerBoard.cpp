// The game manager's side of the scene's boards: the letter board's events, the answer grid's flights
// and reveals, and the tiles copied into the board state.
#include "game/GameManager.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/board/WordGrid.h"
#include "services/ads/VideoAdsButton.h"

namespace Morvane::Zandrel {

void GameManager::SubscribeToBoardEvents() {
    boardSubscriptions_.push_back(
        LetterBoard::OnWordFound.Connect([this](const std::u16string& word, const LetterBoard::Tiles& tiles,
                                                bool all) { OnWordFound(word, tiles, all); }));
    boardSubscriptions_.push_back(LetterBoard::OnWordPotFound.Connect(
        [this](const std::u16string& word, const LetterBoard::Tiles& tiles) {
            OnWordPotFound(word, tiles);
        }));
    boardSubscriptions_.push_back(
        LetterBoard::OnForceBoardComplete.Connect([this] { OnForceBoardComplete(); }));
    // Letters flying from a board that is set up anew or goes with its scene never land.
    boardSubscriptions_.push_back(LetterBoard::OnBoardCleared.Connect([this] { EndFlights(); }));
    boardSubscriptions_.push_back(VideoAdsButton::OnDoublePot.Connect([this] { onDoublePot(); }));
    boardSubscriptions_.push_back(VideoAdsButton::OnFreeHint.Connect([this] { onFreeHint(); }));
}

void GameManager::CopyTilesIntoBoardState(const std::vector<LetterTile*>& tiles) {
    BoardState& state = *activeBoardState_;
    for (const LetterTile* tile : tiles) {
        if (tile == nullptr) continue;
        const int k = tile->TileIndex();
        if (k < 0 || static_cast<std::size_t>(k) >= state.tileStates.size()) continue;
        const auto cell = static_cast<std::size_t>(k);
        state.tileStates[cell] =
            tile->Found() ? BoardState::TileState::Found : BoardState::TileState::UsedButNotFound;
        if (cell < state.tileLetters.size()) state.tileLetters[cell] = tile->Letter();
        if (cell < state.CharPositionInWord.size())
            state.CharPositionInWord[cell] = tile->CharPositionInWord();
        if (cell < state.WordIndex.size()) state.WordIndex[cell] = tile->WordIndex();
    }
}

bool GameManager::AnswerGridExists() const {
    return WordGrid::Instance() != nullptr;
}

void GameManager::SendToAnswerGrid(const std::u16string& word, const std::vector<LetterTile*>& tiles,
                                   bool finalWord, Callback onArrived) {
    WordGrid* grid = WordGrid::Instance();
    if (grid && grid->FoundWord(word, tiles, finalWord, onArrived)) return;
    // The grid lost the word: it still counts, so the fall or the completion follows without the flight,
    // once the board's event is over. Waiting for a landing that never comes would hold the back buttons
    // and leave the board unsettled for good.
    if (onArrived) Invoke("WordNotOnGrid", 0.f, std::move(onArrived));
}

void GameManager::RelocateLetterBoard() {
    if (LetterBoard* board = LetterBoard::Instance()) board->Relocate();
}

void GameManager::PlayPotAnimation(const std::vector<LetterTile*>& tiles) {
    for (LetterTile* tile : tiles)
        if (tile != nullptr) tile->FoundAnimationForPot();
}

std::pair<int, bool> GameManager::LetterBoardPot() const {
    const LetterBoard* board = LetterBoard::Instance();
    if (!board) return {0, false};
    return {static_cast<int>(board->PotWords().size()), board->DobulePot()};
}

std::optional<std::pair<int, int>> GameManager::RevealNextHint() {
    WordGrid* grid = WordGrid::Instance();
    int word = -1, letter = -1;
    if (!grid || !grid->DisplayNextHint(word, letter)) return std::nullopt;
    return std::pair{word, letter};
}

std::optional<std::pair<int, bool>> GameManager::RevealNextHintBoard() {
    LetterBoard* board = LetterBoard::Instance();
    int word = -1;
    if (!board || !board->DisplayNextHintBoard(word)) return std::nullopt;
    WordGrid* grid = WordGrid::Instance();
    return std::pair{word, grid != nullptr && grid->DisplayHintAt(word, 0)};
}

std::optional<int> GameManager::RevealNextHintWord() {
    WordGrid* grid = WordGrid::Instance();
    int word = -1;
    if (!grid || !grid->DisplayNextHintWord(word)) return std::nullopt;
    return word;
}

} // namespace Morvane::Zandrel
