/*
 * Drives the screen controller through a small scene of three screens and three popups and checks
 * the order of its hook calls, its popup queue, the backgrounds and the coin flights. The fixture
 * builds the scene, runs one frame so that the controller starts, and sets that start's log aside,
 * so a test begins on main with an empty log. Tests then call the controller directly and step
 * time by hand. Results are read from the hook log the screens share, from the recorded lines or
 * from the scene objects.
 */
#include "screens/UIScreenController.h"

#include "game/GameFixture.h"
#include "platform/scene/Input.h"
#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/Popup.h"
#include "puzzle/board/ObjectPool.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Morvane::Zandrel {
namespace {

using Platform::Object;
using Platform::PanelAnimation;

// A screen that writes down each hook it receives.
class RecordingScreen : public UIScreen {
public:
    // The screens of a fixture write to one log, which makes the order of calls across screens
    // visible. They keep a bare pointer, so the log must stay at its address while they live.
    explicit RecordingScreen(std::vector<std::string>& log) : log_(&log) {}
    void Initialize() override {
        UIScreen::Initialize();
        // The id is read when the hook runs, since the fixture sets it after making the component.
        log_->push_back(id + ":init");
    }
    void OnBeforeShowing(const ScreenData& data) override {
        UIScreen::OnBeforeShowing(data);
        log_->push_back(id + ":before" + (data.empty() ? "" : ":data"));
    }
    void OnAfterShowing(const ScreenData& data) override {
        UIScreen::OnAfterShowing(data);
        log_->push_back(id + ":after");
    }
    void OnBeforeHidding() override {
        UIScreen::OnBeforeHidding();
        log_->push_back(id + ":hidding");
    }
    void OnBackClicked() override { log_->push_back(id + ":back"); }

private:
    std::vector<std::string>* log_;
};

class ControllerTest : public Testing::GameFixture {
protected:
    // The wiring has to be complete before the closing Frame(), in which the controller
    // initialises the listed screens, shows main and fills the coin pool.
    void SetUp() override {
        GameFixture::SetUp();
        Object& root = engine_->Canvas().CreateChild("Main");
        controller = &root.CreateChild("Controller").AddComponent<UIScreenController>();
        for (const char* id : {"main", "game", "complete"}) {
            Object& o = root.CreateChild(id);
            o.AddComponent<PanelAnimation>().showStyle.duration = 0.3f;
            auto& screen = o.AddComponent<RecordingScreen>(log);
            screen.id = id;
            controller->uiScreens.emplace_back(&screen);
        }
        for (const char* id : {"rate", "store", "retry"}) {
            Object& o = root.CreateChild(id);
            auto& popup = o.AddComponent<Popup>();
            popup.id = id;
            popup.uiElement = &o.AddComponent<PanelAnimation>();
            popup.useCurtain = true;
            controller->popups.emplace_back(&popup);
        }
        // The balance text gets a parent of its own because the pulse is tweened on that parent.
        Object& holder = root.CreateChild("Balance");
        balance = &holder.CreateChild("Text").AddComponent<Platform::UIText>("0");
        controller->hardCurrencyBalanceText = balance;
        Object& coin = root.CreateChild("Coin");
        coin.AddComponent<Platform::UIImage>();
        coin.SetActive(false);
        controller->coinTemplate = &coin;
        curtain = &root.CreateChild("Curtain").AddComponent<Platform::UIImage>();
        controller->hideContentBackgroundCurtain = curtain;
        dim = &root.CreateChild("Dim").AddComponent<Platform::UIImage>();
        controller->hideContentBackground = dim;
        global = &root.CreateChild("Global").AddComponent<Platform::UIImage>();
        controller->globalBackground = global;
        Frame();
        // Empties the log without moving it, so the screens' pointers to it stay good.
        startLog = std::exchange(log, {});
        startRecord = record_->Take();
    }
    void Frame(float seconds = 1.f / 60) { engine_->Frame(seconds); }
    // Steps whole frames, so it can overrun the asked time by about a frame; time limits in the
    // tests need more slack than that.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60)
            Frame();
    }
    std::string Current() const { return controller->CurrentScreen() ? controller->CurrentScreen()->id : ""; }
    bool Sent(const std::string& design) const {
        return std::ranges::any_of(record_->lines,
                                   [&](const std::string& l) { return l.find(design) != l.npos; });
    }

