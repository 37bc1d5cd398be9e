#include "scenes/PopupLooks.h"

#include "economy/powerups/BoardPowerUpButton.h"
#include "game/LocalizationManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Resources.h"
#include "platform/scene/CanvasGroup.h"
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
#include "popups/settings/SettingsMenu.h"
#include "popups/themes/ButtonThemeContoller.h"
#include "popups/themes/GameScreenThemeManager.h"
#include "popups/themes/MainScreenThemeManager.h"
#include "popups/themes/PopUpThemeController.h"
#include "popups/themes/ThemeManagerController.h"
#include "popups/themes/TutorialThemeController.h"
#include "puzzle/board/LetterBoard.h"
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
#include "screens/UIScreenController.h"
#include "services/ads/VideoAdsButton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <optional>
#include <vector>

namespace Morvane::Zandrel {

using Kit::Anchor;
using Kit::BoxIn;
using Platform::Handle;
using Platform::Object;
using Platform::UIImage;
using Platform::UIText;
using Kind = ThemeManagerController::ThemeItem;

namespace {

// The board's banner draws under the popups and their dim, so a popup opened while it shows is not
// overlapped by it; the notice tells of what a popup or menu just tried, so it draws above them.
constexpr int BannerLayer = PopupPieces::PopupLayer - 1, NoticeLayer = PopupPieces::PopupLayer + 1;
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

// Two buttons side by side split their row evenly, as every pair of the popups does, their captions at one
// size (the largest at which both fit). A button alone keeps a pair's width, or takes what its caption needs.
class PairSharesRow : public Platform::Cloneable<PairSharesRow> {
public:
    float width = 0.f, gap = 0.f;

