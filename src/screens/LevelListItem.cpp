/*
 * Fills one reusable row from a level and a state, and starts the level when the row is clicked.
 * Setup stores both before anything else, because the miniature, the colours and later calls read
 * them from the members. Colours are named by pointers to theme fields, so the same painting code
 * serves the first set-up and a theme change. The miniature is rebuilt from the stored board
 * whenever an open row is set up, while Recolour only tints the letters already there.
 */
#include "screens/LevelListItem.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/records/Progression.h"
#include "platform/core/Text.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/ThemeManagerController.h"
#include "puzzle/model/Pack.h"
#include "screens/PackColors.h"
#include "screens/RowAppear.h"
#include "screens/UIScreenController.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Morvane::Zandrel {

using Theme = ThemeManagerThemeItemScriptable;
using RowLook::Paint;
using RowLook::SetShown;

namespace {

glm::vec4 C(RowLook::ColorField field, glm::vec4 fallback) {
    return RowLook::ThemeColor(field, fallback);
}
GameManager* Manager() {
    return GameManager::Exists() ? GameManager::Instance() : nullptr;
}

} // namespace

void LevelListItem::Awake() {
    // The listener reads the row's level and state at the moment of the click, so a row set up
    // again for another level needs no new binding.
    if (auto* button = GetObject().GetComponent<Platform::Button>())
        button->onClick.AddListener([this] { OnClick(); });
}

void LevelListItem::RemapReferences(const Platform::CloneMap& map) {
    // Copied handles still name the template's objects; each is swapped for its counterpart in the
    // copy. A handle field missing from this method would make the copy draw on the template.
    for (auto* image : {&levelButtonBackground, &levelButtonLine1, &levelButtonLine2, &levelButtonGlare,
                        &levelCircleBackground, &levelCircleLine, &playImage, &completedImage, &lockedImage})
        *image = map.Map(*image);
    levelGridPanel = map.Map(levelGridPanel);
    levelButtonGround = map.Map(levelButtonGround);
    letterTemplate = map.Map(letterTemplate);
    levelQuestionMark = map.Map(levelQuestionMark);
    levelText = map.Map(levelText);
}

void LevelListItem::Setup(const Level& l, Type state, float delay, bool playSound) {
    level = l;
    type = state;
    levelIndex = l.LevelGlobalPosition();
    // A reused row may still show another state's picture, so all three are hidden before the one
    // that fits is shown.
    SetShown(playImage, false);
    SetShown(completedImage, false);
    SetShown(lockedImage, false);
    switch (state) {
    case Type::Completed:
    case Type::Normal:
        SetShown(levelQuestionMark, false);
        SetShown(levelGridPanel, true);
        populateGrid();
        SetShown(state == Type::Completed ? completedImage : playImage, true);
        break;
    // A locked row builds no miniature; its panel is hidden, so letters from an earlier level stay
    // out of sight.
    case Type::Locked:
        SetShown(levelQuestionMark, true);
        SetShown(levelGridPanel, false);
        SetShown(lockedImage, true);
        break;
    }
    GameManager* gm = Manager();
    const std::string title = gm ? gm->GameLocalization().getLocalizationEntry("txt_level_title")
                                 : std::string("MISSING TEXT: txt_level_title");
    if (levelText) levelText->SetText(fmt::format("{0} {1}", title, levelIndex));
    setupButtonColors(state);
    RowAppear(*this, delay, playSound);
}

void LevelListItem::setupButtonColors(Type state) {
    namespace K = RowColors;
    const RowLook::ButtonLayers layers{levelButtonBackground, levelButtonLine1, levelButtonLine2,
                                       levelButtonGlare};
    SetShown(levelButtonGround, state == Type::Completed);
    switch (state) {
    case Type::Normal:
        RowLook::PaintButton(layers,
                             {&Theme::levelButtonNormalBackgroundColor, &Theme::levelButtonNormalLine1Color,
                              &Theme::levelButtonNormalLine2Color, &Theme::levelButtonNormalGlareColor},
                             false);
        Paint(levelCircleBackground, C(&Theme::levelCircleNormalBackgroundColor, Kit::Palette::Orange));
        Paint(levelCircleLine, C(&Theme::levelCircleNormalLineColor, Kit::Palette::Orange));
        Paint(levelText, C(&Theme::levelTextNormalColor, Kit::Palette::Navy));
        Paint(playImage, C(&Theme::levelPlayImageColor, Kit::Palette::White));
        break;
    case Type::Locked:
        RowLook::PaintButton(layers,
                             {&Theme::levelButtonLockedBackgroundColor, &Theme::levelButtonLockedLine1Color,
                              &Theme::levelButtonLockedLine2Color, &Theme::levelButtonLockedGlareColor},
                             true);
        Paint(levelCircleBackground, C(&Theme::levelCircleLockedBackgroundColor, Kit::Palette::Shade));
        Paint(levelCircleLine, C(&Theme::levelCircleLockedLineColor, Kit::Palette::Shade));
        Paint(levelText, C(&Theme::levelTextLockedColor, K::Faded));
        Paint(levelQuestionMark, C(&Theme::levelQuestionMarkColor, K::Faded));
        Paint(lockedImage, C(&Theme::levelLockedImageColor, K::Faded));
        break;
    case Type::Completed: {
        const glm::vec4 completed = C(&Theme::levelButtonCompletedBackgroundColor, Kit::Palette::Cream);
        glm::vec4 packColor = completed;
        GameManager* gm = Manager();
        // The pack's colour replaces red, green and blue only; the alpha stays the theme's, which
        // sets how strongly the face covers what lies under it. Level 7012 asks for pack 7. With
        // no game, no such pack or a colour that does not parse, the theme's colour stands whole.
        if (const Pack* pack = gm ? gm->GetPackInfo(level.LevelID() / 1000) : nullptr)
            if (auto rgb = PackColors::Parse(pack->PackColor())) packColor = {*rgb, completed.a};
        Paint(levelButtonBackground, packColor);
        // The lip takes its own colour, as in the other states: the pack colour would hide it in the face.
        Paint(levelButtonLine1, C(&Theme::levelButtonCompletedLine1Color, K::CreamLip));
        Paint(levelButtonLine2, C(&Theme::levelButtonCompletedLine2Color, K::CreamLip));
        Paint(levelButtonGlare, C(&Theme::levelButtonCompletedGlareColor, K::Glare));
        Paint(levelCircleBackground, C(&Theme::levelCircleCompletedBackgroundColor, Kit::Palette::Green));
        Paint(levelCircleLine, C(&Theme::levelCircleCompletedLineColor, Kit::Palette::Green));
        Paint(levelText, C(&Theme::levelTextCompletedColor, Kit::Palette::Navy));
        Paint(completedImage, C(&Theme::levelCompletedImageColor, Kit::Palette::White));
        break;
    }
    }
}

