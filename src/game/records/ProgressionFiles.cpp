// The progression's save files: "prog_0.dat", the generated boards in "lev_%s.dat" (25 states each),
// the boards in play in "curr_0.dat" and the hourly boards in "hour_0.dat".
#include "game/records/PersistenceHelper.h"
#include "game/records/Progression.h"
#include "game/records/RecordsReport.h"
#include "platform/core/Text.h"
#include "puzzle/model/Vocabulary.h"

#include <charconv>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

namespace Morvane::Zandrel {

using Platform::Json;
namespace fs = std::filesystem;

namespace {

// The numbered board files in order, up to the first that is not there.
std::vector<std::string> BoardStateFileNames(const fs::path& saveFolder) {
    // Numbering starts at 0 and ends at the first gap: with files 0, 1 and 3 present, only 0 and 1
    // are listed. The error code makes a missing folder or a failed query read as "not there"
    // instead of throwing.
    std::vector<std::string> names;
    std::error_code error;
    for (int n = 0; fs::is_regular_file(saveFolder / PersistenceHelper::BoardStatesFileNameOf(n), error); ++n)
        names.push_back(PersistenceHelper::BoardStatesFileNameOf(n));
    return names;
}

// Unsigned, to match the container positions and sizes it is divided into and multiplied with.
constexpr std::size_t kPerFile = Progression::NUMBER_OF_LEVELS_TO_SPLIT_FILE;

// Being marked as never returning, it can end functions such as ToInt and HintPair that have no
// value to give. For a board, ReadBoardStateFile catches the exception and drops that board alone.
[[noreturn]] void Malformed(const std::string& what) {
    throw std::runtime_error(what);
}

// The whole text must be the number: "12" gives 12, while "12a", " 12", "+12" and a value too
// large for an int give none.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A number written as a number or as its decimal text; anything else, or one that no int holds, throws.
int ToInt(const Json& value, const char* key) {
    // Both forms occur in the files: tile states are written as numbers, cell positions and word
    // indices as decimal text. A floating-point value such as 5.0 matches no branch and is
    // refused.
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
    } else if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
    } else if (value.is_string()) {
        if (auto v = ParseInt(value.get_ref<const std::string&>())) return *v;
    }
    Malformed(fmt::format("\"{}\" holds no whole number", key));
}

// The pointer refers into the given object, so it may be used only while that object lives and is
// unchanged.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A missing key reads as 0, but a present key with an unusable value throws. Each caller decides
// whether 0 is acceptable: a board size of 0 is refused later, a gravity of 0 is not.
int IntMember(const Json& object, const char* key) {
    const Json* v = Member(object, key);
    return v ? ToInt(*v, key) : 0;
}

bool BoolMember(const Json& object, const char* key) {
    const Json* v = Member(object, key);
    if (!v) return false;
    // There is no conversion from 0, 1 or "true"; only a JSON boolean is accepted.
    if (!v->is_boolean()) Malformed(fmt::format("\"{}\" is no boolean", key));
    return v->get<bool>();
}

// A missing array reads as empty.
template <typename F> void ForEach(const Json& object, const char* key, F&& each) {
    // An exception thrown for one element ends the loop and reaches the caller, so the elements
    // after it are not visited unless the callback catches it.
    const Json* v = Member(object, key);
    if (!v) return;
    if (!v->is_array()) Malformed(fmt::format("\"{}\" is no array", key));
    for (const Json& element : *v)
        each(element);
}

// Returns a reference into the JSON value, so the text must be copied if it has to outlive the
// document.
const std::string& ToText(const Json& value, const char* key) {
    if (!value.is_string()) Malformed(fmt::format("\"{}\" holds a value that is no string", key));
    return value.get_ref<const std::string&>();
}

std::vector<std::u16string> Words(const Json& object, const char* key) {
    std::vector<std::u16string> words;
    ForEach(object, key, [&](const Json& e) { words.push_back(Platform::Text::ToU16(ToText(e, key))); });
    return words;
}

Json WordsToJson(const std::vector<std::u16string>& words) {
    // The explicit array matters for an empty list: a default Json value is null, which ForEach
    // refuses when the file is read back.
    Json array = Json::array();
    for (const auto& w : words)
        array.push_back(Platform::Text::ToUtf8(w));
    return array;
}

