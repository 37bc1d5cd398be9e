// Every screen and popup in every language, opened through the screen controller of a fresh game: no text
// a player sees shows a key, runs out of its rect (with best fit: even at its smallest size), splits a word
// or is cut by the screen's edge.
#include "EveryShot.h"
#include "economy/store/ui/IAPCoinsBalanceTimer.h"
#include "platform/ui/VerticalLayout.h"
#include "scenes/Kit.h"
#include "scenes/RewardLooks.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Morvane::Zandrel {
namespace {

using Shots::Stage;
constexpr std::size_t Parts = 4;

// The desktop's language decides a new player's language; the test puts it back afterwards.
class DesktopLanguage {
public:
    explicit DesktopLanguage(const std::string& code) {
        for (const char* name : {"LANG", "LC_ALL"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            setenv(name, ((code == "se" ? "sv" : code) + ".UTF-8").c_str(), 1);
        }
    }
    ~DesktopLanguage() {
        for (const auto& [name, value] : saved_)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// A language and which quarter of the pictures: quarters keep each run short.
class TextFitTest : public ::testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(TextFitTest, EveryScreenAndPopupShowsItsTextsWholeAndTranslated) {
    const std::string language = std::get<0>(GetParam());
    const int part = std::get<1>(GetParam());
    DesktopLanguage desktop(language);
    // The narrowest of the shipped aspects at a phone's size: where texts are tightest.
    Stage stage(Testing::TestStage(language, {540, 960}));
    ASSERT_TRUE(stage.Ready());
    ASSERT_EQ(Stage::GameSettings().language, language);

    const int shown = Testing::TakeEveryShot(
        stage, static_cast<std::size_t>(part), Parts, [&](const Shots::Shot& shot, int) {
            for (const std::string& problem : Shots::TextProblems(stage.GetEngine()))
                ADD_FAILURE() << language << " " << shot.id << ": " << problem;
        });
    EXPECT_GE(shown, 8);
}

// The text check's findings on a small window that shows only what build puts on its root.
std::vector<std::string> ProblemsOfAScene(const std::function<void(Platform::Object&)>& build) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Platform::FreshGameSettings settings;
    settings.headless.windowPixels = {270, 480};
    settings.assets = std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets";
    Platform::FreshGame game(settings);
    const bool started =
        game.Runner().Start([&build](Platform::Engine& engine, const Platform::HostOptions&) {
            engine.Scenes().Register(
                "Check", [&build](Platform::Scene& scene) { build(Kit::Fill(scene.CreateRoot("Check"))); });
            return std::string("Check");
        });
    EXPECT_TRUE(started);
    if (!started) return {};
    game.Runner().Step(2);
    return Shots::TextProblems(game.GetEngine());
}

// Whether one of the findings names this fault on this part.
bool Reports(const std::vector<std::string>& problems, const std::string& what, const std::string& where) {
    return std::ranges::any_of(problems, [&](const std::string& p) {
        return p.find(what) != std::string::npos && p.find(where) != std::string::npos;
    });
}

// The check itself, on three labels that each break one rule.
TEST(TextCheckTest, FindsAKeyATextTooLargeForItsRectAndOneCutByTheEdge) {
    const auto problems = ProblemsOfAScene([](Platform::Object& root) {
        Kit::Label(Kit::Node(root, "Key", Kit::Anchor::Top, {0.f, -100.f}, {600.f, 100.f}), "Text",
                   "txt_store_title", 40);
        Kit::Label(Kit::Node(root, "Long", Kit::Anchor::Center, {}, {120.f, 30.f}), "Text",
                   "A sentence far too long for its little rect", 40);
        Kit::Label(Kit::Node(root, "Edge", Kit::Anchor::Bottom, {500.f, 100.f}, {400.f, 100.f}), "Text",
                   "Cut", 60);
        Kit::Label(Kit::Node(root, "Fine", Kit::Anchor::Center, {0.f, 300.f}, {600.f, 100.f}), "Text", "Fine",
                   40);
    });
    ASSERT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("a key instead of a text"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("overflows"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("cut by the screen's edge"), std::string::npos) << problems[2];
}

// The check on cards: one as built, one whose title is set below the title size, one whose close button
// stands over its title, one whose title stands aside of the card's middle, one whose title is a little too
// long for the middle (the band moves it left of it), one whose title takes two lines, and one tall enough to
// cover the coin pill at the top of the screen.
TEST(TextCheckTest, FindsAPopupTitleOffItsSizeOrMiddleOrLinesOrUnderItsCloseButtonAndACardOverTheCoinPill) {
    const std::map<std::string, std::string> titles{{"Pushed", "Pushed left of the middle"},
                                                    {"Lines", "Lines of a title far too long for one"}};
    const auto problems = ProblemsOfAScene([&titles](Platform::Object& root) {
        Kit::Node(root, "Pill", Kit::Anchor::TopRight, {-40.f, -53.f}, {260.f, 84.f})
            .AddComponent<IAPCoinsBalanceTimer>();
        for (const std::string name : {"Fine", "Small", "Crowded", "Aside", "Pushed", "Lines", "Tall"}) {
            Platform::Object& holder = Kit::Fill(root.CreateChild(name));
            const auto text = titles.find(name);
            auto card = PopupPieces::BuildCard(holder, {940.f, name == "Tall" ? 1800.f : 500.f}, "",
                                               text == titles.end() ? name : text->second, true);
            Platform::UIText& title = *card.theme.popUpTitleText.Get();
            if (name == "Small") title.maxSize = 50;
            if (name == "Crowded") card.close->GetObject().anchoredPosition.x = -420.f;
            if (name == "Aside") title.GetObject().anchoredPosition.x = -120.f;
        }
    });
    ASSERT_EQ(problems.size(), 6u) << ::testing::PrintToString(problems);
    EXPECT_TRUE(Reports(problems, "a popup title off the popups' size", "Small"));
    EXPECT_TRUE(Reports(problems, "a popup title crowds the close button", "Crowded"));
    EXPECT_TRUE(Reports(problems, "a popup title off its card's middle", "Aside"));
    EXPECT_TRUE(Reports(problems, "a popup title off its card's middle", "Pushed"));
    EXPECT_TRUE(Reports(problems, "a popup title on two lines", "Lines"));
    EXPECT_TRUE(Reports(problems, "a popup card covers the coin pill", "Tall"));
}

// The check on texts that look unfinished though they fit: letters crowding their panel's edge, one list
// row's name shrunk apart from the others', and a wrap that leaves a word alone on the last line. Each has
// a well made twin that passes.
TEST(TextCheckTest, FindsLettersAtTheirPanelsEdgeARowsTextShrunkApartAndAnUnevenWrap) {
    const std::string words = "Sort every bird onto its own branch and free the tree";
    const auto problems = ProblemsOfAScene([&words](Platform::Object& root) {
        for (const auto& [name, inset, y] : {std::tuple{"Crowded", 4.f, 700.f}, {"Roomy", 40.f, 500.f}}) {
            Platform::Object& box = Kit::Node(root, name, Kit::Anchor::Center, {0.f, y}, {500.f, 150.f});
            Kit::Panel(box, "Ground", Kit::Palette::Cream, 20.f);
            auto& label = Kit::Label(box, "Text", "Left", 50, Kit::Palette::Navy, true,
                                     Platform::TextAnchor::MiddleLeft);
            Kit::Fill(label.GetObject(), inset);
        }
        Platform::Object& list = Kit::Node(root, "List", Kit::Anchor::Center, {0.f, 200.f}, {400.f, 200.f});
        auto& column = list.AddComponent<Platform::VerticalLayout>();
        column.childControlWidth = column.childControlHeight = false;
        for (const char* shown : {"Ann", "Bo", "Alexandra Cunningham"})
            Kit::Label(Kit::Node(list, "Row", Kit::Anchor::Center, {}, {300.f, 60.f}), "Name", shown, 40);
        // The same words wrapped as they come, leaving the last alone, and wrapped evenly.
        for (const auto& [name, even, y] : {std::tuple{"Ragged", false, -200.f}, {"Even", true, -500.f}}) {
            Platform::Object& holder = Kit::Node(root, name, Kit::Anchor::Center, {0.f, y}, {900.f, 200.f});
            auto& text = Kit::Label(holder, "Text", words, 40, Kit::Palette::White, false);
            text.bestFit = false;
            // Just too narrow for the last word.
            const float line = text.Measurer().Width(words.substr(0, words.rfind(' ')), false, 40);
            holder.sizeDelta.x = line + 4.f;
            if (even) Kit::EvenLines(text);
        }
    });
    ASSERT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
    EXPECT_TRUE(Reports(problems, "of its box's edge", "Crowded/Text"));
    EXPECT_TRUE(Reports(problems, "a list row's text smaller than the same in another row", "Alexandra"));
    EXPECT_TRUE(Reports(problems, "wraps unevenly", "Ragged/Text"));
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest,
                         ::testing::Combine(::testing::Values("en", "de", "es", "fr", "it", "nl", "pl", "pt",
                                                              "se"),
                                            ::testing::Values(0, 1, 2, 3)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
} // namespace Morvane::Zandrel
