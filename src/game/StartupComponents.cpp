#include "game/StartupComponents.h"

#include "game/GameManager.h"
#include "platform/scene/SceneManager.h"

namespace Morvane::Zandrel {

void PreStart::Start() {
    StartRoutine(WaitThenLoad());
}

Platform::Routine PreStart::WaitThenLoad() {
    co_await Platform::WaitForSeconds{PauseSeconds};
    // A start that already failed is quitting: there is nothing to load.
    if (GameManager::FatalError()) co_return;
    Platform::SceneManager::Instance().LoadScene("Initial");
}

void Initial::Start() {
    StartRoutine(ShowThenLoad());
}

Platform::Routine Initial::ShowThenLoad() {
    // One frame with the "almost done" caption up, since the load holds the frame it runs in.
    co_await Platform::NextFrame{};
    GameManager* gm = GameManager::Instance();
    if (gm && gm->HasRecords()) gm->Init();
}

} // namespace Morvane::Zandrel
