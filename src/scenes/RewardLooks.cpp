#include "scenes/RewardLooks.h"

#include "game/GameManager.h"
#include "game/LocalizationManager.h"
#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/Popup.h"
#include "popups/rewards/DailyRewardPopUp.h"
#include "popups/rewards/DailyRewardPopUpItem.h"
#include "popups/rewards/HourlyRewardPopUp.h"
#include "popups/themes/ButtonThemeContoller.h"
#include "popups/themes/PopUpThemeController.h"
#include "scenes/FlowLookParts.h"
#include "scenes/Kit.h"
#include "services/ads/VideoAdsButton.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace Morvane::Zandrel {

using Kit::Anchor;
using Platform::Handle;
using Platform::Object;
using Platform::UIImage;
using Platform::UIText;

namespace PopupPieces {

namespace {

using Kit::Layer;
using Kit::LayeredPiece;
using Kit::Layers;

// Room kept free round a card's title: the close button with a clear gap before it, and the same on the
// other side, so the title stands in the middle of the card; the title size lets every title of every
// language fit that band. Only a title too long for it (a new translation) takes the card's own margin on the
// left, as little of it as it needs, and the picture checks report it.
// The close button's disc is drawn a little inside its pressable square.
constexpr float TitleSide = 30.f;
constexpr float CloseDisc = 100.f, CloseRim = (Kit::MinTouch + 2.f - CloseDisc) / 2.f;
constexpr float CloseInset = 28.f, CloseGap = 40.f;
constexpr float TitleCorner = CloseInset + CloseDisc + CloseGap;
// The band's top and its height for one line.
constexpr float TitleTop = 46.f, TitleLine = 110.f;

// The title band of a card with a close button top right; the title always stands at the one title size,
// centred between two margins as wide as the close button's corner. One a little too long for that stays on
// one line, moved left of the middle only as far as the close button asks; one too long for the card's width
// beside the close button takes two lines, centred, and the card's frame grows by the second line: upward
// (the content keeps its place in the card, the close button riding on its top corner), or, for a card with
// a body, downward (the frame's top stays where it was and the body moves down under the title).
class TitleBand : public Platform::Cloneable<TitleBand> {
public:
    float cardWidth = 0.f;
    Handle<const UIText> title;
    Handle<Object> close;
    Handle<Object> body;
    std::vector<Handle<Object>> frame;

