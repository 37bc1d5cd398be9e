#include "scenes/SidePanelLook.h"

#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/sidepanel/SideModal.h"
#include "popups/themes/GameScreenThemeManager.h"
#include "scenes/GameScreenLook.h"
#include "scenes/Kit.h"
#include "scenes/RewardLooks.h"
#include "screens/UIScreenGame.h"

namespace Morvane::Zandrel {

using Kit::Anchor;
using Platform::Handle;
using Platform::Object;
using Platform::UIImage;
using namespace PopupPieces;

namespace {

constexpr float Slot = 190.f;                   // one button with its timer
constexpr float ButtonsWidth = 3 * Slot + 50.f; // the strip that slides out
constexpr float StripHeight = 250.f;
constexpr glm::vec2 Tab{120.f, 170.f};
constexpr float RoundSide = 124.f;
// Beside the answer grid, where no finger traces, counted from the top edge as the grid is, so a banner or
// a tall screen leaves the two side by side.
constexpr float PanelTop = GameGridTop + GameGridHeight / 2.f - StripHeight / 2.f;

struct Item {
    Platform::Button& button;
    Platform::UIText& timer;
    Object& ready;
    Object& waiting;
};

// One of the three: a round button whose icon glows when ready and dims while waiting, its timer below. The
// game screen's theme colours its face, lip, glare and timer as a side-panel button.
Item BuildItem(Object& strip, SideModal& panel, const std::string& name, int index, const std::string& icon,
               GameScreenThemeManager& theme) {
    Object& group = Kit::Node(strip, name, Anchor::Left, {40.f + index * Slot, 0.f}, {Slot, StripHeight});
    const RoundParts parts = RoundPiece(group, "Button", icon, RoundSide);
    auto& button = parts.button;
    Kit::Tint(*parts.layers.shade, Kit::Palette::Navy.Faded(0.1f));
    Kit::Tint(parts.icon, Kit::Palette::Cream);
    Kit::Place(button.GetObject(), Anchor::Top, {0.f, -26.f}, button.GetObject().sizeDelta);
    // The themed icon is the ready one; a dimmed copy stands in while waiting.
    Object& ready = *button.GetObject().Find("Icon");
    Object& waiting = Kit::Fill(button.GetObject().CreateChild("Waiting"), RoundSide * 0.27f);
    waiting.anchoredPosition = ready.anchoredPosition;
    auto& dim = waiting.AddComponent<UIImage>(icon);
    dim.preserveAspect = true;
    dim.raycastTarget = false;
    Kit::Tint(dim, Kit::Palette::White.Faded(0.45f));
    waiting.SetActive(false);
    Object& timerHolder = Kit::Node(group, "Timer", Anchor::Bottom, {0.f, 22.f}, {Slot - 10.f, 64.f});
    auto& timer = Kit::Label(timerHolder, "Text", "", 40, Kit::Palette::Navy);
    timer.bestFit = true;
    timer.minSize = 24;
    theme.gameScreenSidePanelButtonBackground.emplace_back(parts.layers.base);
    theme.gameScreenSidePanelButtonLine.emplace_back(parts.layers.lip);
    theme.gameScreenSidePanelButtonGlare.emplace_back(parts.layers.glare);
    theme.gameScreenSidePanelButtonText.emplace_back(&timer);
    button.GetObject().AddComponent<SideModalButtonHold>().panel = Platform::Handle<SideModal>(&panel);
    return {button, timer, ready, waiting};
}

// A card back whose layers the game screen's theme colours as a piece of the side panel: face and glare
// as its ground, lip and shade as its line, entry by entry.
void PanelBack(Object& back, GameScreenThemeManager& theme) {
    const Kit::Layers layers =
        Kit::LayeredPiece(back, "popup", glm::vec4(64.f), glm::vec4(64.f / 400.f), true);
    theme.gameScreenSidePanelBackground.emplace_back(layers.base);
    theme.gameScreenSidePanelLine.emplace_back(layers.lip);
    theme.gameScreenSidePanelBackground.emplace_back(layers.glare);
    theme.gameScreenSidePanelLine.emplace_back(layers.shade);
}

void BuildStrip(Object& root, SideModal& panel, GameScreenThemeManager& theme) {
    Object& strip = Kit::Node(root, "Buttons", Anchor::Left, {0.f, 0.f}, {ButtonsWidth, StripHeight});
    panel.pnl_buttons = &strip;
    Object& back = Kit::Fill(strip.CreateChild("Back"));
    back.sizeDelta = {60.f, 0.f}; // the left rounding lies beyond the screen edge
    back.anchoredPosition = {-30.f, 0.f};
    PanelBack(back, theme);

    Handle<SideModal> self(&panel);
    const Item hourly = BuildItem(strip, panel, "Hourly", 0, "Sprites/icon_clock", theme);
    panel.hourlyButton = &hourly.button;
    panel.hourlyButtonTimer = &hourly.timer;
    panel.hourlyPuzzleIconEnabled = &hourly.ready;
    panel.hourlyPuzzleIconDisabled = &hourly.waiting;
    hourly.button.onClick.AddListener([self] {
        if (SideModal* p = self.Get()) p->OnHourlyPuzzleButtonClicked();
    });
    const Item reward = BuildItem(strip, panel, "Reward", 1, "Sprites/icon_gift", theme);
    panel.hourlyDailyRewardButton = &reward.button;
    panel.hourlyDailyRewardButtonTimer = &reward.timer;
    panel.hourlyDailyRewardIconEnabled = &reward.ready;
    panel.hourlyDailyRewardIconDisabled = &reward.waiting;
    reward.button.onClick.AddListener([self] {
        if (SideModal* p = self.Get()) p->OnHourlyDailyRewardButtonClicked();
    });
    const Item tournament = BuildItem(strip, panel, "Tournament", 2, "Sprites/icon_trophy", theme);
    panel.tournamentButton = &tournament.button;
    panel.tournamentButtonTimer = &tournament.timer;
    panel.tournamentIconEnabled = &tournament.ready;
    tournament.button.onClick.AddListener([self] {
        if (SideModal* p = self.Get()) p->OnTournamentButtonClicked();
    });
    // Without a tournament its place stays empty until one runs.
    tournament.button.GetObject().Parent()->SetActive(false);
}

void BuildTab(Object& root, SideModal& panel, GameScreenThemeManager& theme) {
    const SideTabLook look = BuildSideTabLook(root, theme);
    Object& tab = look.tab;
    Kit::Place(tab, Anchor::Right, {0.f, 0.f}, Tab);
    panel.arrow_icon = &look.arrow;
    auto& button = tab.AddComponent<Platform::Button>();
    button.targetGraphic = Handle<Platform::Graphic>(tab.Find("Back")->GetComponent<UIImage>());
    Handle<SideModal> self(&panel);
    button.onClick.AddListener([self] {
        if (SideModal* p = self.Get()) p->OnOpenCloseButtonClicked();
    });
    panel.alertIndicator = &look.badge;
}

} // namespace

SideTabLook BuildSideTabLook(Object& parent, GameScreenThemeManager& theme) {
    Object& tab = Kit::Node(parent, "Arrow", Anchor::Center, {}, Tab);
    Object& back = Kit::Fill(tab.CreateChild("Back"));
    back.sizeDelta = {60.f, 0.f}; // tucked under the strip on the left
    back.anchoredPosition = {-30.f, 0.f};
    PanelBack(back, theme);
    Object& arrowHolder = Kit::Node(tab, "Icon", Anchor::Center, {14.f, 0.f}, {64.f, 64.f});
    auto& arrow = arrowHolder.AddComponent<UIImage>("Sprites/icon_forward");
    arrow.preserveAspect = true;
    arrow.raycastTarget = false;
    Kit::Tint(arrow, Kit::Palette::Navy);
    theme.gameScreenSidePanelArrowIcon.emplace_back(&arrow);
    Object& badge =
        *Kit::Badge(tab, "Alert", "!", Kit::Palette::Orange, Anchor::TopRight, 56.f).GetObject().Parent();
    // Over the tab's corner, reaching only a little past its edge: the answer grid's rows pass beside it.
    badge.anchoredPosition = {-18.f, -10.f};
    badge.SetActive(false);
    return {tab, arrow, badge};
}

SideModal* BuildSidePanel(Object& screens) {
    UIScreenGame* game = screens.GetComponentInChildren<UIScreenGame>(true);
    if (!game) return nullptr;
    Object& screen = game->GetObject();
    // Closed, only the tab shows at the edge; open, the strip lies flush with it.
    Object& root = Kit::Node(screen, "SidePanel", Anchor::TopLeft, {-ButtonsWidth, -PanelTop},
                             {ButtonsWidth + Tab.x, StripHeight});
    auto& panel = root.AddComponent<SideModal>();
    panel.id = "sideModal";
    // The game screen's theme colours the panel's ground, line and arrow.
    auto* theme = screen.GetComponent<GameScreenThemeManager>();
    if (!theme) theme = &screen.AddComponent<GameScreenThemeManager>();
    BuildTab(root, panel, *theme);
    BuildStrip(root, panel, *theme);
    root.SetActive(false);
    game->sideModal = &root;
    // Each time the game screen prepares to show, it tells the panel whether it is on.
    if (auto* element = screen.GetComponent<Platform::PanelAnimation>()) {
        Handle<SideModal> self(&panel);
        element->showStarted.Bind([self] {
            if (SideModal* p = self.Get()) p->OnGameScreenShowing();
        });
    }
    return &panel;
}

} // namespace Morvane::Zandrel
