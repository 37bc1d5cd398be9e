/*
 * Serves ads from within the process: loads, shows, closes and clicks end up as calls queued on a
 * Core, whose one worker thread runs them and invokes the listener. The ads share the Core with
 * the LocalAdSdk that made them, so they may outlive it. Load fills a card after a delay, Show
 * hands that card to the installed presenter, and the presenter's closed and clicked calls come
 * back as posted listener events. Where both locks are needed, an ad's own mutex is taken before
 * the Core's; the reverse order could deadlock.
 */
#include "platform/sdk/ads/LocalAdSdk.h"

#include "platform/core/Log.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <fmt/format.h>
#include <mutex>
#include <thread>

namespace Morvane::Platform {

namespace {

std::shared_ptr<AdPresenter>& PresenterSlot() {
    static std::shared_ptr<AdPresenter> presenter;
    return presenter;
}

constexpr std::array<const char*, 3> PromotedGames{"brinnow", "fennick", "ostrel"};

// Raw banner heights in pixels, at the phone density the game is laid out for.
float BannerHeight(AdSize size) {
    switch (size) {
    case AdSize::MediumRectangle:
        return 750.f;
    case AdSize::IABBanner:
        return 180.f;
    case AdSize::Leaderboard:
        return 270.f;
    case AdSize::Banner:
    case AdSize::SmartBanner:
        break;
    }
    return 150.f;
}

const char* FormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    case AdFormat::Banner:
        break;
    }
    return "banner";
}

} // namespace

// The SDK thread: delayed calls in order of their due time (equal times in posting order).
struct LocalAdSdk::Core {
    Options options;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<std::chrono::steady_clock::time_point, std::function<void()>>> tasks;
    bool stopping = false;
    // Calls taken off the queue but not finished; Flush needs this because the queue is already
    // empty while the last call runs.
    int busy = 0;
    bool initialized = false;
    // Indexed by AdFormat's numeric value (Banner 0, Interstitial 1, Rewarded 2), so a new format
    // needs larger arrays.
    std::array<bool, 3> failLoad{};
    std::array<bool, 3> failShow{};
    int served = 0;
    std::thread worker;

    explicit Core(Options o) : options(o) {
        worker = std::thread([this] { Run(); });
    }

    void Post(std::function<void()> call, std::chrono::milliseconds delay = {}) {
        std::lock_guard lock(mutex);
        const auto due = std::chrono::steady_clock::now() + delay;
        auto at = tasks.end();
        // Steps back past later due times only. With calls due at 100 and 300 ms, one due at 200
        // lands between them, and a second one due at 200 stops behind the first.
        while (at != tasks.begin() && std::prev(at)->first > due)
            --at;
        tasks.insert(at, {due, std::move(call)});
        // The new call may be due before the one the worker is sleeping on, so the worker must
        // look at the front again.
        wake.notify_all();
    }

    void Run() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (tasks.empty()) {
                wake.wait(lock);
                continue;
            }
            if (tasks.front().first > std::chrono::steady_clock::now()) {
                wake.wait_until(lock, tasks.front().first);
                continue;
            }
            auto call = std::move(tasks.front().second);
            tasks.pop_front();
            ++busy;
            // The call runs unlocked because it may need this mutex itself: a load asks NextGame,
            // and a listener may load the next ad, which posts.
            lock.unlock();
            call();
            lock.lock();
            --busy;
            wake.notify_all();
        }
    }

    void Flush() {
        std::unique_lock lock(mutex);
        // Calls whose delay is still running count too, so with the default options a Flush right
        // after Load waits about 200 ms. It must not be called from a listener, where it would
        // wait for its own thread.
        wake.wait(lock, [this] { return stopping || (tasks.empty() && busy == 0); });
    }

    // Drops calls that have not started, lets a running one finish and releases a waiting Flush.
    // The SDK thread must not call it, as it cannot join itself.
    void Stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
            tasks.clear();
            wake.notify_all();
        }
        if (worker.joinable()) worker.join();
    }

    bool Flag(const std::array<bool, 3>& flags, AdFormat format) {
        std::lock_guard lock(mutex);
        return flags[static_cast<std::size_t>(format)];
    }

    std::string NextGame() {
        std::lock_guard lock(mutex);
        // Takes turns across all ads of this SDK: served at 0, 1, 2, 3 gives brinnow, fennick,
        // ostrel, brinnow.
        return PromotedGames[static_cast<std::size_t>(served++) % PromotedGames.size()];
    }
};

