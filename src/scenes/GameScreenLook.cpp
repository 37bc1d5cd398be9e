#include "scenes/GameScreenLook.h"

#include "game/SoundManager.h"
#include "platform/core/Text.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/ButtonThemeContoller.h"
#include "popups/themes/GameScreenThemeManager.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/WordGrid.h"
#include "puzzle/board/WordLetterTile.h"
#include "scenes/BoardLook.h"
#include "scenes/FlowLookParts.h"
#include "scenes/Kit.h"
#include "scenes/PotLooks.h"
#include "screens/UIScreenGame.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>
#include <string>
#include <vector>

namespace Morvane::Zandrel {

using Kit::Anchor;
using Platform::Handle;
using Platform::Object;
namespace Palette = Kit::Palette;

namespace {

// Canvas layout, top to bottom (1920 units tall, the top edge at +960 relative to the centre).
constexpr float Edge = 40.f;
constexpr float TopBarY = -Edge; // from the top: back button, title, coin pill
constexpr float LineY = -175.f;  // from the top: the traced word
constexpr float PotY = -178.f;   // from the top: the pots, the right one under the sale countdown
constexpr float GridTop = -GameGridTop;
constexpr glm::vec2 BoardSize{1000.f, 1000.f}; // letter board, centred a little below the middle
constexpr float BoardCentreY = -210.f;
constexpr float AreasGap = 30.f;          // between the answer grid's area and the board's
constexpr float BoardBottomGap = 250.f;   // from the bottom edge to the board's area
constexpr float PowerUpRowHeight = 170.f; // from the bottom edge
constexpr float PowerUpRowBottom = 45.f;

std::vector<const Object*> SlotsUnder(const Object& grid) {
    std::vector<const Object*> slots;
    for (const WordLetterTile* slot : grid.GetComponentsInChildren<WordLetterTile>())
        slots.push_back(&slot->GetObject());
    return slots;
}

// How far a screen is past the design's phone towards a tall one (9:20): 0 up to the design's height, 1
// from a tall phone's. Only there do the parts take the extra height, so the design's phone and a tablet
// keep their places.
float Tallness(const Object& screen) {
    constexpr float TallPast = 480.f; // a tall phone's canvas is 2400 units high
    return std::clamp((screen.Rect().Height() - Platform::Engine::kDesignCanvas.y) / TallPast, 0.f, 1.f);
}

// A row of slots stands `shift` of its own units right of the grid's axis, or back on it.
void ShiftRow(Object& row, float shift) {
    auto* layout = row.GetComponent<Platform::HorizontalLayout>();
    if (!layout || layout->padding.left == 2.f * shift) return;
    layout->padding.left = 2.f * shift;
    Platform::LayoutRebuilder::RebuildObject(row);
}

// The answer grid is as wide as the screen less the side panel's tab and a margin, so its slots are sized
// for the room beside the tab; on a tablet it is as wide as a centred grid clear of the tab on both sides
// can be, so it does not run far past the board. Where its rows stand is the slots' own placing's.
class ClearOfTheTab final : public Platform::Cloneable<ClearOfTheTab> {
public:
    static constexpr float MostWidth = 1160.f;

    void OnLayout() override {
        Object& area = GetObject();
        if (const Object* screen = area.Parent())
            area.sizeDelta.x =
                -std::max(GameGridTabClear + GameGridSideGap, screen->Rect().Size().x - MostWidth);
    }
};

// On a tall screen the grid's and the board's areas both have height to spare, and each centres its part, so
// a bare band opened between the slots and the board. This closes it to a small gap, moving the slots down
// and the board up so the bands left over the slots and under the board come out even. A tall phone's gap
// is a little wider, and there the slots may move up too, so the two bands come out even however high the
// board's part stands.
class SlotsOverTheBoard final : public Platform::Component {
public:
    static constexpr float Gap = 60.f, TallGap = 90.f;
    Handle<Object> gridArea, grid, board, row;
    // The title and the pots, whose drawn foot a tall phone's band over the slots is counted from.
    std::vector<Handle<Object>> head;

    void LateUpdate() override {
        Object* slots = grid.Get();
        Object* tiles = board.Get();
        const Object* area = gridArea.Get();
        const Object* bottom = row.Get();
        const auto* letters = tiles ? tiles->GetComponent<LetterBoard>() : nullptr;
        if (!slots || !letters || !area || !bottom) return;
        const std::vector<const Object*> cells(letters->GridCells().begin(), letters->GridCells().end());
        // Where the parts stand before this shifts them.
        const Span s = SpanOf(SlotsUnder(*slots), slots->anchoredPosition.y);
        const Span b = SpanOf(cells, tiles->anchoredPosition.y);
        if (s.low > s.high || b.low > b.high) return;
        const float top = SpanOf({area}, 0.f).high;
        const float floor = SpanOf({bottom}, 0.f).high;
        const float tall = Tallness(GetObject());
        const float close = std::max(0.f, s.low - b.high - (Gap + tall * (TallGap - Gap)));
        // A tall phone's bands come out even as they show, from the foot of what is drawn above the grid.
        const float over = top + tall * std::max(0.f, HeadFoot() - top);
        // Moving the slots down widens the band over them and the board's moving up the band under it.
        const float down =
            std::clamp((b.low - floor + close - over + s.high) / 2.f, -tall * (top - s.high), close);
        slots->anchoredPosition.y = -down;
        tiles->anchoredPosition.y = close - down;
    }

private:
    struct Span {
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
    };
    // The lowest edge of the head's shown images and texts.
    float HeadFoot() const {
        std::vector<const Object*> drawn;
        for (const Handle<Object>& part : head)
            if (const Object* shown = part.Get(); shown && shown->ActiveInHierarchy())
                for (const Platform::Graphic* graphic : shown->GetComponentsInChildren<Platform::Graphic>())
                    if (Drawn(*graphic)) drawn.push_back(&graphic->GetObject());
        return drawn.empty() ? std::numeric_limits<float>::lowest() : SpanOf(drawn, 0.f).low;
    }
    static bool Drawn(const Platform::Graphic& graphic) {
        const auto* text = dynamic_cast<const Platform::UIText*>(&graphic);
        return graphic.Enabled() && graphic.GetObject().ActiveInHierarchy() && graphic.color.a > 0.f &&
               (!text || !text->Text().empty());
    }
    // The objects' vertical extent in the screen's space, less a shift.
    Span SpanOf(const std::vector<const Object*>& objects, float shift) const {
        const Platform::RectF box = Kit::BoxesIn(GetObject(), objects);
        return {box.min.y - shift, box.max.y - shift};
    }
};

// Places the slot block once the height is shared and the slots sit over the board. Where a row that stands
// beside the side panel's tab (with its "!" badge) would reach it on the axis, the block moves right as one,
// as far as that row needs and only while the tab shows, so its rows keep one axis (before its level, or
// with the panel off, the whole grid stands in the middle). Where fewer rows stand beside the tab
// (a tall phone's slots sit under it) the block grows into the width they leave, from its bottom edge, so
// it stays the same gap over the board: no wider than the board and the screen's side gaps, no taller than
// the grid's room under the pots, and no slot larger than the size search starts from (a quarter larger on
// a tall phone). Where rows too wide to move right as far as the tab asks would rise beside it as the block
// grows, block and board move down together to keep under it, as far as the board's area has room under
// the board; on a tall phone they move down by half of what the block grew, so the bands over the slots
// and under the board stay even, and further where the pots show and its top would stand higher than
// `GameGridTallTop`.
class SlotsTakeTheRoom final : public Platform::Component {
public:
    // Between the tab and a row that passes over or under it.
    static constexpr float TabGap = 30.f;
    Handle<Object> grid, board;

