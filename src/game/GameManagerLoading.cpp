// The game manager's start, loading, feature switches, language change and pause.
#include "economy/rewards/MetaRewardsController.h"
#include "economy/store/Store.h"
#include "economy/store/ui/StorePackPayout.h"
#include "economy/store/ui/StoreUi.h"
#include "economy/tournament/TournamentController.h"
#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/LocalizationManager.h"
#include "game/RemoteSettingsManager.h"
#include "game/Utilities.h"
#include "game/records/PersistenceHelper.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "puzzle/model/Combinations.h"
#include "puzzle/model/Pack.h"
#include "puzzle/model/Vocabulary.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsHooks.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/ServerManager.h"
#include "services/analytics/UserProperties.h"
#include "services/crosspromo/CrossPromotionController.h"
#include "services/notifications/NotificationsManager.h"
#include "services/social/Social.h"

namespace Morvane::Zandrel {

namespace {

// A function-local static, so the message does not depend on a manager instance and can be read
// after the manager is gone.
std::optional<std::string>& FatalMessage() {
    static std::optional<std::string> message;
    return message;
}

// Stops the run: the message goes to the log (and stderr), the host ends after this frame.
void Quit(const std::string& message) {
    FatalMessage() = message;
    Platform::Log::Error("the game cannot start: {}", message);
    Platform::Device::Quit();
}

// The settings report through analytics and hand a changed ad format to the ads manager.
Settings::Hooks SettingsHooks() {
    // The ads manager is looked up when the format changes, so these hooks can be handed over
    // before it exists.
    return AnalyticsHooks::ForSettings([](const std::string& format) {
        if (MobileAdsManager::Exists()) MobileAdsManager::Instance()->UpdateAdNetworkHandlers(format);
    });
}

constexpr std::string_view FeatureSwitches[] = {"MetaRewards", "Tournaments", "CrossPromotion", "SideModal"};
// Matched with the names above by index, so both lists must change together: Tournaments is
// written as 0, the other three as 1.
constexpr int FeatureValues[] = {1, 0, 1, 1};

} // namespace

GameManager::GameManager() {
    BoardHost::Install(BoardHostHooks());
}
// Defaulted here, where the types behind the unique_ptr members are complete, as their destruction
// requires.
GameManager::~GameManager() = default;

const std::optional<std::string>& GameManager::FatalError() {
    return FatalMessage();
}
void GameManager::ClearFatalErrorForTesting() {
    FatalMessage().reset();
}

std::filesystem::path GameManager::SaveDataPath() {
    return PersistenceHelper::SaveDataPath();
}
std::filesystem::path GameManager::SaveDataBackupPath() {
    return PersistenceHelper::BackupPath(PersistenceHelper::SaveDataPath());
}

// Settings and player exist once LoadSettingsAndPlayer has run, the other records once Init has.
// Code that may run earlier tests the pointer itself, as CurrentLevelText does with progression_.
Settings& GameManager::GameSettings() const {
    return Platform::Deref(settings_.get(), "no settings record");
}
Player& GameManager::PlayerInfo() const {
    return Platform::Deref(player_.get(), "no player record");
}
Progression& GameManager::GameProgression() const {
    return Platform::Deref(progression_.get(), "no progression record");
}
Combinations& GameManager::LevelCombinations() const {
    return Platform::Deref(combinations_.get(), "no combinations");
}
Localization& GameManager::GameLocalization() const {
    return Platform::Deref(localization_.get(), "no localisation table");
}

// Usable before the table is loaded or without a manager: the caller then gets the key behind the
// missing-text prefix instead of a failure.
std::string GameManager::LocalizedText(std::string_view key) {
    GameManager* gm = Exists() ? Instance() : nullptr;
    if (!gm || !gm->localization_) return std::string(Localization::MissingPrefix) + std::string(key);
    return gm->localization_->getLocalizationEntry(key);
}

// Static, so it can be passed to the board generator as a plain function. Without analytics the
// log line carries the names but not the values.
void GameManager::Design(std::string_view eventName, std::string_view parameterName,
                         const std::vector<std::string>& values) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitGameAnalyticsEventAsString(eventName, parameterName, values);
    else
        Platform::Log::Info("{}:{} without analytics", eventName, parameterName);
}

void GameManager::LoadingStep(std::string_view step) {
    Design("Initial", "Loading", {std::string(step)});
}

void GameManager::debugEvents(std::string_view message) {
    if (PLATFORM == "debug" || DEBUG) Platform::Log::Info(message);
}

void GameManager::onInterstitialCallbackMissing() {
    Design("Error", "Ads", {"InterstitialCallbackMissing"});
}

