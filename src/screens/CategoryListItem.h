#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace Morvane::Platform {
class Object;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class Pack;

// One pack row of the categories screen: its levels, its progress, its picture in the pack colour, and a
// lock while the pack before it is not complete.
class CategoryListItem : public Platform::Cloneable<CategoryListItem> {
public:
    enum class Type { Normal = 0, Locked = 1, Completed = 2 };

    // Set in the scene (the row template).
    Platform::Handle<Platform::UIText> categoryText, categoryProgressText;
    Platform::Handle<Platform::UIImage> categoryButtonBackground, categoryButtonLine1, categoryButtonLine2,
        categoryButtonGlare;
    Platform::Handle<Platform::Object> diamondIcon;
    Platform::Handle<Platform::UIImage> lockIcon, iconGlow, iconLine, iconBackgroundImage, iconCategoryImage,
        completedImage;
    // The ground right under the picture, and the gem's picture in `diamondIcon`: both take the pack's
    // colour, the colour its jewel shows on the completion screen (optional).
    Platform::Handle<Platform::UIImage> iconWell;

    std::string categoryName; // the pack id as decimal text
    Type type = Type::Normal;

    void Setup(const Pack& pack, Type state, float delay, bool playSound);
    void setupButtonColors(Type state);
    // The active theme's colours for the row's state: a theme change calls it.
    void Recolour();
    void OnClick();

    // Binds the row's own button to OnClick (a copied button starts without listeners).
    void Awake() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    // The picture's ring and ground of a pack under way or done.
    void PaintIcon(Type state);
    // The state the picture was last painted for; Locked while never.
    Type iconLook_ = Type::Locked;
};

} // namespace Morvane::Zandrel