    void LateUpdate() override {
        std::vector<Object*> shown;
        const UIText* caption = nullptr;
        for (const auto& child : GetObject().Children()) {
            const auto* theme = child->GetComponent<ButtonThemeContoller>();
            if (!child->ActiveSelf() || !theme || !theme->buttonText.Get()) continue;
            shown.push_back(child.get());
            caption = theme->buttonText.Get();
        }
        const float even = (width - gap) / 2.f;
        if (shown.size() == 2)
            for (Object* button : shown)
                button->sizeDelta.x = even;
        if (shown.size() != 1) return;
        // What the button keeps beside its caption: round ends and icon.
        Object& alone = *shown.front();
        const float fixed = alone.sizeDelta.x - caption->GetObject().Rect().Size().x;
        alone.sizeDelta.x = std::clamp(fixed + caption->PreferredSize().x + Slack, even, width);
    }

private:
    // Best fit takes whole sizes: a little room keeps a caption from falling one size short.
    static constexpr float Slack = 4.f;
};

// ---- Popups ----

void BuildRetryPopup(Object& parent) {
    Object* root = nullptr;
    Popup& popup = LayeredPopup(parent, "retry", root);
    auto& retry = root->AddComponent<RetryPopUp>();
    // From the top: the title, the icon, the question and the buttons. The question's two lines (es) keep
    // as much air to the icon above as to the buttons below.
    constexpr float Height = 800.f, IconTop = 190.f, IconSide = 150.f, ButtonsBottom = 60.f,
                    BodyHeight = 150.f;
    Card card = SmallCard(*root, Height, "txt_ui_dead_end", "Dead end");
    retry.popUpPanel = &card.object;

    Object& icon = Kit::Node(card.object, "Icon", Anchor::Top, {0.f, -IconTop}, {IconSide, IconSide});
    Kit::Image(icon, "Image", "Sprites/icon_restart", Kit::Palette::Orange).raycastTarget = false;
    constexpr float ButtonsTop = Height - ButtonsBottom - ButtonHeight;
    constexpr float BodyTop = (IconTop + IconSide + ButtonsTop - BodyHeight) / 2.f;
    BodyText(card, "txt_ui_retry_body", "Start this board again?", {0.f, -BodyTop},
             {CardWidth - 120.f, BodyHeight}, 54);

    // Retry and, while a video is ready, Solve side by side in the card; alone, Retry stands in the middle.
    // The pair takes the card's width but for the margins of the other popups' button pairs.
    constexpr float PairGap = 20.f, PairRow = CardWidth - 2.f * PairMargin;
    Object& buttons =
        Kit::Node(card.object, "Buttons", Anchor::Bottom, {0.f, ButtonsBottom}, {PairRow, ButtonHeight});
    auto& row = buttons.AddComponent<Platform::HorizontalLayout>();
    row.spacing = PairGap;
    row.childAlignment = Platform::TextAnchor::MiddleCenter;
    row.childControlWidth = false;
    row.childControlHeight = false;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    Kit::OneCaptionSize(buttons);
    auto& shares = buttons.AddComponent<PairSharesRow>();
    shares.width = PairRow;
    shares.gap = PairGap;
    constexpr glm::vec2 PairButton{(PairRow - PairGap) / 2.f, ButtonHeight};
    // Retry bears no icon: the card's restart picture stands over it, and its caption, the longer of the
    // two in most languages ("Jeszcze raz"), takes the room.
    auto& again =
        StyledButton(buttons, "RetryButton", Kind::ButtonPositive, "txt_ui_retry", "Retry", PairButton);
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
    // In halves of one width the captions stand a size under the other buttons', the size at which the
    // longest ("Försök igen") fits whole, so no language's caption shrinks beside its neighbour.
    constexpr int PairCaption = 55;
    for (const Platform::Button* button : {&again, &solve}) {
        UIText& caption = *button->GetObject().GetComponent<ButtonThemeContoller>()->buttonText.Get();
        caption.fontSize = caption.maxSize = PairCaption;
    }
    Finish(popup, *root, card);
}

void BuildFreeHintPopup(Object& parent) {
    Object* root = nullptr;
    Popup& popup = LayeredPopup(parent, "freeHint", root);
    auto& hint = root->AddComponent<FreeHintPopUp>();
    // From the top: the title, the hint's button, the offer, Watch video and No thanks, as far apart as the
    // free coins' parts, the decline as far over the card's foot as their Collect.
    constexpr float Height = 945.f, IconTop = 180.f, BodyTop = 425.f, WatchBottom = 183.f, NoBottom = 48.f;
    Card card = SmallCard(*root, Height, "txt_ui_free_hint", "Free hint");

    // The hint power-up's button, in its colours.
    Object& icon = Kit::Node(card.object, "Icon", Anchor::Top, {0.f, -IconTop}, {190.f, 200.f});
    PowerUpSquare(icon).raycastTarget = false;
    Object& bulb = Kit::Fill(icon.CreateChild("Icon"), 40.f);
    bulb.anchoredPosition = {0.f, 8.f};
    bulb.AddComponent<UIImage>("Sprites/icon_bulb").preserveAspect = true;
    ThemePowerUpFace(icon, root->AddComponent<GameScreenThemeManager>());
    BodyText(card, "txt_ui_free_hint_body", "Watch a short video to get a free hint!", {0.f, -BodyTop},
             {CardWidth - 120.f, 130.f}, 54);

    auto& watch = StyledButton(card.object, "WatchButton", Kind::ButtonAds, "txt_ui_watch_video",
                               "Watch video", {600.f, ButtonHeight}, "Sprites/icon_video");
    Kit::Place(watch.GetObject(), Anchor::Bottom, {0.f, WatchBottom}, watch.GetObject().sizeDelta);
    watch.onClick.AddListener([&hint] { hint.OnWatchAdButtonClick(); });
    MakeVideoAdsButton(watch, "freeHintPopup").onRewardGiven.AddListener([&popup] {
        popup.OnCloseClicked(false);
    });

    Object& no = Kit::Node(card.object, "NoButton", Anchor::Bottom, {0.f, NoBottom}, {420.f, Kit::MinTouch});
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
// The side panel's tab: the left edge beside the answer grid.
constexpr glm::vec2 TabSize{120.f, 170.f};
constexpr float TabMiddle = GameGridTop + GameGridHeight / 2.f;
// Its face is a popup piece with corners of this radius.
constexpr float TabCorner = 64.f;
// The top bar's back button, title and coin pill end this far under the screen's top edge, and a gap.
constexpr float UnderTheTopBar = 160.f;
// The ring round a target near the screen's side (the trophy, the pots, 40 units in): clear of the edge.
constexpr float EdgeRingSide = 170.f;

// The rims round a lit target: orange, then white, as filled rounded boxes drawn under the target, which
// covers their middle, so the rims follow its own shape (a power-up's rounded square, a pill, a disc).
constexpr float SpotRim = 11.f;     // the orange
constexpr float SpotInnerRim = 9.f; // the white
// A lit button's rims are thinner, so the ring keeps clear of its neighbours' count badges.
constexpr float ButtonRims = 0.7f;

// The rims' orange and white widths.
struct Rims {
    float orange, white;
};
Rims AddRims(Object& holder, float corner, float thin) {
    const Rims rims{SpotRim * thin, SpotInnerRim * thin};
    Kit::Panel(holder, "Outer", Kit::Palette::Orange, corner + rims.orange + rims.white, false)
        .raycastTarget = false;
    auto& inner = Kit::Panel(holder, "Inner", Kit::Palette::White, corner + rims.white, false);
    inner.raycastTarget = false;
    Kit::Fill(inner.GetObject(), rims.orange);
    return rims;
}

// A button's own corner radius, where it is no disc or pill: the ring round it takes its shape.
class RoundedBy final : public Platform::Component {
public:
    float corner = 0.f;
};
// A power-up's square is its sprite stretched: corners of 36 in 160 units across.
constexpr float PowerUpCorner = 36.f;
constexpr float PowerUpSpriteWidth = 160.f;

// A ring's rims round its target (the hand's parent, or `target` beside it), wherever the game put the
// hand: drawn first, so the target stands on them whole.
class RimsRoundTarget final : public Platform::Component {
public:
    Handle<Object> target;
    void LateUpdate() override {
        Object& hand = GetObject();
        Object* parent = hand.Parent();
        const Object* round = target.Get() ? target.Get() : parent;
        if (!parent || !round || hand.Children().empty()) return;
        if (!target.Get()) {
            if (hand.SiblingIndex() != 0) hand.SetAsFirstSibling();
        } else if (hand.SiblingIndex() > round->SiblingIndex()) {
            hand.SetSiblingIndex(round->SiblingIndex());
        }
        // The hand's own box is the rims': its pivot stays where the game put it.
        const Platform::RectF box = BoxIn(hand, *round);
        const glm::vec2 size = box.Size() + 2.f * (widths.orange + widths.white);
        hand.sizeDelta = size;
        hand.pivot = glm::vec2(0.5f) - (box.min + box.max) / 2.f / size;
        const auto* shape = round->GetComponent<RoundedBy>();
        const float corner = shape ? shape->corner : std::min(box.Width(), box.Height()) / 2.f;
        Object& rims = *hand.Children().front();
        for (auto [name, radius] : {std::pair{"Outer", corner + widths.orange + widths.white},
                                    std::pair{"Inner", corner + widths.white}})
            if (Object* part = rims.Find(name))
                if (auto* image = part->GetComponent<UIImage>()) image->border = glm::vec4(radius);
    }
    Rims widths{};
};

// A pointing hand: orange and white rims round its target, which stands on them.
Object& Hand(Object& parent, Object* beside = nullptr) {
    Object& hand = Kit::Node(parent, "Hand", Anchor::Center, {}, {0.f, 0.f});
    Object& rings = Kit::Fill(hand.CreateChild("Rings"));
    auto& fits = hand.AddComponent<RimsRoundTarget>();
    fits.widths = AddRims(rings, 0.f, ButtonRims);
    if (beside) fits.target = Handle<Object>(beside);
    return hand;
}

// A tutorial frame's text stands as far from the face's top and bottom as from its sides; the face ends
// where the lip (22 of the piece's 64 corner units) starts.
constexpr float BubbleInset = 40.f;
constexpr float BubbleLip = 56.f * 22.f / 64.f;
// The room over and under a frame's text, whether the frame's height follows its text, and the room beside
// its text.
struct FrameRoom {
    float vertical = BubbleInset;
    bool followsText = true;
    float side = BubbleInset;
};
// A bubble placed near its ring (the power-ups', the pots') has less room over and under its text, as it
// has to fit between the top bar and the answer slots on a phone; two lines fill its least height. Its
// place sizes it.
constexpr float NearRingInset = 30.f;
constexpr float NearRingHeight = 210.f;
constexpr FrameRoom NearRing{NearRingInset, false};

// A tutorial frame: a rounded panel with its body text, coloured by a tutorial applier.
struct Frame {
    Object& object;
    UIText& body;
};

Frame TutorialFrame(Object& parent, Kind kind, Anchor anchor, glm::vec2 at, glm::vec2 size,
                    const std::string& key, std::string fallback, UIImage* curtain, FrameRoom room = {}) {
    Object& frame = Kit::Node(parent, "PopUp", anchor, at, size);
    Layers layers = LayeredPiece(frame, "popup", glm::vec4(56.f), glm::vec4(64.f / 400.f), false);
    layers.base->raycastTarget = false; // a tap on the frame closes the tutorial too
    constexpr float lip = BubbleLip;
    Object& holder = Kit::Fill(frame.CreateChild("Text"), room.side);
    holder.sizeDelta.y = -2.f * room.vertical - lip;
    holder.anchoredPosition = {0.f, lip / 2.f};
    auto& body = key.empty() ? Kit::Label(holder, "Body", std::move(fallback), 50, Kit::Palette::Navy, false)
                             : LocalLabel(holder, key, std::move(fallback), 50, false);
    Kit::EvenLines(body);
    // A longer translation makes the frame taller rather than its text smaller than the other tutorials'.
    if (room.followsText)
        Kit::HeightFollowsText(frame, body, 2.f * room.vertical + lip, size.y, size.y * 2.f + lip);
    auto& theme = frame.AddComponent<TutorialThemeController>();
    theme.tutorialType = kind;
    theme.tutorialBackground = layers.base;
    theme.tutorialLine1 = layers.lip;
    theme.tutorialLine2 = layers.shade;
    theme.tutorialBodyText = &body;
    theme.tutorialBackgroundCurtain = curtain;
    return {frame, body};
}

// What a tutorial bubble keeps clear of, on the screens under it.
constexpr const char* RowPath = "GameScreen/PowerUpsPanel";
constexpr const char* SidePanelPath = "GameScreen/SidePanel";
constexpr const char* TabPath = "GameScreen/SidePanel/Arrow";
constexpr std::array<const char*, 2> PotPaths{"GameScreen/WordPotPlace", "GameScreen/HiddenCoinsPlace"};
// A piece that reaches this near a side of the screen stands at that side.
constexpr float SidePiece = 250.f;
// The bubble keeps this far from the screen's sides, from the tiles and slots, and from a line it leaves
// clear. Where it cannot keep clear of them all, a board's letter hidden weighs as much as this many slots.
constexpr float BubbleMargin = 40.f;
constexpr float TileGap = 24.f;
constexpr float LineGap = 10.f;
constexpr float LetterWeight = 4.f;
// The bubble keeps this far from its ring.
constexpr float BesideRingGap = 15.f;
// A bubble's pointer ends this far short of its target's box, and shows only where it would be this long.
constexpr float PointerGap = 14.f;
constexpr float PointerLeast = 24.f;
// Its root's width, and how far in from the bubble's corner it starts.
constexpr float PointerRoot = 56.f;
constexpr float PointerCorner = 56.f;

Platform::RectF Grown(Platform::RectF box, float by) {
    return {box.min - by, box.max + by};
}
bool Holds(const Platform::RectF& outer, const Platform::RectF& inner) {
    return outer.min.x <= inner.min.x + 0.5f && outer.min.y <= inner.min.y + 0.5f &&
           outer.max.x >= inner.max.x - 0.5f && outer.max.y >= inner.max.y - 0.5f;
}
float Distance(const Platform::RectF& a, const Platform::RectF& b) {
    const glm::vec2 apart = glm::max(glm::vec2(0.f), glm::max(a.min - b.max, b.min - a.max));
    return std::hypot(apart.x, apart.y);
}

// Each line of a shown text, in `space`'s units.
void LinesOf(const UIText& text, const Object& space, std::vector<Platform::RectF>& lines) {
    const Object& object = text.GetObject();
    const Platform::RectF rect = object.Rect();
    const Platform::TextLayoutResult& layout = text.Layout();
    std::vector<std::pair<float, Platform::RectF>> rows;
    for (const Platform::TextRun& run : layout.runs) {
        const glm::vec2 a = space.WorldToLocal(
            object.LocalToWorld({rect.min.x + run.position.x, rect.max.y - run.position.y}));
        const glm::vec2 b = space.WorldToLocal(object.LocalToWorld(
            {rect.min.x + run.position.x + run.width, rect.max.y - run.position.y - layout.lineHeight}));
        const Platform::RectF box{glm::min(a, b), glm::max(a, b)};
        auto row = std::ranges::find_if(rows, [&](const auto& r) { return r.first == run.position.y; });
        if (row == rows.end()) {
            rows.emplace_back(run.position.y, box);
        } else {
            row->second.min = glm::min(row->second.min, box.min);
            row->second.max = glm::max(row->second.max, box.max);
        }
    }
    for (const auto& row : rows)
        lines.push_back(row.second);
}

// The letter board's tiles, drawn smaller toward the grid's top while a power-up tutorial's bubble needs the
// room under them (toward its foot where the side panel's bubble needs the room over them). Only the tiles
// shrink: the grid's cells, which the game screen lays out and measures, keep their places. As the tutorial
// lets go of them they grow back to their size in a quarter of a second, not in one jump.
// The least share of its size the board shrinks to; where that leaves too little room for the power-up
// row's bubble, the board keeps its size and the bubble covers its bottom rows whole.
constexpr float LeastBoard = 0.7f;
class MakesRoom final : public Platform::Cloneable<MakesRoom> {
public:
    static constexpr float GrowSeconds = 0.25f;
    void Hold(float share, bool towardFoot = false) {
        share_ = share;
        towardFoot_ = towardFoot;
        growth_ = 0.f;
        Show();
    }
    void Release() { growth_ = share_ < 1.f ? (1.f - share_) / GrowSeconds : 0.f; }
    float Shown() const { return share_; }
    void LateUpdate() override {
        if (growth_ > 0.f) {
            share_ = std::min(1.f, share_ + growth_ * Platform::Clock::Instance().DeltaTime());
            if (share_ >= 1.f) growth_ = 0.f;
            Show();
        } else if (share_ < 1.f) {
            Show();
        }
    }
    void OnDisable() override { Hold(1.f); }

private:
    void Show() {
        Object& board = GetObject();
        if (share_ >= 1.f) {
            for (const Shrunk& shrunk : shrunk_)
                if (Object* tile = shrunk.tile.Get()) {
                    if (tile->anchoredPosition == shrunk.shown) tile->anchoredPosition -= shrunk.shift;
                    if (tile->localScale == shrunk.scale * shrunk.share) tile->localScale = shrunk.scale;
                }
            shrunk_.clear();
            return;
        }
        const auto* letters = board.GetComponent<LetterBoard>();
        if (!letters || letters->GridCells().empty()) return;
        const Platform::RectF grid = Kit::BoxesIn(board, letters->GridCells());
        const glm::vec2 anchor{(grid.min.x + grid.max.x) / 2.f, towardFoot_ ? grid.min.y : grid.max.y};
        for (LetterTile* tile : board.GetComponentsInChildren<LetterTile>()) {
            Object& object = tile->GetObject();
            const Object* cell = object.Parent();
            // A found word's tiles stand in the answer slots now.
            if (!cell || tile->Found()) continue;
            auto shrunk =
                std::ranges::find_if(shrunk_, [&](const Shrunk& s) { return s.tile.Get() == &object; });
            if (shrunk == shrunk_.end())
                shrunk =
                    shrunk_.insert(shrunk_.end(), {Handle<Object>(&object), {}, {}, object.localScale, 0.f});
            // The tile's own place, unless nothing moved it since this did.
            glm::vec2 place = object.anchoredPosition;
            if (place == shrunk->shown) place -= shrunk->shift;
            const Platform::RectF box = BoxIn(board, *cell);
            const glm::vec2 middle = (box.min + box.max) / 2.f;
            shrunk->shift = anchor + (middle - anchor) * share_ - middle;
            shrunk->shown = place + shrunk->shift;
            object.anchoredPosition = shrunk->shown;
            // Its own scale, unless nothing changed it since this did.
            if (object.localScale != shrunk->scale * shrunk->share) shrunk->scale = object.localScale;
            shrunk->share = share_;
            object.localScale = shrunk->scale * share_;
        }
    }
    struct Shrunk {
        Handle<Object> tile;
        glm::vec2 shown, shift, scale;
        float share;
    };
    std::vector<Shrunk> shrunk_;
    float share_ = 1.f;
    float growth_ = 0.f; // share per second while growing back
    bool towardFoot_ = false;
};

// The board's tiles' room maker, which the power-up and side panel tutorials share.
Handle<MakesRoom> BoardRoom(Object* screens) {
    Object* board = screens ? screens->FindPath("GameScreen/LetterBoardArea/LetterBoard") : nullptr;
    if (!board) return {};
    auto* room = board->GetComponent<MakesRoom>();
    return Handle<MakesRoom>(room ? room : &board->AddComponent<MakesRoom>());
}

// Where a tutorial bubble (the spot's only child) stands: the spot moves it and sets its width. It stays as
// near the ring it explains as the screen allows, under the top bar, off the ring, and through no line of
// the screen's texts (it covers a line whole or keeps clear of it); a gap clear of the board's tiles and the
// answer slots, or where no height is clear of them all, hiding the fewest. A text that needs more than
// the bubble's placed height first widens it, up to the screen's margins (beside the ring, up to the ring),
// before it makes it taller. Over the board, no edge of it runs through a tile: where the gap under the board
// cannot hold it, it reaches up from its ring to the gap above a row and covers the rows under it whole.
// The same rule holds in every language and on every shape of screen.
class NearItsRing : public Platform::Cloneable<NearItsRing> {
public:
    Handle<Object> screens, ring;
    Handle<UIText> body;
    float placedWidth = 0.f, leastHeight = 0.f;
    // Over the board, which the curtain dims, rather than away from its ring: the power-up row's bubble.
    bool overTheBoard = false;
    // The board that shrinks to leave room for the bubble between it and the ring.
    Handle<MakesRoom> board;
    // Clear of the screen's lines and the other pot, which it would hide, and where no place near its ring
    // then keeps clear of the tiles, a gap under the answer slots, the board's tiles drawn smaller toward
    // its foot: the pots' bubbles.
    bool underTheSlots = false;
    // Unless it stands beside its ring, the bubble keeps this far from it: the word pot's, far enough for
    // its pointer to show.
    float awayFromRing = 0.f;
    // The least share of its size the board shrinks to under the slots.
    float leastBoard = LeastBoard;

    void LateUpdate() override {
        Object& spot = GetObject();
        const Object* panel = spot.Parent();
        const Object* from = screens.Get();
        const Object* hand = ring.Get();
        const UIText* text = body.Get();
        if (!panel || !from || !hand || !text || spot.Children().empty() || !hand->ActiveInHierarchy() ||
            !spot.Children().front()->ActiveInHierarchy()) {
            OnDisable();
            return;
        }
        Object& bubble = *spot.Children().front();
        Gather(*from, *panel);
        const Platform::RectF room = panel->Rect();
        ring_ = BoxIn(*panel, *hand);
        // Over the board, the ring holds the button the hand went under, with its count badge.
        if (const Object* button = hand->Parent(); overTheBoard && button && button != panel)
            for (const UIImage* image : button->GetComponentsInChildren<UIImage>()) {
                const Platform::RectF box = BoxIn(*panel, image->GetObject());
                ring_ = {glm::min(ring_.min, box.min), glm::max(ring_.max, box.max)};
            }
        // The bubble as placed, before the spot moved it.
        Platform::RectF placed = BoxIn(*panel, bubble);
        placed.min -= spot.anchoredPosition;
        placed.max -= spot.anchoredPosition;
        const glm::vec2 pivot = placed.min + bubble.pivot * placed.Size();
        // Over the screen's power-up row where it stands (above a banner), else over the panel's bottom.
        const Object* row = from->FindPath(RowPath);
        floor_ = row && row->ActiveInHierarchy() ? BoxIn(*panel, *row).max.y + BesideRingGap
                                                 : room.min.y + BubbleMargin;
        // Over the power-up row, high enough over the ring for its pointer to show.
        if (overTheBoard) floor_ = std::max(floor_, BoxIn(*panel, *hand).max.y + PointerGap + PointerLeast);
        ceiling_ = room.max.y - UnderTheTopBar;
        if (overTheBoard && MakeRoom(*text, room)) Gather(*from, *panel);

        // The ring round a pot at the screen's side, where the bubble was placed beside it, keeps the bubble
        // beside it, in a lane from it to the other side's margin, or over or under it; the side panel's tab
        // gives a lane too, and counts as a slot where the bubble hides it.
        const Platform::RectF clearRing = Grown(ring_, BesideRingGap);
        pieces_ = {clearRing};
        std::vector<Platform::RectF> sides;
        if (ring_.min.y < placed.max.y && placed.min.y < ring_.max.y) sides.push_back(clearRing);
        if (const Object* tab = from->FindPath(TabPath); tab && tab->ActiveInHierarchy()) {
            const Platform::RectF box = BoxIn(*panel, *tab);
            tiles_.push_back({box, 1.f});
            sides.push_back(Grown(box, BesideRingGap));
        }
        // The pots in the top corners too are covered whole or kept clear of.
        for (const char* path : PotPaths)
            if (const Object* pot = from->FindPath(path); pot && pot->ActiveInHierarchy())
                if (const auto* image = pot->GetComponentInChildren<UIImage>();
                    image && image->ActiveAndEnabled())
                    lines_.push_back(BoxIn(*panel, *pot));
        if (underTheSlots) {
            for (const Platform::RectF& line : lines_)
                pieces_.push_back(Grown(line, LineGap));
            lines_.clear();
        }
        struct Lane {
            float left, right;
            float align; // 0 against the left end, 1 the right, 0.5 centred
        };
        std::vector<float> lefts{room.min.x + BubbleMargin}, rights{room.max.x - BubbleMargin};
        for (const Platform::RectF& side : sides) {
            if (side.min.x < room.min.x + SidePiece) lefts.push_back(side.max.x);
            if (side.max.x > room.max.x - SidePiece) rights.push_back(side.min.x);
        }
        std::vector<Lane> lanes;
        for (const float left : lefts)
            for (const float right : rights)
                lanes.push_back(
                    {left, right, left > lefts.front() ? 0.f : (right < rights.front() ? 1.f : 0.5f)});
        std::optional<Choice> best;
        for (const Lane& lane : lanes) {
            if (lane.right - lane.left < BubbleInset * 4.f) continue;
            const float width = WidthIn(*text, lane.right - lane.left);
            const float height = HeightAt(*text, width);
            const float left = lane.left + (lane.right - lane.left - width) * lane.align;
            if (auto choice = Best(left, width, height); choice && (!best || *choice < *best)) best = choice;
        }
        const std::optional<Platform::RectF> box = underTheSlots ? OrUnderTheSlots(*from, *text, room, best)
                                                   : best        ? std::optional(best->box)
                                                                 : std::nullopt;
        if (!box) return;
        bubble.sizeDelta = {box->Width(), box->Height()};
        spot.anchoredPosition = box->min - (pivot - bubble.pivot * box->Size());
    }
    void OnDisable() override {
        if (MakesRoom* shrinks = board.Get()) shrinks->Release();
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        screens = map.Map(screens);
        ring = map.Map(ring);
        body = map.Map(body);
        board = map.Map(board);
    }

private:
    // Shrinks the board so the bubble, as wide as the screen's margins let it be, fits between the ring and
    // the board's cells with a tile gap; whether the board's size changed.
    bool MakeRoom(const UIText& text, const Platform::RectF& room) {
        MakesRoom* shrinks = board.Get();
        const auto* letters = shrinks ? shrinks->GetObject().GetComponent<LetterBoard>() : nullptr;
        if (!letters || letters->GridCells().empty()) return false;
        const Object& panel = *GetObject().Parent();
        const Platform::RectF cells = Kit::BoxesIn(panel, letters->GridCells());
        const float top = cells.max.y, bottom = cells.min.y;
        const float width = WidthIn(text, room.Width() - 2.f * BubbleMargin);
        const float over = std::max(floor_, ring_.max.y + BesideRingGap) + HeightAt(text, width) + TileGap;
        const float height = top - bottom;
        const float scale = (top - over) / height;
        const float held = scale >= 1.f || scale < LeastBoard ? 1.f : scale;
        if (std::abs(held - shrinks->Shown()) < 1e-3f) return false;
        shrinks->Hold(held);
        return true;
    }

    struct Choice {
        Platform::RectF box;
        float hidden = 0.f;
        bool stretched = false;
        float distance = 0.f;
        bool nearFirst = false; // over the board, next to the ring before as tall as its text
        // Clear of the tiles first, then as tall as its text, then the nearer the ring, then the fewer
        // lines (under a pot's ring rather than beside it, where both are as near).
        bool operator<(const Choice& o) const {
            if (std::abs(hidden - o.hidden) > 0.01f) return hidden < o.hidden;
            if (nearFirst && std::abs(distance - o.distance) > 0.5f) return distance < o.distance;
            if (stretched != o.stretched) return !stretched;
            if (std::abs(distance - o.distance) > 0.5f) return distance < o.distance;
            return box.Height() < o.box.Height() - 0.5f;
        }
    };

    // The best place, or under the slots where that hides tiles or stands further from the ring; the board
    // makes room for it there and takes its size back elsewhere.
    std::optional<Platform::RectF> OrUnderTheSlots(const Object& from, const UIText& text,
                                                   const Platform::RectF& room,
                                                   const std::optional<Choice>& best) {
        const auto under = UnderTheSlots(from, text, room);
        if (under && (!best || best->hidden > 0.01f || best->distance > Distance(under->box, ring_) + 0.5f)) {
            if (MakesRoom* shrinks = board.Get(); std::abs(under->share - shrinks->Shown()) >= 1e-3f)
                shrinks->Hold(under->share, true);
            return under->box;
        }
        OnDisable();
        return best ? std::optional(best->box) : std::nullopt;
    }
    // A gap under the answer slots, where the board's tiles, drawn smaller toward its foot, leave it a gap
    // too; none where they would shrink past their least share.
    struct Room {
        Platform::RectF box;
        float share; // of its size the board is drawn at
    };
    std::optional<Room> UnderTheSlots(const Object& from, const UIText& text,
                                      const Platform::RectF& room) const {
        const MakesRoom* shrinks = board.Get();
        const auto* letters = shrinks ? shrinks->GetObject().GetComponent<LetterBoard>() : nullptr;
        std::vector<const Object*> slots;
        for (const WordLetterTile* slot : from.GetComponentsInChildren<WordLetterTile>())
            slots.push_back(&slot->GetObject());
        if (!letters || letters->GridCells().empty() || slots.empty()) return std::nullopt;
        const Object& panel = *GetObject().Parent();
        const Platform::RectF cells = Kit::BoxesIn(panel, letters->GridCells());
        const float width = WidthIn(text, room.Width() - 2.f * BubbleMargin);
        const float top = Kit::BoxesIn(panel, slots).min.y - TileGap;
        // Against the margin on its ring's side, so its pointer rises beside the slots rather than over them.
        const bool right = ring_.min.x + ring_.max.x > room.min.x + room.max.x;
        const float left = right ? room.max.x - BubbleMargin - width : room.min.x + BubbleMargin;
        const Platform::RectF box{{left, top - HeightAt(text, width)}, {left + width, top}};
        const float share = std::min(1.f, (box.min.y - TileGap - cells.min.y) / cells.Height());
        if (share < leastBoard ||
            std::ranges::any_of(pieces_, [&](const Platform::RectF& piece) { return box.Overlaps(piece); }))
            return std::nullopt;
        // Its pointer rises from the corner on its ring's side to the ring; slots wide enough to stand in
        // its way (a tall phone's) leave it no place here.
        const float corner = right ? box.max.x - PointerCorner : box.min.x + PointerCorner;
        const float tip = std::clamp(corner, ring_.min.x - PointerGap, ring_.max.x + PointerGap);
        const Platform::RectF lane{{std::min(corner, tip) - PointerRoot / 2.f, box.max.y},
                                   {std::max(corner, tip) + PointerRoot / 2.f, ring_.min.y}};
        if (std::ranges::any_of(slots,
                                [&](const Object* slot) { return lane.Overlaps(BoxIn(panel, *slot)); }))
            return std::nullopt;
        return Room{box, share};
    }

    void Gather(const Object& from, const Object& panel) {
        tiles_.clear();
        lines_.clear();
        board_.clear();
        if (overTheBoard) {
            for (const LetterTile* tile : from.GetComponentsInChildren<LetterTile>())
                board_.push_back(BoxIn(panel, tile->GetObject()));
            FindRowTops();
        } else {
            // Where the tiles rest at full size, under the slots: the room the board makes for the bubble
            // does not move it.
            for (const LetterTile* tile : from.GetComponentsInChildren<LetterTile>()) {
                const Object& object = tile->GetObject();
                const Object* rest = underTheSlots && !tile->Found() ? object.Parent() : nullptr;
                tiles_.push_back({BoxIn(panel, rest ? *rest : object), LetterWeight});
            }
            for (const WordLetterTile* slot : from.GetComponentsInChildren<WordLetterTile>())
                tiles_.push_back({BoxIn(panel, slot->GetObject()), 1.f});
        }
        // The tiles' and slots' own letters go with their tiles, the side panel's with its tab.
        const Object* side = from.FindPath(SidePanelPath);
        for (const UIText* shown : from.GetComponentsInChildren<UIText>()) {
            const Object& object = shown->GetObject();
            if (shown->color.a >= 0.05f && Platform::CanvasGroup::InheritedAlpha(object) >= 0.05f &&
                !object.GetComponentInParent<LetterTile>() &&
                !object.GetComponentInParent<WordLetterTile>() && !(side && object.IsChildOf(*side)) &&
                shown->Text().find_first_not_of(" \n") != std::string::npos)
                LinesOf(*shown, panel, lines_);
        }
    }

    float HeightAt(const UIText& text, float width) const {
        const float padding = 2.f * NearRingInset + BubbleLip;
        return std::clamp(text.PreferredHeight(width - 2.f * BubbleInset) + padding, leastHeight,
                          2.f * leastHeight + BubbleLip);
    }
    // The placed width while the text fits the placed height, else the least width up to `widest` that
    // takes as few lines as `widest` does.
    float WidthIn(const UIText& text, float widest) const {
        float fits = std::min(placedWidth, widest);
        if (HeightAt(text, fits) <= leastHeight + 0.5f) return fits;
        const float fewest = HeightAt(text, widest);
        float wide = widest;
        while (wide - fits > 2.f) {
            const float middle = (fits + wide) / 2.f;
            (HeightAt(text, middle) <= fewest + 0.5f ? wide : fits) = middle;
        }
        return wide;
    }

    // The best height for a bubble of this size at `left`, or none where it cannot stand.
    std::optional<Choice> Best(float left, float width, float height) const {
        const float lo = floor_, hi = ceiling_ - height;
        if (hi < lo) return std::nullopt;
        // What is hidden changes only where an edge of the bubble meets an edge of something.
        std::vector<float> bottoms{lo, hi};
        const auto edges = [&](const Platform::RectF& box) {
            for (const float edge : {box.min.y, box.max.y})
                for (const float b : {edge, edge - height})
                    bottoms.push_back(std::clamp(b, lo, hi));
        };
        for (const auto& tile : tiles_) {
            edges(tile.box);
            edges(Grown(tile.box, TileGap));
        }
        for (const auto& line : lines_)
            edges(Grown(line, LineGap));
        for (const auto& piece : pieces_)
            edges(piece);
        for (const auto& tile : board_)
            edges(tile);
        std::ranges::sort(bottoms);
        bottoms.erase(std::unique(bottoms.begin(), bottoms.end()), bottoms.end());
        std::optional<Choice> best;
        const auto consider = [&](float bottom, float top) {
            const Platform::RectF box{{left, bottom}, {left + width, top}};
            if (std::ranges::any_of(pieces_,
                                    [&](const Platform::RectF& piece) { return box.Overlaps(piece); }) ||
                std::ranges::any_of(lines_,
                                    [&](const Platform::RectF& line) {
                                        return box.Overlaps(Grown(line, LineGap)) && !Holds(box, line);
                                    }) ||
                std::ranges::any_of(
                    board_,
                    [&](const Platform::RectF& tile) { return box.Overlaps(tile) && !Holds(box, tile); }) ||
                (Distance(box, ring_) < awayFromRing && !Beside(box)))
                return;
            Choice choice{box, Hidden(box), top - bottom > height + 0.5f, Distance(box, ring_), overTheBoard};
            if (!best || choice < *best) best = choice;
        };
        for (const float b : bottoms) {
            consider(b, b + height);
            // Where it would cut through a row of slots, the bubble may reach down from the top bar to
            // cover the row whole.
            if (b < hi) consider(b, ceiling_);
            for (const float top : rowTops_)
                if (top > b + height && top <= ceiling_) consider(b, top);
        }
        return best;
    }
    // Beside its ring: level with the ring's middle.
    bool Beside(const Platform::RectF& box) const {
        const float middle = (ring_.min.y + ring_.max.y) / 2.f;
        return box.min.y <= middle && middle <= box.max.y;
    }
    // What the bubble hides: a tile or slot it covers whole counts by its weight, one it cuts through
    // twice that, and one it only comes nearer than the gap a share of it.
    float Hidden(const Platform::RectF& box) const {
        float hidden = 0.f;
        for (const auto& [tile, weight] : tiles_) {
            if (Holds(box, tile)) {
                hidden += weight;
            } else if (box.Overlaps(tile)) {
                hidden += 2.f * weight;
            } else if (const Platform::RectF near = Grown(tile, TileGap); box.Overlaps(near)) {
                const glm::vec2 over = glm::min(box.max, near.max) - glm::max(box.min, near.min);
                hidden += weight * over.x * over.y / (near.Width() * near.Height());
            }
        }
        return hidden;
    }

    // Midway in the gap over each row of the board's tiles (or a tile gap over the top row), where the
    // bubble's top edge may stand.
    void FindRowTops() {
        rowTops_.clear();
        for (const Platform::RectF& tile : board_) {
            float above = tile.max.y + 2.f * TileGap;
            for (const Platform::RectF& other : board_)
                if (other.min.y > tile.max.y) above = std::min(above, other.min.y);
            rowTops_.push_back((tile.max.y + above) / 2.f);
        }
        std::ranges::sort(rowTops_);
        rowTops_.erase(
            std::unique(rowTops_.begin(), rowTops_.end(), [](float a, float b) { return b - a < 0.5f; }),
            rowTops_.end());
    }

    struct Tile {
        Platform::RectF box;
        float weight;
    };
    std::vector<Tile> tiles_;
    std::vector<Platform::RectF> lines_, pieces_, board_;
    std::vector<float> rowTops_;
    Platform::RectF ring_;
    float floor_ = 0.f, ceiling_ = 0.f;
};

// Puts a tutorial's bubble in a spot over its whole panel, which places it near the ring.
NearItsRing& PlaceNearItsRing(Object& panel, Object* screens, Object& bubble, Object& ring) {
    Object& spot = Kit::Fill(panel.CreateChild("Spot"));
    bubble.SetParent(&spot);
    auto& place = spot.AddComponent<NearItsRing>();
    place.screens = Handle<Object>(screens);
    place.ring = Handle<Object>(&ring);
    place.body = Handle<UIText>(bubble.GetComponentInChildren<UIText>(true));
    place.placedWidth = bubble.sizeDelta.x;
    place.leastHeight = bubble.sizeDelta.y;
    return place;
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
    if (square) button.AddComponent<RoundedBy>().corner = PowerUpCorner * size.x / PowerUpSpriteWidth;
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

// While a power-up tutorial shows, the dimmed power-ups keep their count badges as play shows them. A badge
// hangs into the gap between the buttons, where the lit ring, drawn over the curtain, would cut it: one the
// ring reaches is drawn over the ring instead, under a dim of its own in the curtain's colour, so it reads
// whole and as dimmed as its button, until the tutorial closes. The lit button's own is hidden: its lit
// copy shows the count.
class LiftsCutBadges final : public Platform::Component {
public:
    Handle<Object> screens, ring;
    Handle<UIImage> curtain;
    void LateUpdate() override {
        const Object* from = screens.Get();
        const Object* row = from ? from->FindPath(RowPath) : nullptr;
        const Object* around = ring.Get();
        if (!row || !around || !around->ActiveInHierarchy()) return;
        const Platform::RectF lit = BoxIn(GetObject(), *around);
        const glm::vec2 middle = (lit.min + lit.max) / 2.f;
        for (const BoardPowerUpButton* button : row->GetComponentsInChildren<BoardPowerUpButton>()) {
            Object* badge = button->balanceTextContainer.Get();
            if (!badge || !badge->ActiveSelf() || Distance(BoxIn(GetObject(), *badge), lit) > 0.f ||
                std::ranges::any_of(held_, [&](const Held& h) { return h.badge.Get() == badge; }))
                continue;
            const bool own = Holds(BoxIn(GetObject(), button->GetObject()), {middle, middle});
            held_.push_back({Handle<Object>(badge), badge->SortingLayer()});
            if (own) {
                badge->SetActive(false);
                continue;
            }
            badge->SetSortingLayer(PopupLayer + 1);
            Object* dim = badge->Find(DimName);
            if (!dim) {
                dim = &Kit::Fill(badge->CreateChild(DimName));
                dim->AddComponent<UIImage>("Sprites/Kit/disc").raycastTarget = false;
            }
            dim->SetActive(true);
        }
        for (const Held& held : held_)
            if (const Object* badge = held.badge.Get(); badge && curtain.Get())
                if (Object* dim = badge->Find(DimName))
                    dim->GetComponent<UIImage>()->color = curtain.Get()->color;
    }
    void OnDisable() override {
        for (const Held& held : held_)
            if (Object* badge = held.badge.Get()) {
                badge->SetActive(true);
                badge->SetSortingLayer(held.layer);
                if (Object* dim = badge->Find(DimName)) dim->SetActive(false);
            }
        held_.clear();
    }

private:
    static constexpr const char* DimName = "TutorialDim";
    struct Held {
        Handle<Object> badge;
        std::optional<int> layer;
    };
    std::vector<Held> held_;
};

// The copies stand where the game's power-ups stand (they centre as a group, and make room for the solve
// offer), so the lit copy and the hand on it cover their button.
class CopiesStandOnTheRow final : public Platform::Cloneable<CopiesStandOnTheRow> {
public:
    Handle<Object> screens;
    std::vector<std::pair<std::string, Handle<Object>>> copies;
    void RemapReferences(const Platform::CloneMap& map) override {
        screens = map.Map(screens);
        for (auto& copy : copies)
            copy.second = map.Map(copy.second);
    }
    void LateUpdate() override {
        const Object* from = screens.Get();
        const Object* row = from ? from->FindPath(RowPath) : nullptr;
        if (!row) return;
        for (const auto& [name, handle] : copies)
            if (const Object* place = row->Find(name); place && handle.Get())
                handle.Get()->anchoredPosition.x = place->anchoredPosition.x;
    }
};

// Puts a pointer on a tutorial's bubble toward its target, both under `panel`.
void PointFrom(Object& panel, Object& frame, Object& target, bool fromOverIt = false);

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
    const float rowEnd = 1080.f / 2.f - RestartButtonEdge - 65.f;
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
    auto& follows = row.AddComponent<CopiesStandOnTheRow>();
    follows.screens = Handle<Object>(screens);
    for (int i = 0; i < 3; ++i) {
        UIText* balance = nullptr;
        Object& button = RowButton(row, powerUps[i].name, {(i - 1) * 180.f, 0.f}, {150.f, 157.f}, true,
                                   powerUps[i].icon, &balance, graphic);
        ThemePowerUpFace(*graphic, theme);
        follows.copies.emplace_back(std::string(powerUps[i].name) + "Holder", &button);
        *powerUps[i].object = &button;
        *powerUps[i].graphic = graphic;
        *powerUps[i].balance = balance;
    }
    Object& solve = Kit::Node(row, "AutoSolve", Anchor::Center, {1080.f / 2.f - SolveButtonCentre, 0.f},
                              {SolveButtonWidth, SolveButtonHeight});
    auto& solveFace = SolveFace(solve, theme);
    auto& solveImage = *solveFace.GetObject().GetComponent<UIImage>();
    solveImage.raycastTarget = false; // a tap closes the tutorial
    solve.AddComponent<RoundedBy>().corner = solveImage.border.x;
    solveFace.GetObject().SetActive(false);
    tutorial.tutorialAutoSolveObject = &solve;
    tutorial.tutorialAutoSolveGraphicObject = &solveFace.GetObject();
    tutorial.tutorialAskForHelpObject =
        &RowButton(row, "AskForHelp", {1080.f / 2.f - 265.f, 0.f}, {130.f, 130.f}, false,
                   "Sprites/icon_share", nullptr, graphic);
    // Asking friends for help is the game screen's share button.
    ThemeRound(*graphic, theme.gameScreenShareButtonBackground, theme.gameScreenShareButtonIcon);
    tutorial.tutorialAskForHelpGraphicObject = graphic;

    Frame frame = TutorialFrame(panel, Kind::TutorialPowerUp, Anchor::Bottom, {0.f, PowerUpRowBottom + 230.f},
                                {1000.f, NearRingHeight}, "", "", &curtain, NearRing);
    frame.object.SetActive(false);
    tutorial.tutorialPowerUpPopUpObject = &frame.object;
    tutorial.tutorialPowerUpTextBody = &frame.body;
    // The game puts the hand under the button it lights, 25 units left of its middle; the rims go round
    // the button wherever the hand stands.
    Object& hand = Hand(panel);
    hand.SetActive(false);
    tutorial.tutorialPowerUpHandObject = &hand;
    NearItsRing& place = PlaceNearItsRing(panel, screens, frame.object, hand);
    place.overTheBoard = true;
    place.board = BoardRoom(screens);
    auto& badges = panel.AddComponent<LiftsCutBadges>();
    badges.screens = Handle<Object>(screens);
    badges.ring = Handle<Object>(&hand);
    badges.curtain = Handle<UIImage>(&curtain);
    PointFrom(panel, frame.object, hand, true);
}

// Where a feature panel's frame and hand stand.
struct Spot {
    Anchor anchor;
    glm::vec2 at;
};

// A feature panel: a frame with its text; the caller puts the hand round its target.
Object& FeaturePanel(Object& root, const char* name, TutorialPopUp::Obj& panelSlot,
                     TutorialPopUp::Obj& frameSlot, Spot frameAt, const std::string& key,
                     std::string fallback, UIText** body = nullptr, glm::vec2 frameSize = {880.f, 260.f},
                     FrameRoom room = {}) {
    Object& panel = Panel(root, name);
    panelSlot = &panel;
    Frame frame = TutorialFrame(panel, Kind::TutorialNormal, frameAt.anchor, frameAt.at, frameSize, key,
                                std::move(fallback), nullptr, room);
    frame.object.SetActive(false);
    frameSlot = &frame.object;
    if (body) *body = &frame.body;
    return panel;
}

// A see-through target (a pot's glass jar) shows the ground through it, so its hand is a lit spot: an
// orange rim and a white one round the screen's ground as it shows undimmed, and the target over it reads
// as on the board. A rounded box rather than a ring, so it holds a tall pot whole under the top bar.
constexpr float SpotCorner = 24.f; // the lit ground's corners
// `hole` is the lit ground's box, from the anchor's point; a `corner` of half its side makes it round. `thin`
// narrows the rims where the spot has little room.
Object& LitSpot(Object& parent, Anchor anchor, Platform::RectF hole, float corner = SpotCorner,
                float thin = 1.f) {
    const float rims = (SpotRim + SpotInnerRim) * thin;
    Object& spot = Kit::Node(parent, "Hand", anchor, (hole.min + hole.max) / 2.f, hole.Size() + 2.f * rims);
    spot.pivot = {0.5f, 0.5f};
    AddRims(spot, corner, thin);
    auto& lit = Kit::Panel(spot, "Lit", Kit::Palette::Teal, corner, false);
    lit.raycastTarget = false;
    Kit::Fill(lit.GetObject(), rims);
    lit.GetObject().AddComponent<FlowLook::GroundColour>();
    spot.SetActive(false);
    return spot;
}

// What a pot's lit spot holds, from the pot's centre: its jar's glass (the middle three quarters of a 4:5
// picture's width, nine tenths of its height) with a margin that keeps the glass's round corners clear of
// the spot's, and the hidden-coins pot's bar and count under the jar.
constexpr float GlassTop = PotSide * 0.45f;
constexpr float SpotMargin = 6.f;
constexpr Platform::RectF WordPotHole{{-52.f, -GlassTop - SpotMargin}, {52.f, GlassTop + SpotMargin}};
constexpr Platform::RectF CoinPotHole{{-56.f, -PotSide / 2.f - HiddenCoinsCountFoot - SpotMargin},
                                      {56.f, GlassTop + SpotMargin}};

// A pot's lit copy over its place in the game screen's top corner, showing what the real one shows, in a
// lit spot that holds it.
struct PotLook {
    Object& holder;
    Object& spot;
};
template <class Build>
PotLook PotCopy(Object& panel, Object* screens, const char* name, const char* place, bool right,
                Platform::RectF hole, Build build) {
    const Anchor corner = right ? Anchor::TopRight : Anchor::TopLeft;
    const float side = right ? -1.f : 1.f;
    const glm::vec2 centre{side * (PotCorner.x + PotSide / 2.f), PotCorner.y - PotSide / 2.f};
    Object& spot = LitSpot(panel, corner, {centre + hole.min, centre + hole.max});
    Object& holder = Kit::Node(panel, name, corner, {side * PotCorner.x, PotCorner.y}, {PotSide, PotSide});
    build(holder);
    for (UIImage* image : holder.GetComponentsInChildren<UIImage>(true))
        image->raycastTarget = false;
    if (Object* real = screens ? screens->FindPath(std::string("GameScreen/") + place) : nullptr)
        holder.AddComponent<FlowLook::LooksLike>().source = Handle<Object>(real);
    holder.SetActive(false);
    return {holder, spot};
}
// Beside the ring round a pot, under the top bar: over the players' line, which the curtain dims.
constexpr float BesidePotX = PotCorner.x - (EdgeRingSide - PotSide) / 2.f + EdgeRingSide + BesideRingGap;
constexpr glm::vec2 BesidePotSize{1080.f - BesidePotX - PotCorner.x, NearRingHeight};
constexpr Spot BesidePot(bool right) {
    return {right ? Anchor::TopRight : Anchor::TopLeft, {right ? -BesidePotX : BesidePotX, -UnderTheTopBar}};
}

// A wash as it shows over an opaque ground.
glm::vec4 OverGround(Kit::ThemeColor wash, Kit::ThemeColor ground) {
    const glm::vec4 top = wash;
    return {glm::mix(glm::vec3(glm::vec4(ground)), glm::vec3(top), top.a), 1.f};
}

// While the hidden-coins tutorial says some tiles hide coins, the board's tiles that do stand lit over its
// curtain. They take no taps meanwhile, so a tap anywhere still closes the tutorial.
class LightsCoinTiles final : public Platform::Component {
public:
    Handle<Object> screens;
    void LateUpdate() override {
        const Object* from = screens.Get();
        if (!from) return;
        for (LetterTile* tile : from->GetComponentsInChildren<LetterTile>()) {
            Object& object = tile->GetObject();
            if (!tile->HiddenCoinShown() ||
                std::ranges::any_of(lit_, [&object](const Lit& lit) { return lit.tile.Get() == &object; }))
                continue;
            UIImage* face = tile->backgroundImage.Get();
            lit_.push_back({Handle<Object>(&object), object.SortingLayer(), Handle<UIImage>(face),
                            face && face->raycastTarget});
            object.SetSortingLayer(PopupLayer + 1);
            if (face) face->raycastTarget = false;
        }
    }
    void OnDisable() override {
        for (const Lit& lit : lit_) {
            if (Object* tile = lit.tile.Get()) tile->SetSortingLayer(lit.layer);
            if (UIImage* face = lit.face.Get()) face->raycastTarget = lit.hits;
        }
        lit_.clear();
    }

private:
    struct Lit {
        Handle<Object> tile;
        std::optional<int> layer;
        Handle<UIImage> face;
        bool hits = false;
    };
    std::vector<Lit> lit_;
};

// While a tutorial's dim shows, the coin pill goes under it: only the tutorial's target stays lit.
class PillUnderTheDim final : public Platform::Component {
public:
    void OnEnable() override { Lay(PopupLayer - 1); }
    void OnDisable() override { Lay(BalanceLayer); }

private:
    static void Lay(int layer) {
        static_assert(BalanceLayer > PopupLayer);
        if (!UIScreenController::Exists()) return;
        if (UIText* balance = UIScreenController::Instance()->HardCurrencyBalanceText())
            if (Object* pill = balance->GetObject().Parent()) pill->SetSortingLayer(layer);
    }
};

// The dim of a panel that the popup's curtain leaves undimmed. The panel gives way to a banner, but its dim
// reaches past it: beside a banner narrower than the screen (a tablet's) the screen stays dimmed too.
UIImage& PanelDim(Object& panel, const UIImage& curtain) {
    auto& dim =
        Kit::Fill(panel.CreateChild("Dim"), -Platform::Engine::kDesignCanvas.y / 2.f).AddComponent<UIImage>();
    dim.color = curtain.color;
    dim.raycastTarget = false;
    Kit::DimsScreen(dim);
    dim.GetObject().AddComponent<PillUnderTheDim>();
    return dim;
}

// The hourly bubble keeps this far under the pill's ring, and over the row of pills where that steps down.
constexpr float HourlyBubbleGap = BesideRingGap;

// A bubble hung from its top edge under its ring, whose height follows its text. Where it reaches the
// pieces of a row under it (the home screen's small pills under the hourly pill), the row steps down to a
// gap under it while it shows, where the screen holds the row a margin over its foot (a tall phone's);
// else it covers the row's pieces whole. The row's own place is set again each frame before this runs (the
// screens come before the popups), so it goes back as the tutorial closes.
class ReachesOver final : public Platform::Cloneable<ReachesOver> {
public:
    Handle<Object> row;
    Handle<UIText> body;
    glm::vec2 least{}; // its placed and least size
    float hung = 0.f;  // its offset as hung under the ring
    static constexpr float Margin = 24.f;

    void LateUpdate() override {
        Object& frame = GetObject();
        const Object* space = frame.Parent();
        const Object* screen = space ? space->Parent() : nullptr;
        const UIText* text = body.Get();
        Object* holder = text ? text->GetObject().Parent() : nullptr;
        if (!screen || !holder) return;
        const float lines = text->PreferredHeight(least.x - 2.f * BubbleInset);
        float height =
            std::clamp(lines + 2.f * NearRingInset + BubbleLip, least.y, 2.f * least.y + BubbleLip);
        frame.anchoredPosition.y = hung;
        const float top = BoxIn(*space, frame).max.y;
        if (const auto pieces = RowBox(*space, top - height, top)) {
            const float foot = top - height - HourlyBubbleGap - pieces->Height();
            if (Object* pills = row.Get(); foot >= BoxIn(*space, *screen).min.y + Margin)
                pills->anchoredPosition.y -= pieces->min.y - foot;
            else
                height = std::max(height, top - pieces->min.y + Margin);
        }
        frame.sizeDelta.y = height;
        holder->sizeDelta.y = -2.f * NearRingInset - BubbleLip;
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        row = map.Map(row);
        body = map.Map(body);
    }

private:
    // The box of the row's shown pieces, where one stands between `bottom` and `top`.
    std::optional<Platform::RectF> RowBox(const Object& space, float bottom, float top) const {
        const Object* pieces = row.Get();
        if (!pieces || !pieces->ActiveInHierarchy()) return std::nullopt;
        std::optional<Platform::RectF> shown;
        bool reached = false;
        for (const auto& piece : pieces->Children()) {
            if (!piece->ActiveInHierarchy()) continue;
            const Platform::RectF box = BoxIn(space, *piece);
            reached = reached || (box.max.y > bottom && box.min.y < top);
            shown =
                shown ? Platform::RectF{glm::min(shown->min, box.min), glm::max(shown->max, box.max)} : box;
        }
        return reached ? shown : std::nullopt;
    }
};

// The hourly panel dims the screen itself and lights a copy of the home screen's pill over the real one,
// its caption kept to the real one's (the title, a count or a countdown). The ring circles the pill's clock.
void BuildHourlyPanel(Object& root, TutorialPopUp& tutorial, const UIImage& curtain, Object* screens) {
    Object& panel = Panel(root, "HourlyPanel");
    tutorial.tutorialHourlyPanel = &panel;
    UIImage& dim = PanelDim(panel, curtain);
    Platform::Button& copy = BuildHourlyPillLook(panel);
    Object& pill = copy.GetObject();
    // A tap anywhere closes the tutorial; a tap on the lit pill does what the bubble says, as the home
    // screen's pill does: it plays the puzzle, or offers its early start.
    for (UIImage* image : pill.GetComponentsInChildren<UIImage>(true))
        image->raycastTarget = false;
    Object* real = screens ? screens->FindPath("UIScreenMain/HourlyButton") : nullptr;
    if (auto* press = real ? real->GetComponent<Platform::Button>() : nullptr) {
        if (auto* face = dynamic_cast<UIImage*>(copy.targetGraphic.Get())) face->raycastTarget = true;
        copy.onClick.AddListener([&tutorial, handle = Handle<Platform::Button>(press)] {
            tutorial.onTutorialClose();
            if (Platform::Button* button = handle.Get(); button && button->IsInteractable())
                button->onClick();
        });
    }
    if (Object* caption = screens ? screens->FindPath("UIScreenMain/HourlyButton/Caption") : nullptr) {
        auto& mirror = pill.AddComponent<FlowLook::FormattedCaption>();
        mirror.source = Handle<UIText>(caption->GetComponent<UIText>());
        mirror.target = Handle<UIText>(pill.Find("Caption")->GetComponent<UIText>());
    }
    // Under the pill, over the small pills' row, which steps down under it where the screen is tall enough
    // and else lies under it whole: the play button over the pill stays in view. It hangs from the pill's
    // ring with a gap and grows downwards with a longer text, into the room the row leaves over the screen's
    // foot (over a banner). It moves with the pill on a tall screen, so the gap is the same on every shape.
    constexpr float underThePill =
        HourlyPillSize.y / 2.f + (SpotRim + SpotInnerRim) * ButtonRims + HourlyBubbleGap;
    Object& onThePill = Kit::Node(panel, "OnThePill", Anchor::Center, HourlyPillCentre, {0.f, 0.f});
    Kit::SpreadOnTallScreens(onThePill);
    constexpr glm::vec2 size{880.f, NearRingHeight};
    Frame frame = TutorialFrame(onThePill, Kind::TutorialNormal, Anchor::Center, {0.f, -underThePill}, size,
                                "txt_ui_tutorial_hourly", "A new puzzle every hour! Tap here to play it.",
                                &dim, NearRing);
    frame.object.pivot.y = 1.f;
    auto& reach = frame.object.AddComponent<ReachesOver>();
    reach.body = Handle<UIText>(&frame.body);
    reach.least = size;
    reach.hung = frame.object.anchoredPosition.y;
    if (Object* pills = screens ? screens->FindPath("UIScreenMain/Pills") : nullptr)
        reach.row = Handle<Object>(pills);
    frame.object.SetActive(false);
    tutorial.tutorialHourlyPopUpObject = &frame.object;
    // Round the whole pill, which stands on the ring.
    Object& hand = Hand(panel, &pill);
    hand.SetActive(false);
    tutorial.tutorialHourlyHandObject = &hand;
}

// The tournament bubble's room: from under the top bar to a line's gap over the home screen's title, whose
// tiles stand higher on a short screen (a banner's room) and step down under the bubble as far as the carats
// ring under them lets them. Its text keeps the tutorials' size: the room over and under it narrows first,
// down to a floor that still keeps the letters' own ascent and descent clear of the face's edges; only past
// that does the text shrink, so the bubble ends over the tiles. Across, it is as wide as its lines, up to a
// caption's width or the screen's margin: its text wraps in that width, and the face closes round it. It
// stands far enough from its ring for its pointer to show, unless its text would take a line more there
// than right beside the ring (a long clause on a phone).
class OverTheTitle final : public Platform::Cloneable<OverTheTitle> {
public:
    Handle<Object> title, ring;
    Handle<UIText> body;
    float widest = 0.f, sides = 0.f;
    float besideRing = 0.f, pointerRoom = 0.f; // from the space's right edge
    static constexpr std::array<int, 3> Sizes{50, 48, 44};
    static constexpr float LeastInset = 14.f;

    void LateUpdate() override {
        Object& frame = GetObject();
        const Object* space = frame.Parent();
        const Object* tiles = title.Get();
        UIText* text = body.Get();
        Object* holder = text ? text->GetObject().Parent() : nullptr;
        if (!space || !tiles || !holder) return;
        // The text's room does not follow the face, so its lines do not change as the face closes round them.
        const float room = space->Rect().Width() - BubbleMargin;
        const auto across = [&](float fromRight) { return std::min(widest, room - fromRight); };
        text->fontSize = Sizes.front();
        const bool pointed = text->PreferredHeight(across(besideRing + pointerRoom) - 2.f * sides) <=
                             text->PreferredHeight(across(besideRing) - 2.f * sides) + 0.5f;
        frame.anchoredPosition.x = -(besideRing + (pointed ? pointerRoom : 0.f));
        const float wide = across(-frame.anchoredPosition.x);
        holder->anchorMin.x = holder->anchorMax.x = 0.5f;
        holder->sizeDelta.x = wide - 2.f * sides;
        frame.sizeDelta.x = std::min(wide, text->GetObject().Rect().Width() + 2.f * sides);
        const Platform::RectF box = BoxIn(*space, frame);
        float floor = std::numeric_limits<float>::lowest(), foot = std::numeric_limits<float>::max();
        for (const auto& tile : tiles->Children())
            if (const Platform::RectF t = BoxIn(*space, *tile); tile->ActiveInHierarchy()) {
                foot = std::min(foot, t.min.y);
                if (t.min.x < box.max.x && box.min.x < t.max.x) floor = std::max(floor, t.max.y);
            }
        // As low as the title may step.
        if (const Object* carats = ring.Get())
            floor -= std::max(0.f, foot - BoxIn(*space, *carats).max.y - TitleGap);
        const float tall = box.max.y - floor - LineGap;
        const float width = holder->Rect().Width();
        float inset = NearRingInset, lines = 0.f;
        for (const int size : Sizes) {
            text->fontSize = size;
            lines = text->PreferredHeight(width);
            inset = std::clamp((tall - BubbleLip - lines) / 2.f, LeastInset, NearRingInset);
            if (lines + 2.f * inset + BubbleLip <= tall) break;
        }
        frame.sizeDelta.y = lines + 2.f * inset + BubbleLip;
        holder->sizeDelta.y = -2.f * inset - BubbleLip;
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        title = map.Map(title);
        ring = map.Map(ring);
        body = map.Map(body);
    }
};

// A bubble's pointer: from the bubble's corner nearest its target, turned toward the target and ending a
// gap short of it. Its face takes the bubble's face colour and is drawn over the bubble's lip, so the two
// read as one piece; a copy under the bubble, lowered by the lip, takes the lip's colours.
class PointsAt final : public Platform::Cloneable<PointsAt> {
public:
    Handle<Object> bubble, target, lip;
    static constexpr float Root = PointerRoot, Corner = PointerCorner, Gap = PointerGap, Least = PointerLeast;
    // From the bubble's edge over the target's middle, as far as its rounded corners allow, rather than
    // from its corner: a bubble right over its ring.
    bool fromOverIt = false;

    void LateUpdate() override {
        Object& face = GetObject();
        const Object* space = face.Parent();
        const Object* frame = bubble.Get();
        const Object* aim = target.Get();
        Object* under = lip.Get();
        const bool shown =
            space && frame && aim && under && frame->ActiveInHierarchy() && aim->ActiveInHierarchy();
        const Platform::RectF box = shown ? BoxIn(*space, *frame) : Platform::RectF{};
        const Platform::RectF to = shown ? Grown(BoxIn(*space, *aim), Gap) : Platform::RectF{};
        const glm::vec2 middle = (to.min + to.max) / 2.f;
        const glm::vec2 corner =
            fromOverIt
                ? glm::clamp(middle, box.min + Corner, glm::max(box.min + Corner, box.max - Corner))
                : glm::vec2{
                      middle.x < (box.min.x + box.max.x) / 2.f ? box.min.x + Corner : box.max.x - Corner,
                      middle.y < (box.min.y + box.max.y) / 2.f ? box.min.y + Corner : box.max.y - Corner};
        const glm::vec2 tip = glm::clamp(corner, to.min, to.max);
        const float reach = glm::distance(corner, tip) - Corner + Root / 4.f;
        // Where the bubble stands next to its target, it needs none. The face keeps this component running.
        const bool points = shown && reach >= Least + Root / 4.f;
        if (auto* image = face.GetComponent<UIImage>()) image->SetEnabled(points);
        if (under) under->SetActive(points);
        if (!points) return;
        const glm::vec2 along = (tip - corner) / glm::distance(corner, tip);
        const glm::vec2 root = corner + along * (Corner - Root / 4.f);
        const glm::vec2 offset = root - (space->Rect().min + space->Rect().max) / 2.f;
        for (Object* part : {&face, under}) {
            part->pivot = {0.5f, 1.f};
            part->sizeDelta = {Root, reach};
            part->localRotation = glm::degrees(std::atan2(along.x, -along.y));
            part->anchoredPosition = offset - glm::vec2(0.f, part == under ? BubbleLip : 0.f);
        }
        // In the bubble's colours as its theme paints them.
        const auto colour = [frame](const char* layer) {
            const Object* part = frame->Find(layer);
            const auto* image = part ? part->GetComponent<UIImage>() : nullptr;
            return image ? image->color : glm::vec4(1.f);
        };
        if (auto* image = face.GetComponent<UIImage>()) image->color = colour("base");
        const auto images = under->GetComponentsInChildren<UIImage>();
        for (std::size_t i = 0; i < images.size(); ++i)
            images[i]->color = colour(i == 0 ? "base" : "lip");
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        bubble = map.Map(bubble);
        target = map.Map(target);
        lip = map.Map(lip);
    }
};

// The side panel's bubble, which points at the lit tab and covers neither pot nor the tab, the answer slots
// nor the top bar, its text at the tutorials' size: under the top bar between the two pots, a gap clear of
// each, where it ends a gap over the slots; else across the screen's margins a gap under the slots and the
// tab, the board's tiles drawn smaller toward its foot to leave it room.
class ClearOfThePots final : public Platform::Cloneable<ClearOfThePots> {
public:
    Handle<Object> screens, tab;
    Handle<UIText> body;
    Handle<MakesRoom> board;
    float between = 0.f; // each pot's zone, from its side of the screen
    float padding = 0.f; // over and under the text, with the lip
    float sides = 0.f;   // beside the text

    void LateUpdate() override {
        Object& frame = GetObject();
        const UIText* text = body.Get();
        const Object* space = frame.Parent();
        const Object* from = screens.Get();
        if (!text || !space || !from) return;
        const Platform::RectF room = space->Rect();
        const float top = room.max.y - UnderTheTopBar;
        std::vector<const Object*> slots;
        for (const WordLetterTile* slot : from->GetComponentsInChildren<WordLetterTile>())
            slots.push_back(&slot->GetObject());
        const Platform::RectF grid = Kit::BoxesIn(*space, slots);
        const float narrow = HeightAt(*text, room.Width() - 2.f * between);
        if (slots.empty() || top - narrow >= grid.max.y + TileGap) {
            Place(frame, between, -UnderTheTopBar, narrow);
            if (MakesRoom* shrinks = board.Get(); shrinks && shrinks->Shown() < 1.f) shrinks->Hold(1.f);
            return;
        }
        // Far enough under the tab for a pointer to show.
        float under = grid.min.y - TileGap;
        if (const Object* spot = tab.Get())
            under = std::min(under, BoxIn(*space, *spot).min.y - PointsAt::Least - PointsAt::Root / 2.f);
        const float height = HeightAt(*text, room.Width() - 2.f * BubbleMargin);
        Place(frame, BubbleMargin, under - room.max.y, height);
        Shrink(under - height - TileGap);
    }
    void OnDisable() override {
        if (MakesRoom* shrinks = board.Get()) shrinks->Release();
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        screens = map.Map(screens);
        tab = map.Map(tab);
        body = map.Map(body);
        board = map.Map(board);
    }

private:
    float HeightAt(const UIText& text, float width) const {
        return text.PreferredHeight(width - 2.f * sides) + padding;
    }
    // `side` in from each side, its top `top` from the space's top edge.
    static void Place(Object& frame, float side, float top, float height) {
        frame.sizeDelta = {-2.f * side, height};
        frame.anchoredPosition = {0.f, top};
    }
    // Draws the board's tiles smaller toward its foot until they stand under `ceiling`, or at full size.
    void Shrink(float ceiling) {
        MakesRoom* shrinks = board.Get();
        const auto* letters = shrinks ? shrinks->GetObject().GetComponent<LetterBoard>() : nullptr;
        if (!letters || letters->GridCells().empty()) return;
        const Platform::RectF cells = Kit::BoxesIn(*GetObject().Parent(), letters->GridCells());
        const float share = std::clamp((ceiling - cells.min.y) / cells.Height(), LeastBoard, 1.f);
        if (std::abs(share - shrinks->Shown()) >= 1e-3f) shrinks->Hold(share, true);
    }
};

void PointFrom(Object& panel, Object& frame, Object& target, bool fromOverIt) {
    const auto piece = [&panel](const char* name) -> Object& {
        Object& part = Kit::Node(panel, name);
        part.AddComponent<UIImage>("Sprites/Kit/tail").raycastTarget = false;
        return part;
    };
    Object& under = piece("TailLip");
    auto& shade = Kit::Fill(under.CreateChild("Lip")).AddComponent<UIImage>("Sprites/Kit/tail");
    shade.raycastTarget = false;
    const Object* holder = &frame;
    while (holder->Parent() && holder->Parent() != &panel)
        holder = holder->Parent();
    under.SetSiblingIndex(holder->SiblingIndex());
    auto& points = piece("Tail").AddComponent<PointsAt>();
    points.bubble = Handle<Object>(&frame);
    points.target = Handle<Object>(&target);
    points.lip = Handle<Object>(&under);
    points.fromOverIt = fromOverIt;
}

// The first boards' bar under the board keeps a phone's width on a wider screen (a tablet's), where the
// board keeps a phone's size too: its ends stand as far past the board's sides as on a phone.
class BarKeepsAPhonesWidth final : public Platform::Component {
public:
    void LateUpdate() override {
        Object& bar = GetObject();
        const Object* screen = bar.Parent();
        if (!screen) return;
        const float width = screen->Rect().Width();
        bar.sizeDelta.x = std::min(width, Platform::Engine::kDesignCanvas.x) - 2.f * BubbleMargin - width;
    }
};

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
    curtain.GetObject().AddComponent<PillUnderTheDim>();
    curtain.GetObject().SetActive(false);
    tutorial.backgorundCurtain = &curtain.GetObject();
    // A tap anywhere closes the tutorial, also where no curtain covers the screen.
    auto& closer = Kit::Fill(root.CreateChild("TapToClose")).AddComponent<UIImage>();
    closer.color = glm::vec4(0.f);
    closer.GetObject().AddComponent<Platform::Button>().onClick.AddListener(
        [&tutorial] { tutorial.onTutorialClose(); });

    BuildPowerUpPanel(root, tutorial, curtain, screens);
    BuildHourlyPanel(root, tutorial, curtain, screens);
    if (Object* bar = screens ? screens->FindPath("GameScreen/TutorialBubble") : nullptr)
        bar->AddComponent<BarKeepsAPhonesWidth>();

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
        // The ring round the trophy's disc, as round a power-up.
        Object& trophyObject = trophy.button.GetObject();
        Object& hand = Hand(tournamentPanel, &trophyObject);
        hand.SetActive(false);
        tutorial.tutorialTournamentHandObject = &hand;
        // Beside its ring under the top bar, far enough from it for its pointer to show, in every shape of
        // screen, over the dim only: where the title stands higher (a banner's shorter room) its text takes
        // a smaller size.
        const float ring = (SpotRim + SpotInnerRim) * ButtonRims;
        const float besideRing = -TournamentButtonCorner.x + Kit::MinTouch + ring + BesideRingGap;
        constexpr float Caption = 880.f; // as wide as the hourly bubble at most
        // Its text as far in from its sides as from its top and bottom, so two lines hold the longer clauses.
        constexpr FrameRoom room{NearRingInset, false, NearRingInset};
        Frame frame = TutorialFrame(tournamentPanel, Kind::TutorialNormal, Anchor::TopRight,
                                    {-(besideRing + PointerGap + PointerLeast), -UnderTheTopBar},
                                    {Caption, 200.f}, "txt_ui_tutorial_tournament",
                                    "Compete with other players! Every word you find counts.", &dim, room);
        if (Object* title = screens ? screens->FindPath("UIScreenMain/Title") : nullptr) {
            auto& fits = frame.object.AddComponent<OverTheTitle>();
            fits.widest = Caption;
            fits.sides = room.side;
            fits.besideRing = besideRing;
            fits.pointerRoom = PointerGap + PointerLeast;
            fits.title = Handle<Object>(title);
            fits.ring = Handle<Object>(screens->FindPath("UIScreenMain/ProgressRing"));
            fits.body = Handle<UIText>(&frame.body);
            TitleStaysUnder(*title, frame.object, LineGap);
        }
        frame.object.SetActive(false);
        tutorial.tutorialTournamentPopUpObject = &frame.object;
        // Drawn over the dim: the bubble, the ring, then the trophy in the ring; the pointer over them.
        frame.object.SetSiblingIndex(1);
        hand.SetSiblingIndex(2);
        trophyObject.SetSiblingIndex(3);
        PointFrom(tournamentPanel, frame.object, hand);
    }