void CheckLength(std::size_t length, std::size_t cells, const char* key) {
    if (length != cells) Malformed(fmt::format("\"{}\" has {} entries for {} cells", key, length, cells));
}

// Splits at the first comma: "2,5" gives word 2 and letter 5. A second comma or a space beside the
// number makes ParseInt fail, so "2,5,1" and "2, 5" are refused.
std::pair<int, int> HintPair(const std::string& text) {
    const auto comma = text.find(',');
    if (comma != std::string::npos) {
        auto word = ParseInt(std::string_view(text).substr(0, comma));
        auto letter = ParseInt(std::string_view(text).substr(comma + 1));
        if (word && letter) return {*word, *letter};
    }
    Malformed(fmt::format("hint \"{}\" is not two numbers", text));
}

} // namespace

// The keys and value forms here must match createBoardStateFromJson, as the reader refuses a state
// that deviates. The lists start as arrays so that an empty one is not saved as null.
Json Progression::ConvertBoardStateToJson(const BoardState& s) {
    Json tileStates = Json::array(), tileLetters = Json::array(), hints = Json::array();
    Json positions = Json::array(), indices = Json::array(), found = Json::array();
    for (bool f : s.foundWords)
        found.push_back(f);
    for (auto t : s.tileStates)
        tileStates.push_back(static_cast<int>(t));
    // One text is written per cell, with or without a letter, because the reader expects as many
    // entries as cells and one UTF-16 unit in each.
    for (char16_t c : s.tileLetters)
        tileLetters.push_back(Platform::Text::ToUtf8(std::u16string(1, c)));
    for (const auto& [word, letter] : s.hintLettersShown)
        hints.push_back(fmt::format("{},{}", word, letter));
    for (int p : s.CharPositionInWord)
        positions.push_back(std::to_string(p));
    for (int i : s.WordIndex)
        indices.push_back(std::to_string(i));
    Json object = Json::object();
    object["wordBoardId"] = s.wordBoardId;
    object["wordBoardSize"] = s.wordBoardSize;
    object["wordBoardGravity"] = s.gravity;
    object["words"] = WordsToJson(s.words);
    object["foundWords"] = std::move(found);
    object["potWords"] = WordsToJson(s.potWords);
    object["doublePot"] = s.doublePot;
    object["tileStates"] = std::move(tileStates);
    object["tileLetters"] = std::move(tileLetters);
    object["hintLetters"] = std::move(hints);
    object["charPositionInWord"] = std::move(positions);
    object["wordIndex"] = std::move(indices);
    object["hiddenCoinsFound"] = s.hiddenCoinsFound;
    return object;
}

