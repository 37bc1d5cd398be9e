#include "scenes/PotLooks.h"

#include "economy/pots/BoardHiddenCoinPotButton.h"
#include "economy/pots/BoardHiddenCoinPotPopUpInAppButton.h"
#include "economy/pots/BoardWordPotButton.h"
#include "economy/pots/WordPotElementUI.h"
#include "economy/pots/WordPotPopUpInAppButton.h"
#include "economy/powerups/BoardPowerUpButton.h"
#include "economy/store/Store.h"
#include "economy/store/StorePack.h"
#include "economy/store/ui/StoreUi.h"
#include "game/LocalizationManager.h"
#include "game/PowerUps.h"
#include "game/SoundManager.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "platform/ui/VerticalLayout.h"
#include "popups/Popup.h"
#include "scenes/FlowLookParts.h"
#include "scenes/Kit.h"
#include "scenes/RewardLooks.h"
#include "scenes/StoreLooks.h"
#include "screens/UIScreenController.h"
#include "services/ads/VideoAdsButton.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Morvane::Zandrel {

using Kit::Anchor;
using Platform::Object;
using Platform::UIImage;
using Platform::UIText;
namespace Palette = Kit::Palette;
using namespace EconomyLook;

namespace {

using PopupPieces::CardWidth;

// Gold sparks that burst once from the middle of `parent`.
Platform::ParticleSystem& Sparkles(Object& parent, const char* name, int count) {
    Object& holder = Kit::Node(parent, name, Anchor::Center, {}, {10.f, 10.f});
    auto& fx = holder.AddComponent<Platform::ParticleSystem>();
    fx.sprite = "Sprites/Kit/disc";
    fx.duration = 0.6f;
    fx.bursts = {{0.f, count}};
    fx.maxParticles = count;
    fx.lifetime = {0.4f, 0.8f};
    fx.speed = {120.f, 320.f};
    fx.startSize = {10.f, 20.f};
    fx.spread = 180.f;
    fx.endSize = 0.2f;
    fx.startColor = Palette::Gold;
    fx.endColor = Kit::Palette::Cream.Faded(0.f);
    fx.raycastTarget = false;
    holder.SetSortingLayer(4);
    holder.SetActive(false);
    return fx;
}

void OpenPopup(std::string_view id) {
    if (UIScreenController::Exists()) UIScreenController::Instance()->ShowPopup(id, false);
}

// A place's tap target: the whole place opens `popupId`.
void TapOpens(Object& place, std::string_view popupId) {
    auto& hit = place.AddComponent<UIImage>();
    hit.color = glm::vec4(0.f);
    place.AddComponent<Platform::Button>().onClick.AddListener([popupId] { OpenPopup(popupId); });
}

void HidePlaceholder(Object& place) {
    if (Object* picture = place.Find("Picture")) picture->SetActive(false);
}

// A price in coins on a small navy pill; returns its text.
UIText& CoinPrice(Object& parent, const char* name, Anchor anchor, glm::vec2 at, glm::vec2 size,
                  int fontSize) {
    auto& text = Kit::Pill(parent, name, Palette::Navy, "Sprites/img_coin", "0", Palette::Cream, fontSize);
    Kit::Place(*text.GetObject().Parent(), anchor, at, size);
    auto& icon = *text.GetObject().Parent()->Find("Icon");
    icon.sizeDelta = {size.y - 10.f, -10.f};
    icon.anchoredPosition = {6.f, 0.f};
    text.GetObject().anchoredPosition.x = size.y;
    text.GetObject().sizeDelta.x = -size.y - 14.f;
    return text;
}

// ---- Power-ups ----

const char* PowerUpIcon(GameManager::PowerUpType type) {
    switch (type) {
    case GameManager::PowerUpType::hintBoard:
        return "Sprites/icon_magnifier";
    case GameManager::PowerUpType::hintWord:
        return "Sprites/icon_wand";
    case GameManager::PowerUpType::hint:
        break;
    }
    return "Sprites/icon_bulb";
}

// ---- The word pot's popup ----

WordPotElementUI& WordRow(Object& parent) {
    Object& row = Kit::Node(parent, "WordRow", Anchor::Center, {}, {400.f, 76.f});
    row.SetActive(false);
    auto& element = row.AddComponent<WordPotElementUI>();
    Kit::Panel(row, "Background", Kit::Palette::Navy.Faded(0.08f), 30.f, false).raycastTarget = false;
    Object& icon = Kit::Node(row, "Icon", Anchor::Left, {14.f, 0.f}, {60.f, 60.f});
    element.iconNormal = &Kit::Image(icon, "Normal", "Sprites/img_coin");
    element.iconDoubled = &Kit::Image(icon, "Doubled", "Sprites/img_coins_170_x2");
    element.iconDoubled->GetObject().SetActive(false);
    Object& word = Kit::Node(row, "Word", Anchor::Left, {90.f, 0.f}, {290.f, 60.f});
    element.word = &Text(word, "Text", "", 40, Palette::Navy);
    element.word->alignment = Platform::TextAnchor::MiddleLeft;
    return element;
}

// Whether a video offer shows anything: its button while a video is ready, else its connection message.
bool OffersVideo(const VideoAdsButton& offer) {
    const auto shows = [](const Object* part) { return part && part->ActiveSelf(); };
    return offer.GetObject().ActiveSelf() &&
           (shows(offer.button.Get()) || shows(offer.connectionMessage.Get()));
}

// Keeps the video offer on its object out of the card's column while it shows nothing, so the card closes
// up over its place.
class LeftOutWhileEmpty final : public Platform::Component {
public:
    void LateUpdate() override {
        const auto* offer = GetObject().GetComponent<VideoAdsButton>();
        if (auto* place = GetObject().GetComponent<Platform::LayoutElement>(); place && offer)
            place->ignoreLayout = !OffersVideo(*offer);
    }
};

// The object stacks its shown children built after this in a column and is as tall as they are.
void FitsColumn(Object& object, Platform::Padding padding, float spacing) {
    for (const auto& built : object.Children())
        built->AddComponent<Platform::LayoutElement>().ignoreLayout = true;
    auto& column = object.AddComponent<Platform::VerticalLayout>();
    column.padding = padding;
    column.spacing = spacing;
    column.childAlignment = Platform::TextAnchor::UpperCenter;
    column.childControlWidth = false;
    column.childControlHeight = false;
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    object.AddComponent<Platform::ContentSizeFitter>().verticalFit =
        Platform::ContentSizeFitter::Fit::PreferredSize;
}

void BuildWordPotPopup(Object& parent, BoardWordPotButton& pot) {
    PopupFrame frame = PopupCard(parent, "pot", {CardWidth, 1320.f}, "txt_ui_word_pot", "Word pot");
    Object& card = frame.card;
    pot.wordPotElementUITemplate = &WordRow(frame.root);
    // The card stacks its parts under its title and is as tall as those that show: the pot's video offer
    // shows only once it holds words, its packs only while one is on sale.
    FitsColumn(card, {60.f, 60.f, 180.f, 60.f}, 40.f);

    // The list is as tall as its rows, or as the empty pot's message when it holds none.
    Object& area = Kit::Node(card, "Words", Anchor::Top, {}, {840.f, 440.f});
    Kit::Panel(area, "Well", Kit::Palette::Navy.Faded(0.06f), 40.f, false).raycastTarget = false;
    FitsColumn(area, {20.f, 20.f, 20.f, 20.f}, 0.f);
    Object& grid = Kit::Node(area, "Grid", Anchor::Top, {}, {800.f, 0.f});
    auto& layout = grid.AddComponent<Platform::GridLayout>();
    layout.cellSize = {390.f, 76.f};
    layout.spacing = {20.f, 14.f};
    layout.constraint = Platform::GridLayout::Constraint::FixedColumnCount;
    layout.constraintCount = 2;
    grid.AddComponent<Platform::ContentSizeFitter>().verticalFit =
        Platform::ContentSizeFitter::Fit::PreferredSize;
    pot.wordPotPopUpWordAreaParent = &grid;
    // Nothing found yet: the empty pot over what fills it.
    Object& empty = Kit::Node(area, "EmptyMessage", Anchor::Top, {}, {700.f, 400.f});
    Object& emptyPot = Kit::Node(empty, "Pot", Anchor::Top, {0.f, -20.f}, {200.f, 200.f});
    // Clear glass vanishes on the light well: it takes the ground's teal, as the piggy bank's jar does.
    auto& emptyImage = Kit::Image(emptyPot, "Image", "Sprites/img_pot_empty", Palette::Teal);
    emptyImage.raycastTarget = false;
    emptyImage.preserveAspect = true;
    Object& emptyText = Kit::Node(empty, "Text", Anchor::Bottom, {0.f, 20.f}, {700.f, 140.f});
    Kit::EvenLines(Text(emptyText, "txt_ui_word_pot_empty", "Find bonus words to fill the pot", 48,
                        Palette::Navy, true, true));
    pot.wordPotPopUpWordAreaEmptyMessage = &empty;

    VideoAdsButton& video = VideoButton(card, VideoAdsButton::Pot, {560.f, 140.f}, "txt_ui_double", "Double");
    pot.wordPotPopupAdsButton = &video.GetObject();
    // It has no connection message: while no video is ready (none comes once ads are bought off) the Double
    // leaves no bare band.
    video.GetObject().AddComponent<Platform::LayoutElement>();
    video.GetObject().AddComponent<LeftOutWhileEmpty>();
    Object& doubled = Kit::Node(card, "Doubled", Anchor::Top, {}, {560.f, 140.f});
    Kit::Panel(doubled, "Background", Palette::Green, 70.f, true).raycastTarget = false;
    Object& badge = Kit::Node(doubled, "Badge", Anchor::Left, {30.f, 4.f}, {96.f, 96.f});
    Kit::Image(badge, "Image", "Sprites/img_multiplier_x2").raycastTarget = false;
    Object& doubledText = Kit::Node(doubled, "Text", Anchor::Left, {140.f, 6.f}, {380.f, 100.f});
    Text(doubledText, "txt_ui_doubled", "Doubled!", 56, Palette::White, true);
    doubled.SetActive(false);
    pot.wordPotPopupAdsButtonDoubled = &doubled;

    Object& panel = Kit::Node(card, "InApp", Anchor::Top, {}, {840.f, 170.f});
    Kit::Panel(panel, "Background", Palette::Navy, 40.f, true).raycastTarget = false;
    Object& multiplier = Kit::Node(panel, "Multiplier", Anchor::Left, {40.f, 4.f}, {130.f, 130.f});
    Kit::Image(multiplier, "Image", "Sprites/img_multiplier_x2").raycastTarget = false;
    // What the price buys, between the badge and the price, with a clear gap before the price.
    constexpr glm::vec2 PriceSize{230.f, 110.f};
    constexpr float LabelLeft = 190.f, PriceRight = 30.f, PriceGap = 40.f;
    Object& label = Kit::Node(panel, "Label", Anchor::Left, {LabelLeft, 6.f},
                              {840.f - LabelLeft - PriceGap - PriceSize.x - PriceRight, 110.f});
    Text(label, "txt_store_pack_double_pot", "Double pot", 52, Palette::Cream, true).alignment =
        Platform::TextAnchor::MiddleLeft;
    auto& price = ThemedButton(panel, "BuyButton", Kind::ButtonPrice, PriceSize, "", false);
    Kit::Place(price.GetObject(), Anchor::Right, {-PriceRight, 4.f}, PriceSize);
    auto& buy = price.GetObject().AddComponent<WordPotPopUpInAppButton>();
    buy.wordPotPopupPopupInAppButtonPriceText = &Caption(price);
    price.onClick.AddListener([&buy] { buy.OnButtonClicked(); });
    // Hidden until the pot gives it a pack on sale.
    price.GetObject().SetActive(false);
    pot.wordPotPopupInAppButton = {&buy};
    pot.wordPotPopupInAppPanel = &panel;
    FinishPopup(frame);
}

// ---- The hidden-coins popup ----

// The hidden-coins pot's two looks filling `place`: while it fills, a pale stack of coins (`paleTint` keeps
// it in sight on the ground below) whose lying coins turn gold from its foot up as far as the pot is full,
// the pot's one gauge; once full, the gold stack in a glow. It must never pass for the word pot's jar.
struct StackLooks {
    Object& empty;
    Object& full;
    Platform::Scrollbar& level;
};

// The stack's lying coins; a picture for each count of them in gold, from the foot up.
constexpr int StackCoins = 4;

// Shows as many of the stack's coins in gold as its level reaches, each whole, so no coin is ever cut
// across: the nearest whole coin, and the first as soon as the pot holds any. The standing coin stays pale
// until the full look takes over.
class StackGauge : public Platform::Cloneable<StackGauge> {
public:
    Platform::Handle<Platform::Scrollbar> level;
    // The pictures of 1, 2 ... StackCoins gold coins.
    std::vector<Platform::Handle<UIImage>> golds;

