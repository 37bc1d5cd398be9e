/*
 * Notes the current level at set-up and answers the popup's taps. Of the click handlers only
 * OnRetryPopUpClick acts on the game, and it still sends its report when there is no game manager.
 */
#include "popups/RetryPopUp.h"

#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "game/records/Progression.h"
#include "platform/scene/Object.h"
#include "popups/PopupReports.h"

namespace Morvane::Zandrel {

void RetryPopUp::SetupRetryPopUp() {
    if (Platform::Object* panel = popUpPanel.Get()) panel->SetActive(true);
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    // Progression is read only from an initialized manager; -1 means no level is known.
    currentLevelID = gm && gm->Initialized() ? gm->GameProgression().CurrentLevelID() : -1;
}

void RetryPopUp::OnRetryPopUpClick() {
    if (SoundManager::Exists()) SoundManager::Instance()->OnButtonClick();
    if (GameManager::Exists()) GameManager::Instance()->RestartBoard(false);
    PopupDesign("RetryPopUp", "PopUp", {"Retry"});
}

void RetryPopUp::OnRetryButtonClick() {
    PopupDesign("RetryPopUp", "Button", {"Retry"});
}

void RetryPopUp::OnSolveButtonClick() {
    PopupDesign("RetryPopUp", "Button", {"Solve"});
}

} // namespace Morvane::Zandrel
