#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Morvane::Platform {
class HorizontalLayout;
class Object;
class ParticleSystem;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Popup "hourlyDailyReward": a rewarded video opens three gems, the tapped gem reveals the reward, and a
// second video may double it. The gem does not choose the reward; it is drawn when tapped.
class HourlyRewardPopUp : public Platform::Component {
public:
    Platform::Handle<Platform::UIText> txtPopUpTitle;
    Platform::Handle<Platform::Object> panelHourlyDaily;
    Platform::Handle<Platform::Object> panelGems;
    Platform::Handle<Platform::UIText> txtPanelGemsInfo;
    // The layout group that lines the gems up; switched off while a gem flies.
    Platform::Handle<Platform::HorizontalLayout> horizontalLayout;
    Platform::Handle<Platform::UIImage> gemsIcon1, gemsIcon2, gemsIcon3;
    Platform::Handle<Platform::ParticleSystem> dailyRewardParticleSystem;
    Platform::Handle<Platform::Object> panelReward;
    Platform::Handle<Platform::UIImage> imgBigRewardIcon;
    Platform::Handle<Platform::UIImage> imgSmallRewardIcon;
    Platform::Handle<Platform::UIImage> imgButtonRewardIcon;
    Platform::Handle<Platform::UIText> txtSmallRewardAmount;
    Platform::Handle<Platform::Object> clickedObject;
    Platform::Sequence clickedSequence;
    std::vector<std::string> rewardType;
    int rewardToGive = 0;
    bool doubled = false;
    bool isClaimClicked = false;

    void OnEnable() override;
    void OnDisable() override;

    // The first video has paid: on to the gems.
    void OnHourlyRewardProceed();
    // Gem 1, 2 or 3; only the first tap of a showing counts.
    void OnRewardClicked(int id);
    void OnClaimClicked();
    // The second video has paid.
    void OnDobuleReward();

private:
    void ShowPictures(const std::string& type);
    void ShowAmount();
    Platform::UIImage* Gem(int id) const;
    void RestoreGems();

    bool gemTapped_ = false;
    // Where the gems rest, taken at the first tap, so the next showing starts from there.
    std::array<std::optional<glm::vec2>, 3> gemRestScale_;
    Platform::ScopedConnection proceedConnection_, doubleConnection_;
};

} // namespace Morvane::Zandrel