    Object& coinsPanel = FeaturePanel(
        root, "HiddenCoinsPanel", tutorial.tutorialHiddenCoinsPanel, tutorial.tutorialHiddenCoinsPopUpObject,
        BesidePot(true), "txt_ui_tutorial_hidden_coins",
        "Some tiles hide coins. Find them for your piggy bank!", nullptr, BesidePotSize, NearRing);
    // The spot holds the count under the jar too, which reads only on the lit ground.
    const PotLook piggy = PotCopy(coinsPanel, screens, "Piggy", "HiddenCoinsPlace", true, CoinPotHole,
                                  [](Object& place) { BuildHiddenCoinsPotFace(place); });
    tutorial.tutorialHiddenCoinsPiggyObject = &piggy.holder;
    tutorial.tutorialHiddenCoinsPopUpObject->AddComponent<LightsCoinTiles>().screens =
        Handle<Object>(screens);
    tutorial.tutorialHiddenCoinsHandObject = &piggy.spot;
    // Placed as by a ring round the pot's square, which reaches down as far as the spot: the spot is
    // narrower, but holds the count under the jar too.
    const float grow = (EdgeRingSide - PotSide) / 2.f;
    const float foot = -piggy.spot.anchoredPosition.y + piggy.spot.sizeDelta.y / 2.f;
    Object& room =
        Kit::Node(coinsPanel, "RingRoom", Anchor::TopRight, {-(PotCorner.x - grow), PotCorner.y + grow},
                  {EdgeRingSide, foot + PotCorner.y + grow});
    NearItsRing& coinsPlace =
        PlaceNearItsRing(coinsPanel, screens, *tutorial.tutorialHiddenCoinsPopUpObject, room);
    coinsPlace.underTheSlots = true;
    coinsPlace.board = BoardRoom(screens);
    coinsPlace.awayFromRing = PointerGap + PointerLeast;
    PointFrom(coinsPanel, *tutorial.tutorialHiddenCoinsPopUpObject, piggy.spot);
    UIText* wordPotBody = nullptr;
    Object& wordPotPanel =
        FeaturePanel(root, "WordPotPanel", tutorial.tutorialWordPotPanel, tutorial.tutorialWordPotPopUpObject,
                     BesidePot(false), "", "", &wordPotBody, BesidePotSize, NearRing);
    tutorial.tutorialWordPotTextBody = wordPotBody;
    const PotLook pot = PotCopy(wordPotPanel, screens, "Pot", "WordPotPlace", false, WordPotHole,
                                [](Object& place) { BuildWordPotFace(place); });
    tutorial.tutorialWordPotPotObject = &pot.holder;
    tutorial.tutorialWordPotHandObject = &pot.spot;
    // As the piggy bank's: the ratio line beside the jar stays in view, under the slots where no place
    // beside or under the jar keeps clear of it, and the bubble points at the jar.
    NearItsRing& potPlace =
        PlaceNearItsRing(wordPotPanel, screens, *tutorial.tutorialWordPotPopUpObject, pot.spot);
    potPlace.underTheSlots = true;
    potPlace.board = BoardRoom(screens);
    potPlace.awayFromRing = PointerGap + PointerLeast;
    // The first pot board's few large tiles can give a little more room than the piggy bank's.
    potPlace.leastBoard = 0.65f;
    PointFrom(wordPotPanel, *tutorial.tutorialWordPotPopUpObject, pot.spot);

