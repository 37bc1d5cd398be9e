/*
 * Builds a game on a new temporary data folder and puts the process-wide state back to a start
 * before creating the runner. The order matters: the folder is set before the preferences load
 * from it, and the runner comes last.
 */
#include "platform/host/FreshGame.h"

#include "platform/core/Deployment.h"
#include "platform/core/Device.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"

#include <cstdlib>
#include <string>

namespace Morvane::Platform {

namespace {
std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-game-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in place, so pattern then holds the
    // real folder.
    Check(::mkdtemp(pattern.data()) != nullptr, "cannot create a temporary data folder");
    return pattern;
}
} // namespace

FreshGame::FreshGame(FreshGameSettings settings)
    : folder_(MakeTemporaryFolder()), headless_(settings.headless) {
    const auto set = DataFolder::Set(folder_);
    Check(set.Ok(), "cannot use the temporary data folder");
    if (settings.assets) Resources::SetRoot(*settings.assets);
    FailNthWriteForTesting(0);
    FailAllWritesForTesting(false);
    Prefs::Instance().Load();
    Deployment::Clear();
    Device::ResetForTesting();
    Random::SeedGeneral(settings.seed);
    Log::ResetErrorCount();
    runner_ = std::make_unique<HeadlessRunner>(settings.headless);
}

void FreshGame::Restart() {
    runner_->GetEngine().Pause(true);
    Prefs::Instance().Save();
    // Read before the old runner goes, then used as the new runner's start time.
    headless_.startUtc = Clock::Instance().UtcNow();
    runner_.reset();
    runner_ = std::make_unique<HeadlessRunner>(headless_);
}

FreshGame::~FreshGame() {
    // The runner ends before its folder is removed; the error_code form keeps a failed removal
    // from throwing out of the destructor.
    runner_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

} // namespace Morvane::Platform