void GameManager::Start() {
    Platform::Device::SetScreenNeverSleeps(true);
    // Only devices with more memory than the limit run at 60 frames; one exactly at the limit gets
    // 30.
    Platform::Device::SetTargetFrameRate(
        Platform::Device::SystemMemoryMB() > MIN_RAM_FOR_SOUNDS_AND_ANIMATIONS_WORD_FOUND ? 60 : 30);
    isNewPlayer_ = false;
    try {
        if (!LoadSettingsAndPlayer()) {
            Design("Error", "SettingsPlayerNull", {"Quit"});
            Quit("the settings or the player record cannot be obtained");
        } else if (!isNewPlayer_) {
            // Starts on a returning player's files early, before Init loads the progression from
            // the same folder. A new player has none to fetch.
            Progression::PrefetchFiles(SaveDataPath());
        }
    } catch (const ContentError& e) {
        // Damaged content ends the run with its message instead of letting the exception leave
        // Start.
        Quit(e.what());
    }
}

// Settings come first because a new player's coins and hints are taken from them. False means that
// one of the two records is missing, and Start then quits.
bool GameManager::LoadSettingsAndPlayer() {
    const auto folder = SaveDataPath();
    // A player whose main file is gone but whose backup copy is there is still a returning player.
    const bool returning = std::filesystem::exists(folder / Player::FileName) ||
                           PersistenceHelper::CheckIfExistBackupFile(folder, Player::FileName);
    isNewPlayer_ = !returning;
    Settings::Obtained obtained = Settings::ObtainForStart(isNewPlayer_, SettingsHooks());
    settings_ = std::move(obtained.settings);
    // Limited to returning players; a new one gets the feature switches written further down in
    // any case. RequestRemoteSettings reads this flag later to apply the cached remote values.
    isSettingsUpdate_ = returning && obtained.reloadedAfterUpdate;
    if (!settings_) {
        Design("Error", "GameSettingsNull", {"Error"});
        // Second attempt, from the bundled settings. If that also yields nothing, the test below
        // gives up.
        settings_ = Settings::loadSettingsFromBundle(SettingsHooks());
    }
    if (isSettingsUpdate_) WriteFeatureSwitches();
    LoadingStep("SettingsLoaded");
    if (!settings_) return false;

    // The clock is passed as a function, so the record asks for the time whenever it needs it and
    // does not keep the time of loading.
    PlayerContext context{folder, [] { return Platform::Clock::Instance().UtcNow(); },
                          AnalyticsHooks::PropertyReporter(), AnalyticsHooks::MilestoneReporter()};
    NewPlayerValues values;
    if (AnalyticsManager::Exists())
        if (const auto& engine = AnalyticsManager::Instance()->Services().engine)
            values.playerID = engine->UserId();
    values.initialAmountOfHardCurrency = settings_->initialAmountOfHardCurrency;
    values.startingHints = settings_->startingHints;
    values.startingHintsBoard = settings_->startingHintsBoard;
    values.startingHintsWord = settings_->startingHintsWord;
    // Files that exist but cannot be read give a fresh record with the starting values, after a
    // report. isNewPlayer_ stays false in that case, so the switches are not rewritten.
    if (returning && !Player::ReadFromMemory(folder)) {
        Design("Error", "PlayerInfoNull", {"Error"});
        player_ = std::make_unique<Player>(Player::loadNewPlayer(std::move(context), values));
    } else if (returning) {
        player_ = std::make_unique<Player>(Player::loadPlayerFromMemory(std::move(context), values));
    } else {
        player_ = std::make_unique<Player>(Player::loadNewPlayer(std::move(context), values));
    }
    LinkAnalytics();
    LoadingStep("PlayerLoaded");
    if (isNewPlayer_) {
        WriteFeatureSwitches();
        // Comes after LinkAnalytics, which gives analytics the way to ask for the player's id.
        if (AnalyticsManager::Exists()) AnalyticsManager::Instance()->setUserIDOnAnalytics();
    }
    return player_ != nullptr;
}

void GameManager::LinkAnalytics() {
    if (!AnalyticsManager::Exists()) return;
    AnalyticsManager::GameLink link;
    // These functions hold this and test the records at each call, so they may be asked before
    // loading is finished. OnDestroy has to unlink them before the manager goes.
    link.playerId = [this] { return player_ ? player_->PlayerID() : std::string(); };
    link.isNewPlayer = [this] { return isNewPlayer_; };
    link.userProperties = [this] {
        return player_ && settings_ ? UserPropertiesOf(player_->Data(), *settings_)
                                    : std::vector<UserProperty>{};
    };
    link.platform = std::string(PLATFORM);
    AnalyticsManager::Instance()->LinkGame(std::move(link));
}

