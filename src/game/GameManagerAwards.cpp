// The game manager's coins and hints: awards, paid hints and the rewarded-video rewards.
#include "economy/rewards/MetaRewardsController.h"
#include "economy/store/Store.h"
#include "game/GameManager.h"
#include "game/PowerUps.h"
#include "game/ScreenHost.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <chrono>

namespace Morvane::Zandrel {

namespace {

// Looks the host up at call time and does nothing without one, because coin callbacks reach it by
// way of the animation and may find the screens gone.
void HidePopup(std::string_view id) {
    if (ScreenHost* screens = ScreenHost::Find()) screens->ClosePopup(id, false);
}

} // namespace

// Without a progression record the id becomes -1, so an event still gets a level text and no null
// record is touched.
std::string GameManager::CurrentLevelText() const {
    return Utilities::LevelIDToString(progression_ ? progression_->CurrentLevelID() : -1);
}

std::string GameManager::PreviousLevelText() const {
    return Utilities::LevelIDToString(progression_ ? progression_->PreviousLevelID() : -1);
}

// A negative amount spends: PayHint passes the price with a minus sign after CanPayHint has
// checked the balance. With 100 coins and a price of 30 the balance becomes 70.
void GameManager::AddCoins(int amount) {
    PlayerInfo().SetHardCurrencyBalance(PlayerInfo().HardCurrencyBalance() + amount);
}

// previousLevel decides which level the movement is booked to. Level, pack, meta, daily and
// tournament coins pass true; the hidden pot, the free gift and coins spent on hints belong to the
// level in play and pass false.
void GameManager::CurrencyEvent(bool earn, std::string_view reason, int amount, bool previousLevel) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitVirtualCurrencyEvent(
            previousLevel ? PreviousLevelText() : CurrentLevelText(), earn, "hardCurrency", reason, amount);
}

void GameManager::OnAwardPotAfterLevelComplete(Platform::Object* parent, int potAmount, float duration,
                                               Callback onFinish) {
    // An empty pot ends here without animation or event, and onFinish is not called, so a caller
    // cannot wait for it in that case.
    if (potAmount == 0) return;
    AddCoins(potAmount);
    OnHardCurrencyAdded(parent, potAmount, duration, 1.f, std::move(onFinish));
    CurrencyEvent(true, "levelPot", potAmount, true);
}

// Unlike the pot award this has no test for zero, so a reward of 0 still runs the animation call
// and is still reported.
void GameManager::OnAwardAfterHourlyLevelComplete(Platform::Object* parent, int rewardAmount, float duration,
                                                  Callback onFinish) {
    AddCoins(rewardAmount);
    OnHardCurrencyAdded(parent, rewardAmount, duration, 1.f, std::move(onFinish));
    CurrencyEvent(true, "Hourly", rewardAmount, true);
}

void GameManager::OnAwardAfterPackComplete(Platform::Object* parent, int packID, int rewardAmount,
                                           float duration, Callback onFinish) {
    // An unknown pack pays nothing and must not raise the unlocked count, so this test stands
    // before both changes.
    if (!GetPackInfo(packID)) return;
    PlayerInfo().SetNumOfPacksUnlocked(PlayerInfo().NumOfPacksUnlocked() + 1);
    AddCoins(rewardAmount);
    OnHardCurrencyAdded(parent, rewardAmount, duration, 1.7f, std::move(onFinish));
    CurrencyEvent(true, "Reward", rewardAmount, true);
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitAnalyticsEventAsString("PackCompleted", "PackID",
                                                                   {Utilities::PackIDToString(packID)});
}

void GameManager::OnAwardAfterMetaRewardComplete(Platform::Object* parent, const std::string& rewardID,
                                                 int rewardAmount, float duration, Callback onFinish) {
    // The controller is absent when the MetaRewards switch is off. The id is only checked for
    // existence here; the amount paid is the caller's, not one read from the reward.
    if (!metaRewards_ || !metaRewards_->getMetaRewardByRewardID(rewardID)) return;
    AddCoins(rewardAmount);
    OnHardCurrencyAdded(parent, rewardAmount, 1.5f, duration, std::move(onFinish));
    CurrencyEvent(true, "Carats", rewardAmount, true);
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitAnalyticsEventAsString("MetaRewardCompleted", "rewardID",
                                                                   {rewardID});
}

// The amount comes from the player record, not from the caller, so it has to be read before the
// pot is emptied below.
void GameManager::OnAwardHiddenCoinPot(Platform::Object* parent, float duration, Callback onFinish) {
    const int amount = PlayerInfo().HiddenCoinsPotAmount();
    if (amount == 0) return;
    AddCoins(amount);
    // Emptied before the animation starts, so a second call during the flight reads 0 and returns:
    // a pot of 40 pays 40 once.
    PlayerInfo().SetHiddenCoinsPotAmount(0);
    // Counts pots found on this board, not the coins in them.
    if (activeBoardState_) activeBoardState_->hiddenCoinsFound += 1;
    // Without a parent there is no animation and onFinish is dropped; the coins are already in the
    // balance either way.
    if (parent) OnHardCurrencyAdded(parent, amount, duration, 1.f, std::move(onFinish));
    CurrencyEvent(true, "hiddenCoinPot", amount, false);
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitHiddenCoinsEvent(CurrentLevelText(), "claimed", amount);
}

