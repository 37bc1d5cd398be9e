/*
 * Takes an exclusive, non-blocking flock on a file in the data folder and wraps the open
 * descriptor in a move-only owner. Acquire reports failure through an empty optional and its error
 * argument. On success fd_ carries the lock until the destructor or a move assignment closes it.
 */
#include "platform/host/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace Morvane::Platform {

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& dataFolder,
                                                  FileResult& error) {
    const auto path = dataFolder / "platform" / "instance.lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = {fmt::format("cannot open {}: {}", path.string(), std::strerror(errno))};
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno while the message still depends on it.
        const int err = errno;
        ::close(fd);
        error = {err == EWOULDBLOCK
                     ? fmt::format("another Zandrel is already running with the data folder {}",
                                   dataFolder.string())
                     : fmt::format("cannot lock {}: {}", path.string(), std::strerror(err))};
        return std::nullopt;
    }
    // The holder's process id, for whoever wonders which game holds it.
    const auto pid = fmt::format("{}\n", ::getpid());
    // Truncating first keeps the tail of a longer, earlier id from following the new one.
    if (::ftruncate(fd, 0) == 0 && ::write(fd, pid.data(), pid.size()) < 0) {
        // The id is a courtesy; the lock itself holds.
    }
    error = {};
    return InstanceLock(fd);
}

// -1 marks the moved-from object as owning nothing, so the descriptor is closed once.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace Morvane::Platform