// Withdraws what others hold of this manager: the analytics link, the purchase handler, the store
// pointer in the UI and the table source. Left in place, they could reach into a destroyed object.
void GameManager::OnDestroy() {
    if (AnalyticsManager::Exists()) AnalyticsManager::Instance()->UnlinkGame();
    purchaseSubscription_.Disconnect();
    StoreUi::SetGameStore(nullptr);
    LocalizationManager::SetTableSource({});
}

void GameManager::WriteFeatureSwitches() {
    auto& prefs = Platform::Prefs::Instance();
    for (std::size_t i = 0; i < std::size(FeatureSwitches); ++i)
        prefs.SetInt(FeatureSwitches[i], FeatureValues[i]);
    prefs.Save();
}

// A switch that was never written counts as on; a stored value other than 1 turns the feature off.
bool GameManager::FeatureOn(std::string_view key) {
    const auto& prefs = Platform::Prefs::Instance();
    return !prefs.HasKey(key) || prefs.GetInt(key) == 1;
}

bool GameManager::SideModalEnabled() const {
    return FeatureOn("SideModal");
}

void GameManager::Init() {
    // The progression doubles as the mark that loading got this far, so a repeated call cannot
    // replace records in use.
    if (progression_) return; // one call per run
    try {
        CreateStore();
        LoadingStep("StoreLoaded");
        StartRemoteServices();
        if (!player_ && AnalyticsManager::Exists())
            AnalyticsManager::Instance()->submitTulvexAnalyticsEventAsString("Error", "PlayerInfoNull",
                                                                             {"StoreLoaded"});
        // Packs, player and settings must be there before the progression below, which is built
        // from them.
        packs_ = Utilities::loadPackAndLevelDataFromFile(isNewPlayer_);
        combinations_ = std::make_unique<Combinations>(Utilities::LoadCombinations());
        LoadingStep("PacksLoaded");
        if (FeatureOn("MetaRewards"))
            metaRewards_ = std::make_unique<MetaRewardsController>(
                MetaRewardsController::LoadMetaRewards(PlayerInfo().CaratsBalance()));
        vocabulary_ = std::make_unique<Vocabulary>(Utilities::LoadVocabulary(GameSettings().language));
        // The vocabulary is passed as a function because UpdateLocalization replaces the object; a
        // stored pointer would dangle after the first language change.
        progression_ = Progression::loadProgressionFromMemory(
            ProgressionContext{SaveDataPath(), [this] { return vocabulary_.get(); }}, PlayerInfo(), packs_,
            &GameSettings().OnLanguageChanged);
        LoadingStep("ProgressionLoaded");
        localization_ = std::make_unique<Localization>(Utilities::LoadLocalization(GameSettings().language));
        // No value means that there is no manager, while a null pointer means that its table is
        // not loaded. Asking at each call also keeps the source right after a language change.
        LocalizationManager::SetTableSource([]() -> std::optional<const Localization*> {
            if (!GameManager::Exists()) return std::nullopt;
            return GameManager::Instance()->localization_.get();
        });
        LoadingStep("LocalizationLoaded");
        if (FeatureOn("Tournaments"))
            tournament_ =
                TournamentController::loadTournamentFromMemory("", TournamentController::GameContext());
        if (FeatureOn("CrossPromotion")) crossPromotion_ = CrossPromotionController::LoadCrossPromotion();
        // The ads follow the loaded settings and player; remote values may then turn formats on.
        if (MobileAdsManager::Exists()) MobileAdsManager::Instance()->OnGameLoaded();
        RequestRemoteSettings();
        // Gives the level generator a first seed, so it exists before any StartLevel replaces it.
        ReplaceLevelRnd(Platform::Random::General().Range(0, 99999));
        Platform::SceneManager::Instance().LoadScene("Main");
        // After the progression's own handler, so it drops its boards in play first.
        languageSubscription_ = GameSettings().OnLanguageChanged.Connect([this] { UpdateLocalization(); });
    } catch (const ContentError& e) {
        Quit(e.what());
    }
}

namespace {
void ReportLanguageFault(const std::exception& e) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", "UpdateLocalization", e.what());
}
} // namespace

bool GameManager::ChangeLanguage(const std::string& code) {
    try {
        // Both tables are loaded before the assignment, so a failure in either leaves
        // loadedLanguage_ as it was and the language unchanged.
        loadedLanguage_ =
            LoadedLanguage{code, std::make_unique<Localization>(Utilities::LoadLocalization(code)),
                           std::make_unique<Vocabulary>(Utilities::LoadVocabulary(code))};
    } catch (const ContentError& e) {
        // The language's table is damaged: the old language, its save and its boards in play stay.
        ReportLanguageFault(e);
        return false;
    }
    // UpdateLocalization is connected to the settings' language signal and takes over the tables
    // prepared above.
    GameSettings().SetLanguage(code);
    return true;
}

