// The game manager's play: found words, pot words, hidden coins, board completion and the way back.
#include "economy/rewards/MetaRewardsController.h"
#include "economy/tournament/TournamentController.h"
#include "game/GameManager.h"
#include "game/ScreenHost.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/Pack.h"
#include "puzzle/model/Vocabulary.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <chrono>

namespace Morvane::Zandrel {

namespace {

// Does nothing without an analytics manager, so callers need no check of their own. The level goes
// out as its text ID, not its number.
void LevelEvent(std::string_view action, int levelID, int position, std::string_view word,
                std::string_view words) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitLevelEvent(action, Utilities::LevelIDToString(levelID), position,
                                                       word, words);
}

void ReportException(std::string_view place, const std::exception& e) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", place, e.what());
}

// Floors to the day, then adds one, so the result is strictly later than the input: 23:50 gives
// 00:00 ten minutes on, and exactly 00:00 gives the midnight 24 hours later.
Platform::UtcTime NextUtcMidnight(Platform::UtcTime now) {
    return std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
}

} // namespace

// The order and exact types here are a contract with From, which reads the values back by index. A
// pot count stored as an unsigned size, for example, would make its cast to int fail.
GameManager::ScreenData GameManager::LevelCompleteData::ToScreenData() const {
    return {packCompleted, potWordCount, potDoubled, metaRewardID, levelID};
}

// Fewer than five values or a value of another type gives nullopt instead of an exception; values
// after the fifth are ignored.
std::optional<GameManager::LevelCompleteData> GameManager::LevelCompleteData::From(const ScreenData& data) {
    if (data.size() < 5) return std::nullopt;
    try {
        return LevelCompleteData{std::any_cast<bool>(data[0]), std::any_cast<int>(data[1]),
                                 std::any_cast<bool>(data[2]), std::any_cast<std::string>(data[3]),
                                 std::any_cast<int>(data[4])};
    } catch (const std::bad_any_cast&) {
        return std::nullopt;
    }
}

void GameManager::SubscribeToDelegates() {
    // The handlers are added once however often a screen controller starts.
    if (subscribed_) return;
    subscribed_ = true;
    SubscribeToBoardEvents();
}

// Clearing the flag along with the subscriptions lets a later SubscribeToDelegates add the
// handlers again.
void GameManager::UnsubscribeToDelegates() {
    boardSubscriptions_.clear();
    subscribed_ = false;
}

// Without a screen host nothing opens and onTweenFinished is not run, so steps chained to it do
// not happen either.
void GameManager::ShowScreen(const std::string& id, bool instantAction, Callback onTweenFinished,
                             ScreenData data) {
    if (ScreenHost* screens = ScreenHost::Find())
        screens->OpenScreen(id, instantAction, false, std::move(onTweenFinished), std::move(data));
}

// Destroying the flights turns their landings into no-ops. The words they carried stay marked as
// found in the active board state.
void GameManager::EndFlights() {
    flights_.clear();
    animatingWord_ = false;
}

// Matches by address and destroys the flight, so the reference passed in is dead once this
// returns. The landings in OnWordFound use it for nothing else.
void GameManager::FinishFlight(const WordFlight& flight) {
    std::erase_if(flights_, [&](const auto& f) { return f.get() == &flight; });
}

