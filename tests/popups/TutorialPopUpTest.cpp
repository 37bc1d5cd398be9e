// The tutorial popup: one feature panel at a time, completion recorded on close.
#include "popups/TutorialPopUp.h"

#include "game/records/Settings.h"
#include "platform/ui/UIText.h"
#include "popups/PopupFixture.h"

namespace Morvane::Zandrel {
namespace {

using PowerUp = GameManager::PowerUpType;

// Holds the one tutorial popup of the scene. A test picks a panel with a setUp call, shows the
// popup with Open, and closes it with a tap; the completion flags are then read from the player
// record.
class TutorialTest : public Testing::PopupFixture {
protected:
    void SetUp() override {
        // The base set-up must run first, since the layer searched on the next line comes from it.
        // If the popup is not found, the fatal check keeps the test body from running with a null
        // pointer.
        PopupFixture::SetUp();
        tutorial = layer->GetComponentInChildren<TutorialPopUp>(true);
        ASSERT_TRUE(tutorial);
    }
    // Shows whichever panel was set up last, so a setUp call has to come before it. The run of 0.3
    // seconds gives the opening time to play before anything is tapped.
    void Open() {
        controller->ShowPopup("tutorial", true);
        Run(0.3f);
    }
    void TapToClose() { Tap(Find("Popup_tutorial/TapToClose")); }
    bool Shown() { return PopupOf("tutorial").isShowing; }
    TutorialPopUp* tutorial = nullptr;
};

TEST_F(TutorialTest, APowerUpTutorialOnANarrowContainerScalesLiftsAndIsUndoneOnClose) {
    Platform::Object& container = *tutorial->tutorialPowerUpContainer.Get();
    // 900 is narrower than the 1080 the row is measured against, so the buttons are expected at
    // 900 / 1080, about 0.833 of their size.
    container.sizeDelta.x = 900.f;
    engine_->UpdateLayout();
    // The resting places are read after the new layout and before the set-up, because the set-up
    // itself moves both objects.
    const glm::vec2 rest = container.LocalPosition();
    const glm::vec2 frameRest = tutorial->tutorialPowerUpPopUpObject.Get()->LocalPosition();

    tutorial->setUpPowerUpTutorial(PowerUp::hintBoard, 150);
    Open();
    // The scale applies to all six buttons of the row, not just to the one being explained.
    for (const auto* button :
         {&tutorial->tutorialRestartObject, &tutorial->tutorialPowerUpTypeHintObject,
          &tutorial->tutorialPowerUpTypeHintBoardObject, &tutorial->tutorialPowerUpTypeHintWordObject,
          &tutorial->tutorialAskForHelpObject, &tutorial->tutorialAutoSolveObject})
        EXPECT_NEAR(button->Get()->localScale.x, 900.f / 1080.f, 1e-4);
    // The button row and the popup frame are lifted separately by the same 150, so each is checked
    // against its own resting place.
    EXPECT_FLOAT_EQ(container.LocalPosition().y, rest.y + 150.f);
    EXPECT_FLOAT_EQ(tutorial->tutorialPowerUpPopUpObject.Get()->LocalPosition().y, frameRest.y + 150.f);
    // Only the graphic of the chosen power-up is on; that of the plain hint stays off.
    EXPECT_TRUE(tutorial->tutorialPowerUpTypeHintBoardGraphicObject.Get()->ActiveSelf());
    EXPECT_FALSE(tutorial->tutorialPowerUpTypeHintGraphicObject.Get()->ActiveSelf());
    EXPECT_EQ(tutorial->tutorialPowerUpTypeHintBoardBalanceText.Get()->Text(),
              std::to_string(gm->GameSettings().startingHintsBoard));
    // The hand sits on the chosen button.
    EXPECT_EQ(tutorial->tutorialPowerUpHandObject.Get()->Parent(),
              tutorial->tutorialPowerUpTypeHintBoardObject.Get());
    const std::string body = tutorial->tutorialPowerUpTextBody.Get()->Text();
    EXPECT_NE(body.find("<color=#dd5a26>Magnifier</color>"), std::string::npos) << body;

    TapToClose();
    Run(0.3f);
    // The hint board is recorded under index 1. Index 0 must stay unset, which shows that closing
    // completes this power-up alone.
    EXPECT_TRUE(gm->PlayerInfo().isTutorialPowerUpCompleted(1));
    EXPECT_FALSE(gm->PlayerInfo().isTutorialPowerUpCompleted(0));
    // Both lifted objects return to where they rested and the stored height goes back to 0, so a
    // later set-up starts from the resting layout.
    EXPECT_FLOAT_EQ(container.LocalPosition().y, rest.y);
    EXPECT_FLOAT_EQ(tutorial->tutorialPowerUpPopUpObject.Get()->LocalPosition().y, frameRest.y);
    EXPECT_EQ(tutorial->heightIncrement, 0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(tutorial->tutorialPowerUpPanel.Get()->ActiveSelf());
}

// A showing ended by another way than the tutorial's own close (the controller hiding it) leaves the row
// lifted; the next set-up lifts it to its own height, not on top of the old one.
TEST_F(TutorialTest, APowerUpTutorialSetUpAgainWithoutItsCloseLiftsOnlyOnce) {
    Platform::Object& container = *tutorial->tutorialPowerUpContainer.Get();
    Platform::Object& frame = *tutorial->tutorialPowerUpPopUpObject.Get();
    const float rest = container.LocalPosition().y;
    const float frameRest = frame.LocalPosition().y;
    // Each lift counts from the resting place. If lifts added up, the second 150 would give 300;
    // 90 must bring the row down by 60, and 0 must put it back at rest. No frame is run in
    // between, so the move happens within the set-up call.
    for (const int lift : {150, 150, 90, 0}) {
        tutorial->setUpPowerUpTutorial(PowerUp::hint, lift);
        EXPECT_FLOAT_EQ(container.LocalPosition().y, rest + static_cast<float>(lift)) << lift;
        EXPECT_FLOAT_EQ(frame.LocalPosition().y, frameRest + static_cast<float>(lift)) << lift;
    }
}

TEST_F(TutorialTest, TheFullWidthRowIsNotScaled) {
    // The container keeps the width it has in the scene, so the scale stays at exactly 1.
    tutorial->setUpAutoSolveTutorial(0);
    Run(0.1f);
    EXPECT_FLOAT_EQ(tutorial->tutorialAutoSolveObject.Get()->localScale.x, 1.f);
    EXPECT_TRUE(tutorial->tutorialAutoSolveGraphicObject.Get()->ActiveSelf());
    // The close is called directly, without the popup having been shown: the completion is
    // recorded by the close itself. The help flag checks that the neighbouring tutorial is not
    // marked with it.
    tutorial->onTutorialClose();
    EXPECT_TRUE(gm->PlayerInfo().AutoSolveTutorialCompleted());
    EXPECT_FALSE(gm->PlayerInfo().AskForHelpTutorialCompleted());
}

TEST_F(TutorialTest, PanelsSetTheirFlagAndCurtain) {
    struct Case {
        const char* name;
        std::function<void(TutorialPopUp&)> setUp;
        bool curtain;
        std::function<bool(const Player&)> flag;
    };
    // The hourly panel is the only one here without a curtain. It comes first, so the later panels
    // have to switch the curtain on themselves.
    const Case cases[] = {
        {"hourly", [](TutorialPopUp& t) { t.setUpHourlyTutorial(0); }, false,
         [](const Player& p) { return p.HourlyPuzzleTutorialCompleted(); }},
        {"hidden coins", [](TutorialPopUp& t) { t.setUpHiddenCoinsTutorial(0); }, true,
         [](const Player& p) { return p.HiddenCoinsTutorialCompleted(); }},
        {"word pot", [](TutorialPopUp& t) { t.setUpWordPotTutorial(0); }, true,
         [](const Player& p) { return p.WordPotTutorialCompleted(); }},
        {"ask for help", [](TutorialPopUp& t) { t.setUpAskForHelpTutorial(0); }, true,
         [](const Player& p) { return p.AskForHelpTutorialCompleted(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp(*tutorial);
        Open();
        EXPECT_EQ(tutorial->backgorundCurtain.Get()->ActiveSelf(), c.curtain);
        // Showing a panel does not complete it: the flag is still unset here and is set only after
        // the tap that closes it.
        EXPECT_FALSE(c.flag(gm->PlayerInfo()));
        TapToClose();
        Run(0.3f);
        EXPECT_TRUE(c.flag(gm->PlayerInfo()));
        EXPECT_FALSE(Shown());
        // The same popup serves every case, so a curtain left on would carry over into the next
        // panel.
        EXPECT_FALSE(tutorial->backgorundCurtain.Get()->ActiveSelf());
    }
}

TEST_F(TutorialTest, TheWordPotTextHighlightsItsWordsAndTheBonusWord) {
    tutorial->setUpWordPotTutorial(0);
    const std::string body = tutorial->tutorialWordPotTextBody.Get()->Text();
    // The parts of the compound share one colour and the bonus word has another. Each search
    // includes the closing tag, so the highlight must end right after its word.
    for (const char* part : {"<color=#dd5a26>SPACE</color>", "<color=#dd5a26>SHIP</color>",
                             "<color=#dd5a26>CAP</color>", "<color=#008000>SPACESHIP</color>"})
        EXPECT_NE(body.find(part), std::string::npos) << body;
    // A placeholder left in the text would mean that fewer words were filled in than the text asks
    // for.
    EXPECT_EQ(body.find("%s"), std::string::npos);
}

TEST_F(TutorialTest, ClosingTheTournamentTutorialShowsTheTournament) {
    tutorial->setUpTournamentTutorial(0);
    Open();
    TapToClose();
    // This wait is longer than in the other tests because a screen follows the closing popup.
    Run(0.5f);
    EXPECT_TRUE(gm->PlayerInfo().TournamentTutorialCompleted());
    EXPECT_FALSE(Shown());
    // The fatal check comes before the id is read, since there may be no current screen.
    ASSERT_TRUE(controller->CurrentScreen());
    EXPECT_EQ(controller->CurrentScreen()->id, "tournament");
}

TEST_F(TutorialTest, TheSidePanelHearsOnceAfterItsFlagIsSaved) {
    int heard = 0;
    bool flagged = false;
    auto listening = tutorial->OnSideModalTutorialCompleted.Connect([&] {
        ++heard;
        // The flag is sampled inside the listener. Read after the close it would be set in either
        // order, and the test could not tell whether the saving came before the event.
        flagged = gm->PlayerInfo().SideModalTutorialCompleted();
    });
    tutorial->setUpSideModalTutorial(0);
    Open();
    TapToClose();
    Run(0.3f);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(flagged);
}

} // namespace
} // namespace Morvane::Zandrel
