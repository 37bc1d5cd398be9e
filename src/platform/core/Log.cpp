/*
 * Sends messages through one shared spdlog logger, which starts out writing to stderr only and is
 * swapped by Configure for one that also writes a file. Each message copies the shared pointer
 * under the mutex and logs after releasing it, so a swap leaves the old logger alive until calls
 * still using it return. Errors are also counted in an atomic that needs no lock.
 */
#include "platform/core/Log.h"

#include "platform/core/Files.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace Morvane::Platform::Log {

namespace {

std::atomic<int> errors{0};
std::mutex configureMutex;

std::shared_ptr<spdlog::logger> MakeStderrOnly() {
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    auto logger = std::make_shared<spdlog::logger>("zandrel", sink);
    logger->set_pattern("[%l] %v");
    logger->set_level(spdlog::level::info);
    return logger;
}

// Hands out a reference to the shared pointer itself so that Configure can replace it; callers
// hold configureMutex while they use it.
std::shared_ptr<spdlog::logger>& Logger() {
    static std::shared_ptr<spdlog::logger> logger = MakeStderrOnly();
    return logger;
}

std::shared_ptr<spdlog::logger> Current() {
    std::lock_guard lock(configureMutex);
    return Logger();
}

} // namespace

void Info(std::string_view message) {
    Current()->info(message);
}
void Warning(std::string_view message) {
    Current()->warn(message);
}

void Error(std::string_view message) {
    errors.fetch_add(1);
    Current()->error(message);
}

int ErrorCount() {
    return errors.load();
}
void ResetErrorCount() {
    errors.store(0);
}

void Configure(bool quiet) {
    auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    console->set_level(quiet ? spdlog::level::warn : spdlog::level::info);
    console->set_pattern("[%l] %v");
    std::vector<spdlog::sink_ptr> sinks{console};
    std::string fileProblem;
    try {
        // The previous run's log is kept as zandrel.1.log, so a crash can be read after a restart.
        const auto path = DataFolder::PlatformDir() / "zandrel.log";
        // The limit is 1 << 20 = 1,048,576 bytes with one older file kept, and the final true
        // rotates as soon as the file is opened.
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.string(), 1 << 20, 1, true);
        file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        file->set_level(spdlog::level::info);
        sinks.push_back(file);
    } catch (const spdlog::spdlog_ex& e) {
        fileProblem = e.what();
    }
    auto logger = std::make_shared<spdlog::logger>("zandrel", sinks.begin(), sinks.end());
    logger->set_level(spdlog::level::info);
    // Info lines may wait in the buffer; a warning or an error writes them out at once.
    logger->flush_on(spdlog::level::warn);
    {
        std::lock_guard lock(configureMutex);
        if (Logger()) Logger()->flush();
        Logger() = logger;
    }
    // Runs after the lock is released, because Warning takes the same non-recursive mutex through
    // Current and would deadlock inside the block.
    if (!fileProblem.empty()) Warning("log file unavailable, logging to stderr only: {}", fileProblem);
}

} // namespace Morvane::Platform::Log
