#include "screens/CategoryListItem.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/ThemeManagerController.h"
#include "puzzle/model/Pack.h"
#include "scenes/Kit.h"
#include "screens/PackColors.h"
#include "screens/RowAppear.h"
#include "screens/UIScreenController.h"

#include <fmt/format.h>

namespace Morvane::Zandrel {

using Theme = ThemeManagerThemeItemScriptable;

namespace {

void Paint(const Platform::Handle<Platform::UIImage>& image, glm::vec4 color) {
    if (image) image->color = color;
}
void Paint(const Platform::Handle<Platform::UIText>& text, glm::vec4 color) {
    if (text) text->color = color;
}
glm::vec4 C(ThemeManagerController::ColorField field, glm::vec4 fallback) {
    return ThemeManagerController::Color(field, fallback);
}
void SetShown(Platform::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class T> void SetShown(const Platform::Handle<T>& graphic, bool shown) {
    if (graphic) graphic->GetObject().SetActive(shown);
}

} // namespace

void CategoryListItem::Awake() {
    if (auto* button = GetObject().GetComponent<Platform::Button>())
        button->onClick.AddListener([this] { OnClick(); });
}

void CategoryListItem::RemapReferences(const Platform::CloneMap& map) {
    for (auto* text : {&categoryText, &categoryProgressText})
        *text = map.Map(*text);
    for (auto* image :
         {&categoryButtonBackground, &categoryButtonLine1, &categoryButtonLine2, &categoryButtonGlare,
          &lockIcon, &iconGlow, &iconLine, &iconBackgroundImage, &iconCategoryImage, &completedImage})
        *image = map.Map(*image);
    diamondIcon = map.Map(diamondIcon);
}

void CategoryListItem::Setup(const Pack& pack, Type state, float delay, bool playSound) {
    categoryName = std::to_string(pack.PackID());
    type = state;
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    const auto text = [gm](std::string_view key) {
        return gm ? gm->GameLocalization().getLocalizationEntry(key) : "MISSING TEXT: " + std::string(key);
    };
    const auto& levels = pack.GetLevels();
    const int first = levels.empty() ? 0 : levels.front().LevelGlobalPosition();
    const int last = levels.empty() ? 0 : levels.back().LevelGlobalPosition();
    if (categoryText)
        categoryText->SetText(fmt::format("{0} {1} - {2}", text("txt_levels_title"), first, last));
    const int completed = gm ? gm->GetCompletedLevelCount(pack) : 0;
    if (categoryProgressText)
        categoryProgressText->SetText(fmt::format("{0}/{1} {2}", completed, static_cast<int>(levels.size()),
                                                  text("txt_complete_title")));
    const auto packColor = PackColors::Parse(pack.PackColor());
    const auto categoryColor = PackColors::Parse(pack.CategoryColor());
    auto showPicture = [&] {
        if (!iconCategoryImage) return;
        iconCategoryImage->SetSprite("Sprites/CategoryImages/" + pack.ShapeID());
        if (categoryColor) PackColors::Tint(*iconCategoryImage, *categoryColor);
    };
    switch (state) {
    case Type::Completed:
        SetShown(categoryProgressText, true);
        SetShown(diamondIcon.Get(), true);
        SetShown(lockIcon, false);
        if (iconBackgroundImage) {
            iconBackgroundImage->SetEnabled(true);
            if (packColor) PackColors::Tint(*iconBackgroundImage, *packColor);
        }
        if (iconGlow) iconGlow->SetEnabled(true);
        Paint(iconLine, Kit::Palette::White);
        showPicture();
        if (completedImage) completedImage->SetEnabled(true);
        break;
    case Type::Normal:
        SetShown(categoryProgressText, true);
        SetShown(diamondIcon.Get(), true);
        SetShown(lockIcon, false);
        if (iconBackgroundImage) {
            iconBackgroundImage->SetEnabled(true);
            PackColors::Tint(*iconBackgroundImage, {1.f, 1.f, 1.f});
        }
        Paint(iconLine, RowColors::Blue());
        showPicture();
        if (completedImage) completedImage->SetEnabled(false);
        break;
    case Type::Locked:
        SetShown(categoryProgressText, false);
        SetShown(diamondIcon.Get(), false);
        SetShown(lockIcon, true);
        break;
    }
    setupButtonColors(state);
    RowAppear(*this, delay, playSound);
}

void CategoryListItem::setupButtonColors(Type state) {
    namespace K = RowColors;
    switch (state) {
    case Type::Normal:
        Paint(categoryButtonBackground, C(&Theme::categoryButtonNormalBackgroundColor, Kit::Palette::Cream));
        Paint(categoryButtonLine1, C(&Theme::categoryButtonNormalLine1Color, K::CreamLip));
        Paint(categoryButtonLine2, C(&Theme::categoryButtonNormalLine2Color, K::CreamLip));
        Paint(categoryButtonGlare, C(&Theme::categoryButtonNormalGlareColor, K::Glare));
        Paint(categoryText, C(&Theme::categoryButtonCategoryTextNormalColor, Kit::Palette::Navy));
        Paint(categoryProgressText, C(&Theme::categoryButtonProgressTextNormalColor, Kit::Palette::Navy));
        break;
    case Type::Locked:
        Paint(categoryButtonBackground, C(&Theme::categoryButtonLockedBackgroundColor, Kit::Palette::Shade));
        Paint(categoryButtonLine1, C(&Theme::categoryButtonLockedLine1Color, K::ShadeLip));
        Paint(categoryButtonLine2, C(&Theme::categoryButtonLockedLine2Color, K::ShadeLip));
        Paint(categoryButtonGlare, C(&Theme::categoryButtonLockedGlareColor, K::NoGlare));
        Paint(categoryText, C(&Theme::categoryButtonCategoryTextLockedColor, K::Faded));
        Paint(categoryProgressText, C(&Theme::categoryButtonProgressTextLockedColor, K::Faded));
        Paint(lockIcon, C(&Theme::categoryButtonLockIconColor, K::Faded));
        break;
    case Type::Completed:
        Paint(categoryButtonBackground,
              C(&Theme::categoryButtonCompletedBackgroundColor, Kit::Palette::Cream));
        Paint(categoryButtonLine1, C(&Theme::categoryButtonCompletedLine1Color, K::CreamLip));
        Paint(categoryButtonLine2, C(&Theme::categoryButtonCompletedLine2Color, K::CreamLip));
        Paint(categoryButtonGlare, C(&Theme::categoryButtonCompletedGlareColor, K::Glare));
        Paint(categoryText, C(&Theme::categoryButtonCategoryTextCompletedColor, Kit::Palette::Navy));
        Paint(categoryProgressText, C(&Theme::categoryButtonProgressTextCompletedColor, Kit::Palette::Green));
        break;
    }
}

void CategoryListItem::OnClick() {
    if (type == Type::Locked && GameManager::PLATFORM != "debug") return;
    if (!UIScreenController::Exists()) return;
    UIScreenController::Instance()->Show(UIScreenController::CategoryLevelsScreenId, false, false, {},
                                         {std::any(categoryName)});
}

} // namespace Morvane::Zandrel
