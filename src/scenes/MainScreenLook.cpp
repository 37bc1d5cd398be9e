#include "scenes/MainScreenLook.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/ButtonThemeContoller.h"
#include "popups/themes/MainScreenThemeManager.h"
#include "scenes/FlowLookParts.h"
#include "scenes/HourlyLook.h"
#include "scenes/Kit.h"
#include "scenes/SettingsLooks.h"
#include "screens/ProgressRing.h"
#include "screens/UIScreenMain.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvane::Zandrel {

namespace {

using Kit::Anchor;
using Platform::Object;
namespace Palette = Kit::Palette;

constexpr glm::vec2 LevelButton{740.f, 176.f};
constexpr float PillsGap = 24.f;
// The two small pills split the level button's width between them, so the column keeps one edge.
constexpr float PillWidth = (LevelButton.x - PillsGap) / 2.f;
// A small pill's caption reaches into its rounded ends as far as the curve leaves a line's height clear.
constexpr float PillEnds = 0.6f * Kit::MinTouch;
// The least size a small pill's caption shrinks to: a long one ("Vrienden uitnodigen") still reads.
constexpr int PillCaptionLeast = 30;

// The game's name as tilted letter tiles, the first one orange. Hands the navy letters to the theme.
// Keeps its object's distance from the parent's middle at the placed share of the parent's height: on a
// taller screen it spreads with the column, and on a shorter one (the room a banner leaves) it keeps its
// place under the top bar, clear of the trophy there.
// Where a banner leaves little height the tilted tiles would touch the trophy's timer strip over the L, so
// they stay `TitleGap` under the strip's foot while it shows, and a gap under what else asks it to (the
// tournament tutorial's bubble beside the trophy).
class KeepsItsShare final : public Platform::Cloneable<KeepsItsShare> {
public:
    float placed = 0.f;
    std::vector<std::pair<Platform::Handle<Object>, float>> clearOf;
    void RemapReferences(const Platform::CloneMap& map) override {
        for (auto& piece : clearOf)
            piece.first = map.Map(piece.first);
    }
    void LateUpdate() override {
        Object& object = GetObject();
        const Object* parent = object.Parent();
        if (!parent) return;
        const float y = placed * parent->Rect().Size().y / Platform::Engine::kDesignCanvas.y;
        float down = 0.f;
        for (const auto& [piece, gap] : clearOf) {
            const Object* over = piece.Get();
            if (!over || !over->ActiveInHierarchy()) continue;
            const Platform::RectF foot = Kit::BoxIn(*parent, *over);
            // The tiles under the piece, their top were the row at `y`.
            float top = std::numeric_limits<float>::lowest();
            for (const auto& tile : object.Children())
                if (const Platform::RectF box = Kit::BoxIn(*parent, *tile);
                    box.max.x > foot.min.x && box.min.x < foot.max.x)
                    top = std::max(top, box.max.y - object.anchoredPosition.y + y);
            down = std::max(down, top + gap - foot.min.y);
        }
        object.anchoredPosition.y = y - down;
    }
};

// While the hourly pill is hidden (the tournament's tutorial) the small pills close up into its place, its
// top where the hourly pill's top stands, instead of leaving a bare band under the level button. After the
// row's spread on tall screens, so it has the last word.
class PillsCloseUp final : public Platform::Cloneable<PillsCloseUp> {
public:
    Platform::Handle<Object> hourly;
    void RemapReferences(const Platform::CloneMap& map) override { hourly = map.Map(hourly); }
    void LateUpdate() override {
        const Object* pill = hourly.Get();
        if (!pill || pill->ActiveSelf()) return;
        Object& row = GetObject();
        row.anchoredPosition.y = pill->anchoredPosition.y + (pill->sizeDelta.y - row.sizeDelta.y) / 2.f;
    }
};

void Title(Object& root, MainScreenThemeManager& theme) {
    Object& row = Kit::Node(root, "Title", Anchor::Center, {0.f, 500.f}, {940.f, 150.f});
    constexpr std::array<char, 7> letters{'Z', 'A', 'N', 'D', 'R', 'E', 'L'};
    constexpr std::array<float, 7> tilt{-9.f, 4.f, -3.f, 6.f, -5.f, 3.f, -7.f};
    constexpr std::array<float, 7> lift{-6.f, 8.f, 0.f, 10.f, -2.f, 6.f, -8.f};
    constexpr float side = 118.f, step = 132.f;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const float x = (static_cast<float>(i) - 3.f) * step;
        Object& tile =
            Kit::Node(row, std::string("Tile") + letters[i], Anchor::Center, {x, lift[i]}, {side, side});
        tile.localRotation = tilt[i];
        const bool first = i == 0;
        Kit::Panel(tile, "Face", first ? Palette::Orange : Palette::Cream, 26.f);
        auto& letter = Kit::Label(tile, "Letter", std::string(1, letters[i]), 74,
                                  first ? Palette::White : Palette::Navy);
        letter.GetObject().anchoredPosition = {0.f, 5.f};
        if (!first) theme.mainScreenText.emplace_back(&letter);
    }
}

