// Theme appliers colour their parts when enabled under a theme new to them and on every theme change.
#include "game/GameFixture.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/ButtonThemeContoller.h"
#include "popups/themes/GameScreenThemeManager.h"
#include "popups/themes/LevelCompleteScreenThemeManager.h"
#include "popups/themes/MainScreenThemeManager.h"
#include "popups/themes/PopUpThemeController.h"
#include "popups/themes/ThemeManagerController.h"
#include "popups/themes/TutorialThemeController.h"

#include <gtest/gtest.h>

namespace Morvane::Zandrel {
namespace {

using Platform::Object;
using Platform::UIImage;
using Platform::UIText;
using Theme = ThemeManagerThemeItemScriptable;
using Kind = ThemeManagerController::ThemeItem;

// No numbered theme can hold this colour, as theirs have blue 0 and alpha 1, so a part that still
// has it was never coloured.
const glm::vec4 Unset{0.5f, 0.5f, 0.5f, 0.5f};

// Every colour of a theme distinct: its index in field order, so a wrong field shows as a wrong number.
std::shared_ptr<Theme> Numbered(std::string id, float base) {
    auto theme = std::make_shared<Theme>();
    theme->themeID = std::move(id);
    // Red tells the themes apart and green the field: the third name of a theme with base 0.1 gets
    // {0.1, 0.002, 0, 1}. A failed comparison therefore shows both which theme and which field was
    // used.
    float n = 0;
    for (std::string_view name : Theme::ColorNames())
        *theme->ColorByName(name) = {base, n++ / 1000.f, 0.f, 1.f};
    return theme;
}

// Two numbered themes and a host that starts inactive. A test normally adds an applier under the
// host, hands it its parts and then activates the host, so that the applier is enabled with
// everything in place.
class ApplierTest : public Testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        a = Numbered("a", 0.1f);
        b = Numbered("b", 0.2f);
        Object& o = engine_->Canvas().CreateChild("Themes");
        // Inactive while the component is added, so the controller first wakes with its list
        // already filled; "a" is then the active theme.
        o.SetActive(false);
        controller = &o.AddComponent<ThemeManagerController>();
        controller->themes = {a, b};
        o.SetActive(true);
        host = &engine_->Canvas().CreateChild("Host");
        host->SetActive(false);
    }
    UIImage* Image(const char* name) {
        // Starts as Unset, so each part shows whether an applier has touched it. Under a row, the
        // part is destroyed together with that row.
        auto* image = &(row ? row : host)->CreateChild(name).AddComponent<UIImage>();
        image->color = Unset;
        return image;
    }
    UIText* Text(const char* name) {
        auto* text = &(row ? row : host)->CreateChild(name).AddComponent<UIText>();
        text->color = Unset;
        return text;
    }
    std::shared_ptr<Theme> a, b;
    ThemeManagerController* controller = nullptr;
    Object* host = nullptr;
    Object* row = nullptr; // where Image and Text put their parts, when set
};