// Writes the active board to the progression. With words in flight it saves an adjusted copy, so
// the state in memory keeps them as found.
void GameManager::SaveBoardState() {
    if (!activeBoardState_ || !progression_) return;
    if (flights_.empty()) {
        progression_->OnBoardStateChanged(*activeBoardState_);
        return;
    }
    // A word whose letters still fly keeps its tiles on the board until they settle: saved as not found.
    // Once another word's fall has taken its tiles off the board, the saved tiles say found, and so does
    // the word, or the saved board would lack the tiles of a word still to find.
    BoardState saved = *activeBoardState_;
    for (const auto& flight : flights_) {
        if (flight->tilesWritten) continue;
        const int w = flight->WordIndex();
        // The index is -1 for a flight whose word is not in the board's list; then there is no
        // found mark to take back.
        if (w >= 0 && static_cast<std::size_t>(w) < saved.foundWords.size())
            saved.foundWords[static_cast<std::size_t>(w)] = false;
        // Takes back just the letters this flight revealed. If word 2 has five letters and (2,0)
        // was already shown as a hint, the flight added (2,1) to (2,4); those four go and the hint
        // stays in the save.
        for (const auto& pair : flight->AddedHintPairs())
            std::erase(saved.hintLettersShown, pair);
    }
    progression_->OnBoardStateChanged(saved);
}

// Marks the word as found in memory at once, before its letters land. The flight remembers what
// was changed, so that SaveBoardState can undo it in a save made meanwhile. The landing then
// either lets the board fall or, for the last word, completes it.
void GameManager::OnWordFound(const std::u16string& word, const std::vector<LetterTile*>& tiles,
                              bool foundAllWords) {
    if (!activeBoardState_) {
        Design("Error", "OnWordFoundActiveBoard", {"Error"});
        ShowScreen("main", false, {}, {});
        return;
    }
    if (!AnswerGridExists()) {
        Design("Error", "OnWordFoundWordGrid", {"Error"});
        ShowScreen("main", false, {}, {});
        return;
    }
    // Unlike a missing board or grid, a missing vocabulary does not end play: it is loaded again
    // in the language of the settings, because the next steps dereference it.
    if (!vocabulary_) {
        Design("Error", "OnWordFoundGameVocabulary", {"Error"});
        vocabulary_ = std::make_unique<Vocabulary>(Utilities::LoadVocabulary(GameSettings().language));
    }
    animatingWord_ = true;
    vocabulary_->setWordUsedInLevel(word);

    int wordIndex = -1;
    std::vector<std::pair<int, int>> addedHintPairs;
    BoardState& state = *activeBoardState_;
    const auto it = std::find(state.words.begin(), state.words.end(), word);
    if (it != state.words.end()) {
        const int i = static_cast<int>(it - state.words.begin());
        wordIndex = i;
        if (static_cast<std::size_t>(i) < state.foundWords.size())
            state.foundWords[static_cast<std::size_t>(i)] = true;
        // A found word counts as fully revealed. Pairs already present are skipped, which avoids
        // duplicates and keeps earlier hints out of addedHintPairs.
        for (int j = 0; j < static_cast<int>(word.size()); ++j) {
            const std::pair<int, int> pair{i, j};
            if (std::find(state.hintLettersShown.begin(), state.hintLettersShown.end(), pair) ==
                state.hintLettersShown.end()) {
                state.hintLettersShown.push_back(pair);
                addedHintPairs.push_back(pair);
            }
        }
    }
    // The flight is held by pointer, so this reference stays valid when further words add flights
    // to the list.
    const WordFlight& flight =
        *flights_.emplace_back(std::make_unique<WordFlight>(wordIndex, std::move(addedHintPairs)));
    // The landing runs only while the flight lives, and so while its board and tiles do.
    Callback onArrived;
    // The last word skips RelocateLetterBoard: its tiles are copied into the state and the board
    // completes directly.
    if (foundAllWords)
        // The board's selection list is emptied after this event: the landing keeps its own copy.
        onArrived = flight.Landing([this, &flight, kept = tiles] {
            // The flight must be gone before the next call, which takes animatingWord_ from
            // whether any flights are left.
            FinishFlight(flight);
            OnWordFoundRelocationFinished(kept, true);
            BoardComplete();
        });
    else
        onArrived = flight.Landing([this, &flight] {
            FinishFlight(flight);
            RelocateLetterBoard();
        });
    SendToAnswerGrid(word, tiles, foundAllWords, std::move(onArrived));
    const int current = GameProgression().CurrentLevelID();
    LevelEvent("wordFound", current, LevelPosition(current), Platform::Text::ToUtf8(word), "");
}

