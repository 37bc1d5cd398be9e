// The game manager's level starts: new boards, restarts, shuffles, hourly puzzles and level look-ups.
#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "puzzle/model/BoardChecker.h"
#include "puzzle/model/Combinations.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/Pack.h"
#include "puzzle/model/Vocabulary.h"
#include "puzzle/model/WordBoard.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace Morvane::Zandrel {

namespace {

// How many seeds are tried for one set of words before CreateBoard draws another combination.
constexpr int TriesPerCombination = 100;
// A tutorial word that cannot be laid out within this many boards never will be.
constexpr int TutorialTries = 100;

using Combos = std::vector<std::vector<int>>;

// Yields 0 without analytics or without an engine, so the caller needs no case of its own.
int SessionCount() {
    if (!AnalyticsManager::Exists()) return 0;
    const auto& engine = AnalyticsManager::Instance()->Services().engine;
    return engine ? engine->SessionCount() : 0;
}

// These packs stay out of ProgressionPacks, and so their levels cannot be found by global
// position.
bool IsReservedPack(int packID) {
    return packID == GameManager::HOURLY_PACK_ID || packID == GameManager::DEBUG_PACK_ID ||
           packID == GameManager::MONEY_PACK_ID;
}

// The list is a copy, which lets callers erase from it as they draw. A 3 by 3 level asks for size
// 9; a size without combinations gives an empty list.
Combos TakeCombos(const Combinations& combinations, const Level& level) {
    return combinations.GetCombinationsBySize(level.Width() * level.Height()).value_or(Combos{});
}

// The whole text must be the number: "12" gives 12, while "12a", " 12", an empty text and a value
// too large for int give nothing.
std::optional<int> ParseId(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

// The seed is kept beside the generator it started; the same seed repeats the same draws.
void GameManager::ReplaceLevelRnd(int seed) {
    levelRndSeed_ = seed;
    levelRnd_ = std::make_unique<Platform::Random>(static_cast<std::uint64_t>(seed));
}

std::vector<Pack*> GameManager::ProgressionPacks() {
    std::vector<Pack*> order;
    for (auto& [id, pack] : packs_)
        if (!IsReservedPack(id)) order.push_back(&pack);
    // Stable, so packs that share a position keep their order from packs_.
    std::stable_sort(order.begin(), order.end(),
                     [](const Pack* a, const Pack* b) { return a->PackPosition() < b->PackPosition(); });
    return order;
}

// The pack is the id divided by 1000: level 12007 is looked up in pack 12.
Level* GameManager::GetLevelInfo(int levelID) {
    // Integer division turns -1 / 1000 into 0, so without this test the "no level" id would be
    // searched for in pack 0.
    if (levelID == -1) return nullptr;
    Pack* pack = GetPackInfo(levelID / 1000);
    return pack ? pack->GetLevel(levelID) : nullptr;
}

// The pointer leads into packs_ and is good only until packs_ is assigned again, as
// ReloadPacksAndLevelsByDifficulty does.
Pack* GameManager::GetPackInfo(int packID) {
    const auto it = packs_.find(packID);
    return it == packs_.end() ? nullptr : &it->second;
}

Pack* GameManager::GetPackInfo(std::string_view packID) {
    const auto id = ParseId(packID);
    return id ? GetPackInfo(*id) : nullptr;
}

// Positions count from 1. The search follows the pack order, and the first level with the number
// wins.
Level* GameManager::GetLevelInfoByGlobalLevelNumber(int globalLevelNumber) {
    if (globalLevelNumber < 1) return nullptr;
    for (Pack* pack : ProgressionPacks())
        for (Level& level : pack->GetLevels())
            if (level.LevelGlobalPosition() == globalLevelNumber) return &level;
    return nullptr;
}

int GameManager::GetCompletedLevelCount(const Pack& pack) const {
    return static_cast<int>(
        std::count_if(pack.GetLevels().begin(), pack.GetLevels().end(),
                      [&](const Level& l) { return GameProgression().IsLevelComplete(l.LevelID()); }));
}

bool GameManager::IsCurrentLevelHourly() const {
    return GameProgression().CurrentLevelID() / 1000 == HOURLY_PACK_ID;
}

bool GameManager::IsCurrentLevelMoney() const {
    return GameProgression().CurrentLevelID() / 1000 == MONEY_PACK_ID;
}

// 0 stands for an unknown level, which cannot clash with a real position since look-ups begin at
// 1.
int GameManager::LevelPosition(int levelID) {
    const Level* level = GetLevelInfo(levelID);
    return level ? level->LevelGlobalPosition() : 0;
}

// Two words CAT and DOG give "CAT;DOG"; without a board the text is empty.
std::string GameManager::WordsJoined() const {
    std::string joined;
    if (!activeBoardState_) return joined;
    for (const auto& word : activeBoardState_->words) {
        if (!joined.empty()) joined += ';';
        joined += Platform::Text::ToUtf8(word);
    }
    return joined;
}

// Reads the player's and the settings' values at each call, so a board made after a purchase is
// balanced on the new coins. The hint price is the one in the settings, not the store's price that
// PowerUpPrice may return.
std::optional<WordBoard> GameManager::Generate(const Level& level, const std::vector<std::u16string>& words,
                                               int seed) {
    DifficultyBalance balance;
    balance.numOfBoardsPlayed = PlayerInfo().NumOfBoardsPlayed();
    balance.hardCurrencyBalance = PlayerInfo().HardCurrencyBalance();
    balance.minBoardsToBalanceDifficulty = GameSettings().minBoardsToBalanceDifficulty;
    balance.hintPrice = GameSettings().hintPrice;
    balance.multiplierPowerUpPriceDifficulty = GameSettings().multiplierPowerUpPriceDifficulty;
    balance.ratioToDecreaseDifficulty = GameSettings().ratioToDecreaseDifficulty;
    return Utilities::GenerateWordBoard(level, words, seed, LevelRnd(), balance, &GameManager::Design);
}

std::optional<WordBoard> GameManager::GenerateTutorialBoard(Level& level, int layoutPosition,
                                                            std::string_view wordKey) {
    // This writes into the level held by packs_, so the borrowed layout stays even if no board
    // comes out. If no level has that position, the level keeps its own layout.
    if (const Level* layout = GetLevelInfoByGlobalLevelNumber(layoutPosition)) level.CloneLevel(*layout);
    const std::u16string word =
        Platform::Text::ToUpper(Platform::Text::ToU16(GameLocalization().getLocalizationEntry(wordKey)));
    for (int attempt = 0; attempt < TutorialTries; ++attempt)
        if (auto board = Generate(level, {word}, -1)) return board;
    Design("BoardCreator", "TutorialWordDoesNotFit", {Utilities::LevelToString(level)});
    return std::nullopt;
}

// Tries a due tutorial board, then combinations within the level's own limits, then three looser
// passes, and returns the first board that fits. The level is not const because the tutorial and
// the last pass replace its layout.
std::optional<WordBoard> GameManager::CreateBoard(Level& level, const Pack& pack) {
    const std::string idText = Utilities::LevelToString(level);
    Design("BoardCreator", "StartCreation", {idText});
    Combos combos = TakeCombos(LevelCombinations(), level);
    if (combos.empty()) {
        Design("BoardCreator", "NoCombinations", {idText});
        return std::nullopt;
    }
    const Vocabulary& vocabulary = Platform::Deref(vocabulary_.get(), "no vocabulary");
    std::optional<WordBoard> tutorial;
    bool tutorialTried = false;
    // The main tutorial has priority: the word pot board is considered only once that one is
    // completed, and only from the level the settings name onwards.
    if (!PlayerInfo().isTutorialBoardCompleted(4)) {
        tutorial = GenerateTutorialBoard(level, 1, "txt_tutorial_word_main");
        tutorialTried = true;
    } else if (level.LevelGlobalPosition() >= GameSettings().firstBoardWordPot &&
               !PlayerInfo().WordPotTutorialCompleted()) {
        tutorial =
            GenerateTutorialBoard(level, GameSettings().firstBoardWordPot, "txt_tutorial_word_wordpot");
        tutorialTried = true;
    }
    if (tutorial) return tutorial;
    // A tutorial word that did not fit leaves the borrowed layout: the normal passes serve its size.
    if (tutorialTried) combos = TakeCombos(LevelCombinations(), level);

    // Removes what it draws, so no entry is used twice and the loops below come to an end. The
    // list must not be empty.
    auto take = [&](Combos& list) {
        const int i = LevelRnd().Range(0, static_cast<int>(list.size()));
        std::vector<int> c = list[static_cast<std::size_t>(i)];
        list.erase(list.begin() + i);
        return c;
    };
    const int cells = level.Width() * level.Height();
    while (!combos.empty()) {
        const std::vector<int> c = take(combos);
        const int count = static_cast<int>(c.size());
        // The size of a combination is its number of words: with a minimum of 3, a combination of
        // two entries is skipped before the vocabulary is asked.
        if (count < level.MinNumberWords() || count > level.MaxNumberWords() ||
            !vocabulary.isCombinationAvailable(c, pack.Dictionary(), true))
            continue;
        // The words are drawn once per combination; the attempts below vary only the seed and
        // whatever the generator draws.
        const auto words = vocabulary.getListOfWordsForCombination(c, pack.Dictionary(), true, LevelRnd());
        for (int attempt = 0; attempt < TriesPerCombination; ++attempt) {
            auto board = Generate(level, words, LevelRnd().Range(0, 999));
            if (!board) continue;
            // Only boards of 9 cells with more than one word must pass the checker. A rejected
            // board costs one attempt, and the next one draws a new seed.
            if (cells != 9 || words.size() <= 1 || BoardChecker().CheckBoard(*board)) return board;
        }
    }

    struct Pass {
        const char* name;
        int dictionary;
        bool borrowLayout;
    };
    // Ordered from the mildest concession to the strongest: the pack's own dictionary, then all
    // words, then all words on another level's layout. None of them applies the word count limits
    // or the board checker. The borrowed position is drawn from the general generator, so a fixed
    // level seed does not fix that choice.
    for (const Pass& pass : {Pass{"FullDictionaryTryUsedWords", pack.Dictionary(), false},
                             Pass{"FullDictionaryTryAllDictionaries", ALL_WORDS_DICTIONARY, false},
                             Pass{"OverwriteLevel", ALL_WORDS_DICTIONARY, true}}) {
        Design("BoardCreator", pass.name, {idText});
        // Without an earlier level to borrow from (or none at the drawn position) the level keeps its own.
        if (pass.borrowLayout && level.LevelGlobalPosition() > 2)
            if (const Level* other = GetLevelInfoByGlobalLevelNumber(
                    Platform::Random::General().Range(2, level.LevelGlobalPosition())))
                level.CloneLevel(*other);
        // Fetched again in each pass, because a borrowed layout may have changed the number of
        // cells.
        Combos list = TakeCombos(LevelCombinations(), level);
        while (!list.empty()) {
            const std::vector<int> c = take(list);
            if (!vocabulary.isCombinationAvailable(c, pass.dictionary, false)) continue;
            const auto words = vocabulary.getListOfWordsForCombination(c, pass.dictionary, false, LevelRnd());
            if (auto board = Generate(level, words, -1)) return board;
        }
    }
    Design("BoardCreator", "FailedToCreateBoard", {idText});
    Platform::Log::Error("Could not load WordBoard with the boardId: {}", idText);
    return std::nullopt;
}

// Makes levelID the current level and resumes its stored board or creates one. A seed of -1 asks
// for a random one; reset marks a start that continues a board already counted.
void GameManager::StartLevel(int levelID, bool reset, int seed) {
    const auto started = Platform::Clock::Instance().UtcNowPrecise();
    // Flights end before the board state is replaced, so a letter still in the air cannot land on
    // the new board.
    EndFlights();
    if (seed == -1) seed = Platform::Random::General().Range(0, 99999);
    ReplaceLevelRnd(seed);
    // Set before the look-ups, so a start that fails below leaves this id current with no board in
    // play.
    GameProgression().SetCurrentLevelID(levelID);
    activeBoardState_.reset();
    Level* level = GetLevelInfo(levelID);
    if (!level) {
        if (AnalyticsManager::Exists())
            AnalyticsManager::Instance()->submitGameAnalyticsEventAsInt("BoardCreator", "NoLevel",
                                                                        SessionCount());
        return;
    }
    const std::string idText = Utilities::LevelIDToString(levelID);
    Pack* pack = GetPackInfo(levelID / 1000);
    if (!pack) {
        Design("BoardCreator", "NoPack", {idText});
        return;
    }
    // A stored board comes back as it was left; the generator is used only when there is none.
    activeBoardState_ = GameProgression().GetBoardStateOfLevel(levelID);
    if (!activeBoardState_) {
        const auto board = CreateBoard(*level, *pack);
        if (!board) return;
        activeBoardState_ = GameProgression().createNewBoardState(*board);
        Design("BoardCreator", "EndCreation", {idText});
    }
    // A shuffle passes reset, so it neither sends a second start event nor raises the number of
    // boards played.
    if (!reset) {
        if (AnalyticsManager::Exists())
            AnalyticsManager::Instance()->submitLevelEvent("start", idText, level->LevelGlobalPosition(), "",
                                                           WordsJoined());
        PlayerInfo().SetNumOfBoardsPlayed(PlayerInfo().NumOfBoardsPlayed() + 1);
    }
    const auto elapsed = Platform::Clock::Instance().UtcNowPrecise() - started;
    // Reports creation that took more than one second, in whole seconds: 2.9 is sent as "2".
    if (elapsed > std::chrono::seconds(1))
        Design("BoardCreator", "Overtime",
               {idText, std::to_string(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count())});
    // Tutorials are keyed by cell count, so a 3 by 3 level looks for 9, and 4 is the main one. The
    // size is read after creation, when a borrowed layout is already in place. Hourly levels skip
    // the size tutorials but not the main one.
    if (!PlayerInfo().isTutorialBoardCompleted(4)) {
        OnMainTutorialStart();
    } else if (levelID / 1000 != HOURLY_PACK_ID &&
               !PlayerInfo().isTutorialBoardCompleted(level->Width() * level->Height())) {
        OnMultiSizeTutorialStart();
    }
}

void GameManager::StartHourlyPuzzle() {
    const Pack* hourly = GetPackInfo(HOURLY_PACK_ID);
    if (!hourly) return;
    const int first = HOURLY_PACK_ID * 1000;
    int index = PlayerInfo().ActiveHourlyPuzzleIndex();
    int level = first;
    // -1 means that no hourly puzzle has been started yet, so the series begins at its first
    // level.
    if (index == -1) {
        PlayerInfo().SetActiveHourlyPuzzleIndex(0);
    } else {
        using std::chrono::floor;
        const auto today = floor<std::chrono::days>(Platform::Clock::Instance().UtcNow());
        // Days are compared in UTC. If the next puzzle is not due today, the stored board is
        // dropped and StartLevel has to build a fresh one.
        if (floor<std::chrono::days>(PlayerInfo().NextHourlyPuzzleAt()) != today)
            GameProgression().deleteBoardState(Utilities::LevelIDToString(first + index));
        // Past the last level the series starts over: with five levels, index 5 goes back to 0.
        if (index < static_cast<int>(hourly->GetLevels().size())) {
            level = first + index;
        } else {
            PlayerInfo().SetActiveHourlyPuzzleIndex(0);
        }
    }
    StartLevel(level, false, -1);
}

void GameManager::StartHourlyPuzzleFromGameScreen() {
    StartHourlyPuzzle();
    // The screen is reloaded after the start, since it needs the new board state.
    OnReloadGameScreen();
}

void GameManager::StartNormalPuzzleFromGameScreen() {
    const int id = GameProgression().GetNextLevelInProgression(packs_);
    // Without a next level there is nothing to start, so the player is sent to the main screen.
    if (id == -1) {
        Design("Error", "BackToNormalLevel", {"LevelNull"});
        ShowScreen("main", false, {}, {});
        return;
    }
    StartLevel(id, false, -1);
    OnReloadGameScreen();
}

// isSolve only changes the name of the analytics event; the restart itself is the same.
void GameManager::RestartBoard(bool isSolve) {
    if (!activeBoardState_) return;
    EndFlights();
    // Id and words are copied because the next assignment replaces the state they live in, while
    // the calls after it still need them.
    const std::string boardId = activeBoardState_->wordBoardId;
    const std::vector<std::u16string> words = activeBoardState_->words;
    activeBoardState_ = GameProgression().OnBoardStateReset(*activeBoardState_);
    if (regenerateLevels) GameProgression().OnBoardStateRemove(boardId);
    // Timed and screenshot levels restart through their own starts.
    StartLevelAgain(GameProgression().CurrentLevelID(), words);
    OnResetBoardUI(false);
    const int current = GameProgression().CurrentLevelID();
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitLevelEvent(isSolve ? "solve" : "reset",
                                                       Utilities::LevelIDToString(current),
                                                       LevelPosition(current), "", WordsJoined());
}

void GameManager::ShuffleBoard() {
    if (!activeBoardState_) return;
    std::vector<std::u16string> words;
    // A position beyond the end of foundWords counts as not found: three words with a single true
    // entry leave the last two to be laid out.
    for (std::size_t i = 0; i < activeBoardState_->words.size(); ++i)
        if (i >= activeBoardState_->foundWords.size() || !activeBoardState_->foundWords[i])
            words.push_back(activeBoardState_->words[i]);
    const auto id = ParseId(activeBoardState_->wordBoardId);
    const Level* level = id ? GetLevelInfo(*id) : nullptr;
    if (!level || words.empty()) return;
    const auto board = Generate(*level, words, -1);
    // The unfound words alone cannot always fill the board: it then stays as it is.
    if (!board) {
        Design("BoardCreator", "ShuffleNoBoard", {activeBoardState_->wordBoardId});
        return;
    }
    // Only now is the new board certain; a shuffle that failed above leaves the flying letters
    // alone.
    EndFlights();
    activeBoardState_ = GameProgression().shuffleBoardState(*board, *activeBoardState_);
    const int current = GameProgression().CurrentLevelID();
    // StartLevel clears activeBoardState_ and asks the progression for it again, so the shuffled
    // state must already be stored there. Otherwise a new board would be generated in its place.
    StartLevel(current, true, -1);
    OnResetBoardUI(false);
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitLevelEvent("shuffle", Utilities::LevelIDToString(current),
                                                       LevelPosition(current), "", WordsJoined());
}

} // namespace Morvane::Zandrel
