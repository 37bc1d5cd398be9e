/*
 * Plans the local reminders, follows the notification switch and reports opened reminders. A setup
 * pass cancels what was planned, works out the fire times from the player record and the game's
 * table, and sends each reminder through NotificationsComposeLocalNotification, which first makes
 * sure its channel exists. Switching notifications on runs the full pass and joins the push
 * topics; switching them off undoes both. NotificationsInitialize has to run after the records are
 * loaded, or the switch is not connected and nothing is planned.
 */
#include "services/notifications/NotificationsManager.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Settings.h"
#include "platform/core/Guard.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/sdk/notifications/LocalNotifications.h"
#include "platform/sdk/push/PushMessaging.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/ServerManager.h"

#include <algorithm>
#include <exception>

namespace Morvane::Zandrel {

namespace {

using namespace std::chrono;
using Platform::UtcTime;

// Clock times are meant as the player's local time: the first pair is for tomorrow's first hourly
// puzzle, the second for the day and install reminders.
struct GameRow {
    const char* id;
    int nextDayHour, nextDayMinute, dailyHour, dailyMinute;
    std::array<float, 3> color;
};
// The times lie 30 minutes apart from game to game, for example 18:30, 18:00, 17:30 and 17:00 for
// the daily one, so two of these games do not remind at the same minute.
constexpr GameRow Rows[] = {
    {"zandrel", 12, 50, 18, 30, {0.f, 0.71f, 0.73f}},
    {"brinnow", 12, 20, 18, 0, {0.42f, 0.75f, 0.18f}},
    {"fennick", 11, 50, 17, 30, {0.76f, 0.21f, 1.f}},
    {"ostrel", 11, 20, 17, 0, {1.f, 0.72f, 0.11f}},
};
// An unknown game gets midnight for both times and white as its colour.
constexpr GameRow OtherGame{"", 0, 0, 0, 0, {1.f, 1.f, 1.f}};

// The returned reference stays valid, as it names either a table row or OtherGame, both of which
// live as long as the program.
const GameRow& Row() {
    const std::string id = Utilities::GetInternalGameIdentifier();
    for (const auto& row : Rows)
        if (id == row.id) return row;
    return OtherGame;
}

// Null until the records are loaded, so a non-null result means settings and player data can be
// read.
GameManager* Game() {
    if (!GameManager::Exists()) return nullptr;
    GameManager* gm = GameManager::Instance();
    return gm && gm->HasRecords() ? gm : nullptr;
}

void ReportException(const char* place, const char* message) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", place, message);
}

std::string Entry(const std::string& key) {
    return GameManager::LocalizedText(key);
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Characters outside the basic plane, which old systems cannot show.
std::string WithoutAstral(const std::string& text) {
    std::u16string wide = Platform::Text::ToU16(text);
    // In UTF-16 a character above U+FFFF is a pair of units from D800 to DFFF, so dropping these
    // units removes it whole. U+1F600 is D83D DE00 and goes; U+2600 is a single unit and stays.
    std::erase_if(wide, [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; });
    return Platform::Text::ToUtf8(wide);
}

sys_days UtcDate(UtcTime t) {
    return floor<days>(t);
}
// The result has the type UtcTime but holds a local clock reading. Compare it only with other
// local readings, such as those from ToLocal.
UtcTime LocalMidnight() {
    return floor<days>(Platform::Clock::Instance().LocalNow());
}
// At an offset of two hours, 23:30 UTC becomes 01:30 on the next day. The offset does not depend
// on the time passed in.
UtcTime ToLocal(UtcTime utc) {
    return utc + Platform::Clock::Instance().LocalOffset();
}

// Records are required as well as Firebase, because the topic names need the player's language.
bool PushAvailable() {
    return Game() && ServerManager::Exists() && ServerManager::Instance()->isFirebaseAvailable();
}

std::string Language() {
    GameManager* gm = Game();
    return gm ? gm->GameSettings().language : "en";
}

} // namespace

int NotificationsManager::NotificationsLocalGetHourNextDayHourly() {
    return Row().nextDayHour;
}
int NotificationsManager::NotificationsLocalGetMinuteNextDayHourly() {
    return Row().nextDayMinute;
}
int NotificationsManager::NotificationsLocalGetHourDaily() {
    return Row().dailyHour;
}
int NotificationsManager::NotificationsLocalGetMinuteDaily() {
    return Row().dailyMinute;
}
std::array<float, 3> NotificationsManager::NotificationsLocalGetColor() {
    return Row().color;
}

void NotificationsManager::NotificationsInitialize() {
    notificationsFirebaseEventsAttached = false;
    // Handles the reminder that started the game; the connection below covers those opened while
    // it runs.
    NotificationsCheckOpenLocalNotification();
    openedConnection_ = Platform::LocalNotifications::Instance().OnOpened.Connect(
        [](const Platform::LocalNotification&) { NotificationsCheckOpenLocalNotification(); });
    if (GameManager* gm = Game())
        switchConnection_ =
            gm->GameSettings().OnNotificationChanged.Connect(&NotificationsManager::onNotificationsChanged);
    // Start-up plans the day and install reminders only; hourly ones and push topics wait for a
    // full setup.
    NotificationsSetup(false, false);
}

void NotificationsManager::NotificationsSetup(bool setupAllNotifications, bool setupRemoteNotifications) {
    GameManager* gm = Game();
    // Only 0 means switched off. The remote flag has no effect unless the first one is set too.
    if (!gm || gm->GameSettings().notification == 0) return;
    NotificationsSetupLocalNotifications(setupAllNotifications);
    if (setupAllNotifications && setupRemoteNotifications && ServerManager::Exists())
        NotificationsPushNotificationsRegister();
}

void NotificationsManager::onNotificationsChanged(int enabled) {
    if (enabled == 1) {
        // The setting must already hold the new value here, because NotificationsSetup reads it
        // again and stops at 0.
        NotificationsSetup(true, true);
        return;
    }
    NotificationsCancelLocalNotifications();
    NotificationsPushNotificationsUnregister();
}

void NotificationsManager::NotificationsCancelLocalNotifications() {
    // A failure is reported and swallowed here, so a setup pass still goes on to plan the new
    // reminders.
    try {
        Platform::LocalNotifications::Instance().CancelAll();
    } catch (const std::exception& e) {
        ReportException("NotificationsCancelLocal", e.what());
    }
}

void NotificationsManager::NotificationsSetupLocalNotifications(bool setupAllLocal) {
    try {
        GameManager* gm = Game();
        Platform::Check(gm != nullptr, "no game records");
        if (AnalyticsManager::Exists())
            AnalyticsManager::Instance()->submitGameAnalyticsEventAsString("Notification", "Schedule",
                                                                           {"Local"});
        // Clearing first keeps repeated passes from piling up the same reminders. It also removes
        // the hourly ones, which a pass without setupAllLocal does not put back.
        NotificationsCancelLocalNotifications();
        const auto& data = gm->PlayerInfo().Data();
        const UtcTime now = Platform::Clock::Instance().UtcNow();
        // One variant is drawn per pass, so both hourly puzzle texts of that pass end in the same
        // words.
        const int v = Platform::Random::General().Range(0, 3);
        const std::string variant = Entry("txt_notification_1_days_" + std::to_string(v) + "_title");
        const std::string title = Entry("txt_notification_title");
        // For zandrel 18:30 becomes 1110 minutes, to be added to a midnight.
        const minutes dailyTime =
            hours(NotificationsLocalGetHourDaily()) + minutes(NotificationsLocalGetMinuteDaily());
        if (setupAllLocal)
            ScheduleHourlyReminders(data, now, gm->GameSettings().hourlyPuzzleGap, title, variant);
        ScheduleDayReminders(title, dailyTime);
        // MinDate stands for an unknown install date, from which no days can be counted.
        if (data.installDate != Utilities::MinDate()) ScheduleInstallReminders(data, now, title, dailyTime);
    } catch (const std::exception& e) {
        ReportException("NotificationsSetupLocal", e.what());
    }
}

// Decides in UTC whether a time is still to come today, but hands over local readings, which
// NotificationsComposeLocalNotification expects.
void NotificationsManager::ScheduleHourlyReminders(const PlayerData& data, UtcTime now, int hourlyPuzzleGap,
                                                   const std::string& title, const std::string& variant) {
    const sys_days today = UtcDate(now);
    const UtcTime puzzleAt = data.nextHourlyPuzzleAt;
    // Index 0, the first puzzle of a day, gets no reminder here; the last block covers it for
    // tomorrow. Index 2 is shown to the player as 3 but reported as "HourlyIndex2".
    if (UtcDate(puzzleAt) == today && now < puzzleAt &&
        Platform::Clock::Instance().LocalNow() < ToLocal(puzzleAt) && data.activeHourlyPuzzleIndex >= 1)
        NotificationsComposeLocalNotification(title,
                                              ReplaceAll(Entry("txt_notification_hourly_title"), "%s",
                                                         std::to_string(data.activeHourlyPuzzleIndex + 1)) +
                                                  " " + variant,
                                              "ZDRewardedPuzzleIntraReminder", ToLocal(puzzleAt),
                                              "HourlyIndex" + std::to_string(data.activeHourlyPuzzleIndex));
    const UtcTime rewardAt = data.nextHourlyDailyRewardAt;
    if (rewardAt > now && UtcDate(rewardAt) == today && data.sideModalTutorialCompleted) {
        const bool sameDay = UtcDate(puzzleAt) == UtcDate(rewardAt);
        const auto apart = abs(duration_cast<seconds>(puzzleAt - rewardAt)).count();
        // On the same day the reward needs more than the gap, in seconds, between it and the
        // puzzle, so that two reminders don't come close together. With a gap of 600 and a puzzle
        // at 14:00, a reward at 14:10 is left out and one at 14:11 is planned.
        if (!sameDay || apart > hourlyPuzzleGap)
            NotificationsComposeLocalNotification(title, Entry("txt_notification_hourly_reward_title"),
                                                  "ZDHourlyRewardReminder", ToLocal(rewardAt),
                                                  "HourlyRewardReminder");
    }
    // Does not depend on today's puzzles: for zandrel it is always tomorrow at 12:50 local time,
    // with 1 as the puzzle number.
    if (data.hourlyPuzzleTutorialCompleted)
        NotificationsComposeLocalNotification(
            title, ReplaceAll(Entry("txt_notification_hourly_title"), "%s", "1") + " " + variant,
            "ZDRewardedPuzzleNewReminder",
            LocalMidnight() + days(1) + hours(NotificationsLocalGetHourNextDayHourly()) +
                minutes(NotificationsLocalGetMinuteNextDayHourly()),
            "HourlyNewDay");
}

void NotificationsManager::ScheduleDayReminders(const std::string& title, minutes dailyTime) {
    struct DayRow {
        int n;
        const char* entry;
        const char* channel;
        const char* intent;
    };
    // Days count from the last local midnight, so 1 means tomorrow at the daily time. Since each
    // pass cancels and counts anew, a player who keeps coming back pushes these reminders ahead,
    // and the later ones fire only after a longer absence.
    static constexpr DayRow dayRows[] = {
        {1, "txt_notification_1_days_title", "ZDDailyReminder1Day", "1day"},
        {3, "txt_notification_3_days_title", "ZDDailyReminder3Days", "3days"},
        {7, "txt_notification_7_days_title", "ZDDailyReminder7Days", "7days"},
        {28, "txt_notification_15_days_title", "ZDDailyReminder28Days", "28days"},
        {30, "txt_notification_7_days_title", "ZDDailyReminder30Days", "30days"},
    };
    for (const auto& row : dayRows)
        NotificationsComposeLocalNotification(title, Entry(row.entry), row.channel,
                                              LocalMidnight() + days(row.n) + dailyTime, row.intent);
}

void NotificationsManager::ScheduleInstallReminders(const PlayerData& data, UtcTime now,
                                                    const std::string& title, minutes dailyTime) {
    struct InstallRow {
        int n;
        std::vector<int> avoid;
        const char* entry;
        const char* channel;
        const char* intent;
    };
    // The avoid list holds distances from today, not from the install. They keep an install
    // reminder off days that already have a day reminder, and each list also contains its own n,
    // so on the install day all three rows are dropped.
    const InstallRow installRows[] = {
        {7, {1, 3, 7}, "txt_notification_7_days_title", "ZDDailyReminder7Days", "7DaysSinceInstall"},
        {15, {1, 3, 7, 15}, "txt_notification_15_days_title", "ZDDailyReminder15Days", "15DaysSinceInstall"},
        {30,
         {1, 3, 7, 28, 30},
         "txt_notification_3_days_title",
         "ZDDailyReminder30Days",
         "30DaysSinceInstall"},
    };
    const sys_days today = UtcDate(now);
    for (const auto& row : installRows) {
        const sys_days due = UtcDate(data.installDate + days(row.n));
        // A day that is today or already past is not made up for.
        if (!(today < due)) continue;
        // Installed on the 1st, the 7-day row is due on the 8th. On the 5th that is 3 days ahead
        // and is skipped, because the 3-day reminder falls there; on the 4th it is 4 days ahead
        // and is planned.
        if (std::any_of(row.avoid.begin(), row.avoid.end(), [&](int k) { return due == today + days(k); }))
            continue;
        // The hour of the install is dropped: the calendar day is combined with the daily time.
        NotificationsComposeLocalNotification(title, Entry(row.entry), row.channel, UtcTime(due) + dailyTime,
                                              row.intent);
    }
}

void NotificationsManager::NotificationsComposeLocalNotification(const std::string& title,
                                                                 const std::string& body,
                                                                 const std::string& channel,
                                                                 Platform::UtcTime localFireTime,
                                                                 const std::string& callbackDataID) {
    // Caught per reminder, so one that fails does not stop the rest of the schedule.
    try {
        // API level 26 is Android 8.0; below it both texts lose their characters outside the basic
        // plane.
        const bool old = Utilities::GetSDKLevelUsingTulvex() < 26;
        Platform::LocalNotification n;
        n.title = old ? WithoutAstral(title) : title;
        n.text = old ? WithoutAstral(body) : body;
        n.smallIcon = "notification_icon";
        n.largeIcon = "notification_icon_large";
        n.group = Utilities::GetInternalGameIdentifier();
        // Comes back through the launch intent and becomes the value of the "Open" event, so
        // renaming an intent changes what analytics receives.
        n.intentData = callbackDataID;
        n.channelId = channel;
        n.bigTextStyle = true;
        n.number = 1;
        n.autoCancel = false;
        n.groupSummary = true;
        n.groupAlertAll = true;
        n.repeatIntervalSeconds = 0; // every reminder fires once
        const auto color = NotificationsLocalGetColor();
        std::copy(color.begin(), color.end(), n.color);
        // Must come before Send: from Android 8.0 on, a notification whose channel does not exist
        // is not shown.
        NotificationsCreateAndroidChannel(channel);
        Platform::LocalNotifications::Instance().Send(std::move(n), localFireTime);
    } catch (const std::exception& e) {
        ReportException("NotificationsComposeLocal", e.what());
    }
}

void NotificationsManager::NotificationsCreateAndroidChannel(const std::string& channelID) {
    try {
        auto& local = Platform::LocalNotifications::Instance();
        // A known channel is left alone. Android keeps the importance a channel was created with,
        // so a change to the values below does not reach devices that already have it.
        for (const auto& c : local.Channels())
            if (c.id == channelID) return;
        Platform::NotificationChannel fresh;
        fresh.id = channelID;
        // The id doubles as the name the player sees in the system settings.
        fresh.name = channelID;
        fresh.description = "Generic notifications";
        fresh.importanceHigh = true;
        fresh.canBypassDnd = false;
        fresh.canShowBadge = true;
        fresh.enableLights = true;
        fresh.enableVibration = true; // with the system's own pattern
        fresh.lockScreenPublic = true;
        local.RegisterChannel(fresh);
    } catch (const std::exception& e) {
        ReportException("NotificationsCreateAndroidChannel", e.what());
    }
}

void NotificationsManager::NotificationsCheckOpenLocalNotification() {
    try {
        const auto intent = Platform::LocalNotifications::Instance().LaunchIntent();
        if (!intent) return;
        // The same launch intent can be read more than once, at start-up and again on a click, so
        // its id is remembered and reported once. The list lives in memory and starts empty in a
        // new process.
        if (std::find(listOfProcessedNotifications.begin(), listOfProcessedNotifications.end(), intent->id) !=
            listOfProcessedNotifications.end())
            return;
        listOfProcessedNotifications.push_back(intent->id);
        if (AnalyticsManager::Exists())
            AnalyticsManager::Instance()->submitAnalyticsEventAsString("Notification", "Open",
                                                                       {intent->intentData});
    } catch (const std::exception& e) {
        ReportException("NotificationsCheckOpen", e.what());
    }
}

void NotificationsManager::NotificationsPushNotificationsRegister() {
    if (!PushAvailable()) return;
    // Set before attaching, so that NotificationsPushNotificationsUnregister still detaches if
    // something below throws halfway.
    notificationsFirebaseEventsAttached = true;
    try {
        auto& push = Platform::PushMessaging::Instance();
        push.AttachCallbacks({&NotificationsManager::NotificationsPushNotificationsOnMessageReceived,
                              &NotificationsManager::NotificationsPushNotificationsOnTokenReceived});
        // For Spanish the topics are "notifications_android_es" and "notifications_all_es".
        push.Subscribe("notifications_android_" + Language());
        push.Subscribe("notifications_all_" + Language());
    } catch (const std::exception& e) {
        ReportException("NotificationsPushRegister", e.what());
    }
}

void NotificationsManager::NotificationsPushNotificationsUnregister() {
    if (!PushAvailable()) return;
    try {
        auto& push = Platform::PushMessaging::Instance();
        // The flag covers this run only, whereas topic subscriptions outlast the process. The
        // topics are therefore left even when no callbacks were attached.
        if (notificationsFirebaseEventsAttached) {
            push.DetachCallbacks();
            notificationsFirebaseEventsAttached = false;
        }
        push.Unsubscribe("notifications_android_" + Language());
        push.Unsubscribe("notifications_all_" + Language());
    } catch (const std::exception& e) {
        ReportException("NotificationsPushUnregister", e.what());
    }
}

// Neither is read: pushed messages only reach the system tray, and a token is a credential.
void NotificationsManager::NotificationsPushNotificationsOnMessageReceived() {
    GameManager::debugEvents("Received Message");
}

void NotificationsManager::NotificationsPushNotificationsOnTokenReceived(const std::string&) {
    GameManager::debugEvents("Received Registration Token: ");
}

// Clears the static state, so ids remembered in one test do not silence reports in the next.
// Reminders already planned and push callbacks already attached are not touched.
void NotificationsManager::ResetForTesting() {
    listOfProcessedNotifications.clear();
    notificationsFirebaseEventsAttached = false;
    switchConnection_.Disconnect();
    openedConnection_.Disconnect();
}

} // namespace Morvane::Zandrel