// Brings the board state in line with the tiles after a word has gone. Another word may still be
// flying, so animatingWord_ is cleared only when no flight remains.
void GameManager::OnWordFoundRelocationFinished(const std::vector<LetterTile*>& tiles, bool completed) {
    animatingWord_ = !flights_.empty();
    if (!activeBoardState_) return;
    CopyTilesIntoBoardState(tiles);
    // On completion there is no save here, as BoardComplete follows and records the finished level
    // itself.
    if (!completed) {
        // The tiles just copied already lack those of the words still flying. The flights must be
        // marked before the save, or SaveBoardState would write their words as not found with
        // their tiles missing.
        for (const auto& flight : flights_)
            flight->tilesWritten = true;
        SaveBoardState();
    }
    OnBoardRelocationFinished();
}

void GameManager::OnWordPotFound(const std::u16string& word, const std::vector<LetterTile*>& tiles) {
    if (vocabulary_) vocabulary_->setWordUsedInPot(word);
    if (activeBoardState_) activeBoardState_->potWords.push_back(word);
    PlayPotAnimation(tiles);
    const int current = GameProgression().CurrentLevelID();
    LevelEvent("wordPotFound", current, LevelPosition(current), Platform::Text::ToUtf8(word), "");
    // Saved last, so that the word just added to potWords is included.
    SaveBoardState();
}

int GameManager::GetHiddenCoinsPotCapacity() const {
    return GameSettings().hiddenCoinsPotCapacity + PlayerInfo().HiddenCoinsPotCapacity();
}

// Adds as much as the pot can hold and reports the rest as lost. With capacity 50, a pot of 45 and
// 8 coins, 5 are added and 3 lost. If the pot already holds 55, max(0, -5) adds nothing and leaves
// the pot as it is instead of shrinking it.
void GameManager::OnHiddenCoinFound(Platform::Object* parent, int coinsAmount, float duration,
                                    Callback onFinish) {
    if (coinsAmount == 0) return;
    const int capacity = GetHiddenCoinsPotCapacity();
    const int pot = PlayerInfo().HiddenCoinsPotAmount();
    const int added = pot + coinsAmount <= capacity ? coinsAmount : std::max(0, capacity - pot);
    const int lost = coinsAmount - added;
    PlayerInfo().SetHiddenCoinsPotAmount(pot + added);
    // Counts finds, not coins: a find of 8 adds one, even if the full pot loses them all.
    if (activeBoardState_) activeBoardState_->hiddenCoinsFound += 1;
    OnHiddenCoinAddedToPot(parent, {added, lost}, duration, std::move(onFinish));
    if (!AnalyticsManager::Exists()) return;
    const std::string level = CurrentLevelText();
    if (added > 0) AnalyticsManager::Instance()->submitHiddenCoinsEvent(level, "collected", added);
    if (lost > 0) AnalyticsManager::Instance()->submitHiddenCoinsEvent(level, "lost", lost);
}

void GameManager::OnForceBoardComplete() {
    BoardComplete();
}

