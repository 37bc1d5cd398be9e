/*
 * Fills in the coin amount when the popup is set up and awards the same settings amount on the
 * button click, then reports the session number and level. Both do nothing until the game's
 * records exist.
 */
#include "popups/FreeCoinsPopUp.h"

#include "game/GameManager.h"
#include "game/records/Player.h"
#include "game/records/Settings.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIText.h"
#include "popups/PopupReports.h"

namespace Morvane::Zandrel {

namespace {
GameManager* Game() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm && gm->HasRecords() ? gm : nullptr;
}
} // namespace

void FreeCoinsPopUp::SetupFreeCoinsPopUp() {
    GameManager* gm = Game();
    if (!gm) return;
    if (Platform::UIText* text = coinsAmount.Get())
        text->SetText("x" + std::to_string(gm->GameSettings().freeCoinsAmount));
}

void FreeCoinsPopUp::OnGetCoinsButtonClick() {
    if (isClicked) return;
    GameManager* gm = Game();
    if (!gm) return;
    // Set after the records check, so a click that came too early does not use up the gift.
    isClicked = true;
    gm->OnAwardFreeCoinsReward(coinsIcon.Get(), gm->GameSettings().freeCoinsAmount, 1.f, false);
    PopupDesign("FreeCoinsPopUp", std::to_string(gm->PlayerInfo().NumOfSession()), {CurrentLevelIdText()});
}

} // namespace Morvane::Zandrel
