#pragma once

#include "platform/sdk/ads/AdSdk.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Morvane::Platform {

// One card of the local ad source, as the game's look draws it.
struct AdCard {
    AdFormat format = AdFormat::Banner;
    // The maker's game the card promotes ("brinnow", "fennick", "ostrel").
    std::string promotedGame;
    AdSize size = AdSize::Banner;
    AdPosition position = AdPosition::Bottom;
    // Rewarded cards pay only when watched for this long.
    int countdownSeconds = 0;
};

// Draws the local source's cards; called on the main thread. The game's look installs one.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // Puts a full-screen card up. `closed(watchedOut)` and `clicked()` are to be called on the main thread.
    // False when nothing can be shown.
    virtual bool ShowCard(const AdCard& card, std::function<void(bool watchedOut)> closed,
                          std::function<void()> clicked) = 0;
    // Shows the banner strip, or hides it when `card` is null.
    virtual void SetBanner(const AdCard* card, std::function<void()> clicked) = 0;
};

// The ad source that ships: cards promoting the maker's other games, drawn by the installed presenter,
// with no network. Its callbacks come from its own thread, as a vendor's would. Tests can make loads or
// shows fail.
class LocalAdSdk : public AdSdk {
public:
    struct Options {
        std::chrono::milliseconds loadDelay{200};
        int rewardedCountdownSeconds = 5;
    };

    LocalAdSdk();
    explicit LocalAdSdk(Options options);
    ~LocalAdSdk() override;
    LocalAdSdk(const LocalAdSdk&) = delete;
    LocalAdSdk& operator=(const LocalAdSdk&) = delete;

    void Initialize(const std::string& appId) override;
    std::shared_ptr<Ad> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    std::shared_ptr<Ad> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<Ad> CreateRewarded(const std::string& unitId) override;

    bool Initialized() const;
    void FailLoads(AdFormat format, bool fail);
    void FailShows(AdFormat format, bool fail);
    // Waits until every callback posted so far has been delivered (tests).
    void Flush();

    // The presenter of the running game (main thread); none in a headless run, where shows fail.
    static void SetPresenter(std::shared_ptr<AdPresenter> presenter);
    static AdPresenter* Presenter();

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

} // namespace Morvane::Platform
