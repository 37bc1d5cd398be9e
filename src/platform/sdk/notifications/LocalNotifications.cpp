/*
 * Keeps a schedule of reminders in a JSON file, shows them when their time comes and tells the
 * game which one was opened. Send, CancelAll and RegisterChannel change the lists in memory and
 * write the whole schedule back; the constructor loads it, so pending reminders survive a restart.
 * Tick drives the rest: it moves due reminders from pending_ through the notifier into shown_,
 * then matches clicks against shown_. Times are held in UTC, although Send takes local time.
 */
#include "platform/sdk/notifications/LocalNotifications.h"

#include "platform/core/Files.h"
#include "platform/core/JsonFwd.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Morvane::Platform {

namespace {

// The single holder behind Instance and SetInstanceForTesting, created on first use.
std::unique_ptr<LocalNotifications>& Slot() {
    static std::unique_ptr<LocalNotifications> instance;
    return instance;
}

// The keys must stay in step with FromJson. fireTime is written as a bare count, which FromJson
// reads back as seconds since the epoch.
Json ToJson(const LocalNotification& n) {
    return {{"id", n.id},
            {"channel", n.channelId},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"group", n.group},
            {"intentData", n.intentData},
            {"color", {n.color[0], n.color[1], n.color[2]}},
            {"fireTime", n.fireTime.time_since_epoch().count()},
            {"bigTextStyle", n.bigTextStyle},
            {"number", n.number},
            {"autoCancel", n.autoCancel},
            {"groupSummary", n.groupSummary},
            {"groupAlertAll", n.groupAlertAll},
            {"repeatIntervalSeconds", n.repeatIntervalSeconds}};
}

Json ToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importanceHigh", c.importanceHigh},
            {"canBypassDnd", c.canBypassDnd},
            {"canShowBadge", c.canShowBadge},
            {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration},
            {"lockScreenPublic", c.lockScreenPublic}};
}

// Only the id is required; a missing one throws and makes Load discard the schedule. The other
// fields fall back to empty or false.
NotificationChannel ChannelFromJson(const Json& c) {
    NotificationChannel channel;
    channel.id = c.at("id").get<std::string>();
    channel.name = c.value("name", "");
    channel.description = c.value("description", "");
    channel.importanceHigh = c.value("importanceHigh", false);
    channel.canBypassDnd = c.value("canBypassDnd", false);
    channel.canShowBadge = c.value("canShowBadge", false);
    channel.enableLights = c.value("enableLights", false);
    channel.enableVibration = c.value("enableVibration", false);
    channel.lockScreenPublic = c.value("lockScreenPublic", false);
    return channel;
}

// Id, channel, title, text and fireTime must be present, or Load starts empty. The remaining
// fields have defaults, so a file without them still loads.
LocalNotification FromJson(const Json& j) {
    LocalNotification n;
    n.id = j.at("id").get<int>();
    n.channelId = j.at("channel").get<std::string>();
    n.title = j.at("title").get<std::string>();
    n.text = j.at("text").get<std::string>();
    n.smallIcon = j.value("smallIcon", "");
    n.largeIcon = j.value("largeIcon", "");
    n.group = j.value("group", "");
    n.intentData = j.value("intentData", "");
    // A color without exactly three entries is ignored and the struct's own default stays.
    if (j.contains("color") && j["color"].is_array() && j["color"].size() == 3)
        for (int i = 0; i < 3; ++i)
            n.color[i] = j["color"][static_cast<std::size_t>(i)].get<float>();
    n.fireTime = UtcTime(std::chrono::seconds(j.at("fireTime").get<long long>()));
    n.bigTextStyle = j.value("bigTextStyle", false);
    n.number = j.value("number", 0);
    // Unlike the other flags, this one is true when absent.
    n.autoCancel = j.value("autoCancel", true);
    n.groupSummary = j.value("groupSummary", false);
    n.groupAlertAll = j.value("groupAlertAll", false);
    n.repeatIntervalSeconds = j.value("repeatIntervalSeconds", 0);
    return n;
}

} // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file, std::shared_ptr<DesktopNotifier> notifier)
    : file_(std::move(file)), notifier_(std::move(notifier)) {
    Load();
}

// Builds the real instance only if the slot is empty, so one installed by a test beforehand is
// returned as it is.
LocalNotifications& LocalNotifications::Instance() {
    if (!Slot())
        Slot() = std::make_unique<LocalNotifications>(DataFolder::PlatformDir() / "notifications.json",
                                                      std::make_shared<DbusNotifier>());
    return *Slot();
}

// Passing null empties the slot, and the next Instance call builds the real one again.
void LocalNotifications::SetInstanceForTesting(std::unique_ptr<LocalNotifications> instance) {
    Slot() = std::move(instance);
}

