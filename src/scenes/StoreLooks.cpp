#include "scenes/StoreLooks.h"

#include "economy/store/ui/IAPCoinsBalanceTimer.h"
#include "economy/store/ui/IAPStoreButtonUI.h"
#include "economy/store/ui/IAPStorePopUp.h"
#include "economy/store/ui/IAPStoreSpecialOfferPopup.h"
#include "game/LocalizationManager.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectMask.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "platform/ui/VerticalLayout.h"
#include "popups/Popup.h"
#include "popups/themes/ButtonThemeContoller.h"
#include "popups/themes/PopUpThemeController.h"
#include "scenes/AdLooks.h"
#include "scenes/FlowLookParts.h"
#include "scenes/Kit.h"
#include "scenes/RewardLooks.h"
#include "screens/UIScreen.h"
#include "screens/UIScreenController.h"
#include "services/ads/VideoAdsButton.h"

#include <algorithm>
#include <optional>

namespace Morvane::Zandrel {

using Kit::Anchor;
using Platform::Handle;
using Platform::Object;
using Platform::UIImage;
using Platform::UIText;
namespace Palette = Kit::Palette;

namespace EconomyLook {

namespace {

using Kit::Layer;
using Kit::LayeredPiece;
using Kit::Layers;

} // namespace

UIText& Text(Object& parent, const std::string& name, std::string text, int size, Kit::ThemeColor color,
             bool localized, bool bold) {
    auto& label = Kit::Label(parent, name, std::move(text), size, color, bold);
    if (localized) label.GetObject().AddComponent<LocalizationManager>();
    return label;
}

Platform::Button& ThemedButton(Object& parent, const std::string& name, Kind style, glm::vec2 size,
                               const std::string& caption, bool localized, const std::string& icon) {
    return localized ? PopupPieces::StyledButton(parent, name, style, caption, "", size, icon)
                     : PopupPieces::StyledButton(parent, name, style, "", caption, size, icon);
}

UIText& Caption(Platform::Button& button) {
    return *button.GetObject().GetComponent<ButtonThemeContoller>()->buttonText.Get();
}

Platform::Scrollbar& FillBar(Object& parent, const std::string& name, glm::vec2 size,
                             Kit::ThemeColor fillColor) {
    Object& object = Kit::Node(parent, name, Anchor::Center, {}, size);
    Kit::Panel(object, "Track", Palette::Shade, size.y / 2.f, false).raycastTarget = false;
    Object& area = Kit::Fill(object.CreateChild("Area"));
    Object& handle = Kit::Fill(area.CreateChild("Handle"));
    Kit::Panel(handle, "Fill", fillColor, size.y / 2.f, false).raycastTarget = false;
    Kit::KeepRoundFill(handle);
    auto& bar = object.AddComponent<Platform::Scrollbar>();
    bar.handleRect = &handle;
    bar.SetInteractable(false);
    bar.SetSize(0.f);
    return bar;
}

Platform::Scrollbar& JarLevel(Object& jar, Kit::ThemeColor fillColor) {
    // The inside of the glass, in parts of the picture: between the walls, from the bottom to the shoulder.
    Object& level = jar.CreateChild("Level");
    level.anchorMin = {0.18f, 0.09f};
    level.anchorMax = {0.82f, 0.76f};
    level.sizeDelta = {0.f, 0.f};
    Object& handle = Kit::Fill(level.CreateChild("Handle"));
    Kit::Panel(handle, "Fill", fillColor, 16.f, false).raycastTarget = false;
    return RisingLevel(level, handle);
}

Platform::Scrollbar& RisingLevel(Object& level, Object& handle) {
    auto& bar = level.AddComponent<Platform::Scrollbar>();
    bar.direction = Platform::SlideDirection::BottomToTop;
    bar.handleRect = &handle;
    bar.SetInteractable(false);
    bar.SetSize(0.f);
    return bar;
}

Platform::Scrollbar& WordPotJar(Object& place) {
    const float height = place.sizeDelta.y;
    Object& jar = Kit::Node(place, "Pot", Anchor::Center, {}, {height * 0.8f, height});
    Kit::Image(jar, "Image", "Sprites/img_pot_empty").raycastTarget = false;
    return JarLevel(jar, Palette::Gold);
}

VideoAdsButton& VideoButton(Object& parent, const std::string& id, glm::vec2 size,
                            const std::string& captionKey, const std::string& fallback) {
    Object& root = Kit::Node(parent, "Video_" + id, Anchor::Center, {}, size);
    auto& button = ThemedButton(root, "Button", Kind::ButtonAds, size, captionKey, true,
                                FlowLook::VideoMarkFor(captionKey));
    Caption(button).SetText(fallback);
    auto& video = root.AddComponent<VideoAdsButton>();
    video.id = id;
    video.button = &button.GetObject();
    button.onClick.AddListener([&video] { video.OnButtonClicked(); });
    return video;
}

PopupFrame PopupCard(Object& parent, const std::string& id, glm::vec2 size, const std::string& titleKey,
                     std::string titleFallback) {
    Object& root = PopupPieces::PopupRoot(parent, id);
    // With the other popups, above every part of the screens (the game screen's hand, bubble and catcher).
    root.SetSortingLayer(PopupPieces::PopupLayer);
    Popup& popup = PopupPieces::AddPopup(root, id);
    popup.useCurtain = true;
    auto card = PopupPieces::BuildCard(root, size, titleKey, std::move(titleFallback), true, {20.f});
    card.close->onClick.AddListener([&popup] { popup.OnCloseClicked(false); });
    return {popup, root, card.object};
}

void FinishPopup(PopupFrame& frame, bool pop) {
    auto& element = frame.card.AddComponent<Platform::PanelAnimation>();
    element.showStyle.pop = pop;
    if (!pop) element.showStyle.slideFrom = Platform::PanelAnimation::Edge::Bottom;
    element.showStyle.duration = 0.25f;
    element.showStyle.ease = Platform::Ease::OutBack;
    element.hideStyle.duration = 0.15f;
    frame.popup.uiElement = &element;
    frame.root.SetActive(true);
}

} // namespace EconomyLook

using namespace EconomyLook;

namespace {

using PopupPieces::CardWidth;
constexpr float RowWidth = 880.f;
// Short enough that a phone's card, with the banner under it, shows the first coin pack with a tag
// whole under the bundles; a bundle's items take a line under its head.
constexpr float RowHeight = 152.f;
constexpr float ItemsLine = 60.f, ItemsFoot = 10.f;
constexpr float BundleHeight = 132.f + ItemsLine + ItemsFoot;
// The price button stands in the middle of a single row's head and as far down a bundle's. A tag stands
// on a row's top edge, in the gap above it, with air between it and the row above and the price under it.
constexpr float PriceTop = (RowHeight - 110.f) / 2.f;
constexpr float RowGap = 24.f, TagClear = 4.f, TagHeight = 34.f;
constexpr float TagOverPrice = RowGap - TagClear + PriceTop - TagHeight;
static_assert(TagOverPrice >= 6.f, "the tag's foot touches the price");

// A pack's title over its coins is a small caption; a row that hides its coins (no ads) shows its title
// alone in the middle of the row, bold, at the size of the other rows' titles, so the rows read as one set
// and every language's title fits at that one size.
class TitleStandsAlone : public Platform::Cloneable<TitleStandsAlone> {
public:
    Handle<UIText> title;
    Handle<const Object> coins;
    static constexpr int Caption = 36;
    static constexpr float CaptionLine = 46.f, AloneLine = 66.f;

