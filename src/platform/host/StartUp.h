#pragma once

#include "platform/host/InstanceLock.h"
#include "platform/host/Options.h"

#include <optional>
#include <string>

namespace Morvane::Platform {

// The checks that come before any window: the data folder, the instance lock, the log, the deployment
// values and the assets. Shared by the game and the headless runner.
struct StartUp {
    std::optional<InstanceLock> lock;
    std::string error; // one line, ready for stderr; empty when all is well
    bool Ok() const { return error.empty(); }
};

StartUp PrepareStartUp(const HostOptions& options, bool quietLog);

} // namespace Morvane::Platform
