#include "economy/store/ui/IAPCoinsBalanceTimer.h"

#include "economy/store/Store.h"
#include "economy/store/ui/StoreUi.h"
#include "game/Utilities.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIText.h"

namespace Morvane::Zandrel {

namespace {
// The minimum, the maximum (after a remote reset) and a past date all mean no running offer.
bool NoOffer(Platform::UtcTime date) {
    return date == Utilities::MinDate() || date == Utilities::MaxDate() || StoreUi::Left(date).count() < 0;
}
} // namespace

void IAPCoinsBalanceTimer::OnEnable() {
    if (Store* store = StoreUi::GameStore();
        store && (store->isSingleItemOfferRunning() || store->isOfferRunning())) {
        isSale = true;
        dateForTimer = store->getCloserOfferExpirityDate();
    }
    if (!isSale) ShowPanel(false);
    Subscribe();
}

void IAPCoinsBalanceTimer::OnDisable() {
    connections_.clear();
}

void IAPCoinsBalanceTimer::Subscribe() {
    if (!connections_.empty()) return;
    Store* store = StoreUi::GameStore();
    if (!store) return;
    connections_.push_back(store->OnOfferSetup.Connect([this] { onOfferSetup(); }));
    connections_.push_back(store->OnSpecialOfferSetup.Connect([this] { onOfferSetup(); }));
    connections_.push_back(store->OnOfferOver.Connect([this] { onOfferOver(); }));
}

void IAPCoinsBalanceTimer::ShowPanel(bool shown) {
    if (Platform::Object* panel = hardCurrencyBalanceSalePanel.Get()) panel->SetActive(shown);
}

void IAPCoinsBalanceTimer::onOfferSetup() {
    Store* store = StoreUi::GameStore();
    if (!store) return;
    const Platform::UtcTime end = store->getCloserOfferExpirityDate();
    if (NoOffer(end)) return onOfferOver();
    isSale = true;
    dateForTimer = end;
    ShowPanel(true);
}

void IAPCoinsBalanceTimer::onOfferOver() {
    Store* store = StoreUi::GameStore();
    if (!store) return;
    dateForTimer = store->getCloserOfferExpirityDate();
    // With no offer running there is nothing to count down, also when a later sale is only scheduled.
    const bool running = store->isOfferRunning() || store->isSingleItemOfferRunning();
    if (*dateForTimer == Utilities::MinDate() || !running) {
        isSale = false;
        ShowPanel(false);
    }
}

void IAPCoinsBalanceTimer::Update() {
    // A store created after this panel was enabled (start-up order) is joined here.
    Subscribe();
    if (!isSale || !dateForTimer) return;
    const auto left = StoreUi::Left(*dateForTimer);
    if (left.count() < 0) {
        isSale = false;
        if (Store* store = StoreUi::GameStore()) {
            store->resetStore();
            store->OnOfferOver();
        }
        return;
    }
    if (Platform::UIText* text = hardCurrencyBalanceSaleTimer.Get()) text->SetText(StoreUi::Countdown(left));
}

} // namespace Morvane::Zandrel
