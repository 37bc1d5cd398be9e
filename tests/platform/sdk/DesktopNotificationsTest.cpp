/*
 * Runs the reminder schedule against a real private D-Bus session whose listener records what
 * arrives and can answer with a click. Bus starts the Python script, which launches the daemon and
 * prints its address, and StartBus puts that address in the environment before a DbusNotifier is
 * created. Delivery happens in other processes, so the tests poll with a time limit instead of
 * expecting results at once. The remaining tests cover a missing bus and a damaged schedule file.
 */
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/sdk/notifications/LocalNotifications.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves the declaration of this variable to the program. It hands the test's own
// environment on to the spawned script.
extern char** environ;

namespace Morvane::Platform {

namespace {

// A private session bus with a tiny listener that owns the desktop's notification name and writes each
// notification it receives as "summary|body|actions" lines into a file. A body starting "click" is
// clicked at once. Prints "ADDRESS <bus>" when ready.
constexpr const char* Listener = R"PY(
import ctypes, os, signal, subprocess, sys
import dbus, dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib
folder, out = sys.argv[1], sys.argv[2]
config = os.path.join(folder, 'bus.conf')
with open(config, 'w') as f:
    f.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN" '
            '"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd"><busconfig><type>session</type>'
            '<listen>unix:dir=' + folder + '</listen><auth>EXTERNAL</auth><policy context="default">'
            '<allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy></busconfig>')
# The bus ends with this listener, however the listener ends.
daemon = subprocess.Popen(['dbus-daemon', '--config-file=' + config, '--print-address', '--nofork'],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                          preexec_fn=lambda: ctypes.CDLL('libc.so.6').prctl(1, signal.SIGTERM))
address = daemon.stdout.readline().strip()
DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(address)
class Notifications(dbus.service.Object):
    shown = 0
    @dbus.service.method('org.freedesktop.Notifications', in_signature='susssasa{sv}i', out_signature='u')
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        with open(out, 'a') as f:
            f.write(summary + '|' + body + '|' + ','.join(actions) + '\n')
        Notifications.shown += 1
        nid = 40 + Notifications.shown
        if body.startswith('click'):
            GLib.timeout_add(20, lambda: self.ActionInvoked(dbus.UInt32(nid), 'default') and False)
        return nid
    @dbus.service.signal('org.freedesktop.Notifications', signature='us')
    def ActionInvoked(self, nid, key):
        pass
name = dbus.service.BusName('org.freedesktop.Notifications', bus)
Notifications(bus, '/org/freedesktop/Notifications')
print('ADDRESS', address, flush=True)
loop = GLib.MainLoop()
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
loop.run()
daemon.terminate()
)PY";

// Owns the listener process. The constructor blocks until the script prints its first line or its
// output ends, and an empty address afterwards means that it did not start.
struct Bus {
    pid_t pid = -1;
    std::string address;
    Bus(const std::filesystem::path& folder, const std::filesystem::path& out) {
        const auto script = folder / "listener.py";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before Python opens it.
        std::ofstream(script) << Listener;
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the write end of the pipe, which is how the printed
        // address gets back here.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
        // The argument array needs writable char pointers, so these strings must stay alive until
        // the spawn call returns. The -u option stops Python from buffering its output.
        std::string s = script.string(), f = folder.string(), o = out.string(), u = "-u";
        char* argv[] = {python.data(), u.data(), s.data(), f.data(), o.data(), nullptr};
        // On failure the value of pid is not specified, so it is set back to -1 for the checks
        // below and in the destructor.
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its copy of the write end. Otherwise fgets would wait forever if
        // the script died without printing, because the pipe would never report its end.
        close(pipeFds[1]);
        FILE* in = fdopen(pipeFds[0], "r");
        char line[1024];
        if (pid > 0 && in && fgets(line, sizeof line, in)) {
            address = line;
            // Keeps what follows the first space: "ADDRESS unix:path=/x" becomes "unix:path=/x".
            // Without a space, find returns npos, adding 1 wraps to 0 and the whole line is kept.
            address = address.substr(address.find(' ') + 1);
            while (!address.empty() && address.back() == '\n')
                address.pop_back();
        }
        if (in) fclose(in);
    }
    ~Bus() {
        // The check matters because kill with -1 would signal every process this user may signal.
        if (pid > 0) {
            kill(pid, SIGTERM);
            // Waiting reaps the child and makes sure that the listener has finished before its
            // folder is deleted.
            waitpid(pid, nullptr, 0);
        }
    }
};

class DesktopNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs at the same time apart. An earlier process may have had
        // the same id, so leftovers are removed first.
        folder_ = std::filesystem::temp_directory_path() / ("zandrel-notify-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The optional tells an unset variable from an empty one, so TearDown can restore either
        // state. The text is copied because a later setenv may invalidate the pointer.
        if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) saved_ = old;
    }
    void TearDown() override {
        if (saved_)
            setenv("DBUS_SESSION_BUS_ADDRESS", saved_->c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // The bus must end before the folder goes, since its script, configuration and socket live
        // there.
        bus_.reset();
        std::filesystem::remove_all(folder_);
    }
    // The listener's bus becomes the session bus; false when it could not start.
    bool StartBus() {
        bus_ = std::make_unique<Bus>(folder_, Received());
        if (bus_->address.empty()) return false;
        setenv("DBUS_SESSION_BUS_ADDRESS", bus_->address.c_str(), 1);
        return true;
    }
    std::filesystem::path Received() const { return folder_ / "received.txt"; }
    LocalNotification Reminder(const std::string& text) const {
        LocalNotification n;
        n.channelId = "ZDDailyReminder1Day";
        n.title = "Zandrel";
        n.text = text;
        n.group = "zandrel";
        return n;
    }
    std::filesystem::path folder_;
    std::optional<std::string> saved_;
    std::unique_ptr<Bus> bus_;
};

} // namespace

