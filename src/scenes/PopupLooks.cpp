#include "scenes/PopupLooks.h"

#include "game/LocalizationManager.h"
#include "platform/core/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/FreeCoinsPopUp.h"
#include "popups/FreeHintPopUp.h"
#include "popups/Modal.h"
#include "popups/Popup.h"
#include "popups/RetryPopUp.h"
#include "popups/TutorialPopUp.h"
#include "popups/themes/ButtonThemeContoller.h"
#include "popups/themes/GameScreenThemeManager.h"
#include "popups/themes/MainScreenThemeManager.h"
#include "popups/themes/PopUpThemeController.h"
#include "popups/themes/ThemeManagerController.h"
#include "popups/themes/TutorialThemeController.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/board/WordLetterTile.h"
#include "scenes/AdLooks.h"
#include "scenes/CrossPromoLook.h"
#include "scenes/FlowLookParts.h"
#include "scenes/GameScreenLook.h"
#include "scenes/HourlyLook.h"
#include "scenes/Kit.h"
#include "scenes/MainScreenLook.h"
#include "scenes/PotLooks.h"
#include "scenes/RewardLooks.h"
#include "scenes/SettingsLooks.h"
#include "scenes/SidePanelLook.h"
#include "services/ads/VideoAdsButton.h"

#include <algorithm>
#include <filesystem>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Morvane::Zandrel {

using Kit::Anchor;
using Platform::Handle;
using Platform::Object;
using Platform::UIImage;
using Platform::UIText;
using Kind = ThemeManagerController::ThemeItem;