    void LateUpdate() override {
        const Platform::Scrollbar* bar = level.Get();
        const float share = bar ? bar->Size() : 0.f;
        const int count = static_cast<int>(golds.size());
        const int gold =
            share > 0.f
                ? std::clamp(static_cast<int>(std::lround(share * static_cast<float>(count))), 1, count)
                : 0;
        for (int k = 0; k < count; ++k)
            if (UIImage* image = golds[static_cast<std::size_t>(k)].Get()) image->SetEnabled(k + 1 == gold);
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        level = map.Map(level);
        for (auto& image : golds)
            image = map.Map(image);
    }
};

// The coins' foot and top in the stack's picture, as parts of its height from the bottom: where the
// level stands, and where coins fly from when the pot is collected.
constexpr float StackFoot = 0.07f, StackTop = 0.70f;

Platform::Scrollbar& StackLevel(Object& look) {
    auto& gauge = look.AddComponent<StackGauge>();
    for (int k = 1; k <= StackCoins; ++k) {
        UIImage& gold =
            Kit::Image(look, "Gold" + std::to_string(k), "Sprites/img_coin_stack_gold_" + std::to_string(k));
        gold.raycastTarget = false;
        gold.SetEnabled(false);
        gauge.golds.emplace_back(&gold);
    }
    Object& level = look.CreateChild("Level");
    level.anchorMin = {0.f, StackFoot};
    level.anchorMax = {1.f, StackTop};
    level.sizeDelta = {0.f, 0.f};
    Platform::Scrollbar& bar = RisingLevel(level, Kit::Fill(level.CreateChild("Handle")));
    gauge.level = Platform::Handle<Platform::Scrollbar>(&bar);
    return bar;
}

StackLooks CoinStackLooks(Object& place, float glowReach, Kit::ThemeColor paleTint) {
    Object& emptyLook = Kit::Fill(place.CreateChild("Empty"));
    Kit::Image(emptyLook, "Image", "Sprites/img_coin_stack_empty", paleTint).raycastTarget = false;
    Platform::Scrollbar& level = StackLevel(emptyLook);
    Object& fullLook = Kit::Fill(place.CreateChild("Full"));
    Kit::Fill(Kit::Image(fullLook, "Glow", "Sprites/Kit/glow", Kit::Palette::Gold.Faded(0.85f)).GetObject(),
              glowReach);
    Kit::Image(fullLook, "Image", "Sprites/img_coin_stack").raycastTarget = false;
    fullLook.SetActive(false);
    return {emptyLook, fullLook, level};
}

// While the pot offers no collect (an empty pot, no video to watch), the card closes up over its place, so
// the buy rows stand under the bar as they stand under the button.
class ClosesOverHiddenButton final : public Platform::Component {
public:
    Platform::Handle<VideoAdsButton> video;
    float height = 0.f, room = 0.f;
    void LateUpdate() override {
        const VideoAdsButton* offer = video.Get();
        if (!offer) return;
        GetObject().sizeDelta.y = OffersVideo(*offer) ? height : height - room;
    }
};

// Names a buy row by the pack its button sells, in the player's language: the pot's buttons take their packs
// from the store's list as the pot starts, so a row learns its pack only then.
class NamesItsPack final : public Platform::Component {
public:
    Platform::Handle<const BoardHiddenCoinPotPopUpInAppButton> buy;
    Platform::Handle<UIText> name;

