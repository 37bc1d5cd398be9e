#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Events.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Morvane::Platform {

// How a phone treats a channel's reminders; kept with the channel for a platform that has channels.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool importanceHigh = false;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    bool lockScreenPublic = false;
};

// One reminder as the game hands it over. The fire time is a local wall-clock time (seconds since the
// epoch in the local zone); it is kept as the UTC instant it stands for.
struct LocalNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string group;
    std::string intentData;
    float color[3] = {1.f, 1.f, 1.f};
    UtcTime fireTime{}; // UTC
    // As a phone shows it: long text unfolded, the badge count, whether a tap dismisses it, and its place
    // in the app's group; 0 seconds means it fires once.
    bool bigTextStyle = false;
    int number = 0;
    bool autoCancel = true;
    bool groupSummary = false;
    bool groupAlertAll = false;
    int repeatIntervalSeconds = 0;
};

// Shows a reminder on the desktop; false when it could not be handed over.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    virtual bool Show(const LocalNotification& notification) = 0;
    // The ids of shown reminders the player has clicked since the last call, oldest first.
    virtual std::vector<int> TakeClicked() { return {}; }
};

// The desktop's notification service on the session bus (org.freedesktop.Notifications). Without a bus
// nothing is shown and nothing waits. Each reminder carries a default action, so clicking it is heard.
class DbusNotifier : public DesktopNotifier {
public:
    DbusNotifier();
    ~DbusNotifier() override;
    bool Show(const LocalNotification& notification) override;
    std::vector<int> TakeClicked() override;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

// The schedule and channels of local reminders, kept in a file (platform/notifications.json). A reminder
// that has fallen due is shown once through the desktop notifier while the game runs, and dropped.
class LocalNotifications {
public:
    LocalNotifications(std::filesystem::path file, std::shared_ptr<DesktopNotifier> notifier);
    // The data folder's platform/notifications.json, shown over the session bus.
    static LocalNotifications& Instance();
    static void SetInstanceForTesting(std::unique_ptr<LocalNotifications> instance);

    void CancelAll();
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    void RegisterChannel(const NotificationChannel& channel);
    // Takes a local wall-clock fire time; returns the reminder's id.
    int Send(LocalNotification notification, UtcTime localFireTime);
    const std::vector<LocalNotification>& Pending() const { return pending_; }
    // Shows and drops every reminder due at `utcNow`; returns how many were due.
    int ShowDue(UtcTime utcNow);
    // Shows what is due, then hears the clicks on shown reminders: each click makes that reminder the
    // one the game was opened from and is announced on OnOpened. The host calls it about once a second.
    void Tick(UtcTime utcNow);
    // Shows a one-off message through the desktop's notifications, outside the schedule; false when none
    // could be shown.
    bool ShowNow(const std::string& title, const std::string& text);
    // The reminder the game was last opened from; none until the player clicks one.
    std::optional<LocalNotification> LaunchIntent() const { return opened_; }
    Event<const LocalNotification&> OnOpened;

private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    std::shared_ptr<DesktopNotifier> notifier_;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> pending_;
    // Shown during this run, so that a click can be traced back to its reminder.
    std::vector<LocalNotification> shown_;
    std::optional<LocalNotification> opened_;
    int nextId_ = 1;
};

} // namespace Morvane::Platform
