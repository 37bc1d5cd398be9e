/*
 * Turns each of the popup's two buttons into one analytics event carrying the current level id.
 */
#include "popups/FreeHintPopUp.h"

#include "popups/PopupReports.h"

namespace Morvane::Zandrel {

void FreeHintPopUp::OnNoButtonClick() {
    PopupDesign("FreeHintPopUp", "No", {CurrentLevelIdText()});
}

void FreeHintPopUp::OnWatchAdButtonClick() {
    PopupDesign("FreeHintPopUp", "WatchAd", {CurrentLevelIdText()});
}

} // namespace Morvane::Zandrel
