#include "scenes/HourlyLook.h"

#include "game/GameManager.h"
#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/LevelCompleteScreenThemeManager.h"
#include "puzzle/model/Pack.h"
#include "scenes/FlowLookParts.h"
#include "scenes/Kit.h"
#include "screens/MainHourlyPuzzleButton.h"
#include "screens/UIScreenHourlyCompleteOverlay.h"
#include "services/ads/VideoAdsButton.h"

namespace Morvane::Zandrel {

namespace {

using namespace FlowLook::Names;

using FlowLook::Text;
constexpr float kBarWidth = 860.f;
// Without a loaded hourly pack the day card shows this many amounts.
constexpr int kDefaultPuzzles = 10;
constexpr float kChipHeight = 50.f;
// The hourly screens' titles: the level-complete screen's navy reads weakly on the violet ground.
constexpr Kit::ThemeColor kTitleColor{&ThemeManagerThemeItemScriptable::hourlyCompleteScreenLevelTextColor,
                                      Palette::Cream.fallback};

// Every amount stands on a chip under its step of the bar: one still to win, dark, on a light chip; one won,
// light, on a violet chip, so the won steps read as done rather than as chips gone missing.
class ChipUnderAmount : public Platform::Component {
public:
    Handle<UIText> text;
    Handle<UIImage> chip;
    void LateUpdate() override {
        const UIText* amount = text.Get();
        UIImage* under = chip.Get();
        if (!amount || !under) return;
        const glm::vec4 c = amount->color;
        const bool dark = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b < 0.5f;
        const bool wanted = amount->GetObject().ActiveInHierarchy() && !amount->Text().empty();
        Object& object = under->GetObject();
        if (object.ActiveSelf() != wanted) object.SetActive(wanted);
        under->color = dark ? glm::vec4(Palette::Cream) : glm::vec4(Palette::Violet);
    }
};

// As many amounts as the hourly pack has puzzles: never more texts than puzzles.
int PuzzleCount() {
    if (GameManager::Exists())
        if (const Pack* pack = GameManager::Instance()->GetPackInfo(GameManager::HOURLY_PACK_ID))
            return static_cast<int>(pack->GetLevels().size());
    return kDefaultPuzzles;
}

void Header(Object& root, UIScreenHourlyCompleteOverlay& screen) {
    screen.puzzleTitleText = H(FlowLook::CompleteHeading(root, "PuzzleTitle", 250.f));
    screen.rewardIcon =
        H(Icon(root, "RewardIcon", "Sprites/img_coins_many_1", Anchor::Center, {0.f, 230.f}, {380.f, 320.f}));
    auto& amount =
        Text(root, "RewardAmount", 96, Palette::White, Anchor::Center, {0.f, 20.f}, {600.f, 120.f});
    screen.rewardAmountText = H(amount);
}

// The day's progress: caption, bar with sparkles, and each puzzle's coins under its step of the bar.
void DayCard(Object& root, UIScreenHourlyCompleteOverlay& screen) {
    Object& card = FlowLook::Card(root, "DayCard", Anchor::Center, {0.f, -240.f}, {960.f, 300.f});
    screen.sliderPuzzleCurrentText = H(Text(card, "Caption", 50, kTitleColor, Anchor::TopLeft, {50.f, -26.f},
                                            {700.f, 76.f}, Platform::TextAnchor::MiddleLeft));
    Icon(card, "Coin", "Sprites/img_coin", Anchor::TopRight, {-50.f, -30.f}, {70.f, 70.f});
    auto& bar = Kit::Bar(card, "DayBar", FlowLook::CardTrack, Palette::Gold);
    Kit::Place(bar.GetObject(), Anchor::Center, {0.f, -10.f}, {kBarWidth, 56.f});
    screen.dailyRewardSlider = H(bar);
    // The theme takes the parts whose colours it holds as the look shows them.
    auto& theme = root.AddComponent<LevelCompleteScreenThemeManager>();
    theme.screenType = ThemeManagerController::ThemeItem::HourlyCompleteScreen;
    theme.screenCompleteScreenSliderFullBackground = bar.GetObject().Find("Fill")->GetComponent<UIImage>();
    theme.screenCompleteScreenSliderEmptyBackground = bar.GetObject().GetComponent<UIImage>();
    theme.screenCompleteScreenLevelText = screen.puzzleTitleText;
    if (Object* complete = root.Find("txt_ui_level_complete"))
        theme.screenCompleteScreenCompleteText = complete->GetComponent<UIText>();
    screen.dailyRewardSliderParticleSystem =
        H(FlowLook::BarSparkles(bar, "Sparkles", Palette::Gold, 24, 0.8f, 260.f));

    const int count = std::max(1, PuzzleCount());
    const float step = kBarWidth / static_cast<float>(count);
    // The bar in one step per puzzle, so each amount reads as its step's.
    for (int i = 1; i < count; ++i)
        Kit::Place(
            Kit::Panel(bar.GetObject(), "Step" + std::to_string(i), Palette::White.Faded(0.45f), 2.f, false)
                .GetObject(),
            Anchor::Left, {step * static_cast<float>(i) - 2.f, 0.f}, {4.f, 56.f});
    Object& amounts = Kit::Node(card, "Amounts", Anchor::Bottom, {0.f, 24.f}, {kBarWidth, 60.f});
    for (int i = 0; i < count; ++i) {
        const float x = -kBarWidth / 2.f + step * (static_cast<float>(i) + 0.5f);
        const std::string name = "Amount" + std::to_string(i);
        auto& chip = FlowLook::Layer(amounts, name + "Chip", "bar_base", Palette::Cream);
        Kit::Place(chip.GetObject(), Anchor::Center, {x, 0.f}, {std::min(step - 16.f, 90.f), kChipHeight});
        auto& text = Text(amounts, name.c_str(), 36, Palette::White, Anchor::Center, {x, 2.f}, {step, 60.f});
        auto& follows = text.GetObject().AddComponent<ChipUnderAmount>();
        follows.text = H(text);
        follows.chip = H(chip);
        screen.hourlyCoinsRewardAmount.push_back(H(text));
    }

    // The card pops in once the screen is up, and its end starts the chain.
    auto& animation = card.AddComponent<Platform::PanelAnimation>();
    animation.showStyle = {true, true, std::nullopt, 0.35f, 0.1f, Platform::Ease::OutBack};
    animation.showFinished.Bind([&screen] { screen.OnDaySliderInAnimationFinished(); });
}

} // namespace

Object& BuildHourlyCompleteScreen(Object& parent) {
    Object& root = Kit::Fill(parent.CreateChild("UIScreenHourlyCompleteOverlay"));
    auto& screen = root.AddComponent<UIScreenHourlyCompleteOverlay>();
    screen.id = "hourly";
    FlowLook::ClearsBannersOnShow(root);
    Kit::FollowTheme(root, [&screen] { screen.RecolourAmounts(); });
    auto& animation = root.AddComponent<Platform::PanelAnimation>();

    Header(root, screen);
    DayCard(root, screen);
    Object& day = *root.Find("DayCard");
    auto* dayAnimation = day.GetComponent<Platform::PanelAnimation>();
    animation.showStarted.Bind([dayAnimation] { dayAnimation->Show(); });
    animation.hideStarted.Bind([&screen] { screen.OnOutAnimationStarted(); });
    auto& encourage =
        Text(root, "Encourage", 50, Palette::White, Anchor::Center, {0.f, -480.f}, {960.f, 140.f});
    screen.hourlyEncourageText = H(encourage);
    const auto closing = FlowLook::ClosingButtons(root, "Double", VideoAdsButton::Hourly);
    screen.adsButton = H(closing.twice);
    screen.panelContinue = H(closing.next);
    // On a tall phone, as on the level-complete screen, the day's card, its message and the buttons move down
    // with the screen's foot as one block, and the title rises with its top as much: the coins, staying put,
    // gain as much room over them as under them.
    for (Object* part : {&day, &encourage.GetObject(), &closing.twice, &closing.next})
        Kit::GrowOnTallScreens(*part, 0.f, -0.5f);
    return root;
}

Platform::Button& BuildHourlyPillLook(Object& parent) {
    auto& button = Kit::Button(parent, "HourlyButton", "", Palette::Cream, Palette::Navy, 50);
    Object& object = button.GetObject();
    Kit::Place(object, Anchor::Center, HourlyPillCentre, HourlyPillSize);
    Kit::SpreadOnTallScreens(object);
    // Room for the clock on the left and the video mark on the right. The clock stands just before the
    // caption's letters, so a long title shrinks before it closes on the clock.
    constexpr float Edge = 36.f, ClockSide = 80.f, MarkSide = 90.f, MarkEdge = 26.f;
    constexpr float MarkRoom = MarkSide + MarkEdge;
    auto& caption = *object.Find("Caption")->GetComponent<UIText>();
    caption.GetObject().sizeDelta = {-(Edge + ClockSide * (1.f + Kit::IconGapShare) + MarkRoom), -24.f};
    Kit::IconBeforeCaption(Icon(object, "Clock", "Sprites/icon_clock", Anchor::Center, {0.f, 6.f},
                                glm::vec2(ClockSide), Palette::Violet)
                               .GetObject(),
                           caption, MarkRoom);
    Object& mark = Kit::Node(object, "AdsIcon", Anchor::Right, {-MarkEdge, 6.f}, glm::vec2(MarkSide));
    Kit::Tint(mark.AddComponent<UIImage>("Sprites/Kit/circle"), Palette::Violet);
    mark.GetComponent<UIImage>()->raycastTarget = false;
    Icon(mark, "Video", "Sprites/icon_video", Anchor::Center, {0.f, 0.f}, {56.f, 56.f});
    mark.SetActive(false);
    return button;
}

Object& BuildHourlyPuzzleButton(Object& parent) {
    auto& button = BuildHourlyPillLook(parent);
    Object& object = button.GetObject();
    auto& text = *object.Find("Caption")->GetComponent<UIText>();
    Object& mark = *object.Find("AdsIcon");

    auto& hourly = object.AddComponent<MainHourlyPuzzleButton>();
    hourly.timeText = H(text);
    hourly.adsIcon = H(mark);
    hourly.button = H(button);
    Handle<MainHourlyPuzzleButton> self(&hourly);
    button.onClick.AddListener([self] {
        if (MainHourlyPuzzleButton* h = self.Get()) h->OnHourlyPuzzleButtonClicked();
    });
    return object;
}

} // namespace Morvane::Zandrel