    // The side panel's tab, lit, in a lit spot. Its frame has no room beside the tab, where the answer slots
    // stand: it lies over them or under them (see ClearOfThePots) and points from its corner at the tab.
    constexpr float potZone = PotCorner.x + PotSide / 2.f + CoinPotHole.max.x + BesideRingGap;
    // Little room round its lines, so between the pots it ends a gap over the answer slots, in two lines.
    constexpr float SidePanelInset = 22.f;
    constexpr float SidePanelSides = 18.f;
    Object& sidePanel =
        FeaturePanel(root, "SideModalPanel", tutorial.tutorialSideModalPanel,
                     tutorial.tutorialSideModalPopUpObject, {Anchor::Top, {0.f, -UnderTheTopBar}},
                     "txt_ui_tutorial_side_panel", "Your rewards and the hourly puzzle are always here!",
                     nullptr, {-2.f * potZone, 120.f}, {SidePanelInset, false, SidePanelSides});
    Object& sideFrame = *tutorial.tutorialSideModalPopUpObject.Get();
    sideFrame.anchorMin.x = 0.f;
    sideFrame.anchorMax.x = 1.f;
    auto& clear = sideFrame.AddComponent<ClearOfThePots>();
    clear.screens = Handle<Object>(screens);
    clear.body = Handle<UIText>(sideFrame.GetComponentInChildren<UIText>(true));
    clear.board = BoardRoom(screens);
    clear.between = potZone;
    clear.padding = 2.f * SidePanelInset + BubbleLip;
    clear.sides = SidePanelSides;
    // The spot holds the whole tab with its badge and runs on past the screen's edge as the tab does; its
    // rims are thin, so it stays clear of the answer slots beside the tab.
    Object& sideHand =
        LitSpot(sidePanel, Anchor::TopLeft,
                {{-TabSize.x, -(TabMiddle + TabSize.y / 2.f)}, {TabSize.x, -(TabMiddle - TabSize.y / 2.f)}},
                TabCorner, 0.7f);
    tutorial.tutorialSideModalHandObject = &sideHand;
    clear.tab = Handle<Object>(&sideHand);
    PointFrom(sidePanel, sideFrame, sideHand);
    // The copy is built as the tab is and takes its colours; its badge shows while the real one does.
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

namespace {

Modal& Banner(Object& parent, const std::string& name, std::string_view id, float top, int layer) {
    // Narrow enough to pass between a board's two pots with a clear gap, so it hides neither them nor the
    // back button and the title over them. Two lines of a long message keep a clear band above and below
    // them on the strip.
    constexpr float Width = 700.f, Height = 164.f, InsetX = 50.f, InsetY = 28.f;
    Object& banner = Kit::Node(parent, name, Anchor::Top, {0.f, -top}, {Width, Height});
    banner.SetActive(false);
    banner.SetSortingLayer(layer);
    auto& modal = banner.AddComponent<Modal>();
    modal.id = std::string(id);
    auto& background = Layer(banner, "pill_base", glm::vec4(65.f), {0.25f, 0.5f, 0.25f, 0.5f}, false);
    // A plain plate: a glare band would run behind the first line.
    Kit::Tint(background, Kit::Palette::Navy);
    modal.background = &background;
    Object& holder = Kit::Fill(banner.CreateChild("Text"));
    holder.sizeDelta = {-2.f * InsetX, -2.f * InsetY};
    auto& text = Kit::Label(holder, "Message", "", 42, Kit::Palette::Cream);
    modal.textField = &text;

    auto& catcher = Kit::Fill(banner.CreateChild("TapCapturer")).AddComponent<UIImage>();
    catcher.color = glm::vec4(0.f);
    catcher.GetObject().AddComponent<Platform::Button>().onClick.AddListener(
        [&modal] { modal.OnModalClicked(); });
    catcher.GetObject().SetActive(false);
    modal.tapCapturerObject = &catcher.GetObject();

    auto& element = banner.AddComponent<Platform::PanelAnimation>();
    element.showStyle.slideFrom = Platform::PanelAnimation::Edge::Top;
    // From wholly above the screen's top edge.
    element.slideDistance = top + Height + 20.f;
    element.showStyle.duration = 0.3f;
    element.showStyle.ease = Platform::Ease::OutBack;
    element.hideStyle.slideFrom = Platform::PanelAnimation::Edge::Top;
    element.hideStyle.duration = 0.25f;
    modal.uiElement = &element;
    banner.SetActive(true);
    return modal;
}

} // namespace

void BuildTopModal(Object& parent, float top) {
    Banner(parent, "TopModal", UIScreenController::topModal, top, BannerLayer);
}

namespace {

// While the settings menu is open the notice would lie across its first rows: it stands under the menu's
// card instead, over the dimmed screen, and pops up there rather than sliding down across the menu.
// Placed as it wakes, before its animation takes that place as its rest.
class NoticeClearOfMenu final : public Platform::Component {
public:
    static constexpr float Gap = 40.f;
    Handle<const SettingsMenu> menu;
    float top = 0.f;

