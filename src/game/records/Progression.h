#pragma once

#include "game/records/BoardStateMap.h"
#include "platform/core/Events.h"
#include "platform/core/JsonFwd.h"
#include "puzzle/model/BoardState.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Morvane::Zandrel {

class Pack;
class Player;
class Vocabulary;
class WordBoard;

// What the progression is handed: where it saves, and the vocabulary of the moment (it is replaced when the
// language changes), whose used words the progress file keeps. A null vocabulary keeps no used words.
struct ProgressionContext {
    std::filesystem::path saveFolder;
    std::function<Vocabulary*()> vocabulary;
};

// The player's progress: the current level, the completed levels and the saved state of every board that
// was generated or is in play. Every change is written to its file at once.
class Progression {
public:
    static constexpr int NUMBER_OF_LEVELS_TO_SPLIT_FILE = 25;
    static constexpr int HOURLY_PACK_ID = 999;
    static constexpr int DEBUG_PACK_ID = 998;
    static constexpr int MONEY_PACK_ID = 997;
    // The hourly, screenshot and timed packs are never next in the progression.
    static constexpr bool IsReservedPack(int packID) {
        return packID == HOURLY_PACK_ID || packID == DEBUG_PACK_ID || packID == MONEY_PACK_ID;
    }
    // Packs by id, as the content loader gives them; they are played in ascending position.
    using Packs = std::map<int, Pack>;

    explicit Progression(ProgressionContext context);
    Progression(const Progression&) = delete;
    Progression& operator=(const Progression&) = delete;

    // Reads every progression file, marks the saved used words in the vocabulary, starts at the next level,
    // deletes the hourly boards when no hourly puzzle runs, and listens for language changes (when given).
    static std::unique_ptr<Progression> loadProgressionFromMemory(ProgressionContext context, Player& player,
                                                                  const Packs& packs,
                                                                  Platform::Event<>* languageChanged);
    // Starts reading the board files that loadProgressionFromMemory reads, while the title shows.
    static void PrefetchFiles(const std::filesystem::path& saveFolder);

    int CurrentLevelID() const { return currentLevelID_; }
    // The old value moves to the previous level.
    void SetCurrentLevelID(int levelID);
    int PreviousLevelID() const { return previousLevelID_; }
    void SetPreviousLevelID(int levelID) { previousLevelID_ = levelID; }

    int GetNextLevelInProgression(const Packs& packs) const;
    bool IsLevelComplete(int levelID) const;
    bool IsLevelComplete(const std::string& levelID) const;
    int numberOfBoardsComplete() const { return static_cast<int>(completedOrder_.size()); }
    const std::vector<std::string>& CompletedBoards() const { return completedOrder_; }

    // A copy of the in-play, generated or hourly state of the level, searched in that order.
    std::optional<BoardState> GetBoardStateOfLevel(int levelID) const;
    std::optional<BoardState> GetBoardStateOfLevel(const std::string& levelID) const;
    BoardState createNewBoardState(const WordBoard& wordBoard);
    BoardState shuffleBoardState(const WordBoard& wordBoard, const BoardState& oldState);
    void OnBoardStateChanged(const BoardState& boardState);
    void OnBoardStateCompleted(const std::string& levelID);
    // None when no generated state of the board is kept.
    std::optional<BoardState> OnBoardStateReset(const BoardState& boardState);
    void OnBoardStateRemove(const std::string& levelID) { deleteBoardState(levelID); }
    void deleteBoardState(const std::string& boardStateID);
    // On a language change: drops every board that holds the old language's words and that no completed
    // level needs (boards in play, the current level's, hourly boards, boards made but not yet finished),
    // so each is made again from the new language's words at its next start.
    void deleteOnGoingBoardStates();
    void deleteHourlyBoardStates();
    void deleteBoardStatesOfPack(const std::string& packID);

    const BoardStateMap& BoardStates() const { return boardStates_; }
    const BoardStateMap& BoardStatesHourly() const { return boardStatesHourly_; }
    const BoardStateMap& BoardStatesOngoing() const { return boardStatesOngoing_; }

    // The files.
    void saveCurrentProgressToMemory() const;
    void saveCurrentBoardStateToMemory() const;
    void saveHourlyBoardStateToMemory() const;
    void saveNewBoardStateToMemory(const std::string& boardID) const;
    void saveAllBoardStatesToMemory() const;

    // The saved form of a board; the reader throws on a state of another form than the one written.
    static Platform::Json ConvertBoardStateToJson(const BoardState& state);
    static BoardState createBoardStateFromJson(const Platform::Json& object);
    // Pack of a board id text ("01005" -> 1); none for a text that is no level id.
    static std::optional<int> PackOfBoardId(const std::string& id);

private:
    void loadCurrentProgressFromMemory(std::optional<int>& savedCurrentLevel);
    void loadBoardStatesFromMemory();
    void loadCurrentBoardStatesFromMemory();
    void loadHourlyBoardStatesFromMemory();
    // Reads one file of board states into the map; false when it gave nothing.
    bool ReadBoardStateFile(std::string_view fileName, BoardStateMap& into, bool hourlyOnly) const;
    void WriteBoardStateFile(std::string_view fileName, const std::vector<BoardState>& states) const;
    void WriteGeneratedFilesFrom(std::size_t file) const;
    void AddCompleted(const std::string& id);
    static bool IsHourly(const std::string& id);

    ProgressionContext context_;
    int currentLevelID_ = -1;
    int previousLevelID_ = -1;
    BoardStateMap boardStates_;
    BoardStateMap boardStatesHourly_;
    BoardStateMap boardStatesOngoing_;
    std::vector<std::string> completedOrder_;
    std::unordered_set<std::string> completed_;
    Platform::ScopedConnection languageChanged_;
};

} // namespace Morvane::Zandrel
