#pragma once

#include "popups/themes/ThemeManagerController.h"
#include "scenes/Kit.h"

#include <glm/vec2.hpp>
#include <string>

namespace Morvane::Platform {
class Button;
class Object;
class PanelAnimation;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class ButtonThemeContoller;
class Popup;
class PopUpThemeController;
class VideoAdsButton;

// The reward popups under `parent`, each stretched over it: "dailyReward" and "hourlyDailyReward".
// They are built active and hide themselves when they start.
void BuildRewardPopups(Platform::Object& parent);

// Pieces of the reward, rate-us, support and settings looks: the same cream cards and themed buttons as
// the other popups.
namespace PopupPieces {

using Kind = ThemeManagerController::ThemeItem;

// Popups draw above every screen part (the game screen's hand and tap catcher go up to 6).
inline constexpr int PopupLayer = 7;

// A label named after its text key, so the language's table fills it and keeps it current.
Platform::UIText& LocalLabel(Platform::Object& parent, const std::string& key, std::string fallback, int size,
                             bool bold = true);
// The room a button's caption keeps from each round end, as a share of the button's height.
inline constexpr float CaptionEnds = 0.375f;
// Every centred popup's card is this wide, so the popups read as one set: what a card holds fits its width.
inline constexpr float CardWidth = 960.f;
// Two buttons side by side stand that far in from their card's sides.
inline constexpr float PairMargin = 50.f;
// A big rounded button in a theme style, with an optional icon left of its caption.
Platform::Button& StyledButton(Platform::Object& parent, const std::string& name, Kind style,
                               const std::string& captionKey, std::string fallback, glm::vec2 size,
                               const std::string& icon = {});
// The theme controller that colours a layered button's layers as `style`; text and icon are the caller's.
ButtonThemeContoller& ThemeLayers(Platform::Object& object, Kind style, const Kit::Layers& layers);
// The neutral style's glare is drawn for the kit button's faint glare: on a layered piece's glare it is a
// white band, so the piece's glare takes the other styles' soft one, which no theme change undoes.
void SoftenNeutralGlare(Platform::Object& button);
// A round icon button, its layers and its icon, for a theme to colour.
struct RoundParts {
    Platform::Button& button;
    Kit::Layers layers;
    Platform::UIImage& icon;
};
RoundParts RoundPiece(Platform::Object& parent, const std::string& name, const std::string& icon, float side);
// A round icon button in a theme style.
Platform::Button& RoundButton(Platform::Object& parent, const std::string& name, Kind style,
                              const std::string& icon, float side);
// A rewarded-video button of that id: the button shows while an ad is ready, a note while none is.
VideoAdsButton& VideoButton(Platform::Object& parent, const std::string& id, const std::string& captionKey,
                            std::string fallback, glm::vec2 size);

// The card's layers (base, lip and shade) over `object`, coloured as a popup by the theme; `made` receives
// them. A card is flat: a glare or a wash of almost its own colour reads as a stray panel on it.
PopUpThemeController& CardLayers(Platform::Object& object, Kit::Layers* made = nullptr);

// A cream card with a lip, its title and (optionally) a round close button top right.
struct Card {
    Platform::Object& object;
    PopUpThemeController& theme;
    Platform::Button* close;
};
// Every popup's title is set at one size, small enough that each title in every language fits on one line
// centred on its card, as far from the close button as from the card's other edge.
inline constexpr int TitleSize = 58;
// The title and (optionally) the round close button top right of a card sized already, over its layers:
// the title stands centred, as far from the close button as from the card's other side, a longer one as
// near the middle as the close button lets it, and one too long for a line grows the layers by its second.
struct CardTop {
    Platform::UIText& title;
    Platform::Button* close;
};
CardTop BuildCardTop(Platform::Object& card, const Kit::Layers& layers, const std::string& titleKey,
                     std::string titleFallback, bool closable);
// Where a card sits; the default is the reward and rate-us cards'.
struct CardLook {
    float lift = -30.f; // from the centre
};
Card BuildCard(Platform::Object& root, glm::vec2 size, const std::string& titleKey, std::string titleFallback,
               bool closable, CardLook look = {});
// The card's content goes under the returned body: a second line of the title then grows the card downward,
// its top kept clear of what stands above it (the coin pill and its offer timer).
Platform::Object& GrowsDownward(Platform::Object& card);
// Body text on a card, coloured with it.
Platform::UIText& BodyText(Card& card, const std::string& key, std::string fallback, glm::vec2 offset,
                           glm::vec2 size, int fontSize = 50);

// The popup's object over the whole parent, built inactive until Finish.
Platform::Object& PopupRoot(Platform::Object& parent, const std::string& id);
// The popup component of that id on its root.
Popup& AddPopup(Platform::Object& root, const std::string& id);
// The card pops in; its close button closes the popup; the root goes active.
Platform::PanelAnimation& Finish(Popup& popup, Platform::Object& root, Card& card);

} // namespace PopupPieces

} // namespace Morvane::Zandrel
