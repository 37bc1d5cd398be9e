/*
 * Shows reminders through the desktop's notification service on the D-Bus session bus and reports
 * which ones were clicked. Show opens the bus on first need, sends a Notify call and remembers its
 * serial; TakeClicked later reads the replies and click signals without waiting. Two maps in
 * Connection carry a reminder from call serial to desktop id and back to its own id, so clicks are
 * recognised only after the reply has been read.
 */
#include "platform/core/Log.h"
#include "platform/sdk/notifications/LocalNotifications.h"

#include <cstdlib>
#include <cstring>
#include <dbus/dbus.h>
#include <map>

namespace Morvane::Platform {

namespace {
constexpr const char* kInterface = "org.freedesktop.Notifications";
} // namespace

// Holds the bus and the id maps. tried distinguishes "not attempted yet" from "attempted and
// unavailable", so a machine without a bus is not asked again at each reminder.
struct DbusNotifier::Connection {
    DBusConnection* bus = nullptr;
    bool tried = false;
    // Our reminder ids by the serial of their Notify call, until the desktop answers with its own id.
    std::map<dbus_uint32_t, int> awaitingReply;
    // Filled when the desktop's answer is read, and emptied entry by entry as reminders are
    // clicked.
    std::map<dbus_uint32_t, int> byDesktopId;
    ~Connection() {
        // libdbus requires a private connection to be closed explicitly before its last reference
        // is dropped.
        if (bus) {
            dbus_connection_close(bus);
            dbus_connection_unref(bus);
        }
    }
    // Opens the session bus once; without an address there is no bus (and no attempt to start one).
    DBusConnection* Get() {
        // A lost connection is released and tried is reset, so this same call attempts to connect
        // again.
        if (bus && !dbus_connection_get_is_connected(bus)) {
            dbus_connection_unref(bus);
            bus = nullptr;
            tried = false;
        }
        if (bus || tried) return bus;
        tried = true;
        const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        if (!address || !*address) return nullptr;
        DBusError error;
        dbus_error_init(&error);
        // A private connection belongs to this object alone, so closing it cannot disturb other
        // libdbus users in the process.
        bus = dbus_connection_open_private(address, &error);
        // A connection opened by address must register with the bus before it can exchange
        // messages with services.
        if (bus && !dbus_bus_register(bus, &error)) {
            dbus_connection_close(bus);
            dbus_connection_unref(bus);
            bus = nullptr;
        }
        if (dbus_error_is_set(&error)) {
            Log::Warning("notifications: no session bus: {}", error.message);
            dbus_error_free(&error);
        }
        if (bus) {
            // With this option on, libdbus would end the whole process when the bus goes away.
            dbus_connection_set_exit_on_disconnect(bus, false);
            // Clicks come back as signals; without the match the bus does not pass them on.
            dbus_bus_add_match(
                bus, "type='signal',interface='org.freedesktop.Notifications',member='ActionInvoked'",
                nullptr);
        }
        return bus;
    }
};

DbusNotifier::DbusNotifier() : connection_(std::make_unique<Connection>()) {}
DbusNotifier::~DbusNotifier() = default;

// Returns true once the call has been handed to the bus, not when the desktop has shown the
// reminder. The arguments must be appended in the order of the Notify signature, susssasa{sv}i; a
// failed step makes ok false and the remaining ones are skipped.
bool DbusNotifier::Show(const LocalNotification& n) {
    DBusConnection* bus = connection_->Get();
    if (!bus) return false;
    DBusMessage* call =
        dbus_message_new_method_call(kInterface, "/org/freedesktop/Notifications", kInterface, "Notify");
    if (!call) return false;
    const char* app = n.group.empty() ? "zandrel" : n.group.c_str();
    // 0 asks for a new notification instead of replacing one already on screen.
    const dbus_uint32_t replaces = 0;
    const char* icon = n.smallIcon.c_str();
    const char* summary = n.title.c_str();
    const char* body = n.text.c_str();
    // -1 leaves the display time to the desktop.
    const dbus_int32_t timeout = -1;
    // The default action is what a click on the reminder's body invokes.
    const char* defaultAction = "default";
    const char* actionLabel = "Open";
    DBusMessageIter args, actions, hints;
    dbus_message_iter_init_append(call, &args);
    bool ok = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
    // Actions are a flat list of pairs, an identifier followed by its label.
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
         dbus_message_iter_append_basic(&actions, DBUS_TYPE_STRING, &defaultAction) &&
         dbus_message_iter_append_basic(&actions, DBUS_TYPE_STRING, &actionLabel) &&
         dbus_message_iter_close_container(&args, &actions);
    // No hints are given, but the empty array still has to be present to match the signature.
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
         dbus_message_iter_close_container(&args, &hints);
    ok = ok && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
    // Sent without waiting for the answer, so a slow desktop never holds a frame; the answer, with the
    // desktop's id for the reminder, is read with the clicks.
    dbus_uint32_t serial = 0;
    ok = ok && dbus_connection_send(bus, call, &serial);
    // The connection holds its own reference to a queued message, so ours is released whether or
    // not the send worked.
    dbus_message_unref(call);
    if (ok) {
        dbus_connection_flush(bus);
        connection_->awaitingReply[serial] = n.id;
    }
    return ok;
}

// Uses the existing bus instead of Get, so polling for clicks never opens a connection.
std::vector<int> DbusNotifier::TakeClicked() {
    std::vector<int> clicked;
    DBusConnection* bus = connection_->bus;
    if (!bus || !dbus_connection_get_is_connected(bus)) return clicked;
    // A timeout of 0 handles what is ready now and does not block the caller.
    dbus_connection_read_write(bus, 0);
    while (DBusMessage* message = dbus_connection_pop_message(bus)) {
        dbus_uint32_t desktopId = 0;
        const char* action = nullptr;
        if (dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_METHOD_RETURN) {
            // Say reminder 12 went out as serial 5 and the desktop answers with id 40: the entry 5
            // to 12 is replaced by 40 to 12, and a later click on 40 reports 12.
            const auto it = connection_->awaitingReply.find(dbus_message_get_reply_serial(message));
            if (it != connection_->awaitingReply.end()) {
                if (dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &desktopId, DBUS_TYPE_INVALID))
                    connection_->byDesktopId[desktopId] = it->second;
                connection_->awaitingReply.erase(it);
            }
        } else if (dbus_message_is_signal(message, kInterface, "ActionInvoked") &&
                   dbus_message_get_args(message, nullptr, DBUS_TYPE_UINT32, &desktopId, DBUS_TYPE_STRING,
                                         &action, DBUS_TYPE_INVALID) &&
                   std::strcmp(action, "default") == 0) {
            // The match does not filter by notification, so clicks belonging to other programs may
            // arrive too; their ids are normally not in the map and are passed over.
            if (const auto it = connection_->byDesktopId.find(desktopId);
                it != connection_->byDesktopId.end()) {
                clicked.push_back(it->second);
                // Removing the entry means one reminder is reported as clicked only once.
                connection_->byDesktopId.erase(it);
            }
        }
        // Each popped message is ours to release. action points into it and must not be used after
        // this.
        dbus_message_unref(message);
    }
    return clicked;
}

} // namespace Morvane::Platform
