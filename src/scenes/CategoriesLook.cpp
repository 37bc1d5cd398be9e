#include "scenes/CategoriesLook.h"

#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "platform/ui/VerticalLayout.h"
#include "popups/themes/ThemeManagerThemeItemScriptable.h"
#include "scenes/FlowLookParts.h"
#include "scenes/Kit.h"
#include "screens/CategoryListItem.h"
#include "screens/LevelListItem.h"
#include "screens/UIScreenCategories.h"
#include "screens/UIScreenCategoryLevels.h"

namespace Morvane::Zandrel {

namespace {

using namespace FlowLook::Names;
using Theme = ThemeManagerThemeItemScriptable;

constexpr float kRowWidth = 960.f;
constexpr float kCategoryRowHeight = 210.f;
constexpr float kLevelRowHeight = 190.f;

// Back button, title and a scrolled column; returns the column the rows go into.
Object& ListScreen(Object& root, UIScreen& screen, const std::string& titleKey, Handle<UIText>& title) {
    root.AddComponent<Platform::PanelAnimation>();
    title = H(FlowLook::TopBar(root, screen, titleKey, 600.f));
    Object& column = FlowLook::ScrollColumn(root, 190.f, 28.f, 20.f);
    FlowLook::FootFade(column);
    return column;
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

UIText& Text(Object& parent, const char* name, int size, Kit::ThemeColor color, Anchor anchor,
             glm::vec2 offset, glm::vec2 box, Platform::TextAnchor align = Platform::TextAnchor::MiddleLeft) {
    return FlowLook::Text(parent, name, size, color, anchor, offset, box, align);
}

CategoryListItem& CategoryRowTemplate(Object& root) {
    Object& row = Kit::Node(root, "CategoryRow", Anchor::Center, {}, {kRowWidth, kCategoryRowHeight});
    auto& item = row.AddComponent<CategoryListItem>();
    RowButton(row, item.categoryButtonBackground, item.categoryButtonLine1, item.categoryButtonLine2,
              item.categoryButtonGlare);

    // The pack's picture: a round badge with its ring, the picture on a well in the pack's colour (the
    // colour of its gem beside it and of its jewel on the completion screen), and the glow of a finished
    // pack. A row that was never set shows the neutral template look (a locked row keeps what its pooled row
    // showed last).
    Object& icon = Kit::Node(row, "Icon", Anchor::Left, {30.f, 4.f}, {150.f, 150.f});
    item.iconGlow = H(Icon(icon, "Glow", "Sprites/Kit/glow", Anchor::Center, {}, {210.f, 210.f},
                           Kit::Palette::White.Faded(0.6f)));
    item.iconGlow->SetEnabled(false);
    item.iconBackgroundImage =
        H(Icon(icon, "Background", "Sprites/Kit/circle", Anchor::Center, {}, {150.f, 150.f}, Palette::Teal));
    item.iconLine = H(Icon(icon, "Line", "Sprites/Kit/ring", Anchor::Center, {}, {150.f, 150.f},
                           Palette::Navy.Faded(0.35f)));
    item.iconWell = H(Icon(icon, "Well", "Sprites/Kit/circle", Anchor::Center, {}, {116.f, 116.f},
                           Kit::Palette::Navy.Faded(0.55f)));
    item.iconCategoryImage =
        H(Icon(icon, "Category", "Sprites/icon_question", Anchor::Center, {}, {80.f, 80.f}));
    // A finished pack's mark: a green check on a cream badge at the picture's foot, which reads on the
    // finished row's green and over the picture's white ring alike.
    auto& done = Icon(icon, "Completed", "Sprites/Kit/disc", Anchor::BottomRight, {12.f, -12.f}, {66.f, 66.f},
                      Palette::Cream);
    Icon(done.GetObject(), "Check", "Sprites/icon_check", Anchor::Center, {0.f, 1.f}, {44.f, 44.f},
         Palette::Green);
    done.GetObject().SetActive(false);
    item.completedImage = H(done);

    // The levels over the progress, centred as a pair: a locked row, which hides its progress, keeps its
    // title in the middle.
    Object& texts = Kit::Node(row, "Texts", Anchor::Left, {210.f, 3.f}, {560.f, 136.f});
    auto& column = texts.AddComponent<Platform::VerticalLayout>();
    column.spacing = 6.f;
    column.childAlignment = Platform::TextAnchor::MiddleLeft;
    column.childControlWidth = column.childControlHeight = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    item.categoryText = H(Text(texts, "Levels", 52, Palette::Navy, Anchor::TopLeft, {}, {560.f, 70.f}));
    item.categoryProgressText =
        H(Text(texts, "Progress", 40, Palette::Navy, Anchor::TopLeft, {}, {560.f, 60.f}));
    Object& diamond = Kit::Node(row, "Diamond", Anchor::Right, {-50.f, 4.f}, {100.f, 90.f});
    // On a finished pack's row the jewel sits on a cream disc, as its picture's check does, so a jewel in
    // the finished row's own green still stands out.
    Icon(diamond, "Well", "Sprites/Kit/disc", Anchor::Center, {0.f, 0.f}, {124.f, 124.f}, Palette::Cream)
        .GetObject()
        .SetActive(false);
    // The pack's jewel in its colour (a row never set shows the ground's teal).
    Kit::Image(diamond, "Image", "Sprites/img_gem", Palette::Teal).raycastTarget = false;
    item.diamondIcon = H(diamond);
    item.lockIcon = H(Icon(row, "Lock", "Sprites/icon_lock", Anchor::Right, {-50.f, 4.f}, {90.f, 90.f}));
    row.SetActive(false);
    return item;
}

LevelListItem& LevelRowTemplate(Object& root) {
    Object& row = Kit::Node(root, "LevelRow", Anchor::Center, {}, {kRowWidth, kLevelRowHeight});
    auto& item = row.AddComponent<LevelListItem>();
    // A finished level's face is the pale glass of the look's panels, under the faint wash of its pack's
    // colour: quieter than the level to play, and never a muddy mix of that colour with the ground.
    RowButton(row, item.levelButtonBackground, item.levelButtonLine1, item.levelButtonLine2,
              item.levelButtonGlare);
    Object& ground =
        FlowLook::Layer(row, "Ground", "button_base", Palette::Cream.Faded(0.24f), 70.f).GetObject();
    ground.SetSiblingIndex(item.levelButtonBackground->GetObject().SiblingIndex());
    ground.SetActive(false);
    item.levelButtonGround = H(ground);

    // The state's disc on the left (play, done or locked), the level's name beside it in the middle.
    Object& circle = Kit::Node(row, "Circle", Anchor::Left, {34.f, 4.f}, {124.f, 124.f});
    item.levelCircleLine =
        H(Icon(circle, "Line", "Sprites/Kit/disc", Anchor::Center, {}, {132.f, 132.f}, Palette::Navy));
    item.levelCircleBackground = H(Icon(circle, "Background", "Sprites/Kit/circle", Anchor::Center, {},
                                        {124.f, 124.f}, Palette::Orange));
    item.playImage = H(Icon(circle, "Play", "Sprites/icon_play", Anchor::Center, {5.f, 2.f}, {60.f, 60.f}));
    item.completedImage =
        H(Icon(circle, "Completed", "Sprites/icon_check", Anchor::Center, {0.f, 2.f}, {70.f, 70.f}));
    item.lockedImage =
        H(Icon(circle, "Locked", "Sprites/icon_lock", Anchor::Center, {0.f, 2.f}, {62.f, 62.f}));
    item.levelText = H(Text(row, "Title", 56, Palette::Navy, Anchor::Left, {196.f, 6.f}, {520.f, 100.f}));

    // The board's miniature on the right, or a question mark while the level is locked, centred on the
    // row's face (above its lip) with a wide margin all round.
    Object& grid = Kit::Node(row, "Grid", Anchor::Right, {-54.f, 8.f}, {112.f, 112.f});
    item.levelGridPanel = H(grid);
    item.levelQuestionMark = H(Text(row, "Question", 80, Palette::Navy, Anchor::Right, {-40.f, 4.f},
                                    {140.f, 140.f}, Platform::TextAnchor::MiddleCenter));
    item.levelQuestionMark->SetText("?");

    Object& letter = Kit::Node(row, "MiniLetter", Anchor::Center, {}, {100.f, 100.f});
    Kit::Panel(letter, "Face", Palette::Cream, 20.f);
    letter.Find("Face")->sizeDelta = {-6.f, -6.f};
    Kit::Label(letter, "Letter", "", 72, Palette::Navy);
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
    Kit::Tint(*screen.categoryTitle, {&Theme::categorySelectionScreenCategoryTextColor, Palette::White});
    screen.categoryItemTemplate = H(CategoryRowTemplate(root));
    // The rows colour themselves by their state.
    Kit::FollowTheme(root, [&root] {
        for (CategoryListItem* row : root.GetComponentsInChildren<CategoryListItem>(true))
            row->Recolour();
    });
    return root;
}

Object& BuildCategoryLevelsScreen(Object& parent) {
    Object& root = Kit::Fill(parent.CreateChild("UIScreenCategoryLevels"));
    auto& screen = root.AddComponent<UIScreenCategoryLevels>();
    screen.id = "category_levels";
    screen.showBannerAd = true;
    screen.levelListContainer = H(ListScreen(root, screen, "txt_levels_title", screen.categoryTitle));
    Kit::Tint(*screen.categoryTitle, {&Theme::levelSelectionScreenLevelTextColor, Palette::White});
    screen.levelItemTemplate = H(LevelRowTemplate(root));
    Kit::FollowTheme(root, [&root] {
        for (LevelListItem* row : root.GetComponentsInChildren<LevelListItem>(true))
            row->Recolour();
    });
    return root;
}

} // namespace Morvane::Zandrel
