// The side panel on the real game screen: taps on its tab, its buttons and its banners, a virtual clock,
// rewarded ads from the local ad source, and a tournament that runs out.
#include "economy/tournament/TournamentController.h"
#include "game/Localization.h"
#include "game/records/Progression.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/Modal.h"
#include "popups/rewards/RewardDue.h"
#include "popups/rewards/RewardsFixture.h"
#include "popups/sidepanel/SideModal.h"
#include "screens/UIScreenGame.h"

namespace Morvane::Zandrel::Testing {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

class SidePanelTest : public RewardsFixture {
protected:
    void SetUp() override {
        dailyRewardDue_ = false;
        RewardsFixture::SetUp();
        ASSERT_TRUE(Game().sideModal);
    }

    static UIScreenGame& Game() {
        for (const auto& s : Controller().uiScreens)
            if (auto* game = dynamic_cast<UIScreenGame*>(s.Get())) return *game;
        throw std::runtime_error("no game screen");
    }
    Platform::Object& PanelObject() { return *Game().sideModal; }
    SideModal& Panel() { return *PanelObject().GetComponent<SideModal>(); }
    Platform::Object& PanelPart(std::string_view path) { return Named(PanelObject(), path); }
    std::string Timer(std::string_view item) {
        return PanelPart(std::string("Buttons/") + std::string(item) + "/Timer/Text")
            .GetComponent<Platform::UIText>()
            ->Text();
    }
    Modal& Banner() {
        for (const auto& m : Controller().modals)
            if (m && m->id == "topModal") return *m;
        throw std::runtime_error("no banner");
    }
    std::string BannerText() { return Banner().textField->Text(); }

    // Plays the next level from the main screen, as the player does.
    void PlayLevelFromMain() {
        Controller().Show("main");
        ASSERT_TRUE(Until([] { return Screen() == "main" && !Controller().IsAnimating(); }));
        Tap(Named(*MainScreenObject(), "LevelButton"));
        ASSERT_TRUE(Until([] { return Screen() == "game" && !Controller().IsAnimating(); }));
        Frames(2);
    }
    // To the game screen through the pack list: the main screen would offer the rewards itself. (A new
    // player's game starts on the game screen, with the first board.)
    void PlayLevel() {
        Controller().Show("categories");
        ASSERT_TRUE(Until([] { return Screen() == "categories" && !Controller().IsAnimating(); }));
        Gm().StartLevel(Gm().GameProgression().CurrentLevelID(), false, -1);
        Controller().Show("game");
        ASSERT_TRUE(Until([] { return Screen() == "game" && !Controller().IsAnimating(); }));
        Frames(2);
    }
    static std::string Screen() {
        const UIScreen* s = Controller().CurrentScreen();
        return s ? s->id : "";
    }
    // Runs the frames of `s` seconds and notes each banner that comes up.
    void Watch(float s) {
        const int frames = static_cast<int>(s / runner_->FrameSeconds()) + 1;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            const bool showing = Banner().isShowing;
            if (showing && (!bannerUp_ || BannerText() != lastBanner_)) banners_.push_back(BannerText());
            bannerUp_ = showing;
            lastBanner_ = showing ? BannerText() : "";
        }
    }
    static std::string Localised(std::string_view key) {
        return Gm().GameLocalization().getLocalizationEntry(key);
    }
    // Taps the tab unless the panel is open already, and waits for the slide.
    void Open() {
        if (!Panel().isShowing) Tap(PanelPart("Arrow"));
        Seconds(0.7f);
    }
    std::string CountdownTo(Platform::UtcTime at, bool wholeHours) {
        return SideModal::Countdown(std::chrono::duration_cast<seconds>(at - Now()), wholeHours);
    }
    // Nothing due for a while: the hourly puzzle, both rewards and (when on) the tournament lie ahead.
    void NothingDue() {
        Player& p = PlayerRecord();
        p.SetNextDailyRewardAt(Now() + hours(20));
        p.SetNextHourlyDailyRewardAt(Now() + minutes(40));
        p.SetNextHourlyPuzzleAt(Now() + minutes(10));
    }
    // A returning player with the tournaments switched on and one running.
    void WithTournament() {
        EndSession();
        Platform::Prefs::Instance().SetInt("Tournaments", 1);
        Platform::Prefs::Instance().Save();
        StartSession(Start + minutes(1));
        ASSERT_NE(Gm().TournamentInfo(), nullptr);
        Gm().TournamentInfo()->GetTournamentLeaderboard();
        ASSERT_TRUE(Gm().TournamentInfo()->isTournamentActive());
    }