    void LateUpdate() override {
        UIText* text = title.Get();
        const Object* shown = coins.Get();
        if (!text || !shown) return;
        const bool alone = !shown->ActiveSelf();
        text->bold = alone;
        text->GetObject().Parent()->sizeDelta.y = alone ? AloneLine : CaptionLine;
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        title = map.Map(title);
        coins = map.Map(coins);
    }
};

// The fade over a list's bottom edge says that rows go on below; it clears as the last row comes up.
class FadesAtListEnd : public Platform::Cloneable<FadesAtListEnd> {
public:
    Handle<const Platform::ScrollView> list;

    void LateUpdate() override {
        const Platform::ScrollView* view = list.Get();
        auto* group = GetObject().GetComponent<Platform::CanvasGroup>();
        if (!view || !group) return;
        const float below = view->ViewBounds().min.y - view->ContentBounds().min.y;
        group->alpha = std::clamp(below / GetObject().Rect().Size().y, 0.f, 1.f);
    }
    void RemapReferences(const Platform::CloneMap& map) override { list = map.Map(list); }
};

// The card takes the room the screen leaves it, short of the coin pill and its offer timer above and of
// a margin at the screen's foot (the screen gives way to a banner), so a tall screen lists more packs; a
// wide one widens it. A landscape window, whose short height shrinks every part, keeps the card a portrait
// column, enlarged so its small texts read as on a phone, and lists fewer packs at a time. Its list ends
// part way down a row, the row's top and its tag clear of the bottom fade: cut just below a row's top, the
// tag would hang over a row faded out.
class ListFitsCard : public Platform::Cloneable<ListFitsCard> {
public:
    static constexpr float Above = 200.f, Below = 50.f, ViewTop = 170.f, ViewFoot = 50.f, Sides = 30.f;
    static constexpr float Fade = 100.f, Peek = Fade + 30.f, Tuck = 20.f;
    // The share of a screen's width past the design's that the card takes, and its least side margin.
    static constexpr float Widen = 0.5f, Margin = 60.f;
    // A landscape window's card, as a phone's of that window's height would show it.
    static constexpr float Landscape = 1.35f;
    Handle<Object> view, fade;
    Handle<const Platform::VerticalLayout> list;

    void LateUpdate() override {
        Object& card = GetObject();
        Object* shown = view.Get();
        Object* foot = fade.Get();
        const Platform::VerticalLayout* rows = list.Get();
        const Object* root = card.Parent();
        if (!shown || !foot || !rows || !root) return;
        const Platform::RectF screen = Room(*root);
        const float top = screen.max.y - Above, bottom = screen.min.y + Below;
        const bool landscape = screen.Width() > screen.Height();
        const float scale = landscape ? Landscape : 1.f;
        const float room = std::max(0.f, (top - bottom) / scale - ViewTop - ViewFoot);
        // While the list is empty (the card coming in) it keeps the cut it had.
        if (const auto cut = Cut(rows->GetObject(), *rows, room))
            height_ = *cut;
        else if (height_ <= 0.f || height_ > room)
            height_ = room;
        const float past = std::max(0.f, screen.Width() - Platform::Engine::kDesignCanvas.x);
        const float width =
            landscape ? CardWidth : std::min(CardWidth + Widen * past, screen.Width() - 2.f * Margin);
        card.localScale = glm::vec2(scale);
        card.sizeDelta = {width, height_ + ViewTop + ViewFoot};
        shown->sizeDelta = {width - 2.f * Sides, height_};
        foot->sizeDelta.x = width - 2.f * Sides;
        // In the middle of its room. The anchor places it: its position is the slide's as it comes in.
        const Platform::RectF whole = root->Rect();
        card.anchorMin.y = card.anchorMax.y = ((top + bottom) / 2.f - whole.min.y) / whole.Height();
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        view = map.Map(view);
        fade = map.Map(fade);
        list = map.Map(list);
    }

private:
    float height_ = 0.f;

