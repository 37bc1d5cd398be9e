#pragma once

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

// Screens "categories" and "category_levels" under `parent`, stretched over it: a back button, the title
// and a scrolled list of rows. Each returns the object carrying its screen and PanelAnimation.
Platform::Object& BuildCategoriesScreen(Platform::Object& parent);
Platform::Object& BuildCategoryLevelsScreen(Platform::Object& parent);

} // namespace Morvane::Zandrel
