#pragma once

#include "platform/core/Clock.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Platform {
class Random;
}

namespace Morvane::Zandrel {

// What the player record is handed: where it saves, the current UTC time, and where its analytics go.
struct PlayerContext {
    std::filesystem::path saveFolder;
    std::function<Platform::UtcTime()> now;
    // A user property: (name, value text, parse as a number).
    std::function<void(const std::string&, const std::string&, bool)> reportProperty;
    // A milestone event, sent with the parameter "value" 1 as a currency event.
    std::function<void(const std::string&)> reportMilestone;
};

// The settings a new player starts with.
struct NewPlayerValues {
    std::string playerID;
    int initialAmountOfHardCurrency = 500;
    int startingHints = 2;
    int startingHintsBoard = 2;
    int startingHintsWord = 2;
};

// The settings that size coin rewards.
struct RewardSettings {
    int hintPrice = 75;
    float rewardMultiplierHighTierMin = 1.25f;
    float rewardMultiplierHighTierMax = 2.25f;
    float rewardMultiplierMidTierMin = 0.75f;
    float rewardMultiplierMidTierMax = 1.75f;
    float rewardMultiplierLowTierMin = 0.5f;
    float rewardMultiplierLowTierMax = 1.0f;
    bool rewardMultiplierLastRewardEnabled = false;
};

// The fields of the player record with their record defaults; dates have text twins, and only the texts
// are saved.
struct PlayerData {
    std::string playerID;
    std::string installSource;
    std::string installDateString;
    Platform::UtcTime installDate;
    int hardCurrencyBalance = 0;
    int caratsBalance = 0;
    int hiddenCoinsPotAmount = 0;
    int hiddenCoinsPotCapacity = 0;
    std::string hiddenCoinsPotCapacityIDs;
    int lastPackRewardGiven = 0;
    int lastCaratsRewardGiven = 0;
    int wordPotMultiplier = 1;
    int currentHints = 0;
    int currentHintsBoard = 0;
    int currentHintsWord = 0;
    std::string lastConnectionDateString;
    Platform::UtcTime lastConnectionDate;
    int numOfSession = 1;
    int numOfBoardsPlayed = 0;
    int numOfBoardsPlayedToday = 0;
    int numOfPacksUnlocked = 0;
    int numOfPowerUpsUsed = 0;
    std::vector<int> numOfPowerUpsUsedLastLevelsList;
    int numOfPowerUpsUsedLastLevels = 0;
    int sessionSincePaid = -1;
    std::string lastPurchaseDateString;
    Platform::UtcTime lastPurchaseDate;
    int numOfPurchases = 0;
    bool mainTutorialCompleted = false;
    bool size9TutorialCompleted = false;
    bool size16TutorialCompleted = false;
    bool size25TutorialCompleted = false;
    bool size36TutorialCompleted = false;
    bool size49TutorialCompleted = false;
    bool size64TutorialCompleted = false;
    bool size81TutorialCompleted = false;
    bool size100TutorialCompleted = false;
    bool powerUpHintTypeTutorialCompleted = false;
    bool powerUpHintBoardTypeTutorialCompleted = false;
    bool powerUpHintWordTypeTutorialCompleted = false;
    bool hourlyPuzzleTutorialCompleted = false;
    bool askForHelpTutorialCompleted = false;
    bool wordPotTutorialCompleted = false;
    bool hiddenCoinsTutorialCompleted = false;
    bool sideModalTutorialCompleted = false;
    bool autoSolveTutorialCompleted = false;
    bool tournamentTutorialCompleted = false;
    bool bannerAds = true;
    int bannerAdsWatched = 0;
    int bannerAdsClicked = 0;
    bool staticAds = true;
    int staticAdsWatched = 0;
    int numOfStaticAdsWatchedToday = 0;
    int staticAdsClicked = 0;
    bool videoAds = true;
    int videoAdsWatched = 0;
    int videoAdsClicked = 0;
    int videoAdsHardCurrencyShownToday = 0;
    int videoAdsPowerUpShownToday = 0;
    std::string nextDailyRewardAtString;
    Platform::UtcTime nextDailyRewardAt;
    std::string dailyRewardGivenRewardsString;
    std::vector<std::string> dailyRewardGivenRewards;
    std::string nextHourlyDailyRewardAtString;
    Platform::UtcTime nextHourlyDailyRewardAt;
    int videoAdsHourlySkipShownToday = 0;
    int activeHourlyPuzzleIndex = -1;
    std::string nextHourlyPuzzleAtString;
    Platform::UtcTime nextHourlyPuzzleAt;
    bool rateUsPopUpCompleted = false;
    std::string nextTimeForRateUsPopUpString;
    Platform::UtcTime nextTimeForRateUsPopUp;
    bool freeCoinsPopUpCompleted = false;

