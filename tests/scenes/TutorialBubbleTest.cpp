// The power-up and pot tutorials' bubbles and the first boards' bar where play brings them, in every
// language on each shape of screen: one placing rule whatever the length of the text.
#include "EveryShot.h"
#include "economy/powerups/BoardPowerUpButton.h"
#include "platform/core/Text.h"
#include "platform/scene/Engine.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/board/WordLetterTile.h"
#include "screens/UIScreenMain.h"
#include "screens/WorldBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Morvane::Zandrel {
namespace {

using Platform::Object;
using Platform::RectF;

using Testing::WorldBox;
bool Overlap(const RectF& a, const RectF& b) {
    return a.min.x < b.max.x - 0.5f && b.min.x < a.max.x - 0.5f && a.min.y < b.max.y - 0.5f &&
           b.min.y < a.max.y - 0.5f;
}
bool Holds(const RectF& outer, const RectF& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min + 0.5f)) &&
           glm::all(glm::greaterThanEqual(outer.max, inner.max - 0.5f));
}
float Apart(const RectF& a, const RectF& b) {
    const glm::vec2 gap = glm::max(glm::vec2(0.f), glm::max(a.min - b.max, b.min - a.max));
    return std::hypot(gap.x, gap.y);
}

// The clear room kept round the board's tiles and the answer slots, and off the screen's sides.
constexpr float TileGap = 20.f;
constexpr float Margin = 40.f;
// The most the power-up row's bubble stands over its ring, which the lit button's count badge tops.
constexpr float OverTheRing = 40.f;
// The room between the first boards' bar's ends and its text.
constexpr float BarEnds = 36.f;

struct Scene {
    const Object* frame = nullptr;
    RectF bubble, ring;
    std::vector<RectF> pots; // the top corners' pots shown under the curtain
    std::vector<RectF> topBar, tiles, letters, lines;
    std::vector<RectF> badges; // the other power-ups' shown count badges, under the curtain and the ring
    int bare = 0;              // the other shown power-ups with neither their count nor their price
    const Platform::UIText* body = nullptr;
    bool ringBelow = false; // the power-up row's ring, under the bubble
    bool pot = false;       // a pot's, beside the other pot and the level's line
    float rowTop = 0.f;
};

