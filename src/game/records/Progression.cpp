/*
 * Tracks which levels are completed, which one comes next, and three sets of board states: boards
 * as first generated, boards in play, and hourly boards. A normal board enters the generated set
 * when it is made, is copied to the in-play set once it changes, and leaves that set on
 * completion, when its id joins the completed list. The generated state stays behind as the start
 * that a reset copies. Loading reads the progress before choosing the next level, and fills the
 * board sets before deleting hourly boards, because that deletion rewrites files from memory.
 */
#include "game/records/Progression.h"

#include "game/Utilities.h"
#include "game/records/Player.h"
#include "platform/core/Guard.h"
#include "puzzle/model/Pack.h"
#include "puzzle/model/WordBoard.h"

#include <algorithm>

namespace Morvane::Zandrel {

namespace {
// A stored state must have one entry per cell, or it would be dropped when read back.
void CheckFinished(const WordBoard& board) {
    // The size is tested on its own because an empty board with no tiles would pass the
    // comparison, 0 being equal to 0.
    Platform::Check(board.Size() > 0 && board.WordTiles().size() == static_cast<std::size_t>(board.Size()),
                    "Progression: board state of an unfinished board");
}
} // namespace

Progression::Progression(ProgressionContext context) : context_(std::move(context)) {}

std::unique_ptr<Progression> Progression::loadProgressionFromMemory(ProgressionContext context,
                                                                    Player& player, const Packs& packs,
                                                                    Platform::Event<>* languageChanged) {
    auto progression = std::make_unique<Progression>(std::move(context));
    std::optional<int> saved;
    progression->loadCurrentProgressFromMemory(saved);
    // Without a saved level both ids keep their default of -1, which GetNextLevelInProgression
    // takes as "start at the first pack".
    if (saved) {
        progression->currentLevelID_ = *saved;
        // The saved level is set first because the search starts from currentLevelID_. A saved
        // level that is still uncompleted may give itself or an earlier uncompleted level of its
        // pack; -1 results when nothing is left to play.
        const int next = progression->GetNextLevelInProgression(packs);
        progression->currentLevelID_ = next;
        progression->previousLevelID_ = next;
    }
    progression->loadBoardStatesFromMemory();
    progression->loadCurrentBoardStatesFromMemory();
    progression->loadHourlyBoardStatesFromMemory();
    // This has to follow the three board loads. deleteHourlyBoardStates writes the hourly and the
    // in-play file from memory, so running it earlier would replace the saved boards in play with
    // an empty list.
    if (player.NextHourlyPuzzleAt() == Utilities::MinDate()) {
        progression->deleteHourlyBoardStates();
        player.ResetNextHourlyPuzzleAfterDeleting();
    }
    // The callback holds a plain pointer, which stays valid when the unique_ptr is handed to the
    // caller because the object itself does not move. The connection is stored in the progression
    // as its last member, so it is the first member destroyed.
    if (languageChanged)
        progression->languageChanged_ =
            languageChanged->Connect([p = progression.get()] { p->deleteOnGoingBoardStates(); });
    return progression;
}

void Progression::SetCurrentLevelID(int levelID) {
    previousLevelID_ = currentLevelID_;
    currentLevelID_ = levelID;
}

int Progression::GetNextLevelInProgression(const Packs& packs) const {
    std::vector<const Pack*> order;
    for (const auto& [id, pack] : packs)
        if (!IsReservedPack(pack.PackID())) order.push_back(&pack);
    // The map yields packs by id, while play follows position. The stable sort keeps packs that
    // share a position in ascending id order, so the result is the same at each start.
    std::stable_sort(order.begin(), order.end(),
                     [](const Pack* a, const Pack* b) { return a->PackPosition() < b->PackPosition(); });
    // The last three digits number the level within its pack: 1005 / 1000 gives pack 1. The value
    // -1 divides to 0, which could be a listed pack, so it is tested separately below.
    const int currentPack = currentLevelID_ / 1000;
    // A level of a reserved pack, or of a pack the content no longer lists, resumes at the first
    // uncompleted normal level, or no level would ever come next.
    const bool listed = std::any_of(order.begin(), order.end(),
                                    [&](const Pack* pack) { return pack->PackID() == currentPack; });
    bool reached = currentLevelID_ == -1 || !listed;
    for (const Pack* pack : order) {
        // Once the current pack is reached the flag stays true, so this pack and the ones after it
        // are searched. The search begins at the pack's first level, so a level skipped earlier in
        // the same pack is found again, while packs in earlier positions are not revisited.
        reached = reached || pack->PackID() == currentPack;
        if (!reached) continue;
        for (const Level& level : pack->GetLevels())
            if (!IsLevelComplete(level.LevelID())) return level.LevelID();
    }
    return -1;
}

bool Progression::IsLevelComplete(int levelID) const {
    return IsLevelComplete(Utilities::LevelIDToString(levelID));
}

bool Progression::IsLevelComplete(const std::string& levelID) const {
    return completed_.contains(levelID);
}

std::optional<BoardState> Progression::GetBoardStateOfLevel(int levelID) const {
    return GetBoardStateOfLevel(Utilities::LevelIDToString(levelID));
}

std::optional<BoardState> Progression::GetBoardStateOfLevel(const std::string& levelID) const {
    // The in-play state comes first because it holds the player's found words; the generated state
    // of the same id shows the board untouched.
    for (const BoardStateMap* map : {&boardStatesOngoing_, &boardStates_, &boardStatesHourly_})
        if (const BoardState* state = map->Find(levelID)) return *state;
    return std::nullopt;
}

BoardState Progression::createNewBoardState(const WordBoard& wordBoard) {
    CheckFinished(wordBoard);
    BoardState state;
    state.wordBoardId = wordBoard.Id();
    state.wordBoardSize = wordBoard.Size();
    state.gravity = static_cast<int>(wordBoard.GetGravity());
    state.words = wordBoard.Words();
    // Found flags run parallel to the words, and the reader refuses a state in which the two
    // lengths differ.
    state.foundWords.assign(state.words.size(), false);
    state.hintLettersShown = wordBoard.RevealedTiles();
    for (const WordTile& tile : wordBoard.WordTiles()) {
        state.tileLetters.push_back(tile.hasLetter ? tile.letter : u'\0');
        state.tileStates.push_back(tile.hasLetter ? BoardState::TileState::UsedButNotFound
                                                  : BoardState::TileState::NotUsed);
        // Cells without a letter still get an entry, here -1, so that the four per-cell lists stay
        // aligned by cell index.
        state.CharPositionInWord.push_back(tile.hasLetter ? tile.letterPositionInWord : -1);
        state.WordIndex.push_back(tile.hasLetter ? tile.wordIndex : -1);
    }
    if (IsHourly(state.wordBoardId)) {
        boardStatesHourly_.Set(state);
        saveHourlyBoardStateToMemory();
    } else if (boardStates_.Add(state)) {
        // When Add refuses the state, no file is written, but the caller still receives the state
        // built here. The in-play set is not touched; a board enters it through
        // OnBoardStateChanged, a shuffle or a reset.
        saveNewBoardStateToMemory(state.wordBoardId);
    }
    return state;
}

BoardState Progression::shuffleBoardState(const WordBoard& wordBoard, const BoardState& oldState) {
    CheckFinished(wordBoard);
    BoardState state;
    state.wordBoardId = wordBoard.Id();
    state.wordBoardSize = wordBoard.Size();
    state.gravity = static_cast<int>(wordBoard.GetGravity());
    // The old word list and its order are kept, not those of the reshuffled board. The found flags
    // and the hint pairs refer to words by index, so they stay right only against this list.
    state.words = oldState.words;
    state.foundWords = oldState.foundWords;
    state.potWords = oldState.potWords;
    state.hintLettersShown = oldState.hintLettersShown;
    state.doublePot = oldState.doublePot;
    state.hiddenCoinsFound = oldState.hiddenCoinsFound;

    // Each new word index maps to the old index of the same word, one old index per new word, so that a
    // word listed twice keeps two indices.
    const auto& newWords = wordBoard.Words();
    std::vector<int> oldIndexOf(newWords.size(), -1);
    std::vector<bool> taken(oldState.words.size(), false);
    for (std::size_t n = 0; n < newWords.size(); ++n) {
        for (std::size_t o = 0; o < oldState.words.size(); ++o) {
            // Found words are passed over, as the new board is matched to the words still to be
            // found. With old words CAT (found), DOG, CAT and new words DOG, CAT, DOG maps to 1
            // and the new CAT to 2.
            const bool found = o < oldState.foundWords.size() && oldState.foundWords[o];
            if (!taken[o] && !found && oldState.words[o] == newWords[n]) {
                taken[o] = true;
                oldIndexOf[n] = static_cast<int>(o);
                break;
            }
        }
    }
    for (const WordTile& tile : wordBoard.WordTiles()) {
        const bool known = tile.hasLetter && tile.wordIndex >= 0 &&
                           static_cast<std::size_t>(tile.wordIndex) < newWords.size();
        state.tileLetters.push_back(tile.hasLetter ? tile.letter : WordTile::NoLetter);
        // A cell the new board leaves empty counts as found, because the letters of the found
        // words are laid into such cells below.
        state.tileStates.push_back(tile.hasLetter ? BoardState::TileState::UsedButNotFound
                                                  : BoardState::TileState::Found);
        state.CharPositionInWord.push_back(tile.hasLetter ? tile.letterPositionInWord : -1);
        // The tile's index into the new words is translated to the old list. It becomes -1 for a
        // cell without a letter, an index out of range, or a word with no unfound match in the old
        // list.
        state.WordIndex.push_back(known ? oldIndexOf[static_cast<std::size_t>(tile.wordIndex)] : -1);
    }

    // Found words fill the cells left without a letter, in cell order.
    std::size_t cell = 0;
    // The cursor is not advanced after a write: the cell just filled no longer holds NoLetter, so
    // the next call steps over it. False means that the board has no free cell left.
    auto nextFree = [&] {
        while (cell < state.tileLetters.size() && state.tileLetters[cell] != WordTile::NoLetter)
            ++cell;
        return cell < state.tileLetters.size();
    };
    for (std::size_t w = 0; w < oldState.words.size() && w < oldState.foundWords.size(); ++w) {
        if (!oldState.foundWords[w]) continue;
        const std::u16string& word = oldState.words[w];
        // Letters that find no free cell are left out. Free cells remaining after the last found
        // word keep NoLetter and the index -1.
        for (std::size_t letter = 0; letter < word.size() && nextFree(); ++letter) {
            state.tileLetters[cell] = word[letter];
            state.CharPositionInWord[cell] = static_cast<int>(letter);
            state.WordIndex[cell] = static_cast<int>(w);
        }
    }
    // Only the in-play set and its file receive the shuffled board. The generated state keeps its
    // first layout, which a later reset brings back.
    OnBoardStateChanged(state);
    return state;
}

void Progression::OnBoardStateChanged(const BoardState& boardState) {
    boardStatesOngoing_.Set(boardState);
    saveCurrentBoardStateToMemory();
}

void Progression::OnBoardStateCompleted(const std::string& levelID) {
    boardStatesOngoing_.Remove(levelID);
    // An hourly board is not added to the completed list, so it does not count in
    // numberOfBoardsComplete and can be played anew under the same id.
    if (IsHourly(levelID))
        deleteHourlyBoardStates();
    else
        AddCompleted(levelID);
    saveCurrentBoardStateToMemory();
    saveCurrentProgressToMemory();
}

std::optional<BoardState> Progression::OnBoardStateReset(const BoardState& boardState) {
    const BoardStateMap& generated = IsHourly(boardState.wordBoardId) ? boardStatesHourly_ : boardStates_;
    const BoardState* first = generated.Find(boardState.wordBoardId);
    // Without a generated state there is nothing to go back to, and the board in play is left as
    // it was.
    if (!first) return std::nullopt;
    BoardState state = *first;
    // The words become unfound again, but hints shown, pot words, the double pot and hidden coins
    // found carry over, so a reset neither takes them back nor offers them a second time.
    state.hintLettersShown = boardState.hintLettersShown;
    state.potWords.insert(state.potWords.end(), boardState.potWords.begin(), boardState.potWords.end());
    state.doublePot = boardState.doublePot;
    state.hiddenCoinsFound = boardState.hiddenCoinsFound;
    boardStatesOngoing_.Set(state);
    saveCurrentBoardStateToMemory();
    return state;
}

void Progression::deleteBoardState(const std::string& boardStateID) {
    // Each file is rewritten only if its set really lost the board. The id is already gone when
    // the generated files are saved, so its position falls back to 0 and they are all rewritten,
    // as needed once later boards have moved up.
    if (boardStates_.Remove(boardStateID)) saveNewBoardStateToMemory(boardStateID);
    if (boardStatesOngoing_.Remove(boardStateID)) saveCurrentBoardStateToMemory();
    if (boardStatesHourly_.Remove(boardStateID)) saveHourlyBoardStateToMemory();
}

void Progression::deleteOnGoingBoardStates() {
    // Hourly boards in play go with every other hourly board below.
    for (const BoardState& state : boardStatesOngoing_.States())
        boardStates_.Remove(state.wordBoardId);
    boardStatesOngoing_.Clear();
    if (currentLevelID_ != -1) boardStates_.Remove(Utilities::LevelIDToString(currentLevelID_));
    // A board made but not yet played holds the old language's words too. Only a completed level keeps
    // its board (its row in the level list shows it); an hourly board is never kept past completion.
    boardStatesHourly_.Clear();
    boardStates_.RemoveIf([this](const BoardState& s) { return !IsLevelComplete(s.wordBoardId); });
    saveAllBoardStatesToMemory();
    saveHourlyBoardStateToMemory();
    saveCurrentBoardStateToMemory();
}

void Progression::deleteHourlyBoardStates() {
    // Every state of the hourly pack goes, whether or not the content still lists its level.
    auto hourly = [](const BoardState& s) { return IsHourly(s.wordBoardId); };
    boardStatesHourly_.RemoveIf(hourly);
    boardStatesOngoing_.RemoveIf(hourly);
    saveHourlyBoardStateToMemory();
    saveCurrentBoardStateToMemory();
}

void Progression::deleteBoardStatesOfPack(const std::string& packID) {
    auto ofPack = [&](const BoardState& s) { return s.wordBoardId.starts_with(packID); };
    boardStates_.RemoveIf(ofPack);
    boardStatesOngoing_.RemoveIf(ofPack);
}

void Progression::AddCompleted(const std::string& id) {
    // The set answers lookups and the vector keeps the order of completion for the save file.
    // Adding an id to both only when the set accepts it keeps them in step and ignores repeats.
    if (completed_.insert(id).second) completedOrder_.push_back(id);
}

bool Progression::IsHourly(const std::string& id) {
    // An id that is no level id yields an empty optional, which compares unequal to the pack
    // number.
    return PackOfBoardId(id) == HOURLY_PACK_ID;
}

std::optional<int> Progression::PackOfBoardId(const std::string& id) {
    // At least one pack digit must precede the three level digits. Twelve characters leave at most
    // nine pack digits.
    if (id.size() <= 3 || id.size() > 12) return std::nullopt;
    long long pack = 0;
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (id[i] < '0' || id[i] > '9') return std::nullopt;
        // All characters are checked as digits, but only those before the last three build the
        // number: "999012" gives 999.
        if (i + 3 < id.size()) pack = pack * 10 + (id[i] - '0');
    }
    if (pack > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(pack);
}

} // namespace Morvane::Zandrel