    void Start() override {
        language_ = LocalizationManager::OnLanguageChanged().Connect([this] { named_.reset(); });
    }
    void LateUpdate() override {
        const BoardHiddenCoinPotPopUpInAppButton* button = buy.Get();
        UIText* text = name.Get();
        Store* store = StoreUi::GameStore();
        if (!button || !text || !store || named_ == button->HiddenCoinPopupInAppButtonID()) return;
        named_ = button->HiddenCoinPopupInAppButtonID();
        for (const StorePack& pack : store->getActiveStoreItems())
            if (pack.storeSKU == *named_) text->SetText(StoreUi::Title(pack));
    }

private:
    std::optional<std::string> named_;
    Platform::ScopedConnection language_;
};

// One buy row: what it sells is room in the pot, so it shows the pot's own empty stack and the pack's name
// over the room it adds ("+500"), as the store's rows show a pack's name over its coins; never loose coins,
// which would read as coins sold.
BoardHiddenCoinPotPopUpInAppButton& CapacityRow(Object& panel, int k) {
    constexpr glm::vec2 Row{840.f, 150.f}, Price{250.f, 110.f};
    constexpr float TextsLeft = 160.f, PriceRight = 26.f, PriceGap = 20.f, NameLine = 46.f, RoomLine = 54.f;
    Object& row = Kit::Node(panel, "Pack" + std::to_string(k), Anchor::Top, {0.f, -k * (Row.y + 20.f)}, Row);
    Kit::Panel(row, "Background", Palette::Navy, 40.f, true).raycastTarget = false;
    // The stack as the board's pot shows it on the dark ground.
    Object& icon = Kit::Node(row, "Icon", Anchor::Left, {30.f, 4.f}, {110.f, 110.f});
    auto& stack = Kit::Image(icon, "Image", "Sprites/img_coin_stack_empty", Kit::Palette::Cream.Faded(0.7f));
    stack.raycastTarget = false;
    stack.preserveAspect = true;
    Object& texts = Kit::Node(row, "Texts", Anchor::Left, {TextsLeft, 4.f},
                              {Row.x - TextsLeft - PriceGap - Price.x - PriceRight, NameLine + RoomLine});
    Object& name = Kit::Node(texts, "Name", Anchor::Top, {}, {texts.sizeDelta.x, NameLine});
    auto& nameText = Text(name, "Name", "", 36, Palette::Cream, false, false);
    nameText.alignment = Platform::TextAnchor::MiddleLeft;
    nameText.wrap = false;
    Object& capacity = Kit::Node(texts, "Capacity", Anchor::Bottom, {}, {texts.sizeDelta.x, RoomLine});
    auto& capacityText = Text(capacity, "Text", "", 54, Palette::Cream);
    capacityText.alignment = Platform::TextAnchor::MiddleLeft;
    auto& price = ThemedButton(row, "BuyButton", Kind::ButtonPrice, Price, "", false);
    Kit::Place(price.GetObject(), Anchor::Right, {-PriceRight, 4.f}, Price);
    auto& buy = row.AddComponent<BoardHiddenCoinPotPopUpInAppButton>();
    buy.hiddenCoinPopupInAppButtonCapacityText = &capacityText;
    buy.hiddenCoinPopupInAppButtonPriceText = &Caption(price);
    price.onClick.AddListener([&buy] { buy.OnButtonClicked(); });
    auto& names = row.AddComponent<NamesItsPack>();
    names.buy = &buy;
    names.name = &nameText;
    row.SetActive(false);
    return buy;
}

void BuildHiddenCoinsPopup(Object& parent, BoardHiddenCoinPotButton& pot) {
    // The card's top stands `UnderPot` lower than a usual card's, clear of the count of the board's pot under
    // the top bar; its foot stays where a usual card's stands.
    constexpr float UnderPot = 50.f, CardHeight = 1264.f - UnderPot;
    PopupFrame frame =
        PopupCard(parent, "hiddencoins", {CardWidth, CardHeight}, "txt_ui_piggy_bank", "Piggy bank");
    Object& card = frame.card;
    card.anchoredPosition.y -= UnderPot / 2.f;

    // A stack of coins, gold as far up as the pot is full, over the count and its bar.
    Object& picture = Kit::Node(card, "Picture", Anchor::Top, {0.f, -120.f}, {280.f, 280.f});
    const StackLooks looks = CoinStackLooks(picture, -70.f, Kit::Palette::Teal.Faded(0.45f));
    pot.hiddenCoinPopupPotPanelEmpty = &looks.empty;
    pot.hiddenCoinPopupPotPanelFull = &looks.full;
    pot.hiddenCoinPopupPotIconSlider = &looks.level;

    Object& amount = Kit::Node(card, "Amount", Anchor::Top, {0.f, -410.f}, {500.f, 100.f});
    pot.hiddenCoinPopupPotBalanceText = &Text(amount, "Text", "0/10", 80, Palette::Navy);
    auto& slider = Kit::Bar(card, "Progress", Palette::Shade, Palette::Gold);
    Kit::Place(slider.GetObject(), Anchor::Top, {0.f, -530.f}, {700.f, 48.f});
    pot.hiddenCoinPopupPotSlider = &slider;

    VideoAdsButton& video =
        VideoButton(card, VideoAdsButton::HiddenCoins, {560.f, 140.f}, "txt_ui_collect", "Collect");
    Kit::Place(video.GetObject(), Anchor::Top, {0.f, -620.f}, {560.f, 140.f});
    pot.hiddenCoinPopupAdsButton = &video.GetObject();
    auto& closes = card.AddComponent<ClosesOverHiddenButton>();
    closes.video = Platform::Handle<VideoAdsButton>(&video);
    closes.height = CardHeight;
    // The button and the gap under it: the rows then stand as far under the bar as the button does.
    closes.room = 140.f + 50.f;

    // As far over the card's lip as the rows stand in from its sides.
    Object& panel = Kit::Node(card, "InApp", Anchor::Bottom, {0.f, 74.f}, {840.f, 330.f});
    pot.hiddenCoinPopupInAppPanel = &panel;
    pot.hiddenCoinPopupInAppButton.clear();
    for (int k = 0; k < 2; ++k)
        pot.hiddenCoinPopupInAppButton.emplace_back(&CapacityRow(panel, k));
    // The packs' names stand at one size, the largest at which each fits.
    Kit::OneTextSize(panel, "Name");
    FinishPopup(frame);
}

} // namespace