// What the tutorial on show puts up, and what the game screen shows under it.
std::optional<Scene> Read(Shots::Stage& stage) {
    auto* tutorial = stage.InPopup<TutorialPopUp>(UIScreenController::tutorialPopUp);
    auto* game = stage.ScreenAs<UIScreenGame>(UIScreenController::GameScreenId);
    if (!tutorial || !game) return std::nullopt;
    Scene scene;
    const std::pair<Object*, Object*> shown[] = {
        {tutorial->tutorialPowerUpPopUpObject.Get(), tutorial->tutorialPowerUpHandObject.Get()},
        {tutorial->tutorialWordPotPopUpObject.Get(), tutorial->tutorialWordPotHandObject.Get()},
        {tutorial->tutorialHiddenCoinsPopUpObject.Get(), tutorial->tutorialHiddenCoinsHandObject.Get()}};
    const auto on =
        std::ranges::find_if(shown, [](const auto& p) { return p.first && p.first->ActiveInHierarchy(); });
    if (on == std::end(shown) || !on->second) return std::nullopt;
    scene.frame = on->first;
    scene.bubble = WorldBox(*on->first);
    scene.ring = WorldBox(*on->second);
    scene.body = on->first->GetComponentInChildren<Platform::UIText>();
    scene.ringBelow = on == std::begin(shown);
    scene.pot = on != std::begin(shown);
    for (const Object* part : {game->backToLevelsButton.Get(), game->backToNormalLevelsButton.Get(),
                               game->levelText ? game->levelText->GetObject().Parent() : nullptr,
                               Shots::Stage::Controller().HardCurrencyBalanceText()->GetObject().Parent()})
        if (part && part->ActiveInHierarchy()) scene.topBar.push_back(WorldBox(*part));
    Object& screen = game->GetObject();
    for (const LetterTile* tile : screen.GetComponentsInChildren<LetterTile>()) {
        scene.tiles.push_back(WorldBox(tile->GetObject()));
        scene.letters.push_back(scene.tiles.back());
    }
    for (const WordLetterTile* slot : screen.GetComponentsInChildren<WordLetterTile>())
        scene.tiles.push_back(WorldBox(slot->GetObject()));
    for (const Platform::UIText* text : screen.GetComponentsInChildren<Platform::UIText>())
        if (Shots::Seen(*text) && !text->GetObject().GetComponentInParent<LetterTile>() &&
            !text->GetObject().GetComponentInParent<WordLetterTile>())
            for (const RectF& line : Shots::LetterBoxes(*text))
                scene.lines.push_back(line);
    if (const Object* row = screen.Find("PowerUpsPanel")) scene.rowTop = WorldBox(*row).max.y;
    for (const char* name : {"WordPotPlace", "HiddenCoinsPlace"})
        if (const Object* pot = screen.Find(name); pot && pot->ActiveInHierarchy())
            scene.pots.push_back(WorldBox(*pot));
    const glm::vec2 ringMiddle = (scene.ring.min + scene.ring.max) / 2.f;
    for (const BoardPowerUpButton* button : screen.GetComponentsInChildren<BoardPowerUpButton>()) {
        if (!button->GetObject().ActiveInHierarchy() ||
            Holds(WorldBox(button->GetObject()), {ringMiddle, ringMiddle}))
            continue;
        const Object* badge = button->balanceTextContainer.Get();
        const Object* price = button->priceTextContainer.Get();
        const bool counted = badge && badge->ActiveInHierarchy();
        scene.bare += !counted && !(price && price->ActiveInHierarchy());
        if (counted && badge->EffectiveSortingLayer() <= on->second->EffectiveSortingLayer())
            scene.badges.push_back(WorldBox(*badge));
    }
    return scene;
}

// The rule: under the top bar, through no line of text, off its ring, as wide as the margins allow before
// it grows taller; beside a pot, a gap clear of the tiles and slots; over the power-up row, right over
// its ring, with a gap under the board, which shrinks to leave room for it.
std::vector<std::string> Faults(const Scene& s, glm::vec2 canvas) {
    std::vector<std::string> faults;
    const auto box = [](const RectF& r) {
        return "(" + std::to_string(int(r.min.x)) + "," + std::to_string(int(r.min.y)) + ")-(" +
               std::to_string(int(r.max.x)) + "," + std::to_string(int(r.max.y)) + ")";
    };
    for (const RectF& part : s.topBar)
        if (Overlap(s.bubble, part)) faults.push_back("covers the top bar's " + box(part));
    for (const RectF& line : s.lines)
        if (Overlap(s.bubble, line) && !Holds(s.bubble, line)) faults.push_back("cuts the line " + box(line));
    // The pots' bubbles keep clear of the board; the power-up row's stands over it, dimmed, next to its
    // ring. The placing may let a text too long for the band above a phone's largest answer grid come near
    // its slots, but no language's text is that long: each takes the lines the English one takes.
    if (!s.ringBelow) {
        int near = 0;
        for (const RectF& tile : s.tiles)
            near += Apart(s.bubble, tile) < TileGap;
        if (near)
            faults.push_back("within " + std::to_string(int(TileGap)) + " of " + std::to_string(near) +
                             " tiles");
        for (const RectF& letter : s.letters)
            if (Overlap(s.bubble, letter)) faults.push_back("covers the letter " + box(letter));
    } else {
        // Higher only where the board's bottom row reaches down to the ring: then it rests on that row.
        const float ringTop = std::max(s.rowTop, s.ring.max.y);
        const bool onTheRow = std::ranges::any_of(s.letters, [&](const RectF& letter) {
            return letter.min.y < ringTop + OverTheRing && letter.max.y <= s.bubble.min.y + 0.5f &&
                   s.bubble.min.y - letter.max.y < OverTheRing;
        });
        if (const float over = s.bubble.min.y - ringTop; over > OverTheRing && !onTheRow)
            faults.push_back("stands " + std::to_string(int(over)) + " over its ring");
        // The board makes room for it: it hides no tile, and keeps a gap under them.
        for (const RectF& letter : s.letters)
            if (Apart(s.bubble, letter) < TileGap) faults.push_back("comes near the tile " + box(letter));
    }
    // A pot's hides no line of the screen nor the other pot, dimmed under it.
    if (s.pot) {
        for (const RectF& line : s.lines)
            if (Overlap(s.bubble, line)) faults.push_back("hides the line " + box(line));
        for (const RectF& pot : s.pots)
            if (!Overlap(pot, s.ring) && Overlap(s.bubble, pot))
                faults.push_back("hides the pot " + box(pot));
    }
    if (Overlap(s.bubble, s.ring)) faults.push_back("covers its ring");
    for (const RectF& badge : s.badges)
        if (Overlap(s.ring, badge)) faults.push_back("its ring cuts the count badge " + box(badge));
    if (s.bare) faults.push_back("hides " + std::to_string(s.bare) + " dimmed power-ups' counts");
    // The room across the screen at the bubble's height, less the ring where it stands beside it.
    float left = -canvas.x / 2.f + Margin, right = canvas.x / 2.f - Margin;
    if (s.ring.min.y < s.bubble.max.y && s.bubble.min.y < s.ring.max.y)
        (s.ring.max.x <= s.bubble.min.x ? left : right) =
            s.ring.max.x <= s.bubble.min.x ? s.ring.max.x : s.ring.min.x;
    const float textWidth = s.body->GetObject().Rect().Width();
    const float inset = s.bubble.Width() - textWidth;
    if (s.body->PreferredHeight(right - left - inset) < s.body->PreferredHeight(textWidth) - 1.f &&
        s.bubble.Width() < right - left - 1.f)
        faults.push_back("grows taller at " + std::to_string(int(s.bubble.Width())) + " wide with room for " +
                         std::to_string(int(right - left)));
    return faults;
}