void GameManager::OnAwardDailyReward(Platform::Object* parent, const std::string& rewardType,
                                     int rewardAmount, float duration, bool hourly) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitDailyRewardEvent(hourly ? "hourly" : "daily", rewardType,
                                                             rewardAmount);
    // One text serves as popup id and as the reason in the currency event, so renaming the popup
    // would also rename the reason in analytics.
    const std::string popup = hourly ? "hourlyDailyReward" : "dailyReward";
    if (rewardType == "coins") {
        AddCoins(rewardAmount);
        // The popup closes when the coin animation reports its end. The name is captured by copy
        // because the callback may run after this method has returned.
        OnHardCurrencyAdded(parent, rewardAmount, 1.f, duration, [popup] { HidePopup(popup); });
        CurrencyEvent(true, popup, rewardAmount, true);
    } else if (const PowerUp* powerUp = PowerUpNamed(rewardType)) {
        // A power-up has no coin flight to wait for, so the popup is closed directly after the
        // balance is raised.
        powerUp->SetBalance(PlayerInfo(), powerUp->Balance(PlayerInfo()) + rewardAmount);
        HidePopup(popup);
    }
    const auto now = Platform::Clock::Instance().UtcNow();
    const bool debug = PLATFORM == "debug";
    // The hourly gift returns a fixed time after the claim, the daily one at the next UTC
    // midnight. A daily gift taken at 23:50 UTC is therefore due again ten minutes later, one
    // taken at 00:10 after almost a whole day. Debug builds wait 60 and 180 seconds instead.
    if (hourly) {
        PlayerInfo().SetNextHourlyDailyRewardAt(now + std::chrono::seconds(debug ? 60 : 3600));
    } else {
        // Only the daily gift is entered in the player's list of given rewards; the hourly one
        // just moves its next time.
        PlayerInfo().DailyRewardAddGivenRewards(rewardType, rewardAmount);
        PlayerInfo().SetNextDailyRewardAt(debug ? now + std::chrono::seconds(180)
                                                : std::chrono::floor<std::chrono::days>(now) +
                                                      std::chrono::days(1));
    }
}

void GameManager::OnAwardFreeCoinsReward(Platform::Object* parent, int rewardAmount, float duration, bool) {
    // The flag goes into the same write as the coins, so a quit right after cannot offer the gift again.
    PlayerInfo().SetFreeCoinsPopUpCompleted(true);
    AddCoins(rewardAmount);
    OnHardCurrencyAdded(parent, rewardAmount, 1.f, duration, [] { HidePopup("freeCoins"); });
    CurrencyEvent(true, "freeCoins", rewardAmount, false);
}

void GameManager::OnAwardTournament(Platform::Object* parent, const std::string& rewardType, int rewardAmount,
                                    float duration, Callback onTweenFinished) {
    if (rewardType == "coins") {
        AddCoins(rewardAmount);
        OnHardCurrencyAdded(parent, rewardAmount, 1.f, duration, std::move(onTweenFinished));
        CurrencyEvent(true, "tournament", rewardAmount, true);
        return;
    }
    // Whatever is not coins is looked up as a power-up name. An unknown name pays nothing and
    // leaves onTweenFinished uncalled.
    const PowerUp* powerUp = PowerUpNamed(rewardType);
    if (!powerUp) return;
    AddPowerUpBalance(powerUp->type, rewardAmount);
    // No coins fly for a power-up, so the callback is run here to let the caller go on as it would
    // after the animation.
    if (onTweenFinished) onTweenFinished();
}

// The store's price, offers included; before the store exists the settings' prices, which are also what
// the store falls back to.
int GameManager::PowerUpPrice(PowerUpType type) const {
    if (store_) return store_->getPowerUpStorePriceByType(type);
    const PowerUp* powerUp = PowerUpAt(static_cast<int>(type));
    // price is a pointer to a Settings member, so each power-up entry names its own price field. A
    // type without an entry costs 0.
    return powerUp ? GameSettings().*powerUp->price : 0;
}

// Free hints go first, and the price counts only when none are left. With no free hint and a price
// of 50, a balance of 49 opens the store popup and 50 passes. True also means that a board is in
// play, which the callers need because they dereference activeBoardState_ without a test of their
// own.
bool GameManager::CanPayHint(int freeBalance, int price) {
    if (freeBalance <= 0 && PlayerInfo().HardCurrencyBalance() < price) {
        if (ScreenHost* screens = ScreenHost::Find()) screens->OpenPopup(ScreenHost::storePopUp, false);
        return false;
    }
    return activeBoardState_.has_value();
}

