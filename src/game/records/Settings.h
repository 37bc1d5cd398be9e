#pragma once

#include "platform/core/Events.h"
#include "platform/core/JsonFwd.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvane::Zandrel {

struct RewardSettings;

// The game's tuning record, saved whole as "conf.dat" after every change. Values come from the
// built-in defaults below, then the "ConfigFiles/Settings" asset (first start and version rise), then
// remote "settings_" keys. One table in Settings.cpp lists every field once for reading, writing and
// remote keys; the fields here are in that order.
class Settings {
public:
    // What the record reports through; the game manager hands it in. Unset entries send nothing.
    struct Hooks {
        // A user property (name, text value): the Language setter sends "language".
        std::function<void(const std::string& name, const std::string& value)> reportProperty;
        // A design event (event, parameter, one value): the Language setter sends ("Player", "Language",
        // code).
        std::function<void(const std::string& event, const std::string& parameter, const std::string& value)>
            reportEvent;
        // After a remote ads switch changed: "all", "banner", "interstitial" or "rewarded".
        std::function<void(const std::string& format)> updateAdNetworkHandlers;
    };

    // Version of the settings content; a stored record below it is rebuilt from the asset.
    static constexpr int SETTING_VERSION = 34;
    static constexpr std::string_view LANGUAGE_LIST = "en;de;es;fr;it;nl;pl;pt;se";
    static constexpr std::string_view AssetPath = "ConfigFiles/Settings";
    static constexpr int AutoSolverFallbackSeconds = 3600;

    explicit Settings(Hooks hooks = {});
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Loading. A missing or malformed asset throws ContentError naming "ConfigFiles/Settings".
    static std::unique_ptr<Settings> loadSettingsFromBundle(const Hooks& hooks = {});
    // "conf.dat" (or its backup copy); the asset when neither can be read. The path is not used.
    static std::unique_ptr<Settings> loadSettingsFromMemory(std::string_view path, const Hooks& hooks = {});
    // The asset's values, keeping the stored language and notification switch.
    static std::unique_ptr<Settings> loadSettingsFromBundleAfterUpdate(const Hooks& hooks = {});

    // The record for a start: a new player takes the asset, a returning one "conf.dat", rebuilt from the
    // asset when its version is below SETTING_VERSION (then `reloadedAfterUpdate` is true, and the game
    // manager applies the cached remote values first).
    struct Obtained {
        std::unique_ptr<Settings> settings;
        bool reloadedAfterUpdate = false;
    };
    static Obtained ObtainForStart(bool newPlayer, const Hooks& hooks = {});

    // Writes the record as "conf.dat"; a failure is reported and the values stay in memory.
    void saveSettingsToMemory() const;

    // The language code for the system language ("se" for Swedish; "en" for any unlisted one).
    static std::string getLocaleFromSystem();
    static std::string LocaleFromLanguage(std::string_view systemLanguage);
    static bool IsSupportedLanguage(std::string_view code);

    // The fields that size coin rewards.
    RewardSettings RewardSizing() const;

    // Seconds after which the auto-solve button is offered on a board of `size` cells.
    int getAutoSolverForSize(int size) const;
    const std::map<int, int>& AutoSolverConfigBySize() const { return autoSolverConfigBySize_; }

    // Applies remote "settings_" values in order. A value that does not convert is reported and ends
    // the update; the keys before it stay applied and saved.
    void updateValuesFromServer(const std::vector<std::pair<std::string, std::string>>& newValues);

    // Properties with effects beyond storing and saving.
    const std::string& Language() const { return language; }
    void SetLanguage(const std::string& code);
    int Notification() const { return notification; }
    void SetNotification(int value);
    bool AdsEnabled() const { return adsEnabled == 1; }
    void SetAdsEnabled(bool on);
    bool BannerAdsEnabled() const { return bannerAdsEnabled == 1; }
    void SetBannerAdsEnabled(bool on);
    bool InterstitialStaticAdsEnabled() const { return interstitialStaticAdsEnabled == 1; }
    void SetInterstitialStaticAdsEnabled(bool on);
    bool InterstitialVideoAdsEnabled() const { return interstitialVideoAdsEnabled == 1; }
    void SetInterstitialVideoAdsEnabled(bool on);
    bool RewardedAdsEnabled() const { return rewardedAdsEnabled == 1; }
    void SetRewardedAdsEnabled(bool on);

    // The record as saved, and read back from a document: keys it lacks keep their value, keys that are
    // no field are ignored, a value of the wrong kind throws std::runtime_error naming the field.
    Platform::Json ToJson() const;
    void ReadJson(const Platform::Json& document);
    void BuildAutoSolverTable();