// The first boards' bar under the board: a gap clear of the board's tiles, its letters well in from its
// ends, centred, and as wide as a phone's margins allow, no wider, before it takes a second line.
std::vector<std::string> BarFaults(Shots::Stage& stage) {
    auto* game = stage.ScreenAs<UIScreenGame>(UIScreenController::GameScreenId);
    const Object* bar = game ? game->popupBoardTutorialObject.Get() : nullptr;
    const auto* text = bar ? bar->GetComponentInChildren<Platform::UIText>() : nullptr;
    if (!text) return {"no bar"};
    std::vector<std::string> faults;
    const RectF box = WorldBox(*bar);
    for (const LetterTile* tile : game->GetObject().GetComponentsInChildren<LetterTile>())
        if (Apart(box, WorldBox(tile->GetObject())) < TileGap)
            faults.push_back("the bar is within " + std::to_string(int(TileGap)) + " of a tile");
    for (const RectF& letters : Shots::LetterBoxes(*text))
        if (std::min(letters.min.x - box.min.x, box.max.x - letters.max.x) < BarEnds)
            faults.push_back("the bar's text comes within " + std::to_string(int(BarEnds)) + " of its ends");
    const float widest =
        std::min(stage.GetEngine().CanvasSize().x, Platform::Engine::kDesignCanvas.x) - 2.f * Margin;
    if (text->Layout().lineCount > 1 && box.Width() < widest - 1.f)
        faults.push_back("the bar takes two lines at " + std::to_string(int(box.Width())) + " wide");
    if (box.Width() > widest + 1.f || std::abs(box.min.x + box.max.x) > 1.f)
        faults.push_back("the bar runs " + std::to_string(int(box.Width())) + " wide, off the middle by " +
                         std::to_string(int((box.min.x + box.max.x) / 2.f)));
    return faults;
}

