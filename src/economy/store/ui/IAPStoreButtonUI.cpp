/*
 * Runs a store button once it has been filled: a click hands the stored product id to the purchase
 * helper, and Update rewrites the offer label from the sale text and the time left. Without an end
 * date the label is left alone. On cloning, the handles are passed through the clone map.
 */
#include "economy/store/ui/IAPStoreButtonUI.h"

#include "economy/store/ui/StoreUi.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace Morvane::Zandrel {

void IAPStoreButtonUI::OnClicked() {
    StoreUi::Buy(productId_);
}

void IAPStoreButtonUI::Update() {
    if (!saleTimer_) return;
    const auto left = StoreUi::Left(*saleTimer_);
    // Once the end has passed, the last countdown stays on the label; exactly zero is still
    // written.
    if (left.count() < 0) return;
    if (UIText* text = specialOfferText.Get()) text->SetText(saleText_ + " " + StoreUi::Countdown(left));
}

void IAPStoreButtonUI::RemapReferences(const Platform::CloneMap& map) {
    buttonBackground = map.Map(buttonBackground);
    packTitleText = map.Map(packTitleText);
    coinsGradientIcon = map.Map(coinsGradientIcon);
    packIcon = map.Map(packIcon);
    coinsAmountText = map.Map(coinsAmountText);
    coinsExtraAmountText = map.Map(coinsExtraAmountText);
    // Iterates by reference, so the vector's own handles are replaced.
    for (auto& item : extraItems)
        item = map.Map(item);
    badgeIconBackground = map.Map(badgeIconBackground);
    badgeIconLine = map.Map(badgeIconLine);
    badgeIconLine2 = map.Map(badgeIconLine2);
    badgeText = map.Map(badgeText);
    button = map.Map(button);
    priceOldText = map.Map(priceOldText);
    priceText = map.Map(priceText);
    specialOfferPanel = map.Map(specialOfferPanel);
    specialOfferText = map.Map(specialOfferText);
    specialOfferBadgeText = map.Map(specialOfferBadgeText);
    purchasedIndicator = map.Map(purchasedIndicator);
}

} // namespace Morvane::Zandrel
