#pragma once

#include "platform/scene/Handle.h"
#include "screens/UIScreen.h"

#include <memory>

namespace Morvane::Platform {
class Object;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class ObjectPool;
class CategoryListItem;

// Screen "categories": every pack of the progression as a row; a pack opens when the one before it is
// complete.
class UIScreenCategories : public UIScreen {
public:
    UIScreenCategories();
    ~UIScreenCategories() override;

    // Set in the scene.
    Platform::Handle<Platform::Object> categoriesListContainer;
    Platform::Handle<CategoryListItem> categoryItemTemplate;
    Platform::Handle<Platform::UIText> categoryTitle;
    int maxItemsToAnimate = 10;
    float startAnimationDelay = 0.2f;

    std::string_view ClassName() const override { return "UIScreenCategories"; }

    void Initialize() override;
    void OnBeforeShowing(const ScreenData& data) override;
    void OnAfterShowing(const ScreenData& data) override;
    void OnBackClicked() override;

    ObjectPool* CategoryItemObjectPool() const { return categoryItemObjectPool_.get(); }

private:
    std::unique_ptr<ObjectPool> categoryItemObjectPool_;
};

} // namespace Morvane::Zandrel
