/*
 * Runs the start-up checks in a fixed order and stops at the first that fails, leaving its message
 * in the result. The data folder is set before the lock is sought under its root, and preferences
 * load only once the lock is held. The lock travels in the returned StartUp, so the caller must
 * keep that object for as long as the lock is needed.
 */
#include "platform/host/StartUp.h"

#include "platform/core/Deployment.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"

#include <fmt/format.h>

namespace Morvane::Platform {

StartUp PrepareStartUp(const HostOptions& options, bool quietLog) {
    StartUp result;
    if (const auto folder = DataFolder::Set(options.dataDir); !folder) {
        result.error = fmt::format("zandrel: {}", folder.error);
        return result;
    }
    FileResult lockError;
    result.lock = InstanceLock::Acquire(DataFolder::Root(), lockError);
    if (!result.lock) {
        result.error = fmt::format("zandrel: {}", lockError.error);
        return result;
    }
    Log::Configure(quietLog);
    Prefs::Instance().Load();
    Deployment::Clear();
    if (options.config) {
        if (const auto loaded = Deployment::Load(*options.config); !loaded) {
            result.error = fmt::format("zandrel: {}", loaded.error);
            return result;
        }
    }
    // The error_code overload reports a failed lookup as false instead of throwing.
    std::error_code ec;
    if (Resources::Root().empty() || !std::filesystem::is_directory(Resources::Root(), ec)) {
        result.error = "zandrel: the assets folder is missing beside the program";
        return result;
    }
    return result;
}

} // namespace Morvane::Platform