    void LateUpdate() override {
        const UIText* text = title.Get();
        if (!text) return;
        const float centred = cardWidth - 2.f * TitleCorner, widest = cardWidth - TitleSide - TitleCorner;
        const float oneLine = text->PreferredSize().x + 2.f;
        float width = centred;
        float grown = 0.f;
        if (oneLine > widest) {
            // Of two lines, only a single word too long for the middle takes the wider band.
            width = std::clamp(Kit::LongestWord(*text), centred, widest);
            grown = std::max(0.f, text->PreferredHeight(width) - text->PreferredHeight(widest * 4.f));
        } else if (oneLine > centred) {
            width = oneLine;
        }
        Object* below = body.Get();
        const float up = below ? 0.f : grown;
        Object& band = GetObject();
        band.sizeDelta = {width, TitleLine + grown};
        band.anchoredPosition = {(centred - width) / 2.f, up - TitleTop};
        if (Object* button = close.Get()) button->anchoredPosition.y = up - CloseInset + CloseRim;
        if (below) below->anchoredPosition.y = -grown;
        for (const Handle<Object>& layer : frame)
            if (Object* part = layer.Get()) {
                part->sizeDelta.y = grown;
                part->anchoredPosition.y = up - grown / 2.f;
            }
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        title = map.Map(title);
        close = map.Map(close);
        body = map.Map(body);
        for (Handle<Object>& layer : frame)
            layer = map.Map(layer);
    }
};

// How far into the face's left end an icon may go to give a long caption room, as a share of the button's
// height: its compact shape still clears the curve there, where letters would seem to touch the edge.
constexpr float IconIntoEnd = 0.15f;

} // namespace

UIText& LocalLabel(Object& parent, const std::string& key, std::string fallback, int size, bool bold) {
    auto& label = Kit::Label(parent, key, std::move(fallback), size, Kit::Palette::Navy, bold);
    label.GetObject().AddComponent<LocalizationManager>();
    return label;
}

Platform::Button& StyledButton(Object& parent, const std::string& name, Kind style,
                               const std::string& captionKey, std::string fallback, glm::vec2 size,
                               const std::string& icon) {
    Object& object = Kit::Node(parent, name, Anchor::Center, {}, size);
    const float round = size.y / 2.f;
    Layers layers = LayeredPiece(object, "button", glm::vec4(round), {0.25f, 0.5f, 0.25f, 0.5f});
    // The caption keeps clear of the round ends: letters reaching into the curve seem to touch the edge.
    Object& face = Kit::Fill(object.CreateChild("Face"));
    face.anchoredPosition = {0.f, 8.f};
    face.sizeDelta = {-2.f * size.y * CaptionEnds, -30.f};
    // A price is a figure beside a row's figures and names: it stands as large as they do.
    const int fontSize = static_cast<int>(size.y * (style == Kind::ButtonPrice ? 0.47f : 0.38f));
    auto& caption = captionKey.empty() ? Kit::Label(face, "Caption", std::move(fallback), fontSize)
                                       : LocalLabel(face, captionKey, std::move(fallback), fontSize);
    caption.wrap = false;
    auto& theme = ThemeLayers(object, style, layers);
    theme.buttonText = &caption;
    if (!icon.empty()) {
        const float side = size.y * 0.42f;
        Object& holder = Kit::Node(face, "Icon", Anchor::Center, {}, {side, side});
        auto& image = Kit::Image(holder, "Image", icon);
        image.raycastTarget = false;
        image.preserveAspect = true;
        theme.buttonIcon = &image;
        // The caption fits the face beside the icon and the room the icon may take of the left end; the
        // icon stands just before its letters.
        caption.GetObject().sizeDelta.x = IconIntoEnd * size.y - side * (1.f + Kit::IconGapShare);
        Kit::IconBeforeCaption(holder, caption);
    }
    auto& button = object.AddComponent<Platform::Button>();
    button.targetGraphic = Handle<Platform::Graphic>(layers.base);
    return button;
}

ButtonThemeContoller& ThemeLayers(Object& object, Kind style, const Kit::Layers& layers) {
    auto& theme = object.AddComponent<ButtonThemeContoller>();
    theme.buttonType = style;
    theme.buttonBackground = layers.base;
    theme.buttonLine1 = layers.lip;
    theme.buttonLine2 = layers.shade;
    theme.buttonGlare = layers.glare;
    return theme;
}

void SoftenNeutralGlare(Object& button) {
    auto* theme = button.GetComponent<ButtonThemeContoller>();
    if (!theme) return;
    if (UIImage* glare = theme->buttonGlare.Get()) Kit::Tint(*glare, Kit::Palette::Cream.Faded(0.3f));
    theme->buttonGlare = nullptr;
}

RoundParts RoundPiece(Object& parent, const std::string& name, const std::string& icon, float side) {
    Object& object = Kit::Node(parent, name, Anchor::Center, {}, {side, side * 134.f / 128.f});
    Layers layers = LayeredPiece(object, "round", glm::vec4(side / 2.f), {0.5f, 0.5f, 0.5f, 0.5f});
    Object& holder = Kit::Fill(object.CreateChild("Icon"), side * 0.27f);
    holder.anchoredPosition = {0.f, side * 0.04f};
    auto& image = holder.AddComponent<UIImage>(icon);
    image.preserveAspect = true;
    image.raycastTarget = false;
    auto& button = object.AddComponent<Platform::Button>();
    button.targetGraphic = Handle<Platform::Graphic>(layers.base);
    return {button, layers, image};
}

Platform::Button& RoundButton(Object& parent, const std::string& name, Kind style, const std::string& icon,
                              float side) {
    const RoundParts parts = RoundPiece(parent, name, icon, side);
    ThemeLayers(parts.button.GetObject(), style, parts.layers).buttonIcon = &parts.icon;
    return parts.button;
}

VideoAdsButton& VideoButton(Object& parent, const std::string& id, const std::string& captionKey,
                            std::string fallback, glm::vec2 size) {
    Object& holder = Kit::Node(parent, "Video_" + id, Anchor::Center, {}, size);
    auto& video = holder.AddComponent<VideoAdsButton>();
    video.id = id;
    auto& button = StyledButton(holder, "Button", Kind::ButtonAds, captionKey, std::move(fallback), size,
                                FlowLook::VideoMarkFor(captionKey));
    Kit::Fill(button.GetObject());
    video.button = &button.GetObject();
    Handle<VideoAdsButton> self(&video);
    button.onClick.AddListener([self] {
        if (VideoAdsButton* v = self.Get()) v->OnButtonClicked();
    });
    // No ad to show: a quiet note in the button's place.
    Object& note = Kit::Fill(holder.CreateChild("NoVideo"));
    auto& noteIcon = Kit::Image(note, "Icon", FlowLook::VideoMark, Kit::Palette::Navy.Faded(0.35f));
    noteIcon.raycastTarget = false;
    noteIcon.preserveAspect = true;
    Kit::Place(noteIcon.GetObject(), Anchor::Center, {}, {size.y * 0.5f, size.y * 0.5f});
    note.SetActive(false);
    video.connectionMessage = &note;
    return video;
}

PopUpThemeController& CardLayers(Object& object, Kit::Layers* made) {
    Layers layers = LayeredPiece(object, "popup", glm::vec4(64.f), glm::vec4(64.f / 400.f), false);
    if (made) *made = layers;
    auto& theme = object.AddComponent<PopUpThemeController>();
    theme.popUpType = Kind::PopUpWithFrame;
    theme.popUpBackground = layers.base;
    theme.popUpLine1 = layers.lip;
    theme.popUpLine2 = layers.shade;
    return theme;
}

CardTop BuildCardTop(Object& card, const Kit::Layers& layers, const std::string& titleKey,
                     std::string titleFallback, bool closable) {
    const float width = card.sizeDelta.x;
    Object& title =
        Kit::Node(card, "Title", Anchor::Top, {0.f, -TitleTop}, {width - 2.f * TitleCorner, TitleLine});
    auto& text = LocalLabel(title, titleKey, std::move(titleFallback), TitleSize);
    text.minSize = TitleSize;
    Kit::EvenLines(text);
    auto& band = title.AddComponent<TitleBand>();
    band.cardWidth = width;
    band.title = Handle<const UIText>(&text);
    for (UIImage* layer : {layers.base, layers.lip, layers.shade, layers.glare})
        if (layer) band.frame.emplace_back(&layer->GetObject());
    Platform::Button* close = nullptr;
    if (closable) {
        const float side = CloseDisc + 2.f * CloseRim, inset = CloseInset - CloseRim;
        const RoundParts parts = RoundPiece(card, "CloseButton", "Sprites/icon_close", side);
        ThemeLayers(parts.button.GetObject(), Kind::ButtonNegative, parts.layers).buttonIcon = &parts.icon;
        close = &parts.button;
        Object& button = close->GetObject();
        Kit::Place(button, Anchor::TopRight, {-inset, -inset}, {side, side});
        for (UIImage* layer : {parts.layers.base, parts.layers.lip, parts.layers.shade, parts.layers.glare})
            if (layer) Kit::Fill(layer->GetObject(), CloseRim);
        // The whole square takes presses, the rim round the disc too.
        Kit::Fill(button.CreateChild("HitArea")).AddComponent<UIImage>().color = glm::vec4(0.f);
        band.close = Handle<Object>(&close->GetObject());
    }
    return {text, close};
}

Card BuildCard(Object& root, glm::vec2 size, const std::string& titleKey, std::string titleFallback,
               bool closable, CardLook look) {
    Object& card = Kit::Node(root, "Card", Anchor::Center, {0.f, look.lift}, size);
    Layers layers{};
    auto& theme = CardLayers(card, &layers);
    const CardTop top = BuildCardTop(card, layers, titleKey, std::move(titleFallback), closable);
    theme.popUpTitleText = &top.title;
    return {card, theme, top.close};
}

Object& GrowsDownward(Object& card) {
    Object& body = Kit::Fill(card.CreateChild("Body"));
    if (Object* title = card.Find("Title"))
        if (auto* band = title->GetComponent<TitleBand>()) band->body = Handle<Object>(&body);
    return body;
}

UIText& BodyText(Card& card, const std::string& key, std::string fallback, glm::vec2 offset, glm::vec2 size,
                 int fontSize) {
    Object& holder = Kit::Node(card.object, "Body", Anchor::Top, offset, size);
    auto& text = key.empty()
                     ? Kit::Label(holder, "Text", std::move(fallback), fontSize, Kit::Palette::Navy, false)
                     : LocalLabel(holder, key, std::move(fallback), fontSize, false);
    Kit::EvenLines(text);
    card.theme.popUpBodyText.emplace_back(&text);
    return text;
}

Object& PopupRoot(Object& parent, const std::string& id) {
    Object& root = Kit::Fill(parent.CreateChild("Popup_" + id));
    root.SetActive(false);
    return root;
}

Popup& AddPopup(Object& root, const std::string& id) {
    auto& popup = root.AddComponent<Popup>();
    popup.id = id;
    return popup;
}

Platform::PanelAnimation& Finish(Popup& popup, Object& root, Card& card) {
    auto& element = card.object.AddComponent<Platform::PanelAnimation>();
    element.showStyle.pop = true;
    element.showStyle.duration = 0.25f;
    element.showStyle.ease = Platform::Ease::OutBack;
    element.hideStyle.duration = 0.15f;
    popup.uiElement = &element;
    popup.useCurtain = true;
    if (card.close) card.close->onClick.AddListener([&popup] { popup.OnCloseClicked(false); });
    root.SetActive(true);
    return element;
}

} // namespace PopupPieces

