#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

#include <string>

namespace Morvane::Platform {
class Object;
class ParticleSystem;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// One day's card of the daily reward track: a past day shows what it gave, today's card hides its gift
// until it is opened, and the days to come show a closed gift.
class DailyRewardPopUpItem : public Platform::Cloneable<DailyRewardPopUpItem> {
public:
    Platform::Handle<Platform::UIText> txtDayTitle;
    Platform::Handle<Platform::UIText> txtAmountTitle;
    Platform::Handle<Platform::UIImage> itemBackground, itemBackgroundLine1, itemBackgroundLine2;
    Platform::Handle<Platform::UIImage> rewardIcon;
    Platform::Handle<Platform::UIImage> hiddenRewardIcon;
    Platform::Handle<Platform::Object> backgroundBright;
    Platform::Handle<Platform::ParticleSystem> openRewardParticleSystem, giveRewardParticleSystem;
    bool isClaimClicked = false;
    bool doubled = false;
    std::string rewardToGive;
    int amountToGive = 0;

    DailyRewardPopUpItem() = default;
    DailyRewardPopUpItem(const DailyRewardPopUpItem& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    // `reward` empty: a day to come; `opened`: a past day.
    void SetUp(int day, bool opened, const std::string& reward, int amount);
    void OnOpenReward();
    void OnClaimClicked();
    void OnDobuleReward();

    int Day() const { return day_; }
    // The active theme's colours for the day's state: a theme change calls it.
    void Recolour();

private:
    enum class State { Past, Today, Future };
    void Colour(State state);
    void ShowAmount();

    int day_ = 0;
    State state_ = State::Future;
    Platform::Sequence reveal_;
};

} // namespace Morvane::Zandrel