UIImage& PowerUpSquare(Object& face) {
    // On a ground of the face's own violet (the hourly board) the face takes the normal board's teal, so it
    // stands apart as a violet face does on teal, over a dark shadow under its foot: an edge darker than the
    // ground reads as the button's depth, where a light rim read as a focus frame.
    auto& shadow = Kit::Image(face, "Rim", "Sprites/Kit/square_base", Palette::Navy.Faded(0.5f));
    shadow.preserveAspect = false;
    shadow.raycastTarget = false;
    Kit::Fill(shadow.GetObject(), -6.f).anchoredPosition.y = -12.f;
    shadow.SetEnabled(false);
    // In layers, so the game screen's theme colours each; the base takes the presses.
    constexpr std::pair<const char*, const char*> layers[] = {{"Base", "Sprites/Kit/square_base"},
                                                              {"Lip", "Sprites/Kit/square_lip"},
                                                              {"Shade", "Sprites/Kit/square_shade"},
                                                              {"Glare", "Sprites/Kit/square_glare"}};
    UIImage* square = nullptr;
    for (const auto& [name, sprite] : layers) {
        auto& image = Kit::Image(face, name, sprite);
        image.preserveAspect = false;
        image.raycastTarget = square == nullptr;
        if (!square) square = &image;
    }
    constexpr Kit::ThemeColor violet{&Palette::Theme::gameScreenPowerUpButtonBackgroundColor,
                                     Kit::Hex(0x7a5af8)};
    FlowLook::FaceApartOnLikeGround(*square, violet, Palette::Teal, &shadow);
    return *square;
}