namespace {

constexpr float CardWidth = 960.f;
// The banner draws above the popups.
constexpr int BannerLayer = 8;
constexpr float ButtonHeight = 150.f;

using Kit::Layer;
using Kit::LayeredPiece;
using Kit::Layers;
using namespace PopupPieces;

// The small cards stand higher on the screen.
constexpr CardLook FlatCard{40.f};

Card SmallCard(Object& root, float height, const std::string& titleKey, std::string titleFallback) {
    return BuildCard(root, {CardWidth, height}, titleKey, std::move(titleFallback), true, FlatCard);
}

// The popup's root over the whole parent with the popup on it, above every screen part. It is built
// inactive so every applier colours itself once its references are set.
Popup& LayeredPopup(Object& parent, const std::string& id, Object*& root) {
    root = &PopupRoot(parent, id);
    root->SetSortingLayer(PopupLayer);
    return AddPopup(*root, id);
}

// ---- Popups ----

void BuildRetryPopup(Object& parent) {
    Object* root = nullptr;
    Popup& popup = LayeredPopup(parent, "retry", root);
    auto& retry = root->AddComponent<RetryPopUp>();
    Card card = SmallCard(*root, 700.f, "txt_ui_retry", "Retry");
    retry.popUpPanel = &card.object;

    Object& icon = Kit::Node(card.object, "Icon", Anchor::Top, {0.f, -190.f}, {150.f, 150.f});
    Kit::Image(icon, "Image", "Sprites/icon_restart", Kit::Palette::Orange).raycastTarget = false;
    BodyText(card, "txt_ui_retry_body", "Start this board again?", {0.f, -360.f}, {CardWidth - 120.f, 120.f},
             54);

    // Retry and, while a video is ready, Solve side by side in the card; alone, Retry stands in the middle.
    // The pair takes the card's width but for its margins, so long captions ("Jeszcze raz") keep their size.
    constexpr float PairGap = 20.f, PairRow = CardWidth - 60.f;
    Object& buttons = Kit::Node(card.object, "Buttons", Anchor::Bottom, {0.f, 60.f}, {PairRow, ButtonHeight});
    auto& row = buttons.AddComponent<Platform::HorizontalLayout>();
    row.spacing = PairGap;
    row.childAlignment = Platform::TextAnchor::MiddleCenter;
    row.childControlWidth = false;
    row.childControlHeight = false;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    Kit::OneCaptionSize(buttons);
    constexpr glm::vec2 PairButton{(PairRow - PairGap) / 2.f, ButtonHeight};
    auto& again = StyledButton(buttons, "RetryButton", Kind::ButtonPositive, "txt_ui_retry", "Retry",
                               PairButton, "Sprites/icon_restart");
    again.onClick.AddListener([&retry, &popup] {
        retry.OnRetryButtonClick();
        retry.OnRetryPopUpClick();
        popup.OnCloseClicked(false);
    });

    // Shown while a video is ready; the video solves the board once watched out.
    auto& solve = StyledButton(buttons, "SolveButton", Kind::ButtonAds, "txt_ui_solve", "Solve", PairButton,
                               "Sprites/icon_video");
    solve.onClick.AddListener([&retry] { retry.OnSolveButtonClick(); });
    solve.GetObject().SetActive(false);
    MakeVideoAdsButton(solve, "solvePopup").onRewardGiven.AddListener([&popup] {
        popup.OnCloseClicked(false);
    });
    Finish(popup, *root, card);
}

void BuildFreeHintPopup(Object& parent) {
    Object* root = nullptr;
    Popup& popup = LayeredPopup(parent, "freeHint", root);
    auto& hint = root->AddComponent<FreeHintPopUp>();
    Card card = SmallCard(*root, 860.f, "txt_ui_free_hint", "Free hint");

    // The hint power-up's button, in its colours.
    Object& icon = Kit::Node(card.object, "Icon", Anchor::Top, {0.f, -180.f}, {190.f, 200.f});
    PowerUpSquare(icon).raycastTarget = false;
    Object& bulb = Kit::Fill(icon.CreateChild("Icon"), 40.f);
    bulb.anchoredPosition = {0.f, 8.f};
    bulb.AddComponent<UIImage>("Sprites/icon_bulb").preserveAspect = true;
    ThemePowerUpFace(icon, root->AddComponent<GameScreenThemeManager>());
    BodyText(card, "txt_ui_free_hint_body", "Watch a short video to get a free hint!", {0.f, -400.f},
             {CardWidth - 120.f, 130.f}, 54);

    auto& watch = StyledButton(card.object, "WatchButton", Kind::ButtonAds, "txt_ui_watch_video",
                               "Watch video", {600.f, ButtonHeight}, "Sprites/icon_video");
    Kit::Place(watch.GetObject(), Anchor::Bottom, {0.f, 150.f}, watch.GetObject().sizeDelta);
    watch.onClick.AddListener([&hint] { hint.OnWatchAdButtonClick(); });
    MakeVideoAdsButton(watch, "freeHintPopup").onRewardGiven.AddListener([&popup] {
        popup.OnCloseClicked(false);
    });

    Object& no = Kit::Node(card.object, "NoButton", Anchor::Bottom, {0.f, 30.f}, {420.f, Kit::MinTouch});
    auto& noHit = no.AddComponent<UIImage>();
    noHit.color = glm::vec4(0.f);
    card.theme.popUpBodyText.emplace_back(&LocalLabel(no, "txt_ui_no_thanks", "No thanks", 46));
    auto& noButton = no.AddComponent<Platform::Button>();
    noButton.onClick.AddListener([&hint, &popup] {
        hint.OnNoButtonClick();
        popup.OnCloseClicked(false);
    });
    Finish(popup, *root, card);
}

void BuildFreeCoinsPopup(Object& parent) {
    Object* root = nullptr;
    Popup& popup = LayeredPopup(parent, "freeCoins", root);
    auto& coins = root->AddComponent<FreeCoinsPopUp>();
    Card card = SmallCard(*root, 780.f, "txt_ui_free_coins", "Free coins");

    Object& icon = Kit::Node(card.object, "CoinsIcon", Anchor::Top, {0.f, -170.f}, {260.f, 230.f});
    Kit::Image(icon, "Image", "Sprites/img_coins_many_3").raycastTarget = false;
    coins.coinsIcon = &icon;
    Object& amount = Kit::Node(card.object, "Amount", Anchor::Top, {0.f, -410.f}, {500.f, 110.f});
    auto& amountText = Kit::Label(amount, "Text", "x500", 84);
    coins.coinsAmount = &amountText;
    card.theme.popUpBodyText.emplace_back(&amountText);

    auto& collect = StyledButton(card.object, "CollectButton", Kind::ButtonPositive, "txt_ui_collect",
                                 "Collect", {560.f, ButtonHeight});
    Kit::Place(collect.GetObject(), Anchor::Bottom, {0.f, 60.f}, collect.GetObject().sizeDelta);
    collect.onClick.AddListener([&coins] { coins.OnGetCoinsButtonClick(); });
    Finish(popup, *root, card);
}

// ---- Tutorial ----

// Where the targets stand on their screens, from the same edges the screens place them from, so each ring
// stays on its target at every aspect. The bottom row and the main screen's middle are centred.
constexpr float PowerUpRowBottom = 45.f;
constexpr float PowerUpRowHeight = 170.f;
constexpr glm::vec2 PotCorner{40.f, -178.f}; // from the top corners, 130 square
constexpr float PotSide = 130.f;
// The side panel's tab: the left edge beside the answer grid, its arrow a little right of its middle.
constexpr glm::vec2 TabSize{120.f, 170.f};
constexpr float TabMiddle = GameGridTop + GameGridHeight / 2.f;
constexpr float TabArrowX = TabSize.x / 2.f + 14.f;
constexpr float RingSide = 200.f;
// A bubble over the top bar stays this far under the screen's top edge.
constexpr float TopClear = 30.f;
// The top bar's back button and coin pill end this far under the screen's top edge.
constexpr float UnderTheTopBar = 160.f;
// Such a bubble lies over the coin pill too, which stands above every popup's curtain.
constexpr int OverThePill = PopupLayer + 3;
// The ring round a target near the screen's side (the trophy, the pots, 40 units in): clear of the edge.
constexpr float EdgeRingSide = 170.f;

// A pointing hand: an orange ring round its target, white inside so it reads on any colour; the target
// shows through. `shift` moves the ring inside the hand, for a hand the game places off its target.
// The rings are sliced at half their height: round on a square hand, a stadium round a wide target.
Object& Hand(Object& parent, Anchor anchor, glm::vec2 at, float side, glm::vec2 shift = {}) {
    Object& hand = Kit::Node(parent, "Hand", anchor, at, {side, side});
    Object& rings = Kit::Fill(hand.CreateChild("Rings"));
    rings.anchoredPosition = shift;
    const float inset = side * 0.09f;
    const auto ring = [&rings](const char* name, Kit::ThemeColor color, float radius) -> Object& {
        auto& image = Kit::Image(rings, name, "Sprites/Kit/ring", color);
        image.raycastTarget = false;
        image.preserveAspect = false;
        image.type = UIImage::Type::Sliced;
        image.border = glm::vec4(radius);
        return image.GetObject();
    };
    ring("Outer", Kit::Palette::Orange, side / 2.f);
    Kit::Fill(ring("Inner", Kit::Palette::White, side / 2.f - inset), inset);
    return hand;
}

// Round a target wider than tall (the solve pill, at the row's end) the hand is a stadium that keeps
// `wideMargin` round it, so the ring goes round the whole pill and stays clear of the screen's edge; round
// any other target it is the `side` square.
class HandFitsTarget final : public Platform::Component {
public:
    float side = 0.f;
    float wideMargin = 0.f;
    void LateUpdate() override {
        Object& hand = GetObject();
        const Object* target = hand.Parent();
        if (!target) return;
        const glm::vec2 size = target->Rect().Size();
        hand.sizeDelta = size.x > size.y ? size + glm::vec2(2.f * wideMargin) : glm::vec2(side);
    }
};

// A tutorial frame: a rounded panel with its body text, coloured by a tutorial applier.
struct Frame {
    Object& object;
    UIText& body;
};

Frame TutorialFrame(Object& parent, Kind kind, Anchor anchor, glm::vec2 at, glm::vec2 size,
                    const std::string& key, std::string fallback, UIImage* curtain) {
    Object& frame = Kit::Node(parent, "PopUp", anchor, at, size);
    Layers layers = LayeredPiece(frame, "popup", glm::vec4(56.f), glm::vec4(64.f / 400.f), false);
    layers.base->raycastTarget = false; // a tap on the frame closes the tutorial too
    // The text stands as far from the face's top and bottom as from its sides; the face ends where the
    // lip (22 of the piece's 64 corner units) starts.
    constexpr float inset = 40.f;
    constexpr float lip = 56.f * 22.f / 64.f;
    Object& holder = Kit::Fill(frame.CreateChild("Text"), inset);
    holder.sizeDelta.y -= lip;
    holder.anchoredPosition = {0.f, lip / 2.f};
    auto& body = key.empty() ? Kit::Label(holder, "Body", std::move(fallback), 50, Kit::Palette::Navy, false)
                             : LocalLabel(holder, key, std::move(fallback), 50, false);
    Kit::EvenLines(body);
    // A longer translation makes the frame taller rather than its text smaller than the other tutorials'.
    Kit::HeightFollowsText(frame, body, 2.f * inset + lip, size.y, size.y * 2.f + lip);
    auto& theme = frame.AddComponent<TutorialThemeController>();
    theme.tutorialType = kind;
    theme.tutorialBackground = layers.base;
    theme.tutorialLine1 = layers.lip;
    theme.tutorialLine2 = layers.shade;
    theme.tutorialBodyText = &body;
    theme.tutorialBackgroundCurtain = curtain;
    return {frame, body};
}

// The box a shown object covers, in `space`'s own units.
Platform::RectF BoxIn(const Object& space, const Object& object) {
    Platform::RectF box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const glm::vec2 corner : object.WorldCorners()) {
        const glm::vec2 local = space.WorldToLocal(corner);
        box.min = glm::min(box.min, local);
        box.max = glm::max(box.max, local);
    }
    return box;
}