    void LateUpdate() override {
        Object* slots = grid.Get();
        const auto* words = slots ? slots->GetComponent<WordGrid>() : nullptr;
        const auto* letters = board ? board->GetComponent<LetterBoard>() : nullptr;
        if (!words || !letters) return;
        slots->anchoredPosition.x = 0.f;
        const Object& screen = GetObject();
        std::vector<Object*> objects;
        std::vector<Platform::RectF> rows;
        for (Object* row : words->RowObjects()) {
            if (const Platform::RectF box = Kit::BoxesIn(screen, SlotsUnder(*row)); box.min.x <= box.max.x) {
                objects.push_back(row);
                rows.push_back(box);
            }
        }
        if (rows.empty()) return;
        Platform::RectF block = rows.front();
        for (const Platform::RectF& row : rows)
            block = {glm::min(block.min, row.min), glm::max(block.max, row.max)};
        const Platform::RectF room = screen.Rect();
        const Platform::RectF cells = Kit::BoxesIn(screen, letters->GridCells());
        const float side = Kit::BoxIn(screen, *SlotsUnder(*slots).front()).Width();
        const float largest = (words->tileSize + 15.f) * (1.f + Tallness(screen) * TallGrowth);
        const float most =
            std::min({(std::min(cells.Width(), room.Width() - 2.f * GameGridSideGap)) / block.Width(),
                      (room.max.y - GameGridTop - block.min.y) / block.Height(), largest / side});
        // The block grows about its bottom edge's middle.
        const glm::vec2 base{block.Center().x, block.min.y};
        // How far the board can move down and stay in its area.
        const float slack = std::max(0.f, cells.min.y - Kit::BoxIn(screen, *board->Parent()).min.y);
        const Placing placing = Place(rows, block, base, std::max(1.f, most), slack);
        const glm::vec2 middle = Kit::BoxIn(screen, *slots).Center();
        slots->localScale *= placing.scale;
        const glm::vec2 shift = (1.f - placing.scale) * (base - middle);
        slots->anchoredPosition += glm::vec2(shift.x, shift.y - placing.down);
        board->anchoredPosition.y -= placing.down;
        for (std::size_t i = 0; i < objects.size(); ++i)
            ShiftRow(*objects[i], placing.rights[i] * screen.WorldScale().x / objects[i]->WorldScale().x);
    }

private:
    // A tall phone's slots grow to this share larger than the size search starts from.
    static constexpr float TallGrowth = 0.25f;

    struct Placing {
        float scale = 1.f, down = 0.f;
        std::vector<float> rights; // how far right each row moves
    };

