// Themes: the shipped asset, the controller's start-up choice and changes, and the legacy import.
#include "game/GameFixture.h"
#include "popups/themes/ThemeManagerController.h"
#include "popups/themes/ThemeManagerThemeItem.h"

#include <gtest/gtest.h>

namespace Morvane::Zandrel {
namespace {

using Theme = ThemeManagerThemeItemScriptable;
using Controller = ThemeManagerController;

// Each call builds a new theme, so two calls with one id give themes that share the id but not the
// address. The tests compare addresses to tell which of them was picked. The background is opaque
// white unless given.
std::shared_ptr<Theme> Named(std::string id, glm::vec4 background = glm::vec4(1.f)) {
    auto theme = std::make_shared<Theme>();
    theme->themeID = std::move(id);
    theme->overallBackgroundColor = background;
    return theme;
}

class ThemeTest : public Testing::GameFixture {
protected:
    // A controller whose lists are set before it is first enabled, as the scene sets them.
    Controller& Make(std::vector<std::shared_ptr<Theme>> themes, std::shared_ptr<Theme> startup) {
        Platform::Object& o = engine_->Canvas().CreateChild("Themes");
        // The object has to be inactive before the component is added: an active one would enable
        // the controller at once, and its start-up choice would be made on an empty list.
        // Switching the object on below is what triggers that choice.
        o.SetActive(false);
        auto& c = o.AddComponent<Controller>();
        c.themes = std::move(themes);
        c.ThemeToActivateAtStartup = std::move(startup);
        o.SetActive(true);
        return c;
    }
};

TEST_F(ThemeTest, TheShippedThemeReadsWhole) {
    // Resource paths resolve against the source tree here, so the load below reads the asset that
    // ships and not one a test has put in place.
    Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
    auto theme = Theme::Load("Themes/Zandrel");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->themeID, "zandrel");
    // Teal ground, navy curtain at 0xb3 alpha, as the look names them.
    EXPECT_NEAR(theme->overallBackgroundColor.g, 0xa5 / 255.f, 1e-6);
    // 0xb3 is 179, so the alpha is 179 / 255, about 0.702. The tolerance absorbs the float
    // division.
    EXPECT_NEAR(theme->overallBackgroundCurtainColor.a, 0xb3 / 255.f, 1e-6);
    EXPECT_EQ(theme->gameScreenSelectorColor.size(), 4u);
    EXPECT_TRUE(theme->letterTileLineEnabled);
    // Adding or removing a named colour changes this count, so the number has to be updated
    // together with the colour list.
    EXPECT_EQ(Theme::ColorNames().size(), 260u);
}

TEST_F(ThemeTest, ThemeTextsThatDoNotReadAreRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* reason; // empty: reads
    };
    // An unknown key is accepted, while a known key with a bad value is refused by name. "#00ff0"
    // fails on its five digits and "#zz0000" on its characters. A text cut off midway gives the
    // same reason as one whose top level is an array.
    const Case cases[] = {
        {R"({"themeID":"a","modalPositiveTextColor":"#00ff0080"})", ""},
        {R"({"themeID":"a","somethingNew":"#123456"})", ""},
        {R"([1,2])", "not a JSON object"},
        {R"({"themeID":"a","modalPositiveTextColor":"#00ff0"})", "modalPositiveTextColor is not a colour"},
        {R"({"themeID":"a","modalPositiveTextColor":"#zz0000"})", "modalPositiveTextColor is not a colour"},
        {R"({"themeID":"a","gameScreenSelectorColor":["#ffffff", 3]})", "gameScreenSelectorColor holds"},
        {R"({"themeID":"a","letterTileGlareEnabled":"yes"})", "letterTileGlareEnabled is not a switch"},
        {R"({"themeID":"a",)", "not a JSON object"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto theme = Theme::FromText(c.text, &error);
        // A theme must be missing exactly when a reason is expected: an empty reason starts with
        // the zero terminator, so the right side is false and a theme is required.
        EXPECT_EQ(theme == nullptr, *c.reason != 0) << c.text;
        // Searching for an empty string succeeds at position 0, so for the texts that read this
        // line passes whatever the error holds, and the line above decides alone.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
    // The first case is used again by position and has to stay first. Its last two digits are the
    // alpha: 0x80 is 128, giving 128 / 255, about 0.502.
    auto theme = Theme::FromText(cases[0].text);
    EXPECT_EQ(theme->modalPositiveTextColor, glm::vec4(0.f, 1.f, 0.f, 128 / 255.f));
    EXPECT_EQ(theme->modalNegativeTextColor, glm::vec4(1.f)) << "an absent colour stays opaque white";
}

TEST_F(ThemeTest, TheStartUpChoiceGoesByIdThenFallsBackToTheFirst) {
    // These locals keep the themes alive for the whole test, so the raw pointers in the expected
    // column stay valid after each controller has gone.
    auto a = Named("a"), b1 = Named("b"), b2 = Named("b");
    struct Case {
        std::vector<std::shared_ptr<Theme>> list;
        std::shared_ptr<Theme> startup;
        Theme* expected;
    };
    const Case cases[] = {
        {{a, b1, b2}, b2, b1.get()},      // equal ids: the first in list order
        {{a, b1}, Named("b"), b1.get()},  // outside the list, only its id counts
        {{b1, a}, Named("zz"), b1.get()}, // no match: the first listed
        {{a, b1}, nullptr, a.get()},      // none set: the first listed
    };
    // Every case gets its own controller, because the choice is made when a controller is first
    // enabled. The old one is destroyed and flushed at once, so it is gone before the next is
    // made; the reference must not be used after that.
    for (const Case& c : cases) {
        Controller& controller = Make(c.list, c.startup);
        EXPECT_EQ(controller.ActiveTheme(), c.expected);
        controller.GetObject().Destroy();
        engine_->DestroyPendingNow();
    }
}

TEST_F(ThemeTest, NoThemesLeavesNoneActiveAndReportsIt) {
    // The start-up theme is set but the list is empty: a theme outside the list is never activated
    // itself, it only supplies an id to look for.
    Controller& controller = Make({}, Named("a"));
    EXPECT_EQ(controller.ActiveTheme(), nullptr);
    EXPECT_EQ(Controller::Current(), nullptr);
    bool sent = false;
    for (const auto& line : record_->lines)
        sent = sent || line.find("Error:ThemeManager:NoThemes") != std::string::npos;
    EXPECT_TRUE(sent);
    int raised = 0;
    auto listening = controller.OnThemeChanged.Connect([&] { ++raised; });
    // Asking for a change normally raises the event even for the same theme, but with no active
    // theme there is nothing to announce.
    controller.OnChangeTheme();
    EXPECT_EQ(raised, 0);
}

TEST_F(ThemeTest, ChangesRaiseOnlyWhenTheThemeReallyChangesOrWhenAsked) {
    auto a = Named("a"), b = Named("b");
    Controller& controller = Make({a, b}, a);
    int raised = 0;
    // The listener is connected after the controller has been enabled, so whatever start-up does
    // is not in the count.
    auto listening = controller.OnThemeChanged.Connect([&] { ++raised; });

    controller.GetObject().SetActive(false);
    controller.GetObject().SetActive(true); // enabling again keeps the theme
    // Choosing the theme that is already active and choosing an id that is not listed both leave
    // the theme and the count alone.
    controller.ChangeActiveThemeFromEditor("a");
    controller.ChangeActiveThemeFromEditor("nope");
    EXPECT_EQ(controller.ActiveTheme(), a.get());
    EXPECT_EQ(raised, 0);

    controller.ChangeActiveThemeFromEditor("b");
    EXPECT_EQ(controller.ActiveTheme(), b.get());
    EXPECT_EQ(raised, 1);

    // The apply button raises for the same theme.
    Platform::Object& button = engine_->Canvas().CreateChild("Apply");
    // The button is given no controller and still reaches the active one. The count goes from 1 to
    // 2 although "b" stays the active theme.
    button.AddComponent<ApplyThemeButton>().OnApplyTheme();
    EXPECT_EQ(raised, 2);
    engine_->Frame(1.f / 60);
    EXPECT_FALSE(button.ActiveSelf()) << "the development button hides itself";
}

TEST_F(ThemeTest, TheLegacyImportCopiesIntoEveryThemeOfItsId) {
    auto first = Named("old"), second = Named("old"), other = Named("other");
    // The targets start with values unlike the legacy ones, so a copied field can be told from a
    // kept one: seven selector colours against three, and a line switch that is off against one
    // that is on.
    first->overallMoneyBackgroundColor = glm::vec4(0.5f);
    first->letterTileLineEnabled = false;
    first->gameScreenSelectorColor.assign(7, glm::vec4(0.f));
    Controller& controller = Make({first, second, other}, first);

    ThemeManagerThemeItem legacy;
    legacy.themeID = "old";
    *legacy.ColorByName("overallBackgroundColor") = {0.1f, 0.2f, 0.3f, 1.f};
    *legacy.ColorByName("dailyRewardPopupItemCurrentLineColor") = {0.f, 0.f, 1.f, 1.f};
    legacy.gameScreenSelectorColor.assign(3, glm::vec4(0.25f));
    legacy.letterTileLineEnabled = true;
    PutAsset("Themes/old", legacy.ToText());
    // This second asset has the same id but a black background. The colour expected below is the
    // one from "Themes/old", so the import must not end with this one.
    PutAsset("Themes/Current", R"({"themeID":"old","overallBackgroundColor":"#000000"})");

    controller.LoadOldSystem();
    // Both themes with the id "old" are filled, not just the first match. The single legacy line
    // colour goes into both the Line1 and the Line2 colour.
    for (const auto& theme : {first, second}) {
        EXPECT_EQ(theme->overallBackgroundColor, glm::vec4(0.1f, 0.2f, 0.3f, 1.f));
        EXPECT_EQ(theme->dailyRewardPopupItemCurrentLine1Color, glm::vec4(0.f, 0.f, 1.f, 1.f));
        EXPECT_EQ(theme->dailyRewardPopupItemCurrentLine2Color, glm::vec4(0.f, 0.f, 1.f, 1.f));
        EXPECT_EQ(theme->gameScreenSelectorColor.size(), 3u);
    }
    EXPECT_EQ(first->overallMoneyBackgroundColor, glm::vec4(0.5f)) << "money colours keep their own values";
    EXPECT_FALSE(first->letterTileLineEnabled) << "the tile switches keep their own values";
    EXPECT_EQ(other->overallBackgroundColor, glm::vec4(1.f));
}

TEST_F(ThemeTest, ALegacyTextThatIsNoJsonEndsTheImport) {
    // With no start-up theme set, the one listed theme becomes active, and its id is the only one
    // in the list.
    Controller& controller = Make({Named("old")}, nullptr);
    PutAsset("Themes/broken", "{not json");
    EXPECT_THROW(controller.LoadOldSystem(), std::exception);
}

} // namespace
} // namespace Morvane::Zandrel
