#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Starts a program with its output in files, for the tests that run the real binary.
class Process {
public:
    Process(const std::vector<std::string>& args,
            const std::map<std::string, std::optional<std::string>>& env,
            const std::filesystem::path& outputFolder);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool Started() const { return pid_ > 0; }
    int Pid() const { return pid_; }
    // The exit code, or none while it still runs after the timeout (or when killed by a signal: -signal).
    std::optional<int> Wait(std::chrono::milliseconds timeout);
    bool Running();
    void Signal(int signal);
    std::string Stderr() const;
    std::string Stdout() const;

private:
    int pid_ = -1;
    std::optional<int> status_;
    std::filesystem::path out_, err_;
};

// Runs to the end (30 s at most) and gives the exit code and stderr.
struct Finished {
    int code = -1;
    std::string err;
};
Finished RunToEnd(const std::vector<std::string>& args,
                  const std::map<std::string, std::optional<std::string>>& env = {});

// The game binary of this build.
std::filesystem::path GameBinary();
// Lines of text without the trailing empty one.
int LineCount(const std::string& text);
