#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Morvane::Platform {

// The mobile ad SDK as the game's adapter uses it. A vendor's client can stand behind it unchanged.
enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdSize { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner };
enum class AdPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

struct AdRequest {
    std::vector<std::string> testDeviceIds;
    std::vector<std::pair<std::string, std::string>> extras;
    bool childDirected = false;
};

// What an ad reports. The callbacks arrive on the SDK's own thread, never on the caller's.
struct AdListener {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> leavingApplication;
    std::function<void(const std::string& type, double amount)> earnedReward;
    std::function<void()> paid;
};

// One banner view, interstitial or rewarded ad.
class Ad {
public:
    virtual ~Ad() = default;
    // Replaces the listener; an empty one unsubscribes. Safe while a callback is under way.
    virtual void SetListener(AdListener listener) = 0;
    virtual void Load(const AdRequest& request) = 0;
    // False when the ad cannot be put on screen now; then no callback follows.
    virtual bool Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual float HeightInPixels() const = 0;
    // Empty until loaded.
    virtual std::string ResponseId() const = 0;
};

class AdSdk {
public:
    virtual ~AdSdk() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<Ad> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    virtual std::shared_ptr<Ad> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<Ad> CreateRewarded(const std::string& unitId) = 0;
};

} // namespace Morvane::Platform
