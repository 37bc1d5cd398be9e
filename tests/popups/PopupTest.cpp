// The popups of the main scene through the screen controller, driven by taps.
#include "game/Utilities.h"
#include "game/records/Progression.h"
#include "platform/ui/UIText.h"
#include "popups/FreeCoinsPopUp.h"
#include "popups/PopupFixture.h"
#include "popups/RetryPopUp.h"
#include "popups/themes/ThemeManagerController.h"

namespace Morvane::Zandrel {
namespace {

class PopupTest : public Testing::PopupFixture {};

TEST_F(PopupTest, PopupsStartHiddenAndColouredByTheTheme) {
    for (const char* id : {"retry", "freeHint", "freeCoins", "tutorial"}) {
        Popup& popup = PopupOf(id);
        EXPECT_FALSE(popup.isShowing) << id;
        EXPECT_FALSE(popup.uiElement.Get()->GetObject().ActiveInHierarchy()) << id;
    }
    const auto* theme = ThemeManagerController::Current();
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->themeID, "zandrel");
    // Both colours are read while the popup is still hidden, so the theme must have been applied
    // without any show.
    EXPECT_EQ(Find("Popup_retry/Card/base").GetComponent<Platform::UIImage>()->color,
              theme->popUpWithFrameBackgroundColor);
    EXPECT_EQ(Find("Popup_retry/Card/Buttons/RetryButton/base").GetComponent<Platform::UIImage>()->color,
              theme->buttonPositiveBackgroundColor);
}

TEST_F(PopupTest, ASecondShowSetsUpNothingAndReportsNothing) {
    controller->ShowPopup("freeCoins", false);
    Run(0.4f);
    Popup& popup = PopupOf("freeCoins");
    EXPECT_TRUE(popup.isShowing);
    EXPECT_EQ(Find("Popup_freeCoins/Card/Amount/Text").GetComponent<Platform::UIText>()->Text(), "x500");
    EXPECT_TRUE(curtain->GetObject().ActiveSelf());
    // The one curtain moves under the popup being shown, as its first child, so it is drawn before
    // the card and lies behind it.
    EXPECT_EQ(curtain->GetObject().Parent(), &popup.GetObject());
    EXPECT_EQ(curtain->GetObject().SiblingIndex(), 0);

    // The text is changed by hand as a marker: if the second Show set the popup up again, it would
    // put "x500" back.
    Find("Popup_freeCoins/Card/Amount/Text").GetComponent<Platform::UIText>()->SetText("changed");
    popup.Show(false);
    EXPECT_EQ(Find("Popup_freeCoins/Card/Amount/Text").GetComponent<Platform::UIText>()->Text(), "changed");
    EXPECT_EQ(Count("PopUp:Showing:freeCoins"), 1);
}

TEST_F(PopupTest, HidingAClosedPopupOnlyTurnsTheCurtainOff) {
    controller->ShowPopup("retry", false);
    Run(0.4f);
    ASSERT_TRUE(curtain->GetObject().ActiveSelf());
    // This popup was never opened, yet its Hide switches off the curtain retry is using, because
    // all popups share one. The count uses the bare prefix, so zero means that no popup reported
    // hiding.
    PopupOf("freeHint").Hide(false);
    EXPECT_FALSE(curtain->GetObject().ActiveSelf());
    EXPECT_EQ(Count("PopUp:Hiding"), 0);
}

TEST_F(PopupTest, TheCloseButtonOpensTheNextQueuedPopup) {
    controller->ShowPopup("retry", false);
    // Asked for while retry is up, so it has to wait; it opens only once retry has been closed.
    controller->ShowPopup("freeHint", false);
    Run(0.4f);
    EXPECT_FALSE(PopupOf("freeHint").isShowing);
    Tap(Find("Popup_retry/Card/CloseButton"));
    Run(0.4f);
    EXPECT_FALSE(PopupOf("retry").isShowing);
    EXPECT_TRUE(PopupOf("freeHint").isShowing);
    EXPECT_EQ(Count("PopUp:Hiding:retry"), 1);
    EXPECT_TRUE(curtain->GetObject().ActiveSelf());
    // The curtain stays on through the change of popup but must now hang under the new one.
    EXPECT_EQ(curtain->GetObject().Parent(), &PopupOf("freeHint").GetObject());
}

TEST_F(PopupTest, TheFreeCoinsAreCollectedOnceAndThePopupClosesWhenTheyLand) {
    const int before = gm->PlayerInfo().HardCurrencyBalance();
    controller->ShowPopup("freeCoins", false);
    Run(0.4f);
    Tap(Find("Popup_freeCoins/Card/CollectButton"));
    // The second tap starts two frames after the first, while the popup is still there, and must
    // pay nothing: the balance ends at 500 above the start, not 1000.
    Tap(Find("Popup_freeCoins/Card/CollectButton"));
    EXPECT_EQ(gm->PlayerInfo().HardCurrencyBalance(), before + 500);
    EXPECT_TRUE(gm->PlayerInfo().FreeCoinsPopUpCompleted());
    const std::string level = Utilities::LevelIDToString(gm->GameProgression().CurrentLevelID());
    // The line carries the session number and the current level, so the expected text is built
    // from the same records.
    EXPECT_EQ(Count("FreeCoinsPopUp:" + std::to_string(gm->PlayerInfo().NumOfSession()) + ":" + level), 1);
    // Leaves time for the coins to land, which is what closes the popup.
    Run(3.f);
    EXPECT_FALSE(PopupOf("freeCoins").isShowing);

    // The popup can be opened again, but the collection is remembered in the player's record, so
    // this tap neither pays nor reports. The count below leaves out session and level to catch any
    // second line.
    controller->ShowPopup("freeCoins", false);
    Run(0.4f);
    Tap(Find("Popup_freeCoins/Card/CollectButton"));
    EXPECT_EQ(gm->PlayerInfo().HardCurrencyBalance(), before + 500);
    EXPECT_EQ(Count("FreeCoinsPopUp:"), 1);
}

TEST_F(PopupTest, RetryReportsAndClosesAndTheFreeHintDeclineCloses) {
    controller->ShowPopup("retry", false);
    Run(0.4f);
    EXPECT_EQ(PopupOf("retry").GetObject().GetComponent<RetryPopUp>()->currentLevelID,
              gm->GameProgression().CurrentLevelID());
    Tap(Find("Popup_retry/Card/Buttons/RetryButton"));
    // One tap gives two lines, one for the button and one for the popup.
    EXPECT_EQ(Count("RetryPopUp:Button:Retry"), 1);
    EXPECT_EQ(Count("RetryPopUp:PopUp:Retry"), 1);
    // Checked straight after the tap, with no Run between: the flag drops when hiding begins and
    // does not wait for an animation.
    EXPECT_FALSE(PopupOf("retry").isShowing);

    controller->ShowPopup("freeHint", false);
    Run(0.4f);
    Tap(Find("Popup_freeHint/Card/NoButton"));
    EXPECT_EQ(Count("FreeHintPopUp:No:"), 1);
    EXPECT_FALSE(PopupOf("freeHint").isShowing);
}

class ModalTest : public Testing::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // The base fixture starts on the main screen, where banners are refused, so these tests
        // move to the game screen first.
        controller->Show("game", true);
        Run(0.1f);
        modal = layer->GetComponentInChildren<Modal>(true);
        ASSERT_TRUE(modal);
    }
    // Fills in the banner's id and the usual defaults: neutral, not clickable, no callback. Only
    // text, duration and force have to be given.
    void Show(const std::string& text, float duration, bool force, ModalStyle style = ModalStyle::Neutral,
              bool clickable = false, std::function<void()> onClicked = {}) {
        controller->ShowModal("topModal", text, duration, force, style, clickable, std::move(onClicked));
    }
    std::string Text() const { return modal->textField.Get()->Text(); }
    Modal* modal = nullptr;
};