TEST_F(DesktopNotificationsTest, ADueReminderReachesTheDesktopsNotificationServiceOnce) {
    ASSERT_TRUE(StartBus()) << "needs dbus-daemon and python3-dbus";
    const auto now = Clock::Instance().UtcNow();
    // Send takes local time while ShowDue and Tick take UTC, so the offset is added here. Without
    // it a reminder one second overdue could seem hours early or late.
    const auto local = now + Clock::Instance().LocalOffset();
    LocalNotifications schedule(folder_ / "notifications.json", std::make_shared<DbusNotifier>());
    schedule.Send(Reminder("Come back for today's puzzle"), local - std::chrono::seconds(1));
    schedule.Send(Reminder("Tomorrow's words are waiting"), local + std::chrono::hours(24));
    // Returns how many reminders were due and takes them off the schedule, so the same call right
    // afterwards gives 0.
    EXPECT_EQ(schedule.ShowDue(now), 1);
    EXPECT_EQ(schedule.ShowDue(now), 0);
    std::string text;
    // Waits up to 500 x 10 ms = 5 s for the listener to write its file, and stops as soon as there
    // is text.
    for (int i = 0; i < 500 && text.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        text = ReadFile(Received()).value_or("");
    }
    // The actions arrive as a flat list of key and label, hence "default,Open". A single line also
    // shows that tomorrow's reminder was not sent.
    EXPECT_EQ(text, "Zandrel|Come back for today's puzzle|default,Open\n");
    // What is still to come is kept for the next start.
    LocalNotifications reread(folder_ / "notifications.json", nullptr);
    // A second schedule on the same file proves that the pending reminder was saved. It needs no
    // notifier because nothing is shown through it.
    ASSERT_EQ(reread.Pending().size(), 1u);
    EXPECT_EQ(reread.Pending()[0].text, "Tomorrow's words are waiting");
}

TEST_F(DesktopNotificationsTest, AClickOnAShownReminderComesBackAsTheReminderTheGameWasOpenedFrom) {
    ASSERT_TRUE(StartBus()) << "needs dbus-daemon and python3-dbus";
    const auto now = Clock::Instance().UtcNow();
    const auto local = now + Clock::Instance().LocalOffset();
    LocalNotifications schedule(folder_ / "notifications.json", std::make_shared<DbusNotifier>());
    // Two reminders are shown so that the click has to be matched by its id. The listener numbers
    // them from 41, and only the text starting with "click" gets an answer.
    auto shown = Reminder("not clicked");
    shown.intentData = "3days";
    schedule.Send(shown, local - std::chrono::seconds(2));
    auto clicked = Reminder("click for today's puzzle");
    clicked.intentData = "1day";
    schedule.Send(clicked, local - std::chrono::seconds(1));
    std::vector<std::string> opened;
    const auto listening =
        schedule.OnOpened.Connect([&](const LocalNotification& n) { opened.push_back(n.intentData); });
    EXPECT_FALSE(schedule.LaunchIntent());
    for (int i = 0; i < 500 && opened.empty(); ++i) {
        // Tick both shows what is due and picks up the answer from the bus. The listener waits 20
        // ms before it sends the click, so one call is not enough.
        schedule.Tick(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(opened, std::vector<std::string>{"1day"});
    // The launch reminder stays available after OnOpened has fired, and reading it does not use it
    // up.
    ASSERT_TRUE(schedule.LaunchIntent());
    EXPECT_EQ(schedule.LaunchIntent()->intentData, "1day");
}

TEST_F(DesktopNotificationsTest, WithoutABusNothingIsShownAndNothingFails) {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    LocalNotifications schedule(folder_ / "notifications.json", std::make_shared<DbusNotifier>());
    schedule.RegisterChannel({"ZDDailyReminder1Day", "ZDDailyReminder1Day", "Generic notifications"});
    // Registering the same channel id again must not add a second entry.
    schedule.RegisterChannel({"ZDDailyReminder1Day", "ZDDailyReminder1Day", "Generic notifications"});
    EXPECT_EQ(schedule.Channels().size(), 1u);
    // UTC is passed where local time is expected, which does no harm here: time zone offsets are
    // well under 48 hours, so the reminder is overdue anywhere, and the one below is still to
    // come.
    schedule.Send(Reminder("x"), Clock::Instance().UtcNow() - std::chrono::hours(48));
    // The count is of reminders that came due, not of those seen on screen, so it is 1 even
    // without a bus.
    EXPECT_EQ(schedule.ShowDue(Clock::Instance().UtcNow()), 1);
    schedule.Send(Reminder("y"), Clock::Instance().UtcNow() + std::chrono::hours(48));
    schedule.CancelAll();
    // Reading the file through a fresh schedule shows that CancelAll also cleared the saved copy,
    // not just the list in memory.
    EXPECT_TRUE(LocalNotifications(folder_ / "notifications.json", nullptr).Pending().empty());
}

TEST_F(DesktopNotificationsTest, ADamagedScheduleFileStartsEmpty) {
    // The JSON breaks off inside the channel array. Loading must not throw, and it must not keep
    // the part that could be read.
    ASSERT_TRUE(WriteFileAtomic(folder_ / "notifications.json", "{\"channels\": [1"));
    LocalNotifications schedule(folder_ / "notifications.json", nullptr);
    EXPECT_TRUE(schedule.Pending().empty());
    EXPECT_TRUE(schedule.Channels().empty());
}

} // namespace Morvane::Platform