// Settles score, rewards and progress, then opens the result screen. The order matters: the score
// needs the active board state, and the first-completion test needs the progression as it was
// before this level is recorded.
void GameManager::BoardComplete() {
    // A timed board ends through its own completion, also when it is forced.
    if (IsCurrentLevelMoney()) {
        BoardCompleteForMoney();
        return;
    }
    OnResetBoardUI(true);
    const int current = GameProgression().CurrentLevelID();
    // The pack is the level ID divided by 1000: level 12007 belongs to pack 12.
    Pack* pack = GetPackInfo(current / 1000);
    if (!pack) return;
    LevelCompleteData data;
    std::string screen = "complete";
    UpdateTournamentScore();
    if (pack->PackID() == HOURLY_PACK_ID) {
        const auto now = Platform::Clock::Instance().UtcNow();
        const int count = static_cast<int>(pack->GetLevels().size());
        // The index counts from zero: of five puzzles, index 4 is the last and uses up the set.
        const bool usedUp = PlayerInfo().ActiveHourlyPuzzleIndex() >= count - 1;
        Platform::UtcTime next;
        // Debug builds wait 60 seconds, or 300 when the set is used up or midnight is at most ten
        // seconds away.
        if (PLATFORM == "debug") {
            const bool nextDay = NextUtcMidnight(now) <= now + std::chrono::seconds(10);
            next = now + std::chrono::seconds(usedUp || nextDay ? 300 : 60);
        } else {
            // The wait is cut at midnight. With a gap of 3600 seconds, 22:30 gives 23:30, but
            // 23:30 would give 00:30 and so becomes 00:00. A used-up set waits for midnight in any
            // case.
            const auto gap = now + std::chrono::seconds(GameSettings().hourlyPuzzleGap);
            next = usedUp || gap >= NextUtcMidnight(now) ? NextUtcMidnight(now) : gap;
        }
        PlayerInfo().SetNextHourlyPuzzleAt(next);
        screen = "hourly";
        data.packCompleted = true;
    } else if (!GameProgression().IsLevelComplete(current)) {
        // This branch runs for a level not completed before, so a replay earns no carats. A level
        // that can't be found adds 0.
        const Level* level = GetLevelInfo(current);
        PlayerInfo().SetCaratsBalance(PlayerInfo().CaratsBalance() + (level ? level->MetaPoints() : 0));
        if (metaRewards_ && metaRewards_->CurrentMetaReward() &&
            PlayerInfo().CaratsBalance() >= metaRewards_->getConditionAmountByMetaReward(nullptr)) {
            // The ID is taken before onGiveMetaReward, so the screen is told of the reward whose
            // condition was just met.
            data.metaRewardID = metaRewards_->CurrentMetaReward()->rewardID;
            metaRewards_->onGiveMetaReward();
        }
        // The current level is not recorded until OnBoardStateCompleted below, hence the minus
        // one: in a pack of 10, nine earlier completions mean this one finishes it.
        data.packCompleted = GetCompletedLevelCount(*pack) == static_cast<int>(pack->GetLevels().size()) - 1;
    }
    const std::string words = WordsJoined();
    GameProgression().OnBoardStateCompleted(Utilities::LevelIDToString(current));
    const auto [potWords, potDoubled] = LetterBoardPot();
    data.potWordCount = potWords;
    data.potDoubled = potDoubled;
    data.levelID = current;
    LevelEvent("complete", current, LevelPosition(current), "", words);
    // A forced completion can come while words still fly. Their landings must not act on the board
    // that is reset next.
    EndFlights();
    activeBoardState_.reset();
    ShowScreen(
        screen, false, [this] { OnCompleteScreenShown(); }, data.ToScreenData());
}

// Prepares what comes next once the result screen has opened. After an hourly puzzle it just
// points the progression back at the normal levels; if that throws, it falls through to
// StartNextLevelAfter.
void GameManager::OnCompleteScreenShown() {
    const int current = GameProgression().CurrentLevelID();
    const Pack* pack = GetPackInfo(current / 1000);
    if (!pack) return;
    if (pack->PackID() == HOURLY_PACK_ID) {
        try {
            GameProgression().SetCurrentLevelID(GameProgression().GetNextLevelInProgression(packs_));
            return;
        } catch (const std::exception& e) {
            ReportException("GMOnCompleteScreenShown", e);
        }
    }
    StartNextLevelAfter(current);
}

