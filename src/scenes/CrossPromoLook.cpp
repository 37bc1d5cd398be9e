#include "scenes/CrossPromoLook.h"

#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "platform/ui/VerticalLayout.h"
#include "popups/Popup.h"
#include "popups/themes/PopUpThemeController.h"
#include "scenes/Kit.h"
#include "scenes/RewardLooks.h"
#include "services/crosspromo/CrossPromotionListItem.h"
#include "services/crosspromo/CrossPromotionPopUp.h"

namespace Morvane::Zandrel {

namespace {

using Kit::Anchor;
using Platform::Object;
namespace Pieces = PopupPieces;

constexpr glm::vec2 CardSize{940.f, 1070.f};
constexpr glm::vec2 RowSize{860.f, 300.f};
constexpr float PictureSide = 200.f;
constexpr float Inset = 30.f;
// As tall as the home screen's dark pills and with their label size, and long enough for the longest
// translation of its words on one line at that size.
constexpr glm::vec2 BadgeSize{RowSize.x - 2.f * Inset - PictureSide - 20.f, 110.f};
constexpr int BadgeTextSize = 40;
// The badge's picture is a 270 by 80 plate whose first 80 units hold the icon and whose last 20 its rounded
// end. Sliced there (left, bottom, right, top, in its units), the icon and the ends keep their shape and
// only the plain middle stretches.
constexpr glm::vec2 Plate{270.f, 80.f};
constexpr glm::vec4 PlateCorners{80.f, 40.f, 20.f, 40.f};

// The row template: a pressable well with the game's picture on the left, its name and the store badge.
CrossPromotionListItem& BuildRow(Object& parent, Pieces::Card& card) {
    Object& row = Kit::Node(parent, "GameRow", Anchor::Top, {0.f, 0.f}, RowSize);
    auto& well = Kit::Panel(row, "Well", Kit::Palette::Teal.Faded(0.14f), 40.f, false);
    auto& item = row.AddComponent<CrossPromotionListItem>();
    auto& button = row.AddComponent<Platform::Button>();
    button.targetGraphic = Platform::Handle<Platform::Graphic>(&well);

    Object& picture = Kit::Node(row, "Picture", Anchor::Left, {Inset, 0.f}, glm::vec2(PictureSide));
    auto& image = picture.AddComponent<Platform::UIImage>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    item.elementImage = &image;

    // The name over the badge, the pair centred in the row beside the picture.
    const float column = Inset + PictureSide + 20.f;
    auto& title =
        Kit::Label(row, "Title", "", 64, Kit::Palette::Navy, true, Platform::TextAnchor::MiddleLeft);
    Kit::Place(title.GetObject(), Anchor::TopLeft, {column, -40.f}, {BadgeSize.x, 100.f});
    card.theme.popUpBodyText.emplace_back(&title);
    item.elementTitle = &title;

    Object& badge = Kit::Node(row, "Badge", Anchor::BottomLeft, {column, 40.f}, BadgeSize);
    auto& badgeImage = badge.AddComponent<Platform::UIImage>();
    badgeImage.type = Platform::UIImage::Type::Sliced;
    badgeImage.spriteBorder = PlateCorners / glm::vec4(Plate, Plate);
    badgeImage.border = PlateCorners * (BadgeSize.y / Plate.y);
    badgeImage.raycastTarget = false;
    item.badgeImage = &badgeImage;
    // The badge's picture holds only its icon; its words are the game's own text, beside the icon.
    Object& label = Kit::Node(badge, "Label", Anchor::Right, {-Inset, 0.f},
                              {BadgeSize.x - BadgeSize.y - Inset, BadgeSize.y - 20.f});
    auto& text = Pieces::LocalLabel(label, "txt_ad_get_free", "Get it free", BadgeTextSize);
    Kit::Tint(text, Kit::Palette::Cream);
    text.bestFit = true;
    text.minSize = 28;
    text.wrap = false;
    return item;
}

} // namespace

void BuildCrossPromotionPopup(Object& parent) {
    Object& root = Pieces::PopupRoot(parent, "crossPromotion");
    root.SetSortingLayer(Pieces::PopupLayer); // with the other popups, above every screen part
    Popup& popup = Pieces::AddPopup(root, "crossPromotion");
    Pieces::Card card = Pieces::BuildCard(root, CardSize, "txt_ui_more_games", "More games", true);
    auto& content = card.object.AddComponent<CrossPromotionPopUp>();

    Object& list =
        Kit::Node(card.object, "List", Anchor::Top, {0.f, -200.f}, {RowSize.x, 2.f * RowSize.y + 40.f});
    auto& layout = list.AddComponent<Platform::VerticalLayout>();
    layout.spacing = 40.f;
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    layout.childAlignment = Platform::TextAnchor::UpperCenter;
    content.crossPromotionListContainer = &list;

    // The template sits outside the list, which is emptied on every set-up.
    CrossPromotionListItem& row = BuildRow(card.object, card);
    row.GetObject().SetActive(false);
    content.crossPromotionListItemTemplate = &row;

    Pieces::BodyText(card, "txt_ui_more_games_body", "Tap a game to see it in the store", {0.f, -900.f},
                     {CardSize.x - 120.f, 110.f}, 46);
    Pieces::Finish(popup, root, card);
}

} // namespace Morvane::Zandrel
