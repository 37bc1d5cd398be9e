/*
 * Checks which reminders NotificationsManager leaves pending, when they fire, and which push
 * topics it registers. The fixture fixes the clock and installs its own reminder store; tests
 * change settings, player records or the time, call NotificationsSetup to rebuild the schedule,
 * and find reminders by their intentData. The derived fixture adds a desktop that shows reminders
 * and returns clicks, and follows a click to the launch intent and the analytics line. Clock,
 * reminder store and push messaging are shared by the process, so SetUp prepares clock and store
 * before the GameManager exists.
 */
#include "services/notifications/NotificationsManager.h"

#include "game/GameFixture.h"
#include "game/GameManager.h"
#include "game/records/Player.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Resources.h"
#include "platform/sdk/notifications/LocalNotifications.h"
#include "platform/sdk/push/PushMessaging.h"
#include "services/analytics/ServerManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace Morvane::Zandrel::Testing {

namespace {

class NotificationsManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        // An error left by an earlier test must be gone before the new GameManager starts.
        GameManager::ClearFatalErrorForTesting();
        // 10:00 local on a fixed day, one hour east of UTC.
        Platform::Clock::Instance().SetLocalOffsetForTesting(std::chrono::hours(1));
        Platform::Clock::Instance().SetVirtualUtc(
            Platform::UtcTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 10)) +
            std::chrono::hours(9));
        // Without a notifier the reminders are only kept and written to the file;
        // ClickedReminderTest puts a desktop in this place. The store lives in the test's data
        // folder, which lets a test read the file back.
        Platform::LocalNotifications::SetInstanceForTesting(std::make_unique<Platform::LocalNotifications>(
            Platform::DataFolder::PlatformDir() / "notifications.json", nullptr));
        gm_ = &engine_->Canvas().CreateChild("GameManager").AddComponent<GameManager>();
        // The records are there only after a frame has run, and the tests use them straight away.
        engine_->Frame(1.f / 60.f);
        ASSERT_TRUE(gm_->HasRecords());
    }
    void TearDown() override {
        // The manager keeps static state, such as whether the push callbacks are attached, which
        // would otherwise carry over into the next test.
        NotificationsManager::ResetForTesting();
        Platform::PushMessaging::Instance().ResetForTesting();
        Platform::LocalNotifications::SetInstanceForTesting(nullptr);
        GameFixture::TearDown();
    }
    // Keeps the order of the pending list, so comparing with a whole vector also checks the order.
    std::vector<std::string> Intents() const {
        std::vector<std::string> out;
        for (const auto& n : Platform::LocalNotifications::Instance().Pending())
            out.push_back(n.intentData);
        return out;
    }
    bool Has(const std::string& intent) const {
        const auto intents = Intents();
        return std::find(intents.begin(), intents.end(), intent) != intents.end();
    }
    // The result points into the pending list, so use it before the next rebuild. Null means that
    // no reminder with this intent is pending.
    const Platform::LocalNotification* Find(const std::string& intent) const {
        for (const auto& n : Platform::LocalNotifications::Instance().Pending())
            if (n.intentData == intent) return &n;
        return nullptr;
    }
    // The same instant SetUp gives the clock, 09:00 UTC or 10:00 local. Change both together, as
    // expected fire times are counted from here.
    static Platform::UtcTime Start() {
        return Platform::UtcTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 10)) +
               std::chrono::hours(9);
    }
    // The analytics suite has come up, so push topics may be registered.
    void SuiteAvailable() {
        // The fields are set directly, so no dependency check has to run and no frame has to pass.
        auto& server = engine_->Canvas().CreateChild("Server").AddComponent<ServerManager>();
        server.initializated = true;
        server.dependencyStatus = Platform::SuiteStatus::Available;
    }
    GameManager* gm_ = nullptr;
};

} // namespace

