/*
 * Stands between the game and the ad networks: it decides which formats may run, makes one handler
 * per selected network, and passes requests down and results back up. Set-up waits until the
 * manager has started, the game has loaded and the rules allow ads; then the handlers are made,
 * their formats switched on and connected, and last of all initialised. Each request looks up its
 * format's handler through the settings and passes a guard first. Handler events update counters
 * and analytics at once, while most outside listeners are called at the end of the frame. Failed
 * loads are tried again after a wait.
 */
#include "services/ads/MobileAdsManager.h"

#include "game/GameManager.h"
#include "game/records/Player.h"
#include "game/records/Settings.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "services/ads/AdMobNetworkHandler.h"
#include "services/ads/AdReports.h"
#include "services/ads/IronsourceNetworkHandler.h"
#include "services/analytics/AnalyticsManager.h"

#include <exception>
#include <stdexcept>

namespace Morvane::Zandrel {

namespace {

// The one record of which manager serves the run: SetUpInstance writes it and OnDestroy empties
// it.
Platform::Handle<MobileAdsManager>& Recorded() {
    static Platform::Handle<MobileAdsManager> instance;
    return instance;
}

// Empty by default, in which case CreateHandler picks a built-in handler by network id.
MobileAdsManager::HandlerFactory& Factory() {
    static MobileAdsManager::HandlerFactory factory;
    return factory;
}

// Null also when the manager exists but has no records yet, so callers need only this one check
// before reading settings or the player.
GameManager* Game() {
    if (!GameManager::Exists()) return nullptr;
    GameManager* gm = GameManager::Instance();
    return gm && gm->HasRecords() ? gm : nullptr;
}

Player* PlayerRecord() {
    GameManager* gm = Game();
    return gm ? &gm->PlayerInfo() : nullptr;
}

// The calls are taken by value so that they live in the coroutine across the wait; a reference
// would dangle once the caller had returned.
Platform::Routine AtEndOfFrame(std::vector<std::function<void()>> calls) {
    co_await Platform::WaitForEndOfFrame{};
    for (auto& call : calls)
        if (call) call();
}

// Without a player record the count is simply skipped.
template <class F> void Count(F&& update) {
    if (Player* player = PlayerRecord()) update(*player);
}

void SubmitAdEvent(const char* placement, const char* action) {
    if (AnalyticsManager::Exists()) AnalyticsManager::Instance()->submitAdEvent(placement, action);
}

} // namespace

MobileAdsManager* MobileAdsManager::Instance() {
    if (auto* recorded = Recorded().Get()) return recorded;
    if (!Platform::Engine::Exists()) return nullptr;
    auto& engine = Platform::Engine::Instance();
    MobileAdsManager* found = engine.Scenes().FindObjectOfType<MobileAdsManager>(true);
    if (!found) {
        Platform::Object& object = engine.Canvas().CreateChild("MobileAdsManager");
        found = &object.AddComponent<MobileAdsManager>();
    }
    // A manager found in the scene may not have woken yet, so it is set up here as well; when
    // Awake runs too, the isInstanceInitialized check makes the second call return at once.
    found->SetUpInstance();
    return Recorded().Get();
}

bool MobileAdsManager::Exists() {
    return static_cast<bool>(Recorded());
}

void MobileAdsManager::SetHandlerFactoryForTesting(HandlerFactory factory) {
    Factory() = std::move(factory);
}

void MobileAdsManager::Awake() {
    SetUpInstance();
}

void MobileAdsManager::SetUpInstance() {
    if (isInstanceInitialized) return;
    if (auto* recorded = Recorded().Get(); recorded && recorded != this) {
        // A second manager stands down; the recorded one serves the run.
        SetEnabled(false);
        return;
    }
    Recorded() = this;
    isInstanceInitialized = true;
    adsRemoved_ = false;
    TakeRemovalFromPlayer();
    GetObject().SetPersistent(true);
}

// This can only turn removal on, never off. It is called at set-up, at start and after loading
// because the player record may not exist at the earlier points.
void MobileAdsManager::TakeRemovalFromPlayer() {
    if (const Player* player = PlayerRecord(); player && !player->Data().bannerAds) adsRemoved_ = true;
}

// The enable rules read the settings and the player record, and an ad shown at once needs the texts: while
// a game manager is still loading them, the set-up waits for OnGameLoaded.
bool MobileAdsManager::GameStillLoading() {
    if (!GameManager::Exists()) return false;
    const GameManager* gm = GameManager::Instance();
    return gm && !gm->Initialized();
}

// If the game is still loading, SetUpAds returns without doing anything and started_ tells
// OnGameLoaded to try again.
void MobileAdsManager::Start() {
    consentStatus_ = ConsentType::Personalized;
    started_ = true;
    TakeRemovalFromPlayer();
    SetUpAds();
}

void MobileAdsManager::OnGameLoaded() {
    TakeRemovalFromPlayer();
    // Start and the end of loading can come in either order; whichever is later completes the
    // set-up. Before Start has run, this only takes over the removal.
    if (started_) SetUpAds();
}

void MobileAdsManager::OnDestroy() {
    // A second manager that stood down must not erase the record of the one in use. The
    // connections belong to lambdas that capture `this`, so they are given up here.
    if (Recorded().Get() == this) Recorded() = nullptr;
    connections_.clear();
}

// May be called repeatedly from Start, OnGameLoaded and SetConsentStatus; it does its work once,
// on the first call that meets all the conditions.
void MobileAdsManager::SetUpAds() {
    if (!isInstanceInitialized || isAdsInitialized || GameStillLoading() || adsRemoved_ || !AreAdsEnabled())
        return;
    CreateHandlers();
    // Set before OnInitialized is raised, so that a listener can load an ad right away;
    // RequestGuard refuses requests until this is true.
    isAdsInitialized = true;
    OnInitialized();
}

bool MobileAdsManager::AreAdsEnabled() const {
    if (!MobileAdsSettings::Instance().adsEnabled) return false;
    const GameManager* gm = Game();
    // Without game records the ad settings alone decide. The format rules below do the same; with
    // records, the ad settings, the game settings and the player's own switch must all agree.
    return !gm || gm->GameSettings().AdsEnabled();
}

bool MobileAdsManager::AreBannerAdsEnabled() const {
    if (!AreAdsEnabled() || !MobileAdsSettings::Instance().AreBannerAdsEnabled()) return false;
    const GameManager* gm = Game();
    return !gm || (gm->GameSettings().BannerAdsEnabled() && gm->PlayerInfo().Data().bannerAds);
}

bool MobileAdsManager::AreInterstitialAdsEnabled() const {
    if (!AreAdsEnabled() || !MobileAdsSettings::Instance().AreInterstitialAdsEnabled()) return false;
    const GameManager* gm = Game();
    return !gm || (gm->GameSettings().InterstitialStaticAdsEnabled() && gm->PlayerInfo().Data().staticAds);
}

bool MobileAdsManager::AreRewardAdsEnabled() const {
    if (!AreAdsEnabled() || !MobileAdsSettings::Instance().AreRewardAdsEnabled()) return false;
    const GameManager* gm = Game();
    return !gm || (gm->GameSettings().RewardedAdsEnabled() && gm->PlayerInfo().Data().videoAds);
}

bool MobileAdsManager::FormatRule(Format format) const {
    switch (format) {
    case Format::Banner:
        return AreBannerAdsEnabled();
    case Format::Interstitial:
        return AreInterstitialAdsEnabled();
    case Format::Rewarded:
        break;
    }
    return AreRewardAdsEnabled();
}

std::string MobileAdsManager::NetworkIdOf(Format format) const {
    const auto& settings = MobileAdsSettings::Instance();
    switch (format) {
    case Format::Banner:
        return settings.SelectedBannerAdNetworkId();
    case Format::Interstitial:
        return settings.SelectedInterstitialAdNetworkId();
    case Format::Rewarded:
        break;
    }
    return settings.SelectedRewardAdNetworkId();
}

// The network id is read from the settings on each call. If the selection changes to a network
// without a handler, the result is null until UpdateAdNetworkHandlers makes one. A null entry,
// stored for a network that has no handler class, gives null as well.
AdNetworkHandler* MobileAdsManager::HandlerOf(Format format) const {
    if (!networkHandlers) return nullptr;
    const auto it = networkHandlers->find(NetworkIdOf(format));
    return it == networkHandlers->end() ? nullptr : it->second.get();
}

AdNetworkHandler* MobileAdsManager::BannerAdHandler() const {
    return HandlerOf(Format::Banner);
}
AdNetworkHandler* MobileAdsManager::InterstitialAdHandler() const {
    return HandlerOf(Format::Interstitial);
}
AdNetworkHandler* MobileAdsManager::RewardAdHandler() const {
    return HandlerOf(Format::Rewarded);
}

MobileAdsManager::AdState MobileAdsManager::BannerAdState() const {
    const auto* h = BannerAdHandler();
    return h ? h->BannerAdState() : AdState::None;
}
MobileAdsManager::AdState MobileAdsManager::InterstitialAdState() const {
    const auto* h = InterstitialAdHandler();
    return h ? h->InterstitialAdState() : AdState::None;
}
MobileAdsManager::AdState MobileAdsManager::RewardAdState() const {
    const auto* h = RewardAdHandler();
    return h ? h->RewardAdState() : AdState::None;
}

// Formats that select the same network share one handler: if banner and interstitial both name
// "AdMob", the second call returns the handler made by the first. An unknown id throws before
// anything is stored, and the caller reports it for that format.
AdNetworkHandler* MobileAdsManager::CreateHandler(const std::string& networkId) {
    Platform::Check(networkHandlers.has_value(), "the ad network handlers are not set up");
    if (auto it = networkHandlers->find(networkId); it != networkHandlers->end()) return it->second.get();
    std::shared_ptr<AdNetworkHandler> handler;
    // The factory, when set, decides for every id, including ones that would otherwise throw.
    if (Factory()) {
        handler = Factory()(networkId);
    } else if (networkId == MobileAdsSettings::AdMobNetworkId) {
        handler = std::make_shared<AdMobNetworkHandler>();
    } else if (networkId == MobileAdsSettings::IronsourceNetworkId) {
        // The known id left out of the checks above keeps a null handler, which is stored, so
        // later lookups find the entry and the format just has no ads.
        handler = std::make_shared<IronsourceNetworkHandler>();
    } else if (networkId != MobileAdsSettings::TulvexAdsNetworkId) {
        throw std::runtime_error("Unknown ad network id: " + networkId);
    }
    (*networkHandlers)[networkId] = handler;
    return handler.get();
}

void MobileAdsManager::EnableFormat(Format format) {
    AdNetworkHandler* handler = CreateHandler(NetworkIdOf(format));
    if (!handler) return; // a network without a handler leaves the format without ads
    switch (format) {
    case Format::Banner:
        handler->bannerAdsEnabled = true;
        break;
    case Format::Interstitial:
        handler->interstitialAdsEnabled = true;
        break;
    case Format::Rewarded:
        handler->rewardAdsEnabled = true;
        break;
    }
    // Must run once per handler and format, since each call adds another set of connections.
    Subscribe(*handler, format);
}

void MobileAdsManager::CreateHandlers() {
    networkHandlers.emplace();
    static constexpr std::pair<Format, const char*> formats[] = {
        {Format::Banner, "BannerAdNetworkHandler"},
        {Format::Interstitial, "InterstitialAdNetworkHandler"},
        {Format::Rewarded, "RewardedAdNetworkHandler"}};
    for (const auto& [format, key] : formats) {
        // A format that is off gets no handler now; UpdateAdNetworkHandlers can add it later.
        if (!FormatRule(format)) continue;
        // Errors are caught per format, so one bad network id does not keep the remaining formats
        // from being set up.
        try {
            EnableFormat(format);
        } catch (const std::exception& e) {
            Platform::Log::Error("ads: {}", e.what());
            AdReports::Design("Error", key, {e.what()});
        }
    }
    // Initialising waits until the loop is done because preloading checks the format switches.
    // With all three formats on one network, that handler has its three switches set and is
    // initialised once.
    InitializePending(false);
}

void MobileAdsManager::InitializePending(bool onlyNotInitialized) {
    if (!networkHandlers) return;
    for (auto& [id, handler] : *networkHandlers) {
        if (!handler || (onlyNotInitialized && handler->isInitialized)) continue;
        // Consent goes in before Initialize, so the handler already holds it when its network
        // starts up.
        handler->SetConsentStatus(consentStatus_);
        handler->Initialize();
    }
}

// Call after the settings or rules change. "banner", "interstitial" or "rewarded" updates that
// format and "all" updates the three; other text matches no format, though handlers still waiting
// to be initialised are tried again. Formats that the rules forbid are skipped.
void MobileAdsManager::UpdateAdNetworkHandlers(const std::string& format) {
    static constexpr std::tuple<Format, const char*, const char*> formats[] = {
        {Format::Banner, "banner", "BannerAdNetworkHandlerUpdate"},
        {Format::Interstitial, "interstitial", "InterstitialAdNetworkHandlerUpdate"},
        {Format::Rewarded, "rewarded", "RewardedAdNetworkHandler"}};
    for (const auto& [f, name, key] : formats) {
        if (!FormatRule(f) || (format != name && format != "all")) continue;
        try {
            Platform::Check(networkHandlers.has_value(), "the ad network handlers were never set up");
            AdNetworkHandler* handler = HandlerOf(f);
            const bool enabled = handler && (f == Format::Banner         ? handler->bannerAdsEnabled
                                             : f == Format::Interstitial ? handler->interstitialAdsEnabled
                                                                         : handler->rewardAdsEnabled);
            // A format already switched on is left alone: subscribing twice would run each
            // callback twice and count one impression as two.
            if (!enabled) EnableFormat(f);
        } catch (const std::exception& e) {
            Platform::Log::Error("ads: {}", e.what());
            AdReports::Design("Error", key, {e.what()});
        }
    }
    InitializePending(true);
}

// The handler has already updated its full-screen state when these lambdas run, so a failed load
// reads as None here. The lambdas clear adBeingShown_ and schedule retries at once, and leave most
// outside listeners to the end of the frame.
void MobileAdsManager::Subscribe(AdNetworkHandler& h, Format format) {
    auto& c = connections_;
    switch (format) {
    case Format::Banner:
        c.push_back(h.OnBannerAdLoaded.Connect([this] { Defer(OnBannerAdLoaded); }));
        c.push_back(h.OnBannerAdFailedToLoad.Connect([this] {
            ScheduleRetry(Format::Banner);
            // Banner failure listeners run immediately, not at the end of the frame.
            OnBannerAdFailedToLoad();
        }));
        c.push_back(h.OnBannerAdShown.Connect([this] { OnHandlerBannerShown(); }));
        c.push_back(h.OnBannerAdLeavingApplication.Connect([this] { OnHandlerBannerClicked(); }));
        break;
    case Format::Interstitial:
        c.push_back(h.OnInterstitialAdFailedToLoad.Connect([this] {
            ScheduleRetry(Format::Interstitial);
            adBeingShown_ = false;
            Defer(OnInterstitialAdFailedToLoad);
        }));
        c.push_back(h.OnInterstitialAdShown.Connect([this] { OnHandlerInterstitialShown(); }));
        c.push_back(h.OnInterstitialAdClosed.Connect([this] {
            adBeingShown_ = false;
            // DeferCall receives a copy, so a later show that replaces the stored callback does
            // not change the one already waiting.
            DeferCall(onInterstitialAdClosedCallback);
            Defer(OnInterstitialAdClosed);
        }));
        c.push_back(h.OnInterstitialAdLeavingApplication.Connect([this] { OnHandlerInterstitialClicked(); }));
        break;
    case Format::Rewarded:
        c.push_back(h.OnRewardAdLoaded.Connect([this] { Defer(OnRewardAdLoaded); }));
        c.push_back(h.OnRewardAdFailedToLoad.Connect([this] {
            adBeingShown_ = false;
            ScheduleRetry(Format::Rewarded);
            Defer(OnRewardAdFailedToLoad);
        }));
        c.push_back(h.OnRewardAdShowing.Connect([this] { Defer(OnRewardAdShowing); }));
        c.push_back(h.OnRewardAdShown.Connect([this] { Defer(OnRewardAdShown); }));
        c.push_back(h.OnRewardAdClosed.Connect([this] {
            adBeingShown_ = false;
            DeferCall(onRewardAdClosedCallback);
            Defer(OnRewardAdClosed);
        }));
        c.push_back(h.OnRewardAdGranted.Connect(
            [this](const std::string& id, double amount) { OnHandlerRewardGranted(id, amount); }));
        c.push_back(h.OnRewardAdLeavingApplication.Connect([this] { OnHandlerRewardClicked(); }));
        break;
    }
}

// The player counter and the analytics event do not depend on each other: without game records
// nothing is counted, but the event is still submitted if analytics exists. The click and
// interstitial handlers work the same way.
void MobileAdsManager::OnHandlerBannerShown() {
    AdReports::Debug("Ironsource: Banner presented");
    Count([](Player& p) { p.SetBannerAdsWatched(p.BannerAdsWatched() + 1); });
    SubmitAdEvent("Banner", "impression");
}

void MobileAdsManager::OnHandlerBannerClicked() {
    AdReports::Debug("Ironsource: Banner clicked");
    Count([](Player& p) { p.SetBannerAdsClicked(p.BannerAdsClicked() + 1); });
    SubmitAdEvent("Banner", "click");
}

void MobileAdsManager::OnHandlerInterstitialShown() {
    Count([](Player& p) { p.SetStaticAdsWatched(p.StaticAdsWatched() + 1); });
    SubmitAdEvent("Interstitial", "impression");
}

void MobileAdsManager::OnHandlerInterstitialClicked() {
    Count([](Player& p) { p.SetStaticAdsClicked(p.StaticAdsClicked() + 1); });
    SubmitAdEvent("Interstitial", "click");
}

// A rewarded ad counts as watched when the reward is granted, not when it appears, so one closed
// without a reward adds nothing. The caller's own callback runs at once; the listeners of
// OnRewardAdGranted follow at the end of the frame.
void MobileAdsManager::OnHandlerRewardGranted(const std::string& rewardId, double rewardAmount) {
    if (GameManager* gm = Game()) gm->onRewardedVideoPlayed();
    Count([](Player& p) { p.SetVideoAdsWatched(p.VideoAdsWatched() + 1); });
    SubmitAdEvent("Rewarded", "impression");
    if (onRewardGrantedCallback) onRewardGrantedCallback(rewardId, rewardAmount);
    std::vector<std::function<void()>> calls;
    for (auto& listener : OnRewardAdGranted.Snapshot())
        calls.push_back([listener, rewardId, rewardAmount] { listener(rewardId, rewardAmount); });
    if (!calls.empty()) StartRoutine(AtEndOfFrame(std::move(calls)));
}

void MobileAdsManager::OnHandlerRewardClicked() {
    Count([](Player& p) { p.SetVideoAdsClicked(p.VideoAdsClicked() + 1); });
    SubmitAdEvent("Rewarded", "click");
}

void MobileAdsManager::Defer(const AdEvent& event) {
    // The list is taken when the event arrives, so a listener added later in the same frame is not
    // called for it.
    auto listeners = event.Snapshot();
    if (listeners.empty()) return;
    StartRoutine(AtEndOfFrame(std::move(listeners)));
}

void MobileAdsManager::DeferCall(Callback call) {
    if (call) StartRoutine(AtEndOfFrame({std::move(call)}));
}

// Keeps at most one waiting retry per format: a new failure cancels the old one and starts the
// full wait again.
void MobileAdsManager::ScheduleRetry(Format format) {
    if (!retryLoadIfFailed) return;
    StopRetry(format);
    // The lambda captures nothing and takes its values as parameters, since coroutine parameters
    // are copied into the coroutine's frame. Captures would stay in the lambda object, which is
    // gone by the time the wait ends.
    auto retry = [](MobileAdsManager* self, Format f, float wait) -> Platform::Routine {
        co_await Platform::WaitForSeconds{wait};
        // The entry has to go before loading: the load methods call StopRetry, which would
        // otherwise stop the very routine that is running.
        self->retryRoutines_.erase(f);
        const AdState state = f == Format::Banner         ? self->BannerAdState()
                              : f == Format::Interstitial ? self->InterstitialAdState()
                                                          : self->RewardAdState();
        // A load may have started during the wait, so the state is read afterwards, and anything
        // but None ends the retry. Loading goes through the manager's own methods, whose guard
        // also refuses it if ads were removed meanwhile.
        if (state != AdState::None) co_return;
        if (f == Format::Banner)
            self->LoadBannerAd();
        else if (f == Format::Interstitial)
            self->LoadInterstitialAd();
        else
            self->LoadRewardAd();
    };
    retryRoutines_[format] = StartRoutine(retry(this, format, retryWaitTime));
}

// Does nothing when no retry is waiting, so callers need not check.
void MobileAdsManager::StopRetry(Format format) {
    if (auto it = retryRoutines_.find(format); it != retryRoutines_.end()) {
        StopRoutine(it->second);
        retryRoutines_.erase(it);
    }
}

// A true result also means that the format's handler is not null, which is why callers use it
// without another check.
bool MobileAdsManager::RequestGuard(Format format) const {
    return isAdsInitialized && !adsRemoved_ && HandlerOf(format) != nullptr;
}

// A format switched off since its handler was made keeps the handler, but shows nothing.
bool MobileAdsManager::ShowGuard(Format format) const {
    return RequestGuard(format) && FormatRule(format);
}

// The rules are checked again on each call, so an ad that is already loaded stops being ready as
// soon as its format is switched off.
bool MobileAdsManager::BannerAdReady() const {
    return !adsRemoved_ && FormatRule(Format::Banner) && BannerAdState() == AdState::Loaded;
}
bool MobileAdsManager::InterstitialAdReady() const {
    return !adsRemoved_ && FormatRule(Format::Interstitial) && InterstitialAdState() == AdState::Loaded;
}
bool MobileAdsManager::RewardAdReady() const {
    return !adsRemoved_ && FormatRule(Format::Rewarded) && RewardAdState() == AdState::Loaded;
}

void MobileAdsManager::LoadBannerAd() {
    if (!RequestGuard(Format::Banner)) return;
    // An explicit load takes the place of a waiting retry, which would otherwise ask again later.
    StopRetry(Format::Banner);
    BannerAdHandler()->LoadBannerAd();
}

void MobileAdsManager::ShowBannerAd() {
    if (ShowGuard(Format::Banner)) BannerAdHandler()->ShowBannerAd();
}

void MobileAdsManager::HideBannerAd() {
    // Uses the weaker guard on purpose of the rules: a banner whose format was switched off while
    // it was visible can still be hidden.
    if (RequestGuard(Format::Banner)) BannerAdHandler()->HideBannerAd();
}

float MobileAdsManager::GetBannerHeightInPixels(float canvasScale) const {
    auto* handler = BannerAdHandler();
    return handler ? handler->GetBannerHeightInPixels(canvasScale) : 0.f;
}

MobileAdsSettings::BannerPosition MobileAdsManager::GetBannerPosition() const {
    auto* handler = BannerAdHandler();
    return handler ? handler->GetBannerPosition() : MobileAdsSettings::BannerPosition::Bottom;
}

void MobileAdsManager::LoadInterstitialAd() {
    if (!RequestGuard(Format::Interstitial)) return;
    StopRetry(Format::Interstitial);
    InterstitialAdHandler()->LoadInterstitialAd();
}

void MobileAdsManager::LoadRewardAd() {
    if (!RequestGuard(Format::Rewarded)) return;
    StopRetry(Format::Rewarded);
    RewardAdHandler()->LoadRewardAd();
}

bool MobileAdsManager::ShowInterstitialAd(Callback onFinished) {
    if (!ShowGuard(Format::Interstitial)) return false;
    // Stored before the handler is called, so that a close reported from within that call already
    // finds it.
    onInterstitialAdClosedCallback = std::move(onFinished);
    // False when no loaded ad was available; the handler may then have started a load, but the ad
    // will not show by itself, so the caller has to ask again.
    adBeingShown_ = InterstitialAdHandler()->ShowInterstitialAd();
    return adBeingShown_;
}

bool MobileAdsManager::ShowRewardAd(Callback onClosedCallback, GrantCallback onGrantedCallback) {
    if (!ShowGuard(Format::Rewarded)) return false;
    onRewardAdClosedCallback = std::move(onClosedCallback);
    onRewardGrantedCallback = std::move(onGrantedCallback);
    adBeingShown_ = RewardAdHandler()->ShowRewardAd();
    return adBeingShown_;
}

// Clears the shared listeners only. The callback given to ShowRewardAd stays, and grants already
// waiting for the end of the frame keep their own copies.
void MobileAdsManager::RewardAdCleanRewardAdGrantedCallbacks() {
    if (AreRewardAdsEnabled()) OnRewardAdGranted.Clear();
}

// Takes 1 for personalised and 0 for non-personalised; another value, such as 2, is reported and
// leaves the current consent as it is.
void MobileAdsManager::SetConsentStatus(int value) {
    if (value == 1) return SetConsentStatus(ConsentType::Personalized);
    if (value == 0) return SetConsentStatus(ConsentType::NonPersonalized);
    Platform::Log::Error("Invalid constent status");
    AdReports::Design("Error", "Invalid constent status", {"Error"});
}

void MobileAdsManager::SetConsentStatus(ConsentType value) {
    consentStatus_ = value;
    // Before the ads are set up, this also tries the set-up, in which InitializePending hands the
    // new value to the handlers. Afterwards it is passed on directly, and a handler that already
    // has the same value ignores it.
    if (!isAdsInitialized) {
        SetUpAds();
        return;
    }
    if (!networkHandlers) return;
    for (auto& [id, handler] : *networkHandlers)
        if (handler) handler->SetConsentStatus(value);
}

void MobileAdsManager::RemoveAds() {
    if (adsRemoved_) return;
    // Set before the handlers are told, so that a load or show requested from one of their
    // callbacks is refused. If the ads were never set up, the flag alone is enough, because
    // SetUpAds checks it. Later calls return early, so OnAdsRemoved is raised at most once from
    // here.
    adsRemoved_ = true;
    if (isAdsInitialized && networkHandlers)
        for (auto& [id, handler] : *networkHandlers)
            if (handler) handler->AdsRemoved();
    OnAdsRemoved();
}

void MobileAdsManager::OnApplicationPause(bool paused) {
    if (!isAdsInitialized || !networkHandlers) return;
    // Entries can be null for a network without a handler; handlers that are not initialised
    // ignore the call themselves.
    for (auto& [id, handler] : *networkHandlers)
        if (handler) handler->OnApplicationPaused(paused);
}

} // namespace Morvane::Zandrel