BoardPowerUpButton& BuildPowerUpButton(Object& place, GameManager::PowerUpType type) {
    auto& button = place.AddComponent<BoardPowerUpButton>();
    button.type = type;
    Object& face = Kit::Fill(place.CreateChild("Graphic"));
    UIImage& square = PowerUpSquare(face);
    Object& iconHolder = Kit::Fill(face.CreateChild("Icon"), 36.f);
    iconHolder.anchoredPosition = {0.f, 6.f};
    auto& icon = iconHolder.AddComponent<UIImage>(PowerUpIcon(type));
    icon.preserveAspect = true;
    icon.raycastTarget = false;

    UIText& balance = Kit::Badge(face, "Balance", "0", Palette::Orange, Anchor::TopRight, 64.f);
    button.balanceText = &balance;
    button.balanceTextContainer = balance.GetObject().Parent();
    UIText& price = CoinPrice(face, "Price", Anchor::Bottom, {0.f, -26.f}, {136.f, 52.f}, 32);
    button.priceText = &price;
    button.priceTextContainer = price.GetObject().Parent();
    // Above the button: below it the price pill meets the screen's bottom edge.
    Object& old = Kit::Node(face, "OldPrice", Anchor::Top, {0.f, 24.f}, {100.f, 36.f});
    button.oldPriceText = &Text(old, "Text", "0", 28, Kit::Palette::Cream.Faded(0.8f), false, false);
    Kit::Tint(Kit::Node(old, "Strike", Anchor::Center, {}, {70.f, 3.f}).AddComponent<UIImage>(),
              Kit::Palette::Cream.Faded(0.8f));
    button.oldPriceTextContainer = &old;
    old.SetActive(false);
    button.sparkles = &Sparkles(face, "Sparkles", 24);

    auto& control = place.AddComponent<Platform::Button>();
    control.targetGraphic = Platform::Handle<Platform::Graphic>(&square);
    control.onClick.AddListener([&button] {
        button.OnClick();
        if (!SoundManager::Exists()) return;
        (SoundManager::Instance()->*PowerUpOf(button.type).sound)();
    });
    return button;
}

