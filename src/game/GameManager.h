#pragma once

#include "game/WordFlight.h"
#include "platform/core/Events.h"
#include "platform/core/Random.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SingletonComponent.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/model/BoardState.h"
#include "puzzle/model/Gravity.h"

#include <any>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

class Combinations;
class CrossPromotionController;
class LetterTile;
class Level;
class Localization;
class MetaRewardsController;
class Pack;
class Player;
class Progression;
class Settings;
class Social;
class Store;
class TournamentController;
class Vocabulary;
class WordBoard;

// The hub of the game, alive for the whole run: it loads the records at start, runs levels, hints and
// awards, and raises the events that screens and buttons listen to. Split over GameManager*.cpp by topic.
class GameManager : public Platform::SingletonComponent<GameManager>, public BoardHost {
public:
    using Gravity = Zandrel::Gravity;
    enum class PowerUpType { hint = 0, hintBoard = 1, hintWord = 2 };
    using Callback = std::function<void()>;
    // What a screen is shown with: the level-complete screens take five values (LevelCompleteData).
    using ScreenData = std::vector<std::any>;
    using Packs = std::map<int, Pack>;

    static constexpr int INITIAL_LEVEL = 1000;
    static constexpr int HOURLY_PACK_ID = 999;
    static constexpr int DEBUG_PACK_ID = 998;
    static constexpr int MONEY_PACK_ID = 997;
    static constexpr int ALL_WORDS_DICTIONARY = 99;
    static constexpr int PotUsedWordsBuffer = 25;
    static constexpr int LevelsUsedWordsBuffer = 100;
    static constexpr int DAILY_REWARD_DAYS = 16;
    static constexpr int DAILY_REWARD_COLUMNS = 4;
    static constexpr std::string_view LANGUAGE_LIST = "en;de;es;fr;it;nl;pl;pt;se";
    static constexpr std::string_view PLATFORM = "android";
    static constexpr int SETTING_VERSION = 34;
    static constexpr int TOURNAMENT_VERSION = 2;
    static constexpr int MIN_RAM_FOR_SOUNDS_AND_ANIMATIONS_WORD_FOUND = 1536;
    static constexpr std::array<std::uint8_t, 4> BLUE_COLOR{0, 42, 55, 255};
    static constexpr bool DEBUG = false;
    static constexpr bool DEBUG_SET_TUTORIALS_COMPLETED = false;

    // The level-complete screens' five values, in the order of ScreenData.
    struct LevelCompleteData {
        bool packCompleted = false;
        int potWordCount = 0;
        bool potDoubled = false;
        std::string metaRewardID;
        int levelID = -1;
        ScreenData ToScreenData() const;
        // The values back from a screen's data; none when it does not hold the five values.
        static std::optional<LevelCompleteData> From(const ScreenData& data);
    };

    // Set in the scene.
    bool enableIAP = true;
    bool regenerateLevels = false;
    bool autoSolver = true;

    GameManager();
    ~GameManager() override;

    // The component's start: settings and player. A shipped asset that cannot be read quits the game
    // with its message (FatalError).
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Loading (scene "Initial"): everything else, then scene "Main".
    void Init();
    void SubscribeToDelegates();
    void UnsubscribeToDelegates();
    // Started by the screen controller once its first screen is up.
    Platform::Routine OnContinueLoadingAfterScreenLoaded();
    void UpdateLocalization();
    // Reads the language's table and dictionaries first and switches to it only when both load, so a
    // damaged language never becomes the saved one. False (reported) when they do not load.
    bool ChangeLanguage(const std::string& code);
    bool SideModalEnabled() const;
    void ValuesABTestFromServer(const std::vector<std::pair<std::string, std::string>>& values);
    void ReloadPacksAndLevelsByDifficulty(const std::string& unused);
    static void debugEvents(std::string_view message);
    void onRewardedVideoPlayed() {}
    void onInterstitialCallbackMissing();
    void onRewardedCallbackMissing() {}
    // The message of the asset that stopped the start, for the process's exit; none while all is well.
    static const std::optional<std::string>& FatalError();
    static void ClearFatalErrorForTesting();