namespace {

// One ad of any format. It must be owned by a shared_ptr, as the Create methods arrange, because
// posting and presenting use shared_from_this.
class LocalAd : public Ad, public std::enable_shared_from_this<LocalAd> {
public:
    LocalAd(std::shared_ptr<LocalAdSdk::Core> core, AdFormat format, std::string unitId, AdSize size,
            AdPosition position)
        : core_(std::move(core)), format_(format), unitId_(std::move(unitId)), size_(size),
          position_(position) {}

    void SetListener(AdListener listener) override {
        std::lock_guard lock(mutex_);
        listener_ = std::move(listener);
    }

    void Load(const AdRequest&) override {
        // Read when the load is asked for, so a later FailLoads does not change a load already
        // queued.
        const bool fail = core_->Flag(core_->failLoad, format_);
        auto self = shared_from_this();
        core_->Post(
            [self, fail] {
                if (fail) {
                    self->Emit(&AdListener::failedToLoad, std::string("no ad to serve"));
                    return;
                }
                {
                    std::lock_guard lock(self->mutex_);
                    self->card_.format = self->format_;
                    self->card_.promotedGame = self->core_->NextGame();
                    self->card_.size = self->size_;
                    self->card_.position = self->position_;
                    self->card_.countdownSeconds = self->format_ == AdFormat::Rewarded
                                                       ? self->core_->options.rewardedCountdownSeconds
                                                       : 0;
                    // The count is per ad: the first load of a rewarded ad gives
                    // "local-rewarded-1", its second "local-rewarded-2".
                    self->responseId_ = fmt::format("local-{}-{}", FormatName(self->format_), ++self->loads_);
                    self->loaded_ = true;
                }
                self->Emit(&AdListener::loaded);
            },
            core_->options.loadDelay);
    }

    bool Show() override {
        AdCard card;
        {
            std::lock_guard lock(mutex_);
            // A load still queued when Destroy runs sets loaded_ again afterwards, so destroyed_
            // needs its own test.
            if (!loaded_ || destroyed_) return false;
            card = card_;
        }
        if (format_ == AdFormat::Banner) return ShowBanner(card, true);
        AdPresenter* presenter = LocalAdSdk::Presenter();
        if (core_->Flag(core_->failShow, format_) || !presenter) {
            // The full-screen formats report this differently: an interstitial returns false with
            // no callback, while a rewarded ad returns true and sends failedToShow from the SDK
            // thread. The ad stays loaded either way.
            if (format_ != AdFormat::Rewarded) return false;
            auto self = shared_from_this();
            core_->Post(
                [self] { self->Emit(&AdListener::failedToShow, std::string("the ad cannot be shown")); });
            return true;
        }
        {
            std::lock_guard lock(mutex_);
            loaded_ = false; // a full-screen ad is used once
        }
        // The presenter may keep these callbacks while the card is up. Weak pointers stop them
        // from holding the ad alive, and a close or click after the ad is gone does nothing.
        std::weak_ptr<LocalAd> weak = shared_from_this();
        const bool shown = presenter->ShowCard(
            card,
            [weak](bool watchedOut) {
                if (auto self = weak.lock()) self->CardClosed(watchedOut);
            },
            [weak] {
                if (auto self = weak.lock()) self->Clicked();
            });
        if (!shown) return false;
        auto self = shared_from_this();
        core_->Post([self] { self->Emit(&AdListener::opening); });
        return true;
    }

    void Hide() override {
        if (format_ != AdFormat::Banner) return;
        AdCard card;
        {
            std::lock_guard lock(mutex_);
            card = card_;
        }
        ShowBanner(card, false);
    }

    void Destroy() override {
        {
            std::lock_guard lock(mutex_);
            // Without this a repeated Destroy would hide the strip again, even if another banner
            // had taken it since.
            if (destroyed_) return;
            destroyed_ = true;
            loaded_ = false;
        }
        if (format_ == AdFormat::Banner) ShowBanner({}, false);
    }

    float HeightInPixels() const override { return BannerHeight(size_); }