    // The largest scale up to `most` at which the rows beside the tab clear it, or the block moved down
    // by at most `slack` passes under it, and every row still ends the side gap short of the screen's right
    // edge; and how far each row moves right and the block down.
    Placing Place(const std::vector<Platform::RectF>& rows, const Platform::RectF& block, glm::vec2 base,
                  float most, float slack) const {
        const Platform::RectF room = GetObject().Rect();
        const auto* game = GetObject().GetComponent<UIScreenGame>();
        const Object* panel = game ? game->sideModal.Get() : nullptr;
        const bool tab = panel && panel->ActiveSelf();
        const Platform::RectF tabBox = tab ? Kit::BoxesIn(GetObject(), TabParts(*panel)) : Platform::RectF{};
        const Platform::RectF* band = tab ? &tabBox : nullptr;
        // Where the pots show on a tall phone, the block's top stands no higher than this.
        const auto shows = [](const Handle<Object>& pot) { return pot && pot->ActiveSelf(); };
        const bool pots = game && (shows(game->wordPotButton) || shows(game->hiddenCoinPotButton));
        const float ceiling = pots && Tallness(GetObject()) > 0.f ? room.max.y - GameGridTallTop
                                                                  : std::numeric_limits<float>::max();
        const auto moves = [](const std::vector<float>& rights) {
            return std::ranges::any_of(rights, [](float right) { return right > 0.f; });
        };
        const auto fits = [&](const Placing& placing) {
            float end = room.min.x;
            for (std::size_t i = 0; i < rows.size(); ++i)
                end = std::max(end, base.x + placing.scale * (rows[i].max.x - base.x) + placing.rights[i]);
            return end <= room.max.x - GameGridSideGap + 0.5f;
        };
        constexpr float Step = 0.01f;
        for (float scale = most;; scale = std::max(1.f, scale - Step)) {
            Placing placing{scale, 0.f, Rights(rows, base, scale, 0.f, band)};
            // Rows too wide to move right as far as the tab asks pass under it instead.
            const float drop = band ? base.y + scale * (block.max.y - base.y) - (band->min.y - TabGap) : 0.f;
            if (!fits(placing) && drop > 0.f && drop <= slack) {
                if (std::vector<float> under = Rights(rows, base, scale, drop, band); !moves(under))
                    placing = {scale, drop, under};
            }
            // On a tall phone half of what the block grew comes from under the board.
            const float even = std::min(slack, Tallness(GetObject()) * (scale - 1.f) * block.Height() / 2.f);
            if (placing.down <= 0.f && even > 0.f) {
                std::vector<float> lower = Rights(rows, base, scale, even, band);
                bool further = false;
                for (std::size_t i = 0; i < rows.size(); ++i)
                    further = further || lower[i] > placing.rights[i] + 0.5f;
                if (!further) placing = {scale, even, lower};
            }
            if (const float high = base.y + scale * (block.max.y - base.y) - placing.down - ceiling;
                high > 0.f && placing.down < slack) {
                const float down = std::min(slack, placing.down + high);
                placing = {scale, down, Rights(rows, base, scale, down, band)};
            }
            if (scale <= 1.f || fits(placing)) return placing;
        }
    }

    // How far right each row, at `scale` about `base` and moved `down`, moves so that those beside the tab
    // clear it: all of them as far as the one that needs most, so the block keeps one axis.
    std::vector<float> Rights(const std::vector<Platform::RectF>& rows, glm::vec2 base, float scale,
                              float down, const Platform::RectF* band) const {
        std::vector<float> rights(rows.size(), 0.f);
        if (!band) return rights;
        const float left = GetObject().Rect().min.x + GameGridTabClear;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const float low = base.y + scale * (rows[i].min.y - base.y) - down;
            const float high = base.y + scale * (rows[i].max.y - base.y) - down;
            if (low < band->max.y + TabGap && high > band->min.y - TabGap)
                rights[i] = std::max(0.f, left - (base.x + scale * (rows[i].min.x - base.x)));
        }
        std::ranges::fill(rights, std::ranges::max(rights));
        return rights;
    }

    // The tab and its badge, which shows only at times: rows keep clear of its place all the same.
    static std::vector<const Object*> TabParts(const Object& panel) {
        std::vector<const Object*> parts;
        if (const Object* arrow = panel.Find("Arrow")) {
            parts.push_back(arrow);
            if (const Object* badge = arrow->Find("Alert")) parts.push_back(badge);
        }
        return parts;
    }
};

// Shares the height between the answer grid's area and the board's. Where the board's area is taller than
// the square board can use (a tall phone), the grid takes a share of the screen's extra height from it, so a
// big board's slots grow; it takes from that spare only, never from the board itself, so where height is
// short (a banner, a tablet's wide picture) the board keeps all the grid does not need at its own height.
// Where the slots' widest row would still stand wider than the board under it, the grid gives the board
// the height it needs to stand as wide, from what its slots leave; where that is not enough, or the row
// is wider than any board stands, its slots shrink until the two are as wide, but never below a phone's,
// and the board grows by what they give up.
class ShareTheHeight final : public Platform::Component {
public:
    // The share of a tall phone's extra height the grid takes.
    static constexpr float TallShare = 0.5f;
    // On a screen wider than a phone (a tablet's) a larger picture asks larger slots too: this share of the
    // extra width counts as extra height.
    static constexpr float WideShare = 0.4f;
    // The widest row a phone's grid holds beside the side panel's tab: the slots shrink no further than to
    // it.
    static constexpr float PhoneRow = 1080.f - GameGridTabClear - GameGridSideGap;
    Handle<Object> gridArea, boardArea, grid;

    void LateUpdate() override {
        Object* area = gridArea.Get();
        Object* board = boardArea.Get();
        if (!area || !board) return;
        // The rows stand on the grid's axis while the parts are weighed; the placing moves them after.
        if (const auto* words = grid ? grid->GetComponent<WordGrid>() : nullptr)
            for (Object* row : words->RowObjects())
                ShiftRow(*row, 0.f);
        const glm::vec2 size = GetObject().Rect().Size();
        const glm::vec2 past = glm::max(glm::vec2(0.f), size - Platform::Engine::kDesignCanvas);
        const float spare = size.y - GameGridTop - BoardBottomGap - AreasGap - GameGridHeight - BoardSize.y;
        float height =
            GameGridHeight + std::clamp(TallShare * (past.y + WideShare * past.x), 0.f, std::max(0.f, spare));
        height = Balance(height, size.y - GameGridTop - AreasGap - BoardBottomGap - height);
        area->sizeDelta.y = height;
        const float top = GameGridTop + height + AreasGap;
        board->sizeDelta.y = -(top + BoardBottomGap);
        board->anchoredPosition.y = (BoardBottomGap - top) / 2.f;
    }

private:
    // The grid area's height once its slots' rows and the board, `room` tall under a grid `height` tall, are
    // weighed; scales the slots. The grid itself keeps `height`, the room its slots were sized for, so the
    // next board's slots are sized as before.
    float Balance(float height, float room) {
        Object* slots = grid.Get();
        if (!slots) return height;
        const float was = slots->localScale.x;
        const Platform::RectF box = Kit::BoxesIn(GetObject(), SlotsUnder(*slots));
        float scale = 1.f, kept = height;
        if (box.Width() > 0.f && was > 0.f) {
            const glm::vec2 block = box.Size() / was;
            // No narrower than a phone's row, and no wider than the board can stand.
            const float least = std::min(1.f, PhoneRow / block.x);
            scale = std::clamp(BoardSize.x / block.x, least, 1.f);
            // The height the board needs to stand as wide as the slots' row.
            const float need = block.x * scale - room;
            if (need > 0.f && height - need >= block.y * scale) {
                kept = height - need;
            } else if (need > 0.f) {
                scale = std::clamp(std::min(scale, (room + height) / (block.x + block.y)), least, 1.f);
                kept = block.y * scale;
            }
        }
        slots->localScale = {scale, scale};
        slots->sizeDelta.y = height - kept;
        return kept;
    }
};

// The board lays its tiles out for its area as it stands when the board is set up; the area changes after
// (the grid gives it the height its slots leave, a banner comes or goes), and the board is scaled to fill
// the square its area now holds.
class BoardFillsItsArea final : public Platform::Component {
public:
    Handle<Object> board;