// Moves a tutorial bubble (its only child) up or down from where it was placed, to the height where it
// hides the least of the board's tiles and the answer slots shown on the screens: on a tall screen it finds
// the bare band, on a short one it covers the smallest part. It moves away from the spot it was placed at
// only, so it never reaches the button the hand rings, nor past `limit` (from the panel's top or bottom).
constexpr const char* RowPath = "GameScreen/PowerUpsPanel";

class ClearOfTiles : public Platform::Cloneable<ClearOfTiles> {
public:
    Handle<Object> screens;
    bool up = true;    // from over the bottom row towards the top, else from under the pots downwards
    float limit = 0.f; // the bubble's top under the panel's top by this much, or its bottom over the row
    // A rising bubble that reaches into this band under the panel's top (the top bar's) goes on to its
    // limit, so it covers the bar's coin pill whole instead of cutting through it.
    float topBar = 0.f;

    void LateUpdate() override {
        Object& spot = GetObject();
        const Object* panel = spot.Parent();
        Object* from = screens.Get();
        if (!panel || !from || spot.Children().empty()) return;
        const float shift = spot.anchoredPosition.y;
        Platform::RectF bubble = BoxIn(*panel, *spot.Children().front());
        bubble.min.y -= shift;
        bubble.max.y -= shift;
        std::vector<Platform::RectF> tiles;
        for (const LetterTile* tile : from->GetComponentsInChildren<LetterTile>())
            tiles.push_back(BoxIn(*panel, tile->GetObject()));
        for (const WordLetterTile* slot : from->GetComponentsInChildren<WordLetterTile>())
            tiles.push_back(BoxIn(*panel, slot->GetObject()));
        const Platform::RectF room = panel->Rect();
        // Over the screen's power-up row where it stands (above a banner), else over the panel's bottom.
        const Object* row = from->FindPath(RowPath);
        const float floor =
            row && row->ActiveInHierarchy() ? BoxIn(*panel, *row).max.y + limit : room.min.y + limit;
        const float lo = up ? 0.f : std::min(0.f, floor - bubble.min.y);
        const float hi = up ? std::max(0.f, room.max.y - limit - bubble.max.y) : 0.f;
        // What is hidden changes linearly between the heights where an edge of the bubble meets a tile's.
        std::vector<float> heights{0.f, up ? hi : lo};
        for (const auto& tile : tiles)
            for (const float edge : {tile.min.y, tile.max.y})
                for (const float side : {bubble.min.y, bubble.max.y})
                    heights.push_back(std::clamp(edge - side, lo, hi));
        float best = 0.f, least = Hidden(bubble, tiles, 0.f);
        for (const float d : heights) {
            const float hidden = Hidden(bubble, tiles, d);
            // Of two as good, the one nearer the spot it was placed at.
            if (hidden < least - 0.01f || (hidden < least + 0.01f && std::abs(d) < std::abs(best))) {
                least = hidden;
                best = d;
            }
        }
        if (up && topBar > 0.f && bubble.max.y + best > room.max.y - topBar + 0.5f &&
            Hidden(bubble, tiles, hi) < least + 0.01f)
            best = hi;
        spot.anchoredPosition.y = best;
    }
    void RemapReferences(const Platform::CloneMap& map) override { screens = map.Map(screens); }

private:
    static float Hidden(const Platform::RectF& bubble, const std::vector<Platform::RectF>& tiles, float d) {
        float hidden = 0.f;
        for (const auto& tile : tiles) {
            const float w = std::min(bubble.max.x, tile.max.x) - std::max(bubble.min.x, tile.min.x);
            const float h = std::min(bubble.max.y + d, tile.max.y) - std::max(bubble.min.y + d, tile.min.y);
            // Each tile counts as one, so the small answer slots weigh as much as the board's letters.
            if (w > 0.f && h > 0.f) hidden += w * h / std::max(1.f, tile.Width() * tile.Height());
        }
        return hidden;
    }
};

