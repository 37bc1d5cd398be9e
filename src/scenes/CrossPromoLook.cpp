#include "scenes/CrossPromoLook.h"

#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "platform/ui/VerticalLayout.h"
#include "popups/Popup.h"
#include "popups/themes/ButtonThemeContoller.h"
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

constexpr glm::vec2 CardSize{Pieces::CardWidth, 1070.f};
// The rows stand as far in from the card's sides as the store's.
constexpr glm::vec2 RowSize{Pieces::CardWidth - 80.f, 300.f};
constexpr float PictureSide = 200.f;
constexpr float Inset = 30.f;
// The install button beside the picture, under the name: a button as tall as the popups' row buttons.
constexpr glm::vec2 InstallSize{RowSize.x - 2.f * Inset - PictureSide - 20.f, 110.f};

// The row template: a pressable well with the game's picture on the left, its name and its install button.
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
    Kit::Place(title.GetObject(), Anchor::TopLeft, {column, -40.f}, {InstallSize.x, 100.f});
    card.theme.popUpBodyText.emplace_back(&title);
    item.elementTitle = &title;

    // The orange install button of the ads, with the store's mark (the badge picture) before its words.
    // The row takes the press: a tap anywhere on it opens the store page.
    auto& install =
        Pieces::StyledButton(row, "Badge", Pieces::Kind::ButtonNeutral, "txt_ad_get_free", "Get it free",
                             InstallSize, CrossPromotionListItem::BadgeSprite("en"));
    Kit::Place(install.GetObject(), Anchor::BottomLeft, {column, 40.f}, InstallSize);
    Pieces::SoftenNeutralGlare(install.GetObject());
    install.SetEnabled(false);
    for (Platform::UIImage* layer : install.GetObject().GetComponentsInChildren<Platform::UIImage>())
        layer->raycastTarget = false;
    item.badgeImage = install.GetObject().GetComponent<ButtonThemeContoller>()->buttonIcon.Get();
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

    Pieces::BodyText(card, "txt_ui_more_games_body", "Tap a game to see it in the app store", {0.f, -900.f},
                     {CardSize.x - 120.f, 110.f}, 46);
    Pieces::Finish(popup, root, card);
}

} // namespace Morvane::Zandrel
