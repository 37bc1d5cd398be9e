/*
 * Moves power-up price offers through their life: scheduled, active, then back to the default. An
 * offer is a ";"-separated price list in the shared record, and the value Default means that none
 * applies. Timed offers and dated sales both write storePowerUpActive, and timedOfferPowerUp marks
 * it as taken by a timed offer, which makes the sale check stand back. Price lookups read the
 * active list and fall back to the settings when it gives no usable price.
 */
#include "economy/store/EconomyCommon.h"
#include "economy/store/Store.h"
#include "game/Utilities.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Morvane::Zandrel {

using Platform::UtcTime;

namespace {

// Only the number of parts is checked, so a list that passes can still hold text that is no
// number; the price lookup handles that case.
bool WellFormed(const std::string& config) {
    return Economy::Split(config, ';').size() >= static_cast<std::size_t>(Store::PowerUpTypes);
}

void ReportMalformed() {
    Economy::ReportDesign("Store", "storePowerUpActiveFormatException",
                          {"storePowerUpActiveDateFormatException"});
}

} // namespace

int Store::PowerUpPriceByIndex(int type) const {
    if (record_.storePowerUpActive != Default) {
        // Failures stay inside this lookup: with "5;10;15" type 1 costs 10, while a bad entry is
        // reported and the settings price is used.
        try {
            const auto parts = Economy::Split(record_.storePowerUpActive, ';');
            if (type < 0 || static_cast<std::size_t>(type) >= parts.size())
                throw std::out_of_range(fmt::format("no price for power-up {}", type));
            const int price = Economy::ParseInt(parts[static_cast<std::size_t>(type)]);
            // A price below zero would pay the player for using a power-up.
            if (price < 0)
                throw std::out_of_range(fmt::format("negative price {} for power-up {}", price, type));
            return price;
        } catch (const std::exception& e) {
            Economy::ReportException("StorePowerUpTimedOffers", e.what());
        }
    }
    return type >= 0 && type < PowerUpTypes ? SettingsPrice(type) : 0;
}

void Store::setDefaultPowerUpStore() {
    record_.storePowerUpTimedOfferScheduled = std::string(Default);
    record_.storePowerUpTimedOfferStartDate = Utilities::MinDate();
    record_.storePowerUpTimedOfferExpirityDate = Utilities::MinDate();
    record_.storePowerUpActive = std::string(Default);
    record_.timedOfferPowerUp = false;
}

void Store::checkForTimedOffersPowerUp() {
    const UtcTime now = Now();
    if (!storeReady_ || !(record_.storePowerUpTimedOfferStartDate < now)) return;
    // The scheduled list replaces the active one even when it is Default; a sale that has begun
    // can then be put back by checkForOffersPowerUp.
    record_.storePowerUpActive = record_.storePowerUpTimedOfferScheduled;
    if (record_.storePowerUpActive == Default) return;
    if (record_.storePowerUpTimedOfferExpirityDate > now) {
        if (WellFormed(record_.storePowerUpActive)) {
            record_.timedOfferPowerUp = true;
            return;
        }
        ReportMalformed();
    }
    setDefaultPowerUpStore();
}

void Store::checkForOffersPowerUp() {
    if (!storeReady_) return;
    const UtcTime now = Now();
    if (record_.storePowerUpActive == Default && record_.storePowerUpStartDate < now &&
        record_.storePowerUpScheduled != Default)
        record_.storePowerUpActive = record_.storePowerUpScheduled;
    // A running timed offer has its own expiry date, so the sale's date must not end it.
    if (record_.storePowerUpActive == Default || record_.timedOfferPowerUp) return;
    if (record_.storePowerUpExpirityDate > now) {
        if (WellFormed(record_.storePowerUpActive)) return;
        ReportMalformed();
        setDefaultPowerUpStore();
        return;
    }
    record_.storePowerUpExpirityDate = Utilities::MinDate();
    setDefaultPowerUpStore();
}

void Store::setPowerUpStoreTimedOffer(const std::string& timedPowerUpStoreConfig) {
    // A second timed offer is ignored until the flag is cleared, so a repeated config cannot
    // extend the first.
    if (record_.timedOfferPowerUp) return;
    const auto parts = Economy::Split(timedPowerUpStoreConfig, ';');
    if (parts.size() < static_cast<std::size_t>(PowerUpTypes) + 1) return;
    record_.timedOfferPowerUp = true;
    // The first part is the length in minutes and the rest are prices: "30;5;10;15" schedules
    // "5;10;15;" for 1800 seconds from now.
    record_.storePowerUpTimedOfferScheduled = parts[1] + ";" + parts[2] + ";" + parts[3] + ";";
    const UtcTime now = Now();
    record_.storePowerUpTimedOfferStartDate = now;
    record_.storePowerUpTimedOfferExpirityDate = Economy::AddSeconds(now, 60LL * Economy::ParseInt(parts[0]));
    resetStore();
}

bool Store::isPowerUpOfferRunning() const {
    // The flag counts as well because a timed offer sets it before its list becomes the active
    // one.
    return record_.storePowerUpActive != Default || record_.timedOfferPowerUp;
}

} // namespace Morvane::Zandrel