// Whether a rect and a turned quad share any area: apart along no side of either.
bool Overlap(const RectF& box, const std::array<glm::vec2, 4>& quad) {
    const std::array<glm::vec2, 4> corners{box.min, glm::vec2(box.max.x, box.min.y), box.max,
                                           glm::vec2(box.min.x, box.max.y)};
    std::vector<glm::vec2> axes{{1.f, 0.f}, {0.f, 1.f}};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const glm::vec2 side = quad[(i + 1) % quad.size()] - quad[i];
        axes.emplace_back(-side.y, side.x);
    }
    return std::ranges::none_of(axes, [&](glm::vec2 axis) {
        axis /= glm::length(axis);
        const auto span = [&](const std::array<glm::vec2, 4>& points) {
            float lo = glm::dot(points[0], axis), hi = lo;
            for (const glm::vec2 point : points) {
                lo = std::min(lo, glm::dot(point, axis));
                hi = std::max(hi, glm::dot(point, axis));
            }
            return std::pair{lo, hi};
        };
        const auto [a0, a1] = span(corners);
        const auto [b0, b1] = span(quad);
        return a1 <= b0 + 0.5f || b1 <= a0 + 0.5f;
    });
}

// The size of the tutorials' texts.
constexpr int TutorialTextSize = 50;

// A bubble's pointer shows, touches the bubble and ends a gap short of its target's ring, off it.
constexpr float ShortOfTheRing = 30.f;
const Object* TailOf(const Object& frame) {
    const Object* tail = nullptr;
    for (const Object* holder = frame.Parent(); holder && !tail; holder = holder->Parent())
        tail = holder->Find("Tail");
    return tail;
}
std::optional<std::string> PointerFault(const Object& frame, const RectF& ring) {
    const Object* tail = TailOf(frame);
    const auto* image = tail ? tail->GetComponent<Platform::UIImage>() : nullptr;
    if (!image || !image->ActiveAndEnabled()) return "has no pointer";
    const auto corners = tail->WorldCorners();
    const glm::vec2 tip = (corners[0] + corners[3]) / 2.f;
    if (const float gap = Apart({tip, tip}, ring); gap <= 0.f || gap > ShortOfTheRing)
        return "its pointer ends " + std::to_string(gap) + " from the ring";
    if (!Overlap(WorldBox(*tail), WorldBox(frame))) return "its pointer stands apart from it";
    return std::nullopt;
}

// A power-up's or pot's bubble that stands further from its ring than beside it points at it, and its
// pointer crosses no tile or answer slot. A pot's stands beside its ring only level with the ring's middle.
constexpr float BesideItsRing = 30.f;
std::vector<std::string> PointerFaults(const Scene& s) {
    std::vector<std::string> faults;
    const float middle = (s.ring.min.y + s.ring.max.y) / 2.f;
    const bool level = s.bubble.min.y <= middle && middle <= s.bubble.max.y;
    if (Apart(s.bubble, s.ring) <= BesideItsRing && (level || !s.pot)) return faults;
    if (const auto fault = PointerFault(*s.frame, s.ring)) return {*fault};
    for (const RectF& tile : s.tiles)
        if (Overlap(tile, TailOf(*s.frame)->WorldCorners()))
            faults.push_back("its pointer crosses a tile or slot");
    return faults;
}

// A bubble's text keeps at least the room over and under it that the side panel's keeps, the tightest of the
// tutorials'.
constexpr float TextPadding = 22.f;
std::optional<std::string> PaddingFault(const RectF& bubble, const Platform::UIText& body) {
    float over = bubble.Height(), under = bubble.Height();
    for (const RectF& line : Shots::LetterBoxes(body)) {
        over = std::min(over, bubble.max.y - line.max.y);
        under = std::min(under, line.min.y - bubble.min.y);
    }
    if (std::min(over, under) < TextPadding - 0.5f)
        return "its text stands " + std::to_string(std::min(over, under)) + " from its edge";
    return std::nullopt;
}