// A spot over the whole panel that keeps the bubble built in it clear of the tiles.
Object& TileClearSpot(Object& panel, Object* screens, bool up, float limit, float topBar = 0.f) {
    Object& spot = Kit::Fill(panel.CreateChild("Spot"));
    auto& clear = spot.AddComponent<ClearOfTiles>();
    clear.screens = Handle<Object>(screens);
    clear.up = up;
    clear.limit = limit;
    clear.topBar = topBar;
    return spot;
}

Object& Panel(Object& root, const char* name) {
    Object& panel = Kit::Fill(root.CreateChild(name));
    panel.SetActive(false);
    return panel;
}

// A highlighted copy of a bottom-row button, drawn as the game screen draws it: a round face, or a power-up's
// square for power-ups with their free count, and an icon.
Object& RowButton(Object& row, const char* name, glm::vec2 at, glm::vec2 size, bool square, const char* icon,
                  UIText** balance, Object*& graphic) {
    Object& button = Kit::Node(row, name, Anchor::Center, at, size);
    Object& g = Kit::Fill(button.CreateChild("Graphic"));
    auto& face = square ? PowerUpSquare(g) : g.AddComponent<UIImage>("Sprites/Kit/round_base");
    face.raycastTarget = false;
    Object& iconHolder = Kit::Fill(g.CreateChild("Icon"), size.x * 0.24f);
    iconHolder.anchoredPosition = {0.f, 5.f};
    auto& image = iconHolder.AddComponent<UIImage>(icon);
    image.preserveAspect = true;
    image.raycastTarget = false;
    if (balance) {
        *balance = &Kit::Badge(g, "Balance", "2", Kit::Palette::Orange, Anchor::TopRight, 60.f);
        // Over the ring the hand puts round the button, so the free count the text names stays whole.
        (*balance)->GetObject().Parent()->SetSortingLayer(PopupLayer + 1);
    }
    g.SetActive(false);
    graphic = &g;
    return button;
}