    std::vector<std::string> log, startLog, startRecord;
    UIScreenController* controller = nullptr;
    Platform::UIText* balance = nullptr;
    Platform::UIImage *curtain = nullptr, *dim = nullptr, *global = nullptr;
};

// The screens are initialised before main is shown. Main comes up within the set-up's single
// frame, without its 0.3 s animation, and no hidding entry appears because no screen came before
// it.
TEST_F(ControllerTest, StartInitialisesEveryScreenAndShowsMainAtOnce) {
    EXPECT_EQ(startLog, (std::vector<std::string>{"main:init", "game:init", "complete:init", "main:before",
                                                  "main:after"}));
    EXPECT_EQ(Current(), "main");
    EXPECT_FALSE(controller->IsAnimating());
    EXPECT_FALSE(engine_->Canvas().Find("Main")->Find("game")->ActiveSelf());
    ASSERT_TRUE(controller->CoinsForAnimationObjectPool() != nullptr);
    EXPECT_EQ(controller->CoinsForAnimationObjectPool()->AvailableCount(), UIScreenController::CoinPoolSize);
    // The loading steps, in order, with each screen's own step between the first two.
    std::vector<std::string> steps;
    // Lines from GameManager carry the same prefix and are left out, so that the controller's own
    // steps are compared.
    for (const auto& line : startRecord)
        if (line.find("Initial:Loading:") != line.npos && line.find(":GameManager") == line.npos)
            steps.push_back(line);
    const std::vector<std::string> expected{"ScreenControllerStart",
                                            "UIScrenmain",
                                            "UIScrengame",
                                            "UIScrencomplete",
                                            "ScreenControllerUIScenes",
                                            "ScreenControllerShowUIScene",
                                            "ScreenControllerEnd"};
    ASSERT_EQ(steps.size(), expected.size()) << ::testing::PrintToString(steps);
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_NE(steps[i].find(expected[i]), std::string::npos) << steps[i];
}

// Even fresh data does not run the hooks again. The half second would let a wrongly started
// animation reach its end and log its after hook.
TEST_F(ControllerTest, ShowOfTheCurrentScreenDoesNothing) {
    controller->Show("main", false, false, {}, {std::any(1)});
    Run(0.5f);
    EXPECT_TRUE(log.empty());
}

// The current screen changes at the call, not when the animation ends. A dropped request leaves a
// recorded line naming the current and the wanted screen, while an instant one cuts into the
// running animation.
TEST_F(ControllerTest, ASecondAnimatedShowDuringTheFirstIsDroppedAndAnInstantOneGoesThrough) {
    controller->Show("game");
    EXPECT_EQ(Current(), "game");
    EXPECT_TRUE(controller->IsAnimating());
    controller->Show("complete");
    EXPECT_TRUE(Sent("UIScreenController:ScreenShowAndAnimating:game:complete"));
    EXPECT_EQ(Current(), "game");
    controller->Show("complete", true);
    EXPECT_EQ(Current(), "complete");
    Run(0.5f);
    EXPECT_FALSE(controller->IsAnimating());
}

// No frame runs between the call and the checks, so the whole change, with the old screen's object
// switched off, has to happen inside Show. The callback comes before the after hook.
TEST_F(ControllerTest, InstantShowHidesThePreviousScreenOnceWhenTheNewOneHasShown) {
    controller->Show("complete", true);
    log.clear();
    controller->Show("game", true, false, [&] { log.push_back("callback"); }, {std::any(7)});
    const std::vector<std::string> expected{"game:before:data", "complete:hidding", "callback", "game:after"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(Current(), "game");
    EXPECT_FALSE(engine_->Canvas().Find("Main")->Find("complete")->ActiveSelf());
}

// Before and hidding run inside the call; the callback and the after hook wait for the 0.3 s
// animation, which Run(0.5f) covers.
TEST_F(ControllerTest, AnimatedShowRunsHooksAtTheAnimationsEnds) {
    controller->Show("game", false, false, [&] { log.push_back("callback"); }, {});
    EXPECT_EQ(log, (std::vector<std::string>{"game:before", "main:hidding"}));
    Run(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"game:before", "main:hidding", "callback", "game:after"}));
    EXPECT_FALSE(engine_->Canvas().Find("Main")->Find("main")->ActiveSelf());
}