BoardState Progression::createBoardStateFromJson(const Json& object) {
    if (!object.is_object()) Malformed("board state is no object");
    BoardState s;
    if (const Json* id = Member(object, "wordBoardId")) s.wordBoardId = ToText(*id, "wordBoardId");
    if (s.wordBoardId.empty()) Malformed("board state without an id");
    s.wordBoardSize = IntMember(object, "wordBoardSize");
    // Finds the smallest side whose square reaches the size: 36 gives 6 and passes, 30 also gives
    // 6 but 36 differs from 30, so it is refused. Stopping at 1000 keeps the product within an int
    // and bounds the loop for a damaged size.
    int side = 1;
    while (side < 1000 && side * side < s.wordBoardSize)
        ++side;
    if (s.wordBoardSize <= 0 || side * side != s.wordBoardSize)
        Malformed(fmt::format("board size {} is no square", s.wordBoardSize));
    const auto cells = static_cast<std::size_t>(s.wordBoardSize);
    s.gravity = IntMember(object, "wordBoardGravity");
    if (s.gravity < 0 || s.gravity > 4) Malformed(fmt::format("gravity {} is none", s.gravity));
    // The words are read before the found flags, hints and word indices, since all three are
    // checked against this list.
    s.words = Words(object, "words");
    ForEach(object, "foundWords", [&](const Json& e) {
        if (!e.is_boolean()) Malformed("\"foundWords\" holds a value that is no boolean");
        s.foundWords.push_back(e.get<bool>());
    });
    CheckLength(s.foundWords.size(), s.words.size(), "foundWords");
    s.potWords = Words(object, "potWords");
    s.doublePot = BoolMember(object, "doublePot");
    ForEach(object, "tileStates", [&](const Json& e) {
        // A number that stands for no tile state gives an empty result, so it is refused before it
        // can enter the list as an enum value.
        auto state = BoardState::TileStateFromInt(ToInt(e, "tileStates"));
        if (!state) Malformed("\"tileStates\" holds no tile state");
        s.tileStates.push_back(*state);
    });
    CheckLength(s.tileStates.size(), cells, "tileStates");
    ForEach(object, "tileLetters", [&](const Json& e) {
        const std::u16string letter = Platform::Text::ToU16(ToText(e, "tileLetters"));
        // Counts UTF-16 units, so an empty text is refused, and so is a character that needs a
        // surrogate pair, which one char16_t per cell could not hold.
        if (letter.size() != 1) Malformed("\"tileLetters\" holds a text that is not one letter");
        s.tileLetters.push_back(letter[0]);
    });
    CheckLength(s.tileLetters.size(), cells, "tileLetters");
    ForEach(object, "hintLetters", [&](const Json& e) {
        const auto pair = HintPair(ToText(e, "hintLetters"));
        // Both numbers must point at an existing letter. If the only word is CAT, "0,2" passes,
        // while "0,3" and "1,0" are refused. The signs are tested before the casts, which would
        // turn a negative number into a huge index.
        const bool known =
            pair.first >= 0 && static_cast<std::size_t>(pair.first) < s.words.size() && pair.second >= 0 &&
            static_cast<std::size_t>(pair.second) < s.words[static_cast<std::size_t>(pair.first)].size();
        if (!known) Malformed("\"hintLetters\" names a letter of no word");
        s.hintLettersShown.push_back(pair);
    });
    ForEach(object, "charPositionInWord",
            [&](const Json& e) { s.CharPositionInWord.push_back(ToInt(e, "charPositionInWord")); });
    CheckLength(s.CharPositionInWord.size(), cells, "charPositionInWord");
    ForEach(object, "wordIndex", [&](const Json& e) {
        const int index = ToInt(e, "wordIndex");
        // The value -1 marks a cell that belongs to no word. With two words, the accepted values
        // are -1, 0 and 1.
        if (index < -1 || index >= static_cast<int>(s.words.size())) Malformed("\"wordIndex\" names no word");
        s.WordIndex.push_back(index);
    });
    CheckLength(s.WordIndex.size(), cells, "wordIndex");
    s.hiddenCoinsFound = IntMember(object, "hiddenCoinsFound");
    return s;
}

void Progression::loadCurrentProgressFromMemory(std::optional<int>& savedCurrentLevel) {
    struct Saved {
        int current = 0;
        std::vector<std::string> completed;
        std::vector<std::u16string> level, pot;
    } saved;
    // The completed levels only ever grow, so a copy found when the main file is gone is still the
    // player's own: read it, as the player and settings records do.
    const bool loaded = PersistenceHelper::LoadFromMemory(
        context_.saveFolder, PersistenceHelper::CurrentProgressionFileName, [&](const Json& doc) {
            if (!doc.is_object()) Malformed("progress is no object");
            // The document is read into a local object and moved out only once all of it has
            // parsed, so an exception halfway leaves no partly filled progress behind.
            Saved read;
            read.current = IntMember(doc, "currentLevelID");
            ForEach(doc, "completedBoards",
                    [&](const Json& e) { read.completed.push_back(ToText(e, "completedBoards")); });
            read.level = Words(doc, "usedWordsInLevel");
            read.pot = Words(doc, "usedWordsInPot");
            saved = std::move(read);
        });
    // The output stays empty here, which tells loadProgressionFromMemory to keep the default level
    // instead of searching from a saved one.
    if (!loaded) return;
    // Goes through AddCompleted so that the set is filled along with the ordered list and an id
    // repeated in the file counts once.
    for (const std::string& id : saved.completed)
        AddCompleted(id);
    // Either the function itself or the vocabulary it returns may be missing. The used words are
    // then dropped, while the completed levels and the current level still load.
    if (Vocabulary* vocabulary = context_.vocabulary ? context_.vocabulary() : nullptr) {
        for (const auto& word : saved.level)
            vocabulary->setWordUsedInLevel(word);
        for (const auto& word : saved.pot)
            vocabulary->setWordUsedInPot(word);
    }
    savedCurrentLevel = saved.current;
}

