#include "scenes/CompleteScreenLook.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/LevelCompleteScreenThemeManager.h"
#include "scenes/FlowLookParts.h"
#include "scenes/Kit.h"
#include "scenes/StoreLooks.h"
#include "screens/UIScreenCompleteOverlay.h"
#include "services/ads/VideoAdsButton.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <vector>

namespace Morvane::Zandrel {

namespace {

using namespace FlowLook::Names;

// When the show animation starts, the chain waits this long before the bar fills, and the carats
// counter runs this long.
constexpr float kChainDelay = 0.45f;
constexpr float kCaratsCount = 1.0f;

// The pack reward: amount and coins side by side. Twice this in the screen's centre (the reward's own
// move) keeps clear of the gem above and the pack's card below; the card holds it at 0.8 in the room past
// its bar's end, so the amount it keeps after paying stands clear of the bar and of the count over it.
constexpr glm::vec2 kRewardSize{240.f, 100.f};
constexpr float kPackChestRoom = 254.f;
constexpr float kRewardInCard = -kPackChestRoom / 2.f;
// The coins' middle in the screen's centre, from the pair's.
constexpr float kRewardCoinsX = kRewardSize.x - kRewardSize.y;
// The column from the gem down, with room around the screen's centre for the reward.
constexpr float kGemY = 262.f;
constexpr float kPackCardY = -225.f;
constexpr float kCardsY = -505.f;
constexpr float kClosingY = -780.f;
// On a tall phone the pack's card, the cards and the buttons move down with the screen's foot (by half the
// extra height) as one block, keeping their room to it and to each other. The title rises with the screen's
// top as much, so the gem, staying put, gains as much room over it as under it.
constexpr float kFootShare = 0.5f;
// The jewels stage's packs, one over the other, each this far from the screen's middle: together they take
// the screen's height between the coin pill and the foot, as the column of the stages before does. On a tall
// phone each card takes a share of the extra height and stands further out by another.
constexpr float kJewelsSideY = 400.f;
constexpr glm::vec2 kJewelsCard{970.f, 640.f};
constexpr float kJewelsGrow = 0.3f, kJewelsMove = 0.2f;
// The reward's dim over the screen, which the packs' ground repeats.
constexpr float kRewardDim = 0.78f;
constexpr float kCardHeight = 280.f;
// The carats and pot cards stand over Double and Continue, column for column, and the pack card spans both.
constexpr float kCardOffset = FlowLook::PairX;
constexpr float kSmallCardWidth = FlowLook::PairButton.x;
constexpr float kRowWidth = 2.f * kCardOffset + kSmallCardWidth;

using FlowLook::Text;
constexpr Kit::ThemeColor kCardTrack = FlowLook::CardTrack;

// The pack's count reads the levels its bar shows: the bar fills from empty as the screen opens, and a count
// already at its end would stand over a bar that says less.
class CountFollowsBar : public Platform::Cloneable<CountFollowsBar> {
public:
    Handle<Platform::Slider> bar;
    Handle<UIText> count;

    void LateUpdate() override {
        const Platform::Slider* shown = bar.Get();
        UIText* text = count.Get();
        if (!shown || !text) return;
        // A level counts once the bar reaches it.
        const int levels = static_cast<int>(std::floor(shown->Value()));
        std::string reading = fmt::format("{}/{}", levels, static_cast<int>(shown->MaxValue()));
        if (text->Text() != reading) text->SetText(std::move(reading));
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        bar = map.Map(bar);
        count = map.Map(count);
    }
};

// While the pack's reward stands over the dim, the pack it pays for stands there with it: its gem over the
// coins and its card (name, full count, gold bar) under them say what the coins are for.
class RisesWithReward : public Platform::Cloneable<RisesWithReward> {
public:
    Handle<Object> reward;
    std::vector<Handle<Object>> parts;

    void LateUpdate() override {
        const Object* lifted = reward.Get();
        if (!lifted) return;
        const std::optional<int> layer = lifted->SortingLayer();
        for (const auto& handle : parts)
            if (Object* part = handle.Get(); part && part->SortingLayer() != layer)
                part->SetSortingLayer(layer);
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        reward = map.Map(reward);
        for (auto& handle : parts)
            handle = map.Map(handle);
    }
};

// What a card shows only while it is lifted over the dim: a see-through card stands on the ground it has
// under it, not on the dim.
class ShownWhenLifted : public Platform::Cloneable<ShownWhenLifted> {
public:
    Handle<Object> part;