    // Records.
    Settings& GameSettings() const;
    Player& PlayerInfo() const;
    Progression& GameProgression() const;
    Vocabulary* GameVocabulary() const override { return vocabulary_.get(); }
    Packs& PackAndLevels() { return packs_; }
    const Packs& PackAndLevels() const { return packs_; }
    Combinations& LevelCombinations() const;
    Localization& GameLocalization() const;
    // The current language's text of `key`, or "MISSING TEXT: " and the key while no game has its table.
    static std::string LocalizedText(std::string_view key);
    MetaRewardsController* MetaRewardsInfo() const { return metaRewards_.get(); }
    // The store of the run, made in Init; null before.
    Store* GameStore() const { return store_.get(); }
    // Null while the "Tournaments" switch is off.
    TournamentController* TournamentInfo() const { return tournament_.get(); }
    Social* GameSocial() const { return social_.get(); }
    // Null while the "CrossPromotion" switch is off.
    CrossPromotionController* CrossPromotionInfo() const { return crossPromotion_.get(); }
    bool HasRecords() const override { return settings_ && player_; }
    bool Initialized() const override { return progression_ != nullptr; }

    std::optional<BoardState>& ActiveBoardState() { return activeBoardState_; }
    const std::optional<BoardState>& ActiveBoardState() const { return activeBoardState_; }
    bool IsNewPlayer() const { return isNewPlayer_; }
    bool IsSettingsUpdate() const { return isSettingsUpdate_; }
    bool AnimatingWord() const { return animatingWord_; }
    bool AutoSolver() const { return autoSolver; }
    void SetAutoSolver(bool on) { autoSolver = on; }
    Platform::Random& LevelRnd() override { return *levelRnd_; }
    int LevelRndSeed() const { return levelRndSeed_; }

    static std::filesystem::path SaveDataPath();
    static std::filesystem::path SaveDataBackupPath();

    // Level start (GameManagerLevels.cpp).
    void StartLevel(int levelID, bool reset, int seed);
    void StartHourlyPuzzle();
    void StartHourlyPuzzleFromGameScreen();
    void StartNormalPuzzleFromGameScreen();
    void RestartBoard(bool isSolve);
    void ShuffleBoard();
    Level* GetLevelInfo(int levelID);
    Pack* GetPackInfo(int packID);
    Pack* GetPackInfo(std::string_view packID);
    Level* GetLevelInfoByGlobalLevelNumber(int globalLevelNumber);
    int GetCompletedLevelCount(const Pack& pack) const;
    bool IsCurrentLevelHourly() const override;
    bool IsCurrentLevelMoney() const override;
    // The packs of the normal progression (no hourly, timed or screenshot pack), by position.
    std::vector<Pack*> ProgressionPacks();

    // Timed mode and screenshot levels (GameManagerTimed.cpp)
    // The timed scene's one board: a new 3 x 3 board of two words, or (isReset) the stored copy of levelID.
    void StartLevelForMoney(int levelID, bool isReset);
    // Ends the timed board with the letter board's time left and shows "completeMoney".
    void BoardCompleteForMoney();
    // The timed board's last word was found: its ordinary completion is dropped (it belongs to scene
    // "Main"); the timed screen ends the board once the letters have landed.
    void HoldBoardCompleteForMoney();
    // Back from the timed scene: the level the player was on before is current again.
    void LeaveTimedMode();
    void StartLevelForScreenshot(int levelID, const std::vector<std::u16string>& words, int seed);
    void StartScreenshotPuzzleFromGameScreen(int levelID, const std::vector<std::u16string>& words, int seed);
    // The screenshot pack's level of the highest position, or none.
    Level* GetLastLevelForScreenshots();
    void AddLevelForScreenshots(const Level& level);
    // How often a screenshot start generates before it gives up.
    static constexpr int ScreenshotTries = 100;

private:
    // Restarts the current level through the start of its kind.
    void StartLevelAgain(int levelID, const std::vector<std::u16string>& words);
    std::optional<WordBoard> GenerateTimedBoard(const Level& level);
    int levelBeforeTimed_ = -1;

public:
    // The board's questions (GameManagerHost.cpp).
    Level* CurrentLevelInfo() override;
    bool IsLevelComplete(int levelID) const override;
    bool IsLevelComplete(const std::string& levelID) const override;
    int WordPotMultiplier() const override;
    bool WordPotTutorialCompleted() const override;
    Platform::Event<const std::string&>& WordPotDoublePurchased() override {
        return OnWordPotDoublePurchased;
    }
    void RestartBoardOf(const std::string& levelText) override;
    // The board's hooks: this game while it is up, its design events, debug lines and sounds.
    static Zandrel::BoardHooks BoardHostHooks();