    PlayerData();
};

// The record of one player on this device, saved whole as "pla.dat" after almost every change.
class Player {
public:
    static constexpr std::string_view FileName = "pla.dat";
    static constexpr int DAILY_REWARD_DAYS = 16;
    // GameManager::PowerUpType: hint 0, hintBoard 1, hintWord 2.
    using PowerUpType = int;

    // A record with the new-player values, saved.
    static Player loadNewPlayer(PlayerContext context, const NewPlayerValues& values);
    // The saved record (or its backup copy), rolled over for this start and saved; a new player when
    // nothing can be read.
    static Player loadPlayerFromMemory(PlayerContext context, const NewPlayerValues& values);
    // The saved record as it is, without the roll-over; none when nothing can be read.
    static std::optional<PlayerData> ReadFromMemory(const std::filesystem::path& saveFolder);

    void savePlayerToMemory() const;
    // The text of "pla.dat".
    std::string ToJsonText() const { return ToJsonText(data_); }
    static std::string ToJsonText(const PlayerData& data);
    const PlayerData& Data() const { return data_; }

    const std::string& PlayerID() const { return data_.playerID; }
    const std::string& InstallSource() const { return data_.installSource; }
    Platform::UtcTime InstallDate() const { return data_.installDate; }
    Platform::UtcTime LastConnectionDate() const { return data_.lastConnectionDate; }
    int NumOfSession() const { return data_.numOfSession; }
    int SessionSincePaid() const { return data_.sessionSincePaid; }
    Platform::UtcTime LastPurchaseDate() const { return data_.lastPurchaseDate; }
    int NumOfBoardsPlayedToday() const { return data_.numOfBoardsPlayedToday; }
    int NumOfStaticAdsWatchedToday() const { return data_.numOfStaticAdsWatchedToday; }
    int VideoAdsHardCurrencyShownToday() const { return data_.videoAdsHardCurrencyShownToday; }
    int LastPackRewardGiven() const { return data_.lastPackRewardGiven; }
    int LastCaratsRewardGiven() const { return data_.lastCaratsRewardGiven; }