    void LateUpdate() override {
        Object* root = board.Get();
        const auto* letters = root ? root->GetComponent<LetterBoard>() : nullptr;
        const float was = root ? root->localScale.x : 0.f;
        if (!letters || letters->GridCells().empty() || was <= 0.f) return;
        const glm::vec2 laid = Kit::BoxesIn(GetObject(), letters->GridCells()).Size() / was;
        const glm::vec2 room = GetObject().Rect().Size();
        const float side = std::max(laid.x, laid.y);
        if (side <= 0.f) return;
        const float scale = std::min(room.x, room.y) / side;
        root->localScale = {scale, scale};
    }
};

// A part of a kit piece by name, or none.
template <class T> Handle<T> PartOf(Object& piece, const char* name) {
    Object* part = piece.Find(name);
    return Handle<T>(part ? part->GetComponent<T>() : nullptr);
}

Platform::Button& BackButton(Object& screen, const char* name) {
    auto& button =
        BackStyled(Kit::IconButton(screen, name, "Sprites/icon_back", Palette::Shade, Palette::White));
    Kit::Place(button.GetObject(), Anchor::TopLeft, {Edge, TopBarY}, {Kit::MinTouch, Kit::MinTouch});
    return button;
}

// The power-up buttons' faces, icons and prices for the screen's theme.
void ThemePowerUps(Object& row, GameScreenThemeManager& theme) {
    for (const char* holder : {"HintHolder", "HintBoardHolder", "HintWordHolder"}) {
        Object* face = row.FindPath(std::string(holder) + "/PowerUpButton/Graphic");
        if (!face) continue;
        ThemePowerUpFace(*face, theme);
        // The price pill's figure; the free count keeps its badge's white.
        if (Object* price = face->FindPath("Price/Text"))
            theme.gameScreenPowerUpButtonText.emplace_back(price->GetComponent<Platform::UIText>());
    }
}

// A pot's place beside the traced word; the pot's own look turns it into the button.
Object& PotPlace(Object& screen, const char* name, Anchor anchor, float x) {
    return Kit::Node(screen, name, anchor, {x, PotY}, {130.f, 130.f});
}

constexpr float PowerUpSpacing = 180.f;
constexpr float PowerUpReach = 75.f + 32.f; // half a face and the overhang of its count badge
constexpr float SolveLeftEdge = 1080.f / 2.f - SolveButtonCentre - SolveButtonWidth / 2.f;

// The power-ups shown stand centred as a group under the board (before the magnifier and the wand come the
// bulb stands alone on the axis, not in the first of three places); a hidden one keeps its own place. While
// the solve offer shows, a group that would reach it moves towards the restart button just far enough to
// keep clear; a shorter one stays on the axis.
class PowerUpPlaces final : public Platform::Cloneable<PowerUpPlaces> {
public:
    Handle<Object> offer;
    std::vector<Handle<Object>> places, buttons;
    void RemapReferences(const Platform::CloneMap& map) override {
        offer = map.Map(offer);
        for (Handle<Object>& place : places)
            place = map.Map(place);
        for (Handle<Object>& button : buttons)
            button = map.Map(button);
    }
    // How far the group moves left so its right end, `reach` from the axis, keeps clear of the offer.
    float ShiftForOffer(float reach) const {
        const Object* shown = offer.Get();
        if (!shown || !shown->ActiveSelf()) return 0.f;
        return std::min(0.f, SolveLeftEdge - SolveGap - reach);
    }
    void LateUpdate() override {
        std::vector<bool> lit(places.size());
        for (std::size_t i = 0; i < places.size() && i < buttons.size(); ++i)
            lit[i] = buttons[i].Get() && buttons[i].Get()->ActiveSelf();
        const auto count = static_cast<float>(std::ranges::count(lit, true));
        const float shift = ShiftForOffer((count - 1.f) / 2.f * PowerUpSpacing + PowerUpReach);
        float next = -(count - 1.f) / 2.f;
        for (std::size_t i = 0; i < places.size(); ++i)
            if (Object* place = places[i].Get())
                place->anchoredPosition.x =
                    (lit[i] ? next++ : static_cast<float>(i) - 1.f) * PowerUpSpacing + shift;
    }
};

void BuildPowerUpRow(Object& screen, UIScreenGame& game, GameScreenThemeManager& theme) {
    Object& row = Kit::Node(screen, "PowerUpsPanel", Anchor::Bottom, {0.f, PowerUpRowBottom},
                            {1080.f, PowerUpRowHeight});
    game.PowerUpsPanel = &row;

    // The restart button sits in a holder: the no-solution animation pulses the holder.
    Object& restartHolder =
        Kit::Node(row, "RestartHolder", Anchor::Left, {RestartButtonEdge, 0.f}, {130.f, 130.f});
    auto& restart =
        BackStyled(Kit::IconButton(restartHolder, "RestartButton", "Sprites/icon_restart", Palette::Shade));
    Kit::Fill(restart.GetObject(), 10.f);
    restart.onClick.AddListener([&game] {
        game.OnResetClicked();
        if (SoundManager::Exists()) SoundManager::Instance()->OnBoardReset();
    });
    game.restartLevelButton = &restartHolder;
    game.restartLevelImage = restart.GetObject().Find("Icon")->GetComponent<Platform::UIImage>();

    // Three power-up places, as in the look: centred under the board.
    const char* names[] = {"HintHolder", "HintBoardHolder", "HintWordHolder"};
    Handle<Object>* slots[] = {&game.hintPowerUpButton, &game.hintBoardPowerUpButton,
                               &game.hintWordPowerUpButton};
    auto& room = row.AddComponent<PowerUpPlaces>();
    for (int i = 0; i < 3; ++i) {
        Object& holder =
            Kit::Node(row, names[i], Anchor::Center, {(i - 1) * PowerUpSpacing, 0.f}, {150.f, 150.f});
        Object& slot = Kit::Fill(holder.CreateChild("PowerUpButton"));
        slot.SetActive(false);
        *slots[i] = &slot;
        room.places.emplace_back(&holder);
        room.buttons.emplace_back(&slot);
    }
    BuildPowerUpButtons(row);
    ThemePowerUps(row, theme);

    Object& solve = Kit::Node(row, "AutoSolveButton", Anchor::Center, {1080.f / 2.f - SolveButtonCentre, 0.f},
                              {SolveButtonWidth, SolveButtonHeight});
    auto& solveGraphic = SolveFace(solve, theme);
    solveGraphic.onClick.AddListener([&game] { game.OnSolveClicked(); });
    solveGraphic.GetObject().SetActive(false);
    game.autoSolveButton = &solve;
    game.autoSolveButtonGraphic = &solveGraphic.GetObject();
    room.offer = &solveGraphic.GetObject();

    Object& help = Kit::Node(row, "AskForHelpButton", Anchor::Right, {-200.f, 0.f}, {130.f, 130.f});
    auto& helpGraphic = Kit::IconButton(help, "Graphic", "Sprites/icon_share", Palette::Shade);
    Kit::Fill(helpGraphic.GetObject());
    helpGraphic.onClick.AddListener([&game] { game.OnAskForHelpClicked(); });
    // Asking friends for help is the game screen's share button.
    ThemeRound(helpGraphic.GetObject(), theme.gameScreenShareButtonBackground,
               theme.gameScreenShareButtonIcon);
    helpGraphic.GetObject().SetActive(false);
    game.askForHelpButton = &help;
    game.askForHelpButtonGraphic = &helpGraphic.GetObject();
}

// While a board tutorial's bubble shows, it takes the power-up row's place: the row goes, so no button
// lies half hidden under it on a board that has them (the first 4 x 4 board has the bulb).
class TakesTheRowsPlace final : public Platform::Component {
public:
    Handle<Object> row;
    void OnEnable() override { Show(false); }
    void OnDisable() override { Show(true); }

private:
    void Show(bool shown) {
        if (Object* panel = row.Get()) panel->SetActive(shown);
    }
};

// The tap ring, in shares of a tile's side: round the middle of the tile's face (above the tile's middle, by
// half its lip), a hair inside the face's top and bottom edges and clear of every letter's widest and
// tallest marks (W, Ą, Ó, Ã). The orange band lies on a white one that shows a rim round it.
constexpr float RingAcross = TileFaceHeight - 2.f * 0.016f;
constexpr float RingRaise = (1.f - TileFaceHeight) / 2.f;
constexpr float RingRim = 0.0125f;

// Sizes the tap ring to the tiles of the board the game moved it onto, whatever the board's size.
class RingsItsTile final : public Platform::Cloneable<RingsItsTile> {
public:
    void LateUpdate() override {
        Object& hand = GetObject();
        const Object* cells = hand.Parent();
        const auto* grid = cells ? cells->GetComponent<Platform::GridLayout>() : nullptr;
        if (grid) hand.sizeDelta = glm::vec2(std::min(grid->cellSize.x, grid->cellSize.y) * RingAcross);
    }
};

// The first boards' bar keeps one height through its board: as tall as its text is with the word of the
// board that needs the most lines, so it does not jump as the next word takes the first one's place.
class BarFitsEveryWord final : public Platform::Cloneable<BarFitsEveryWord> {
public:
    Handle<Platform::UIText> text;
    float sides = 0.f, padding = 0.f, least = 0.f, most = 0.f;