    // Play (GameManagerPlay.cpp). The tile list is the board's selection, valid while the call runs.
    void OnWordFound(const std::u16string& word, const std::vector<LetterTile*>& tiles, bool foundAllWords);
    void OnWordFoundRelocationFinished(const std::vector<LetterTile*>& tiles, bool completed) override;
    void OnWordPotFound(const std::u16string& word, const std::vector<LetterTile*>& tiles);
    void OnHiddenCoinFound(Platform::Object* parent, int coinsAmount, float duration,
                           Callback onFinish) override;
    int GetHiddenCoinsPotCapacity() const;
    void OnForceBoardComplete();
    void BoardComplete();
    void OnCompleteScreenShown();
    Platform::Routine WaitThenHideCompleteScreen(std::string screenID, float delay, bool instantAction,
                                                 Callback onTweenFinished);
    void showInterstitial(const std::string& screenID, bool instantAction, bool overlay,
                          Callback onTweenFinished, ScreenData data);
    // Found words whose letters still fly to the answer grid; a save stores them as not yet found.
    int WordsInFlight() const { return static_cast<int>(flights_.size()); }

    // Awards, hints, grants (GameManagerAwards.cpp).
    void OnAwardPotAfterLevelComplete(Platform::Object* parent, int potAmount, float duration,
                                      Callback onFinish);
    void OnAwardAfterHourlyLevelComplete(Platform::Object* parent, int rewardAmount, float duration,
                                         Callback onFinish);
    void OnAwardAfterPackComplete(Platform::Object* parent, int packID, int rewardAmount, float duration,
                                  Callback onFinish);
    void OnAwardAfterMetaRewardComplete(Platform::Object* parent, const std::string& rewardID,
                                        int rewardAmount, float duration, Callback onFinish);
    void OnAwardHiddenCoinPot(Platform::Object* parent, float duration, Callback onFinish);
    void OnAwardDailyReward(Platform::Object* parent, const std::string& rewardType, int rewardAmount,
                            float duration, bool hourly);
    void OnAwardFreeCoinsReward(Platform::Object* parent, int rewardAmount, float duration, bool hourly);
    void OnAwardTournament(Platform::Object* parent, const std::string& rewardType, int rewardAmount,
                           float duration, Callback onTweenFinished);
    void DisplayNextHint();
    void DisplayNextHintBoard();
    void DisplayNextHintWord();
    // Adds free ones of the kind and raises its added event.
    void AddPowerUpBalance(PowerUpType type, int valueToAdd);
    void AddHintBalance(int valueToAdd);
    void AddHintBoardBalance(int valueToAdd);
    void AddHintWordBalance(int valueToAdd);
    void onFreeHint();
    void onDoublePot();

    // Events.
    static inline Platform::Event<> OnLanguageChanged;
    // (parent of the flying coins or null, amount, duration, coins' scale, called when the last coin lands)
    Platform::Event<Platform::Object*, int, float, float, Callback> OnHardCurrencyAdded;
    Platform::Event<> OnHardCurrencySpent;
    // (parent, {added, lost}, duration, onFinish)
    Platform::Event<Platform::Object*, std::pair<int, int>, float, Callback> OnHiddenCoinAddedToPot;
    Platform::Event<> OnBoardRelocationFinished;
    Platform::Event<bool> OnResetBoardUI;
    Platform::Event<> OnReloadGameScreen;
    Platform::Event<> OnHintBalanceUsed, OnHintBalanceAdded;
    Platform::Event<> OnHintBoardBalanceUsed, OnHintBoardBalanceAdded;
    Platform::Event<> OnHintWordBalanceUsed, OnHintWordBalanceAdded;
    Platform::Event<> OnMainTutorialStart, OnMultiSizeTutorialStart;
    Platform::Event<const std::string&> OnWordPotDoublePurchased;
    Platform::Event<const std::string&> OnHiddenCoinsCapacityPurchased;

    // Design events go to the analytics manager when it exists (tests and tools may run without one).
    static void Design(std::string_view eventName, std::string_view parameterName,
                       const std::vector<std::string>& values);
    static void LoadingStep(std::string_view step);

private:
    // Loading (GameManagerLoading.cpp).
    bool LoadSettingsAndPlayer();
    void WriteFeatureSwitches();
    static bool FeatureOn(std::string_view key);
    void LinkAnalytics();
    void SaveBoardState();
    void OnLanguageChangedInSettings();
    void CreateStore();
    void StartRemoteServices();
    void RequestRemoteSettings();
    void SubscribeToStorePurchases();
    void OnProductPurchased(const std::string& productId);
    void SetUpStore();
    void InitializeNotifications();
    void CreateSocial();
    void SetUpNotificationsAtPause();
    bool AdBeingShown() const;

