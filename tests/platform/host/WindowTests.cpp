/*
 * Runs the real game binary against a private Xvfb display and checks it from outside: its window,
 * its colours on screen and its exit code after a signal. SetUp starts the server and learns its
 * display number, and Env hands that number to the game and to the tools started by Run. What
 * these print is read back from files in the test's folder, so progress is found by polling.
 * TearDown ends the game before the server it is connected to.
 */
#include "Process.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

bool Installed(const char* program) {
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (fs::exists(fs::path(folder) / program)) return true;
    return false;
}

} // namespace

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // TearDown runs after a skip too, with server still null.
        if (!Installed("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(Installed("xdotool") && Installed("import"))
            << "tools/install-deps.sh installs xdotool and imagemagick";
        folder = fs::temp_directory_path() / ("zandrel-window-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Xvfb picks a free display number itself and writes it to its output, so parallel runs never clash.
        // It must not reset when its last client leaves: a game that connects during a reset (the window
        // searches come and go) is turned away.
        server = std::make_unique<Process>(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset",
                                                                    "-screen", "0", "1280x1024x24",
                                                                    "-nolisten", "tcp"},
                                           std::map<std::string, std::optional<std::string>>{}, folder);
        ASSERT_TRUE(server->Started());
        std::string number;
        // At most 100 naps of 0.1 s, about 10 s, and less if the server dies. The newline shows
        // that the number is complete: a read in mid-write could give "1" of "12".
        for (int i = 0; i < 100 && number.empty() && server->Running(); ++i) {
            const std::string out = server->Stdout();
            if (out.find('\n') != std::string::npos)
                number = out.substr(0, out.find('\n'));
            else
                std::this_thread::sleep_for(100ms);
        }
        ASSERT_FALSE(number.empty()) << server->Stderr();
        display = ":" + number;
        const auto socket = "/tmp/.X11-unix/X" + number;
        ASSERT_TRUE(fs::exists(socket)) << server->Stderr();
    }
    void TearDown() override {
        game.reset();
        if (server) {
            server->Signal(SIGTERM);
            server->Wait(5s);
        }
        // The server's Process outlives this folder; its destructor ignores that its files are
        // already gone.
        fs::remove_all(folder);
    }
    std::map<std::string, std::optional<std::string>> Env() const {
        // The libraries SDL loads for X11 and the input method leave a few blocks at exit that are not
        // ours; the game's own memory is checked by the headless tests in this process.
        return {{"DISPLAY", display},
                {"SDL_AUDIODRIVER", "dummy"},
                {"SDL_VIDEODRIVER", "x11"},
                {"WAYLAND_DISPLAY", std::nullopt},
                {"ASAN_OPTIONS", "detect_leaks=0"}};
    }
    // Gives the output even if the tool failed or ran out of time, so the polling loops take a
    // result without the wanted text as "not yet" and try again.
    std::string Run(const std::vector<std::string>& args) {
        Process tool(args, Env(), folder);
        tool.Wait(10s);
        return tool.Stdout();
    }

    fs::path folder;
    std::string display;
    std::unique_ptr<Process> server;
    std::unique_ptr<Process> game;
};

TEST_F(WindowTest, TheGameShowsItsSplashAndEndsCleanly) {
    const fs::path data = folder / "data";
    game = std::make_unique<Process>(std::vector<std::string>{GameBinary(), "--data-dir", data.string()},
                                     Env(), folder);
    ASSERT_TRUE(game->Started());

    std::string window;
    for (int i = 0; i < 200 && window.empty() && game->Running(); ++i) {
        window = Run({"xdotool", "search", "--onlyvisible", "--name", "^Zandrel$"});
        if (window.empty()) std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(window.empty()) << game->Stderr();

    const fs::path shot = folder / "screen.png";
    std::string colours;
    // The first frames may still be on their way to the screen.
    for (int i = 0; i < 50; ++i) {
        Run({"import", "-window", "root", shot.string()});
        // Lists each colour of the screenshot once, so the search below covers the whole screen,
        // wherever the splash is drawn.
        colours = Run({"convert", shot.string(), "-unique-colors", "txt:-"});
        if (colours.find("#12A5B0") != std::string::npos && colours.find("#002A37") != std::string::npos)
            break;
        std::this_thread::sleep_for(200ms);
    }
    EXPECT_NE(colours.find("#12A5B0"), std::string::npos) << "teal ground";
    EXPECT_NE(colours.find("#002A37"), std::string::npos) << "navy title";

    game->Signal(SIGTERM);
    // 0 means that the game caught the signal and left by itself; one killed by it would give -15.
    EXPECT_EQ(game->Wait(20s), 0) << game->Stderr();
    EXPECT_TRUE(fs::exists(data / "platform" / "prefs.json")) << "preferences written on the way out";
    EXPECT_FALSE(fs::exists(data / "platform" / "prefs.json.tmp"));
}

TEST_F(WindowTest, InterruptAlsoEndsCleanly) {
    game = std::make_unique<Process>(
        std::vector<std::string>{GameBinary(), "--data-dir", (folder / "data").string(), "--size", "360x640"},
        Env(), folder);
    std::string window;
    for (int i = 0; i < 200 && window.empty() && game->Running(); ++i) {
        window = Run({"xdotool", "search", "--onlyvisible", "--name", "^Zandrel$"});
        if (window.empty()) std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(window.empty()) << game->Stderr();
    // The search may print several windows, one id to a line; the first is taken.
    const std::string geometry = Run({"xdotool", "getwindowgeometry", window.substr(0, window.find('\n'))});
    EXPECT_NE(geometry.find("360x640"), std::string::npos) << geometry;
    // Process starts the child with SIGINT at its default, so the signal reaches the game; without
    // a handler the code would be -2.
    game->Signal(SIGINT);
    EXPECT_EQ(game->Wait(20s), 0) << game->Stderr();
}
