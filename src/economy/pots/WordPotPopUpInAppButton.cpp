/*
 * Shows the price of one multiplier pack and starts its purchase. Init stores the id and
 * multiplier before it runs OnEnable, which finds the pack by that id; BoardWordPotButton later
 * reads both fields to decide which buttons to hide.
 */
#include "economy/pots/WordPotPopUpInAppButton.h"

#include "economy/store/Store.h"
#include "economy/store/ui/StoreUi.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIText.h"

namespace Morvane::Zandrel {

void WordPotPopUpInAppButton::Init(const std::string& storeSKU, int multiplier, bool enabled) {
    GetObject().SetActive(enabled);
    wordPotPopupInAppButtonID = storeSKU;
    wordPotPopupInAppButtonMultiplier = multiplier;
    if (enabled) OnEnable();
}

void WordPotPopUpInAppButton::OnButtonClicked() {
    if (wordPotPopupInAppButtonID.empty()) return;
    StoreUi::Buy(wordPotPopupInAppButtonID);
}

void WordPotPopUpInAppButton::OnEnable() {
    Store* store = StoreUi::GameStore();
    Platform::UIText* price = wordPotPopupPopupInAppButtonPriceText.Get();
    if (wordPotPopupInAppButtonID.empty() || !store || !price) return;
    // The first match ends the search. If the pack is not among the active items, the price text
    // keeps its previous value.
    for (const StorePack& pack : store->getActiveStoreItems())
        if (pack.storeSKU == wordPotPopupInAppButtonID) return price->SetText(StoreUi::Price(pack));
}

} // namespace Morvane::Zandrel
