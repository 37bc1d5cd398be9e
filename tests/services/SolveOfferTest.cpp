// The game screen's rewarded solve in the real main scene: the solve starts only after its video paid,
// and the solve video of the retry popup's button ("solvePopup") starts it too.
#include "popups/rewards/RewardsFixture.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/Pack.h"
#include "screens/UIScreenGame.h"

namespace Morvane::Zandrel {
namespace {

class SolveOfferTest : public Testing::RewardsFixture {
protected:
    SolveOfferTest() { dailyRewardDue_ = false; }
    UIScreenGame& Game() {
        for (const auto& s : Controller().uiScreens)
            if (s && s->id == "game") return *dynamic_cast<UIScreenGame*>(s.Get());
        throw std::runtime_error("no game screen");
    }
    // A board of several words on the game screen.
    void Play() {
        for (const Pack* pack : Gm().ProgressionPacks())
            for (const Level& level : pack->GetLevels()) {
                Gm().StartLevel(level.LevelID(), false, -1);
                if (Gm().ActiveBoardState() && Gm().ActiveBoardState()->words.size() > 1) {
                    Controller().Show("game", true);
                    Seconds(1.5f);
                    return;
                }
            }
        FAIL() << "no board of several words";
    }
};

TEST_F(SolveOfferTest, TheSolveStartsOnlyAfterItsVideoWasWatchedToTheEnd) {
    Play();
    ASSERT_FALSE(Game().IsSolveActive());
    for (bool watchedOut : {false, true}) {
        SCOPED_TRACE(watchedOut);
        ASSERT_TRUE(Until([] { return MobileAdsManager::Instance()->RewardAdReady(); }, 100));
        Game().OnSolveClicked();
        ASSERT_TRUE(Until([&] { return static_cast<bool>(desk_->close); }, 60));
        std::exchange(desk_->close, {})(watchedOut);
        Frames(3);
        EXPECT_EQ(Game().IsSolveActive(), watchedOut);
    }
    EXPECT_TRUE(Logged("solveButton"));
}

TEST_F(SolveOfferTest, TheSolvePopupsVideoStartsTheSolve) {
    Play();
    VideoAdsButton::OnSolve();
    EXPECT_TRUE(Game().IsSolveActive());
}

// The retry popup's solve and the free-hint popup's watch button are video buttons: a video closed early
// pays nothing, one watched out solves the board or adds one hint and closes the popup.
TEST_F(SolveOfferTest, ThePopupsVideoButtonsPayOnlyWhenTheVideoIsWatchedOut) {
    Play();
    const int hints = PlayerRecord().CurrentHints();
    for (const char* popup : {"retry", "freeHint"}) {
        for (bool watchedOut : {false, true}) {
            SCOPED_TRACE(std::string(popup) + (watchedOut ? " watched" : " closed early"));
            ASSERT_TRUE(Until([] { return MobileAdsManager::Instance()->RewardAdReady(); }, 100));
            Open(popup);
            Platform::Object& button =
                Named(Card(popup), popup == std::string("retry") ? "Buttons/SolveButton" : "WatchButton");
            ASSERT_TRUE(Until([&] { return button.ActiveInHierarchy(); }, 10));
            Tap(button);
            ASSERT_TRUE(Until([&] { return static_cast<bool>(desk_->close); }, 60));
            std::exchange(desk_->close, {})(watchedOut);
            Frames(3);
            if (popup == std::string("retry"))
                EXPECT_EQ(Game().IsSolveActive(), watchedOut);
            else
                EXPECT_EQ(PlayerRecord().CurrentHints(), hints + (watchedOut ? 1 : 0));
            // A video that paid closes the card that offered it; one closed early leaves it open.
            EXPECT_EQ(Until([&] { return Closed(popup); }, 60), watchedOut);
            Controller().HidePopup(popup, true);
            Frames(2);
        }
    }
}

} // namespace
} // namespace Morvane::Zandrel
