#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>
#include <vector>

namespace Morvane::Platform {
class Object;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class DailyRewardPopUpItem;

// Popup "dailyReward": the track of 16 days, today's gift to open and collect, or to double with a
// rewarded video. The game manager grants, records the given reward and sets the next due time.
class DailyRewardPopUp : public Platform::Component {
public:
    Platform::Handle<Platform::UIText> txtPopUpTitle;
    Platform::Handle<Platform::UIText> txtPopUpBody;
    Platform::Handle<Platform::Object> panelRewards;
    Platform::Handle<DailyRewardPopUpItem> rewardItemTemplate;
    Platform::Handle<Platform::Object> openPackButton;
    Platform::Handle<Platform::Object> panelButtons;
    std::vector<std::string> rewardType;
    bool doubled = false;
    bool isClaimClicked = false;
    Platform::Handle<DailyRewardPopUpItem> currentItem;

    // Rebuilds the track each time the popup opens.
    void SetupDailyRewardPopUp();
    // Draws today's reward from the special or the normal list: {type, amount text}.
    std::vector<std::string> setupCurrentReward(bool special);
    void OnOpenClicked();
    void OnClaimClicked();
    // The "dailyReward" video has paid.
    void OnDobuleReward();

    void OnDisable() override;

    // The cards of the current showing, day 1 first.
    std::vector<DailyRewardPopUpItem*> Cards() const;

private:
    void ChooseFallbackCurrentItem(int given);

    Platform::ScopedConnection doubleConnection_;
};

} // namespace Morvane::Zandrel