    int CaratsBalance() const { return data_.caratsBalance; }
    void SetCaratsBalance(int v) { StoreAndSave(data_.caratsBalance, v); }
    int HiddenCoinsPotAmount() const { return data_.hiddenCoinsPotAmount; }
    void SetHiddenCoinsPotAmount(int v) { StoreAndSave(data_.hiddenCoinsPotAmount, v); }
    int WordPotMultiplier() const { return data_.wordPotMultiplier; }
    void SetWordPotMultiplier(int v) { StoreAndSave(data_.wordPotMultiplier, v); }
    bool StaticAds() const { return data_.staticAds; }
    void SetStaticAds(bool v) { StoreAndSave(data_.staticAds, v); }
    bool VideoAds() const { return data_.videoAds; }
    void SetVideoAds(bool v) { StoreAndSave(data_.videoAds, v); }
    int VideoAdsPowerUpShownToday() const { return data_.videoAdsPowerUpShownToday; }
    void SetVideoAdsPowerUpShownToday(int v) { StoreAndSave(data_.videoAdsPowerUpShownToday, v); }
    int ActiveHourlyPuzzleIndex() const { return data_.activeHourlyPuzzleIndex; }
    void SetActiveHourlyPuzzleIndex(int v) { StoreAndSave(data_.activeHourlyPuzzleIndex, v); }
    bool RateUsPopUpCompleted() const { return data_.rateUsPopUpCompleted; }
    void SetRateUsPopUpCompleted(bool v) { StoreAndSave(data_.rateUsPopUpCompleted, v); }
    bool HourlyPuzzleTutorialCompleted() const { return data_.hourlyPuzzleTutorialCompleted; }
    void SetHourlyPuzzleTutorialCompleted(bool v) { StoreAndSave(data_.hourlyPuzzleTutorialCompleted, v); }
    bool HiddenCoinsTutorialCompleted() const { return data_.hiddenCoinsTutorialCompleted; }
    void SetHiddenCoinsTutorialCompleted(bool v) { StoreAndSave(data_.hiddenCoinsTutorialCompleted, v); }
    bool SideModalTutorialCompleted() const { return data_.sideModalTutorialCompleted; }
    void SetSideModalTutorialCompleted(bool v) { StoreAndSave(data_.sideModalTutorialCompleted, v); }
    bool WordPotTutorialCompleted() const { return data_.wordPotTutorialCompleted; }
    void SetWordPotTutorialCompleted(bool v) { StoreAndSave(data_.wordPotTutorialCompleted, v); }
    bool AskForHelpTutorialCompleted() const { return data_.askForHelpTutorialCompleted; }
    void SetAskForHelpTutorialCompleted(bool v) { StoreAndSave(data_.askForHelpTutorialCompleted, v); }
    bool AutoSolveTutorialCompleted() const { return data_.autoSolveTutorialCompleted; }
    void SetAutoSolveTutorialCompleted(bool v) { StoreAndSave(data_.autoSolveTutorialCompleted, v); }
    bool TournamentTutorialCompleted() const { return data_.tournamentTutorialCompleted; }
    void SetTournamentTutorialCompleted(bool v) { StoreAndSave(data_.tournamentTutorialCompleted, v); }

    // Kept without saving; the next saving change writes them.
    int HiddenCoinsPotCapacity() const { return data_.hiddenCoinsPotCapacity; }
    void SetHiddenCoinsPotCapacity(int v) { data_.hiddenCoinsPotCapacity = v; }
    bool BannerAds() const { return data_.bannerAds; }
    void SetBannerAds(bool v) { data_.bannerAds = v; }
    bool FreeCoinsPopUpCompleted() const { return data_.freeCoinsPopUpCompleted; }
    void SetFreeCoinsPopUpCompleted(bool v) { data_.freeCoinsPopUpCompleted = v; }
    int VideoAdsHourlySkipShownToday() const { return data_.videoAdsHourlySkipShownToday; }
    void SetVideoAdsHourlySkipShownToday(int v) { data_.videoAdsHourlySkipShownToday = v; }

    // Appends a product id to the ";"-joined list and saves.
    const std::string& HiddenCoinsPotCapacityIDs() const { return data_.hiddenCoinsPotCapacityIDs; }
    void SetHiddenCoinsPotCapacityIDs(const std::string& productID);

