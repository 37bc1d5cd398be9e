#include "platform/core/Log.h"
#include "platform/sdk/notifications/LocalNotifications.h"

#include <cstdlib>
#include <dbus/dbus.h>

namespace Morvane::Platform {

struct DbusNotifier::Connection {
    DBusConnection* bus = nullptr;
    bool tried = false;
    ~Connection() {
        if (bus) {
            dbus_connection_close(bus);
            dbus_connection_unref(bus);
        }
    }
    // Opens the session bus once; without an address there is no bus (and no attempt to start one).
    DBusConnection* Get() {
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
        bus = dbus_connection_open_private(address, &error);
        if (bus && !dbus_bus_register(bus, &error)) {
            dbus_connection_close(bus);
            dbus_connection_unref(bus);
            bus = nullptr;
        }
        if (dbus_error_is_set(&error)) {
            Log::Warning("notifications: no session bus: {}", error.message);
            dbus_error_free(&error);
        }
        if (bus) dbus_connection_set_exit_on_disconnect(bus, false);
        return bus;
    }
};

DbusNotifier::DbusNotifier() : connection_(std::make_unique<Connection>()) {}
DbusNotifier::~DbusNotifier() = default;

bool DbusNotifier::Show(const LocalNotification& n) {
    DBusConnection* bus = connection_->Get();
    if (!bus) return false;
    DBusMessage* call =
        dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                     "org.freedesktop.Notifications", "Notify");
    if (!call) return false;
    const char* app = n.group.empty() ? "zandrel" : n.group.c_str();
    const dbus_uint32_t replaces = 0;
    const char* icon = n.smallIcon.c_str();
    const char* summary = n.title.c_str();
    const char* body = n.text.c_str();
    const dbus_int32_t timeout = -1;
    DBusMessageIter args, actions, hints;
    dbus_message_iter_init_append(call, &args);
    bool ok = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
         dbus_message_iter_close_container(&args, &actions);
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
         dbus_message_iter_close_container(&args, &hints);
    ok = ok && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
    // Sent without waiting for the answer, so a slow desktop never holds a frame.
    ok = ok && dbus_connection_send(bus, call, nullptr);
    dbus_message_unref(call);
    if (ok) dbus_connection_flush(bus);
    return ok;
}

} // namespace Morvane::Platform
