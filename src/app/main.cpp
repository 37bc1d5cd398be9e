// Entry point: the host parses the options, opens the window and runs the scenes.
#include "game/GameManager.h"
#include "game/Utilities.h"
#include "platform/host/Host.h"
#include "scenes/StartupScenes.h"
#include "scenes/TimedScene.h"

namespace {

std::string StartGame(Morvane::Platform::Engine& engine, const Morvane::Platform::HostOptions& options) {
    std::string first = Morvane::Zandrel::RegisterStartupScenes(engine);
    Morvane::Zandrel::EnterSceneAfterStartUp(engine, options.scene);
    return first;
}

} // namespace

int main(int argc, char** argv) {
    Morvane::Zandrel::Utilities::SetApplicationVersion(ZANDREL_VERSION);
    const int code = Morvane::Platform::RunHost(argc, argv, ZANDREL_VERSION, StartGame);
    // A start stopped by unreadable content has already said why; it still ends as a failure.
    if (code == 0 && Morvane::Zandrel::GameManager::FatalError()) return 1;
    return code;
}