// The carats ring: a track, a gold fill toward the next meta reward, the gem and the balance, and the
// sentence under it.
ProgressRing& Ring(Object& root) {
    Object& ring = Kit::Node(root, "ProgressRing", Anchor::Center, {0.f, 110.f}, {440.f, 440.f});
    auto& component = ring.AddComponent<ProgressRing>();
    Kit::Image(ring, "Disc", "Sprites/Kit/circle", Kit::Palette::White.Faded(0.12f)).raycastTarget = false;
    Kit::Image(ring, "Track", "Sprites/Kit/ring_track", Kit::Palette::Navy.Faded(0.22f)).raycastTarget =
        false;

    Object& meta = Kit::Fill(ring.CreateChild("MetaReward"));
    auto& fill = Kit::Image(meta, "Fill", "Sprites/Kit/ring", Palette::Gold);
    fill.type = Platform::UIImage::Type::Filled;
    fill.fillMethod = Platform::UIImage::FillMethod::Radial360;
    fill.fillOrigin = static_cast<int>(Platform::UIImage::FillOrigin::Top360);
    fill.fillClockwise = true;
    fill.raycastTarget = false;
    fill.SetFillAmount(0);
    auto& bar = FlowLook::FillBar(meta, "Progress", Palette::Shade, Palette::Gold);
    // The bar drives the ring's fill and is not drawn itself.
    for (const auto& child : bar.GetObject().Children())
        child->SetActive(false);
    auto& driver = meta.AddComponent<FlowLook::RingFill>();
    driver.bar = Platform::Handle<Platform::Scrollbar>(&bar);
    driver.image = Platform::Handle<Platform::UIImage>(&fill);
    // The gold band's middle and width, from the ring sprite's radii (outer 128, inner 104 of 256).
    constexpr float kBand = 440.f * 24.f / 256.f;
    driver.capRadius = 440.f * 116.f / 256.f;
    for (auto [name, cap] : {std::pair{"CapStart", &driver.startCap}, std::pair{"CapEnd", &driver.endCap}}) {
        Object& disc = Kit::Node(meta, name, Anchor::Center, {}, {kBand, kBand});
        Kit::Image(disc, "Image", "Sprites/Kit/disc", Palette::Gold).raycastTarget = false;
        *cap = Platform::Handle<Object>(&disc);
    }

    Object& gem = Kit::Node(ring, "Gem", Anchor::Center, {0.f, 70.f}, {150.f, 120.f});
    Kit::Image(gem, "Image", "Sprites/img_gem_carat").raycastTarget = false;
    auto& balance = Kit::Label(ring, "Balance", "0", 96, Palette::White);
    Kit::Place(balance.GetObject(), Anchor::Center, {0.f, -60.f}, {320.f, 120.f});

    auto& number = Kit::Label(meta, "Label", "", 40, Palette::White);
    number.GetObject().SetActive(false); // the value; the sentence below shows it
    auto& sentence = Kit::Label(root, "NextReward", "", 44, Palette::White);
    Kit::Place(sentence.GetObject(), Anchor::Center, {0.f, -155.f}, {800.f, 70.f});
    auto& caption = meta.AddComponent<FlowLook::FormattedCaption>();
    caption.key = "txt_ui_next_reward_at";
    caption.source = Platform::Handle<Platform::UIText>(&number);
    caption.target = Platform::Handle<Platform::UIText>(&sentence);
    // Without meta rewards the sentence goes with the ring's reward part.
    sentence.GetObject().SetParent(&meta, true);

    component.metaRewardBalance = Platform::Handle<Platform::UIText>(&balance);
    component.metaRewardObject = Platform::Handle<Object>(&meta);
    component.metaRewardLabel = Platform::Handle<Platform::UIText>(&number);
    component.metaRewardIconSlider = Platform::Handle<Platform::Scrollbar>(&bar);
    component.SetProgress(0);
    return component;
}

