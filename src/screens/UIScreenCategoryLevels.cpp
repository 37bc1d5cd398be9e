/*
 * Fills a pooled list with one row per level of the pack named in the screen data and works out
 * whether each row is completed, playable or locked. Initialize builds the pool, OnBeforeShowing
 * sends the previous visit's rows back to it, and OnAfterShowing takes rows out again for the new
 * pack. Without a pool, a game manager or a readable pack id the list stays empty.
 */
#include "screens/UIScreenCategoryLevels.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/records/Progression.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIText.h"
#include "popups/themes/Palette.h"
#include "popups/themes/ThemeManagerController.h"
#include "puzzle/board/ObjectPool.h"
#include "puzzle/model/Pack.h"
#include "screens/LevelListItem.h"
#include "screens/UIScreenController.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Morvane::Zandrel {

UIScreenCategoryLevels::UIScreenCategoryLevels() = default;
UIScreenCategoryLevels::~UIScreenCategoryLevels() = default;

// Reads only the first entry and accepts an int, a std::string or a const char*. An entry of
// another type, such as a long, gives no id.
std::optional<int> UIScreenCategoryLevels::PackIdOf(const ScreenData& data) {
    if (data.empty()) return std::nullopt;
    const std::any& value = data.front();
    if (const int* id = std::any_cast<int>(&value)) return *id;
    std::string_view text;
    if (const std::string* s = std::any_cast<std::string>(&value))
        text = *s;
    else if (const char* const* c = std::any_cast<const char*>(&value))
        text = *c;
    else
        return std::nullopt;
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The parse must use up the whole text, so "12" gives 12 while "12a" gives none. A number too
    // large for int sets the error and also gives none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

void UIScreenCategoryLevels::Initialize() {
    UIScreen::Initialize();
    if (levelItemTemplate && levelListContainer)
        levelItemObjectPool_ =
            std::make_unique<ObjectPool>(levelItemTemplate->GetObject(), 10, *levelListContainer);
}

void UIScreenCategoryLevels::OnBeforeShowing(const ScreenData& data) {
    UIScreen::OnBeforeShowing(data);
    if (categoryTitle)
        categoryTitle->color = ThemeManagerController::Color(
            &ThemeManagerThemeItemScriptable::levelSelectionScreenLevelTextColor, Kit::Palette::White);
    if (levelItemObjectPool_) levelItemObjectPool_->ReturnAllObjectsToPool();
}

void UIScreenCategoryLevels::OnAfterShowing(const ScreenData& data) {
    UIScreen::OnAfterShowing(data);
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    const std::optional<int> packId = PackIdOf(data);
    if (!gm || !levelItemObjectPool_ || !packId) return;
    // Only packs of the progression are listed.
    if (*packId == GameManager::HOURLY_PACK_ID || *packId == GameManager::DEBUG_PACK_ID ||
        *packId == GameManager::MONEY_PACK_ID)
        return;
    const Pack* pack = gm->GetPackInfo(*packId);
    if (!pack) return;
    if (categoryTitle)
        categoryTitle->SetText(
            gm->GameLocalization().getLocalizationEntry("txt_pack_" + std::to_string(*packId)));
    // Stays true until the first uncompleted level and never turns true again. With levels done,
    // done, open, done the rows become Completed, Completed, Normal, Locked, so the last is locked
    // although the progression has it as complete.
    bool allBeforeCompleted = true;
    int index = 0;
    for (const Level& level : pack->GetLevels()) {
        LevelListItem::Type state = LevelListItem::Type::Locked;
        if (allBeforeCompleted) {
            const bool complete = gm->GameProgression().IsLevelComplete(level.LevelID());
            state = complete ? LevelListItem::Type::Completed : LevelListItem::Type::Normal;
            allBeforeCompleted = complete;
        }
        Platform::Object& row = levelItemObjectPool_->GetObject();
        // Puts the row after its siblings, so the list follows the pack's level order whichever
        // pooled object was handed out.
        row.SetAsLastSibling();
        // With a delay of 0.2 and a limit of 10, row 3 starts after 0.6 s, while row 10 and later
        // ones share 2 s and get false as the last argument.
        if (auto* item = row.GetComponent<LevelListItem>())
            item->Setup(level, state,
                        startAnimationDelay * static_cast<float>(std::min(index, maxItemsToAnimate)),
                        index < maxItemsToAnimate);
        ++index;
    }
}

void UIScreenCategoryLevels::OnBackClicked() {
    if (UIScreenController::Exists())
        UIScreenController::Instance()->Show(UIScreenController::CategoriesScreenId);
}

} // namespace Morvane::Zandrel