void BuildPowerUpPanel(Object& root, TutorialPopUp& tutorial, UIImage& curtain, Object* screens) {
    Object& panel = Panel(root, "PowerUpPanel");
    tutorial.tutorialPowerUpPanel = &panel;
    Object& row =
        Kit::Node(panel, "Container", Anchor::Bottom, {0.f, PowerUpRowBottom}, {1080.f, PowerUpRowHeight});
    tutorial.tutorialPowerUpContainer = &row;

    // The copies take the colours of the buttons they stand for.
    auto& theme = row.AddComponent<GameScreenThemeManager>();
    Object* graphic = nullptr;
    // Centred on the game's buttons (placed from the row's ends there): the hand is set relative to each
    // button's pivot.
    const float rowEnd = 1080.f / 2.f - 60.f - 65.f;
    tutorial.tutorialRestartObject = &RowButton(row, "Restart", {-rowEnd, 0.f}, {130.f, 130.f}, false,
                                                "Sprites/icon_restart", nullptr, graphic);
    BackStyled(*graphic);
    struct PowerUp {
        const char* name;
        const char* icon;
        TutorialPopUp::Obj* object;
        TutorialPopUp::Obj* graphic;
        TutorialPopUp::Txt* balance;
    };
    const PowerUp powerUps[] = {
        {"Hint", "Sprites/icon_bulb", &tutorial.tutorialPowerUpTypeHintObject,
         &tutorial.tutorialPowerUpTypeHintGraphicObject, &tutorial.tutorialPowerUpTypeHintBalanceText},
        {"HintBoard", "Sprites/icon_magnifier", &tutorial.tutorialPowerUpTypeHintBoardObject,
         &tutorial.tutorialPowerUpTypeHintBoardGraphicObject,
         &tutorial.tutorialPowerUpTypeHintBoardBalanceText},
        {"HintWord", "Sprites/icon_wand", &tutorial.tutorialPowerUpTypeHintWordObject,
         &tutorial.tutorialPowerUpTypeHintWordGraphicObject,
         &tutorial.tutorialPowerUpTypeHintWordBalanceText}};
    for (int i = 0; i < 3; ++i) {
        UIText* balance = nullptr;
        Object& button = RowButton(row, powerUps[i].name, {(i - 1) * 180.f, 0.f}, {150.f, 157.f}, true,
                                   powerUps[i].icon, &balance, graphic);
        ThemePowerUpFace(*graphic, theme);
        *powerUps[i].object = &button;
        *powerUps[i].graphic = graphic;
        *powerUps[i].balance = balance;
    }
    Object& solve = Kit::Node(row, "AutoSolve", Anchor::Center, {1080.f / 2.f - SolveButtonCentre, 0.f},
                              {SolveButtonWidth, SolveButtonHeight});
    auto& solveFace = SolveFace(solve, theme);
    solveFace.GetObject().GetComponent<UIImage>()->raycastTarget = false; // a tap closes the tutorial
    solveFace.GetObject().SetActive(false);
    tutorial.tutorialAutoSolveObject = &solve;
    tutorial.tutorialAutoSolveGraphicObject = &solveFace.GetObject();
    tutorial.tutorialAskForHelpObject = &RowButton(row, "AskForHelp", {rowEnd - 140.f, 0.f}, {130.f, 130.f},
                                                   false, "Sprites/icon_share", nullptr, graphic);
    // Asking friends for help is the game screen's share button.
    ThemeRound(*graphic, theme.gameScreenShareButtonBackground, theme.gameScreenShareButtonIcon);
    tutorial.tutorialAskForHelpGraphicObject = graphic;

    // Rises from over the row to the first bare band: between the grid and the board on a tall screen, else
    // over the title and the pots, which the curtain dims and no power-up needs.
    Object& spot = TileClearSpot(panel, screens, true, TopClear, UnderTheTopBar);
    Frame frame = TutorialFrame(spot, Kind::TutorialPowerUp, Anchor::Bottom, {0.f, PowerUpRowBottom + 230.f},
                                {1000.f, 230.f}, "", "", &curtain);
    frame.object.SetSortingLayer(OverThePill);
    frame.object.SetActive(false);
    tutorial.tutorialPowerUpPopUpObject = &frame.object;
    tutorial.tutorialPowerUpTextBody = &frame.body;
    // The game sets the hand 25 units left of its button's middle; the ring makes up for it.
    Object& hand = Hand(panel, Anchor::Center, {}, RingSide, {25.f, 0.f});
    auto& fits = hand.AddComponent<HandFitsTarget>();
    fits.side = RingSide;
    fits.wideMargin = 26.f;
    hand.SetActive(false);
    tutorial.tutorialPowerUpHandObject = &hand;
}

// Where a feature panel's frame and hand stand.
struct Spot {
    Anchor anchor;
    glm::vec2 at;
};

// A feature panel: a frame with its text and a hand round its target.
void FeaturePanel(Object& root, const char* name, TutorialPopUp::Obj& panelSlot,
                  TutorialPopUp::Obj& frameSlot, TutorialPopUp::Obj& handSlot, Spot frameAt, Spot handAt,
                  float handSide, const std::string& key, std::string fallback, UIText** body = nullptr,
                  glm::vec2 frameSize = {880.f, 260.f}) {
    Object& panel = Panel(root, name);
    panelSlot = &panel;
    Frame frame = TutorialFrame(panel, Kind::TutorialNormal, frameAt.anchor, frameAt.at, frameSize, key,
                                std::move(fallback), nullptr);
    frame.object.SetActive(false);
    frameSlot = &frame.object;
    if (body) *body = &frame.body;
    Object& hand = Hand(panel, handAt.anchor, handAt.at, handSide);
    hand.SetActive(false);
    handSlot = &hand;
}

