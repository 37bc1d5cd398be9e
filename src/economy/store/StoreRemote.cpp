/*
 * Applies server values to the store record and holds the two resets that the server can ask for.
 * Pairs are handled strictly in list order, so a later pair can overwrite or wipe what an earlier
 * one set. Keys that match no branch are ignored.
 */
#include "economy/store/EconomyCommon.h"
#include "economy/store/Store.h"
#include "game/Utilities.h"

namespace Morvane::Zandrel {

// Order matters for resets: "store_powerUpsResetOffers" before "store_timedOffersPowerUps" clears
// the flag that would block the new offer, while the other order wipes the offer just set.
void Store::updateValuesFromServer(const std::vector<std::pair<std::string, std::string>>& newValues) {
    StoreRecord& r = record_;
    for (const auto& [key, value] : newValues) {
        if (key == "store_timedOffers")
            setTimedOffers(value);
        else if (key == "store_timedOffersPowerUps")
            setPowerUpStoreTimedOffer(value);
        else if (key == "store_storeScheduled")
            r.storeScheduled = getStoreConfigWithDefaultValues(value);
        else if (key == "store_saleStartDate")
            r.storeStartDate = Economy::RequireDate(value, key);
        else if (key == "store_saleExpirityDate")
            r.storeExpirityDate = Economy::RequireDate(value, key);
        else if (key == "store_storeActive")
            r.storeActive = value;
        else if (key == "store_storePowerUpScheduled")
            r.storePowerUpScheduled = value;
        else if (key == "store_salePowerUpsStartDate")
            r.storePowerUpStartDate = Economy::RequireDate(value, key);
        else if (key == "store_salePowerUpsExpirityDate")
            r.storePowerUpExpirityDate = Economy::RequireDate(value, key);
        else if (key == "store_storePowerUpsActive")
            r.storePowerUpActive = value;
        else if (key == "store_singleItemActive")
            r.singleItemActive = value;
        else if (key == "store_singleItemTriggerID")
            r.singleItemTriggerID = value;
        else if (key == "store_singleItemExpirityDate")
            r.singleItemExpirityDate = Economy::RequireDate(value, key);
        else if (key == "store_resetOffers")
            resetHardCurrencyStore();
        else if (key == "store_powerUpsResetOffers")
            resetPowerUpStore();
    }
    // Runs after the last pair, even for an empty list, so the store is reset with all the new
    // values in place.
    resetStore();
}

void Store::resetHardCurrencyStore() {
    StoreRecord& r = record_;
    r.storeActive = r.storePowerUpActive = std::string(Default);
    // A start at the maximum date never lies before now, so the scheduled lists, which are kept,
    // cannot become active until a new start date arrives.
    r.storeStartDate = r.storeTimedOfferStartDate = Utilities::MaxDate();
    r.storePowerUpStartDate = r.storePowerUpTimedOfferStartDate = Utilities::MaxDate();
    r.storeExpirityDate = r.storeTimedOfferExpirityDate = Utilities::MinDate();
    r.storePowerUpExpirityDate = r.storePowerUpTimedOfferExpirityDate = Utilities::MinDate();
    // singleItemActive keeps its SKU, but the minimum date alone makes isSingleItemOfferRunning
    // return false.
    r.singleItemExpirityDate = Utilities::MinDate();
    r.timedOffer = r.timedOfferPowerUp = false;
}

// The power-up half of resetHardCurrencyStore: the hard currency sale and the single item offer go
// on untouched.
void Store::resetPowerUpStore() {
    StoreRecord& r = record_;
    r.storePowerUpActive = std::string(Default);
    r.storePowerUpStartDate = r.storePowerUpTimedOfferStartDate = Utilities::MaxDate();
    r.storePowerUpExpirityDate = r.storePowerUpTimedOfferExpirityDate = Utilities::MinDate();
    r.timedOfferPowerUp = false;
}

} // namespace Morvane::Zandrel