    void OnEnable() override {
        Object& notice = GetObject();
        const Object* parent = notice.Parent();
        auto* element = notice.GetComponent<Platform::PanelAnimation>();
        if (!parent || !element) return;
        const Object* card = OpenCard();
        const auto slide = card ? std::nullopt : std::optional(Platform::PanelAnimation::Edge::Top);
        element->showStyle.slideFrom = element->hideStyle.slideFrom = slide;
        element->showStyle.pop = card != nullptr;
        const float under = card ? parent->Rect().max.y - BoxIn(*parent, *card).min.y + Gap : top;
        notice.anchoredPosition.y = -under;
    }

private:
    const Object* OpenCard() const {
        const SettingsMenu* shown = menu.Get();
        const Object* panel = shown && shown->settingsMenuVisible ? shown->settingsMenuPanel.Get() : nullptr;
        return panel ? panel->Find("Back") : nullptr;
    }
};

} // namespace

void BuildNoticeModal(Object& parent, const Object* screens) {
    constexpr float Top = 180.f;
    Modal& notice = Banner(parent, "Notice", UIScreenController::noticeModal, Top, NoticeLayer);
    // It only tells: a tap meant for what lies under it still gets there.
    for (auto* graphic : notice.GetObject().GetComponentsInChildren<Platform::Graphic>(true))
        graphic->raycastTarget = false;
    auto& clear = notice.GetObject().AddComponent<NoticeClearOfMenu>();
    clear.top = Top;
    if (screens) clear.menu = screens->GetComponentInChildren<SettingsMenu>(true);
}

} // namespace Morvane::Zandrel
