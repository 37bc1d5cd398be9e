#include "scenes/TournamentLook.h"

#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/ButtonThemeContoller.h"
#include "scenes/FlowLookParts.h"
#include "scenes/Kit.h"
#include "screens/TournamentListItem.h"
#include "screens/UIScreenTournament.h"

namespace Morvane::Zandrel {

namespace {

using namespace FlowLook::Names;

constexpr float kRowWidth = 960.f;
constexpr float kRowHeight = 130.f;
constexpr float kHeaderTop = -180.f;
constexpr float kHeaderHeight = 500.f;
// A row: the place, the name, the star count and the prize chip, each with a gap to the next. The name has
// room for the longest at its size ("Giocatore 44444"), so every language's names stand at one size.
constexpr float kNameLeft = 144.f;
constexpr float kNameWidth = 410.f;
constexpr int kNameSize = 46;
constexpr float kStarLeft = kNameLeft + kNameWidth + 12.f;
constexpr float kStarSide = 50.f;
constexpr float kPrizeWidth = 230.f;

using FlowLook::Text;

// The header's round place marker with its number.
UIText& PlaceDisc(Object& parent, const char* name, glm::vec2 offset, float side, Kit::ThemeColor color,
                  int fontSize) {
    Object& node = Kit::Node(parent, name, Anchor::Center, offset, {side, side});
    Kit::Tint(node.AddComponent<UIImage>("Sprites/Kit/circle"), color);
    node.GetComponent<UIImage>()->raycastTarget = false;
    auto& number = Kit::Label(node, "Number", "", fontSize, Palette::White);
    number.GetObject().anchoredPosition = {0.f, 3.f};
    return number;
}

// A "#" before the number, so the disc reads as a place and not as a score beside the list's stars; the
// pair stands centred under the trophy.
void PlaceMark(UIText& number) {
    constexpr float kMarkWidth = 34.f;
    Object& object = number.GetObject();
    Kit::Place(object, Anchor::Center, {kMarkWidth / 2.f, -18.f}, {100.f, 100.f});
    Kit::WidthFollowsText(object, number, 0.f, 20.f, 140.f);
    auto& mark = Kit::Label(object, "Mark", "#", 48, Palette::White, true, Platform::TextAnchor::MiddleRight);
    Kit::Place(mark.GetObject(), Anchor::Left, {-kMarkWidth, 0.f}, {kMarkWidth, 70.f});
}

using Style = ThemeManagerController::ThemeItem;

// The header's action, in its theme style.
Platform::Button& ActionButton(Object& parent, const char* name, const std::string& key,
                               Kit::ThemeColor color, Style style) {
    auto& button =
        FlowLook::ThemeAs(FlowLook::CaptionButton(parent, name, key, color, nullptr, 58), style, key);
    Kit::Place(button.GetObject(), Anchor::Bottom, {0.f, 40.f}, {560.f, 150.f});
    return button;
}

// Play and start lead on to the next thing, neither confirming nor declining: the neutral style. No layered
// button wears it, so its glare is the kit button's own.
Platform::Button& LeadOnButton(Object& parent, const char* name, const std::string& key) {
    auto& button = ActionButton(parent, name, key, Palette::Orange, Style::ButtonNeutral);
    Object& object = button.GetObject();
    if (Object* glare = object.Find("Glare"))
        object.GetComponent<ButtonThemeContoller>()->buttonGlare = glare->GetComponent<UIImage>();
    return button;
}

// The running header's two columns, each under its caption: the player's place on a disc and the time
// left in a well, centred as one group with Play below, clear of the disc.
constexpr float kDiscSide = 180.f;
constexpr float kWellWidth = 520.f;
constexpr float kColumnGap = 50.f;
constexpr float kGroupLeft = -(kDiscSide + kColumnGap + kWellWidth) / 2.f;
constexpr float kDiscX = kGroupLeft + kDiscSide / 2.f;
constexpr float kWellX = kGroupLeft + kDiscSide + kColumnGap + kWellWidth / 2.f;
constexpr float kColumnsY = 62.f;
constexpr float kCaptionY = kColumnsY + kDiscSide / 2.f + 42.f;

// While the tournament runs: the player's place, the time left and the way back to the levels.
void RunningHeader(Object& card, UIScreenTournament& screen) {
    Object& running = Kit::Fill(card.CreateChild("Running"));
    screen.tournamentStillRunningObject = H(running);
    // The place: a trophy over the number on a violet disc, under the name the player's own row carries.
    auto& you = FlowLook::Localized(running, "txt_tournament_player_name", 46, Palette::Navy);
    Kit::Place(you.GetObject(), Anchor::Center, {kDiscX, kCaptionY}, {kDiscSide + 2.f * kColumnGap, 64.f});
    auto& place = PlaceDisc(running, "Place", {kDiscX, kColumnsY}, kDiscSide, Palette::Violet, 72);
    PlaceMark(place);
    Icon(*place.GetObject().Parent(), "Trophy", "Sprites/icon_trophy", Anchor::Top, {0.f, -20.f},
         {58.f, 58.f}, Palette::Gold);
    screen.tournamentStillRunningPositionField = H(place);
    auto& endsIn = FlowLook::Localized(running, "txt_ui_ends_in", 46, Palette::Navy);
    Kit::Place(endsIn.GetObject(), Anchor::Center, {kWellX, kCaptionY}, {kWellWidth, 64.f});
    Kit::OneCaptionSize(running, {&you.GetObject(), &endsIn.GetObject()});
    Object& clock = Kit::Node(running, "Time", Anchor::Center, {kWellX, kColumnsY}, {kWellWidth, 110.f});
    FlowLook::Layer(clock, "Well", "flat", Palette::Shade, 55.f);
    Icon(clock, "Clock", "Sprites/icon_clock", Anchor::Left, {24.f, 0.f}, {70.f, 70.f});
    auto& time = Text(clock, "Text", 68, Palette::White, Anchor::Right, {-24.f, 2.f}, {400.f, 100.f});
    screen.tournamentTimeRemainingField = H(time);
    // Shown only once the screen wrote a time: with no tournament there is no end to count to.
    auto& shown = running.AddComponent<FlowLook::ShownWithText>();
    shown.text = H(time);
    shown.targets = {H(endsIn.GetObject()), H(clock)};
    auto& play = LeadOnButton(running, "PlayButton", "txt_ui_play");
    play.onClick.AddListener([&screen] { screen.OnBackToNormalLevelsClicked(); });
}

// Once it is over: the title, the final place, score and prize, and claim or start.
void OverHeader(Object& card, UIScreenTournament& screen) {
    Object& over = Kit::Fill(card.CreateChild("Over"));
    screen.tournamentOverObject = H(over);
    screen.tournamentOverRewardMessageField =
        H(Text(over, "Title", 76, Palette::White, Anchor::Top, {0.f, -24.f}, {800.f, 100.f}));
    screen.tournamentPositionsField = H(PlaceDisc(over, "Place", {-300.f, 30.f}, 170.f, Palette::Violet, 80));

    Object& score = Kit::Node(over, "Score", Anchor::Center, {0.f, 30.f}, {240.f, 170.f});
    Icon(score, "Star", "Sprites/icon_star", Anchor::Top, {0.f, -6.f}, {84.f, 84.f}, Palette::Gold);
    screen.tournamentProgressField =
        H(Text(score, "Amount", 58, Palette::Navy, Anchor::Bottom, {0.f, 4.f}, {240.f, 76.f}));

    Object& prize = Kit::Node(over, "Prize", Anchor::Center, {290.f, 30.f}, {260.f, 200.f});
    screen.tournamentRewardIcon =
        H(Icon(prize, "Coins", "Sprites/img_coins_many_5", Anchor::Top, {0.f, 0.f}, {150.f, 130.f}));
    screen.tournamentRewardField =
        H(Text(prize, "Amount", 58, Palette::White, Anchor::Bottom, {0.f, 0.f}, {260.f, 76.f}));

    auto& claim =
        ActionButton(over, "ClaimButton", "txt_collect_title", Palette::Green, Style::ButtonPositive);
    claim.onClick.AddListener([&screen] { screen.OnClaimClicked(); });
    screen.tournamentOverClaimButtonObject = H(claim.GetObject());
    auto& start = LeadOnButton(over, "StartButton", "txt_ui_start");
    start.onClick.AddListener([&screen] { screen.OnStartClicked(); });
    screen.tournamentOverStartButtonObject = H(start.GetObject());
    over.SetActive(false);
}

TournamentListItem& RowTemplate(Object& root) {
    Object& row = Kit::Node(root, "TournamentRow", Anchor::Center, {}, {kRowWidth, kRowHeight});
    auto& item = row.AddComponent<TournamentListItem>();
    item.tournamentButtonBackground =
        H(FlowLook::Layer(row, "Background", "flat", TournamentListItem::OtherColor, 60.f));
    // A flat row with a thin edge: a glare band across its top read as a strip of its own.
    item.tournamentButtonBorder = H(FlowLook::Layer(row, "Border", "outline", Palette::White, 60.f));

    // Places 1 to 3 on a disc the row tints gold, silver or bronze; from 4 on in a quiet navy ring. The
    // number stands above both.
    Object& badge = Kit::Node(row, "Badge", Anchor::Left, {32.f, 0.f}, {96.f, 96.f});
    badge.AddComponent<UIImage>("Sprites/Kit/circle").raycastTarget = false;
    item.tournamentBadgePositionObject = H(badge);
    Object& circle = Kit::Node(row, "Circle", Anchor::Left, {32.f, 0.f}, {96.f, 96.f});
    auto& ring = circle.AddComponent<UIImage>("Sprites/Kit/ring");
    Kit::Tint(ring, Kit::Palette::Navy.Faded(0.45f));
    ring.raycastTarget = false;
    item.tournamentCirclePositionObject = H(circle);
    item.tournamentPositionField =
        H(Text(row, "Place", 48, Palette::Navy, Anchor::Left, {32.f, 3.f}, {96.f, 96.f}));

    // The name ends short of the star, so a name longer than any the game makes shrinks instead of running
    // under it.
    item.tournamentPlayerNameField =
        H(Text(row, "Name", kNameSize, Palette::Navy, Anchor::Left, {kNameLeft, 2.f}, {kNameWidth, 90.f},
               Platform::TextAnchor::MiddleLeft));

    Object& progress = Kit::Node(row, "Progress", Anchor::Left, {kStarLeft, 0.f}, {kStarSide + 90.f, 90.f});
    Icon(progress, "Star", "Sprites/icon_star", Anchor::Left, {0.f, 0.f}, {kStarSide, kStarSide},
         Palette::Gold);
    item.tournamentProgressAmountField = H(Text(progress, "Amount", 46, Palette::Navy, Anchor::Right,
                                                {0.f, 2.f}, {86.f, 80.f}, Platform::TextAnchor::MiddleLeft));
    item.tournamentProgressPanel = H(progress);

    Object& prize = Kit::Node(row, "Prize", Anchor::Right, {-20.f, 0.f}, {kPrizeWidth, 100.f});
    // Dark enough under every row's wash for the gold amount to read; the podium's chips are the full navy.
    FlowLook::Layer(prize, "Well", "flat", Kit::Palette::Navy.Faded(0.8f), 50.f);
    Object& ribbon = Kit::Node(prize, "Ribbon", Anchor::Center, {}, {kPrizeWidth, 100.f});
    FlowLook::Layer(ribbon, "Glow", "flat", Kit::Palette::Navy, 50.f);
    item.tournamentRewardRibbonObject = H(ribbon);
    item.tournamentRewardIcon =
        H(Icon(prize, "Coins", "Sprites/img_coins_many_1", Anchor::Left, {8.f, 0.f}, {84.f, 76.f}));
    // Centred in the room right of the coins, clear of the chip's round end.
    item.tournamentRewardAmountField = H(Text(prize, "Amount", 42, Palette::Gold, Anchor::Left, {96.f, 2.f},
                                              {kPrizeWidth - 96.f - 24.f, 80.f}));
    item.tournamentRewardPanel = H(prize);
    row.SetActive(false);
    return item;
}

} // namespace

Object& BuildTournamentScreen(Object& parent) {
    Object& root = Kit::Fill(parent.CreateChild("UIScreenTournament"));
    auto& screen = root.AddComponent<UIScreenTournament>();
    screen.id = "tournament";
    root.AddComponent<Platform::PanelAnimation>();
    FlowLook::TopBar(root, screen, "txt_ui_tournament", 560.f);

    Object& card = FlowLook::Card(root, "Header", Anchor::Top, {0.f, kHeaderTop}, {kRowWidth, kHeaderHeight});
    RunningHeader(card, screen);
    OverHeader(card, screen);

    // The standings scroll below the header.
    Object& list = FlowLook::ScrollColumn(root, -kHeaderTop + kHeaderHeight + 30.f, 18.f, 12.f);
    FlowLook::FootFade(list);
    screen.tournamentListContainer = H(list);
    // A long name shrinks every row's name with it, so no row's name stands out smaller than the others.
    Kit::OneTextSize(list, "Name");
    screen.tournamentItemTemplate = H(RowTemplate(root));
    Kit::FollowTheme(root, [&root] {
        for (TournamentListItem* row : root.GetComponentsInChildren<TournamentListItem>(true))
            row->Recolour();
    });
    return root;
}

} // namespace Morvane::Zandrel