    // The current screen's box in the popup's units, which gives way to a banner, short of a banner
    // drawn over it.
    static Platform::RectF Room(const Object& root) {
        const UIScreen* current =
            UIScreenController::Exists() ? UIScreenController::Instance()->CurrentScreen() : nullptr;
        Platform::RectF room = current ? Kit::BoxIn(root, current->GetObject()) : root.Rect();
        if (const Object* strip = ShownBanner()) {
            const Platform::RectF banner = Kit::BoxIn(root, *strip);
            if (banner.Center().y < room.Center().y)
                room.min.y = std::max(room.min.y, banner.max.y);
            else
                room.max.y = std::min(room.max.y, banner.min.y);
        }
        return room;
    }

    // The longest view no taller than the room that shows every row, or ends a row's height less Tuck down
    // a row that shows at least Peek of its top.
    static std::optional<float> Cut(const Object& content, const Platform::VerticalLayout& layout,
                                    float room) {
        float top = layout.padding.top, best = 0.f;
        bool any = false;
        for (const auto& child : content.Children()) {
            if (!child->ActiveSelf() || child->DestroyPending()) continue;
            const auto* element = child->GetComponent<Platform::LayoutElement>();
            const float height = element ? element->preferredHeight : child->sizeDelta.y;
            if (any) top += layout.spacing;
            any = true;
            if (top + Peek <= room) best = std::max(best, std::min(room, top + height - Tuck));
            top += height;
        }
        if (!any) return std::nullopt;
        const float whole = top + layout.padding.bottom;
        if (whole <= room) return whole;
        return best > 0.f ? best : room;
    }
};

// A row on sale marks itself on its yellow ground: its icon stands on a cream plate, as the no-ads icon on
// its disc (the gold coins would melt into the yellow without), and its old price is struck out in the ink
// the row gives it.
class OnSaleMarks : public Platform::Cloneable<OnSaleMarks> {
public:
    Handle<const Object> offer;
    Handle<Object> plate;
    Handle<const UIText> oldPrice;
    Handle<UIImage> strike;