    // Level start (GameManagerLevels.cpp).
    std::optional<WordBoard> CreateBoard(Level& level, const Pack& pack);
    std::optional<WordBoard> GenerateTutorialBoard(Level& level, int layoutPosition,
                                                   std::string_view wordKey);
    std::optional<WordBoard> Generate(const Level& level, const std::vector<std::u16string>& words, int seed);
    void ReplaceLevelRnd(int seed);
    std::string WordsJoined() const;
    int LevelPosition(int levelID);

    // Play (GameManagerPlay.cpp).
    void EndFlights();
    void FinishFlight(const WordFlight& flight);
    void ShowScreen(const std::string& id, bool instantAction, Callback onTweenFinished, ScreenData data);
    // True when an interstitial is shown and onFinished goes on once it closes.
    bool ShowInterstitialWhenDue(Callback onFinished);
    void UpdateTournamentScore();
    void StartNextLevelAfter(int levelID);
    // The first level of the normal packs that is not complete, or -1.
    int FirstUncompletedLevel();
    Platform::Routine ShowAfterInterstitial(std::string screenID, bool instantAction,
                                            Callback onTweenFinished);

    // The scene's boards (GameManagerBoard.cpp).
    void SubscribeToBoardEvents();
    void CopyTilesIntoBoardState(const std::vector<LetterTile*>& tiles);
    bool AnswerGridExists() const;
    void SendToAnswerGrid(const std::u16string& word, const std::vector<LetterTile*>& tiles, bool finalWord,
                          Callback onArrived);
    void RelocateLetterBoard();
    void PlayPotAnimation(const std::vector<LetterTile*>& tiles);
    // The letter board's pot: (words found, doubled).
    std::pair<int, bool> LetterBoardPot() const;
    std::optional<std::pair<int, int>> RevealNextHint();
    // The word whose first letter the letter board shows, and whether the answer grid showed it too.
    std::optional<std::pair<int, bool>> RevealNextHintBoard();
    std::optional<int> RevealNextHintWord();

    // Awards (GameManagerAwards.cpp).
    void AddCoins(int amount);
    void CurrencyEvent(bool earn, std::string_view reason, int amount, bool previousLevel);
    int PowerUpPrice(PowerUpType type) const;
    bool CanPayHint(int freeBalance, int price);
    // The coins paid: 0 when a free hint was used.
    int PayHint(PowerUpType type);
    // Saves the board with a revealed hint (when it changed), then pays for the hint and counts it.
    void KeepAndPayHint(PowerUpType type, bool changed);
    void AddHintPair(int word, int letter);
    std::string CurrentLevelText() const;
    std::string PreviousLevelText() const;

    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Player> player_;
    std::unique_ptr<Progression> progression_;
    std::unique_ptr<Vocabulary> vocabulary_;
    Packs packs_;
    std::unique_ptr<Combinations> combinations_;
    std::unique_ptr<Localization> localization_;
    // The table and dictionaries ChangeLanguage read, taken by UpdateLocalization.
    struct LoadedLanguage {
        std::string code;
        std::unique_ptr<Localization> localization;
        std::unique_ptr<Vocabulary> vocabulary;
    };
    std::optional<LoadedLanguage> loadedLanguage_;
    std::unique_ptr<MetaRewardsController> metaRewards_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<TournamentController> tournament_;
    std::unique_ptr<Social> social_;
    std::unique_ptr<CrossPromotionController> crossPromotion_;
    std::optional<BoardState> activeBoardState_;
    std::unique_ptr<Platform::Random> levelRnd_;
    int levelRndSeed_ = 0;
    bool isNewPlayer_ = false;
    bool isSettingsUpdate_ = false;
    bool animatingWord_ = false;
    bool subscribed_ = false;
    // The words whose letters fly, in the order found. A flight ends with its board.
    std::vector<std::unique_ptr<WordFlight>> flights_;
    std::vector<Platform::ScopedConnection> boardSubscriptions_;
    Platform::ScopedConnection languageSubscription_;
    Platform::ScopedConnection purchaseSubscription_;
};

} // namespace Morvane::Zandrel