// The home screen's bubbles over the dim touch nothing else: the tournament's stands beside its ring under
// the top bar and over the title's tiles, whatever the room between them, as wide as its lines, and points at
// its ring; the hourly one hangs under the pill's ring at one gap, leaving the play button over the pill in
// view, above the banner, and where the screen holds both (a tall phone's) the row of small pills stands
// that gap under it, over the screen's foot, with none of them covered. Each covers a line or button of the
// screen whole or keeps clear of it, and its text keeps the tutorials' size.
constexpr float BesideTheRing = 10.f;
constexpr float UnderThePill = 15.f;
// The tournament's bubble is no wider than the hourly one, and keeps little more than a text inset beside
// its widest line.
constexpr float CaptionWidth = 880.f;
constexpr float CaptionSides = 50.f;
// The room between a bubble and its ring in which its pointer shows.
constexpr float PointerRoom = 53.f;
std::vector<std::string> HomeFaults(Shots::Stage& stage, std::string_view id, glm::vec2 canvas,
                                    bool roomForThePills) {
    auto* tutorial = stage.InPopup<TutorialPopUp>(UIScreenController::tutorialPopUp);
    auto* main = stage.ScreenAs<UIScreenMain>(UIScreenController::MainScreenId);
    if (!tutorial || !main) return {"no tutorial over the home screen"};
    const bool hourly = id == "popup_tutorial_hourly";
    const Object* frame =
        (hourly ? tutorial->tutorialHourlyPopUpObject : tutorial->tutorialTournamentPopUpObject).Get();
    const Object* hand =
        (hourly ? tutorial->tutorialHourlyHandObject : tutorial->tutorialTournamentHandObject).Get();
    if (!frame || !hand || !frame->ActiveInHierarchy() || !hand->ActiveInHierarchy())
        return {"no bubble or ring"};
    std::vector<std::string> faults;
    const RectF bubble = WorldBox(*frame), ring = WorldBox(*hand);
    const auto* body = frame->GetComponentInChildren<Platform::UIText>();
    for (const RectF& line : Shots::LetterBoxes(*body))
        if (!Holds(bubble, line)) faults.push_back("its text stands out of it");
    if (body->ShownFontSize() != TutorialTextSize)
        faults.push_back("its text stands at " + std::to_string(body->ShownFontSize()));
    if (const auto fault = PaddingFault(bubble, *body)) faults.push_back(*fault);
    Object& screen = main->GetObject();
    for (const Platform::UIText* text : screen.GetComponentsInChildren<Platform::UIText>())
        if (Shots::Seen(*text))
            for (const RectF& line : Shots::LetterBoxes(*text))
                if (Apart(bubble, line) < TileGap && !Holds(bubble, line))
                    faults.push_back("comes near the line '" + text->Text() + "'");
    if (const Object* gear = screen.Find("SettingsButton"); gear && Overlap(bubble, WorldBox(*gear)))
        faults.push_back("covers the gear");
    if (const Object* play = screen.Find("LevelButton"); play && play->ActiveInHierarchy() &&
                                                         Overlap(bubble, WorldBox(*play)) &&
                                                         (hourly || !Holds(bubble, WorldBox(*play))))
        faults.push_back(hourly ? "covers the play button" : "cuts the play button");
    if (const Object* title = screen.Find("Title"))
        for (const auto& tile : title->Children())
            if (Overlap(bubble, tile->WorldCorners())) faults.push_back("covers " + tile->Path());
    if (const auto* pill = Shots::Stage::Controller().HardCurrencyBalanceText()->GetObject().Parent();
        Overlap(bubble, WorldBox(*pill)))
        faults.push_back("covers the coin pill");
    if (Overlap(bubble, ring)) faults.push_back("covers its ring");
    if (bubble.min.x < -canvas.x / 2.f + Margin - 0.5f || bubble.max.x > canvas.x / 2.f - Margin + 0.5f)
        faults.push_back("leaves the screen's margins");
    if (hourly) {
        const float foot = WorldBox(screen).min.y + TileGap;
        for (const auto& pill : screen.Find("Pills")->Children()) {
            if (!pill->ActiveInHierarchy()) continue;
            const RectF box = WorldBox(*pill);
            if (Overlap(bubble, box) && (roomForThePills || !Holds(bubble, box)))
                faults.push_back("covers " + pill->Name());
            if (roomForThePills &&
                (std::abs(bubble.min.y - box.max.y - UnderThePill) > 1.f || box.min.y < foot))
                faults.push_back(pill->Name() + " stands " + std::to_string(bubble.min.y - box.max.y) +
                                 " under it, " + std::to_string(box.min.y - foot + TileGap) +
                                 " over the foot");
        }
        if (const float gap = ring.min.y - bubble.max.y; std::abs(gap - UnderThePill) > 1.f)
            faults.push_back("stands " + std::to_string(gap) + " under its ring");
        // Over the screen's foot, which a banner raises.
        if (bubble.min.y < foot) faults.push_back("reaches the screen's foot");
    } else {
        if (ring.min.x - bubble.max.x < BesideTheRing || bubble.min.y >= ring.max.y ||
            bubble.max.y <= ring.min.y)
            faults.push_back("stands away from its ring");
        // It points at its ring, unless its lines need the room up to the ring: in the room a pointer
        // leaves, its text would take a line more.
        const float inset = bubble.Width() - body->GetObject().Rect().Width();
        const bool needsTheRoom =
            ring.min.x - bubble.max.x < PointerRoom &&
            body->PreferredHeight(ring.min.x - PointerRoom - (-canvas.x / 2.f + Margin) - inset) >
                body->PreferredHeight(body->GetObject().Rect().Width()) + 1.f;
        if (const auto fault = PointerFault(*frame, ring); fault && !needsTheRoom) faults.push_back(*fault);
        // A caption as wide as its lines, not a banner across the screen.
        std::optional<RectF> text;
        for (const RectF& line : Shots::LetterBoxes(*body))
            text = text ? RectF{glm::min(text->min, line.min), glm::max(text->max, line.max)} : line;
        if (bubble.Width() > CaptionWidth + 0.5f ||
            (text && bubble.Width() > text->Width() + 2.f * CaptionSides + 0.5f))
            faults.push_back("runs " + std::to_string(int(bubble.Width())) + " wide for lines " +
                             std::to_string(text ? int(text->Width()) : 0) + " wide");
    }
    return faults;
}