// A shown popup stays at the head of the list until it is hidden, and asking for store twice
// queues it once. No frame runs here, so hiding one popup has to bring up the next within the
// call.
TEST_F(ControllerTest, PopupsShowOneAtATimeFirstInFirstOut) {
    controller->ShowPopup("rate", false);
    controller->ShowPopup("store", false);
    controller->ShowPopup("store", false);
    EXPECT_EQ(controller->PopUpShowList(), (std::vector<std::string>{"rate", "store"}));
    ASSERT_TRUE(controller->CurrentPopUp());
    EXPECT_EQ(controller->CurrentPopUp()->id, "rate");
    controller->HidePopup("rate", false);
    ASSERT_TRUE(controller->CurrentPopUp());
    EXPECT_EQ(controller->CurrentPopUp()->id, "store");
    EXPECT_EQ(controller->PopUpShowList(), (std::vector<std::string>{"store"}));
    controller->HidePopup("store", false);
    EXPECT_FALSE(controller->CurrentPopUp());
    EXPECT_TRUE(controller->PopUpShowList().empty());
}

// Hiding rate has to step past the unknown id to store in the same call; stopping there would
// leave store waiting with no popup on show to hide.
TEST_F(ControllerTest, AQueuedIdWithoutAPopupLeavesTheQueueWhenItsTurnComes) {
    controller->ShowPopup("rate", false);
    controller->ShowPopup("nothing", false);
    controller->ShowPopup("store", false);
    controller->HidePopup("rate", false);
    ASSERT_TRUE(controller->CurrentPopUp());
    EXPECT_EQ(controller->CurrentPopUp()->id, "store");
    EXPECT_EQ(controller->PopUpShowList(), (std::vector<std::string>{"store"}));
}

TEST_F(ControllerTest, BackKeyClosesOnlyTheListedPopupsAndOtherwiseGoesToTheScreen) {
    // The retry popup stays: closing it would leave the board in its dead end. Rate us has no close
    // button, so the back key is its way out.
    struct Case {
        const char* id;
        bool closes;
    };
    for (const Case& c : {Case{"retry", false}, Case{"rate", true}, Case{"store", true}}) {
        SCOPED_TRACE(c.id);
        controller->ShowPopup(c.id, false);
        engine_->InjectKey(Platform::Key::Back);
        Frame();
        EXPECT_EQ(controller->CurrentPopUp() == nullptr, c.closes);
        // The screen must not get the key while a popup is up, whether or not that popup closes.
        EXPECT_TRUE(log.empty());
        // Left open, retry would keep the next case's popup waiting in the queue.
        if (!c.closes) controller->HidePopup(c.id, false);
    }

    engine_->InjectKey(Platform::Key::Back);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"main:back"}));
}

// The dim image and the curtain are moved from their old parent into the panel, which goes from
// one child to three: dim, curtain, Content. Standing before Content puts them beneath it.
TEST_F(ControllerTest, CurtainAndDimmingBackgroundGoUnderThePopupFirst) {
    Object& parent = engine_->Canvas().CreateChild("Panel");
    parent.CreateChild("Content");
    controller->EnableOverlayBackgroundAndCurtain(parent, true, true, false);
    ASSERT_EQ(parent.ChildCount(), 3);
    EXPECT_EQ(&parent.Child(0), &dim->GetObject());
    EXPECT_EQ(&parent.Child(1), &curtain->GetObject());
    EXPECT_TRUE(curtain->GetObject().ActiveSelf());
    controller->DisableOverlayBackgroundAndCurtain(false);
    EXPECT_FALSE(curtain->GetObject().ActiveSelf());
    EXPECT_FALSE(dim->GetObject().ActiveSelf());
}

