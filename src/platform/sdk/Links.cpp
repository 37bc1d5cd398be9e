#include "platform/sdk/Links.h"

#include "platform/core/Deployment.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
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

std::function<void(const std::string&)>& Notice() {
    static std::function<void(const std::string&)> notice;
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

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest(path);
    while (!rest.empty()) {
        const auto end = rest.find(':');
        const std::filesystem::path dir(std::string(rest.substr(0, end)));
        std::error_code ec;
        if (!dir.empty() && std::filesystem::exists(dir / program, ec) &&
            access((dir / program).c_str(), X_OK) == 0)
            return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

// Runs a program (no shell) and returns what it printed, or nothing when it failed or took too long.
std::optional<std::string> Output(std::vector<std::string> args, std::chrono::milliseconds timeout) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const bool spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (spawned) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        std::array<char, 512> buffer{};
        const ssize_t n = read(fds[0], buffer.data(), buffer.size());
        if (n <= 0) break;
        out.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (!spawned) return std::nullopt;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

// Whether this desktop has a program for the link: xdg-open for every link, and for links other than web
// pages a default program for their scheme (SDL hands any link to xdg-open and cannot tell).
bool DesktopOpens(const std::string& url) {
    const std::string scheme = SchemeOf(url);
    if (scheme.empty() || !OnPath("xdg-open")) return false;
    if (scheme == "http" || scheme == "https") return true;
    const auto handler =
        Output({"xdg-mime", "query", "default", "x-scheme-handler/" + scheme}, std::chrono::seconds(3));
    return handler && handler->find_first_not_of(" \t\r\n") != std::string::npos;
}

bool Open(const std::string& url) {
    if (Opener()) return Opener()(url);
    if (!DesktopOpens(url)) return false;
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("the link {} could not be opened: {}", url, SDL_GetError());
    return false;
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

void TellPlayer(const std::string& text) {
    if (Notice()) {
        Notice()(text);
        return;
    }
    Log::Info("for the player: {}", text);
}

void SetPlayerNotice(std::function<void(const std::string&)> notice) {
    Notice() = std::move(notice);
}

} // namespace Morvane::Platform
