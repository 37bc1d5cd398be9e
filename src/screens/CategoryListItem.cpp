/*
 * Fills one row of the pack list with a pack's level range, progress, picture and colours, in a
 * normal, locked or completed look, and opens the pack's levels when clicked. Setup decides which
 * parts show and stores the pack's ID and state, then hands over to the colour methods and starts
 * the row's appearance. The stored state later serves the click and a theme change, which repaints
 * without needing the pack again. Rows are reused, so values from an earlier pack can still be
 * present when Setup runs.
 */
#include "screens/CategoryListItem.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/Palette.h"
#include "popups/themes/ThemeManagerController.h"
#include "puzzle/model/Pack.h"
#include "screens/PackColors.h"
#include "screens/RowAppear.h"
#include "screens/UIScreenController.h"

#include <fmt/format.h>

namespace Morvane::Zandrel {

using Theme = ThemeManagerThemeItemScriptable;

using RowLook::Paint;
using RowLook::SetShown;

namespace {

glm::vec4 C(RowLook::ColorField field, glm::vec4 fallback) {
    return RowLook::ThemeColor(field, fallback);
}

} // namespace

void CategoryListItem::Awake() {
    // Hooked up here and not in Setup, so setting the row up again adds no second listener. The
    // click reads the state and pack ID as they stand at that moment.
    if (auto* button = GetObject().GetComponent<Platform::Button>())
        button->onClick.AddListener([this] { OnClick(); });
}

void CategoryListItem::RemapReferences(const Platform::CloneMap& map) {
    // The lists hold pointers to the fields, so each mapped reference is written back into this
    // row. A reference field added to the class needs an entry here too, or a cloned row would not
    // have it remapped.
    for (auto* text : {&categoryText, &categoryProgressText})
        *text = map.Map(*text);
    for (auto* image : {&categoryButtonBackground, &categoryButtonLine1, &categoryButtonLine2,
                        &categoryButtonGlare, &lockIcon, &iconGlow, &iconLine, &iconBackgroundImage,
                        &iconCategoryImage, &completedImage, &iconWell})
        *image = map.Map(*image);
    // Handled apart from the lists because it refers to an object and not to a text or image.
    diamondIcon = map.Map(diamondIcon);
}

void CategoryListItem::Setup(const Pack& pack, Type state, float delay, bool playSound) {
    // Kept as text because OnClick passes it on to the levels screen.
    categoryName = std::to_string(pack.PackID());
    type = state;
    // Without a game manager the row still fills in, with 0 levels completed.
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    const auto text = [](std::string_view key) { return GameManager::LocalizedText(key); };
    const auto& levels = pack.GetLevels();
    // The range comes from the first and last entries alone, so the levels must be in order of
    // global position. Levels 41 to 60 give "41 - 60" after the title, and an empty pack gives "0
    // - 0".
    const int first = levels.empty() ? 0 : levels.front().LevelGlobalPosition();
    const int last = levels.empty() ? 0 : levels.back().LevelGlobalPosition();
    if (categoryText)
        categoryText->SetText(fmt::format("{0} {1} - {2}", text("txt_levels_title"), first, last));
    const int completed = gm ? gm->GetCompletedLevelCount(pack) : 0;
    if (categoryProgressText)
        categoryProgressText->SetText(fmt::format("{0}/{1} {2}", completed, static_cast<int>(levels.size()),
                                                  text("txt_complete_title")));
    // Either colour may be absent after parsing; the tints that depend on it are then skipped and
    // those images keep the colour they had.
    const auto packColor = PackColors::Parse(pack.PackColor());
    const auto categoryColor = PackColors::Parse(pack.CategoryColor());
    // Shared by the completed and normal states. The sprite is set even without a pack colour, but
    // the well and the jewel are then left alone.
    auto showPicture = [&] {
        if (!iconCategoryImage) return;
        iconCategoryImage->SetSprite("Sprites/CategoryImages/" + pack.ShapeID());
        if (categoryColor) PackColors::Tint(*iconCategoryImage, *categoryColor);
        if (!packColor) return;
        // Opaque, whatever wash the template's well had: the picture stands on the pack's own colour.
        if (iconWell) iconWell->color = glm::vec4(*packColor, 1.f);
        if (Platform::Object* gem = diamondIcon.Get())
            if (Platform::Object* jewel = gem->Find("Image"))
                if (auto* image = jewel->GetComponent<Platform::UIImage>())
                    PackColors::Tint(*image, *packColor);
    };
    // The jewel's disc, behind it on a finished pack's row only.
    if (Platform::Object* gem = diamondIcon.Get())
        if (Platform::Object* well = gem->Find("Well")) well->SetActive(state == Type::Completed);
    switch (state) {
    case Type::Completed:
        SetShown(categoryProgressText, true);
        SetShown(diamondIcon, true);
        SetShown(lockIcon, false);
        if (iconBackgroundImage) {
            // This pack tint lasts because PaintIcon returns early for a completed row; a normal
            // row gets its plain ground there instead.
            iconBackgroundImage->SetEnabled(true);
            if (packColor) PackColors::Tint(*iconBackgroundImage, *packColor);
        }
        if (iconGlow) iconGlow->SetEnabled(true);
        showPicture();
        SetShown(completedImage, true);
        break;
    case Type::Normal:
        SetShown(categoryProgressText, true);
        SetShown(diamondIcon, true);
        SetShown(lockIcon, false);
        if (iconBackgroundImage) iconBackgroundImage->SetEnabled(true);
        showPicture();
        SetShown(completedImage, false);
        break;
    case Type::Locked:
        SetShown(categoryProgressText, false);
        SetShown(diamondIcon, false);
        SetShown(lockIcon, true);
        break;
    }
    // Only colours are set in this call, so it can be repeated on a theme change without touching
    // what the switch above showed or hid.
    setupButtonColors(state);
    RowAppear(*this, delay, playSound);
}

// Paints the button layers, texts and icon for the state from the theme's fields, each text with a
// fallback colour. It reads nothing of the pack, which is what lets Recolour call it alone.
void CategoryListItem::setupButtonColors(Type state) {
    namespace K = RowColors;
    const RowLook::ButtonLayers layers{categoryButtonBackground, categoryButtonLine1, categoryButtonLine2,
                                       categoryButtonGlare};
    switch (state) {
    case Type::Normal:
        RowLook::PaintButton(layers,
                             {&Theme::categoryButtonNormalBackgroundColor,
                              &Theme::categoryButtonNormalLine1Color, &Theme::categoryButtonNormalLine2Color,
                              &Theme::categoryButtonNormalGlareColor},
                             false);
        Paint(categoryText, C(&Theme::categoryButtonCategoryTextNormalColor, Kit::Palette::Navy));
        Paint(categoryProgressText, C(&Theme::categoryButtonProgressTextNormalColor, Kit::Palette::Navy));
        PaintIcon(state);
        break;
    case Type::Locked:
        RowLook::PaintButton(layers,
                             {&Theme::categoryButtonLockedBackgroundColor,
                              &Theme::categoryButtonLockedLine1Color, &Theme::categoryButtonLockedLine2Color,
                              &Theme::categoryButtonLockedGlareColor},
                             true);
        Paint(categoryText, C(&Theme::categoryButtonCategoryTextLockedColor, K::Faded));
        Paint(categoryProgressText, C(&Theme::categoryButtonProgressTextLockedColor, K::Faded));
        // The lock is painted in place of the pack's icon. PaintIcon is not called, so `iconLook_`
        // still holds the look of the last unlocked pack this row showed.
        Paint(lockIcon, C(&Theme::categoryButtonLockIconColor, K::Faded));
        break;
    case Type::Completed:
        RowLook::PaintButton(
            layers,
            {&Theme::categoryButtonCompletedBackgroundColor, &Theme::categoryButtonCompletedLine1Color,
             &Theme::categoryButtonCompletedLine2Color, &Theme::categoryButtonCompletedGlareColor},
            false);
        Paint(categoryText, C(&Theme::categoryButtonCategoryTextCompletedColor, Kit::Palette::Navy));
        Paint(categoryProgressText, C(&Theme::categoryButtonProgressTextCompletedColor, Kit::Palette::Green));
        PaintIcon(state);
        break;
    }
}

void CategoryListItem::PaintIcon(Type state) {
    // Remembered for Recolour, since `type` alone no longer tells how the icon was painted once
    // the row turns locked.
    iconLook_ = state;
    if (state == Type::Completed) {
        Paint(iconLine, Kit::Palette::White);
        return;
    }
    // The ring of a pack under way takes the row's own text colour, its picture a plain ground.
    Paint(iconLine, C(&Theme::categoryButtonCategoryTextNormalColor, RowColors::Blue()));
    if (iconBackgroundImage)
        PackColors::Tint(*iconBackgroundImage, glm::vec3(glm::vec4(Kit::Palette::White)));
}

void CategoryListItem::Recolour() {
    setupButtonColors(type);
    // A locked row keeps the picture its pooled row showed last, in the new colours.
    if (type == Type::Locked && iconLook_ != Type::Locked) PaintIcon(iconLook_);
}

void CategoryListItem::OnClick() {
    // A locked row ignores the click, except on the "debug" platform, where any pack can be
    // opened.
    if (type == Type::Locked && GameManager::PLATFORM != "debug") return;
    if (!UIScreenController::Exists()) return;
    // The pack ID travels inside a `std::any`, so the receiver has to take it out as the exact
    // type of `categoryName`; a number type would not match.
    UIScreenController::Instance()->Show(UIScreenController::CategoryLevelsScreenId, false, false, {},
                                         {std::any(categoryName)});
}

} // namespace Morvane::Zandrel