// A pot copied over its place in the game screen's top corner, with a hand round it.
Object& PotCopy(Object& panel, const char* name, const char* sprite, bool right) {
    const Anchor corner = right ? Anchor::TopRight : Anchor::TopLeft;
    const glm::vec2 at{right ? -PotCorner.x : PotCorner.x, PotCorner.y};
    Object& holder = Kit::Node(panel, name, corner, at, {PotSide, PotSide});
    Kit::Image(holder, "Image", sprite).raycastTarget = false;
    holder.SetActive(false);
    return holder;
}
// The hand's spot round a pot: its centre on the pot's.
Spot RoundPot(bool right) {
    const float grow = (EdgeRingSide - PotSide) / 2.f;
    return {right ? Anchor::TopRight : Anchor::TopLeft,
            {right ? -(PotCorner.x - grow) : PotCorner.x - grow, PotCorner.y + grow}};
}
// Beside the ring round a pot, under the top bar: over the players' line, which the curtain dims, and clear
// of the answer grid under it. A longer text lifts it over the top bar.
constexpr float BesidePotGap = 15.f;
constexpr float BesidePotX = PotCorner.x - (EdgeRingSide - PotSide) / 2.f + EdgeRingSide + BesidePotGap;
constexpr glm::vec2 BesidePotSize{1080.f - BesidePotX - PotCorner.x, 230.f};
constexpr Spot BesidePot(bool right) {
    return {right ? Anchor::TopRight : Anchor::TopLeft, {right ? -BesidePotX : BesidePotX, -UnderTheTopBar}};
}

// A wash as it shows over an opaque ground.
glm::vec4 OverGround(Kit::ThemeColor wash, Kit::ThemeColor ground) {
    const glm::vec4 top = wash;
    return {glm::mix(glm::vec3(glm::vec4(ground)), glm::vec3(top), top.a), 1.f};
}

// The dim of a panel that the popup's curtain leaves undimmed. The panel gives way to a banner, but its dim
// reaches past it: beside a banner narrower than the screen (a tablet's) the screen stays dimmed too.
UIImage& PanelDim(Object& panel, const UIImage& curtain) {
    auto& dim =
        Kit::Fill(panel.CreateChild("Dim"), -Platform::Engine::kDesignCanvas.y / 2.f).AddComponent<UIImage>();
    dim.color = curtain.color;
    dim.raycastTarget = false;
    Kit::DimsScreen(dim);
    return dim;
}

// The hourly panel dims the screen itself and lights a copy of the home screen's pill over the real one,
// its caption kept to the real one's (the title, a count or a countdown). The ring circles the pill's clock.
void BuildHourlyPanel(Object& root, TutorialPopUp& tutorial, const UIImage& curtain, Object* screens) {
    Object& panel = Panel(root, "HourlyPanel");
    tutorial.tutorialHourlyPanel = &panel;
    UIImage& dim = PanelDim(panel, curtain);
    Object& pill = BuildHourlyPillLook(panel).GetObject();
    // Nothing of the copy takes taps: a tap anywhere closes the tutorial.
    for (UIImage* image : pill.GetComponentsInChildren<UIImage>(true))
        image->raycastTarget = false;
    if (Object* caption = screens ? screens->FindPath("UIScreenMain/HourlyButton/Caption") : nullptr) {
        auto& mirror = pill.AddComponent<FlowLook::FormattedCaption>();
        mirror.source = Handle<UIText>(caption->GetComponent<UIText>());
        mirror.target = Handle<UIText>(pill.Find("Caption")->GetComponent<UIText>());
    }
    // Between the pill and the ring's "next reward" line above it, clear of both.
    Frame frame = TutorialFrame(
        panel, Kind::TutorialNormal, Anchor::Center, HourlyPillCentre + glm::vec2(0.f, 210.f), {880.f, 220.f},
        "txt_ui_tutorial_hourly", "A new puzzle every hour! Tap here to play it.", &dim);
    Kit::SpreadOnTallScreens(frame.object);
    frame.object.SetActive(false);
    tutorial.tutorialHourlyPopUpObject = &frame.object;
    Object& hand = Hand(*pill.Find("Clock"), Anchor::Center, {}, 150.f);
    hand.SetActive(false);
    tutorial.tutorialHourlyHandObject = &hand;
}