    void RemapReferences(const Platform::CloneMap& map) override { text = map.Map(text); }
    void LateUpdate() override {
        Object& bar = GetObject();
        const Platform::UIText* shown = text.Get();
        const auto* board = LetterBoard::Exists() ? LetterBoard::Instance() : nullptr;
        if (!shown || !board) return;
        const float width = bar.Rect().Width() - 2.f * sides;
        // Measured again once the text is drawn at another scale, as its words' widths change with it.
        const float scale = shown->Measurer().Width("n", shown->bold, shown->fontSize);
        if (shown->Text() != measured_ || width != width_ || scale != scale_) {
            measured_ = shown->Text();
            width_ = width;
            scale_ = scale;
            height_ = Tallest(*shown, board->CurrentWords());
        }
        bar.sizeDelta.y = std::clamp(height_ + padding, least, most);
    }

private:
    // The text's height with each word in the coloured word's place (its own lines rejoined, as they may
    // have been broken for its word).
    float Tallest(const Platform::UIText& shown, const std::vector<std::u16string>& words) const {
        std::string written = measured_;
        std::ranges::replace(written, '\n', ' ');
        const std::size_t open = written.find("<color=");
        const std::size_t start = open == std::string::npos ? open : written.find('>', open);
        const std::size_t end = start == std::string::npos ? start : written.find("</color>", start);
        Platform::TextLayoutSettings settings = shown.Settings();
        settings.bestFit = false;
        settings.truncateVertical = false;
        const Platform::FontMeasurer measurer = shown.Measurer();
        const auto height = [&](std::string_view source) {
            return Platform::LayoutText(Platform::ParseRichText(source, shown.richText), settings,
                                        {width_, 1e9f}, measurer)
                .extent.y;
        };
        float tallest = height(written);
        if (end == std::string::npos) return tallest;
        for (const std::u16string& word : words)
            tallest = std::max(tallest, height(written.substr(0, start + 1) + Platform::Text::ToUtf8(word) +
                                               written.substr(end)));
        return tallest;
    }
    std::string measured_;
    float width_ = 0.f, scale_ = 0.f, height_ = 0.f;
};

void BuildTutorialParts(Object& screen, UIScreenGame& game) {
    // The bubble's text object is named after its text key.
    // Below the board, over the power-up row, which a tutorial board leaves empty: as wide as the screen's
    // margins allow, so a long translation takes one line where the screen is wide, and only as tall as its
    // lines, so it keeps clear of the board's bottom tiles.
    constexpr float Side = 44.f, Over = 24.f;
    Object& bubble = Kit::Node(screen, "TutorialBubble", Anchor::Bottom, {0.f, PowerUpRowBottom},
                               {-2.f * Edge, PowerUpRowHeight});
    bubble.anchorMin.x = 0.f;
    bubble.anchorMax.x = 1.f;
    bubble.SetSortingLayer(5);
    Kit::Panel(bubble, "Background", Palette::Cream, 40.f).raycastTarget = false;
    auto& text = Kit::Label(bubble, "txt_ui_tutorial_board", "", 48, Palette::Navy);
    Object& line = Kit::Fill(text.GetObject());
    line.sizeDelta = {-2.f * Side, -2.f * Over};
    line.anchoredPosition = {0.f, 4.f};
    Kit::EvenLines(text);
    auto& fits = bubble.AddComponent<BarFitsEveryWord>();
    fits.text = Handle<Platform::UIText>(&text);
    fits.sides = Side;
    fits.padding = 2.f * Over;
    fits.least = Kit::MinTouch;
    fits.most = PowerUpRowHeight;
    bubble.AddComponent<TakesTheRowsPlace>().row = game.PowerUpsPanel;
    bubble.SetActive(false);
    game.popupBoardTutorialObject = &bubble;

    // The pointing hand, above the tiles. It moves into the board's grid of cells, whose layout must leave it
    // alone. The game places its pivot on a cell's middle; the ring stands above it, on the face's middle.
    Object& hand = Kit::Node(screen, "Hand", Anchor::Center, {}, {150.f, 150.f});
    hand.pivot = {0.5f, 0.5f - RingRaise / RingAcross};
    hand.AddComponent<Platform::LayoutElement>().ignoreLayout = true;
    hand.AddComponent<RingsItsTile>();
    // Two rings, white round orange, so the letter it rests on shows through; the white one dims while the
    // player traces.
    auto& mark = hand.AddComponent<Platform::UIImage>("Sprites/Kit/ring_thin");
    Kit::Tint(mark, Palette::White);
    mark.raycastTarget = false;
    auto& ring = Kit::Image(hand, "Ring", "Sprites/Kit/ring_thin", Palette::Orange);
    ring.raycastTarget = false;
    Object& band = Kit::Fill(ring.GetObject());
    band.SetAnchors(glm::vec2(RingRim / RingAcross), glm::vec2(1.f - RingRim / RingAcross));
    hand.SetSortingLayer(5);
    hand.SetActive(false);
    game.HandBoardTutorialObject = &mark;
}

// The level title, in the middle of the top bar's room between the back button and the coin pill (260
// wide, 40 from the edge) with the same air on both sides, as the look sets it. A title too long for the
// room shrinks as far as best fit lets it; one longer still breaks into two even lines where a space falls,
// so no word or number is left alone on a line.
class TitleFit : public Platform::Cloneable<TitleFit> {
public:
    static constexpr float Air = 40.f;
    static constexpr float Left = Edge + Kit::MinTouch + Air;
    static constexpr float Right = 40.f + 260.f + Air;
    Handle<Platform::UIText> text;
    // With neither back button shown (the first boards) the room mirrors the pill's side: centred.
    Handle<Object> back, backToNormal;
    void RemapReferences(const Platform::CloneMap& map) override {
        text = map.Map(text);
        back = map.Map(back);
        backToNormal = map.Map(backToNormal);
    }
    void LateUpdate() override {
        const auto shows = [](const Handle<Object>& button) { return button && button->ActiveSelf(); };
        const float left = shows(back) || shows(backToNormal) ? Left : Right;
        GetObject().anchoredPosition.x = (left - Right) / 2.f;
        GetObject().sizeDelta.x = -(left + Right);
        Platform::UIText* shown = text.Get();
        const float room = GetObject().Rect().Size().x;
        if (!shown || (shown->Text() == written_ && room == room_)) return;
        std::string best = shown->Text();
        std::replace(best.begin(), best.end(), '\n', ' ');
        shown->SetText(best);
        const float least = static_cast<float>(shown->minSize) / static_cast<float>(shown->fontSize);
        float width = shown->PreferredSize().x;
        if (width * least > room) {
            const std::string line = best;
            for (std::size_t space = line.find(' '); space != std::string::npos;
                 space = line.find(' ', space + 1)) {
                std::string broken = line;
                broken[space] = '\n';
                shown->SetText(broken);
                if (const float w = shown->PreferredSize().x; w < width) {
                    width = w;
                    best = broken;
                }
            }
            shown->SetText(best);
        }
        written_ = best;
        room_ = room;
        const bool two = best.find('\n') != std::string::npos;
        GetObject().sizeDelta.y = two ? shown->PreferredSize().y : Kit::MinTouch;
    }

private:
    std::string written_;
    float room_ = 0.f;
};

// Top bar: one of the two back buttons, the level title; the coin pill is the scene's. Under it the line
// between the two pots. Returns the screen's theme, which takes the parts whose colours it holds.
GameScreenThemeManager& BuildTopBar(Object& screen, UIScreenGame& game) {
    auto& back = BackButton(screen, "BackToLevelsButton");
    back.onClick.AddListener([&game] { game.OnBackToLevelsClicked(); });
    auto& backNormal = BackButton(screen, "BackToNormalLevelsButton");
    backNormal.onClick.AddListener([&game] { game.OnBackToNormalLevelsClicked(); });
    backNormal.GetObject().SetActive(false);
    game.backToLevelsButton = &back.GetObject();
    game.backToNormalLevelsButton = &backNormal.GetObject();

    Object& title = Kit::Node(screen, "Title", Anchor::Top, {(TitleFit::Left - TitleFit::Right) / 2.f, 0.f},
                              {-(TitleFit::Left + TitleFit::Right), Kit::MinTouch});
    title.anchorMin.x = 0.f;
    title.anchorMax.x = 1.f;
    title.pivot.y = 0.5f;
    title.anchoredPosition.y = TopBarY - Kit::MinTouch / 2.f;
    game.levelText = &Kit::Label(title, "Text", "", 64, Palette::White);
    // Best fit shrinks a long title by a fifth at most.
    game.levelText->minSize = 52;
    auto& fit = title.AddComponent<TitleFit>();
    fit.text = Handle<Platform::UIText>(game.levelText);
    fit.back = &back.GetObject();
    fit.backToNormal = &backNormal.GetObject();

    // The line under the title: the traced word or the players' ratio, between the two pot places and 30
    // units clear of the ring a pot's tutorial draws round its pot.
    Object& line = Kit::Node(screen, "SelectedWord", Anchor::Top, {0.f, LineY}, {640.f, 130.f});
    auto& lineText = Kit::Label(line, "Text", "", 60, Palette::Navy);
    lineText.minSize = 24;
    game.selectedWordText = &lineText;
    // The theme takes the parts whose colours it holds as the look shows them.
    auto& theme = screen.AddComponent<GameScreenThemeManager>();
    theme.gameScreenSelectedWordText = &lineText;
    theme.gameScreenTitleText.push_back(game.levelText);
    Object& wordPot = PotPlace(screen, "WordPotPlace", Anchor::TopLeft, Edge);
    BuildWordPotButton(wordPot);
    game.wordPotButton = &wordPot;
    Object& coinPot = PotPlace(screen, "HiddenCoinsPlace", Anchor::TopRight, -Edge);
    BuildHiddenCoinsPotButton(coinPot);
    game.hiddenCoinPotButton = &coinPot;
    return theme;
}

} // namespace