TEST_F(ControllerTest, OverallBackgroundSwitchesBetweenNormalAndHourlyOnlyOnAChange) {
    const glm::vec4 normal = global->color;
    controller->ChangeOverallBackgroundColor(false);
    EXPECT_EQ(controller->CurrentOverallBackgroundSetUp(), "normal");
    controller->ChangeOverallBackgroundColor(true);
    EXPECT_EQ(controller->CurrentOverallBackgroundSetUp(), "hourly");
    EXPECT_NE(global->color, normal);
    // A marker colour: a repaint would overwrite it, so finding it unchanged shows that the
    // repeated call painted nothing.
    global->color = glm::vec4(0.f);
    controller->ChangeOverallBackgroundColor(true);
    EXPECT_EQ(global->color, glm::vec4(0.f)); // no repaint without a change
    controller->ChangeOverallBackgroundColor(false);
    EXPECT_EQ(global->color, normal);
}

TEST_F(ControllerTest, ModalsAreIgnoredWhileTheMainScreenIsCurrent) {
    // No banner is listed: a call that went through would find none either, so check the rule's other half.
    EXPECT_FALSE(controller->IsCurrentScreenAnimatingOrLevelComplete());
    controller->Show("complete", true);
    EXPECT_TRUE(controller->IsCurrentScreenAnimatingOrLevelComplete());
}

struct CoinCase {
    int amount;
    float duration;
    // Coins expected to fly: the amount itself up to a cap of 20, so 7 gives 7 and 50 gives 20.
    int coins;
};

class CoinFlightTest : public ControllerTest, public ::testing::WithParamInterface<CoinCase> {};

// Coins become children of the source object inside the call and must have left it, and be back in
// the pool, by the end. The callback runs once for 20 coins and not at all for none.
TEST_P(CoinFlightTest, FliesTheRuleSCountAndReportsTheLastLanding) {
    const CoinCase c = GetParam();
    Object& from = engine_->Canvas().CreateChild("From");
    int finished = 0;
    controller->onHardCurrencyAdded(&from, c.amount, c.duration, 1.f, [&] { ++finished; });
    EXPECT_EQ(from.ChildCount(), c.coins);
    // The wait grows with the count: 2.7 s for 7 coins, 4 s for 20.
    Run(c.coins * 0.1f + 2.f);
    EXPECT_EQ(finished, c.coins > 0 ? 1 : 0);
    EXPECT_EQ(from.ChildCount(), 0);
    EXPECT_EQ(controller->CoinsForAnimationObjectPool()->UsedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, CoinFlightTest,
                         ::testing::Values(CoinCase{7, 1.5f, 7}, CoinCase{50, 1.5f, 20},
                                           CoinCase{0, 1.5f, 0}));

// Each pair of checks brackets the expected end: 5 x 0.41 = 2.05 s lies between 1.95 and 2.15 s,
// and 8 x 0.41 = 3.28 s between 3.2 and 3.4 s. For 1 s the quotient would round up to 3, so five
// acts as a lower bound.
TEST_F(ControllerTest, BalancePulseLoopsFollowTheDuration) {
    Object& holder = *balance->GetObject().Parent();
    // 1 s: five loops of 0.41 s; 3 s: ceil(3 / 0.4) = 8 loops.
    controller->onHardCurrencyAdded(nullptr, 5, 1.f, 1.f, {});
    Run(1.95f);
    EXPECT_TRUE(Platform::Tweens::IsTweening(holder));
    Run(0.2f);
    EXPECT_FALSE(Platform::Tweens::IsTweening(holder));
    controller->onHardCurrencyAdded(nullptr, 5, 3.f, 1.f, {});
    Run(3.2f);
    EXPECT_TRUE(Platform::Tweens::IsTweening(holder));
    Run(0.2f);
    EXPECT_FALSE(Platform::Tweens::IsTweening(holder));
}

} // namespace
} // namespace Morvane::Zandrel