    std::string ResponseId() const override {
        std::lock_guard lock(mutex_);
        return responseId_;
    }

private:
    bool ShowBanner(const AdCard& card, bool visible) {
        AdPresenter* presenter = LocalAdSdk::Presenter();
        if (!presenter) return visible; // headless: the strip is shown to nobody
        std::weak_ptr<LocalAd> weak = shared_from_this();
        presenter->SetBanner(visible ? &card : nullptr, [weak] {
            if (auto self = weak.lock()) self->Clicked();
        });
        return true;
    }

    void CardClosed(bool watchedOut) {
        auto self = shared_from_this();
        // One posted call sends both events, so the reward comes before closed with nothing else
        // from the queue between them. A rewarded card closed early sends closed alone.
        core_->Post([self, watchedOut] {
            if (watchedOut && self->format_ == AdFormat::Rewarded)
                self->Emit(&AdListener::earnedReward, "coins", 1.0);
            self->Emit(&AdListener::closed);
        });
    }

    void Clicked() {
        auto self = shared_from_this();
        core_->Post([self] {
            self->Emit(self->format_ == AdFormat::Rewarded ? &AdListener::paid
                                                           : &AdListener::leavingApplication);
        });
    }

    // Calls the listener's member outside the lock, so it may replace the listener.
    template <class M, class... A> void Emit(M member, A&&... args) {
        std::function callback = [&] {
            std::lock_guard lock(mutex_);
            // Returned by value, so the copy stays valid if SetListener replaces the original
            // during the call. A callback copied just before an unsubscribe can still run after
            // SetListener has returned.
            return listener_.*member;
        }();
        if (callback) callback(std::forward<A>(args)...);
    }

    std::shared_ptr<LocalAdSdk::Core> core_;
    const AdFormat format_;
    const std::string unitId_;
    const AdSize size_;
    const AdPosition position_;
    mutable std::mutex mutex_;
    AdListener listener_;
    AdCard card_;
    std::string responseId_;
    int loads_ = 0;
    bool loaded_ = false;
    bool destroyed_ = false;
};

} // namespace

LocalAdSdk::LocalAdSdk() : LocalAdSdk(Options{}) {}
LocalAdSdk::LocalAdSdk(Options options) : core_(std::make_shared<Core>(options)) {}
LocalAdSdk::~LocalAdSdk() {
    // The worker must be joined here: ads may keep the Core alive, and a std::thread still
    // joinable at its destruction ends the process.
    core_->Stop();
}

void LocalAdSdk::Initialize(const std::string& appId) {
    std::lock_guard lock(core_->mutex);
    core_->initialized = true;
    Log::Info("ads: local source started for {}", appId);
}

std::shared_ptr<Ad> LocalAdSdk::CreateBanner(const std::string& unitId, AdSize size, AdPosition position) {
    return std::make_shared<LocalAd>(core_, AdFormat::Banner, unitId, size, position);
}

std::shared_ptr<Ad> LocalAdSdk::CreateInterstitial(const std::string& unitId) {
    return std::make_shared<LocalAd>(core_, AdFormat::Interstitial, unitId, AdSize::Banner,
                                     AdPosition::Bottom);
}

std::shared_ptr<Ad> LocalAdSdk::CreateRewarded(const std::string& unitId) {
    return std::make_shared<LocalAd>(core_, AdFormat::Rewarded, unitId, AdSize::Banner, AdPosition::Bottom);
}

bool LocalAdSdk::Initialized() const {
    std::lock_guard lock(core_->mutex);
    return core_->initialized;
}

void LocalAdSdk::FailLoads(AdFormat format, bool fail) {
    std::lock_guard lock(core_->mutex);
    core_->failLoad[static_cast<std::size_t>(format)] = fail;
}

void LocalAdSdk::FailShows(AdFormat format, bool fail) {
    std::lock_guard lock(core_->mutex);
    core_->failShow[static_cast<std::size_t>(format)] = fail;
}

void LocalAdSdk::Flush() {
    core_->Flush();
}

void LocalAdSdk::SetPresenter(std::shared_ptr<AdPresenter> presenter) {
    PresenterSlot() = std::move(presenter);
}
AdPresenter* LocalAdSdk::Presenter() {
    // A borrowed pointer, good only while the slot still owns that presenter, so callers fetch it
    // afresh for each use.
    return PresenterSlot().get();
}

} // namespace Morvane::Platform