void LocalNotifications::Load() {
    const auto text = ReadFile(file_);
    // Without a readable file the lists stay empty and no warning is logged.
    if (!text) return;
    try {
        const Json j = Json::parse(*text);
        for (const auto& c : j.at("channels"))
            channels_.push_back(ChannelFromJson(c));
        for (const auto& n : j.at("pending"))
            pending_.push_back(FromJson(n));
        // Raises a stored value below 1 to 1. Being the last step, it leaves nextId_ untouched
        // when anything before it throws.
        nextId_ = std::max(1, j.value("nextId", 1));
    } catch (const std::exception& e) {
        // A damaged schedule is started afresh; the game sets its reminders up again at the next pause.
        Log::Warning("notifications: {} cannot be read ({}); starting empty", file_.string(), e.what());
        // Entries read before the error are already in the lists and must go, or half a schedule
        // would remain.
        channels_.clear();
        pending_.clear();
    }
}

void LocalNotifications::Save() const {
    Json j{{"channels", Json::array()}, {"pending", Json::array()}, {"nextId", nextId_}};
    for (const auto& c : channels_)
        j["channels"].push_back(ToJson(c));
    for (const auto& n : pending_)
        j["pending"].push_back(ToJson(n));
    std::filesystem::create_directories(file_.parent_path());
    // A failed write is logged and not reported to the caller; the lists in memory stay valid, and
    // the next Save writes them in full.
    if (auto written = WriteFileAtomic(file_, j.dump(1)); !written)
        Log::Warning("notifications: the schedule was not written: {}", written.error);
}

// Clears only what is still waiting. Channels stay, and so does nextId_, so later reminders do not
// reuse the cancelled ids.
void LocalNotifications::CancelAll() {
    pending_.clear();
    Save();
}

// The first registration of an id wins: a repeat with other settings changes nothing and does not
// touch the file.
void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    for (auto& c : channels_)
        if (c.id == channel.id) return;
    channels_.push_back(channel);
    Save();
}

// Returns the id assigned here, which replaces any the caller had set. The counter is saved along
// with the reminder, so ids keep rising after a restart.
int LocalNotifications::Send(LocalNotification notification, UtcTime localFireTime) {
    notification.id = nextId_++;
    // At an offset of +2 hours, 18:00 local time is stored as 16:00 UTC. The offset is the one in
    // force at this call, not at the fire time.
    notification.fireTime = localFireTime - Clock::Instance().LocalOffset();
    pending_.push_back(std::move(notification));
    Save();
    return pending_.back().id;
}

// Takes out the reminders whose time has come, one due exactly now included, and shows them. The
// result counts those that were due, even if the notifier could not show them.
int LocalNotifications::ShowDue(UtcTime utcNow) {
    std::vector<LocalNotification> due;
    std::erase_if(pending_, [&](const LocalNotification& n) {
        if (n.fireTime > utcNow) return false;
        // Copied before erase_if removes it from pending_, since it is still needed for showing.
        due.push_back(n);
        return true;
    });
    if (due.empty()) return 0;
    // Saved before anything is shown, so a process that ends in between does not show the same
    // reminders again at the next start.
    Save();
    for (const auto& n : due)
        if (notifier_ && notifier_->Show(n)) shown_.push_back(n);
    // A long run keeps only the latest; older ones have long left the desktop's list.
    constexpr std::size_t kKeptShown = 64;
    // The newest sit at the end: with 70 entries the first 6 are erased and 64 stay.
    if (shown_.size() > kKeptShown) shown_.erase(shown_.begin(), shown_.end() - kKeptShown);
    return static_cast<int>(due.size());
}

// Goes straight to the notifier without entering pending_ or shown_, so nothing is saved.
bool LocalNotifications::ShowNow(const std::string& title, const std::string& text) {
    LocalNotification message;
    message.title = title;
    message.text = text;
    return notifier_ && notifier_->Show(message);
}

void LocalNotifications::Tick(UtcTime utcNow) {
    // Runs before the clicks are read, and also when there is no notifier, so due reminders leave
    // the schedule either way.
    ShowDue(utcNow);
    if (!notifier_) return;
    for (const int id : notifier_->TakeClicked()) {
        const auto it =
            std::find_if(shown_.begin(), shown_.end(), [id](const auto& n) { return n.id == id; });
        // A reminder already trimmed from shown_ can no longer be opened, and its click is
        // ignored.
        if (it == shown_.end()) continue;
        // The copy is stored before OnOpened is called, so the reference passed on does not depend
        // on shown_. With several clicks in one tick, the last one remains in opened_.
        opened_ = *it;
        OnOpened(*opened_);
    }
}

} // namespace Morvane::Platform
