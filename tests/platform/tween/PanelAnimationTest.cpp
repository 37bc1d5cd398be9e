/*
 * Tests how a panel animates in and out, driven by simulated frames. Show and Hide start a
 * transition, Run lets time pass, and the listeners added in the fixture write one letter for each
 * event into a shared log. The tests compare that log with the panel's placement, alpha, active
 * flag and readiness for taps, including when one transition interrupts another.
 */
#include "platform/tween/PanelAnimation.h"

#include "TweenTestSupport.h"
#include "platform/scene/CanvasGroup.h"

#include <string>

namespace Morvane::Platform::Testing {
namespace {

class PanelTest : public TweenTest {
protected:
    Object& panel = root.CreateChild("panel");
    PanelAnimation& anim = panel.AddComponent<PanelAnimation>();
    std::string log;

    void SetUp() override {
        // Slides are measured in parent sizes, so these numbers decide how far off the edge a
        // panel starts. The odd rest position of 30, 40 shows whether it is put back exactly.
        root.SetSize({1000, 2000});
        panel.anchoredPosition = {30, 40};
        anim.showStarted.Add([this] { log += "S"; });
        anim.showFinished.Add([this] { log += "s"; });
        anim.hideStarted.Add([this] { log += "H"; });
        anim.hideFinished.Add([this] { log += "h"; });
    }
    float Alpha() const { return CanvasGroup::InheritedAlpha(panel); }
};

TEST_F(PanelTest, AnimatedShowStartsAtOnceAndFinishesAfterItsDuration) {
    panel.SetActive(false);
    anim.showStyle.duration = 0.3f;
    anim.Show();
    EXPECT_EQ(log, "S");
    EXPECT_TRUE(panel.ActiveSelf());
    // No frame has run yet: Show itself must set the starting look, or the panel would flash at
    // full alpha.
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_TRUE(anim.IsAnimating());
    Run(0.2f);
    EXPECT_EQ(log, "S");
    Run(0.1f);
    EXPECT_EQ(log, "Ss");
    EXPECT_EQ(Alpha(), 1.f);
    EXPECT_EQ(anim.CurrentState(), PanelAnimation::State::Shown);
}

TEST_F(PanelTest, InstantShowRaisesBothAndInstantHideRaisesNone) {
    anim.Show(true);
    EXPECT_EQ(log, "Ss");
    anim.Hide(true);
    EXPECT_EQ(log, "Ss");
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(anim.CurrentState(), PanelAnimation::State::Hidden);
    anim.Hide(); // already hidden: nothing to tell
    EXPECT_EQ(log, "Ss");
}

TEST_F(PanelTest, AnimatedHideDeactivatesAndPutsTheRestPlacementBack) {
    // The 0.2 s and 0.1 s in the style add up to the 0.3 s that the two runs below cover, so the
    // panel is still moving after the first run.
    anim.hideStyle = {true, true, PanelAnimation::Edge::Bottom, 0.2f, 0.1f, Ease::InQuad};
    anim.Show(true);
    log.clear();
    anim.Hide();
    EXPECT_EQ(log, "H");
    Run(0.2f);
    EXPECT_LT(panel.anchoredPosition.y, 40.f); // on its way down
    EXPECT_LT(panel.localScale.x, 1.f);
    EXPECT_TRUE(panel.ActiveSelf());
    Run(0.1f);
    EXPECT_EQ(log, "Hh");
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(panel.anchoredPosition, glm::vec2(30, 40));
    EXPECT_EQ(panel.localScale, glm::vec2(1.f));
    // Alpha and placement are put back once the panel is inactive, so the next showing starts from
    // its proper rest look.
    EXPECT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 1.f);
}

// The second tap of a double tap on a button that closes its panel lands on the closing panel.
TEST_F(PanelTest, AHidingPanelTakesNoTapsUntilItIsShownAgain) {
    anim.Show();
    EXPECT_TRUE(CanvasGroup::Interactable(panel)); // a panel coming in takes taps at once
    Run(0.5f);
    anim.Hide();
    EXPECT_FALSE(CanvasGroup::Interactable(panel));
    anim.Show();
    EXPECT_TRUE(CanvasGroup::Interactable(panel));
    anim.Hide();
    Run(0.5f);
    // The second Show cuts off the first hide and the next Hide cuts off that show, so neither of
    // them logs its finishing letter. Only the last hide runs to its end.
    EXPECT_EQ(log, "SsHSHh");
    EXPECT_TRUE(panel.GetComponent<CanvasGroup>()->interactable); // at rest again for its next showing
    anim.Show(true);
    anim.Hide();
    // An instant hide that overtakes an animated one must also lift the block on taps.
    anim.Hide(true);
    EXPECT_TRUE(CanvasGroup::Interactable(panel));
}

TEST_F(PanelTest, SlideAndPopStartOffTheEdgeAndFromNothing) {
    anim.showStyle = {false, true, PanelAnimation::Edge::Left, 0.2f, 0, Ease::Linear};
    anim.Show();
    EXPECT_EQ(panel.anchoredPosition, glm::vec2(30 - 1000, 40)); // one parent width to the left
    EXPECT_EQ(panel.localScale, glm::vec2(0.f));
    Run(0.1f);
    // Half of a linear 0.2 s slide covers half the parent width, so x is 30 - 500 = -470.
    EXPECT_NEAR(panel.anchoredPosition.x, 30 - 500, 1e-2f);
    Run(0.1f);
    EXPECT_EQ(panel.anchoredPosition, glm::vec2(30, 40));
    EXPECT_EQ(panel.localScale, glm::vec2(1.f));
    EXPECT_EQ(log, "Ss");
}

TEST_F(PanelTest, AShowDuringAHideReplacesItAndStartsFromTheRestPlacement) {
    anim.hideStyle.slideFrom = PanelAnimation::Edge::Right;
    anim.Show(true);
    anim.Hide();
    Run(0.1f);
    anim.Show(true);
    Run(0.5f);
    EXPECT_EQ(log, "SsHSs"); // the replaced hide never finishes
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(panel.anchoredPosition, glm::vec2(30, 40));
}

TEST_F(PanelTest, ClearDropsRuntimeListenersButKeepsSceneBindings) {
    int bound = 0;
    anim.showFinished.Bind([&] { ++bound; });
    anim.showFinished.Clear();
    anim.Show(true);
    // Only showFinished was cleared, so the listener on showStarted still writes its letter.
    EXPECT_EQ(log, "S");
    EXPECT_EQ(bound, 1);
}

TEST_F(PanelTest, ACopiedPanelKeepsItsStylesButNotItsListeners) {
    anim.showStyle.duration = 0.7f;
    Object& copy = Object::Instantiate(panel, &root);
    auto* copied = copy.GetComponent<PanelAnimation>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->showStyle.duration, 0.7f);
    copied->Show(true);
    // The listeners capture this fixture, so a copy that carried them along would write into the
    // same log.
    EXPECT_EQ(log, "");
}

} // namespace
} // namespace Morvane::Platform::Testing