// The side panel's bubble keeps clear of the top bar, its text at the tutorials' size, a gap clear of the
// answer slots and the tiles, and points at the lit tab: its pointer ends a gap short of the tab's ring,
// off it. It covers neither pot in the top corners.
std::vector<std::string> SideFaults(Shots::Stage& stage) {
    auto* tutorial = stage.InPopup<TutorialPopUp>(UIScreenController::tutorialPopUp);
    auto* game = stage.ScreenAs<UIScreenGame>(UIScreenController::GameScreenId);
    const Object* frame = tutorial ? tutorial->tutorialSideModalPopUpObject.Get() : nullptr;
    const Object* hand = tutorial ? tutorial->tutorialSideModalHandObject.Get() : nullptr;
    if (!game || !frame || !hand || !frame->ActiveInHierarchy() || !hand->ActiveInHierarchy())
        return {"no bubble or ring"};
    std::vector<std::string> faults;
    const RectF bubble = WorldBox(*frame), ring = WorldBox(*hand);
    Object& screen = game->GetObject();
    for (const Object* part :
         {game->backToLevelsButton.Get(), game->levelText ? game->levelText->GetObject().Parent() : nullptr})
        if (part && part->ActiveInHierarchy() && Overlap(bubble, WorldBox(*part)))
            faults.push_back("covers the top bar");
    for (const LetterTile* tile : screen.GetComponentsInChildren<LetterTile>())
        if (Apart(bubble, WorldBox(tile->GetObject())) < TileGap) faults.push_back("comes near a tile");
    for (const WordLetterTile* slot : screen.GetComponentsInChildren<WordLetterTile>())
        if (Apart(bubble, WorldBox(slot->GetObject())) < TileGap)
            faults.push_back("comes near an answer slot");
    if (Overlap(bubble, ring)) faults.push_back("covers its ring");
    if (const auto* body = frame->GetComponentInChildren<Platform::UIText>()) {
        if (body->ShownFontSize() != TutorialTextSize)
            faults.push_back("its text stands at " + std::to_string(body->ShownFontSize()));
        for (const RectF& line : Shots::LetterBoxes(*body))
            if (!Holds(bubble, line)) faults.push_back("its text stands out of it");
        if (const auto fault = PaddingFault(bubble, *body)) faults.push_back(*fault);
    }
    for (const char* name : {"WordPotPlace", "HiddenCoinsPlace"})
        if (const Object* pot = screen.Find(name);
            pot && pot->ActiveInHierarchy() && Overlap(bubble, WorldBox(*pot)))
            faults.push_back(std::string("covers ") + name);
    if (const auto fault = PointerFault(*frame, ring)) faults.push_back(*fault);
    return faults;
}