    // These also report the new value as a user property, some a milestone.
    int HardCurrencyBalance() const { return data_.hardCurrencyBalance; }
    void SetHardCurrencyBalance(int v);
    int CurrentHints() const { return data_.currentHints; }
    void SetCurrentHints(int v);
    int CurrentHintsBoard() const { return data_.currentHintsBoard; }
    void SetCurrentHintsBoard(int v);
    int CurrentHintsWord() const { return data_.currentHintsWord; }
    void SetCurrentHintsWord(int v);
    int NumOfBoardsPlayed() const { return data_.numOfBoardsPlayed; }
    void SetNumOfBoardsPlayed(int v);
    int NumOfPacksUnlocked() const { return data_.numOfPacksUnlocked; }
    void SetNumOfPacksUnlocked(int v);
    int NumOfPowerUpsUsed() const { return data_.numOfPowerUpsUsed; }
    // Hourly puzzles do not count toward the power-ups used on levels.
    void SetNumOfPowerUpsUsed(int v, bool currentLevelIsHourly);
    int NumOfPurchases() const { return data_.numOfPurchases; }
    void SetNumOfPurchases(int v);
    int BannerAdsWatched() const { return data_.bannerAdsWatched; }
    void SetBannerAdsWatched(int v);
    int BannerAdsClicked() const { return data_.bannerAdsClicked; }
    void SetBannerAdsClicked(int v);
    int StaticAdsWatched() const { return data_.staticAdsWatched; }
    void SetStaticAdsWatched(int v);
    int StaticAdsClicked() const { return data_.staticAdsClicked; }
    void SetStaticAdsClicked(int v);
    int VideoAdsWatched() const { return data_.videoAdsWatched; }
    void SetVideoAdsWatched(int v);
    int VideoAdsClicked() const { return data_.videoAdsClicked; }
    void SetVideoAdsClicked(int v);

    Platform::UtcTime NextDailyRewardAt() const { return data_.nextDailyRewardAt; }
    // Also makes the hourly reward wait an hour from now.
    void SetNextDailyRewardAt(Platform::UtcTime t);
    Platform::UtcTime NextHourlyDailyRewardAt() const { return data_.nextHourlyDailyRewardAt; }
    void SetNextHourlyDailyRewardAt(Platform::UtcTime t);
    Platform::UtcTime NextHourlyPuzzleAt() const { return data_.nextHourlyPuzzleAt; }
    // A wait that ends tomorrow starts tomorrow's hourly puzzles from 0; otherwise the next one is due.
    void SetNextHourlyPuzzleAt(Platform::UtcTime t);
    Platform::UtcTime NextTimeForRateUsPopUp() const { return data_.nextTimeForRateUsPopUp; }
    void SetNextTimeForRateUsPopUp(Platform::UtcTime t);

    // A calendar of 16 or more given rewards is over: it is emptied first (not saved).
    const std::vector<std::string>& DailyRewardGetGivenRewards();
    void DailyRewardAddGivenRewards(const std::string& rewardType, int rewardAmount);

    void setTutorialBoardCompleted(int boardSize);
    bool isTutorialBoardCompleted(int boardSize) const;
    void setTutorialPowerUpCompleted(std::optional<PowerUpType> type);
    bool isTutorialPowerUpCompleted(std::optional<PowerUpType> type) const;

    // The support-mail summary.
    std::string PropiertiesToString(const std::string& language) const;

    // After the hourly boards were deleted: today's puzzles start again from 0 (not saved).
    void ResetNextHourlyPuzzleAfterDeleting();
    // The amount to pay for a content reward of that type ("pack", "metaReward", "daily", "hourlyDaily").
    int CheckRewardToGive(std::string_view type, int amount, const RewardSettings& settings,
                          Platform::Random& random);

private:
    explicit Player(PlayerContext context) : context_(std::move(context)) {}

    template <typename T> void StoreAndSave(T& field, T value) {
        field = value;
        savePlayerToMemory();
    }
    void SetReported(int& field, int value, const char* property, const char* milestonePrefix);
    void SetDate(Platform::UtcTime& date, std::string& text, Platform::UtcTime value);
    Platform::UtcTime Now() const;
    void checkLastConnectionDate(Platform::UtcTime currentConnection);
    void PrepareLoaded(Platform::UtcTime now);
    int DrawTier(float min, float max, int amount, int hintPrice, Platform::Random& random) const;
    int LastRewardRule(int value, int& lastGiven, bool enabled);

    PlayerContext context_;
    PlayerData data_;
};

} // namespace Morvane::Zandrel
