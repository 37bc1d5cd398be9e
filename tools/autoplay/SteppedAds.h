#pragma once

#include "platform/sdk/ads/AdSdk.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Morvane::Platform {
class LocalAdSdk;
}

namespace Morvane::Zandrel::Robot {

// The local ad source with its callbacks held back until the robot hands them over between frames. The
// source answers on its own thread; left alone, a callback lands in whichever frame is running when the
// thread gets to it, so the same seed would play differently on a busy machine.
class SteppedAds : public Platform::AdSdk {
public:
    SteppedAds();
    ~SteppedAds() override;

    void Initialize(const std::string& appId) override;
    std::shared_ptr<Platform::Ad> CreateBanner(const std::string& unitId, Platform::AdSize size,
                                               Platform::AdPosition position) override;
    std::shared_ptr<Platform::Ad> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<Platform::Ad> CreateRewarded(const std::string& unitId) override;

    // Waits for the source's thread to answer everything asked of it so far, then delivers those answers
    // on the calling thread, in the order they were made.
    void Settle();

    struct Held {
        std::mutex mutex;
        std::vector<std::function<void()>> calls;
    };

private:
    std::shared_ptr<Platform::Ad> Wrap(std::shared_ptr<Platform::Ad> ad);

    std::shared_ptr<Platform::LocalAdSdk> source_;
    std::shared_ptr<Held> held_;
};

} // namespace Morvane::Zandrel::Robot