void BuildPowerUpButtons(Object& row) {
    const std::pair<const char*, GameManager::PowerUpType> places[] = {
        {"HintHolder/PowerUpButton", GameManager::PowerUpType::hint},
        {"HintBoardHolder/PowerUpButton", GameManager::PowerUpType::hintBoard},
        {"HintWordHolder/PowerUpButton", GameManager::PowerUpType::hintWord}};
    for (const auto& [path, type] : places)
        if (Object* place = row.FindPath(path)) BuildPowerUpButton(*place, type);
}

WordPotFace BuildWordPotFace(Object& place) {
    Platform::Scrollbar& level = WordPotJar(place);
    return {level, Kit::Badge(place, "Count", "0", Palette::Orange, Anchor::BottomRight, 56.f)};
}

HiddenCoinsPotFace BuildHiddenCoinsPotFace(Object& place) {
    // The stack, its own gauge, over the count.
    Object& picture = Kit::Node(place, "Stack", Anchor::Top, {0.f, 4.f}, {120.f, 120.f});
    const StackLooks looks = CoinStackLooks(picture, -30.f, Kit::Palette::Cream.Faded(0.7f));
    Platform::Scrollbar& bar = looks.level;
    Object& amount = Kit::Node(place, "Amount", Anchor::Bottom, {0.f, -HiddenCoinsCountFoot}, {160.f, 40.f});
    return {looks.empty, looks.full, bar, Text(amount, "Text", "0/10", 30, Palette::White)};
}

