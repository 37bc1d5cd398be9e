#pragma once

#include "platform/scene/Handle.h"
#include "screens/UIScreen.h"

#include <memory>
#include <optional>

namespace Morvane::Platform {
class Object;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class ObjectPool;
class LevelListItem;

// Screen "category_levels": the levels of one pack (data: the pack id as an int or as its decimal text);
// levels open in order up to the first uncompleted one.
class UIScreenCategoryLevels : public UIScreen {
public:
    UIScreenCategoryLevels();
    ~UIScreenCategoryLevels() override;

    // Set in the scene.
    Platform::Handle<Platform::Object> levelListContainer;
    Platform::Handle<LevelListItem> levelItemTemplate;
    Platform::Handle<Platform::UIText> categoryTitle;
    int maxItemsToAnimate = 10;
    float startAnimationDelay = 0.2f;

    std::string_view ClassName() const override { return "UIScreenCategoryLevels"; }

    void Initialize() override;
    void OnBeforeShowing(const ScreenData& data) override;
    void OnAfterShowing(const ScreenData& data) override;
    void OnBackClicked() override;

    ObjectPool* LevelItemObjectPool() const { return levelItemObjectPool_.get(); }
    // The pack id of the data; none when the data holds no readable id.
    static std::optional<int> PackIdOf(const ScreenData& data);

private:
    std::unique_ptr<ObjectPool> levelItemObjectPool_;
};

} // namespace Morvane::Zandrel
