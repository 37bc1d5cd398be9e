// The game manager's levels outside the catalogue: the timed scene's one board and the screenshot levels
// the developer's builder makes from typed words.
#include "game/GameManager.h"
#include "game/ScreenHost.h"
#include "game/Utilities.h"
#include "game/records/Progression.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/model/BoardChecker.h"
#include "puzzle/model/Combinations.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/Pack.h"
#include "puzzle/model/Vocabulary.h"
#include "puzzle/model/WordBoard.h"
#include "services/analytics/AnalyticsManager.h"

namespace Morvane::Zandrel {

namespace {

// Slot 0 of the pack's range, so dividing by 1000 gives the pack ID back, as IsMoneyLevel relies
// on.
constexpr int MoneyLevelID = GameManager::MONEY_PACK_ID * 1000;
constexpr int TimedChecks = 100;

bool IsMoneyLevel(int levelID) {
    return levelID / 1000 == GameManager::MONEY_PACK_ID;
}

// Nine cells and, as minimum and maximum agree, exactly two words; GenerateTimedBoard filters its
// combinations by these limits.
Level MakeMoneyLevel() {
    Level level;
    level.SetLevelID(MoneyLevelID);
    level.SetLevelGlobalPosition(MoneyLevelID);
    level.SetWidth(3);
    level.SetHeight(3);
    level.SetGravity(3);
    level.SetMinNumberWords(2);
    level.SetMaxNumberWords(2);
    level.SetMaxNumberHiddenWords(100);
    level.SetMaxNumberHiddenCoins(0);
    level.SetMetaPoints(9);
    level.SetPlayerCompleteRatio(0.99f);
    level.SetRevealedLetters(2);
    return level;
}

// Leaves the dictionary unset; StartLevelForMoney sets one on the timed pack itself.
Pack MakePack(int id, int position, int reward) {
    Pack pack;
    pack.SetPackID(id);
    pack.SetPackPosition(position);
    pack.SetReward(reward);
    pack.SetShapeID(std::to_string(id));
    pack.SetPackColor("255_255_255");
    return pack;
}

int SessionCount() {
    if (!AnalyticsManager::Exists()) return 0;
    const auto& engine = AnalyticsManager::Instance()->Services().engine;
    return engine ? engine->SessionCount() : 0;
}

} // namespace

// Picks the start routine from the level's pack. The words matter just for screenshot levels, and
// the seed drawn for them can't be -1, so it is used as given.
void GameManager::StartLevelAgain(int levelID, const std::vector<std::u16string>& words) {
    if (levelID / 1000 == DEBUG_PACK_ID)
        StartLevelForScreenshot(levelID, words, Platform::Random::General().Range(0, 999));
    else if (IsMoneyLevel(levelID))
        StartLevelForMoney(levelID, true);
    else
        StartLevel(levelID, true, -1);
}

// ---- Timed board ----

void GameManager::StartLevelForMoney(int levelID, bool isReset) {
    // A restart with a real level ID picks up the saved timed board if there is one, and so skips
    // the deletion below.
    if (levelID != -1 && isReset) {
        activeBoardState_ = GameProgression().GetBoardStateOfLevel(levelID);
        if (activeBoardState_) return;
    }
    EndFlights();
    const int seed = Platform::Random::General().Range(0, 999999);
    const Level level = MakeMoneyLevel();
    const std::string idText = Utilities::LevelIDToString(MoneyLevelID);
    // Must come before the lookup further down, which would otherwise return the old saved board
    // instead of letting a new one be made.
    GameProgression().deleteBoardState(idText);
    // An existing pack is kept, so its dictionary is set just once. Clearing the levels first
    // keeps the pack at a single level however often the mode starts.
    auto [it, made] = packs_.try_emplace(MONEY_PACK_ID, MakePack(MONEY_PACK_ID, MONEY_PACK_ID, 0));
    if (made) it->second.SetDictionary(ALL_WORDS_DICTIONARY);
    it->second.GetLevels().clear();
    it->second.AddLevel(level);

    const int current = GameProgression().CurrentLevelID();
    // A second timed start in a row must not overwrite the remembered level, or LeaveTimedMode
    // would return to the timed board.
    if (!IsMoneyLevel(current)) levelBeforeTimed_ = current;
    GameProgression().SetCurrentLevelID(MoneyLevelID);
    // Seeded before generation, which draws its combinations and words from LevelRnd.
    ReplaceLevelRnd(seed);
    activeBoardState_ = GameProgression().GetBoardStateOfLevel(MoneyLevelID);
    if (activeBoardState_) return;
    // If no board can be made, activeBoardState_ stays empty.
    if (auto board = GenerateTimedBoard(level))
        activeBoardState_ = GameProgression().createNewBoardState(*board);
}

// Draws combinations at random without putting them back, until one yields a board or none are
// left; then the result is nullopt.
std::optional<WordBoard> GameManager::GenerateTimedBoard(const Level& level) {
    const std::string idText = Utilities::LevelToString(level);
    auto combos = LevelCombinations().GetCombinationsBySize(level.Width() * level.Height());
    if (!combos || combos->empty()) {
        Design("BoardCreator", "NoCombinations", {idText});
        return std::nullopt;
    }
    const Vocabulary& vocabulary = Platform::Deref(vocabulary_.get(), "no vocabulary");
    std::optional<WordBoard> board;
    while (!combos->empty() && !board) {
        const int i = LevelRnd().Range(0, static_cast<int>(combos->size()));
        // Copied, because the erase on the next line would invalidate a reference to it.
        const std::vector<int> c = (*combos)[static_cast<std::size_t>(i)];
        // Removed before it is tested, so that a rejected combination also brings the loop nearer
        // its end.
        combos->erase(combos->begin() + i);
        // With both limits at 2, a combination of two entries passes and one of three is dropped.
        // It must also have words in the dictionary.
        const int count = static_cast<int>(c.size());
        if (count < level.MinNumberWords() || count > level.MaxNumberWords() ||
            !vocabulary.isCombinationAvailable(c, ALL_WORDS_DICTIONARY, false))
            continue;
        const auto words =
            vocabulary.getListOfWordsForCombination(c, ALL_WORDS_DICTIONARY, false, LevelRnd());
        // A first attempt that fails leaves board empty and moves on to the next combination.
        // Otherwise rejected boards are generated again from the same words, up to 100 times; an
        // empty result in between also ends the checks.
        board = Generate(level, words, -1);
        // After the last rejection the board then generated is taken unchecked.
        if (words.size() >= 2)
            for (int check = 0; check < TimedChecks && board && !BoardChecker().CheckBoard(*board); ++check)
                board = Generate(level, words, -1);
    }
    return board;
}

void GameManager::HoldBoardCompleteForMoney() {
    // The pending flights' callbacks, the last word's completion among them, now do nothing.
    EndFlights();
}

// Records the level, then gathers the result from the letter board. Without a letter board the
// result is zero time, zero words and not completed.
void GameManager::BoardCompleteForMoney() {
    OnResetBoardUI(true);
    const int current = GameProgression().CurrentLevelID();
    const std::string idText = Utilities::LevelIDToString(current);
    GameProgression().OnBoardStateCompleted(idText);
    int timeLeft = 0, words = 0;
    bool completed = false;
    if (LetterBoard* board = LetterBoard::Instance()) {
        timeLeft = board->TimeLeft();
        words = static_cast<int>(board->PotWords().size() + board->FoundWords().size());
        completed = board->LevelCompleted();
    }
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitLevelEvent("complete", idText, LevelPosition(current), "",
                                                       WordsJoined());
    // Ended before the state is reset, so that no landing still pending can act on a finished
    // board.
    EndFlights();
    activeBoardState_.reset();
    // The result travels by position: time left, word count, completed. A reader has to use the
    // same order and types.
    if (ScreenHost* screens = ScreenHost::Running())
        screens->ShowTimedResult(ScreenData{timeLeft, words, completed});
}

// Does nothing outside the timed mode, so an ordinary board in play is not lost. The timed board
// is dropped without being recorded as completed.
void GameManager::LeaveTimedMode() {
    if (!IsMoneyLevel(GameProgression().CurrentLevelID())) return;
    EndFlights();
    activeBoardState_.reset();
    GameProgression().SetCurrentLevelID(levelBeforeTimed_);
}

// ---- Screenshot levels ----

Level* GameManager::GetLastLevelForScreenshots() {
    Pack* pack = GetPackInfo(DEBUG_PACK_ID);
    if (!pack) return nullptr;
    Level* last = nullptr;
    // Compares global positions, not list order; on a tie the earlier level is kept. A pack
    // without levels gives null, like a missing pack.
    for (Level& level : pack->GetLevels())
        if (!last || level.LevelGlobalPosition() > last->LevelGlobalPosition()) last = &level;
    return last;
}

// The pack is made with the first level added; later levels join the existing one.
void GameManager::AddLevelForScreenshots(const Level& level) {
    auto [it, made] = packs_.try_emplace(DEBUG_PACK_ID, MakePack(DEBUG_PACK_ID, 999, 50));
    it->second.AddLevel(level);
}

// Resumes a saved board or generates one from the given words. The old state is cleared before the
// checks, so each early failure leaves no active board.
void GameManager::StartLevelForScreenshot(int levelID, const std::vector<std::u16string>& words, int seed) {
    EndFlights();
    GameProgression().SetCurrentLevelID(levelID);
    activeBoardState_.reset();
    const Level* level = GetLevelInfo(levelID);
    if (!level) {
        if (AnalyticsManager::Exists())
            AnalyticsManager::Instance()->submitGameAnalyticsEventAsInt("BoardCreator", "NoLevel",
                                                                        SessionCount());
        return;
    }
    if (!GetPackInfo(levelID / 1000)) {
        Design("BoardCreator", "NoPack", {Utilities::LevelIDToString(levelID)});
        return;
    }
    activeBoardState_ = GameProgression().GetBoardStateOfLevel(levelID);
    if (activeBoardState_) return;
    // A seed of -1 asks for a random one; other values are used as given.
    if (seed == -1) seed = Platform::Random::General().Range(0, 99999);
    ReplaceLevelRnd(seed);
    // The board check is limited to nine-cell levels with at least two words; for others the first
    // board generated is accepted.
    const bool check = level->Width() * level->Height() == 9 && words.size() >= 2;
    for (int attempt = 0; attempt < ScreenshotTries; ++attempt) {
        // Each try draws a new number from the seeded generator, so the tries differ from each
        // other but follow from the one seed.
        auto board = Generate(*level, words, LevelRnd().Range(0, 999));
        if (!board || (check && !BoardChecker().CheckBoard(*board))) continue;
        activeBoardState_ = GameProgression().createNewBoardState(*board);
        // The seed is logged on success so that it can be passed in again for the same level and
        // words.
        Platform::Log::Info("Level seed: {}", LevelRndSeed());
        return;
    }
    Platform::Log::Warning("No board for the screenshot level {} after {} tries",
                           Utilities::LevelIDToString(levelID), ScreenshotTries);
}

// The screen is reloaded even when no board could be made.
void GameManager::StartScreenshotPuzzleFromGameScreen(int levelID, const std::vector<std::u16string>& words,
                                                      int seed) {
    StartLevelForScreenshot(levelID, words, seed);
    OnReloadGameScreen();
}

} // namespace Morvane::Zandrel