TEST_F(NotificationsManagerTest, ANewPlayersStartSchedulesTheFiveDayRemindersAndTheSwitchCancelsAndRebuilds) {
    NotificationsManager::NotificationsInitialize();
    EXPECT_EQ(Intents(), (std::vector<std::string>{"1day", "3days", "7days", "28days", "30days"}));
    // Refers to an entry of the pending list, so it is only read before the switch further down
    // empties that list.
    const auto& first = Platform::LocalNotifications::Instance().Pending().front();
    // Tomorrow 18:30 local is 17:30 UTC.
    EXPECT_EQ(first.fireTime, Platform::UtcTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 11)) +
                                  std::chrono::hours(17) + std::chrono::minutes(30));
    EXPECT_EQ(first.group, "zandrel");
    EXPECT_EQ(first.number, 1);
    EXPECT_FALSE(first.autoCancel);
    EXPECT_EQ(first.repeatIntervalSeconds, 0);
    EXPECT_EQ(Platform::LocalNotifications::Instance().Channels().size(), 5u);
    // A schedule read back from its file keeps how each reminder and channel is shown.
    const Platform::LocalNotifications reread(Platform::DataFolder::PlatformDir() / "notifications.json",
                                              nullptr);
    ASSERT_FALSE(reread.Pending().empty());
    EXPECT_TRUE(reread.Pending().front().groupSummary);
    EXPECT_TRUE(reread.Channels().front().importanceHigh);
    EXPECT_FALSE(reread.Channels().front().canBypassDnd);

    // The setter reaches the manager because NotificationsInitialize has started listening to the
    // switch. No setup call is needed here: 0 clears the schedule and 1 builds it again.
    gm_->GameSettings().SetNotification(0);
    EXPECT_TRUE(Intents().empty());
    gm_->GameSettings().SetNotification(1);
    // The rebuild may add other reminders to the five from the start, so the count is given as a
    // range.
    EXPECT_GE(Intents().size(), 5u);
    EXPECT_LE(Intents().size(), 8u);
}

TEST_F(NotificationsManagerTest, WithNotificationsSwitchedOffNothingIsScheduled) {
    // Writes the field without going through the setter, so it is the setup itself that has to
    // respect the switch.
    gm_->GameSettings().notification = 0;
    NotificationsManager::NotificationsSetup(true, true);
    EXPECT_TRUE(Intents().empty());
}

TEST_F(NotificationsManagerTest, SameDayHourlyRemindersNeedTheirIndexTheirDateAndEnoughGap) {
    using namespace std::chrono;
    // Both times are offsets from the current time; a negative one is already due.
    struct Case {
        const char* name;
        minutes puzzleIn, rewardIn;
        int index;
        bool sidePanelDone;
        bool puzzleReminder, rewardReminder;
    };
    // Traced from 10:00 local: in the first case the puzzle is due at 10:50 and the reward at
    // 10:30, only 20 minutes apart, so the reward reminder gives way. In the second the puzzle is
    // due at 12:00, 90 minutes after the reward, and both stay. Sixteen hours lead to 02:00 the
    // next day, so that puzzle gets no same-day reminder. Index 0 gets none either, however far
    // off the puzzle is.
    const Case cases[] = {
        {"reward 20 minutes before the puzzle", minutes(50), minutes(30), 2, true, true, false},
        {"reward well before the puzzle", minutes(120), minutes(30), 2, true, true, true},
        {"the day's first puzzle", minutes(120), minutes(30), 0, true, false, true},
        {"puzzle due tomorrow", hours(16), minutes(30), 2, true, false, true},
        {"puzzle already due", minutes(-90), minutes(30), 2, true, false, true},
        {"side panel not shown yet", minutes(120), minutes(30), 2, false, true, false},
    };
    gm_->GameSettings().hourlyPuzzleGap = 3600;
    Player& player = gm_->PlayerInfo();
    // Holds for all the cases, so the differences between them come from index, times and side
    // panel alone.
    player.SetHourlyPuzzleTutorialCompleted(true);
    for (const Case& c : cases) {
        const auto now = Platform::Clock::Instance().UtcNow();
        player.SetSideModalTutorialCompleted(c.sidePanelDone);
        player.SetNextHourlyPuzzleAt(now + c.puzzleIn);
        player.SetActiveHourlyPuzzleIndex(c.index);
        player.SetNextHourlyDailyRewardAt(now + c.rewardIn);
        // Comes after all four records are set, because the schedule is built from them.
        NotificationsManager::NotificationsSetup(true, false);
        EXPECT_EQ(Has("HourlyIndex" + std::to_string(c.index)), c.puzzleReminder) << c.name;
        EXPECT_EQ(Has("HourlyRewardReminder"), c.rewardReminder) << c.name;
        EXPECT_TRUE(Has("HourlyNewDay")) << c.name;
        // Six rebuilds in a row stay within this bound, so each one replaces the previous schedule
        // instead of adding to it.
        EXPECT_LE(Intents().size(), 11u) << c.name;
    }
    // The puzzle reminder fires when the puzzle is due, on the local clock.
    player.SetNextHourlyPuzzleAt(Start() + hours(2));
    player.SetActiveHourlyPuzzleIndex(1);
    NotificationsManager::NotificationsSetup(true, false);
    // Stops the test here if the reminder is missing, since the next line follows the pointer.
    ASSERT_TRUE(Find("HourlyIndex1"));
    EXPECT_EQ(Find("HourlyIndex1")->fireTime, Start() + hours(2));
}