class TutorialBubbleTest
    : public ::testing::TestWithParam<std::tuple<const char*, std::tuple<glm::ivec2, bool>>> {};

TEST_P(TutorialBubbleTest, StandsNearItsRingClearOfTheTopBarTheTilesAndEveryLineAsTheFirstBoardsBarDoes) {
    const char* language = std::get<0>(GetParam());
    const auto [pixels, banner] = std::get<1>(GetParam());
    Shots::Stage stage(Testing::TestStage(language, pixels, banner));
    ASSERT_TRUE(stage.Ready());
    int seen = 0, ownRules = 0;
    for (const Shots::Shot& shot : Shots::Catalog()) {
        constexpr std::array<std::string_view, 6> Ids{"hint",       "hint_board", "hint_word",
                                                      "auto_solve", "word_pot",   "hidden_coins"};
        const bool board = shot.id.starts_with("screen_tutorial_level_");
        if (shot.id == "popup_tutorial_side_panel") {
            SCOPED_TRACE(shot.id);
            ASSERT_EQ(stage.Take(shot), Shots::Stage::Opened::Shown);
            ++ownRules;
            for (const std::string& fault : SideFaults(stage))
                ADD_FAILURE() << language << " " << pixels.x << "x" << pixels.y << (banner ? " banner " : " ")
                              << shot.id << ": " << fault;
            continue;
        }
        if (shot.id == "popup_tutorial_hourly" || shot.id == "popup_tutorial_tournament") {
            SCOPED_TRACE(shot.id);
            ASSERT_EQ(stage.Take(shot), Shots::Stage::Opened::Shown);
            ++ownRules;
            const bool tallPhone = pixels == glm::ivec2(540, 1200);
            for (const std::string& fault :
                 HomeFaults(stage, shot.id, stage.GetEngine().CanvasSize(), tallPhone))
                ADD_FAILURE() << language << " " << pixels.x << "x" << pixels.y << (banner ? " banner " : " ")
                              << shot.id << ": " << fault;
            continue;
        }
        if (!board && (!shot.id.starts_with("popup_tutorial_") ||
                       std::ranges::find(Ids, std::string_view(shot.id).substr(15)) == Ids.end()))
            continue;
        SCOPED_TRACE(shot.id);
        ASSERT_EQ(stage.Take(shot), Shots::Stage::Opened::Shown);
        if (board) {
            for (const std::string& fault : BarFaults(stage))
                ADD_FAILURE() << language << " " << pixels.x << "x" << pixels.y << (banner ? " banner " : " ")
                              << shot.id << ": " << fault;
            continue;
        }
        const std::optional<Scene> scene = Read(stage);
        ASSERT_TRUE(scene);
        ++seen;
        std::vector<std::string> faults = Faults(*scene, stage.GetEngine().CanvasSize());
        for (std::string& fault : PointerFaults(*scene))
            faults.push_back(std::move(fault));
        for (const std::string& fault : faults)
            ADD_FAILURE() << language << " " << pixels.x << "x" << pixels.y << (banner ? " banner " : " ")
                          << shot.id << ": " << fault;
    }
    EXPECT_EQ(seen, 6);
    EXPECT_EQ(ownRules, 3);
}

// A phone, a tall phone and a tablet at the tests' size, each with the banner too, which takes room from
// under the board.
const std::tuple<glm::ivec2, bool> Shapes[] = {{{540, 960}, false}, {{540, 960}, true},  {{540, 1200}, false},
                                               {{540, 1200}, true}, {{720, 960}, false}, {{720, 960}, true}};