TEST_F(ApplierTest, AButtonTakesItsStyleColoursAndLeavesTheDashesAlone) {
    // Pointers to members name the theme field expected for each part, so one table serves all
    // kinds; a null one means that the part must still be Unset.
    struct Case {
        Kind kind;
        glm::vec4 Theme::*background;
        glm::vec4 Theme::*line2; // null: left alone
        glm::vec4 Theme::*text;
        glm::vec4 Theme::*secondary;
    };
    const Case cases[] = {
        {Kind::ButtonCloseBackRestart, &Theme::buttonBackCloseRestartBackgroundColor, nullptr, nullptr,
         nullptr},
        {Kind::ButtonPositive, &Theme::buttonPositiveBackgroundColor, &Theme::buttonPositiveLine2Color,
         &Theme::buttonPositiveTextColor, nullptr},
        {Kind::ButtonAds, &Theme::buttonAdsBackgroundColor, &Theme::buttonAdsLine2Color,
         &Theme::buttonAdsTextColor, nullptr},
        {Kind::ButtonPrice, &Theme::buttonPriceBackgroundColor, &Theme::buttonPriceLine2Color,
         &Theme::buttonPriceTextColor, &Theme::buttonPriceTextSecondaryColor},
        {Kind::PopUpDaily, nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Each kind gets a row of its own, and Image and Text put their parts there as long as the
        // pointer is set.
        row = &host->CreateChild("Row");
        auto& button = row->AddComponent<ButtonThemeContoller>();
        button.buttonType = c.kind;
        button.buttonBackground = Image("bg");
        button.buttonLine1 = Image("l1");
        button.buttonLine2 = Image("l2");
        button.buttonText = Text("t");
        button.buttonTextSecondary = Text("t2");
        // Enabling happens here, after the kind and all parts are set, and it is what colours the
        // button.
        host->SetActive(true);
        // Reads the field from theme "a", the active one, and adds the kind's number to a failure,
        // as all cases share this line.
        auto expect = [&](const auto& handle, glm::vec4 Theme::*field) {
            EXPECT_EQ(handle.Get()->color, field ? a.get()->*field : Unset) << static_cast<int>(c.kind);
        };
        expect(button.buttonBackground, c.background);
        expect(button.buttonLine2, c.line2);
        expect(button.buttonText, c.text);
        expect(button.buttonTextSecondary, c.secondary);
        // Holds for the last case too, which is not a button kind and colours nothing.
        EXPECT_EQ(button.activeThemeID, "a") << "any kind records the theme";
        if (c.kind == Kind::ButtonCloseBackRestart) {
            EXPECT_EQ(button.buttonLine1.Get()->color, a->buttonBackCloseRestartLineColor);
        }
        // The host goes inactive so that the next round can enable its own button. Destroy only
        // marks the row, so the pending removal is carried out at once, and the pointer is cleared
        // because Image and Text would otherwise use a destroyed object.
        host->SetActive(false);
        row->Destroy();
        engine_->DestroyPendingNow();
        row = nullptr;
    }
}

TEST_F(ApplierTest, AHiddenPanelFollowsAThemeChangeAndIsNotColouredAgainWhenShown) {
    auto& panel = host->CreateChild("Panel").AddComponent<PopUpThemeController>();
    panel.popUpType = Kind::PopUpWithFrame;
    panel.popUpBackground = Image("bg");
    panel.backgroundCurtainColor = Image("curtain");
    // The null in the middle must be skipped without ending the loop: the entry after it is
    // expected to be coloured.
    panel.popUpBodyText = {Text("one"), nullptr, Text("two")};
    host->SetActive(true);
    EXPECT_EQ(panel.popUpBackground.Get()->color, a->popUpWithFrameBackgroundColor);
    EXPECT_EQ(panel.popUpBodyText[2].Get()->color, a->popUpWithFrameBodyTextColor);
    // A framed popup leaves the curtain it was given alone.
    EXPECT_EQ(panel.backgroundCurtainColor.Get()->color, Unset);

    host->SetActive(false);
    // The panel is inactive here but still has to hear of the change, so a hidden panel is already
    // in the new colours when it is next shown.
    controller->ChangeActiveThemeFromEditor("b");
    EXPECT_EQ(panel.popUpBodyText[0].Get()->color, b->popUpWithFrameBodyTextColor);

    // Spoiled by hand, so that a second colouring would show. The panel took on "b" while hidden,
    // so enabling it under "b" must leave the colour as it is.
    panel.popUpBackground.Get()->color = Unset;
    host->SetActive(true);
    EXPECT_EQ(panel.popUpBackground.Get()->color, Unset) << "the theme is not new to it";
}

// A look adds the applier to an object already on screen and only then hands it its parts.
TEST_F(ApplierTest, AnApplierGivenItsPartsAfterWakingColoursThemAtTheFirstFrame) {
    // The host is active first, so the applier wakes with no parts at all. Colouring only on
    // enabling would miss them; the frame below must make up for it.
    host->SetActive(true);
    auto& panel = host->CreateChild("Panel").AddComponent<PopUpThemeController>();
    panel.popUpType = Kind::PopUpWithFrame;
    panel.popUpBackground = Image("bg");
    panel.popUpTitleText = Text("title");
    engine_->Frame(0.016f);
    EXPECT_EQ(panel.popUpBackground.Get()->color, a->popUpWithFrameBackgroundColor);
    EXPECT_EQ(panel.popUpTitleText.Get()->color, a->popUpWithFrameTitleTextColor);
}

TEST_F(ApplierTest, ATutorialOfAnotherKindColoursOnlyItsCurtain) {
    auto& tutorial = host->CreateChild("Tutorial").AddComponent<TutorialThemeController>();
    // Not a tutorial kind, so the background has no colour to take, while the curtain is coloured
    // whatever the kind.
    tutorial.tutorialType = Kind::ButtonAds;
    tutorial.tutorialBackground = Image("bg");
    tutorial.tutorialBackgroundCurtain = Image("curtain");
    host->SetActive(true);
    EXPECT_EQ(tutorial.tutorialBackgroundCurtain.Get()->color, a->tutorialBackgroundCurtainColor);
    EXPECT_EQ(tutorial.tutorialBackground.Get()->color, Unset);
}

TEST_F(ApplierTest, GameScreenGroupsAreCountedByTheirFirstList) {
    auto& game = host->CreateChild("Game").AddComponent<GameScreenThemeManager>();
    game.gameScreenTitleText = {Text("title")};
    game.gameScreenSubtitleText = Text("subtitle");
    // Two backgrounds make this a group of two, and the icon list is read by the same index. With
    // a single icon, index 1 must be skipped, not read past the end.
    game.gameScreenSolveButtonBackground = {Image("s0"), Image("s1")};
    game.gameScreenSolveButtonIcon = {Image("i0")};     // shorter than its group: read no further
    game.gameScreenShareButtonIcon = {Image("orphan")}; // its group's count list is empty
    // These are coloured by the length of their own list: all three get their colour although no
    // power-up background is given.
    game.gameScreenPowerUpButtonText = {Text("p0"), Text("p1"), Text("p2")};
    host->SetActive(true);
    EXPECT_EQ(game.gameScreenTitleText[0].Get()->color, a->gameScreenLevelTextColor);
    EXPECT_EQ(game.gameScreenSubtitleText.Get()->color, a->gameScreenLevelSubtitleTextColor);
    EXPECT_EQ(game.gameScreenSolveButtonBackground[1].Get()->color, a->gameScreenSolveButtonBackgroundColor);
    EXPECT_EQ(game.gameScreenSolveButtonIcon[0].Get()->color, a->gameScreenSolveButtonIconColor);
    EXPECT_EQ(game.gameScreenShareButtonIcon[0].Get()->color, Unset);
    EXPECT_EQ(game.gameScreenPowerUpButtonText[2].Get()->color, a->gameScreenPowerUpButtonTextColor)
        << "power-up texts stand outside their group";
}

TEST_F(ApplierTest, UnderAnEmptyIdOnlyTheCompletionApplierColours) {
    // The controller holds this same theme object, so the new id counts there as well, before
    // either applier is enabled.
    a->themeID = "";
    auto& complete = host->CreateChild("Complete").AddComponent<LevelCompleteScreenThemeManager>();
    complete.screenType = Kind::HourlyCompleteScreen;
    complete.screenCompleteScreenLevelText = Text("level");
    auto& main = host->CreateChild("Main").AddComponent<MainScreenThemeManager>();
    main.mainScreenIcon = Image("icon");
    host->SetActive(true);
    EXPECT_EQ(complete.screenCompleteScreenLevelText.Get()->color, a->hourlyCompleteScreenLevelTextColor);
    EXPECT_EQ(main.mainScreenIcon.Get()->color, Unset);

    // Off and on again under an unchanged theme: this applier colours once more, where a popup
    // panel would leave the marker in place.
    complete.screenCompleteScreenLevelText.Get()->color = Unset;
    host->SetActive(false);
    host->SetActive(true);
    EXPECT_EQ(complete.screenCompleteScreenLevelText.Get()->color, a->hourlyCompleteScreenLevelTextColor)
        << "coloured again at every enabling";
}

TEST_F(ApplierTest, ACopiedButtonListensOnItsOwn) {
    Object& templ = host->CreateChild("Template");
    auto& image = templ.AddComponent<UIImage>();
    auto& button = templ.AddComponent<ButtonThemeContoller>();
    button.buttonType = Kind::ButtonNeutral;
    // The handle points at a component of the same object, which is what makes the copy below
    // interesting: it must end up with its own image, not the template's.
    button.buttonBackground = &image;
    host->SetActive(true);
    // Copied while the host is active and the template already coloured, so matching colours at
    // this point would prove nothing; only the later change of theme does.
    Object& copy = Object::Instantiate(templ, host);
    auto* copied = copy.GetComponent<ButtonThemeContoller>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->buttonBackground.Get(), copy.GetComponent<UIImage>());
    controller->ChangeActiveThemeFromEditor("b");
    // Both must follow the change: the copy has to be listening itself, and the template must not
    // have lost its place to it.
    EXPECT_EQ(copy.GetComponent<UIImage>()->color, b->buttonNeutralBackgroundColor);
    EXPECT_EQ(image.color, b->buttonNeutralBackgroundColor);
}

} // namespace
} // namespace Morvane::Zandrel
