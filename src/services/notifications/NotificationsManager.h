#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Events.h"

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace Morvane::Zandrel {

struct PlayerData;

// Keeps the local reminders scheduled (rebuilt from the player record at start-up, at every pause and when
// notifications are switched on; cancelled when they are switched off), registers the two push topics
// of the player's language and reports a reminder that opened the game. Static, main thread only.
class NotificationsManager {
public:
    static void NotificationsInitialize();
    static void NotificationsSetup(bool setupAllNotifications, bool setupRemoteNotifications);
    // Reports the reminder the game was opened from; after NotificationsInitialize also each later one
    // the player clicks while the game runs.
    static void NotificationsCheckOpenLocalNotification();

    // The per-game table of reminder times and colours, by the running game's package.
    static int NotificationsLocalGetHourNextDayHourly();
    static int NotificationsLocalGetMinuteNextDayHourly();
    static int NotificationsLocalGetHourDaily();
    static int NotificationsLocalGetMinuteDaily();
    static std::array<float, 3> NotificationsLocalGetColor();

    static void ResetForTesting();

    static inline std::vector<int> listOfProcessedNotifications;
    static inline bool notificationsFirebaseEventsAttached = false;

private:
    static void onNotificationsChanged(int enabled);
    static void NotificationsSetupLocalNotifications(bool setupAllLocal);
    static void NotificationsCancelLocalNotifications();
    // The parts of the schedule: today's hourly puzzle and hourly reward and tomorrow's first puzzle;
    // the fixed days from tonight; the days counted from the install.
    static void ScheduleHourlyReminders(const PlayerData& data, Platform::UtcTime now, int hourlyPuzzleGap,
                                        const std::string& title, const std::string& variant);
    static void ScheduleDayReminders(const std::string& title, std::chrono::minutes dailyTime);
    static void ScheduleInstallReminders(const PlayerData& data, Platform::UtcTime now,
                                         const std::string& title, std::chrono::minutes dailyTime);
    static void NotificationsComposeLocalNotification(const std::string& title, const std::string& body,
                                                      const std::string& channel,
                                                      Platform::UtcTime localFireTime,
                                                      const std::string& callbackDataID);
    static void NotificationsCreateAndroidChannel(const std::string& channelID);
    static void NotificationsPushNotificationsRegister();
    static void NotificationsPushNotificationsUnregister();
    static void NotificationsPushNotificationsOnMessageReceived();
    static void NotificationsPushNotificationsOnTokenReceived(const std::string& token);
    static inline Platform::ScopedConnection switchConnection_;
    static inline Platform::ScopedConnection openedConnection_;
};

} // namespace Morvane::Zandrel