TEST_F(NotificationsManagerTest, SinceInstallRemindersSkipTheDatesADayReminderAlreadyCovers) {
    using namespace std::chrono;
    // A date D(N) is N days after the install. It gets a reminder when it lies ahead and no day
    // reminder falls on it. Four days in, D(7) is three days off, where the 3days reminder already
    // stands, so it is left out; D(15) is 11 and D(30) 26 days off, and both stay. On the install
    // day none of the three is set, not even D(15).
    struct Case {
        int daysSinceInstall;
        bool seven, fifteen, thirty;
    };
    // Installed on the fixture's day; T is the day of the rebuild.
    const Case cases[] = {
        {0, false, false, false}, // installed today: every date is T + N
        {4, false, true, true},   // D(7) = T+3
        {5, true, true, true},    // D(7) = T+2
        {6, false, true, true},   // D(7) = T+1
        {8, false, false, true},  // D(15) = T+7, D(30) = T+22; D(7) is past
        {15, false, false, true}, // D(15) = today, D(30) = T+15
        {30, false, false, false},
    };
    for (const Case& c : cases) {
        // Only the clock moves. The install date stays at the fixture's day, so the same rebuild
        // gives a different result each round.
        Platform::Clock::Instance().SetVirtualUtc(Start() + days(c.daysSinceInstall));
        NotificationsManager::NotificationsSetup(false, false);
        EXPECT_EQ(Has("7DaysSinceInstall"), c.seven) << c.daysSinceInstall << " days";
        EXPECT_EQ(Has("15DaysSinceInstall"), c.fifteen) << c.daysSinceInstall << " days";
        EXPECT_EQ(Has("30DaysSinceInstall"), c.thirty) << c.daysSinceInstall << " days";
    }
    // Installed five days ago: the seven-day reminder comes in two days at 18:30 local (17:30 UTC).
    Platform::Clock::Instance().SetVirtualUtc(Start() + days(5));
    NotificationsManager::NotificationsSetup(false, false);
    ASSERT_TRUE(Find("7DaysSinceInstall"));
    // The install on 10 March plus seven days gives 17 March; the clock stands at 15 March.
    EXPECT_EQ(Find("7DaysSinceInstall")->fireTime,
              Platform::UtcTime(sys_days(year(2026) / 3 / 17)) + hours(17) + minutes(30));
    EXPECT_EQ(Find("7DaysSinceInstall")->channelId, "ZDDailyReminder7Days");
}

TEST_F(NotificationsManagerTest, PushTopicsFollowTheLanguageAndWaitForTheSuite) {
    NotificationsManager::NotificationsInitialize(); // listens to the switch from here
    auto& push = Platform::PushMessaging::Instance();
    NotificationsManager::NotificationsSetup(true, true);
    EXPECT_TRUE(push.Topics().empty()) << "registered before the suite came up";
    // The flag has to stay false after the early attempt, so that the setup can still attach once
    // the suite is available.
    EXPECT_FALSE(NotificationsManager::notificationsFirebaseEventsAttached);

    SuiteAvailable();
    NotificationsManager::NotificationsSetup(true, true);
    EXPECT_TRUE(push.CallbacksAttached());
    gm_->GameSettings().language = "de";
    NotificationsManager::NotificationsSetup(true, true);
    // Changing the language adds its two topics and leaves the English pair from the previous
    // setup registered.
    EXPECT_EQ(push.Topics(), (std::set<std::string>{"notifications_all_de", "notifications_all_en",
                                                    "notifications_android_de", "notifications_android_en"}));
    // What arrives is not read; a token in particular goes nowhere.
    push.DeliverMessage();
    push.DeliverToken("token-1234");

    // The language is still de, so switching off removes the two de topics and detaches the
    // callbacks, while the English pair stays.
    gm_->GameSettings().SetNotification(0);
    EXPECT_FALSE(push.CallbacksAttached());
    EXPECT_EQ(push.Topics(), (std::set<std::string>{"notifications_all_en", "notifications_android_en"}))
        << "only the current language's topics are left";
    EXPECT_TRUE(Intents().empty());
}

} // namespace Morvane::Zandrel::Testing