// Tries the next level of the same pack, then the first level of the next pack in order. With
// neither, the current level becomes -1, which WaitThenHideCompleteScreen turns into "main".
void GameManager::StartNextLevelAfter(int levelID) {
    Pack* pack = GetPackInfo(levelID / 1000);
    if (pack && pack->PackID() != HOURLY_PACK_ID)
        if (const Level* next = pack->GetNextLevel(levelID)) {
            StartLevel(next->LevelID(), false, -1);
            return;
        }
    try {
        // The hourly, timed and screenshot packs are never next: after the last normal pack comes "main".
        const auto order = ProgressionPacks();
        const auto it = std::find(order.begin(), order.end(), pack);
        int next = -1;
        // A pack outside the normal order, such as the hourly one, or no pack at all has no
        // successor, so play resumes at the first uncompleted level.
        if (it == order.end()) {
            next = FirstUncompletedLevel();
        } else if (it + 1 != order.end() && !(*(it + 1))->GetLevels().empty()) {
            next = (*(it + 1))->GetLevels().front().LevelID();
        }
        if (next != -1)
            StartLevel(next, false, -1);
        else
            GameProgression().SetCurrentLevelID(-1);
    } catch (const std::exception& e) {
        ReportException("GMOnCompleteScreenShown2", e);
    }
}

// Searches in pack order, then level order; -1 means that all of them are complete.
int GameManager::FirstUncompletedLevel() {
    for (const Pack* pack : ProgressionPacks())
        for (const Level& level : pack->GetLevels())
            if (!GameProgression().IsLevelComplete(level.LevelID())) return level.LevelID();
    return -1;
}

// The parameters are taken by value because the coroutine uses them after the wait, when the
// caller's own may be gone.
Platform::Routine GameManager::WaitThenHideCompleteScreen(std::string screenID, float delay,
                                                          bool instantAction, Callback onTweenFinished) {
    co_await Platform::WaitForSeconds{delay};
    auto next = [this, screenID, instantAction, onTweenFinished] {
        // Read when the callback runs, not when the wait starts, so it sees the level that
        // OnCompleteScreenShown has set by then.
        const bool toGame = screenID == "complete" && GameProgression().CurrentLevelID() != -1;
        ShowScreen(toGame ? "game" : "main", instantAction, onTweenFinished, {});
    };
    try {
        // True means the ad has taken over the callback; calling next here as well would open the
        // screen twice.
        if (ShowInterstitialWhenDue(next)) co_return;
    } catch (const std::exception& e) {
        ReportException("GMWaitThenHideCompleteScreen", e);
    }
    next();
}

void GameManager::showInterstitial(const std::string& screenID, bool instantAction, bool /*overlay*/,
                                   Callback onTweenFinished, ScreenData data) {
    auto show = [this, screenID, instantAction, onTweenFinished = std::move(onTweenFinished),
                 data = std::move(data)] {
        // An empty screen ID asks for the ad alone, with no screen change afterwards.
        if (!screenID.empty()) ShowScreen(screenID, instantAction, onTweenFinished, data);
    };
    try {
        if (ShowInterstitialWhenDue(show)) return;
    } catch (const std::exception& e) {
        ReportException("GMShowInterstitial", e);
    }
    show();
}

// False tells the caller to carry on by itself. The comparison includes the limit: with
// minBoardsForAds at 3, the fourth board played is the first that can bring an ad.
bool GameManager::ShowInterstitialWhenDue(Callback onFinished) {
    if (!MobileAdsManager::Exists()) return false;
    auto* ads = MobileAdsManager::Instance();
    if (!ads->AreAdsEnabled() || PlayerInfo().NumOfBoardsPlayed() <= GameSettings().minBoardsForAds)
        return false;
    return ads->ShowInterstitialAd(std::move(onFinished));
}

// Adds the pot words to the board's word list: 3 and 4 give 7. Must run before the board state is
// reset, or there is nothing to score.
void GameManager::UpdateTournamentScore() {
    if (!tournament_ || !activeBoardState_) return;
    const auto& board = *activeBoardState_;
    tournament_->UpdatePlayerScore(static_cast<int>(board.potWords.size() + board.words.size()));
}

} // namespace Morvane::Zandrel
