// The game screen's tutorials ring the middle of the button they introduce, and their rings stay on screen.
#include "platform/scene/Engine.h"
#include "popups/TutorialPopUp.h"
#include "screens/HourlyTournamentFixture.h"
#include "screens/UIScreenGame.h"
#include "screens/WorldBox.h"

#include <cmath>

namespace Morvane::Zandrel {
namespace {

using Testing::Box;

class GameTutorialRingsTest : public Testing::HourlyTournamentFixture {};

TEST_F(GameTutorialRingsTest, EachRingIsCentredOnItsButtonAndInsideTheScreen) {
    StartSession(Day + std::chrono::hours(9));
    SkipTutorials();
    PlayerRecord().setTutorialBoardCompleted(9);
    GoHome();
    Gm().StartLevel(1002, false, -1);
    Controller().Show(UIScreenController::GameScreenId);
    ASSERT_TRUE(Until([&] { return Current() == "game" && !Controller().IsAnimating(); }));
    CloseOpenPopups();
    auto& game = ScreenOf<UIScreenGame>(UIScreenController::GameScreenId);
    TutorialPopUp& tutorial = *game.tutorialPopUp;
    const Box screen(runner_->GetEngine().Canvas());

    using Type = GameManager::PowerUpType;
    struct Case {
        const char* name;
        void (*setUp)(TutorialPopUp&);
        Platform::Object* target;
        const TutorialPopUp::Obj& hand;
    };
    const Case cases[] = {
        {"word pot", [](TutorialPopUp& t) { t.setUpWordPotTutorial(0); }, game.wordPotButton.Get(),
         tutorial.tutorialWordPotHandObject},
        {"hidden coins", [](TutorialPopUp& t) { t.setUpHiddenCoinsTutorial(0); },
         game.hiddenCoinPotButton.Get(), tutorial.tutorialHiddenCoinsHandObject},
        {"hint", [](TutorialPopUp& t) { t.setUpPowerUpTutorial(Type::hint, 0); },
         game.hintPowerUpButton.Get(), tutorial.tutorialPowerUpHandObject},
        {"board hint", [](TutorialPopUp& t) { t.setUpPowerUpTutorial(Type::hintBoard, 0); },
         game.hintBoardPowerUpButton.Get(), tutorial.tutorialPowerUpHandObject},
        {"word hint", [](TutorialPopUp& t) { t.setUpPowerUpTutorial(Type::hintWord, 0); },
         game.hintWordPowerUpButton.Get(), tutorial.tutorialPowerUpHandObject},
        {"solve", [](TutorialPopUp& t) { t.setUpAutoSolveTutorial(0); }, game.autoSolveButton.Get(),
         tutorial.tutorialPowerUpHandObject},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.target, nullptr);
        c.setUp(tutorial);
        tutorial.GetObject().SetActive(true); // as the popup shows
        Frames(2);
        // The ring round the power-up row's button, wherever the game put its hand; or a pot's lit spot,
        // which reaches down over the pot's count too.
        const Platform::Object* rings = c.hand->Find("Rings");
        const Box ring(*c.hand);
        EXPECT_LT(std::abs(ring.Centre().x - Box(*c.target).Centre().x), 2.f);
        if (rings) {
            EXPECT_LT(glm::distance(ring.Centre(), Box(*c.target).Centre()), 2.f);
            EXPECT_TRUE(Box(*c.target).Inside(ring));
        }
        EXPECT_TRUE(ring.Inside(screen));
        tutorial.onTutorialClose();
        Frames(2);
    }
}

} // namespace
} // namespace Morvane::Zandrel