namespace Morvane::Zandrel::Testing {

namespace {

// The desktop as the player sees it: what was shown, and clicks on it.
struct ClickableDesktop : Platform::DesktopNotifier {
    std::vector<Platform::LocalNotification> shown;
    // Ids of clicked reminders. TakeClicked empties the list, so each click is handed out once.
    std::vector<int> clicks;
    bool Show(const Platform::LocalNotification& n) override {
        shown.push_back(n);
        return true;
    }
    std::vector<int> TakeClicked() override { return std::exchange(clicks, {}); }
};

class ClickedReminderTest : public NotificationsManagerTest {
protected:
    void SetUp() override {
        NotificationsManagerTest::SetUp();
        desktop_ = std::make_shared<ClickableDesktop>();
        // Replaces the store the base fixture installed without a notifier, on the same file, so
        // it has to follow the base SetUp.
        Platform::LocalNotifications::SetInstanceForTesting(std::make_unique<Platform::LocalNotifications>(
            Platform::DataFolder::PlatformDir() / "notifications.json", desktop_));
    }
    // A day and a half on: the one-day reminder has fallen due and shows; the player clicks it.
    void ClickTheOneDayReminder() {
        auto& reminders = Platform::LocalNotifications::Instance();
        // 36 hours after 10:00 is 22:00 local on the next day, past the 18:30 at which the one-day
        // reminder fires but well before the three-day one.
        const auto later = Start() + std::chrono::hours(36);
        // The first tick shows the reminder, which gives the test an id to click, and the second
        // collects the click. Both use the same time, so nothing further falls due in between.
        reminders.Tick(later);
        // A failed ASSERT leaves only this helper, not the test. No click is made then, so the
        // caller sees zero raises and fails on that count.
        ASSERT_FALSE(desktop_->shown.empty());
        ASSERT_EQ(desktop_->shown.front().intentData, "1day");
        desktop_->clicks.push_back(desktop_->shown.front().id);
        reminders.Tick(later);
    }
    // Looks for three words instead of a full line, so a report from whichever service counts.
    // That is why the test asks for at least one line and not exactly one.
    int Opens(const std::vector<std::string>& lines) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("Notification") != std::string::npos && l.find("Open") != std::string::npos &&
                   l.find("1day") != std::string::npos;
        }));
    }
    // Clicks the reminder; how often the game was raised for it.
    int ClickAndCountRaises() {
        int raised = 0;
        // Connected before the click, as the event is raised during the second tick.
        const auto raise = Platform::LocalNotifications::Instance().OnOpened.Connect(
            [&](const Platform::LocalNotification&) { ++raised; });
        ClickTheOneDayReminder();
        return raised;
    }
    std::shared_ptr<ClickableDesktop> desktop_;
};

} // namespace

TEST_F(ClickedReminderTest, AClickOnAShownReminderIsTheLaunchIntentAndIsReportedOnce) {
    NotificationsManager::NotificationsInitialize();
    // Throws away the lines written during start-up, so that only those caused by the click are
    // counted.
    record_->Take();
    EXPECT_EQ(ClickAndCountRaises(), 1);
    ASSERT_TRUE(Platform::LocalNotifications::Instance().LaunchIntent());
    EXPECT_EQ(Platform::LocalNotifications::Instance().LaunchIntent()->intentData, "1day");
    EXPECT_GE(Opens(record_->Take()), 1);
    // The same reminder is reported once in a run, even when the check runs again.
    NotificationsManager::NotificationsCheckOpenLocalNotification();
    EXPECT_EQ(Opens(record_->Take()), 0);
}

TEST_F(ClickedReminderTest, WithNotificationsOffAtTheStartAClickRaisesTheGameButIsNotReported) {
    gm_->GameSettings().notification = 1;
    // The setup alone makes the reminder pending, so it can still be shown and clicked. OnOpened
    // reaches the test's own listener, but without NotificationsInitialize no open is reported to
    // analytics.
    NotificationsManager::NotificationsSetup(true, true); // scheduled at a pause, never initialised
    record_->Take();
    EXPECT_EQ(ClickAndCountRaises(), 1);
    EXPECT_EQ(Opens(record_->Take()), 0);
}

} // namespace Morvane::Zandrel::Testing