void BuildTutorialPopup(Object& parent, Object* screens) {
    Object& root = PopupRoot(parent, "tutorial");
    root.SetSortingLayer(PopupLayer);
    // The content's start-up clean-up runs before the popup's own (which hides the whole popup).
    auto& tutorial = root.AddComponent<TutorialPopUp>();
    auto& popup = root.AddComponent<Popup>();
    popup.id = "tutorial";
    tutorial.objectTransform = &root;

    auto& curtain = Kit::Fill(root.CreateChild("Curtain")).AddComponent<UIImage>();
    Kit::Tint(curtain, Kit::Palette::Navy.Faded(0.65f));
    Kit::DimsScreen(curtain);
    curtain.GetObject().SetActive(false);
    tutorial.backgorundCurtain = &curtain.GetObject();
    // A tap anywhere closes the tutorial, also where no curtain covers the screen.
    auto& closer = Kit::Fill(root.CreateChild("TapToClose")).AddComponent<UIImage>();
    closer.color = glm::vec4(0.f);
    closer.GetObject().AddComponent<Platform::Button>().onClick.AddListener(
        [&tutorial] { tutorial.onTutorialClose(); });

    BuildPowerUpPanel(root, tutorial, curtain, screens);
    BuildHourlyPanel(root, tutorial, curtain, screens);

    // The tournament's panel has no curtain of the popup's: it dims the screen itself and lights a copy of
    // the home screen's trophy button, under the title's tiles so none peeks round the frame.
    Object& tournamentPanel = Panel(root, "TournamentPanel");
    tutorial.tutorialTournamentPanel = &tournamentPanel;
    // The panel gives way to a banner, but its dim reaches past it: beside a banner narrower than the
    // screen (a tablet's) the screen stays dimmed too.
    UIImage& dim = PanelDim(tournamentPanel, curtain);
    // The copy is built as the button is, takes its colours and shows its time left.
    const TournamentButtonLook trophy =
        BuildTournamentButtonLook(tournamentPanel, tournamentPanel.AddComponent<MainScreenThemeManager>());
    // Nothing of the copy takes taps: a tap anywhere closes the tutorial and opens the tournament.
    for (UIImage* image : trophy.button.GetObject().GetComponentsInChildren<UIImage>(true))
        image->raycastTarget = false;
    // Its time left over the ring round the button, so the ring hides none of it. The real strip is a navy
    // wash on the screen's ground; the copy's would wash the dim and let the ring through, so it takes the
    // colour the real one shows, whole.
    Object& strip = *trophy.timer.GetObject().Parent();
    strip.SetSortingLayer(PopupLayer + 1);
    auto solid = [&image = *strip.GetComponent<UIImage>()] {
        image.color = OverGround(Kit::Palette::Navy.Faded(StripWash), Kit::Palette::Teal);
    };
    solid();
    Kit::FollowTheme(strip, solid);
    if (Object* timer = screens ? screens->FindPath("UIScreenMain/TournamentButton/Timer") : nullptr) {
        auto& mirror = trophy.button.GetObject().AddComponent<FlowLook::FormattedCaption>();
        mirror.source = Handle<UIText>(timer->GetComponentInChildren<UIText>(true));
        mirror.target = Handle<UIText>(&trophy.timer);
    }
    {
        const float grow = (EdgeRingSide - Kit::MinTouch) / 2.f;
        Frame frame = TutorialFrame(tournamentPanel, Kind::TutorialNormal, Anchor::Center, {0.f, 240.f},
                                    {880.f, 260.f}, "txt_ui_tutorial_tournament",
                                    "Compete with other players! Every word you find counts.", &dim);
        frame.object.SetActive(false);
        tutorial.tutorialTournamentPopUpObject = &frame.object;
        Object& hand = Hand(tournamentPanel, Anchor::TopRight, TournamentButtonCorner + glm::vec2(grow, grow),
                            EdgeRingSide);
        hand.SetActive(false);
        tutorial.tutorialTournamentHandObject = &hand;
    }

    FeaturePanel(root, "HiddenCoinsPanel", tutorial.tutorialHiddenCoinsPanel,
                 tutorial.tutorialHiddenCoinsPopUpObject, tutorial.tutorialHiddenCoinsHandObject,
                 BesidePot(true), RoundPot(true), EdgeRingSide, "txt_ui_tutorial_hidden_coins",
                 "Some tiles hide coins. Find them to fill your piggy bank!", nullptr, BesidePotSize);
    // The coin pill stands over the right pot's ring, where a bubble beside the ring cannot cover it whole:
    // a longer text stays under the top bar and grows over the dimmed answer grid instead.
    tutorial.tutorialHiddenCoinsPopUpObject->SetParent(
        &TileClearSpot(*tutorial.tutorialHiddenCoinsPanel.Get(), screens, true, UnderTheTopBar));
    tutorial.tutorialHiddenCoinsPopUpObject->SetSortingLayer(OverThePill);
    tutorial.tutorialHiddenCoinsPiggyObject =
        &PotCopy(*tutorial.tutorialHiddenCoinsPanel.Get(), "Piggy", "Sprites/img_pot_empty", true);
    UIText* wordPotBody = nullptr;
    FeaturePanel(root, "WordPotPanel", tutorial.tutorialWordPotPanel, tutorial.tutorialWordPotPopUpObject,
                 tutorial.tutorialWordPotHandObject, BesidePot(false), RoundPot(false), EdgeRingSide, "", "",
                 &wordPotBody, BesidePotSize);
    tutorial.tutorialWordPotTextBody = wordPotBody;
    tutorial.tutorialWordPotPopUpObject->SetParent(
        &TileClearSpot(*tutorial.tutorialWordPotPanel.Get(), screens, true, TopClear, UnderTheTopBar));
    tutorial.tutorialWordPotPopUpObject->SetSortingLayer(OverThePill);
    tutorial.tutorialWordPotPotObject =
        &PotCopy(*tutorial.tutorialWordPotPanel.Get(), "Pot", "Sprites/img_pot_filled", false);

    // The side panel's tab, lit, with the hand round its arrow and the frame beside it.
    constexpr float handSide = 120.f;
    FeaturePanel(root, "SideModalPanel", tutorial.tutorialSideModalPanel,
                 tutorial.tutorialSideModalPopUpObject, tutorial.tutorialSideModalHandObject,
                 {Anchor::TopLeft, {TabSize.x + 40.f, -(TabMiddle - 130.f)}},
                 {Anchor::TopLeft, {TabArrowX - handSide / 2.f, -(TabMiddle - handSide / 2.f)}}, handSide,
                 "txt_ui_tutorial_side_panel", "Your rewards and the hourly puzzle are always here!");
    // The copy is built as the tab is and takes its colours; its badge shows while the real one does, over
    // the ring so the "!" stays whole.
    Object& sidePanel = *tutorial.tutorialSideModalPanel.Get();
    const SideTabLook tab = BuildSideTabLook(sidePanel, sidePanel.AddComponent<GameScreenThemeManager>());
    Kit::Place(tab.tab, Anchor::TopLeft, {0.f, -(TabMiddle - TabSize.y / 2.f)}, TabSize);
    for (UIImage* image : tab.tab.GetComponentsInChildren<UIImage>(true))
        image->raycastTarget = false;
    tab.badge.SetSortingLayer(PopupLayer + 1);
    if (Object* badge = screens ? screens->FindPath("GameScreen/SidePanel/Arrow/Alert") : nullptr) {
        auto& mirror = tab.tab.AddComponent<FlowLook::ShownLike>();
        mirror.source = Handle<Object>(badge);
        mirror.target = Handle<Object>(&tab.badge);
    }
    // Drawn under the hand.
    tab.tab.SetSiblingIndex(0);

    auto& element = root.AddComponent<Platform::PanelAnimation>();
    element.showStyle.duration = 0.2f;
    element.hideStyle.duration = 0.15f;
    popup.uiElement = &element;
    root.SetActive(true);
}