// Returns the coins paid, 0 when a free hint was used. It does not check the coin balance itself,
// so CanPayHint must have passed first.
int GameManager::PayHint(PowerUpType type) {
    Player& player = PlayerInfo();
    if (const PowerUp* powerUp = PowerUpAt(static_cast<int>(type)); powerUp && powerUp->Balance(player) > 0) {
        // The free balance goes down by one before the type's own handler, a member function
        // pointer, is called, so that handler already sees the new balance.
        powerUp->SetBalance(player, powerUp->Balance(player) - 1);
        (this->*powerUp->used)();
        return 0;
    }
    const int price = PowerUpPrice(type);
    AddCoins(-price);
    OnHardCurrencySpent();
    CurrencyEvent(false, PowerUpOf(type).spending, price, false);
    return price;
}

// changed is false when the hint added nothing to the board state; the write is then skipped but
// the hint is still paid for and counted.
void GameManager::KeepAndPayHint(PowerUpType type, bool changed) {
    // The board with the hint is written before the payment: a crash between the two writes then gives
    // the hint away instead of taking the coins for nothing.
    if (changed) SaveBoardState();
    const int paid = PayHint(type);
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitPowerUpEvent(PowerUpOf(type).analytics, CurrentLevelText(), paid);
    PlayerInfo().SetNumOfPowerUpsUsed(PlayerInfo().NumOfPowerUpsUsed() + 1, IsCurrentLevelHourly());
}

// Needs a board in play. A pair already present is skipped because a word hint can cover letters
// shown before: with (2,0) listed, a hint for the three letters of word 2 adds only (2,1) and
// (2,2).
void GameManager::AddHintPair(int word, int letter) {
    auto& pairs = activeBoardState_->hintLettersShown;
    const std::pair<int, int> pair{word, letter};
    if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
}

void GameManager::DisplayNextHint() {
    if (!CanPayHint(PlayerInfo().CurrentHints(), PowerUpPrice(PowerUpType::hint))) return;
    // The reveal comes before the payment, so a grid with nothing left to show costs the player
    // nothing.
    const auto revealed = RevealNextHint();
    if (!revealed) return;
    activeBoardState_->hintLettersShown.push_back(*revealed);
    KeepAndPayHint(PowerUpType::hint, true);
}

void GameManager::DisplayNextHintBoard() {
    if (!CanPayHint(PlayerInfo().CurrentHintsBoard(), PowerUpPrice(PowerUpType::hintBoard))) return;
    const auto revealed = RevealNextHintBoard();
    if (!revealed) return;
    // This hint concerns the first letter of the word, hence index 0. The pair is kept only if the
    // answer grid really displayed it, so a reload does not show a letter the grid never had.
    if (revealed->second) activeBoardState_->hintLettersShown.emplace_back(revealed->first, 0);
    KeepAndPayHint(PowerUpType::hintBoard, revealed->second);
}

void GameManager::DisplayNextHintWord() {
    if (!CanPayHint(PlayerInfo().CurrentHintsWord(), PowerUpPrice(PowerUpType::hintWord))) return;
    const auto revealed = RevealNextHintWord();
    if (!revealed) return;
    const auto& words = activeBoardState_->words;
    // The index comes from the grid, so it is checked against the board's words; a negative one
    // would turn into a huge position after the cast.
    if (*revealed >= 0 && static_cast<std::size_t>(*revealed) < words.size())
        for (int i = 0; i < static_cast<int>(words[static_cast<std::size_t>(*revealed)].size()); ++i)
            AddHintPair(*revealed, i);
    KeepAndPayHint(PowerUpType::hintWord, true);
}

// Calls the type's added handler after the new balance is set, so whatever it refreshes reads the
// raised value.
void GameManager::AddPowerUpBalance(PowerUpType type, int valueToAdd) {
    const PowerUp& powerUp = PowerUpOf(type);
    powerUp.SetBalance(PlayerInfo(), powerUp.Balance(PlayerInfo()) + valueToAdd);
    (this->*powerUp.added)();
}

void GameManager::AddHintBalance(int valueToAdd) {
    AddPowerUpBalance(PowerUpType::hint, valueToAdd);
}

void GameManager::AddHintBoardBalance(int valueToAdd) {
    AddPowerUpBalance(PowerUpType::hintBoard, valueToAdd);
}

void GameManager::AddHintWordBalance(int valueToAdd) {
    AddPowerUpBalance(PowerUpType::hintWord, valueToAdd);
}

void GameManager::onFreeHint() {
    // The day's count of power-up videos goes up together with the hint, so both belong to one
    // completed video.
    PlayerInfo().SetVideoAdsPowerUpShownToday(PlayerInfo().VideoAdsPowerUpShownToday() + 1);
    PlayerInfo().SetCurrentHints(PlayerInfo().CurrentHints() + 1);
    OnHintBalanceAdded();
}

void GameManager::onDoublePot() {
    // The pot can be doubled once per board: a second video finds the flag set and changes
    // nothing.
    if (!activeBoardState_ || activeBoardState_->doublePot) return;
    activeBoardState_->doublePot = true;
    SaveBoardState();
}

} // namespace Morvane::Zandrel