std::string NameOf(const ::testing::TestParamInfo<TutorialBubbleTest::ParamType>& info) {
    const auto [pixels, banner] = std::get<1>(info.param);
    return std::string(std::get<0>(info.param)) + "_" + std::to_string(pixels.x) + "x" +
           std::to_string(pixels.y) + (banner ? "_banner" : "");
}
INSTANTIATE_TEST_SUITE_P(Languages, TutorialBubbleTest,
                         ::testing::Combine(::testing::Values("en", "de", "es", "fr", "it", "nl", "pl", "pt",
                                                              "se"),
                                            ::testing::ValuesIn(Shapes)),
                         NameOf);

// The first boards' bar keeps one height through each board, from its first word to its last, whichever
// word needs the most lines.
class FirstBoardsBarTest : public ::testing::TestWithParam<std::tuple<const char*, glm::ivec2>> {};

TEST_P(FirstBoardsBarTest, KeepsOneHeightThroughItsBoardsWords) {
    const auto [language, pixels] = GetParam();
    Shots::Stage stage(Testing::TestStage(language, pixels));
    ASSERT_TRUE(stage.Ready());
    std::vector<std::string> words;
    for (const char* id : {"screen_tutorial_level_1", "screen_tutorial_level_2"}) {
        SCOPED_TRACE(id);
        ASSERT_NO_FATAL_FAILURE(Testing::TakeShot(stage, id));
        auto* game = stage.ScreenAs<UIScreenGame>(UIScreenController::GameScreenId);
        ASSERT_TRUE(game && game->popupBoardTutorialObject);
        const Object& bar = *game->popupBoardTutorialObject;
        const float first = WorldBox(bar).Height();
        stage.SolveBoard([&] {
            if (bar.ActiveInHierarchy() && LetterBoard::Exists()) {
                words.push_back(Platform::Text::ToUtf8(LetterBoard::Instance()->TutorialGetWord()));
                EXPECT_NEAR(WorldBox(bar).Height(), first, 0.5f) << "for " << words.back();
            }
            return false;
        });
    }
    // The first board's word and the second's.
    EXPECT_GT(words.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FirstBoardsBarTest,
    ::testing::Combine(::testing::Values("en", "de", "es", "fr", "it", "nl", "pl", "pt", "se"),
                       ::testing::Values(glm::ivec2(540, 960), glm::ivec2(540, 1200), glm::ivec2(720, 960))),
    [](const auto& info) {
        const glm::ivec2 pixels = std::get<1>(info.param);
        return std::string(std::get<0>(info.param)) + "_" + std::to_string(pixels.x) + "x" +
               std::to_string(pixels.y);
    });

// A power-up tutorial draws the board's tiles smaller to make room for its bubble; as it closes they grow
// back to their size over a short while, not in one jump.
TEST(TutorialBoardRoom, TheTilesGrowBackOverAShortWhileAsThePowerUpTutorialCloses) {
    Shots::Stage stage(Testing::TestStage("en", {720, 960}));
    ASSERT_TRUE(stage.Ready());
    ASSERT_NO_FATAL_FAILURE(Testing::TakeShot(stage, "popup_tutorial_hint"));
    auto* tutorial = stage.InPopup<TutorialPopUp>(UIScreenController::tutorialPopUp);
    auto* game = stage.ScreenAs<UIScreenGame>(UIScreenController::GameScreenId);
    ASSERT_TRUE(tutorial && game);
    const auto width = [&] {
        const auto* tile = game->GetObject().GetComponentInChildren<LetterTile>();
        return tile ? WorldBox(tile->GetObject()).Width() : 0.f;
    };
    const float held = width();
    tutorial->onTutorialClose();
    stage.Settle(0.1);
    const float growing = width();
    stage.Settle(1.0);
    const float full = width();
    EXPECT_GT(full, held * 1.2f) << "the board was not drawn smaller for the bubble";
    EXPECT_GT(growing, held + 1.f);
    EXPECT_LT(growing, full - 1.f);
}

} // namespace
} // namespace Morvane::Zandrel
