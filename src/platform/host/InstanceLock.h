#pragma once

#include "platform/core/Files.h"

#include <filesystem>
#include <optional>

namespace Morvane::Platform {

// Holds platform/instance.lock of a data folder for as long as it lives, so two games never write the
// same saves. The lock is the kernel's (flock): it ends with the process, even after a crash.
class InstanceLock {
public:
    // The lock, or the reason there is none in `error`.
    static std::optional<InstanceLock> Acquire(const std::filesystem::path& dataFolder, FileResult& error);
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace Morvane::Platform
