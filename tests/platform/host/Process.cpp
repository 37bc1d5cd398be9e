/*
 * Spawns a child program with its two output streams sent to files, then follows it by polling.
 * Running is the one place that reaps the child and stores its decoded status; Wait loops over it,
 * while Signal and the destructor rely on the stored status. The output files live as long as the
 * Process, so they must be read before it goes.
 */
#include "Process.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {
std::string Slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An exit code stays as it is, 0 to 255, and a death by signal turns negative: SIGKILL gives -9.
int Decode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}
} // namespace

Process::Process(const std::vector<std::string>& args,
                 const std::map<std::string, std::optional<std::string>>& env, const fs::path& outputFolder) {
    static int serial = 0;
    ++serial;
    // The pid keeps parallel test processes apart in a shared folder, the serial keeps the
    // children of one process apart.
    const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(serial);
    out_ = outputFolder / ("zandrel-out-" + tag + ".txt");
    err_ = outputFolder / ("zandrel-err-" + tag + ".txt");

    std::map<std::string, std::string> merged;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    // nullopt removes an inherited variable, whereas an empty string sets it to empty.
    for (const auto& [key, value] : env) {
        if (value)
            merged[key] = *value;
        else
            merged.erase(key);
    }
    std::vector<std::string> envStrings;
    for (const auto& [key, value] : merged)
        envStrings.push_back(key + "=" + value);
    // These pointers lead into envStrings and argsCopy, so neither may grow once its pointers are
    // taken, and both must last until the spawn.
    std::vector<char*> envp, argv;
    for (auto& s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argsCopy = args;
    for (auto& s : argsCopy)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A runner that started the tests in the background hands them SIGINT ignored, which the child would
    // inherit: the tests signal the game, so it starts with every signal at its default and none blocked.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Without these flags the two signal sets above are ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data()) == 0) pid_ = pid;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

Process::~Process() {
    if (Running()) {
        Signal(SIGKILL);
        Wait(std::chrono::seconds(5));
    }
    std::error_code ec;
    fs::remove(out_, ec);
    fs::remove(err_, ec);
}

bool Process::Running() {
    // Once the child is reaped, its pid may go to another process, so it is not waited for again,
    // nor signalled by Signal.
    if (pid_ <= 0 || status_) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = Decode(status);
        return false;
    }
    return true;
}

std::optional<int> Process::Wait(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // Running comes first, so even a zero timeout polls once.
    while (Running() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return status_;
}

void Process::Signal(int signal) {
    if (pid_ > 0 && !status_) ::kill(pid_, signal);
}

std::string Process::Stderr() const {
    return Slurp(err_);
}
std::string Process::Stdout() const {
    return Slurp(out_);
}

Finished RunToEnd(const std::vector<std::string>& args,
                  const std::map<std::string, std::optional<std::string>>& env) {
    Process process(args, env, fs::temp_directory_path());
    Finished finished;
    // -1000 stands apart from real exit codes and signals: the program ran out of time or never
    // started. In the first case the destructor kills it.
    finished.code = process.Wait(std::chrono::seconds(30)).value_or(-1000);
    finished.err = process.Stderr();
    return finished;
}

fs::path GameBinary() {
    // A test at build/tests/run finds build/zandrel.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "zandrel";
}

int LineCount(const std::string& text) {
    int lines = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}
