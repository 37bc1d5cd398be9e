/*
 * Turns a bought product id into changes to the player's record and calls on the game manager.
 * PayOutStorePack looks up the product's grants in the running store and hands them one by one to
 * PayOut, where consumable and one-time packs take separate paths. New values are written to the
 * record before the matching game-manager event is raised.
 */
#include "economy/store/ui/StorePackPayout.h"

#include "economy/store/EconomyCommon.h"
#include "economy/store/Store.h"
#include "economy/store/ui/IAPStorePopUp.h"
#include "economy/store/ui/StoreUi.h"
#include "game/GameManager.h"
#include "game/ScreenHost.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "platform/scene/Object.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Morvane::Zandrel {

namespace {

// Null when the screen host, the popup or its store component is missing; PayOut hands that null
// on as it is.
Platform::Object* CoinStart(const std::string& productId) {
    ScreenHost* screens = ScreenHost::Running();
    if (!screens) return nullptr;
    Platform::Object* popup = screens->PopupObject(ScreenHost::storePopUp);
    IAPStorePopUp* store = popup ? popup->GetComponentInChildren<IAPStorePopUp>(true) : nullptr;
    return store ? store->getTransformOfStorePackButton(productId) : nullptr;
}

void RemoveAds(Player& player) {
    player.SetBannerAds(false);
    player.SetStaticAds(false);
    if (MobileAdsManager::Exists()) MobileAdsManager::Instance()->RemoveAds();
}

void PayOut(GameManager& game, const std::string& productId, const StorePackGrant& grant) {
    Player& player = game.PlayerInfo();
    if (grant.noAds) RemoveAds(player);
    // A consumable grant returns at the end of this block, so a multiplier or pot capacity on the
    // same grant is not applied. The no-ads part above combines with either kind.
    if (grant.consumable) {
        player.SetNumOfPurchases(player.NumOfPurchases() + 1);
        game.AddHintBalance(grant.hintAmount);
        game.AddHintBoardBalance(grant.hintBoardAmount);
        game.AddHintWordBalance(grant.hintWordAmount);
        player.SetHardCurrencyBalance(
            Economy::SaturatingAdd(player.HardCurrencyBalance(), grant.hardCurrency));
        game.OnHardCurrencyAdded(CoinStart(productId), grant.hardCurrency, 2.f, 1.f, {});
        // The event names the current level, so it is sent for an initialized game only; the coins
        // are credited either way.
        if (AnalyticsManager::Exists() && game.Initialized())
            AnalyticsManager::Instance()->submitVirtualCurrencyEvent(
                Utilities::LevelIDToString(game.GameProgression().CurrentLevelID()), true, "hardCurrency",
                "shopPurchase", grant.hardCurrency);
        return;
    }
    // The multiplier replaces the old one, while the capacity below is added: 100 with a grant of
    // 50 becomes 150.
    if (grant.wordPotMultiplier) {
        player.SetWordPotMultiplier(*grant.wordPotMultiplier);
        game.OnWordPotDoublePurchased(productId);
    }
    if (grant.hiddenCoinsCapacity > 0) {
        player.SetHiddenCoinsPotCapacity(
            Economy::SaturatingAdd(player.HiddenCoinsPotCapacity(), grant.hiddenCoinsCapacity));
        player.SetHiddenCoinsPotCapacityIDs(productId);
        game.OnHiddenCoinsCapacityPurchased(productId);
    }
    player.SetNumOfPurchases(player.NumOfPurchases() + 1);
}

} // namespace

void PayOutStorePack(const std::string& productId) {
    GameManager* game = GameManager::Instance();
    Store* store = StoreUi::GameStore();
    if (!game || !game->HasRecords() || !store) return;
    for (const StorePackGrant& grant : store->GrantsFor(productId))
        PayOut(*game, productId, grant);
}

} // namespace Morvane::Zandrel
