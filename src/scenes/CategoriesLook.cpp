#include "scenes/CategoriesLook.h"

#include "platform/scene/Object.h"
#include "platform/scene/RectMask.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "platform/ui/VerticalLayout.h"
#include "scenes/FlowLookParts.h"
#include "scenes/Kit.h"
#include "screens/CategoryListItem.h"
#include "screens/LevelListItem.h"
#include "screens/UIScreenCategories.h"
#include "screens/UIScreenCategoryLevels.h"

namespace Morvane::Zandrel {

namespace {

using Kit::Anchor;
using Platform::Handle;
using Platform::Object;
using Platform::UIImage;
using Platform::UIText;
namespace Palette = Kit::Palette;

constexpr float kRowWidth = 960.f;
constexpr float kCategoryRowHeight = 210.f;
constexpr float kLevelRowHeight = 190.f;

template <class T> Handle<T> H(T& target) {
    return Handle<T>(&target);
}

// Back button, title and a scrolled column; returns the column the rows go into.
Object& ListScreen(Object& root, UIScreen& screen, const std::string& titleKey, Handle<UIText>& title) {
    root.AddComponent<Platform::PanelAnimation>();
    auto& back = Kit::IconButton(root, "BackButton", "Sprites/icon_back", Palette::Shade);
    Kit::Place(back.GetObject(), Anchor::TopLeft, {40.f, -40.f}, {Kit::MinTouch, Kit::MinTouch});
    back.onClick.AddListener([&screen] { screen.OnBackClicked(); });
    auto& heading = FlowLook::Localized(root, titleKey, 64, Palette::White);
    Kit::Place(heading.GetObject(), Anchor::Top, {0.f, -40.f}, {600.f, Kit::MinTouch});
    title = H(heading);

    Object& viewport = root.CreateChild("Viewport");
    viewport.anchorMin = {0.f, 0.f};
    viewport.anchorMax = {1.f, 1.f};
    viewport.sizeDelta = {0.f, -190.f};
    viewport.anchoredPosition = {0.f, -95.f};
    viewport.AddComponent<Platform::RectMask>();
    // A clear graphic so a drag between rows still reaches the scroll view.
    viewport.AddComponent<UIImage>().color = glm::vec4(0.f);

    Object& content = viewport.CreateChild("Content");
    content.anchorMin = {0.f, 1.f};
    content.anchorMax = {1.f, 1.f};
    content.pivot = {0.5f, 1.f};
    content.sizeDelta = {0.f, 0.f};
    auto& column = content.AddComponent<Platform::VerticalLayout>();
    column.spacing = 28.f;
    column.padding = {60.f, 60.f, 20.f, 60.f};
    column.childAlignment = Platform::TextAnchor::UpperCenter;
    column.childControlWidth = false;
    column.childControlHeight = false;
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    content.AddComponent<Platform::ContentSizeFitter>().verticalFit =
        Platform::ContentSizeFitter::Fit::PreferredSize;

    auto& scroll = viewport.AddComponent<Platform::ScrollView>();
    scroll.content = H(content);
    scroll.viewport = H(viewport);
    scroll.horizontal = false;
    scroll.vertical = true;
    return content;
}

// The row's button: face, lip, a second line and the glare, each its own image for the theme.
Platform::Button& RowButton(Object& row, Handle<UIImage>& background, Handle<UIImage>& line1,
                            Handle<UIImage>& line2, Handle<UIImage>& glare) {
    line2 = H(FlowLook::Layer(row, "Line2", "button_shade", Palette::Cream, 70.f));
    line2->GetObject().anchoredPosition = {0.f, -6.f};
    background = H(FlowLook::Layer(row, "Background", "button_base", Palette::Cream, 70.f));
    background->raycastTarget = true;
    line1 = H(FlowLook::Layer(row, "Line1", "button_lip", Palette::Cream, 70.f));
    glare = H(FlowLook::Layer(row, "Glare", "button_glare", Palette::White, 70.f));
    auto& button = row.AddComponent<Platform::Button>();
    button.targetGraphic = Handle<Platform::Graphic>(background.Get());
    button.pressedScale = 0.97f;
    return button;
}

UIImage& Icon(Object& parent, const char* name, const char* sprite, Anchor anchor, glm::vec2 offset,
              glm::vec2 size, glm::vec4 color = Palette::White) {
    Object& node = Kit::Node(parent, name, anchor, offset, size);
    auto& image = node.AddComponent<UIImage>(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    image.color = color;
    return image;
}

UIText& Text(Object& parent, const char* name, int size, glm::vec4 color, Anchor anchor, glm::vec2 offset,
             glm::vec2 box, Platform::TextAnchor align = Platform::TextAnchor::MiddleLeft) {
    auto& label = Kit::Label(parent, name, "", size, color, true, align);
    Kit::Place(label.GetObject(), anchor, offset, box);
    return label;
}

CategoryListItem& CategoryRowTemplate(Object& root) {
    Object& row = Kit::Node(root, "CategoryRow", Anchor::Center, {}, {kRowWidth, kCategoryRowHeight});
    auto& item = row.AddComponent<CategoryListItem>();
    RowButton(row, item.categoryButtonBackground, item.categoryButtonLine1, item.categoryButtonLine2,
              item.categoryButtonGlare);

    // The pack's picture: a round badge in the pack colour with its ring, a dark well that keeps the
    // light picture readable on any pack colour, and the glow of a finished pack. A row that was never
    // set shows the neutral template look (a locked row keeps what its pooled row showed last).
    Object& icon = Kit::Node(row, "Icon", Anchor::Left, {30.f, 4.f}, {150.f, 150.f});
    item.iconGlow = H(
        Icon(icon, "Glow", "Sprites/Kit/glow", Anchor::Center, {}, {210.f, 210.f}, Kit::Hex(0xffffff, 0.6f)));
    item.iconGlow->SetEnabled(false);
    item.iconBackgroundImage = H(Icon(icon, "Background", "Sprites/Kit/circle", Anchor::Center, {},
                                      {150.f, 150.f}, Kit::Hex(0x0e7f88)));
    item.iconLine =
        H(Icon(icon, "Line", "Sprites/Kit/ring", Anchor::Center, {}, {150.f, 150.f}, Kit::Hex(0x0b6a72)));
    Icon(icon, "Well", "Sprites/Kit/circle", Anchor::Center, {}, {112.f, 112.f}, Kit::Hex(0x002a37, 0.55f));
    item.iconCategoryImage =
        H(Icon(icon, "Category", "Sprites/icon_question", Anchor::Center, {}, {80.f, 80.f}));
    item.completedImage = H(Icon(icon, "Completed", "Sprites/icon_check", Anchor::BottomRight, {8.f, -8.f},
                                 {60.f, 60.f}, Palette::Green));
    item.completedImage->SetEnabled(false);

    item.categoryText =
        H(Text(row, "Levels", 52, Palette::Navy, Anchor::TopLeft, {210.f, -34.f}, {560.f, 70.f}));
    item.categoryProgressText =
        H(Text(row, "Progress", 40, Palette::Navy, Anchor::BottomLeft, {210.f, 40.f}, {560.f, 60.f}));
    Object& diamond = Kit::Node(row, "Diamond", Anchor::Right, {-50.f, 4.f}, {100.f, 90.f});
    Kit::Image(diamond, "Image", "Sprites/img_gem_carat").raycastTarget = false;
    item.diamondIcon = H(diamond);
    item.lockIcon = H(Icon(row, "Lock", "Sprites/icon_lock", Anchor::Right, {-50.f, 4.f}, {90.f, 90.f}));
    row.SetActive(false);
    return item;
}

LevelListItem& LevelRowTemplate(Object& root) {
    Object& row = Kit::Node(root, "LevelRow", Anchor::Center, {}, {kRowWidth, kLevelRowHeight});
    auto& item = row.AddComponent<LevelListItem>();
    RowButton(row, item.levelButtonBackground, item.levelButtonLine1, item.levelButtonLine2,
              item.levelButtonGlare);

    // The state pill on the left: its icon (play, done or locked) and the level's name on it.
    Object& circle = Kit::Node(row, "Circle", Anchor::Left, {30.f, 4.f}, {440.f, 124.f});
    item.levelCircleLine = H(FlowLook::Layer(circle, "Line", "flat", Palette::Navy));
    item.levelCircleLine->GetObject().sizeDelta = {10.f, 10.f};
    item.levelCircleBackground = H(FlowLook::Layer(circle, "Background", "flat", Palette::Orange));
    item.playImage = H(Icon(circle, "Play", "Sprites/icon_play", Anchor::Left, {36.f, 0.f}, {60.f, 60.f}));
    item.completedImage =
        H(Icon(circle, "Completed", "Sprites/icon_check", Anchor::Left, {32.f, 0.f}, {68.f, 68.f}));
    item.lockedImage =
        H(Icon(circle, "Locked", "Sprites/icon_lock", Anchor::Left, {34.f, 0.f}, {62.f, 62.f}));
    item.levelText = H(Text(circle, "Title", 54, Palette::Navy, Anchor::Left, {120.f, 2.f}, {290.f, 90.f}));

    // The board's miniature on the right, or a question mark while the level is locked.
    Object& grid = Kit::Node(row, "Grid", Anchor::Right, {-40.f, 4.f}, {140.f, 140.f});
    item.levelGridPanel = H(grid);
    item.levelQuestionMark = H(Text(row, "Question", 80, Palette::Navy, Anchor::Right, {-40.f, 4.f},
                                    {140.f, 140.f}, Platform::TextAnchor::MiddleCenter));
    item.levelQuestionMark->SetText("?");

    Object& letter = Kit::Node(row, "MiniLetter", Anchor::Center, {}, {100.f, 100.f});
    Kit::Panel(letter, "Face", Palette::Cream, 20.f);
    letter.Find("Face")->sizeDelta = {-8.f, -8.f};
    Kit::Label(letter, "Letter", "", 62, Palette::Navy);
    letter.SetActive(false);
    item.letterTemplate = H(letter);
    row.SetActive(false);
    return item;
}

} // namespace

Object& BuildCategoriesScreen(Object& parent) {
    Object& root = Kit::Fill(parent.CreateChild("UIScreenCategories"));
    auto& screen = root.AddComponent<UIScreenCategories>();
    screen.id = "categories";
    screen.showBannerAd = true;
    screen.categoriesListContainer = H(ListScreen(root, screen, "txt_packs_title", screen.categoryTitle));
    screen.categoryItemTemplate = H(CategoryRowTemplate(root));
    return root;
}

Object& BuildCategoryLevelsScreen(Object& parent) {
    Object& root = Kit::Fill(parent.CreateChild("UIScreenCategoryLevels"));
    auto& screen = root.AddComponent<UIScreenCategoryLevels>();
    screen.id = "category_levels";
    screen.showBannerAd = true;
    screen.levelListContainer = H(ListScreen(root, screen, "txt_levels_title", screen.categoryTitle));
    screen.levelItemTemplate = H(LevelRowTemplate(root));
    return root;
}

} // namespace Morvane::Zandrel
