/*
 * Wraps each ad the local source creates so that requests go straight through to it while its
 * answers wait in a queue. A callback fired by the source becomes a closure in the one `Held`
 * shared by the ads of a `SteppedAds`, so answers from different ads keep their common order.
 * `Settle` empties that queue and runs the closures, and only then does the game's own listener
 * hear of them.
 */
#include "SteppedAds.h"

#include "platform/sdk/ads/LocalAdSdk.h"

#include <chrono>
#include <tuple>
#include <type_traits>

namespace Morvane::Zandrel::Robot {
namespace {

using Platform::AdListener;

class SteppedAd : public Platform::Ad, public std::enable_shared_from_this<SteppedAd> {
public:
    SteppedAd(std::shared_ptr<Platform::Ad> ad, std::shared_ptr<SteppedAds::Held> held)
        : ad_(std::move(ad)), held_(std::move(held)) {}

    void SetListener(AdListener listener) override {
        AdListener forward;
        forward.loaded = Later(listener.loaded, &AdListener::loaded);
        forward.failedToLoad = Later(listener.failedToLoad, &AdListener::failedToLoad);
        forward.failedToShow = Later(listener.failedToShow, &AdListener::failedToShow);
        forward.opening = Later(listener.opening, &AdListener::opening);
        forward.closed = Later(listener.closed, &AdListener::closed);
        forward.leavingApplication = Later(listener.leavingApplication, &AdListener::leavingApplication);
        forward.earnedReward = Later(listener.earnedReward, &AdListener::earnedReward);
        forward.paid = Later(listener.paid, &AdListener::paid);
        {
            std::lock_guard lock(mutex_);
            listener_ = std::move(listener);
        }
        // Handed over last: a callback the source fires at once may be delivered only after
        // `listener_` is in place.
        ad_->SetListener(std::move(forward));
    }
    void Load(const Platform::AdRequest& request) override { ad_->Load(request); }
    bool Show() override { return ad_->Show(); }
    void Hide() override { ad_->Hide(); }
    void Destroy() override { ad_->Destroy(); }
    float HeightInPixels() const override { return ad_->HeightInPixels(); }
    std::string ResponseId() const override { return ad_->ResponseId(); }

private:
    // A callback that only records the call; the listener set when it is delivered answers it.
    template <class... A>
    std::function<void(A...)> Later(const std::function<void(A...)>& wanted,
                                    std::function<void(A...)> AdListener::*member) {
        // An event the game does not listen to stays unset for the source too, and nothing is
        // queued for it.
        if (!wanted) return {};
        // Weak, because the wrapped ad keeps this callback and this object owns the wrapped ad: a
        // strong pointer would be a cycle. It needs an owning shared_ptr, which `Wrap` provides.
        std::weak_ptr<SteppedAd> weak = weak_from_this();
        std::shared_ptr<SteppedAds::Held> held = held_;
        return [weak, held, member](A... args) {
            // The arguments are copied by value, as a reference passed by the source may be gone
            // by the time the call runs.
            auto call = [weak, member, values = std::make_tuple(std::decay_t<A>(args)...)] {
                auto self = weak.lock();
                if (!self) return;
                std::function<void(A...)> listener;
                {
                    // Copied under the lock but called outside it, so a listener may call
                    // `SetListener` on its own ad without deadlock.
                    std::lock_guard lock(self->mutex_);
                    listener = self->listener_.*member;
                }
                if (listener) std::apply(listener, values);
            };
            std::lock_guard lock(held->mutex);
            held->calls.emplace_back(std::move(call));
        };
    }

    std::shared_ptr<Platform::Ad> ad_;
    std::shared_ptr<SteppedAds::Held> held_;
    std::mutex mutex_;
    AdListener listener_;
};

} // namespace

SteppedAds::SteppedAds()
    : source_(std::make_shared<Platform::LocalAdSdk>(
          Platform::LocalAdSdk::Options{std::chrono::milliseconds{0}})),
      held_(std::make_shared<Held>()) {}

SteppedAds::~SteppedAds() = default;

void SteppedAds::Initialize(const std::string& appId) {
    source_->Initialize(appId);
}

std::shared_ptr<Platform::Ad> SteppedAds::CreateBanner(const std::string& unitId, Platform::AdSize size,
                                                       Platform::AdPosition position) {
    return Wrap(source_->CreateBanner(unitId, size, position));
}

std::shared_ptr<Platform::Ad> SteppedAds::CreateInterstitial(const std::string& unitId) {
    return Wrap(source_->CreateInterstitial(unitId));
}

std::shared_ptr<Platform::Ad> SteppedAds::CreateRewarded(const std::string& unitId) {
    return Wrap(source_->CreateRewarded(unitId));
}

std::shared_ptr<Platform::Ad> SteppedAds::Wrap(std::shared_ptr<Platform::Ad> ad) {
    // Null stays null, so a caller can still test for an ad that was not created.
    if (!ad) return ad;
    return std::make_shared<SteppedAd>(std::move(ad), held_);
}

void SteppedAds::Settle() {
    source_->Flush();
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(held_->mutex);
        // Swapped out so the calls run without the lock and over a list nothing appends to. If
        // three are queued and the second leads to a fourth, this call runs three and the fourth
        // waits for the next `Settle`.
        calls.swap(held_->calls);
    }
    for (auto& call : calls)
        call();
}

} // namespace Morvane::Zandrel::Robot