Platform::UIText& CaptionOf(Platform::Button& button) {
    return *button.GetObject().Find("Caption")->GetComponent<Platform::UIText>();
}

// A part of a kit piece by name, or none.
template <class T> Platform::Handle<T> PartOf(Object& piece, const char* name) {
    Object* part = piece.Find(name);
    return Platform::Handle<T>(part ? part->GetComponent<T>() : nullptr);
}

} // namespace

Object& BuildMainScreen(Object& parent) {
    Object& root = Kit::Fill(parent.CreateChild("UIScreenMain"));
    auto& screen = root.AddComponent<UIScreenMain>();
    screen.id = "main";
    screen.showBannerAd = true; // the home and list screens make room for the banner at the bottom
    root.AddComponent<Platform::PanelAnimation>();

    // The gear opens the settings menu.
    auto& gear = Kit::IconButton(root, "SettingsButton", "Sprites/icon_gear", Palette::Shade);
    Kit::Place(gear.GetObject(), Anchor::TopLeft, {40.f, -40.f}, {Kit::MinTouch, Kit::MinTouch});

    // The theme takes the parts whose colours it holds as the look shows them.
    auto& theme = root.AddComponent<MainScreenThemeManager>();
    theme.mainScreenSettingsButtonBackground = gear.GetObject().GetComponent<Platform::UIImage>();
    theme.mainScreenSettingsButtonIcon = PartOf<Platform::UIImage>(gear.GetObject(), "Icon");
    Title(root, theme);
    screen.progressRing = Platform::Handle<ProgressRing>(&Ring(root));

    auto& play = Kit::Button(root, "LevelButton", "", Palette::Orange, Palette::White, 76);
    Kit::Place(play.GetObject(), Anchor::Center, {0.f, -330.f}, LevelButton);
    play.onClick.AddListener([&screen] { screen.OnLevelButtonClicked(); });
    screen.levelBtnText = Platform::Handle<Platform::UIText>(&CaptionOf(play));
    theme.mainScreenLevelButtonBackground = play.GetObject().GetComponent<Platform::UIImage>();
    theme.mainScreenLevelButtonGlare = PartOf<Platform::UIImage>(play.GetObject(), "Glare");
    theme.mainScreenLevelButtonText = &CaptionOf(play);

    // The hourly puzzle: its title while one is due, else the countdown.
    Object& hourly = BuildHourlyPuzzleButton(root);
    screen.hourlyButton = Platform::Handle<Object>(&hourly);
    theme.mainScreenHourlyButtonBackground = hourly.GetComponent<Platform::UIImage>();
    theme.mainScreenHourlyButtonText = hourly.Find("Caption")->GetComponent<Platform::UIText>();
    theme.mainScreenHourlyButtonGlare = PartOf<Platform::UIImage>(hourly, "Glare");
    if (Object* clock = hourly.Find("Clock"))
        theme.mainScreenHourlyButtonIcon = clock->GetComponentInChildren<Platform::UIImage>(true);

    // The two small pills share a centred row, so a hidden one leaves no gap. They are the level button's two
    // halves in every language; their captions stand at one size, the largest at which both fit.
    Object& pills = Kit::Node(root, "Pills", Anchor::Center, {0.f, -730.f}, {LevelButton.x, Kit::MinTouch});
    auto& row = pills.AddComponent<Platform::HorizontalLayout>();
    row.spacing = PillsGap;
    row.childAlignment = Platform::TextAnchor::MiddleCenter;
    row.childControlWidth = false;
    row.childControlHeight = false;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    Kit::OneCaptionSize(pills);
    auto pill = [&pills](const char* name, const std::string& key) -> Platform::Button& {
        auto& text = Kit::Pill(pills, name, Palette::Shade, "", "", Palette::White, 40);
        Object& object = *text.GetObject().Parent();
        object.sizeDelta = {PillWidth, Kit::MinTouch};
        text.GetObject().SetActive(false);
        auto& label = FlowLook::Localized(object, key, 40, Palette::White);
        label.GetObject().sizeDelta = {-PillEnds, -10.f};
        label.wrap = false;
        label.bestFit = true;
        label.minSize = PillCaptionLeast;
        return object.AddComponent<Platform::Button>();
    };
    auto& moreGames = pill("MoreGamesButton", "txt_ui_more_games");
    // The pill of the maker's other games is styled as a plain back-and-close piece: a dark ground.
    auto& moreGamesTheme = moreGames.GetObject().AddComponent<ButtonThemeContoller>();
    moreGamesTheme.buttonType = ThemeManagerController::ThemeItem::ButtonCloseBackRestart;
    moreGamesTheme.buttonBackground = moreGames.GetObject().GetComponent<Platform::UIImage>();
    moreGames.onClick.AddListener([&screen] { screen.OnMoreGamesButtonClicked(); });
    screen.socialButton = Platform::Handle<Object>(&moreGames.GetObject());
    auto& invite = pill("InviteFriendsButton", "txt_ui_invite_friends");
    // Inviting friends is the main screen's share button.
    theme.mainScreenShareButtonBackground = invite.GetObject().GetComponent<Platform::UIImage>();
    theme.mainScreenShareButtonText = PartOf<Platform::UIText>(invite.GetObject(), "txt_ui_invite_friends");
    invite.onClick.AddListener([&screen] { screen.OnInviteFriendsButtonClicked(); });

    // On a tall phone the column of name, ring, buttons and pills spreads over the height (the hourly pill
    // spreads itself, with the tutorial's copy of it).
    // The ring, the screen's centre piece, grows a little with it.
    for (const char* part : {"ProgressRing", "LevelButton", "Pills"})
        Kit::SpreadOnTallScreens(*root.Find(part), part == std::string_view("ProgressRing"));
    pills.AddComponent<PillsCloseUp>().hourly = Platform::Handle<Object>(&hourly);
    Object& title = *root.Find("Title");
    auto& share = title.AddComponent<KeepsItsShare>();
    share.placed = title.anchoredPosition.y;

    // Hidden while tournaments are off.
    const TournamentButtonLook trophy = BuildTournamentButtonLook(root, theme);
    trophy.button.onClick.AddListener([&screen] { screen.OnTournamentButtonClicked(); });
    screen.tournamentButton = Platform::Handle<Object>(&trophy.button.GetObject());
    screen.tournamentTimerText = Platform::Handle<Platform::UIText>(&trophy.timer);
    trophy.button.GetObject().SetActive(false);
    share.clearOf.emplace_back(trophy.timer.GetObject().Parent(), TitleGap);
    // The menu opens over the whole screen, so it is built last.
    BindSettingsGear(BuildSettingsMenu(root, theme), gear);
    // Over the menu's dimming: the gear that opened the menu stays lit and closes it.
    gear.GetObject().SetAsLastSibling();
    return root;
}