    void LateUpdate() override {
        const Object* panel = offer.Get();
        if (Object* shown = plate.Get(); shown && panel && shown->ActiveSelf() != panel->ActiveSelf())
            shown->SetActive(panel->ActiveSelf());
        // A row not on sale keeps an empty old price: nothing to cross out.
        if (UIImage* line = strike.Get(); line && oldPrice)
            line->color = oldPrice->Text().empty() ? glm::vec4(0.f) : oldPrice->color;
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        offer = map.Map(offer);
        plate = map.Map(plate);
        oldPrice = map.Map(oldPrice);
        strike = map.Map(strike);
    }
};

// A small item of a bundle: icon and "x3", on a line that tall, the count at that size.
IAPStoreButtonSmallItemUI& SmallItem(Object& parent, const std::string& name, glm::vec2 at,
                                     Kit::ThemeColor ink, float line, int fontSize) {
    // Room for "x10".
    const float count = 2.1f * static_cast<float>(fontSize);
    Object& object = Kit::Node(parent, name, Anchor::Left, at, {line + 2.f + count, line});
    auto& item = object.AddComponent<IAPStoreButtonSmallItemUI>();
    Object& icon = Kit::Node(object, "Icon", Anchor::Left, {}, glm::vec2(line - 4.f));
    // Blank until filled (the fill shows the icon): an entry beyond the pack's items shows nothing.
    item.itemIcon = &Kit::Image(icon, "Image", "Sprites/img_bundle_item_hint");
    item.itemIcon->GetObject().SetActive(false);
    Object& amount = Kit::Node(object, "Amount", Anchor::Left, {line + 2.f, 0.f}, {count, line});
    item.itemAmountText = &Text(amount, "Text", "", fontSize, ink);
    item.itemAmountText->alignment = Platform::TextAnchor::MiddleLeft;
    return item;
}

// A pack row's title, coins and bonus, one over the other beside the icon, in the row's head that tall.
void PackTexts(Object& row, IAPStoreButtonUI& ui, float head) {
    // Stacked and centred as a group, so a row that hides its coins line (no ads) or its bonus keeps
    // what it shows in the middle of the row.
    Object& texts = Kit::Node(row, "Texts", Anchor::TopLeft, {196.f, -8.f}, {380.f, head - 16.f});
    auto& column = texts.AddComponent<Platform::VerticalLayout>();
    column.childAlignment = Platform::TextAnchor::MiddleLeft;
    column.childControlWidth = column.childControlHeight = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    Object& title = Kit::Node(texts, "Title", Anchor::Top, {}, {380.f, TitleStandsAlone::CaptionLine});
    ui.packTitleText = &Text(title, "Text", "", TitleStandsAlone::Caption, Palette::Cream, false, false);
    ui.packTitleText->alignment = Platform::TextAnchor::MiddleLeft;
    // The three lines fill the head but for the room its letters keep from the row's edges. The coins
    // are the row's main figure: larger than its price, as far as the price still reads beside them.
    // Figures have no accents or tails, so their text reaches into the room the lines over and under them
    // leave empty.
    Object& coins = Kit::Node(texts, "Coins", Anchor::Top, {}, {380.f, 54.f});
    ui.coinsAmountText = &Text(coins, "Text", "0", 62, Palette::Cream);
    ui.coinsAmountText->alignment = Platform::TextAnchor::MiddleLeft;
    Kit::Fill(ui.coinsAmountText->GetObject()).sizeDelta.y = 24.f;
    auto& alone = texts.AddComponent<TitleStandsAlone>();
    alone.title = Handle<UIText>(ui.packTitleText.Get());
    alone.coins = Handle<const Object>(&coins);
    // The bonus is its own line of the stack: hidden, it takes no room.
    ui.coinsExtraAmountText = &Text(texts, "Extra", "", 30, Palette::Gold);
    Kit::Place(ui.coinsExtraAmountText->GetObject(), Anchor::Top, {}, {380.f, 36.f});
    ui.coinsExtraAmountText->alignment = Platform::TextAnchor::MiddleLeft;
}

// The line under a pack on sale: the countdown on the left, the bonus on the right.
void OfferLine(Object& row, IAPStoreButtonUI& ui) {
    // Across the row, however wide the card makes it.
    Object& offer = Kit::Node(row, "SpecialOffer", Anchor::Bottom, {0.f, 6.f}, {-56.f, 40.f});
    offer.anchorMin.x = 0.f;
    offer.anchorMax.x = 1.f;
    Kit::Panel(offer, "Background", Kit::Palette::Navy.Faded(0.18f), 24.f, false).raycastTarget = false;
    Object& offerText = Kit::Node(offer, "Countdown", Anchor::Left, {20.f, 0.f}, {520.f, 40.f});
    ui.specialOfferText = &Text(offerText, "Text", "", 30, Palette::Navy);
    ui.specialOfferText->alignment = Platform::TextAnchor::MiddleLeft;
    Object& offerBadge = Kit::Node(offer, "Bonus", Anchor::Right, {-10.f, 0.f}, {260.f, 40.f});
    ui.specialOfferBadgeText = &Text(offerBadge, "Text", "", 30, Palette::Navy);
    ui.specialOfferBadgeText->alignment = Platform::TextAnchor::MiddleRight;
    ui.specialOfferPanel = &offer;
    offer.SetActive(false);
}

// A pack row: background, icon, title, coins, bonus, badge, offer line, price button and old price.
IAPStoreButtonUI& PackTemplate(Object& parent, const std::string& name, float height, int items) {
    Object& row = Kit::Node(parent, name, Anchor::Center, {}, {RowWidth, height});
    row.SetActive(false);
    auto& layout = row.AddComponent<Platform::LayoutElement>();
    layout.preferredHeight = height;
    layout.preferredWidth = RowWidth;
    auto& ui = row.AddComponent<IAPStoreButtonUI>();
    ui.buttonBackground =
        &Kit::Panel(row, "Background", IAPStorePopUp::RowColor(IAPStorePopUp::Row::Normal), 40.f, true);
    ui.buttonBackground->raycastTarget = false;

    // The head holds icon, texts and price; a bundle's items take the line under it.
    const float head = items > 0 ? height - ItemsLine - ItemsFoot : height;
    // The icon keeps a margin in the head and stands in the middle of its column.
    constexpr float iconColumn = 130.f, iconMargin = 13.f;
    const float side = head - 2.f * iconMargin;
    Object& iconArea = Kit::Node(row, "IconArea", Anchor::TopLeft,
                                 {22.f + (iconColumn - side) / 2.f, -iconMargin}, {side, side});
    auto& gradient =
        Kit::Image(iconArea, "Gradient", "Sprites/Kit/glow", IAPStorePopUp::GradientColor(false));
    gradient.raycastTarget = false;
    Kit::Fill(gradient.GetObject(), -20.f);
    ui.coinsGradientIcon = &gradient;
    gradient.GetObject().SetActive(items > 0);
    Object& plate = Kit::Fill(iconArea.CreateChild("Plate"), -6.f);
    Kit::Panel(plate, "Disc", Kit::Palette::Cream, side / 2.f + 6.f, false).raycastTarget = false;
    plate.SetActive(false);
    ui.packIcon = &Kit::Image(iconArea, "PackIcon", "Sprites/img_coins_many_1");
    ui.packIcon->raycastTarget = false;

    PackTexts(row, ui, head);
    Object& itemsRow = Kit::Node(row, "Items", Anchor::TopLeft, {30.f, -head}, {RowWidth - 300.f, ItemsLine});
    for (int k = 0; k < items; ++k)
        ui.extraItems.emplace_back(&SmallItem(itemsRow, "Item" + std::to_string(k), {k * 145.f, 0.f},
                                              Palette::Cream, ItemsLine, 38));

    // The tag stands on the row's top edge, in the gap above it, clear of the price under it and of the row
    // above. Its text as large as the row's other small texts (the bonus).
    Object& badge = Kit::Node(row, "Badge", Anchor::TopRight, {-28.f, RowGap - TagClear}, {250.f, TagHeight});
    ui.badgeIconBackground = &Kit::Panel(badge, "Background", Palette::Orange, TagHeight / 2.f, false);
    ui.badgeIconBackground->raycastTarget = false;
    ui.badgeText = &Text(badge, "Text", "", 30, Palette::White);
    // The tag is as tall as its letters: the room their line keeps over accents and under tails stands out
    // of it, so the text keeps the bonus's size.
    Kit::Fill(ui.badgeText->GetObject()).sizeDelta = {-12.f, 4.f};
    // A long translation widens the tag leftward, clear of its rounded ends, instead of filling it.
    Kit::WidthFollowsText(badge, *ui.badgeText, 80.f, 250.f, RowWidth - 300.f);

    auto& price = ThemedButton(row, "PriceButton", Kind::ButtonPrice, {230.f, 110.f}, "", false);
    Kit::Place(price.GetObject(), Anchor::TopRight, {-28.f, -PriceTop}, {230.f, 110.f});
    ui.priceText = &Caption(price);
    ui.button = &price;
    // Under the price, on the line of a bundle's items (only a bundle on sale shows it).
    Object& old = Kit::Node(row, "OldPrice", Anchor::TopRight, {-28.f, -head}, {230.f, ItemsLine});
    // Only a row on sale shows it: in that row's ink (not the price button's), crossed out.
    ui.priceOldText = &Text(old, "Text", "", 30, Kit::Palette::Navy, false, false);
    Object& strike = Kit::Node(old, "Strike", Anchor::Center, {}, {80.f, 3.f});
    Kit::WidthFollowsText(strike, *ui.priceOldText, 10.f, 40.f, 230.f);

    OfferLine(row, ui);
    auto& marks = row.AddComponent<OnSaleMarks>();
    marks.offer = Handle<const Object>(ui.specialOfferPanel.Get());
    marks.plate = Handle<Object>(&plate);
    marks.oldPrice = Handle<const UIText>(ui.priceOldText.Get());
    marks.strike = Handle<UIImage>(&strike.AddComponent<UIImage>());
    ui.purchasedIndicator = &Kit::Node(row, "Purchased", Anchor::Center, {}, {10.f, 10.f});
    ui.purchasedIndicator->SetActive(false);
    return ui;
}

void BuildStorePopup(Object& parent) {
    PopupFrame frame = PopupCard(parent, "store", {CardWidth, 1480.f}, "txt_ui_store", "Store");
    // Its anchor stands it in its room (ListFitsCard).
    frame.card.anchoredPosition.y = 0.f;
    auto& store = frame.root.AddComponent<IAPStorePopUp>();
    Kit::FollowTheme(frame.root, [&store] { store.Recolour(); });

    // The list fades out into the card at its foot: the rows go on below.
    using Fit = ListFitsCard;
    Object& view = Kit::Node(frame.card, "Scroll", Anchor::Top, {0.f, -Fit::ViewTop},
                             {CardWidth - 2.f * Fit::Sides, 1220.f});
    view.AddComponent<Platform::RectMask>();
    auto& hit = view.AddComponent<UIImage>();
    hit.color = glm::vec4(0.f);
    Object& content = view.CreateChild("Content");
    content.anchorMin = {0.f, 1.f};
    content.anchorMax = {1.f, 1.f};
    content.pivot = {0.5f, 1.f};
    content.sizeDelta = {0.f, 0.f};
    auto& list = content.AddComponent<Platform::VerticalLayout>();
    list.spacing = RowGap;
    // Close under the title: with the gaps its tags stand in, a phone's card over the banner still shows
    // the packs whole down to the first with a tag.
    list.padding.top = 8.f;
    list.padding.bottom = 20.f;
    list.padding.left = 10.f;
    list.padding.right = 10.f;
    list.childForceExpandHeight = false;
    list.childAlignment = Platform::TextAnchor::UpperCenter;
    content.AddComponent<Platform::ContentSizeFitter>().verticalFit =
        Platform::ContentSizeFitter::Fit::PreferredSize;
    auto& scroll = view.AddComponent<Platform::ScrollView>();
    scroll.content = &content;
    scroll.horizontal = false;
    store.iapButtonUIParent = &content;
    Object& fade = Kit::Node(frame.card, "Fade", Anchor::Bottom, {0.f, Fit::ViewFoot},
                             {CardWidth - 2.f * Fit::Sides, Fit::Fade});
    auto& fadeImage = Kit::Image(fade, "Image", "Sprites/Kit/gradient_down", Palette::Cream);
    fadeImage.raycastTarget = false;
    fadeImage.preserveAspect = false;
    fade.AddComponent<Platform::CanvasGroup>().blocksRaycasts = false;
    fade.AddComponent<FadesAtListEnd>().list = Handle<const Platform::ScrollView>(&scroll);
    auto& fit = frame.card.AddComponent<ListFitsCard>();
    fit.view = Handle<Object>(&view);
    fit.fade = Handle<Object>(&fade);
    fit.list = Handle<const Platform::VerticalLayout>(&list);

    Object& templates = Kit::Node(frame.root, "Templates", Anchor::Center, {}, {RowWidth, RowHeight});
    store.singlePackTemplate = &PackTemplate(templates, "SinglePack", RowHeight, 0);
    store.twoItemBundleTemplate = &PackTemplate(templates, "TwoItemBundle", BundleHeight, 2);
    store.fourItemBundleTemplate = &PackTemplate(templates, "FourItemBundle", BundleHeight, 4);

    // The store's own hooks on the card's animations; the close button also offers the free hint. The card
    // slides in rather than pops: its scroll view cannot map points through a zero scale.
    FinishPopup(frame, false);
    auto* element = frame.popup.uiElement.Get();
    element->showStarted.Bind([&store] { store.CleanStorePopUp(); });
    element->showFinished.Bind([&store] { store.SetupStorePopUp(); });
    frame.card.Find("CloseButton")->GetComponent<Platform::Button>()->onClick.AddListener([&store] {
        store.checkFreeHint();
    });
}

// The special offer's card, from the top: title, gift, countdown, coins, items, value, old price and price,
// one over the other. On a tall screen the card takes a share of the extra height, which the gift and the
// gaps between the parts share alike, so the card reads as the design's one, only roomier; the rest goes
// over and under it, its top coming down clear of the trophy under the coin pill.
namespace Offer {
// The card's top stands that far under the screen's, clear of the coin pill and the offer timer under it.
constexpr float UnderTop = 250.f, Height = 1440.f, Top = 180.f, Foot = 80.f;
constexpr float PictureWidth = 500.f, GiftGrowth = 1.f;
// The share of a tall screen's extra height the card takes.
constexpr float TallShare = 0.4f;
// An item's icon and count: readable at a glance, two by two.
constexpr float ItemLine = 104.f, ItemRowGap = 14.f, ItemColumn = 300.f;
constexpr float ItemsHeight = 2.f * ItemLine + ItemRowGap;
constexpr int ItemCount = 56;
// The name under a lone item whose icon does not say what it is, close under the item; the card grows by
// its room when it shows. That item's icon stands larger, the card's one figure of what the price buys.
constexpr float NameLine = 64.f, NameGap = 14.f, NamedIconScale = 1.6f;
// The coin after the value, as large as the value's figures, and its gap.
constexpr float ValueCoin = 50.f, ValueCoinGap = 10.f;
} // namespace Offer

// Stands the part in its card's column, that tall, taking `growth` shares of a tall screen's extra height.
Object& Stacked(Object& part, float height, float growth = 0.f) {
    auto& element = part.AddComponent<Platform::LayoutElement>();
    element.minHeight = element.preferredHeight = height;
    element.flexibleHeight = growth;
    return part;
}
Object& Gap(Object& column, float height) {
    return Stacked(Kit::Node(column, "Gap", Anchor::Top, {}, {10.f, height}), height, 1.f);
}

// The offer's card stacks only what its pack fills: a pack without coins or a stated value (no ads alone)
// leaves no bare band where they would stand, items that fit on one line take one, a line's lone item
// stands on the card's middle (named under it when its icon does not say it), and the card closes up from
// its top and foot alike by the room the rest would take. It runs after the card's tall-screen growth,
// which places the card afresh each frame.
class OfferStacksWhatItHolds : public Platform::Cloneable<OfferStacksWhatItHolds> {
public:
    // A part of the card's column, what it shows (the part itself where the popup shows and hides it),
    // and the air under it.
    struct Part {
        Handle<Object> part, shows, gap;
    };
    std::vector<Part> parts;
    Handle<Object> items, secondLine, name, overName;
    Handle<IAPStoreSpecialOfferPopup> offer;

