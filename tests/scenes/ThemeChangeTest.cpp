// Every screen and popup of the game, each opened as a player meets it and the theme then changed while it
// shows: outside its pictures it wears only the new theme's colours.
#include "EveryShot.h"
#include "ThemeChecks.h"
#include "popups/Modal.h"
#include "popups/TutorialPopUp.h"
#include "popups/themes/ThemeManagerController.h"
#include "screens/CategoryListItem.h"
#include "screens/LevelListItem.h"
#include "screens/TournamentListItem.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace Morvane::Zandrel {
namespace {

using Shots::Stage;
using ThemeChecks::DistinctTheme;
using ThemeChecks::Theme;
constexpr std::size_t Parts = 4;

// The parts with colours of their own: a done pack's and a done level's ground and the well under an open
// pack's picture in the pack's colour, the
// fixed grounds and medals of the tournament's standings, and the message banner, which keeps the colours
// of its message until the next one; and the tournament tutorial's copy of the trophy's time strip, which
// takes whole the colour that the real strip's wash shows over the home screen's ground.
bool OwnColours(const Platform::Graphic& graphic) {
    if (graphic.GetObject().GetComponentInParent<Modal>()) return true;
    const Platform::Object& object = graphic.GetObject();
    if (object.Name() == "Timer" && object.GetComponentInParent<TutorialPopUp>()) return true;
    if (const auto* row = object.GetComponentInParent<LevelListItem>())
        return row->type == LevelListItem::Type::Completed && row->levelButtonBackground.Get() == &graphic;
    if (const auto* row = object.GetComponentInParent<CategoryListItem>())
        return (row->type == CategoryListItem::Type::Completed &&
                row->iconBackgroundImage.Get() == &graphic) ||
               (row->type != CategoryListItem::Type::Locked && row->iconWell.Get() == &graphic);
    if (const auto* row = object.GetComponentInParent<TournamentListItem>())
        return row->tournamentButtonBackground.Get() == &graphic ||
               (row->tournamentBadgePositionObject &&
                &graphic.GetObject() == row->tournamentBadgePositionObject.Get());
    return false;
}

// Which quarter of the pictures: quarters keep each run short.
class ThemeChangeTest : public ::testing::TestWithParam<int> {};

TEST_P(ThemeChangeTest, EveryScreenAndPopupTakesTheNewThemesColoursWhileItShows) {
    Stage stage(Testing::TestStage());
    ASSERT_TRUE(stage.Ready());
    // Two themes in turn, so each picture is opened under one and checked under the other.
    const Theme& shipped = *ThemeManagerController::Current();
    const std::array themes = {DistinctTheme(shipped, "first", 0.125f),
                               DistinctTheme(shipped, "second", 0.625f)};
    // The tournament's pictures start the game again: its new controller learns the test themes anew.
    const auto change = [&](const std::shared_ptr<Theme>& theme) {
        auto& controller = *ThemeManagerController::Instance();
        if (std::ranges::find(controller.themes, theme) == controller.themes.end())
            controller.themes.push_back(theme);
        controller.ChangeActiveThemeFromEditor(theme->themeID);
    };

    const int shown = Testing::TakeEveryShot(
        stage, static_cast<std::size_t>(GetParam()), Parts, [&](const Shots::Shot& shot, int count) {
            const auto& next = themes[static_cast<std::size_t>(count % 2)];
            change(next);
            stage.Frames(1);
            ThemeChecks::ExpectOnlyPicturesKeepTheirColours(stage.GetEngine().Canvas(), *next, shot.id,
                                                            OwnColours);
        });
    EXPECT_GE(shown, 8);
}

INSTANTIATE_TEST_SUITE_P(Quarters, ThemeChangeTest, ::testing::Values(0, 1, 2, 3));

} // namespace
} // namespace Morvane::Zandrel
