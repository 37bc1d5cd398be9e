#include "platform/sdk/Links.h"

#include "platform/core/Deployment.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Morvane::Platform {

namespace {

constexpr std::string_view kDefaultStoreWebPage = "https://play.google.com/store/apps/details";
constexpr std::string_view kMarketDetails = "market://details?";

std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

std::function<bool(const std::string&)>& Notice() {
    static std::function<bool(const std::string&)> notice;
    return notice;
}

// "mailto" of "mailto:a@b"; empty when the link does not start with a well-formed scheme.
std::string SchemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    const std::string scheme = url.substr(0, colon);
    const bool wellFormed = std::isalpha(static_cast<unsigned char>(scheme[0])) &&
                            std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
                                return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                            });
    return wellFormed ? scheme : std::string();
}

struct Spawned {
    pid_t pid = -1;
    int out = -1; // what the program prints, when asked for
};

// Starts a program without a shell, its output to a pipe or nowhere.
Spawned Spawn(std::vector<std::string> args, bool readOutput) {
    int fds[2] = {-1, -1};
    if (readOutput && pipe2(fds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (readOutput)
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    Spawned spawned;
    if (posix_spawnp(&spawned.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) spawned.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (readOutput) {
        close(fds[1]);
        spawned.out = fds[0];
    }
    return spawned;
}

// Waits for a started program until the deadline: its exit status, or none while it still runs.
std::optional<int> ExitStatus(pid_t pid, std::chrono::steady_clock::time_point deadline) {
    int status = 0;
    while (true) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        if (done < 0) return 128;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// What a program printed, or nothing when it failed or took too long.
std::optional<std::string> Output(std::vector<std::string> args, std::chrono::milliseconds timeout) {
    const Spawned spawned = Spawn(std::move(args), true);
    if (spawned.pid < 0) {
        if (spawned.out >= 0) close(spawned.out);
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string out;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{spawned.out, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        std::array<char, 512> buffer{};
        const ssize_t n = read(spawned.out, buffer.data(), buffer.size());
        if (n <= 0) break;
        out.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(spawned.out);
    const auto status = ExitStatus(spawned.pid, deadline);
    if (!status) {
        kill(spawned.pid, SIGKILL);
        waitpid(spawned.pid, nullptr, 0);
        return std::nullopt;
    }
    return *status == 0 ? std::optional(out) : std::nullopt;
}

// A link whose scheme no program on the desktop takes would land in a browser as an error page, so any
// link but a web page needs a default program for its scheme.
bool HasProgramFor(const std::string& scheme) {
    if (scheme == "http" || scheme == "https") return true;
    const auto handler =
        Output({"xdg-mime", "query", "default", "x-scheme-handler/" + scheme}, std::chrono::seconds(3));
    return handler && handler->find_first_not_of(" \t\r\n") != std::string::npos;
}

// xdg-open says whether it found a program. It returns once the program has started; one that keeps it
// waiting (a browser started in the foreground) is running, which counts as opened.
bool Launch(const std::string& url) {
    const Spawned spawned = Spawn({"xdg-open", url}, false);
    if (spawned.pid < 0) return false;
    const auto status = ExitStatus(spawned.pid, std::chrono::steady_clock::now() + std::chrono::seconds(2));
    if (!status) {
        std::thread([pid = spawned.pid] { waitpid(pid, nullptr, 0); }).detach();
        return true;
    }
    return *status == 0;
}

bool Open(const std::string& url) {
    if (Opener()) return Opener()(url);
    const std::string scheme = SchemeOf(url);
    // Without xdg-open on the PATH the launch itself fails, which reads as nothing opening the link.
    return !scheme.empty() && HasProgramFor(scheme) && Launch(url);
}

} // namespace

std::string StoreWebPage(const std::string& marketUrl) {
    if (!marketUrl.starts_with(kMarketDetails)) return {};
    const std::string base = Deployment::Text("storeWebPage", kDefaultStoreWebPage);
    return base + "?" + marketUrl.substr(kMarketDetails.size());
}

bool OpenLink(const std::string& url) {
    if (Open(url)) return true;
    if (const std::string web = StoreWebPage(url); !web.empty() && Open(web)) return true;
    Log::Warning("nothing on this desktop opens the link {}", url);
    return false;
}

void SetLinkOpenerForTesting(std::function<bool(const std::string&)> opener) {
    Opener() = std::move(opener);
}

bool TellPlayer(const std::string& text) {
    if (Notice()) return Notice()(text);
    Log::Info("for the player: {}", text);
    return false;
}

void SetPlayerNotice(std::function<bool(const std::string&)> notice) {
    Notice() = std::move(notice);
}

} // namespace Morvane::Platform
