/*
 * Fills one capacity pack button from the store and starts its purchase. Init stores the pack's id
 * and then runs OnEnable, which finds that pack among the active store items and writes its
 * labels; a click passes the same id on to the store.
 */
#include "economy/pots/BoardHiddenCoinPotPopUpInAppButton.h"

#include "economy/store/Store.h"
#include "economy/store/ui/StoreUi.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIText.h"

namespace Morvane::Zandrel {

void BoardHiddenCoinPotPopUpInAppButton::Init(const std::string& storeSKU, bool enabled) {
    GetObject().SetActive(enabled);
    hiddenCoinPopupInAppButtonID = storeSKU;
    // Called after the id is stored, because the labels are looked up by it.
    if (enabled) OnEnable();
}

void BoardHiddenCoinPotPopUpInAppButton::OnButtonClicked() {
    if (hiddenCoinPopupInAppButtonID.empty()) return;
    StoreUi::Buy(hiddenCoinPopupInAppButtonID);
}

void BoardHiddenCoinPotPopUpInAppButton::OnEnable() {
    Store* store = StoreUi::GameStore();
    if (hiddenCoinPopupInAppButtonID.empty() || !store) return;
    for (const StorePack& pack : store->getActiveStoreItems()) {
        if (pack.storeSKU != hiddenCoinPopupInAppButtonID) continue;
        if (auto* capacity = hiddenCoinPopupInAppButtonCapacityText.Get())
            capacity->SetText("+" + std::to_string(pack.extraAmount));
        if (auto* price = hiddenCoinPopupInAppButtonPriceText.Get()) price->SetText(StoreUi::Price(pack));
        return;
    }
}

} // namespace Morvane::Zandrel