bool Progression::ReadBoardStateFile(std::string_view fileName, BoardStateMap& into, bool hourlyOnly) const {
    std::vector<BoardState> states;
    std::vector<std::pair<std::string, std::string>> dropped;
    const bool loaded =
        PersistenceHelper::LoadJSONFromMemory(context_.saveFolder, fileName, [&](const Json& doc) {
            if (!doc.is_object()) Malformed("board states are no object");
            std::vector<BoardState> read;
            std::vector<std::pair<std::string, std::string>> refused;
            // A damaged board goes alone, so its level gets a new one; the file's other boards stay.
            ForEach(doc, "boardStates", [&](const Json& element) {
                // Catching inside the element callback is what limits the damage to one board; an
                // exception leaving it would end the reading of the whole document.
                try {
                    BoardState state = createBoardStateFromJson(element);
                    if (hourlyOnly && !IsHourly(state.wordBoardId))
                        refused.emplace_back("ProgressionHourlyForeignId", state.wordBoardId);
                    else
                        read.push_back(std::move(state));
                } catch (const std::exception& e) {
                    refused.emplace_back("ProgressionBoardStateDropped",
                                         fmt::format("{}: {}", fileName, e.what()));
                }
            });
            // Boards and refusals leave the callback only after the full document was walked, so
            // the two lists belong to the same complete reading.
            states = std::move(read);
            dropped = std::move(refused);
        });
    for (const auto& [event, detail] : dropped)
        RecordsReport::Error(event, detail);
    for (const BoardState& state : states)
        into.Add(state);
    // Tells whether the file could be used, not whether all its boards were: a file with some
    // boards dropped still counts as loaded.
    return loaded;
}

void Progression::PrefetchFiles(const fs::path& saveFolder) {
    // Uses the same scan as loadBoardStatesFromMemory, so the files requested ahead are the ones
    // that will be read.
    std::vector<std::string> names = BoardStateFileNames(saveFolder);
    names.emplace_back(PersistenceHelper::OnGoingBoardStatesProgressionFileName);
    names.emplace_back(PersistenceHelper::HourlyBoardStatesProgressionFileName);
    PersistenceHelper::Prefetch(saveFolder, names);
}

void Progression::loadBoardStatesFromMemory() {
    // The read stands left of the "or" on purpose. With the operands swapped, the first unusable
    // file would set the flag and short-circuiting would skip reading the files after it.
    bool gap = false;
    for (const std::string& name : BoardStateFileNames(context_.saveFolder))
        gap = !ReadBoardStateFile(name, boardStates_, false) || gap;
    // An unusable file is gone now; renumbered files keep the scan from stopping there at the next start.
    if (gap) saveAllBoardStatesToMemory();
}

void Progression::loadCurrentBoardStatesFromMemory() {
    // Hourly boards are accepted too, because an hourly board in play is stored in this set like
    // others.
    ReadBoardStateFile(PersistenceHelper::OnGoingBoardStatesProgressionFileName, boardStatesOngoing_, false);
}

void Progression::loadHourlyBoardStatesFromMemory() {
    // Ids of other packs are refused here and reported, so the hourly set holds boards of the
    // hourly pack only.
    ReadBoardStateFile(PersistenceHelper::HourlyBoardStatesProgressionFileName, boardStatesHourly_, true);
}

void Progression::WriteBoardStateFile(std::string_view fileName,
                                      const std::vector<BoardState>& states) const {
    Json array = Json::array();
    for (const BoardState& state : states)
        array.push_back(ConvertBoardStateToJson(state));
    // An empty list still produces a document with an empty array. That is how removing the last
    // board reaches the file, replacing the states saved earlier.
    Json tree = Json::object();
    tree["boardStates"] = std::move(array);
    PersistenceHelper::SaveToMemoryConvertToJson(context_.saveFolder, fileName, tree);
}