void LevelListItem::OnClick() {
    if (type == Type::Locked && GameManager::PLATFORM != "debug") return;
    GameManager* gm = Manager();
    // The controller is checked before the level starts, so no level begins from here without a
    // screen to show it on.
    if (!gm || !UIScreenController::Exists()) return;
    gm->StartLevel(level.LevelID(), false, -1);
    UIScreenController::Instance()->Show(UIScreenController::GameScreenId);
}

// The miniature's letters in the row state's colour.
glm::vec4 ThemeManagerThemeItemScriptable::*LevelListItem::Ink() const {
    // Gives the theme field, not a colour, so each caller looks it up in the theme active at that
    // moment.
    return type == Type::Completed ? &Theme::levelDictionaryTextCompletedColor
           : type == Type::Locked  ? &Theme::levelDictionaryTextLockedColor
                                   : &Theme::levelDictionaryTextNormalColor;
}

void LevelListItem::Recolour() {
    setupButtonColors(type);
    // A letter's present colour is the fallback, so it keeps its look when the theme gives none.
    if (Platform::Object* panel = levelGridPanel.Get())
        for (Platform::UIText* text : panel->GetComponentsInChildren<Platform::UIText>(true))
            text->color = C(Ink(), text->color);
}

void LevelListItem::populateGrid() {
    GameManager* gm = Manager();
    Platform::Object* panel = levelGridPanel.Get();
    Platform::Object* templ = letterTemplate.Get();
    if (!gm || !panel || !templ) return;
    const auto board = gm->GameProgression().GetBoardStateOfLevel(level.LevelID());
    // A pooled row last showed another level: without a board of its own the grid is emptied, never
    // left with that level's letters.
    for (const auto& child : panel->Children()) {
        child->SetActive(false); // out of the layout at once; gone at the frame's end
        child->Destroy();
    }
    if (!board || board->wordBoardSize <= 0) return;

    const int n = board->wordBoardSize;
    // The stored size counts tiles, not the side: 25 tiles make 5 columns, and a count that is no
    // square has its root rounded down. The cell size then divides both sides of the panel by the
    // columns, taking the rows to be as many: a 300 by 280 panel with 5 columns gives cells of 56.
    const int c = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
    const glm::vec2 area = panel->Size();
    const float s = std::min(area.x / static_cast<float>(c), area.y / static_cast<float>(c));
    auto* grid = panel->GetComponent<Platform::GridLayout>();
    if (!grid) grid = &panel->AddComponent<Platform::GridLayout>();
    grid->cellSize = {s, s};
    grid->spacing = {0.f, 0.f};
    grid->constraint = Platform::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = c;
    grid->childAlignment = Platform::TextAnchor::MiddleCenter;

    // The floor of 1 keeps the division further down from meeting a zero width.
    const float templateWidth = std::max(1.f, templ->Size().x);
    const auto ink = Ink();
    for (int i = 0; i < n; ++i) {
        Platform::Object& cell = panel->CreateChild("grid_object " + std::to_string(i));
        Platform::Object& letter = Platform::Object::Instantiate(*templ, &cell, false);
        letter.SetLocalPosition({0.f, 0.f});
        // Tiles past the stored letters, and those holding a zero character, still get a cell with
        // empty text; skipping them would shift the later letters in the layout.
        const char16_t ch = i < static_cast<int>(board->tileLetters.size())
                                ? board->tileLetters[static_cast<std::size_t>(i)]
                                : u'\0';
        if (auto* text = letter.GetComponentInChildren<Platform::UIText>(true)) {
            text->SetText(ch == u'\0' ? std::string() : Platform::Text::ToUtf8(std::u16string(1, ch)));
            text->color = C(ink, text->color);
        }
        // The letter keeps its own size and is scaled to the cell: a cell of 56 and a template 80
        // wide give 0.7.
        letter.localScale = glm::vec2(s / templateWidth);
        letter.SetActive(true);
    }
}

} // namespace Morvane::Zandrel