void ThemePowerUpFace(Object& face, GameScreenThemeManager& theme) {
    theme.gameScreenPowerUpButtonBackground.push_back(PartOf<Platform::UIImage>(face, "Base"));
    theme.gameScreenPowerUpButtonLine1.push_back(PartOf<Platform::UIImage>(face, "Lip"));
    theme.gameScreenPowerUpButtonLine2.push_back(PartOf<Platform::UIImage>(face, "Shade"));
    theme.gameScreenPowerUpButtonGlare.push_back(PartOf<Platform::UIImage>(face, "Glare"));
    theme.gameScreenPowerUpButtonIcon.push_back(PartOf<Platform::UIImage>(face, "Icon"));
}

Platform::Button& SolveFace(Object& holder, GameScreenThemeManager& theme) {
    auto& button = Kit::Button(holder, "Graphic", "", Palette::Violet, Palette::White, 44);
    Object& face = Kit::Fill(button.GetObject());
    // Corners as round as the power-ups' beside it, not round ends: the word under the mark spans the face.
    constexpr float Corner = 36.f;
    face.GetComponent<Platform::UIImage>()->border = glm::vec4(Corner);
    face.Find("Glare")->GetComponent<Platform::UIImage>()->border = glm::vec4(Corner);
    Object& icon = Kit::Node(face, "Icon", Anchor::Top, {0.f, -18.f}, {54.f, 54.f});
    auto& mark = icon.AddComponent<Platform::UIImage>("Sprites/icon_video");
    mark.preserveAspect = true;
    mark.raycastTarget = false;
    face.Find("Caption")->SetActive(false);
    auto& caption = FlowLook::Localized(face, "txt_ui_solve", 44, Palette::White);
    caption.wrap = false;
    // Over the lip, the sides a little in from the corners' curve.
    Kit::Place(caption.GetObject(), Anchor::Bottom, {0.f, 18.f}, {SolveButtonWidth - 36.f, 60.f});
    theme.gameScreenSolveButtonBackground.emplace_back(face.GetComponent<Platform::UIImage>());
    theme.gameScreenSolveButtonGlare.push_back(PartOf<Platform::UIImage>(face, "Glare"));
    theme.gameScreenSolveButtonIcon.emplace_back(&mark);
    theme.gameScreenSolveButtonText.emplace_back(&caption);
    return button;
}

