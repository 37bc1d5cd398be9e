#pragma once

#include "economy/tournament/Tournament.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "popups/themes/Palette.h"

#include <array>
#include <glm/vec4.hpp>
#include <string>

namespace Morvane::Platform {
class Object;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// One row of the tournament standings: the place (on a badge for the first three, in a circle below),
// the name, the score and the prize of the place.
class TournamentListItem : public Platform::Cloneable<TournamentListItem> {
public:
    static constexpr glm::vec4 PlayerColor{0.39f, 0.25f, 0.66f, 1.f};
    static constexpr glm::vec4 OtherColor{1.f, 1.f, 1.f, 0.39f};
    // Gold, silver and bronze for the first three places.
    static constexpr std::array<glm::vec4, 3> BadgeColors{Kit::Hex(0xffc93c), Kit::Hex(0xc9d6df),
                                                          Kit::Hex(0xd98b52)};

    // Set in the scene (the row template).
    Platform::Handle<Platform::UIImage> tournamentButtonBackground, tournamentButtonBorder;
    Platform::Handle<Platform::Object> tournamentCirclePositionObject, tournamentBadgePositionObject;
    Platform::Handle<Platform::UIText> tournamentPositionField, tournamentPlayerNameField;
    Platform::Handle<Platform::Object> tournamentRewardPanel;
    Platform::Handle<Platform::UIImage> tournamentRewardIcon;
    Platform::Handle<Platform::Object> tournamentRewardRibbonObject;
    Platform::Handle<Platform::UIText> tournamentRewardAmountField;
    Platform::Handle<Platform::Object> tournamentProgressPanel;
    Platform::Handle<Platform::UIText> tournamentProgressAmountField;

    void Setup(bool isPlayer, int position, const Tournament::TournamentPlayer& player, int rewardAmount,
               float delay, bool playSound);
    // The row's theme colours (its ground and badge have fixed colours of their own): a theme change calls
    // it.
    void Recolour();

    // The coin-pile picture of a place's prize: places 1 to 4 show piles 5 to 2, every other place 1.
    static int GetTierPriceImageID(int position);
    static std::string PrizeSprite(int position);

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    bool isPlayer_ = false;
};

} // namespace Morvane::Zandrel
