#pragma once

#include "popups/themes/ThemeManagerController.h"
#include "scenes/Kit.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace Morvane::Platform {
class Button;
class Object;
class Scrollbar;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class Popup;
class VideoAdsButton;

// The store's popups under `parent`, each stretched over it: "store" (the packs on sale) and "specialoffer"
// (the running one-time offer). Built active; they hide themselves when they start.
void BuildStorePopups(Platform::Object& parent);

// The sale countdown under the coin balance pill (`balanceHolder`): shown while an offer runs.
Platform::UIText& BuildCoinsBalanceTimer(Platform::Object& balanceHolder);

// Pieces shared by the store's and the pots' popups, in the look of the store card.
namespace EconomyLook {

using Kind = ThemeManagerController::ThemeItem;

struct PopupFrame {
    Popup& popup;
    Platform::Object& root;
    Platform::Object& card;
};

// A popup root over `parent` (built inactive) with a cream card of `size`, its title (a text key) and a
// round close button that closes the popup.
PopupFrame PopupCard(Platform::Object& parent, const std::string& id, glm::vec2 size,
                     const std::string& titleKey, std::string titleFallback);
// The card's animation (a pop, or a slide from below); activates the popup.
void FinishPopup(PopupFrame& frame, bool pop = true);

// A rounded button in a theme style with a caption (named after its key when `localized`) and an
// optional icon left of it. Returns the button; its caption is the "Caption" text under it.
Platform::Button& ThemedButton(Platform::Object& parent, const std::string& name, Kind style, glm::vec2 size,
                               const std::string& caption, bool localized, const std::string& icon = {});
Platform::UIText& Caption(Platform::Button& button);

// A text, optionally named after its key so the language's table fills it.
Platform::UIText& Text(Platform::Object& parent, const std::string& name, std::string text, int size,
                       Kit::ThemeColor color, bool localized = false, bool bold = true);

// A rounded track whose handle grows with the value (a scroll bar used as a fill bar).
Platform::Scrollbar& FillBar(Platform::Object& parent, const std::string& name, glm::vec2 size,
                             Kit::ThemeColor fillColor);

// A rewarded-video button of that id: a violet button with the video icon.
VideoAdsButton& VideoButton(Platform::Object& parent, const std::string& id, glm::vec2 size,
                            const std::string& captionKey, const std::string& fallback);

// A gauge that rises from `level`'s bottom: `handle`, a child of it, is the filled part. It starts empty and
// takes no input.
Platform::Scrollbar& RisingLevel(Platform::Object& level, Platform::Object& handle);
// The contents of a pot's glass jar ("Sprites/img_pot_empty" filling `jar`, a 4:5 rect): a fill bar that
// rises from the jar's bottom, over the glass.
Platform::Scrollbar& JarLevel(Platform::Object& jar, Kit::ThemeColor fillColor);
// The word pot's jar on a board's pot place: the glass's gold contents are the pot's gauge, so the jar
// stands empty until a pot word is found.
Platform::Scrollbar& WordPotJar(Platform::Object& place);

} // namespace EconomyLook

} // namespace Morvane::Zandrel