    void LateUpdate() override {
        const float named = PlaceName();
        const float taller = SizeLoneIcon(named > 0.f);
        float gone = 0.f;
        for (const Part& held : parts) {
            Object* part = held.part.Get();
            const Object* shows = held.shows.Get();
            if (!part || !shows) continue;
            part->SetActive(shows->ActiveSelf());
            if (Object* gap = held.gap.Get()) gap->SetActive(shows->ActiveSelf());
            if (!shows->ActiveSelf()) gone += Height(part) + Height(held.gap.Get());
        }
        gone += PlaceItems(taller);
        // A card short of parts has room to spare on any screen: it takes no tall screen's growth either, and
        // stands on the middle of the full card's room, clear of the trophy over it.
        Object& card = GetObject();
        if (gone > 0.f) card.sizeDelta.y = Offer::Height - gone;
        card.sizeDelta.y += named;
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        for (Part& held : parts)
            held = {map.Map(held.part), map.Map(held.shows), map.Map(held.gap)};
        items = map.Map(items);
        secondLine = map.Map(secondLine);
        name = map.Map(name);
        overName = map.Map(overName);
        offer = map.Map(offer);
    }

private:
    static float Height(const Object* part) {
        const auto* element = part ? part->GetComponent<Platform::LayoutElement>() : nullptr;
        return element ? element->preferredHeight : 0.f;
    }
    // An entry shows an item once the popup has filled its icon.
    static bool Filled(const IAPStoreSpecialOfferPopup& popup, std::size_t k) {
        const IAPStoreButtonSmallItemUI* item =
            k < popup.extraItems.size() ? popup.extraItems[k].Get() : nullptr;
        const Platform::UIImage* icon = item ? item->itemIcon.Get() : nullptr;
        return icon && item->GetObject().ActiveSelf() && icon->GetObject().ActiveSelf();
    }
    // How far a line's lone item moves to stand on its middle, from its icon to its count's end.
    static float LoneShift(const Object& line, const IAPStoreButtonSmallItemUI& item) {
        const Platform::UIText* count = item.itemAmountText.Get();
        const Object* icon = item.itemIcon.Get() ? item.itemIcon->GetObject().Parent() : nullptr;
        const float side = icon ? icon->sizeDelta.x : Offer::ItemLine - 4.f;
        const float drawn = side + 6.f + (count ? count->PreferredSize().x : 0.f);
        return (line.sizeDelta.x - drawn) / 2.f;
    }
    // The first item's icon at its size, the larger one while it is named, its count just after it and its
    // line lowered to keep the icon inside the items' room; how much taller that room grows.
    float SizeLoneIcon(bool named) {
        const IAPStoreSpecialOfferPopup* popup = offer.Get();
        const IAPStoreButtonSmallItemUI* item =
            popup && !popup->extraItems.empty() ? popup->extraItems[0].Get() : nullptr;
        if (!item || !item->itemIcon.Get() || !item->itemAmountText.Get()) return 0.f;
        const float side = (Offer::ItemLine - 4.f) * (named ? Offer::NamedIconScale : 1.f);
        Object& icon = *item->itemIcon->GetObject().Parent();
        icon.sizeDelta = glm::vec2(side);
        item->itemAmountText->GetObject().Parent()->anchoredPosition.x = side + 6.f;
        const float grown = std::max(0.f, side + 4.f - Offer::ItemLine);
        if (Object* line = item->GetObject().Parent()) line->anchoredPosition.y = -grown / 2.f;
        return grown;
    }
    // Lays the items out on one line or two, `taller` for a larger lone icon; the height it saves.
    float PlaceItems(float taller) {
        Object* panel = items.Get();
        const IAPStoreSpecialOfferPopup* popup = offer.Get();
        auto* element = panel ? panel->GetComponent<Platform::LayoutElement>() : nullptr;
        if (!popup || !element) return 0.f;
        for (std::size_t first = 0; first + 1 < popup->extraItems.size(); first += 2)
            if (const IAPStoreButtonSmallItemUI* item = popup->extraItems[first].Get())
                if (Object* line = item->GetObject().Parent())
                    line->anchoredPosition.x = Filled(*popup, first + 1) ? 0.f : LoneShift(*line, *item);
        const bool both = Filled(*popup, 2);
        if (Object* second = secondLine.Get()) second->SetActive(both);
        const float saved = both ? 0.f : Offer::ItemLine + Offer::ItemRowGap;
        element->minHeight = element->preferredHeight = Offer::ItemsHeight - saved + taller;
        return panel->ActiveSelf() ? saved - taller : 0.f;
    }
    // The no-ads item alone is named under its icon, which does not say it by itself; the power-ups' icons
    // are the game screen's own buttons. Shows or hides the name; the room it takes.
    float PlaceName() {
        const IAPStoreSpecialOfferPopup* popup = offer.Get();
        const bool lone = popup && Filled(*popup, 0) && !Filled(*popup, 1);
        const bool named =
            lone && popup->extraItems[0]->itemIcon->Sprite() == "Sprites/img_bundle_item_noAds";
        for (const auto& part : {name, overName})
            if (Object* shown = part.Get()) shown->SetActive(named);
        return named ? Offer::NameGap + Offer::NameLine : 0.f;
    }
};

void BuildSpecialOfferPopup(Object& parent) {
    using namespace Offer;
    PopupFrame frame =
        PopupCard(parent, "specialoffer", {CardWidth, Height}, "txt_one_time_offer_title", "One-time offer");
    frame.card.anchoredPosition.y = Platform::Engine::kDesignCanvas.y / 2.f - UnderTop - Height / 2.f;
    auto& offer = frame.root.AddComponent<IAPStoreSpecialOfferPopup>();
    offer.packTitle = frame.card.GetComponent<PopUpThemeController>()->popUpTitleText.Get();
    // The offer's timer stands under the coin pill, just above the card: a title of two lines takes its room
    // from below.
    Object& card = PopupPieces::GrowsDownward(frame.card);
    auto& column = card.AddComponent<Platform::VerticalLayout>();
    column.childAlignment = Platform::TextAnchor::UpperCenter;
    column.childControlWidth = column.childForceExpandWidth = column.childForceExpandHeight = false;
    column.childControlHeight = true;
    column.padding.top = Top;
    column.padding.bottom = Foot;

    Object& picture =
        Stacked(Kit::Node(card, "Picture", Anchor::Top, {}, {PictureWidth, 320.f}), 317.f, GiftGrowth);
    auto& rays = Kit::Image(picture, "Glow", "Sprites/Kit/glow", Kit::Palette::Gold.Faded(0.6f));
    Kit::Fill(rays.GetObject(), -60.f);
    rays.raycastTarget = false;
    rays.preserveAspect = true;
    offer.imgBigImage = &Kit::Image(picture, "Image", "Sprites/img_gift_special");
    offer.imgBigImage->raycastTarget = false;
    offer.imgBigImage->preserveAspect = true;
    Gap(card, 16.f);

    Object& timer = Stacked(Kit::Node(card, "Timer", Anchor::Top, {}, {700.f, 105.f}), 105.f);
    offer.packTimerTitle = &Text(timer, "Text", "", 42, Palette::Navy);
    Gap(card, 20.f);

    Object& coins = Stacked(Kit::Node(card, "Coins", Anchor::Top, {}, {560.f, 120.f}), 120.f);
    Object& coinsIcon = Kit::Node(coins, "Icon", Anchor::Left, {}, {130.f, 115.f});
    offer.coinsIcon = &Kit::Image(coinsIcon, "Image", "Sprites/img_coins_many_3");
    Object& amount = Kit::Node(coins, "Amount", Anchor::Left, {150.f, 0.f}, {400.f, 110.f});
    offer.coinsAmountField = &Text(amount, "Text", "0", 90, Palette::Navy);
    offer.coinsAmountField->alignment = Platform::TextAnchor::MiddleLeft;
    // The coins and their amount stand together on the card's middle, as the parts over and under them do.
    Kit::WidthFollowsText(coins, *offer.coinsAmountField, 150.f, 300.f, 560.f);
    Object& underCoins = Gap(card, 20.f);

    // Two rows of two, standing on the card's middle from the first icon to the second count ("x3").
    constexpr float rowWidth = ItemColumn + ItemLine + 1.2f * static_cast<float>(ItemCount);
    Object& items = Stacked(Kit::Node(card, "Items", Anchor::Top, {}, {rowWidth, ItemsHeight}), ItemsHeight);
    offer.extraItemsPanel = &items;
    Object& first = Kit::Node(items, "FirstRow", Anchor::Top, {}, {rowWidth, ItemLine});
    Object& second = Kit::Node(items, "SecondRow", Anchor::Bottom, {}, {rowWidth, ItemLine});
    offer.extraItemsFirstRow = &first;
    offer.extraItemsSecondRow = &second;
    for (int k = 0; k < 4; ++k)
        offer.extraItems.emplace_back(&SmallItem(k < 2 ? first : second, "Item" + std::to_string(k),
                                                 {static_cast<float>(k % 2) * ItemColumn, 0.f}, Palette::Navy,
                                                 ItemLine, ItemCount));
    // The lone item's name, with its air above it: it goes with the item it names.
    Object& overName = Gap(card, NameGap);
    Object& name = Stacked(Kit::Node(card, "ItemName", Anchor::Top, {}, {700.f, NameLine}), NameLine);
    Text(name, "txt_store_pack_no_ads", "No ads", 48, Palette::Navy, true);
    for (Object* part : {&overName, &name})
        part->SetActive(false);
    Object& underItems = Gap(card, 30.f);

    // The value in coins: gold on navy as the store's rows show their bonus, the coin after the figure, the
    // two together on the pill's middle.
    Object& badge = Stacked(Kit::Node(card, "Badge", Anchor::Top, {}, {420.f, 70.f}), 70.f);
    offer.badgeIconBackground = &Kit::Panel(badge, "Background", Palette::Navy, 35.f, false);
    offer.badgeIconBackground->raycastTarget = false;
    constexpr float coinRoom = ValueCoin + ValueCoinGap;
    Object& value = Kit::Node(badge, "Value", Anchor::Center, {}, {300.f, 70.f});
    offer.badgeText = &Text(value, "Text", "", 40, Palette::Gold);
    Object& valueText = Kit::Fill(offer.badgeText->GetObject(), 8.f);
    valueText.sizeDelta.x = -coinRoom;
    valueText.anchoredPosition.x = -coinRoom / 2.f;
    auto& coin = Kit::Image(value, "Coin", "Sprites/img_coin");
    coin.raycastTarget = false;
    Kit::Place(coin.GetObject(), Anchor::Right, {}, glm::vec2(ValueCoin));
    Kit::WidthFollowsText(value, *offer.badgeText, coinRoom, 0.f, CardWidth);
    Kit::WidthFollowsText(badge, *offer.badgeText, coinRoom + 80.f, 420.f, CardWidth - 200.f);
    Object& underBadge = Gap(card, 26.f);

    // The price it was, crossed out, as readable as the price it is now, right over it.
    Object& old = Stacked(Kit::Node(card, "OldPrice", Anchor::Top, {}, {400.f, 72.f}), 72.f);
    offer.priceOldText = &Text(old, "Text", "", 50, Palette::Navy, false, false);
    Object& strike = Kit::Node(old, "Strike", Anchor::Center, {}, {120.f, 5.f});
    Kit::Tint(strike.AddComponent<UIImage>(), Palette::Navy);
    Kit::WidthFollowsText(strike, *offer.priceOldText, 16.f, 60.f, 400.f);
    Stacked(Kit::Node(card, "Under", Anchor::Top, {}, {10.f, 12.f}), 12.f);
    auto& buy = ThemedButton(card, "BuyButton", Kind::ButtonPrice, {560.f, 150.f}, "", false);
    Stacked(buy.GetObject(), 150.f);
    offer.priceText = &Caption(buy);
    offer.button = &buy;
    buy.onClick.AddListener([&offer] { offer.OnClicked(); });
    Kit::GrowOnTallScreens(frame.card, TallShare, 0.f);
    auto& stack = frame.card.AddComponent<OfferStacksWhatItHolds>();
    stack.parts = {{&coins, &offer.coinsAmountField->GetObject(), &underCoins},
                   {&items, &items, &underItems},
                   {&badge, &offer.badgeIconBackground->GetObject(), &underBadge}};
    stack.items = &items;
    stack.secondLine = &second;
    stack.name = &name;
    stack.overName = &overName;
    stack.offer = &offer;

    FinishPopup(frame);
    frame.popup.uiElement->showStarted.Bind([&offer] { offer.SetupSpecialOfferPopUp(); });
}

} // namespace

void BuildStorePopups(Object& parent) {
    BuildStorePopup(parent);
    BuildSpecialOfferPopup(parent);
}

UIText& BuildCoinsBalanceTimer(Object& balanceHolder) {
    // Just under the pill, clear of the hidden-coins pot below it on the game screen.
    // Its figures as large as the other small texts on screen.
    Object& panel = Kit::Node(balanceHolder, "SalePanel", Anchor::Bottom, {0.f, -34.f}, {250.f, 54.f});
    auto& timer = balanceHolder.AddComponent<IAPCoinsBalanceTimer>();
    auto& text =
        Kit::Pill(panel, "Pill", Palette::Orange, "Sprites/icon_clock", "00:00:00", Palette::White, 38);
    Kit::Fill(*text.GetObject().Parent());
    timer.hardCurrencyBalanceSalePanel = &panel;
    timer.hardCurrencyBalanceSaleTimer = &text;
    panel.SetActive(false);
    return text;
}

} // namespace Morvane::Zandrel