TEST_F(ModalTest, AMessageWhileAnotherShowsIsDroppedUnlessForced) {
    Show("first", 3.f, false);
    Run(1.f);
    Show("second", 10.f, false);
    EXPECT_EQ(Text(), "first");
    // Now 3.5 s after "first" was shown for 3 s. Had "second" taken over with its 10 s, the banner
    // would still be up.
    Run(2.5f);
    EXPECT_FALSE(modal->isShowing) << "the first keeps its own timer";

    // "third" would end at 3 s, but "forced" replaces it at 2 s and so runs to 5 s. The checks
    // fall at 4 s, when only a leftover timer could have hidden it, and at 5.5 s.
    Show("third", 3.f, false);
    Run(2.f);
    Show("forced", 3.f, true);
    EXPECT_EQ(Text(), "forced");
    Run(2.f); // past the replaced message's end
    EXPECT_TRUE(modal->isShowing);
    Run(1.5f);
    EXPECT_FALSE(modal->isShowing);
}

TEST_F(ModalTest, TheMainScreenGetsNoBanner) {
    controller->Show("main", true);
    Run(0.1f);
    Show("hello", 3.f, false);
    EXPECT_FALSE(modal->isShowing);
}

TEST_F(ModalTest, ColoursComeFromTheThemeWhenTheMessageIsSetUp) {
    auto* theme = ThemeManagerController::Current();
    Show("bad", 3.f, false, ModalStyle::Negative);
    EXPECT_EQ(modal->background.Get()->color, theme->modalNegativeBackgroundColor);
    EXPECT_EQ(modal->textField.Get()->color, theme->modalNegativeTextColor);

    // A second theme is added and made active while the "bad" banner is still up.
    auto other = std::make_shared<ThemeManagerThemeItemScriptable>();
    other->themeID = "other";
    ThemeManagerController::Instance()->themes.push_back(other);
    ThemeManagerController::Instance()->ChangeActiveThemeFromEditor("other");
    EXPECT_EQ(modal->background.Get()->color, theme->modalNegativeBackgroundColor)
        << "not recoloured while shown";
    // Forced, because the "bad" banner is still showing and would otherwise cause this message to
    // be dropped; setting it up is what picks up the new theme.
    Show("good", 3.f, true, ModalStyle::Positive);
    EXPECT_EQ(modal->background.Get()->color, other->modalPositiveBackgroundColor);
}

