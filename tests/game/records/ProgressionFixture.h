/*
 * Provides the world in which Progression is tested: a fixed time, a small vocabulary, a player
 * with a running hourly puzzle and three packs of ten levels. Load builds a Progression from
 * whatever files are in the save folder, while SmallState and Board make the inputs for storing
 * boards. The Progression objects work on members of the fixture, so they must not outlive it.
 */
#pragma once

#include "RecordsFixture.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "platform/core/Random.h"
#include "puzzle/model/Pack.h"
#include "puzzle/model/Vocabulary.h"
#include "puzzle/model/WordBoard.h"

#include <chrono>
#include <memory>

namespace Morvane::Zandrel::Testing {

// A save folder with a player whose hourly puzzle runs, so loads keep the hourly boards.
class ProgressionFixture : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        vocabulary_.AddBoardWords("CAT;DOG;ANT;BEE;AB;CD;EFGH", 1);
        // The player gets a subfolder, which keeps its file apart from the progression files that
        // the tests write and delete in folder_.
        PlayerContext context{folder_ / "player", [] { return Now(); }, {}, {}};
        player_ = std::make_unique<Player>(Player::loadNewPlayer(context, {}));
        player_->SetNextHourlyPuzzleAt(Now() + std::chrono::hours{1});
        packs_ = MakePacks({1, 2, 3}, 10);
    }

    // Static, so the clock callback of a player needs no fixture pointer.
    static Platform::UtcTime Now() {
        return Platform::UtcTime{std::chrono::sys_days{std::chrono::year{2026} / 12 / 29}} +
               std::chrono::hours{10};
    }

    // Positions follow the order of the list, not the ids, and level ids are the pack id times
    // 1000 plus an index: MakePacks({997, 1}, 3) puts pack 997 first, with levels 997000 to
    // 997002.
    static Progression::Packs MakePacks(std::initializer_list<int> ids, int levelsPerPack) {
        Progression::Packs packs;
        int position = 0;
        for (int id : ids) {
            Pack pack;
            pack.SetPackID(id);
            pack.SetPackPosition(position);
            for (int i = 0; i < levelsPerPack; ++i) {
                Level level;
                level.SetLevelID(id * 1000 + i);
                pack.AddLevel(level);
            }
            packs.emplace(id, pack);
            ++position;
        }
        return packs;
    }

    ProgressionContext Context() {
        return {folder_, [this] { return &vocabulary_; }};
    }
    // Acts as a restart of the game: the result knows just what the files hold. The null pointer
    // means that no language event is connected.
    std::unique_ptr<Progression> Load() {
        return Progression::loadProgressionFromMemory(Context(), *player_, packs_, nullptr);
    }

    // A well-formed 4-cell state: "AB" on the top row, nothing below.
    static BoardState SmallState(const std::string& id) {
        BoardState s;
        s.wordBoardId = id;
        // Counts cells, not the side length; a board of side 2 has size 4, and each of the
        // per-cell lists below needs that many entries.
        s.wordBoardSize = 4;
        s.gravity = 3;
        s.words = {u"AB"};
        s.foundWords = {false};
        s.tileStates = {BoardState::TileState::UsedButNotFound, BoardState::TileState::UsedButNotFound,
                        BoardState::TileState::NotUsed, BoardState::TileState::NotUsed};
        s.tileLetters = {u'A', u'B', u'\0', u'\0'};
        // Letter positions start at 1 while word indexes start at 0; -1 in either list marks a
        // cell without a word.
        s.CharPositionInWord = {1, 2, -1, -1};
        s.WordIndex = {0, 0, -1, -1};
        return s;
    }

    // A finished board of the level with the given letters, top row first ('.' for none); each letter
    // belongs to word `wordOf[cell]`, at position `positionOf[cell]`.
    WordBoard Board(int levelID, int side, std::vector<std::u16string> words, std::u16string letters,
                    std::vector<int> wordOf, std::vector<int> positionOf) {
        Level level;
        level.SetLevelID(levelID);
        level.SetWidth(side);
        level.SetHeight(side);
        WordBoard board(level, std::move(words), random_);
        board.WordTiles().resize(letters.size());
        for (std::size_t i = 0; i < letters.size(); ++i) {
            WordTile& tile = board.WordTiles()[i];
            tile.hasLetter = letters[i] != u'.';
            // Cells without a letter skip the lookups below, so wordOf and positionOf may end
            // after the last letter: "A..." works with {0} and {1}.
            if (!tile.hasLetter) continue;
            tile.letter = letters[i];
            tile.wordIndex = wordOf[i];
            tile.letterPositionInWord = positionOf[i];
        }
        return board;
    }
    Platform::Random random_{5};
    Vocabulary vocabulary_;
    std::unique_ptr<Player> player_;
    Progression::Packs packs_;
};

// Compares member by member, so a field added to BoardState has to be added here as well, or a
// difference in it goes unnoticed.
inline bool SameState(const BoardState& a, const BoardState& b) {
    return a.wordBoardId == b.wordBoardId && a.wordBoardSize == b.wordBoardSize && a.gravity == b.gravity &&
           a.words == b.words && a.foundWords == b.foundWords && a.potWords == b.potWords &&
           a.doublePot == b.doublePot && a.tileStates == b.tileStates && a.tileLetters == b.tileLetters &&
           a.hintLettersShown == b.hintLettersShown && a.CharPositionInWord == b.CharPositionInWord &&
           a.WordIndex == b.WordIndex && a.hiddenCoinsFound == b.hiddenCoinsFound;
}

} // namespace Morvane::Zandrel::Testing
