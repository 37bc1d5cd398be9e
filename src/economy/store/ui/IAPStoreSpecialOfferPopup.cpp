/*
 * Fills the one-time offer popup from the store's single-item pack and keeps its countdown
 * running. SetupSpecialOfferPopUp stores the end date, product id and sale text; Update then reads
 * the date and text, and a click uses the id. The end date also decides when the popup closes: an
 * offer-over event is acted on only once that date has passed.
 */
#include "economy/store/ui/IAPStoreSpecialOfferPopup.h"

#include "economy/store/Store.h"
#include "economy/store/ui/StoreUi.h"
#include "game/ScreenHost.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace Morvane::Zandrel {

namespace {
void SetText(const Platform::Handle<Platform::UIText>& ref, std::string_view text) {
    if (Platform::UIText* label = ref.Get()) label->SetText(text);
}
void SetShown(const Platform::Handle<IAPStoreButtonSmallItemUI>& ref, bool shown) {
    if (auto* item = ref.Get()) item->GetObject().SetActive(shown);
}
} // namespace

void IAPStoreSpecialOfferPopup::OnEnable() {
    Subscribe();
}

void IAPStoreSpecialOfferPopup::OnDisable() {
    offerOver_.Disconnect();
}

void IAPStoreSpecialOfferPopup::Subscribe() {
    if (offerOver_.Connected()) return;
    if (Store* store = StoreUi::GameStore())
        offerOver_ = store->OnOfferOver.Connect([this] { onOfferOver(); });
}

void IAPStoreSpecialOfferPopup::SetupSpecialOfferPopUp() {
    Subscribe();
    Store* store = StoreUi::GameStore();
    if (!store) return;
    const StorePack* pack = store->getSingleItemStorePack();
    saleText_ = StoreUi::Text("txt_sale_ending_in_title");
    // A missing or already reached end leaves saleTimer_ unchanged, so the check below judges the
    // date kept from before.
    if (auto end = store->getSingleItemOfferExpirityDate(); end && StoreUi::Left(*end).count() > 0)
        saleTimer_ = end;
    // Leaving here keeps the previous product id and labels; only the sale text and possibly the
    // date have changed.
    if (!pack || !saleTimer_ || StoreUi::Left(*saleTimer_).count() < 0) return;

    productId_ = pack->storeSKU;
    SetText(packTitle, StoreUi::Text("txt_one_time_offer_title"));
    SetText(coinsAmountField, std::to_string(pack->hardCurrency));
    // A pack without coins (the no-ads offer) shows no "0" coins line; its items say what it holds.
    const bool coins = pack->hardCurrency > 0;
    if (Platform::UIImage* icon = coinsIcon.Get()) icon->GetObject().SetActive(coins);
    if (Platform::UIText* amount = coinsAmountField.Get()) amount->GetObject().SetActive(coins);
    const auto items = pack->getItemsInPack();
    if (Platform::Object* panel = extraItemsPanel.Get()) panel->SetActive(!items.empty());
    if (!items.empty() && extraItems.size() >= 4)
        for (std::size_t k = 0; k < 4; ++k)
            SetShown(extraItems[k], k < 2 || items.size() > 2);
    // An entry past the pack's items goes back to the scene's blank look, so none shows what an earlier
    // offer of this run filled in.
    for (std::size_t k = 0; k < extraItems.size(); ++k) {
        IAPStoreButtonSmallItemUI* item = extraItems[k].Get();
        if (!item) continue;
        const bool filled = k < items.size();
        if (auto* icon = item->itemIcon.Get()) {
            if (filled) icon->SetSprite("Sprites/img_bundle_item_" + items[k].first);
            icon->GetObject().SetActive(filled);
        }
        SetText(item->itemAmountText, filled ? "x" + std::to_string(items[k].second) : std::string());
    }
    SetText(badgeText, StoreUi::Text("txt_value_title") + std::to_string(pack->value));
    // "Worth 0" says nothing: a pack without a stated value shows no badge.
    const bool worth = pack->value > 0;
    if (Platform::UIImage* badge = badgeIconBackground.Get()) badge->GetObject().SetActive(worth);
    if (Platform::UIText* text = badgeText.Get()) text->GetObject().SetActive(worth);
    SetText(priceText, StoreUi::Price(*pack));
    SetText(priceOldText, StoreUi::OldPrice(*pack));
}

void IAPStoreSpecialOfferPopup::OnClicked() {
    StoreUi::Buy(productId_);
}

void IAPStoreSpecialOfferPopup::onOfferOver() {
    // The store raises this event for other offers too, so it is ignored while this one still has
    // time left.
    if (!saleTimer_ || StoreUi::Left(*saleTimer_).count() >= 0) return;
    // Clearing the date stops the countdown and makes a repeated event return early, even if the
    // popup is hidden now.
    saleTimer_.reset();
    if (ScreenHost* screens = ScreenHost::Running(); GetObject().ActiveInHierarchy() && screens)
        screens->ClosePopup(ScreenHost::specialOfferPopUp, false);
}

void IAPStoreSpecialOfferPopup::Update() {
    if (!saleTimer_) return;
    const auto left = StoreUi::Left(*saleTimer_);
    // After the end the last text stays until the event closes the popup.
    if (left.count() < 0) return;
    SetText(packTimerTitle, saleText_ + "\n" + StoreUi::Countdown(left));
}

} // namespace Morvane::Zandrel