void Progression::saveCurrentProgressToMemory() const {
    Json tree = Json::object();
    tree["currentLevelID"] = currentLevelID_;
    // Saved in order of completion, which loading restores by adding the ids in sequence.
    tree["completedBoards"] = completedOrder_;
    // The vocabulary is asked for at each save because a language change replaces it. Without one,
    // both word lists are written empty.
    Vocabulary* vocabulary = context_.vocabulary ? context_.vocabulary() : nullptr;
    tree["usedWordsInLevel"] =
        vocabulary ? WordsToJson(vocabulary->getListOfUsedWordsInLevel()) : Json::array();
    tree["usedWordsInPot"] = vocabulary ? WordsToJson(vocabulary->getListOfUsedWordsInPot()) : Json::array();
    PersistenceHelper::SaveToMemoryConvertToJson(context_.saveFolder,
                                                 PersistenceHelper::CurrentProgressionFileName, tree);
}

void Progression::saveCurrentBoardStateToMemory() const {
    WriteBoardStateFile(PersistenceHelper::OnGoingBoardStatesProgressionFileName,
                        boardStatesOngoing_.States());
}

void Progression::saveHourlyBoardStateToMemory() const {
    WriteBoardStateFile(PersistenceHelper::HourlyBoardStatesProgressionFileName, boardStatesHourly_.States());
}

void Progression::saveNewBoardStateToMemory(const std::string& boardID) const {
    // Writing starts at the file that holds the board: position 30 / 25 gives file 1, so file 0 is
    // not written. A board no longer in the set has no position and falls back to 0, which
    // rewrites all files.
    WriteGeneratedFilesFrom(boardStates_.PositionOf(boardID).value_or(0) / kPerFile);
}

void Progression::saveAllBoardStatesToMemory() const {
    WriteGeneratedFilesFrom(0);
}

void Progression::WriteGeneratedFilesFrom(std::size_t file) const {
    const auto& states = boardStates_.States();
    // Rounds up: 25 states need one file, 26 need two. The minimum of one makes an empty set still
    // write file 0, or the boards last saved there would return.
    const std::size_t files = std::max<std::size_t>(1, (states.size() + kPerFile - 1) / kPerFile);
    for (std::size_t k = file; k < files; ++k) {
        // Both ends are clamped to the number of states, because the last file is usually not
        // full: with 30 states, file 1 covers positions 25 to 29.
        const auto first =
            states.begin() + static_cast<std::ptrdiff_t>(std::min(k * kPerFile, states.size()));
        const auto last =
            states.begin() + static_cast<std::ptrdiff_t>(std::min((k + 1) * kPerFile, states.size()));
        WriteBoardStateFile(PersistenceHelper::BoardStatesFileNameOf(static_cast<int>(k)), {first, last});
    }
    // Files beyond the last one needed would bring removed boards back at the next start.
    std::vector<fs::path> surplus;
    // If the folder cannot be opened, the error code makes the iterator start at its end, so no
    // file is chosen for removal. Paths are collected first and removed afterwards, so the folder
    // is not changed while it is being walked.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(context_.saveFolder, error)) {
        const std::string name = entry.path().filename().string();
        // Matches the text anywhere in the name. Together with the exact comparison below, this
        // means that any file with "lev_" in its name goes unless it is one of the needed ones, so
        // no other data should be stored here under such a name.
        if (name.find("lev_") == std::string::npos) continue;
        bool needed = false;
        // Needed are the names numbered from 0 up to the computed count, including those before
        // the first file written in this call. With 30 states, files 0 and 1 stay and a leftover
        // file 2 is removed.
        for (std::size_t k = 0; k < files && !needed; ++k)
            needed = name == PersistenceHelper::BoardStatesFileNameOf(static_cast<int>(k));
        if (!needed) surplus.push_back(entry.path());
    }
    for (const fs::path& path : surplus)
        if (auto result = Platform::RemoveFile(path); !result)
            RecordsReport::Exception("ProgressionDeleteFile", result.error);
}

} // namespace Morvane::Zandrel