void ThemeRound(Object& face, std::vector<Handle<Platform::UIImage>>& background,
                std::vector<Handle<Platform::UIImage>>& icon) {
    background.emplace_back(face.GetComponent<Platform::UIImage>());
    icon.push_back(PartOf<Platform::UIImage>(face, "Icon"));
}

void BackStyled(Object& face) {
    auto& theme = face.AddComponent<ButtonThemeContoller>();
    theme.buttonType = ThemeManagerController::ThemeItem::ButtonCloseBackRestart;
    theme.buttonBackground = face.GetComponent<Platform::UIImage>();
    theme.buttonIcon = PartOf<Platform::UIImage>(face, "Icon");
}

Platform::Button& BackStyled(Platform::Button& button) {
    BackStyled(button.GetObject());
    return button;
}

namespace {

// A navy plate under the praise word, just wider than the word, so the cream word reads wherever it
// crosses the board's cream tiles and covers no more of them than it must: it moves, turns, scales, fades
// and shows with the word.
class PlateUnderTheWord final : public Platform::Component {
public:
    static constexpr float Side = 60.f, Over = 16.f;
    Handle<Platform::UIText> word;
    Handle<Platform::UIImage> plate;
    float alpha = 0.f;
    void LateUpdate() override {
        const Platform::UIText* text = word.Get();
        Platform::UIImage* image = plate.Get();
        if (!text || !image) return;
        const Object& from = text->GetObject();
        Object& to = image->GetObject();
        to.SetActive(from.ActiveSelf());
        to.anchoredPosition = from.anchoredPosition;
        to.localRotation = from.localRotation;
        to.localScale = from.localScale;
        const glm::vec2 room = from.Rect().Size();
        const glm::vec2 shown = glm::min(text->PreferredSize(), room);
        to.sizeDelta = shown + 2.f * glm::vec2(Side, Over);
        image->color.a = alpha * text->color.a;
    }
};

} // namespace