namespace {

using namespace PopupPieces;

constexpr float ButtonHeight = 150.f;
constexpr glm::vec2 DayCard{205.f, 208.f};
// The popup piece's lip under a card's face.
constexpr float CardLip = 22.f;
// A card's last buttons keep as much room over its lip as its title's letters keep under its top.
constexpr float ButtonsFoot = CardLip + 78.f;

// One day's card, the template every day is copied from.
DailyRewardPopUpItem& DayCardTemplate(Object& parent) {
    Object& card = Kit::Node(parent, "DayTemplate", Anchor::Center, {}, DayCard);
    auto& item = card.AddComponent<DailyRewardPopUpItem>();

    Object& bright = Kit::Fill(card.CreateChild("Bright"), -34.f);
    Kit::Image(bright, "Glow", "Sprites/Kit/glow", Kit::Palette::Gold.Faded(0.9f)).raycastTarget = false;
    bright.SetActive(false);
    item.backgroundBright = &bright;

    const glm::vec4 share{34.f / 160.f, 34.f / 168.f, 34.f / 160.f, 34.f / 168.f};
    auto layer = [&](const char* piece) -> UIImage& {
        auto& image = Kit::Fill(card.CreateChild(piece))
                          .AddComponent<UIImage>(std::string("Sprites/Kit/tile_") + piece);
        image.type = UIImage::Type::Sliced;
        image.border = glm::vec4(40.f);
        image.spriteBorder = share;
        image.raycastTarget = false;
        return image;
    };
    item.itemBackground = &layer("base");
    item.itemBackgroundLine1 = &layer("lip");
    item.itemBackgroundLine2 = &layer("shade");
    Kit::Tint(layer("glare"), Kit::Palette::Cream.Faded(0.35f));

    // Clear of the tile's rounded corners: the longest day name ("Giorno 16") keeps a margin on each side.
    Object& day = Kit::Node(card, "DayTitle", Anchor::Top, {0.f, -14.f}, {DayCard.x - 40.f, 50.f});
    item.txtDayTitle = &Kit::Label(day, "Text", "Day 1", 32);
    Object& gift = Kit::Node(card, "Gift", Anchor::Center, {0.f, -2.f}, {112.f, 112.f});
    auto& giftImage = Kit::Image(gift, "Image", "Sprites/img_gift_normal");
    giftImage.preserveAspect = true;
    giftImage.raycastTarget = false;
    item.hiddenRewardIcon = &giftImage;
    Object& reward = Kit::Node(card, "Reward", Anchor::Center, {0.f, 2.f}, {104.f, 94.f});
    auto& rewardImage = Kit::Image(reward, "Image", "Sprites/img_coins_many_5");
    rewardImage.preserveAspect = true;
    rewardImage.raycastTarget = false;
    item.rewardIcon = &rewardImage;
    Object& amount = Kit::Node(card, "Amount", Anchor::Bottom, {0.f, 20.f}, {DayCard.x - 20.f, 50.f});
    item.txtAmountTitle = &Kit::Label(amount, "Text", "x25", 38);

    item.openRewardParticleSystem =
        &FlowLook::Sparkles(card, "OpenSparkles", Kit::Palette::Cream, 24, 1.f, 260.f);
    item.giveRewardParticleSystem =
        &FlowLook::Sparkles(card, "GiveSparkles", Kit::Palette::Gold, 36, 1.2f, 420.f);
    card.SetActive(false);
    return item;
}

void BuildDailyRewardPopup(Object& parent) {
    Object& root = PopupRoot(parent, "dailyReward");
    Popup& popup = AddPopup(root, "dailyReward");
    // Short enough to stand clear of a banner below it and of the coin pill and its offer timer above it,
    // also with a title of two lines, which takes its room from below.
    constexpr float Height = 1480.f, GridTop = 270.f, Rows = 4.f, Gap = 18.f;
    static_assert(GameManager::DAILY_REWARD_COLUMNS * static_cast<int>(Rows) ==
                  GameManager::DAILY_REWARD_DAYS);
    constexpr float GridHeight = Rows * DayCard.y + (Rows - 1.f) * Gap;
    Card card = BuildCard(root, {CardWidth, Height}, "txt_ui_daily_reward", "Daily reward", true, {20.f});
    card.theme.popUpType = Kind::PopUpDaily;
    auto& daily = card.object.AddComponent<DailyRewardPopUp>();
    daily.txtPopUpTitle = card.theme.popUpTitleText.Get();
    Object& body = GrowsDownward(card.object);
    Card content{body, card.theme, card.close};
    daily.txtPopUpBody = &BodyText(content, "", "", {0.f, -160.f}, {880.f, 90.f}, 44);

    Object& grid = Kit::Node(body, "Rewards", Anchor::Top, {0.f, -GridTop}, {880.f, GridHeight});
    auto& layout = grid.AddComponent<Platform::GridLayout>();
    layout.cellSize = DayCard;
    layout.spacing = {20.f, Gap};
    layout.constraint = Platform::GridLayout::Constraint::FixedColumnCount;
    layout.constraintCount = GameManager::DAILY_REWARD_COLUMNS;
    daily.panelRewards = &grid;
    daily.rewardItemTemplate = &DayCardTemplate(body);
    // The days colour themselves by their state.
    Kit::FollowTheme(grid, [&grid] {
        for (DailyRewardPopUpItem* day : grid.GetComponentsInChildren<DailyRewardPopUpItem>(true))
            day->Recolour();
    });

    // Midway between the days and the card's lip.
    constexpr float ButtonsBottom = CardLip + (Height - GridTop - GridHeight - CardLip - ButtonHeight) / 2.f;
    auto& open = StyledButton(body, "OpenButton", Kind::ButtonPositive, "txt_ui_open", "Open",
                              {560.f, ButtonHeight}, "Sprites/icon_gift");
    Kit::Place(open.GetObject(), Anchor::Bottom, {0.f, ButtonsBottom}, open.GetObject().sizeDelta);
    daily.openPackButton = &open.GetObject();

    // Collect and Double side by side, as far in from the card's sides as every popup's pair; once the
    // double is spent, Collect stands alone in the middle.
    constexpr float PairGap = 60.f, PairButton = (CardWidth - 2.f * PairMargin - PairGap) / 2.f;
    Object& buttons = Kit::Node(body, "Buttons", Anchor::Bottom, {0.f, ButtonsBottom},
                                {CardWidth - 2.f * PairMargin, ButtonHeight});
    auto& row = buttons.AddComponent<Platform::HorizontalLayout>();
    row.spacing = PairGap;
    row.childAlignment = Platform::TextAnchor::MiddleCenter;
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    auto& claim = StyledButton(buttons, "ClaimButton", Kind::ButtonPositive, "txt_ui_collect", "Collect",
                               {PairButton, ButtonHeight});
    auto& video = VideoButton(buttons, VideoAdsButton::DailyReward, "txt_ui_double", "Double",
                              {PairButton, ButtonHeight});
    Object& videoHolder = video.GetObject();
    video.onRewardGiven.AddListener([&videoHolder] { videoHolder.SetActive(false); });
    Kit::OneCaptionSize(buttons);
    buttons.SetActive(false);
    daily.panelButtons = &buttons;

    open.onClick.AddListener([&daily] { daily.OnOpenClicked(); });
    claim.onClick.AddListener([&daily] { daily.OnClaimClicked(); });
    auto& element = Finish(popup, root, card);
    // The track is rebuilt each time the card comes in.
    element.showStarted.Bind([&daily, &videoHolder] {
        videoHolder.SetActive(true);
        daily.SetupDailyRewardPopUp();
    });
}

// The amount row of the revealed hourly reward: a small picture and "x" and the amount.
void AmountRow(Object& parent, HourlyRewardPopUp& hourly, Card& card) {
    Object& row = Kit::Node(parent, "AmountRow", Anchor::Center, {0.f, -100.f}, {420.f, 110.f});
    Object& icon = Kit::Node(row, "SmallIcon", Anchor::Left, {20.f, 0.f}, {100.f, 100.f});
    auto& small = Kit::Image(icon, "Image", "Sprites/icon_coins_110_glowblue");
    small.preserveAspect = true;
    small.raycastTarget = false;
    hourly.imgSmallRewardIcon = &small;
    Object& amount = Kit::Node(row, "Amount", Anchor::Right, {0.f, 0.f}, {280.f, 110.f});
    auto& text = Kit::Label(amount, "Text", "x25", 84);
    hourly.txtSmallRewardAmount = &text;
    card.theme.popUpBodyText.emplace_back(&text);
}

// The offer: a gift for a video.
void OfferPanel(Card& card, HourlyRewardPopUp& hourly) {
    Object& offer = Kit::Fill(card.object.CreateChild("Offer"));
    hourly.panelHourlyDaily = &offer;
    Object& gift = Kit::Node(offer, "Gift", Anchor::Center, {0.f, -10.f}, {420.f, 420.f});
    Kit::Image(gift, "Glow", "Sprites/Kit/glow", Kit::Palette::Gold.Faded(0.7f)).raycastTarget = false;
    Object& giftImage = Kit::Fill(gift.CreateChild("GiftImage"), 50.f);
    giftImage.AddComponent<UIImage>("Sprites/img_gift_special").preserveAspect = true;
    Object& pick = Kit::Node(offer, "Pick", Anchor::Top, {0.f, -170.f}, {860.f, 90.f});
    // One gift here: the three to pick from come after the video.
    card.theme.popUpBodyText.emplace_back(
        &LocalLabel(pick, "txt_ui_hourly_reward_offer", "Watch a video to open your gift!", 54, false));
    auto& watch = VideoButton(offer, VideoAdsButton::HourlyDailyReward, "txt_ui_watch_video", "Watch video",
                              {600.f, ButtonHeight});
    Kit::Place(watch.GetObject(), Anchor::Bottom, {0.f, ButtonsFoot}, watch.GetObject().sizeDelta);
}

// The gems: any of them gives the reward.
void GemsPanel(Card& card, HourlyRewardPopUp& hourly) {
    Object& gems = Kit::Fill(card.object.CreateChild("Gems"));
    hourly.panelGems = &gems;
    Object& info = Kit::Node(gems, "Info", Anchor::Top, {0.f, -170.f}, {860.f, 140.f});
    auto& infoText = Kit::Label(info, "Text", "", 50, Kit::Palette::Navy, false);
    card.theme.popUpBodyText.emplace_back(&infoText);
    hourly.txtPanelGemsInfo = &infoText;
    Object& row = Kit::Node(gems, "Row", Anchor::Center, {0.f, -100.f}, {840.f, 260.f});
    auto& line = row.AddComponent<Platform::HorizontalLayout>();
    line.spacing = 40.f;
    line.childAlignment = Platform::TextAnchor::MiddleCenter;
    line.childControlWidth = line.childControlHeight = true;
    line.childForceExpandWidth = line.childForceExpandHeight = true;
    hourly.horizontalLayout = &line;
    const glm::vec4 gemColors[] = {Kit::Palette::Violet, Kit::Palette::Orange, Kit::Palette::Green};
    Handle<UIImage>* slots[] = {&hourly.gemsIcon1, &hourly.gemsIcon2, &hourly.gemsIcon3};
    for (int i = 0; i < 3; ++i) {
        Object& gem = Kit::Node(row, "Gem" + std::to_string(i + 1), Anchor::Center, {}, {250.f, 250.f});
        auto& image = gem.AddComponent<UIImage>("Sprites/img_gem");
        image.preserveAspect = true;
        image.color = gemColors[i];
        *slots[i] = &image;
        auto& button = gem.AddComponent<Platform::Button>();
        button.targetGraphic = Handle<Platform::Graphic>(&image);
        button.onClick.AddListener([&hourly, id = i + 1] { hourly.OnRewardClicked(id); });
    }
    hourly.dailyRewardParticleSystem =
        &FlowLook::Sparkles(gems, "Sparkles", Kit::Palette::Gold, 40, 1.2f, 480.f);
    gems.SetActive(false);
}

// The reward with its claim and its double.
void RewardPanel(Card& card, HourlyRewardPopUp& hourly) {
    Object& reward = Kit::Fill(card.object.CreateChild("Reward"));
    hourly.panelReward = &reward;
    Object& big = Kit::Node(reward, "BigIcon", Anchor::Center, {0.f, 130.f}, {340.f, 300.f});
    auto& bigImage = big.AddComponent<UIImage>("Sprites/img_coins_many_5");
    bigImage.preserveAspect = true;
    bigImage.raycastTarget = false;
    hourly.imgBigRewardIcon = &bigImage;
    AmountRow(reward, hourly, card);
    auto& claim = StyledButton(reward, "ClaimButton", Kind::ButtonPositive, "txt_ui_collect", "Collect",
                               {400.f, ButtonHeight}, "Sprites/icon_coins_110_glowblue");
    Kit::Place(claim.GetObject(), Anchor::BottomLeft, {PairMargin, ButtonsFoot}, claim.GetObject().sizeDelta);
    hourly.imgButtonRewardIcon = claim.GetObject().GetComponent<ButtonThemeContoller>()->buttonIcon.Get();
    claim.onClick.AddListener([&hourly] { hourly.OnClaimClicked(); });
    auto& twice = VideoButton(reward, VideoAdsButton::DoubleHourlyDailyReward, "txt_ui_double", "Double",
                              {400.f, ButtonHeight});
    Kit::Place(twice.GetObject(), Anchor::BottomRight, {-PairMargin, ButtonsFoot},
               twice.GetObject().sizeDelta);
    Kit::OneCaptionSize(reward, {&claim.GetObject(), &twice.GetObject()});
    reward.SetActive(false);
}

void BuildHourlyRewardPopup(Object& parent) {
    Object& root = PopupRoot(parent, "hourlyDailyReward");
    Popup& popup = AddPopup(root, "hourlyDailyReward");
    // As tall as its fullest step, the revealed reward: title, picture, amount and the two buttons.
    Card card = BuildCard(root, {CardWidth, 950.f}, "txt_ui_hourly_reward", "Hourly reward", true);
    card.theme.popUpType = Kind::PopUpDaily;
    auto& hourly = card.object.AddComponent<HourlyRewardPopUp>();
    hourly.txtPopUpTitle = card.theme.popUpTitleText.Get();

    OfferPanel(card, hourly);
    GemsPanel(card, hourly);
    RewardPanel(card, hourly);
    Finish(popup, root, card);
}

} // namespace

void BuildRewardPopups(Object& parent) {
    BuildDailyRewardPopup(parent);
    BuildHourlyRewardPopup(parent);
}

} // namespace Morvane::Zandrel