TEST_F(ModalTest, TapsReachOnlyAClickableBannerWithACallback) {
    Platform::Object& catcher = *modal->tapCapturerObject.Get();
    Show("plain", 3.f, false);
    Run(0.5f);
    EXPECT_FALSE(catcher.ActiveSelf());

    // Clickable but with an empty callback: the tap must not close the banner, which has 2.5 s
    // left at this point.
    Show("no callback", 3.f, true, ModalStyle::Neutral, true);
    Run(0.5f);
    Tap(catcher);
    EXPECT_TRUE(modal->isShowing);

    int clicks = 0;
    Show("tap me", 3.f, true, ModalStyle::Neutral, true, [&] { ++clicks; });
    Run(0.5f);
    Tap(catcher);
    EXPECT_EQ(clicks, 1);
    // A tap that runs the callback also closes the banner, well before its 3 s are over.
    EXPECT_FALSE(modal->isShowing);

    // Set up again right after: its own full duration.
    Show("again", 2.f, false);
    // Shown without force, which works only because the tap has already closed the last banner. At
    // 1.8 s of its 2 s it is still up, and at 2.2 s it is gone.
    Run(1.8f);
    EXPECT_TRUE(modal->isShowing);
    Run(0.4f);
    EXPECT_FALSE(modal->isShowing);
}

} // namespace
} // namespace Morvane::Zandrel