Encouragement BuildEncouragement(Object& screen, float y) {
    Object& holder = Kit::Node(screen, "Encourage", Anchor::Center, {0.f, y}, {1000.f, 220.f});
    auto& plate = Kit::Panel(holder, "Plate", Palette::Navy.Faded(0.92f), 70.f, false);
    plate.raycastTarget = false;
    Object& plateObject = plate.GetObject();
    plateObject.anchorMin = plateObject.anchorMax = {0.5f, 0.5f};
    plateObject.SetSortingLayer(4);
    plateObject.SetActive(false);
    auto& text = Kit::Label(holder, "Text", "", 110, Palette::Cream);
    // The word shrinks to leave the plate its sides inside the holder, which the narrowest screen holds
    // with a margin.
    text.GetObject().sizeDelta.x = -2.f * PlateUnderTheWord::Side;
    text.GetObject().SetSortingLayer(4);
    text.GetObject().SetActive(false);
    auto& follows = holder.AddComponent<PlateUnderTheWord>();
    follows.word = Handle<Platform::UIText>(&text);
    follows.plate = Handle<Platform::UIImage>(&plate);
    follows.alpha = plate.color.a;

    Object& burst = Kit::Node(holder, "Particles", Anchor::Center, {}, {10.f, 10.f});
    auto& fx = burst.AddComponent<Platform::ParticleSystem>();
    fx.sprite = "Sprites/Kit/disc";
    fx.duration = 0.6f;
    fx.bursts = {{0.f, 24}};
    fx.maxParticles = 40;
    fx.lifetime = {0.5f, 0.9f};
    fx.speed = {300.f, 700.f};
    fx.startSize = {14.f, 26.f};
    fx.spread = 180.f;
    fx.gravity = {0.f, -900.f};
    fx.endSize = 0.3f;
    fx.startColor = Palette::Gold;
    fx.endColor = Kit::Palette::Cream.Faded(0.f);
    fx.raycastTarget = false;
    burst.SetSortingLayer(4);
    burst.SetActive(false);
    return {text, fx};
}

Object& BuildGameScreen(Object& parent) {
    Object& screen = Kit::Fill(parent.CreateChild("GameScreen"));
    auto& element = screen.AddComponent<Platform::PanelAnimation>();
    element.showStyle.duration = 0.25f;
    auto& game = screen.AddComponent<UIScreenGame>();
    game.showBannerAd = true;

    GameScreenThemeManager& theme = BuildTopBar(screen, game);

    // The answer grid and the letter board, built by the board's own look.
    // It spans the screen short of the side panel's tab; the two share the height between them.
    Object& gridArea = Kit::Node(screen, "WordGridArea", Anchor::Top, {0.f, GridTop}, {0.f, GameGridHeight});
    gridArea.anchorMin.x = 0.f;
    gridArea.anchorMax.x = 1.f;
    gridArea.sizeDelta.x = -(GameGridTabClear + GameGridSideGap);
    gridArea.AddComponent<ClearOfTheTab>();
    BuildWordGrid(gridArea);
    // The board's area runs from under the grid to over the power-up row, so it gives way to the ad banner
    // and to short screens; the board takes the smaller side of it.
    Object& boardArea = screen.CreateChild("LetterBoardArea");
    boardArea.anchorMin = {0.5f, 0.f};
    boardArea.anchorMax = {0.5f, 1.f};
    boardArea.sizeDelta.x = BoardSize.x;
    auto& share = screen.AddComponent<ShareTheHeight>();
    share.gridArea = &gridArea;
    share.boardArea = &boardArea;
    share.grid = gridArea.Find("WordGrid");
    share.LateUpdate();
    boardArea.AddComponent<BoardFillsItsArea>().board = &BuildLetterBoard(boardArea).GetObject();
    game.wordGridObject = &gridArea;
    game.letterBoardObject = &boardArea;

    BuildPowerUpRow(screen, game, theme);
    auto& closeUp = screen.AddComponent<SlotsOverTheBoard>();
    closeUp.gridArea = &gridArea;
    closeUp.grid = gridArea.Find("WordGrid");
    closeUp.board = boardArea.Find("LetterBoard");
    closeUp.row = game.PowerUpsPanel;
    closeUp.head = {&game.levelText->GetObject(), game.wordPotButton, game.hiddenCoinPotButton};
    auto& placing = screen.AddComponent<SlotsTakeTheRoom>();
    placing.grid = closeUp.grid;
    placing.board = closeUp.board;
    const Encouragement encouragement = BuildEncouragement(screen, BoardCentreY + 40.f);
    game.encourageText = &encouragement.text;
    game.encourageTextParticles = &encouragement.burst;
    theme.gameScreenEncourageMessageText = game.encourageText;
    BuildTutorialParts(screen, game);

    // Blocks input once a board is finished, until the next screen takes over.
    Object& catcher = Kit::Fill(screen.CreateChild("PanelCaptureClick"));
    auto& catcherImage = catcher.AddComponent<Platform::UIImage>();
    catcherImage.color = glm::vec4(0.f);
    catcher.SetSortingLayer(6);
    catcher.SetActive(false);
    game.panelCaptureClick = &catcher;
    return screen;
}

} // namespace Morvane::Zandrel
