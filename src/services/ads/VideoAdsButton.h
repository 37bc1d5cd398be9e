#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/UiEvent.h"
#include "puzzle/board/BoardHost.h"
#include "services/ads/AdEvents.h"

#include <string>

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

// The watch-a-video button: shown only while a rewarded ad is ready, plays it when tapped and, once the
// ad has paid, hides itself and raises the one static event of its id. Pays at most once per enabling.
class VideoAdsButton : public Platform::Cloneable<VideoAdsButton> {
public:
    // The ids set in the scene.
    static constexpr const char* Pot = "pot";
    static constexpr const char* HiddenCoins = "hiddencoins";
    static constexpr const char* SolvePopup = "solvePopup";
    static constexpr const char* DailyReward = "dailyReward";
    static constexpr const char* HourlyDailyReward = "hourlyDailyReward";
    static constexpr const char* DoubleHourlyDailyReward = "doubleHourlyDailyReward";
    static constexpr const char* LevelCompleteReward = "levelCompleteReward";
    static constexpr const char* PotLevelComplete = "potLevelComplete";
    static constexpr const char* FreeHintPopup = "freeHintPopup";
    static constexpr const char* Hourly = "hourly";

    // The board listens as well, so the event is the board's own.
    static inline Platform::Event<>& OnDoublePot = BoardHost::OnVideoDoublePot;
    static inline Platform::Event<> OnHiddenCoinsPotCollected;
    static inline Platform::Event<> OnSolve;
    static inline Platform::Event<> OnDoubleDailyReward;
    static inline Platform::Event<> OnHourlyDailyReward;
    static inline Platform::Event<> OnDoubleHourlyDailyReward;
    static inline Platform::Event<> OnDoubleRewardsLevelComplete;
    static inline Platform::Event<> OnDoublePotLevelComplete;
    static inline Platform::Event<> OnFreeHint;
    static inline Platform::Event<> OnDoubleHourly;

    VideoAdsButton() = default;
    VideoAdsButton(const VideoAdsButton& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    void OnEnable() override;
    // Bound to the button's tap.
    void OnButtonClicked();
    // The listener added to the ads manager's grant event.
    void OnGiveReward();

    std::string id;
    Platform::Handle<Platform::Object> button;
    Platform::Handle<Platform::Object> connectionMessage;
    bool rewardGiven = false;
    // Raised after the id's event once the video has paid; the scene closes the card that offered it.
    Platform::UiEvent<> onRewardGiven;

private:
    bool HiddenById() const;
    AdConnection grantConnection_;
};

} // namespace Morvane::Zandrel