void GameManager::UpdateLocalization() {
    // The code is compared so that tables prepared for one language are not used for another. A
    // change that did not come through ChangeLanguage loads its tables in the other branch.
    if (loadedLanguage_ && loadedLanguage_->code == GameSettings().language) {
        localization_ = std::move(loadedLanguage_->localization);
        vocabulary_ = std::move(loadedLanguage_->vocabulary);
    } else {
        try {
            localization_ =
                std::make_unique<Localization>(Utilities::LoadLocalization(GameSettings().language));
            vocabulary_ = std::make_unique<Vocabulary>(Utilities::LoadVocabulary(GameSettings().language));
        } catch (const ContentError& e) {
            ReportLanguageFault(e);
            loadedLanguage_.reset();
            return;
        }
    }
    loadedLanguage_.reset();
    // The first call fetches the signal, the second fires it. Both notices come after the swap, so
    // listeners that ask for texts get the new language.
    LocalizationManager::OnLanguageChanged()();
    OnLanguageChanged();
}

void GameManager::ValuesABTestFromServer(const std::vector<std::pair<std::string, std::string>>&) {}

// The argument is ignored and the same data is loaded again. Pack and Level pointers obtained
// before this call are no longer valid afterwards.
void GameManager::ReloadPacksAndLevelsByDifficulty(const std::string&) {
    packs_ = Utilities::loadPackAndLevelDataFromFile(isNewPlayer_);
}

Platform::Routine GameManager::OnContinueLoadingAfterScreenLoaded() {
    // Connected before the wait and before the store is set up, so a purchase reported in between
    // still finds its handler.
    SubscribeToStorePurchases();
    co_await Platform::WaitForSeconds{0.5f};
    LoadingStep("ScreenLoaded");
    SetUpStore();
    LoadingStep("StoreSetupLoaded");
    // Only the value 1 starts notifications; any other setting leaves them uninitialised at this
    // point.
    if (settings_ && settings_->notification == 1) InitializeNotifications();
    LoadingStep("NotificationsLoaded");
    CreateSocial();
    LoadingStep("EverythingLoaded");
}

void GameManager::OnApplicationPause(bool paused) {
    if (!player_) return;
    // Works only on the way into a pause, not on the return, and is skipped while an ad is being
    // shown.
    if (AdBeingShown() || !paused) return;
    try {
        // A copy that failed is reported like any fault of the pause; the reminders are still set up.
        if (const auto result = PersistenceHelper::BackupAllFiles(SaveDataPath());
            !result.Ok() && AnalyticsManager::Exists())
            AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", "OnApplicationPause",
                                                                   result.error);
        // Runs after the backup whether or not the copy succeeded; an exception from either step
        // is reported and goes no further.
        SetUpNotificationsAtPause();
    } catch (const std::exception& e) {
        if (AnalyticsManager::Exists())
            AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", "OnApplicationPause",
                                                                   e.what());
    }
}

void GameManager::CreateStore() {
    store_ = Store::createStore(enableIAP, Store::GameContext());
    // The UI gets a plain pointer while the manager keeps ownership, so OnDestroy must set it back
    // to null.
    StoreUi::SetGameStore(store_.get());
}

void GameManager::StartRemoteServices() {
    if (ServerManager::Exists()) ServerManager::Instance()->StartTheService();
}

void GameManager::RequestRemoteSettings() {
    if (!RemoteSettingsManager::Exists()) return;
    auto* remote = RemoteSettingsManager::Instance();
    // Reloaded settings get the last known remote values before anything reads them.
    if (isSettingsUpdate_) remote->RemoteSettingsGetCachedValues();
    remote->RemoteSettingsRequest();
}

void GameManager::SubscribeToStorePurchases() {
    if (!store_) return;
    // The handler captures this, so the subscription is kept in a member that OnDestroy can
    // disconnect.
    purchaseSubscription_ =
        store_->OnProductPurchased.Connect([this](const std::string& id) { OnProductPurchased(id); });
}

void GameManager::OnProductPurchased(const std::string& productId) {
    PayOutStorePack(productId);
}

void GameManager::SetUpStore() {
    if (store_) store_->setStore();
}

void GameManager::InitializeNotifications() {
    NotificationsManager::NotificationsInitialize();
}

void GameManager::CreateSocial() {
    social_ = std::make_unique<Social>();
}

void GameManager::SetUpNotificationsAtPause() {
    NotificationsManager::NotificationsSetup(true, true);
}

// Without an ads manager the answer is false, so the backup at pause is not held up.
bool GameManager::AdBeingShown() const {
    return MobileAdsManager::Exists() && MobileAdsManager::Instance()->AdBeingShown();
}

} // namespace Morvane::Zandrel
