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
    GameManager* gm = GameManager::Instance();
    if (gm && gm->HasRecords()) gm->Init();
}

} // namespace Morvane::Zandrel