    Platform::Event<> OnLanguageChanged;
    Platform::Event<int> OnNotificationChanged;

    // Persistent fields. A plain write of one of them is followed by saveSettingsToMemory().
    std::string language = "en";
    int sound = 1;
    int notification = 1;
    std::string currentsLevelsDifficulty = "medium";
    std::string levelsDifficultyConfiguration = "8_1_4;48_1_5;100_2_6;248_2_6;500_4_8;1000_4_8;9999_4_8";
    int difficultyLastLevelsBufferSize = 4;
    int initialAmountOfHardCurrency = 500;
    int hiddenCoinsPotCapacity = 10;
    int firstBoardSideModal = 22;
    int firstBoardSocial = 45;
    int startingHints = 2;
    int firstBoardHint = 2;
    int hintPrice = 75;
    int startingHintsBoard = 2;
    int firstBoardHintBoard = 31;
    int hintBoardPrice = 125;
    int startingHintsWord = 2;
    int firstBoardHintWord = 41;
    int hintWordPrice = 200;
    int minLenghtWords = 3;
    int maxLenghtWords = 14;
    int firstBoardWordPot = 4;
    int minLevelsForDoublePotOnLevelCompleteScreen = 31;
    int minWordsForDoublePotOnLevelCompleteScreen = 5;
    std::string platform;
    int interstitialAdsBoardFrequency = 3;
    int interstitialAdsTimeFrequency = 60;
    int interstitialVideoAdsFrequency = 2;
    int maxInterstitialAdsPerSession = 5;
    int maxRewardedVideoAdsHardCurrencyDay = 1;
    int maxRewardedVideoAdsPowerUpDay = 1;
    // The five ads switches read as on only when exactly 1.
    int adsEnabled = 1;
    int bannerAdsEnabled = 1;
    int interstitialStaticAdsEnabled = 0;
    int interstitialVideoAdsEnabled = 0;
    int rewardedAdsEnabled = 1;
    int minBoardsForAds = 11;
    int hardCurrencyAmountPerRewardedVideo = 10;
    int hourlyPuzzleGap = 3600;
    std::string dailyRewardConfigNormal =
        "coins_10;coins_10;coins_10;coins_10;coins_10;coins_10;coins_10;coins_10;"
        "coins_10;coins_10;coins_20;coins_20;coins_20;coins_20;coins_20;coins_20;"
        "coins_20;coins_30;coins_30;coins_30";
    std::string dailyRewardConfigSpecial =
        "coins_75;coins_75;coins_75;coins_75;coins_100;coins_100;coins_100;"
        "coins_150;coins_150;coins_200;hint_1;hint_1;hint_1;hint_2;hintBoard_1;"
        "hintBoard_1;hintBoard_1;hintWord_1;hintWord_1;hintWord_1";
    std::string hourlyDailyRewardConfig =
        "coins_5;coins_5;coins_5;coins_5;coins_5;coins_5;coins_5;coins_5;coins_5;"
        "coins_5;coins_5;coins_5;coins_5;coins_10;coins_10;coins_10;coins_10;"
        "coins_10;coins_10;coins_10;coins_15;coins_15;coins_15;coins_15;coins_20;"
        "coins_20;hint_1";
    int rateUsPopUpGap = 1;
    int rateUsPopUpMinLevels = 8;
    int rateUsPopUpReward = 100;
    std::string autoSolverConfig = "0_60;9_60;16_120;25_180;36_180;49_240;64_300;81_300";
    int settingsVersion = 1;
    int freeCoinsAmount = 500;
    int freeCoinsMaxSession = 20;
    int freeCoinsMaxBalance = 50;
    bool rewardMultiplierLastRewardEnabled = false;
    float rewardMultiplierHighTierMax = 2.25f;
    float rewardMultiplierHighTierMin = 1.25f;
    float rewardMultiplierMidTierMax = 1.75f;
    float rewardMultiplierMidTierMin = 0.75f;
    float rewardMultiplierLowTierMax = 1.0f;
    float rewardMultiplierLowTierMin = 0.5f;
    int minBoardsToBalanceDifficulty = 50;
    int multiplierPowerUpPriceDifficulty = 3;
    int ratioToDecreaseDifficulty = 2;
    int realMoneyTimeLimit = 180;
    int realMoneyTimeScore = 180;
    int realMoneyWordScore = 180;
    int realMoneyLevelCompleteScore = 180;

private:
    static std::unique_ptr<Settings> ParseAsset(const Hooks& hooks);
    void SetSwitch(int& field, bool on);

    Hooks hooks_;
    std::map<int, int> autoSolverConfigBySize_;
};

} // namespace Morvane::Zandrel
