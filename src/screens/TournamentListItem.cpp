/*
 * Fills one standings row from a player's entry and starts its entrance. Setup stores whether the
 * row is the player's own, and Recolour reads that flag, so a later theme change can repaint the
 * text without the entry. RemapReferences points a cloned row's handles at their mapped parts.
 */
#include "screens/TournamentListItem.h"

#include "platform/scene/Object.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/Palette.h"
#include "screens/RowAppear.h"

#include <array>

namespace Morvane::Zandrel {

namespace {

using RowLook::SetShown;
void SetText(const Platform::Handle<Platform::UIText>& text, std::string_view value) {
    if (text) text->SetText(value);
}

} // namespace

void TournamentListItem::Recolour() {
    if (tournamentButtonBorder) tournamentButtonBorder->color = Kit::Palette::White;
    // The player's violet row reads in white; the light rows in navy.
    const glm::vec4 ink = isPlayer_ ? Kit::Palette::White : Kit::Palette::Navy;
    if (tournamentPlayerNameField) tournamentPlayerNameField->color = ink;
    if (tournamentProgressAmountField) tournamentProgressAmountField->color = ink;
}

int TournamentListItem::GetTierPriceImageID(int position) {
    // Both bounds matter: unguarded, place 0 would give 6 and place 7 would give -1, so the result
    // stays within 1 to 5.
    return position >= 1 && position <= 4 ? 6 - position : 1;
}

std::string TournamentListItem::PrizeSprite(int position) {
    return "Sprites/img_coins_many_" + std::to_string(GetTierPriceImageID(position));
}

void TournamentListItem::Setup(bool isPlayer, int position, const Tournament::TournamentPlayer& player,
                               int rewardAmount, float delay, bool playSound) {
    if (tournamentButtonBackground) tournamentButtonBackground->color = isPlayer ? PlayerColor : OtherColor;
    // Must be stored before Recolour, or a row set up again would take the ink of its previous
    // entry.
    isPlayer_ = isPlayer;
    Recolour();

    const bool podium = position >= 1 && position <= 3;
    // Both marks are set every time, so a row moving from place 3 to 4 swaps its badge for the
    // circle.
    SetShown(tournamentCirclePositionObject, !podium);
    SetShown(tournamentBadgePositionObject, podium);
    // The podium test also keeps position - 1 within the three badge colours.
    if (podium && tournamentBadgePositionObject)
        if (auto* badge = tournamentBadgePositionObject->GetComponent<Platform::UIImage>())
            badge->color = BadgeColors[static_cast<std::size_t>(position - 1)];
    SetText(tournamentPositionField, std::to_string(position));
    SetText(tournamentPlayerNameField, player.name);
    SetText(tournamentProgressAmountField, std::to_string(player.score));

    // With no reward the icon, amount and ribbon keep their old values under the hidden panel; the
    // other branch rewrites them before they are seen again.
    if (rewardAmount < 1) {
        SetShown(tournamentRewardPanel, false);
    } else {
        SetShown(tournamentRewardPanel, true);
        if (tournamentRewardIcon) tournamentRewardIcon->SetSprite(PrizeSprite(position));
        SetText(tournamentRewardAmountField, "x" + std::to_string(rewardAmount));
        SetShown(tournamentRewardRibbonObject, position < 4);
    }
    // Comes last because it activates the row, which should already hold its new content.
    RowAppear(*this, delay, playSound);
}

// A braced list needs one element type, hence three loops. A handle added to the class has to join
// one of them, or it stays unmapped in clones.
void TournamentListItem::RemapReferences(const Platform::CloneMap& map) {
    for (auto* image : {&tournamentButtonBackground, &tournamentButtonBorder, &tournamentRewardIcon})
        *image = map.Map(*image);
    for (auto* object : {&tournamentCirclePositionObject, &tournamentBadgePositionObject,
                         &tournamentRewardPanel, &tournamentRewardRibbonObject, &tournamentProgressPanel})
        *object = map.Map(*object);
    for (auto* text : {&tournamentPositionField, &tournamentPlayerNameField, &tournamentRewardAmountField,
                       &tournamentProgressAmountField})
        *text = map.Map(*text);
}

} // namespace Morvane::Zandrel