    std::vector<std::string> banners_;
    bool bannerUp_ = false;
    std::string lastBanner_;
};

TEST(SideModalCountdownTest, HoursOnlyWhenThereAreAny) {
    struct Row {
        seconds span;
        bool wholeHours;
        const char* text;
    };
    const Row rows[] = {
        {minutes(59) + seconds(59), false, "59:59"},
        {hours(1), false, "01:00:00"},
        {minutes(25) + seconds(3), true, "25:03"},
        {hours(49) + minutes(5) + seconds(7), true, "49:05:07"},
        // The puzzle and reward timers show the hour of the day only.
        {hours(49) + minutes(5) + seconds(7), false, "01:05:07"},
        {seconds(-30), false, "00:00"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SideModal::Countdown(row.span, row.wholeHours), row.text) << row.span.count();
}

TEST(RewardDueTest, ADueTimeFurtherAheadThanItsPeriodMeansTheClockWentBack) {
    const Platform::UtcTime now{seconds(1'800'000'000)};
    struct Row {
        seconds dueIn;
        seconds period;
        bool due;
    };
    const Row rows[] = {
        {seconds(0), RewardDue::DailyPeriod, true},
        {seconds(-3600 * 24 * 400), RewardDue::DailyPeriod, true},
        {seconds(1), RewardDue::DailyPeriod, false},
        {RewardDue::DailyPeriod, RewardDue::DailyPeriod, false},
        {RewardDue::DailyPeriod + seconds(1), RewardDue::DailyPeriod, true},
        {minutes(59), RewardDue::HourlyPeriod, false},
        {hours(24 * 30), RewardDue::HourlyPeriod, true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RewardDue::Due(now + row.dueIn, now, row.period), row.due) << row.dueIn.count();
}

TEST_F(SidePanelTest, EachItemThatTurnsReadyRaisesOneBannerThatActsLikeItsButton) {
    WithTournament();
    TournamentController& tournament = *Gm().TournamentInfo();
    tournament.SetDateToFinish(Now() + minutes(45));
    NothingDue();
    PlayLevelFromMain();
    // The panel's checks run from the first showing of the game screen.
    ASSERT_TRUE(PanelObject().ActiveSelf());
    ASSERT_TRUE(Panel().updateCheck);
    Watch(1.f);
    EXPECT_TRUE(banners_.empty());
    EXPECT_EQ(Timer("Hourly"), CountdownTo(PlayerRecord().NextHourlyPuzzleAt(), false));
    EXPECT_EQ(Timer("Hourly").size(), 5u);
    EXPECT_FALSE(PanelPart("Arrow/Alert").ActiveSelf());
    Shot("sidepanel_closed");
    Open();
    Shot("sidepanel_open");
    // The reward counts down to the earlier of its two times.
    EXPECT_EQ(Timer("Reward"), CountdownTo(PlayerRecord().NextHourlyDailyRewardAt(), false));
    EXPECT_EQ(Timer("Tournament"), CountdownTo(tournament.DateToFinish(), true));
    EXPECT_FALSE(PanelPart("Buttons/Hourly/Button").GetComponent<Platform::Button>()->Interactable());

    // The hourly puzzle turns ready: one banner, the badge, the play text.
    Jump(minutes(10));
    Watch(2.f);
    ASSERT_EQ(banners_.size(), 1u);
    std::string hourlyText = Localised("txt_notification_hourly_title");
    hourlyText.replace(hourlyText.find("%s"), 2,
                       std::to_string(PlayerRecord().ActiveHourlyPuzzleIndex() + 1));
    EXPECT_EQ(banners_[0], hourlyText);
    EXPECT_TRUE(PanelPart("Arrow/Alert").ActiveSelf());
    EXPECT_EQ(Timer("Hourly"), Localised("txt_play_title"));
    Shot("sidepanel_banner");
    // Its tap starts the hourly puzzle on this screen; while it is played the puzzle is not ready.
    Tap(Named(Banner().GetObject(), "TapCapturer"));
    ASSERT_TRUE(Until([] { return Gm().IsCurrentLevelHourly(); }, 60));
    Watch(2.f);
    EXPECT_EQ(banners_.size(), 1u);
    EXPECT_FALSE(Panel().hourlyPuzzleReady);
    Open();
    EXPECT_FALSE(PanelPart("Buttons/Hourly").ActiveSelf());

    // The hourly reward.
    Jump(minutes(30));
    Watch(2.f);
    ASSERT_EQ(banners_.size(), 2u);
    EXPECT_EQ(banners_[1], Localised("txt_board_message_hourly_daily_reward_ready"));
    Open();
    Tap(PanelPart("Buttons/Reward/Button"));
    EXPECT_FALSE(Panel().isShowing);
    ASSERT_TRUE(Until([&] { return PopupOf("hourlyDailyReward").isShowing; }));
    Controller().HidePopup("hourlyDailyReward", true);

    // The tournament ends: one banner, the collect text, and the next start set half an hour later.
    Jump(minutes(6));
    Watch(2.f);
    ASSERT_EQ(banners_.size(), 3u);
    EXPECT_EQ(banners_[2], Localised("txt_notification_tournament_title"));
    EXPECT_EQ(Timer("Tournament"), Localised("txt_collect_title"));
    if (tournament.GetPlayerReward() <= 0) {
        EXPECT_NEAR(static_cast<double>((tournament.DateToStart() - Now()).count()), 1800.0, 3.0);
        // Once that start has come the panel starts the next tournament and counts down to its end.
        Jump(minutes(31));
        Watch(1.f);
        EXPECT_FALSE(tournament.isTournamentOver());
        EXPECT_FALSE(Panel().tournamentOverReady);
    }

    // The daily reward: its own message, and none of the others again.
    PlayerRecord().SetNextDailyRewardAt(Now() + seconds(3));
    PlayerRecord().SetNextHourlyDailyRewardAt(Now() + hours(1));
    Watch(1.f);
    Jump(seconds(5));
    Watch(6.f);
    ASSERT_EQ(banners_.size(), 4u);
    EXPECT_EQ(banners_[3], Localised("txt_board_message_daily_reward_ready"));
    Watch(6.f);
    EXPECT_EQ(banners_.size(), 4u);
}

TEST_F(SidePanelTest, WhatIsReadyAtTheFirstShowingRaisesNoBannerAndTheRewardWaitsForAnAd) {
    // Both rewards due before the panel ever showed: the daily one is offered, without a banner.
    PlayerRecord().SetNextHourlyPuzzleAt(Now() + hours(2));
    PlayerRecord().SetNextDailyRewardAt(Now() - seconds(5));
    PlayerRecord().SetNextHourlyDailyRewardAt(Now() - seconds(5));
    PlayLevel();
    Watch(1.f);
    EXPECT_TRUE(banners_.empty());
    EXPECT_TRUE(Panel().hourlyDailyRewardReady);
    EXPECT_TRUE(PanelPart("Arrow/Alert").ActiveSelf());
    Open();
    EXPECT_EQ(Timer("Reward"), Localised("txt_collect_title"));
    Tap(PanelPart("Buttons/Reward/Button"));
    EXPECT_FALSE(Panel().isShowing);
    ASSERT_TRUE(Until([&] { return PopupOf("dailyReward").isShowing; }));
    Seconds(0.5f);
    Tap(Named(Card("dailyReward"), "Body/OpenButton"));
    Seconds(2.f);
    Tap(Named(Card("dailyReward"), "Body/Buttons/ClaimButton"));
    ASSERT_TRUE(Until([&] { return Closed("dailyReward"); }, 100));
    // Claimed: the reward counts down to the hourly one, an hour away.
    Watch(1.f);
    EXPECT_FALSE(Panel().hourlyDailyRewardReady);
    EXPECT_EQ(Timer("Reward").substr(0, 3), "59:");
    EXPECT_TRUE(banners_.empty());
    EXPECT_FALSE(PanelPart("Arrow/Alert").ActiveSelf());

    // The hourly reward turns due: one banner. Then the ad is used up and none loads: the reward
    // button goes; when an ad is back while the same reward is due, no second banner.
    Jump(minutes(61));
    Watch(1.f);
    ASSERT_EQ(banners_.size(), 1u);
    sdk_->FailLoads(Platform::AdFormat::Rewarded, true);
    MobileAdsManager::Instance()->ShowRewardAd();
    ASSERT_TRUE(Until([&] { return static_cast<bool>(desk_->close); }, 60));
    std::exchange(desk_->close, {})(false);
    Watch(1.f);
    ASSERT_FALSE(MobileAdsManager::Instance()->RewardAdReady());
    EXPECT_FALSE(PanelPart("Buttons/Reward").ActiveSelf());
    sdk_->FailLoads(Platform::AdFormat::Rewarded, false);
    ASSERT_TRUE(Until([] { return MobileAdsManager::Instance()->RewardAdReady(); }, 60 * 20));
    Watch(1.f);
    EXPECT_TRUE(PanelPart("Buttons/Reward").ActiveSelf());
    EXPECT_EQ(banners_.size(), 1u);
}

TEST_F(SidePanelTest, TheTabOpensThePanelWhichClosesByItselfFiveSecondsAfterTheLastOpening) {
    NothingDue();
    PlayLevel();
    SideModal& panel = Panel();
    const float closedX = PanelObject().anchoredPosition.x;
    Open();
    EXPECT_TRUE(panel.isShowing);
    EXPECT_TRUE(PanelPart("Buttons").ActiveSelf());
    EXPECT_FLOAT_EQ(PanelObject().anchoredPosition.x, closedX + PanelPart("Buttons").Size().x);
    EXPECT_FLOAT_EQ(panel.arrow_icon->GetObject().localRotation, 180.f);
    // Closed by the tab and opened again before the first 5 s are over: open 5 s from the second opening.
    Seconds(3.f);
    Tap(PanelPart("Arrow"));
    EXPECT_FALSE(panel.isShowing);
    Seconds(0.7f);
    Open();
    Seconds(2.5f);
    EXPECT_TRUE(panel.isShowing);
    Seconds(2.f);
    EXPECT_FALSE(panel.isShowing);
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(PanelObject().anchoredPosition.x, closedX);
    EXPECT_FALSE(PanelPart("Buttons").ActiveSelf());
    EXPECT_FLOAT_EQ(panel.arrow_icon->GetObject().localRotation, 0.f);
    // A button that is not ready takes no tap.
    Open();
    Tap(PanelPart("Buttons/Hourly/Button"));
    EXPECT_EQ(Screen(), "game");
    EXPECT_FALSE(Gm().IsCurrentLevelHourly());
}

// A tap that lands on a button just as the panel closes by itself acts: the finger holds the panel, so
// the button is still under it when it lifts. A finger that slides off lets the panel close.
TEST_F(SidePanelTest, ATapOnAButtonAsThePanelClosesByItselfStillActs) {
    struct Row {
        float pressAfter; // seconds from the opening tap
        float held;
        bool slideOff;
    };
    const Row rows[] = {{4.9f, 0.3f, false}, {5.05f, 0.15f, false}, {5.05f, 0.15f, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pressAfter);
        NothingDue();
        PlayerRecord().SetNextHourlyPuzzleAt(Now() - minutes(1));
        if (Gm().IsCurrentLevelHourly()) Gm().StartNormalPuzzleFromGameScreen();
        PlayLevel();
        ASSERT_FALSE(Gm().IsCurrentLevelHourly());
        Tap(PanelPart("Arrow"));
        Seconds(row.pressAfter);
        const glm::vec2 at = Centre(PanelPart("Buttons/Hourly/Button"));
        runner_->PointerDown(at);
        Seconds(row.held);
        const glm::vec2 off = row.slideOff ? at + glm::vec2(0.f, 600.f) : at;
        if (row.slideOff) runner_->PointerMove(off);
        runner_->PointerUp(off);
        Seconds(0.7f);
        EXPECT_EQ(Gm().IsCurrentLevelHourly(), !row.slideOff);
        EXPECT_FALSE(Panel().isShowing);
        EXPECT_FALSE(PanelPart("Buttons").ActiveSelf());
    }
}

TEST_F(SidePanelTest, AClockSetBackOrFarAheadBreaksNothing) {
    WithTournament();
    NothingDue();
    PlayLevel();
    Watch(1.f);
    // A month back: the rewards, set for later, are offered at once; the puzzle waits as it was told.
    Jump(-std::chrono::duration_cast<seconds>(hours(24 * 30)));
    Watch(1.f);
    EXPECT_TRUE(Panel().hourlyDailyRewardReady);
    EXPECT_FALSE(Panel().hourlyPuzzleReady);
    EXPECT_EQ(Timer("Hourly"), CountdownTo(PlayerRecord().NextHourlyPuzzleAt(), false));
    Open();
    Tap(PanelPart("Buttons/Reward/Button"));
    ASSERT_TRUE(Until([&] { return PopupOf("dailyReward").isShowing; }));
    Controller().HidePopup("dailyReward", true);
    // A year ahead: everything is ready, the tournament is over, and the panel still answers.
    Jump(std::chrono::duration_cast<seconds>(hours(24 * 400)));
    Watch(2.f);
    EXPECT_TRUE(Panel().hourlyPuzzleReady);
    EXPECT_TRUE(Panel().hourlyDailyRewardReady);
    EXPECT_TRUE(Panel().tournamentOverReady || !Gm().TournamentInfo()->isTournamentOver());
    Open();
    EXPECT_TRUE(Panel().isShowing);
    Tap(PanelPart("Arrow"));
    EXPECT_FALSE(Panel().isShowing);
    EXPECT_FALSE(Logged("Exception"));
}

} // namespace
} // namespace Morvane::Zandrel::Testing