// The themes shipped in "Themes/", in name order.
std::vector<ThemeManagerController::Theme> ShippedThemes() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(Platform::Resources::Root() / "Themes", error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::ranges::sort(files);
    std::vector<ThemeManagerController::Theme> themes;
    for (const auto& file : files)
        if (auto theme = ThemeManagerThemeItemScriptable::Load("Themes/" + file.stem().string()))
            themes.push_back(std::move(theme));
    return themes;
}

} // namespace

void BuildThemeManager(Platform::Scene& scene) {
    if (ThemeManagerController::Exists()) return;
    Object& root = scene.CreateRoot("ThemeManager");
    root.SetActive(false);
    auto& controller = root.AddComponent<ThemeManagerController>();
    controller.themes = ShippedThemes();
    auto startup =
        std::ranges::find_if(controller.themes, [](const auto& t) { return t->themeID == "zandrel"; });
    if (startup != controller.themes.end()) controller.ThemeToActivateAtStartup = *startup;
    root.SetActive(true);
}

void BuildPopups(Object& parent, Object* screens) {
    BuildRetryPopup(parent);
    BuildFreeHintPopup(parent);
    BuildFreeCoinsPopup(parent);
    BuildTutorialPopup(parent, screens);
    BuildRewardPopups(parent);
    BuildRateAndSupportPopups(parent);
    BuildCrossPromotionPopup(parent);
}

void BuildTopModal(Object& parent, bool overTheTopBar) {
    // Over the top bar it ends short of the coin pill, which stays over it, runs to a phone's left margin,
    // and stops above the pots and the line between them, so it hides neither; else it is narrow enough to
    // pass between a board's two pots.
    constexpr float PillSide = 40.f + 260.f + 24.f; // the coin pill, its margin and a gap
    Object& banner = overTheTopBar
                         ? Kit::Node(parent, "TopModal", Anchor::TopRight, {-PillSide, -14.f},
                                     {1080.f - 40.f - PillSide, 150.f})
                         : Kit::Node(parent, "TopModal", Anchor::Top, {0.f, -170.f}, {720.f, 150.f});
    banner.SetActive(false);
    banner.SetSortingLayer(BannerLayer);
    auto& modal = banner.AddComponent<Modal>();
    modal.id = "topModal";
    auto& background = Layer(banner, "pill_base", glm::vec4(65.f), {0.25f, 0.5f, 0.25f, 0.5f}, false);
    // A plain plate: a glare band would run behind the first line.
    Kit::Tint(background, Kit::Palette::Navy);
    modal.background = &background;
    Object& holder = Kit::Fill(banner.CreateChild("Text"), 24.f);
    holder.sizeDelta.x = -90.f;
    auto& text = Kit::Label(holder, "Message", "", 46, Kit::Palette::Cream);
    modal.textField = &text;

    auto& catcher = Kit::Fill(banner.CreateChild("TapCapturer")).AddComponent<UIImage>();
    catcher.color = glm::vec4(0.f);
    catcher.GetObject().AddComponent<Platform::Button>().onClick.AddListener(
        [&modal] { modal.OnModalClicked(); });
    catcher.GetObject().SetActive(false);
    modal.tapCapturerObject = &catcher.GetObject();

    auto& element = banner.AddComponent<Platform::PanelAnimation>();
    element.showStyle.slideFrom = Platform::PanelAnimation::Edge::Top;
    element.slideDistance = 320.f;
    element.showStyle.duration = 0.3f;
    element.showStyle.ease = Platform::Ease::OutBack;
    element.hideStyle.slideFrom = Platform::PanelAnimation::Edge::Top;
    element.hideStyle.duration = 0.25f;
    modal.uiElement = &element;
    banner.SetActive(true);
}

} // namespace Morvane::Zandrel