void TitleStaysUnder(Object& title, Object& piece, float gap) {
    if (auto* share = title.GetComponent<KeepsItsShare>()) share->clearOf.emplace_back(&piece, gap);
}

TournamentButtonLook BuildTournamentButtonLook(Object& parent, MainScreenThemeManager& theme) {
    // The tournament waits under the coin pill, its time left on a small dark strip below it.
    auto& trophy =
        Kit::IconButton(parent, "TournamentButton", "Sprites/icon_trophy", Palette::Shade, Palette::Gold);
    Kit::Place(trophy.GetObject(), Anchor::TopRight, TournamentButtonCorner, {Kit::MinTouch, Kit::MinTouch});
    // The cup fills less of its square than the gear does of its own: a smaller inset makes it as large.
    if (Object* icon = trophy.GetObject().Find("Icon"))
        Kit::Fill(*icon, Kit::MinTouch * 0.13f).anchoredPosition = {0.f, 3.f};
    auto& strip = Kit::Pill(trophy.GetObject(), "Timer", Kit::Palette::Navy.Faded(StripWash), "", "",
                            Palette::White, 30);
    Object& stripObject = *strip.GetObject().Parent();
    Kit::Place(stripObject, Anchor::Bottom, {0.f, -46.f}, {TournamentStripWidth, 46.f});
    stripObject.GetComponent<Platform::UIImage>()->raycastTarget = false;
    strip.GetObject().pivot = {0.5f, 0.5f};
    Kit::Fill(strip.GetObject(), 4.f);
    // With no tournament running there is nothing to count down: no empty strip.
    auto& shown = trophy.GetObject().AddComponent<FlowLook::ShownWithText>();
    shown.text = Platform::Handle<Platform::UIText>(&strip);
    shown.targets.emplace_back(&stripObject);
    theme.mainScreenTournamentButtonBackground = trophy.GetObject().GetComponent<Platform::UIImage>();
    theme.mainScreenTournamentButtonIcon = PartOf<Platform::UIImage>(trophy.GetObject(), "Icon");
    theme.mainScreenTournamentButtonText = &strip;
    return {trophy, strip};
}

} // namespace Morvane::Zandrel