BoardWordPotButton& BuildWordPotButton(Object& place) {
    HidePlaceholder(place);
    auto& pot = place.AddComponent<BoardWordPotButton>();
    pot.wordPotButtonObject = &place;
    Object& glow = Kit::Fill(place.CreateChild("Glow"), -36.f);
    Kit::Tint(glow.AddComponent<UIImage>("Sprites/Kit/glow"), Kit::Palette::Gold.Faded(0.85f));
    glow.SetActive(false);
    pot.wordPotIconGlow = &glow;
    const WordPotFace face = BuildWordPotFace(place);
    pot.wordPotIconSlider = &face.level;
    pot.wordPotBalanceText = &face.count;
    pot.wordPotBalanceBadge = face.count.GetObject().Parent();
    Object& video = Kit::Node(place, "VideoBadge", Anchor::TopLeft, {-14.f, 14.f}, {54.f, 54.f});
    Kit::Image(video, "Disc", "Sprites/Kit/disc", Palette::Violet).raycastTarget = false;
    // The Double's own mark: the badge offers the popup's Double.
    Kit::Fill(Kit::Image(video, "Icon", FlowLook::DoubleMark).GetObject(), 12.f);
    video.SetActive(false);
    pot.wordPotDoubleWithAdsIcon = &video;
    Object& multiplier = Kit::Node(place, "Multiplier", Anchor::TopRight, {16.f, 16.f}, {66.f, 66.f});
    pot.wordPotCoinsDoubledIcon = &multiplier.AddComponent<UIImage>("Sprites/img_multiplier_x2");
    pot.wordPotCoinsDoubledIcon->preserveAspect = true;
    multiplier.SetActive(false);
    pot.potFullParticles = &Sparkles(place, "FullParticles", 30);
    TapOpens(place, UIScreenController::potPopUp);
    return pot;
}

BoardHiddenCoinPotButton& BuildHiddenCoinsPotButton(Object& place) {
    HidePlaceholder(place);
    auto& pot = place.AddComponent<BoardHiddenCoinPotButton>();
    pot.hiddenCoinPotObject = &place;
    const HiddenCoinsPotFace face = BuildHiddenCoinsPotFace(place);
    pot.hiddenCoinPotPanelEmpty = &face.empty;
    pot.hiddenCoinPotPanelFull = &face.full;
    pot.hiddenCoinPotIconSlider = &face.bar;
    pot.hiddenCoinPotBalanceText = &face.amount;
    TapOpens(place, UIScreenController::hiddenCoinsPopUp);
    return pot;
}

void BuildPotPopups(Object& parent, Object& screens) {
    if (auto* pot = screens.GetComponentInChildren<BoardWordPotButton>(true)) BuildWordPotPopup(parent, *pot);
    if (auto* pot = screens.GetComponentInChildren<BoardHiddenCoinPotButton>(true))
        BuildHiddenCoinsPopup(parent, *pot);
}

} // namespace Morvane::Zandrel
