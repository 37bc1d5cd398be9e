/*
 * Lists the progression's packs as pooled rows, each completed, open or locked. Initialize builds
 * the pool, OnBeforeShowing empties the list and OnAfterShowing fills it again, so the base hooks
 * and the pool work in that order on each visit. Without a template or container there is no pool,
 * and the screen shows no rows.
 */
#include "screens/UIScreenCategories.h"

#include "game/GameManager.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIText.h"
#include "popups/themes/Palette.h"
#include "popups/themes/ThemeManagerController.h"
#include "puzzle/board/ObjectPool.h"
#include "puzzle/model/Pack.h"
#include "screens/CategoryListItem.h"
#include "screens/UIScreenController.h"

#include <algorithm>

namespace Morvane::Zandrel {

// Defaulted here, where ObjectPool is a complete type, which destroying a unique_ptr to it
// requires.
UIScreenCategories::UIScreenCategories() = default;
UIScreenCategories::~UIScreenCategories() = default;

void UIScreenCategories::Initialize() {
    UIScreen::Initialize();
    if (categoryItemTemplate && categoriesListContainer)
        categoryItemObjectPool_ =
            std::make_unique<ObjectPool>(categoryItemTemplate->GetObject(), 10, *categoriesListContainer);
}

void UIScreenCategories::OnBeforeShowing(const ScreenData& data) {
    UIScreen::OnBeforeShowing(data);
    if (categoryTitle)
        categoryTitle->color = ThemeManagerController::Color(
            &ThemeManagerThemeItemScriptable::categorySelectionScreenCategoryTextColor, Kit::Palette::White);
    // Last visit's rows go back before the show; otherwise they would be on view during it and
    // OnAfterShowing would add a second set.
    if (categoryItemObjectPool_) categoryItemObjectPool_->ReturnAllObjectsToPool();
}

void UIScreenCategories::OnAfterShowing(const ScreenData& data) {
    UIScreen::OnAfterShowing(data);
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (!gm || !categoryItemObjectPool_) return;
    // Only the packs of the progression are listed: the hourly, timed and screenshot packs never are.
    const std::vector<Pack*> packs = gm->ProgressionPacks();
    bool previousComplete = true;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const Pack& pack = *packs[i];
        // A pack without levels counts as complete (0 >= 0), so it does not lock the one after it.
        const bool complete = gm->GetCompletedLevelCount(pack) >= static_cast<int>(pack.GetLevels().size());
        CategoryListItem::Type state =
            complete ? CategoryListItem::Type::Completed : CategoryListItem::Type::Normal;
        // Only the pack just before decides, and the lock overrides completion: complete yes, no,
        // yes gives Completed, Normal, Locked.
        if (i > 0 && !previousComplete) state = CategoryListItem::Type::Locked;
        previousComplete = complete;

        Platform::Object& row = categoryItemObjectPool_->GetObject();
        // Pooled objects may sit anywhere among their siblings; moving each to the end keeps the
        // list in pack order.
        row.SetAsLastSibling();
        const int index = static_cast<int>(i);
        // Delays grow by one step per row up to the cap: with maxItemsToAnimate at 5, row 2 waits
        // two steps, and rows 5 and later all wait five.
        if (auto* item = row.GetComponent<CategoryListItem>())
            item->Setup(pack, state,
                        startAnimationDelay * static_cast<float>(std::min(index, maxItemsToAnimate)),
                        index < maxItemsToAnimate);
    }
}

void UIScreenCategories::OnBackClicked() {
    if (UIScreenController::Exists()) UIScreenController::Instance()->Show(UIScreenController::MainScreenId);
}

} // namespace Morvane::Zandrel