    void LateUpdate() override {
        const bool lifted = GetObject().SortingLayer().has_value();
        if (Object* shown = part.Get(); shown && shown->ActiveSelf() != lifted) shown->SetActive(lifted);
    }
    void RemapReferences(const Platform::CloneMap& map) override { part = map.Map(part); }
};

// What a reward leaves under its dim steps back as a whole: the dim darkens the title's white line but would
// leave its navy line as it was, and would turn the gem a black diamond. Under the pack's glow, lifted over
// the dim with the pack, the title goes altogether, as the glow would light its ghost.
class FadesUnderDim : public Platform::Cloneable<FadesUnderDim> {
public:
    Handle<UIImage> dim;
    Handle<Object> glow;
    std::vector<Handle<Platform::CanvasGroup>> groups;
    std::vector<Handle<Platform::CanvasGroup>> underGlow;

    void LateUpdate() override {
        const UIImage* shown = dim.Get();
        const float dimmed = shown && shown->GetObject().ActiveInHierarchy() ? shown->color.a : 0.f;
        // A part lifted over the dim with a reward stays as it is.
        for (const auto& handle : groups)
            if (Platform::CanvasGroup* group = handle.Get())
                group->alpha = group->GetObject().SortingLayer() ? 1.f : 1.f - dimmed;
        const Object* lit = glow.Get();
        const float covered =
            lit && lit->SortingLayer() ? std::max(0.f, 1.f - dimmed / kRewardDim) : 1.f - dimmed;
        for (const auto& handle : underGlow)
            if (Platform::CanvasGroup* group = handle.Get()) group->alpha = covered;
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        dim = map.Map(dim);
        glow = map.Map(glow);
        for (auto* list : {&groups, &underGlow})
            for (auto& handle : *list)
                handle = map.Map(handle);
    }
};

// A reward's burst: stars that shrink away. A colour that fades over the reward's dim turns murky (gold
// goes olive) and reads as smudges.
Platform::ParticleSystem& Stars(Object& parent, const char* name, Kit::ThemeColor color, int count,
                                float duration, float speed) {
    auto& stars = FlowLook::Sparkles(parent, name, color, count, duration, speed);
    stars.sprite = "Sprites/icon_star";
    stars.startSize = {12.f, 26.f};
    stars.endColor = stars.startColor;
    stars.endSize = 0.f;
    return stars;
}

// Stars that fan out to the left of where they start, from up and left to a little down, none going
// further than `reach`, and most of them well away from it.
Platform::ParticleSystem& FanOut(Platform::ParticleSystem& stars, float reach) {
    stars.direction = 165.f;
    stars.spread = 45.f;
    const float fastest = reach / stars.lifetime.y;
    stars.speed = {0.5f * fastest, fastest};
    return stars;
}

Object& Card(Object& parent, const char* name, glm::vec2 offset, glm::vec2 size) {
    Object& card = FlowLook::Card(parent, name, Anchor::Center, offset, size);
    auto& ground = FlowLook::Layer(card, "Ground", "flat", Palette::Teal, 44.f);
    ground.GetObject().SetAsFirstSibling();
    ground.GetObject().SetActive(false);
    card.AddComponent<ShownWhenLifted>().part = H(ground.GetObject());
    return card;
}

// A green tick on a disc: the pack is done.
Object& DoneTick(Object& parent, Anchor anchor, glm::vec2 offset) {
    Object& done = Kit::Node(parent, "Done", anchor, offset, {100.f, 100.f});
    done.pivot = {0.5f, 0.5f};
    Kit::Image(done, "Disc", "Sprites/Kit/disc", Palette::Green).raycastTarget = false;
    Icon(done, "Tick", "Sprites/icon_check", Anchor::Center, {}, {60.f, 60.f});
    return done;
}

// A pack's gem with its dark setting behind, shown while the gem's colour is near the ground's (Harbor's
// teal on the teal ground): the setting is the gem's outline, a little wider. A dark edge reads as the
// gem's own, where a light one over the pale halo left the gem reading as a hole of the ground's colour.
UIImage& PackGem(Object& parent, const char* name, Anchor anchor, glm::vec2 offset, glm::vec2 size) {
    auto& rim = Icon(parent, (std::string(name) + "Rim").c_str(), "Sprites/img_gem_rim", anchor, offset, size,
                     Palette::Navy);
    rim.SetEnabled(false);
    auto& gem = Icon(parent, name, "Sprites/img_gem", anchor, offset, size);
    FlowLook::RimOnLikeGround(gem, rim);
    return gem;
}

// Rays, title, gem: the top half.
void Header(Object& root, UIScreenCompleteOverlay& screen) {
    screen.categoryLevelText = H(FlowLook::CompleteHeading(root, "LevelTitle", kGemY));
    // A pale halo behind the gem: a pack's gem in a colour near the ground's (Harbor's teal) stays apart.
    Icon(root, "PackGemHalo", "Sprites/Kit/glow", Anchor::Center, {0.f, kGemY}, {640.f, 640.f},
         Palette::Cream);
    screen.jewelBackgroundSliderIcon =
        H(PackGem(root, "PackGem", Anchor::Center, {0.f, kGemY}, {420.f, 376.f}));
}

// The pack's name, count, bar and reward chest.
void PackCard(Object& root, UIScreenCompleteOverlay& screen) {
    Object& card = Card(root, "PackCard", {0.f, kPackCardY}, {kRowWidth, 210.f});
    screen.jewelCategorySliderIcon = H(Icon(card, "CategoryIcon", "Sprites/CategoryImages/hourly",
                                            Anchor::TopLeft, {36.f, -24.f}, {70.f, 70.f}));
    screen.jewelSliderText = H(Text(card, "PackName", 50, Palette::Navy, Anchor::TopLeft, {120.f, -22.f},
                                    {410.f, 76.f}, Platform::TextAnchor::MiddleLeft));
    // The count ends over the bar's end, leaving the room past it to the reward.
    screen.levelRewardSliderText =
        H(Text(card, "PackCount", 48, Palette::Navy, Anchor::TopRight, {-kPackChestRoom, -22.f},
               {180.f, 76.f}, Platform::TextAnchor::MiddleRight));
    auto& bar = Kit::Bar(card, "PackBar", kCardTrack, Palette::Gold);
    // The bar runs from the card's inset up to the room its reward chest keeps at the end.
    constexpr float BarInset = 36.f;
    Kit::Place(bar.GetObject(), Anchor::BottomLeft, {BarInset, 34.f},
               {kRowWidth - BarInset - kPackChestRoom, 56.f});
    screen.levelRewardSlider = H(bar);
    auto& follows = card.AddComponent<CountFollowsBar>();
    follows.bar = H(bar);
    follows.count = screen.levelRewardSliderText;
    screen.levelRewardSliderParticleSystem =
        H(FlowLook::BarSparkles(bar, "Sparkles", Palette::Gold, 24, 0.8f, 260.f));
    // The theme takes the parts whose colours it holds as the look shows them.
    auto& theme = root.AddComponent<LevelCompleteScreenThemeManager>();
    theme.screenType = ThemeManagerController::ThemeItem::LevelCompleteScreen;
    theme.screenCompleteScreenReward.push_back(screen.levelRewardSliderText);
    theme.screenCompleteScreenSliderFullBackground = bar.GetObject().Find("Fill")->GetComponent<UIImage>();
    theme.screenCompleteScreenSliderEmptyBackground = bar.GetObject().GetComponent<UIImage>();
    theme.screenCompleteScreenReward.push_back(screen.jewelSliderText);
    theme.screenCompleteScreenLevelText = screen.categoryLevelText;
    if (Object* complete = root.Find("txt_ui_level_complete"))
        theme.screenCompleteScreenCompleteText = complete->GetComponent<UIText>();

    // The amount with the coins beside it, centred on the node: the reward's move to the screen centre places
    // the pair's middle there, in the room kept between the gem and this card. In the card the pair stands
    // in the room past the bar's end, the amount (hidden until the reward opens) before the coins, and after
    // the reward under the packs' panel.
    Object& chest = Kit::Node(card, "PackReward", Anchor::Right, {kRewardInCard, 0.f}, kRewardSize);
    chest.pivot = {0.5f, 0.5f};
    chest.localScale = {0.8f, 0.8f};
    Object& coins = Kit::Node(chest, "Coins", Anchor::Right, {}, {kRewardSize.y, kRewardSize.y});
    Kit::Image(coins, "Image", "Sprites/img_coins_many_3").raycastTarget = false;
    screen.levelRewardCoinsLock = H(Icon(coins, "Lock", "Sprites/icon_lock", Anchor::BottomRight, {6.f, -6.f},
                                         {52.f, 52.f}, Palette::Navy));
    auto& amount =
        Text(chest, "Amount", 56, Palette::White, Anchor::Left, {},
             {kRewardSize.x - kRewardSize.y - 24.f, kRewardSize.y}, Platform::TextAnchor::MiddleRight);
    screen.levelRewardCoinsAmountText = H(amount);
    // From the coins, towards the amount.
    const glm::vec2 fromCoins{(kRewardSize.x - kRewardSize.y) / 2.f, 0.f};
    // Behind the coins and the amount: the stars fly over to the amount, which stays readable over them.
    screen.levelRewardParticlesUnlock = H(Stars(chest, "Unlock", Palette::Gold, 24, 0.8f, 140.f));
    screen.levelRewardParticlesUnlock->GetObject().anchoredPosition = fromCoins;
    screen.levelRewardParticlesUnlock->GetObject().SetAsFirstSibling();
    // From behind the coins, so the burst opens round them rather than as a clump over the amount.
    auto& fireworks = Stars(chest, "Fireworks", Palette::Cream, 48, 1.2f, 520.f);
    fireworks.GetObject().anchoredPosition = fromCoins;
    fireworks.GetObject().SetAsFirstSibling();
    screen.levelRewardParticlesFireworks = H(fireworks);
    screen.levelRewardCoinsIcon = H(chest);
    // While the chest stands in the screen's centre, its place in the card says the pack is done.
    Object& done =
        DoneTick(card, Anchor::Center, {kRowWidth / 2.f + kRewardInCard + kRewardCoinsX * 0.4f, 0.f});
    done.SetActive(false);
    card.AddComponent<ShownWhenLifted>().part = H(done);
}

// Carats with the next meta reward.
void CaratCard(Object& row, UIScreenCompleteOverlay& screen) {
    Object& root = *row.Parent();
    Object& card = Card(row, "CaratCard", {-kCardOffset, 0.f}, {kSmallCardWidth, kCardHeight});
    Icon(card, "Gem", "Sprites/img_gem_carat", Anchor::TopLeft, {60.f, -32.f}, {110.f, 96.f});
    screen.metaPointsBalanceText = H(Text(card, "Balance", 66, Palette::Navy, Anchor::TopLeft, {180.f, -32.f},
                                          {220.f, 96.f}, Platform::TextAnchor::MiddleLeft));
    auto& bar = FlowLook::FillBar(card, "Progress", kCardTrack, Palette::Cream);
    // Two columns: the bar over the carats it needs, and past the bar's end the reward over its amount.
    constexpr float Row = 16.f, RowHeight = 56.f, Column = 116.f, ColumnInset = 6.f, Chest = 84.f;
    Kit::Place(bar.GetObject(), Anchor::Bottom, {-40.f, 88.f}, {300.f, 40.f});
    screen.metaRewardSlider = H(bar);
    screen.metaRewardLabelClosedText =
        H(Text(card, "Needed", 38, Palette::Navy, Anchor::Bottom, {-40.f, Row}, {300.f, RowHeight}));
    // Centred on its pivot: the unlock's sparkles end their move in the chest's middle, not at its corner
    // over the amount.
    const glm::vec2 chestAt{-ColumnInset - Column / 2.f, Row + RowHeight + Chest / 2.f};
    const auto chest = [&card, chestAt](const char* name) -> Object& {
        Object& node = Kit::Node(card, name, Anchor::BottomRight, chestAt, {Chest, Chest});
        node.pivot = {0.5f, 0.5f};
        return node;
    };
    Object& closed = chest("ChestClosed");
    Kit::Image(closed, "Image", "Sprites/img_gift_normal").raycastTarget = false;
    Object& open = chest("ChestOpen");
    Kit::Image(open, "Image", "Sprites/img_coins_many_2").raycastTarget = false;
    screen.metaRewardCoinsClosedIcon = H(closed);
    screen.metaRewardCoinsOpenIcon = H(open);
    // Navy like the carats beside it; the unlock's stars keep clear of it.
    screen.metaRewardCoinsAmountText = H(Text(card, "Reward", 44, Palette::Navy, Anchor::BottomRight,
                                              {-ColumnInset, Row}, {Column, RowHeight}));
    // The chest stands in the card's corner, over its amount: its stars fan out over the card away from
    // both, no further than the room over the chest, so they end short of the card's edges (its top the
    // nearest on their way). In the screen's centre the card is nearly as wide as a phone, whose side would
    // cut off a star flying past it.
    constexpr float Reach = kCardHeight - Row - RowHeight - Chest / 2.f;
    auto& unlock = FanOut(Stars(open, "Unlock", Palette::Gold, 24, 0.8f, 0.f), Reach);
    // From beside the chest into it, the sparkles drifting with it.
    unlock.GetObject().anchoredPosition = {-Chest / 2.f, 0.f};
    screen.metaRewardParticlesUnlock = H(unlock);
    auto& fireworks = FanOut(Stars(open, "Fireworks", Palette::Cream, 48, 0.8f, 0.f), Reach);
    fireworks.GetObject().SetAsFirstSibling();
    screen.metaRewardParticlesFireworks = H(fireworks);
    screen.metaRewardPanel = H(card);
    if (auto* theme = root.GetComponent<LevelCompleteScreenThemeManager>()) {
        theme->screenCompleteScreenCarats.push_back(screen.metaPointsBalanceText);
        theme->screenCompleteScreenCarats.push_back(screen.metaRewardLabelClosedText);
        theme->screenCompleteScreenCarats.push_back(screen.metaRewardCoinsAmountText);
    }
}

// The word pot of the board.
void PotCard(Object& row, UIScreenCompleteOverlay& screen) {
    Object& root = *row.Parent();
    Object& card = Card(row, "BonusCard", {kCardOffset, 0.f}, {kSmallCardWidth, kCardHeight});
    auto& glow =
        Icon(card, "Glow", "Sprites/Kit/glow", Anchor::TopLeft, {10.f, -4.f}, {190.f, 190.f}, Palette::Gold);
    screen.potRewardIconGlow = H(glow.GetObject());
    Object& jar = Kit::Node(card, "Jar", Anchor::TopLeft, {45.f, -24.f}, {120.f, 150.f});
    Kit::Image(jar, "Image", "Sprites/img_pot_empty").raycastTarget = false;
    // The pot's gauge is the jar's contents: a bar beside the amount would read as its underline.
    screen.potIconSlider = H(EconomyLook::JarLevel(jar, Palette::Gold));
    // The words' count is the same figure as the amount beside the jar: kept, not shown twice.
    auto& count = Kit::Label(jar, "Count", "", 40);
    count.GetObject().SetActive(false);
    screen.potWordsFoundText = H(count);
    screen.potRewardCoinsDoubledIcon = H(Icon(jar, "Multiplier", "Sprites/img_multiplier_x2",
                                              Anchor::BottomRight, {30.f, -16.f}, {84.f, 84.f}));
    screen.potRewardAmountText = H(Text(card, "Amount", 76, Palette::White, Anchor::TopRight, {-30.f, -44.f},
                                        {220.f, 110.f}, Platform::TextAnchor::MiddleCenter));
    auto& caption = FlowLook::Localized(card, "txt_ui_bonus_words", 40, Palette::Navy);
    Kit::Place(caption.GetObject(), Anchor::Bottom, {0.f, 24.f}, {400.f, 60.f});
    screen.potWordsObject = H(card);
    if (auto* theme = root.GetComponent<LevelCompleteScreenThemeManager>())
        theme->screenCompleteScreenPot.push_back(screen.potRewardAmountText);
}

// The centre of a reward: the dimming layer and the collect-or-double choice over it.
void RewardCentre(Object& root, UIScreenCompleteOverlay& screen) {
    // Wider and taller than any window shape; its middle is the coin-fly origin, so the paid coins leave
    // from the reward's coins instead of over its amount.
    Object& dim = Kit::Node(root, "RewardBackground", Anchor::Center, {kRewardCoinsX, 0.f}, {8000.f, 8000.f});
    auto& image = dim.AddComponent<UIImage>();
    Kit::Tint(image, Kit::Palette::Navy.Faded(0.f));
    dim.SetActive(false);
    screen.backgroundImageReward = H(image);

    Object& choice = Kit::Node(root, "RewardChoice", Anchor::Bottom, {0.f, 150.f}, {1000.f, 160.f});
    auto& collect = FlowLook::ThemeAs(FlowLook::CaptionButton(choice, "Collect", "txt_ui_collect",
                                                              Palette::Green, nullptr, FlowLook::PairCaption),
                                      ThemeManagerController::ThemeItem::ButtonPositive, "txt_ui_collect");
    Kit::Place(collect.GetObject(), Anchor::Center, {FlowLook::PairX, 0.f}, FlowLook::PairButton);
    collect.onClick.AddListener([&screen] { screen.OnCollectRewardsClicked(); });
    FlowLook::VideoDouble(choice, "Double", VideoAdsButton::LevelCompleteReward, {-FlowLook::PairX, 0.f});
    Kit::OneCaptionSize(choice);
    choice.SetActive(false);
    screen.backgroundDoubleButtonsRewardPanel = H(choice);
}

// The completed pack over the next one, after a pack completion: the completed one ticked off, the next one
// lit, on a ground that hides the screen under it. The ground is the reward's dim over the screen's teal, so
// the balance's pill keeps its shade on it. The ground fades in while the packs pop; the ground's fade is the
// panel's animation, which ends the stage.
void Jewels(Object& root, UIScreenCompleteOverlay& screen) {
    Object& panel = Kit::Fill(root.CreateChild("Jewels"));
    Kit::Tint(panel.AddComponent<UIImage>(), Palette::Teal);
    Kit::Image(panel, "Dim", "", Palette::Navy.Faded(kRewardDim)).raycastTarget = false;
    FlowLook::Rays(panel, 0.f, 1500.f, 0.08f);
    Object& pair = Kit::Fill(panel.CreateChild("Pair"));
    auto& pop = pair.AddComponent<Platform::PanelAnimation>();
    pop.showStyle = {false, true, std::nullopt, 0.6f, 0.f, Platform::Ease::OutBack};
    auto& animation = panel.AddComponent<Platform::PanelAnimation>();
    animation.showStyle = {true, false, std::nullopt, 0.6f, 0.f, Platform::Ease::OutQuad};
    animation.showStarted.Bind([popping = H(pop)] {
        if (Platform::PanelAnimation* shown = popping.Get()) shown->Show();
    });
    animation.showFinished.Bind([&screen] { screen.OnJewelsAnimationFinished(); });
    // From the completed pack down to the next.
    Icon(pair, "Arrow", "Sprites/icon_down", Anchor::Center, {}, {100.f, 100.f});
    auto side = [&pair](const char* name, float y, Handle<UIImage>& gem, Handle<UIImage>& category,
                        Handle<UIText>& title, Handle<UIText>& levels) -> Object& {
        Object& card = Kit::Node(pair, name, Anchor::Center, {0.f, y}, kJewelsCard);
        FlowLook::Layer(card, "Background", "panel", Palette::Teal, 44.f);
        gem = H(PackGem(card, "Gem", Anchor::Left, {30.f, 0.f}, {470.f, 470.f}));
        // The name and levels in the room right of the gem, the category's picture over them, ending as far
        // from the card's right side as the gem's left corner stands from its left. A long name of two words
        // or more takes a second line, over its first, into the room under the picture.
        constexpr float Column = 400.f, ColumnX = -70.f, Category = 160.f, TitleFoot = -74.f,
                        TitleHeight = 140.f;
        category = H(Icon(card, "Category", "Sprites/CategoryImages/hourly", Anchor::Right,
                          {ColumnX - (Column - Category) / 2.f, 140.f}, {Category, Category}));
        title =
            H(Text(card, "Title", 72, Palette::White, Anchor::Right, {ColumnX, TitleFoot + TitleHeight / 2.f},
                   {Column, TitleHeight}, Platform::TextAnchor::LowerCenter));
        levels =
            H(Text(card, "Levels", 48, Palette::Cream, Anchor::Right, {ColumnX, -124.f}, {Column, 70.f}));
        Kit::GrowOnTallScreens(card, kJewelsGrow, y > 0.f ? kJewelsMove : -kJewelsMove);
        return card;
    };
    Object& old = side("Old", kJewelsSideY, screen.jewelOldIcon, screen.jewelOldCategoryIcon,
                       screen.jewelOldTitleText, screen.jewelOldLevelsText);
    side("New", -kJewelsSideY, screen.jewelNewIcon, screen.jewelNewCategoryIcon, screen.jewelNewTitleText,
         screen.jewelNewLevelsText);
    DoneTick(old, Anchor::TopRight, {-70.f, -70.f});
    panel.SetActive(false);
    screen.panelJewels = H(panel);
}

} // namespace

Object& BuildCompleteScreen(Object& parent) {
    Object& root = Kit::Fill(parent.CreateChild("UIScreenCompleteOverlay"));
    auto& screen = root.AddComponent<UIScreenCompleteOverlay>();
    screen.id = "complete";
    FlowLook::ClearsBannersOnShow(root);
    auto& animation = root.AddComponent<Platform::PanelAnimation>();
    animation.showStarted.Bind([&screen] {
        screen.CategoryAnimation(kChainDelay);
        screen.MetaPointsBalanceAnimation(kCaratsCount);
    });

    Header(root, screen);
    PackCard(root, screen);
    Object& cards = Kit::Node(root, "Cards", Anchor::Center, {0.f, kCardsY}, {kRowWidth, kCardHeight});
    CaratCard(cards, screen);
    PotCard(cards, screen);
    // The carats and the word pot side by side; while only one of them shows (meta rewards off, or the
    // pot's tutorial still to come) it stands in the row's middle instead of leaving half the row bare.
    if (Object* carats = screen.metaRewardPanel.Get(); carats && screen.potWordsObject.Get())
        FlowLook::CentreLoneOfPair(cards, {*carats, *screen.potWordsObject.Get()}, kCardOffset);

    const auto closing = FlowLook::ClosingButtons(root, "DoublePot", VideoAdsButton::PotLevelComplete);
    for (Object* button : {&closing.twice, &closing.next})
        button->anchoredPosition.y = kClosingY;
    screen.potAdsButton = H(closing.twice);
    screen.panelContinue = H(closing.next);
    // The block stands as near the foot as on the design's phone, so a stage without the buttons (while the
    // bars fill, while a reward flies) leaves no taller bare foot than there.
    for (Object* part : {root.Find("PackCard"), &cards, &closing.twice, &closing.next})
        if (part) Kit::GrowOnTallScreens(*part, 0.f, -kFootShare);

    RewardCentre(root, screen);
    auto& rises = root.AddComponent<RisesWithReward>();
    rises.reward = screen.levelRewardCoinsIcon;
    for (const char* part : {"PackGemHalo", "PackGemRim", "PackGem", "PackCard"})
        if (Object* found = root.Find(part)) rises.parts.push_back(H(*found));
    auto& fades = root.AddComponent<FadesUnderDim>();
    fades.dim = screen.backgroundImageReward;
    if (Object* glow = root.Find("PackGemHalo")) fades.glow = H(*glow);
    for (const char* line : {"LevelTitle", "txt_ui_level_complete"})
        if (Object* found = root.Find(line))
            fades.underGlow.push_back(H(found->AddComponent<Platform::CanvasGroup>()));
    for (const char* part : {"PackGemHalo", "PackGemRim", "PackGem"})
        if (Object* found = root.Find(part))
            fades.groups.push_back(H(found->AddComponent<Platform::CanvasGroup>()));
    Jewels(root, screen);
    return root;
}

} // namespace Morvane::Zandrel
