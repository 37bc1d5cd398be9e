/*
 * Decides which coin packs are on sale and what they pay. A configuration is a list of
 * "pack_version" entries separated by ";", which is filled up with default packs and then turned
 * into active flags on the catalog. Evaluate runs the checks in a fixed order, timed offers before
 * normal ones, and falls back to the default packs when nothing is active. The record holds the
 * schedules between runs, and the flags are worked out again from it. The coin checks wait for
 * setStore to mark the store ready.
 */
#include "economy/store/EconomyCommon.h"
#include "economy/store/Store.h"
#include "game/Utilities.h"

#include <array>
#include <fmt/format.h>
#include <stdexcept>

namespace Morvane::Zandrel {

using Platform::UtcTime;

namespace {

// SKU prefixes tried in front of an entry's pack and version: entry "3_1" looks for
// "package_of_coins_3_1", then "remove_ads_3_1", then "bundle_offer_3_1".
constexpr std::array<std::string_view, 3> Families = {"package_of_coins_", "remove_ads_", "bundle_offer_"};

// An entry of a running configuration that cannot be read; the checks fall back to the default packs.
struct ActivationError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

std::string PackTextOf(const std::string& entry) {
    // "12_2" gives "12". Without an underscore find returns npos and the whole entry is kept.
    return entry.substr(0, entry.find('_'));
}

} // namespace

std::string Store::getDefaultStore() const {
    std::vector<std::string> entries;
    for (const StorePack& pack : iAPPacks_)
        if (pack.defaultPack && !pack.wordPotDouble && !pack.hiddenCoinsCapacity)
            entries.push_back(pack.getPackAndVersionNumbers());
    return Economy::Join(entries, ";");
}

std::string Store::getStoreConfigWithDefaultValues(const std::string& storeConfigParam) const {
    const std::string defaults = getDefaultStore();
    std::vector<std::string> list = Economy::Split(storeConfigParam, ';');
    // Splitting an empty text yields one empty entry, which would be appended below and make
    // Activate throw.
    if (defaults.empty()) return Economy::Join(list, ";");
    for (const std::string& entry : Economy::Split(defaults, ';')) {
        // Entries are compared by pack and not by version, so an offer's version displaces the
        // default one: "1_2" with defaults "1_1;2_1" becomes "1_2;2_1". As the list grows, two
        // defaults of the same pack add only the first.
        const std::string pack = PackTextOf(entry);
        bool named = false;
        for (const std::string& present : list)
            named = named || PackTextOf(present) == pack;
        if (!named) list.push_back(entry);
    }
    return Economy::Join(list, ";");
}

void Store::resetInAppPacks() {
    for (StorePack& pack : iAPPacks_)
        pack.active = false;
}

bool Store::AnyPackActive() const {
    for (const StorePack& pack : iAPPacks_)
        if (pack.active) return true;
    return false;
}

void Store::ActivateDefaultPacks() {
    for (StorePack& pack : iAPPacks_) {
        // The flag is assigned for each pack, not just set, so this also takes offer packs off
        // sale and clears what a failed Activate left behind.
        pack.active = pack.defaultPack;
        if (pack.active) Debug("Item active: " + pack.storeSKU);
    }
}

void Store::setDefaultStore() {
    record_.storeActive = std::string(Default);
    ActivateDefaultPacks();
    saveStoreToMemory();
}

void Store::Activate(const std::string& config) {
    // Flags change while the entries are read, so an exception can leave part of the offer active;
    // both callers catch it and restore the default store.
    resetInAppPacks();
    for (const std::string& entry : Economy::Split(config, ';')) {
        const auto parts = Economy::Split(entry, '_');
        // An empty entry, as in "1_1;;2_1", has a single part and ends up here too.
        if (parts.size() < 2)
            throw ActivationError(fmt::format("the offer entry \"{}\" has no version", entry));
        // Anything after the second part is ignored: "3_1_x" addresses "3_1".
        const std::string address = parts[0] + "_" + parts[1];
        bool found = false;
        for (StorePack& pack : iAPPacks_) {
            for (std::string_view family : Families)
                found = found || pack.storeSKU.find(std::string(family) + address) != std::string::npos;
            // Each entry activates at most one pack, the first match in catalog order. An entry
            // that matches no pack is passed over without an error.
            if (found) {
                pack.active = true;
                Debug("Item active from prefs: " + pack.storeSKU);
                break;
            }
        }
    }
}

void Store::checkForTimedOffers() {
    const UtcTime now = Now();
    const UtcTime start = record_.storeTimedOfferStartDate;
    // The minimum date must be tested separately: it lies before now and would otherwise look like
    // an offer that has started.
    if (!storeReady_ || !(start < now) || start == Utilities::MinDate()) return;
    if (record_.storeTimedOfferScheduled == Default) {
        record_.storeActive = std::string(Default);
        return;
    }
    record_.storeActive = getStoreConfigWithDefaultValues(record_.storeTimedOfferScheduled);
    if (record_.storeTimedOfferExpirityDate > now) {
        try {
            Activate(record_.storeActive);
        } catch (const ActivationError& e) {
            Economy::ReportException("StoreCheckTimedOffers", e.what());
            record_.storeExpirityDate = Utilities::MinDate();
            setDefaultStore();
            return;
        }
        // This flag makes checkForOffers leave the normal offer alone for as long as the timed one
        // runs.
        record_.timedOffer = true;
        OnOfferSetup();
        return;
    }
    // The timed offer has ended. Putting its start date back to unset makes later passes return at
    // the top, and setDefaultStore saves the cleared schedule.
    record_.storeTimedOfferScheduled = std::string(Default);
    record_.storeTimedOfferStartDate = Utilities::MinDate();
    record_.storeTimedOfferExpirityDate = Utilities::MinDate();
    record_.timedOffer = false;
    setDefaultStore();
}

void Store::checkForOffers() {
    if (!storeReady_) return;
    const UtcTime now = Now();
    // A scheduled offer becomes the active one only after its start. An offer already active, for
    // example from the save file, goes straight to the check of its end.
    if (record_.storeActive == Default) {
        const UtcTime start = record_.storeStartDate;
        if (!(start < now) || start == Utilities::MinDate() || record_.storeScheduled == Default) return;
        record_.storeActive = getStoreConfigWithDefaultValues(record_.storeScheduled);
    }
    // The timed offer has priority: while it runs, the normal offer is neither activated nor
    // ended.
    if (record_.storeActive == Default || record_.timedOffer) return;
    if (record_.storeExpirityDate > now) {
        try {
            Activate(record_.storeActive);
        } catch (const ActivationError& e) {
            Economy::ReportException("StoreCheckOffers", e.what());
            record_.storeExpirityDate = Utilities::MinDate();
            setDefaultStore();
            return;
        }
        OnOfferSetup();
        return;
    }
    record_.storeExpirityDate = Utilities::MinDate();
    setDefaultStore();
}

void Store::setTimedOffers(const std::string& storeConfigParam) {
    // A running timed offer is not replaced or extended; the new configuration is ignored.
    if (record_.timedOffer) return;
    auto parts = Economy::Split(storeConfigParam, ';');
    // The first part is the duration and the rest are coin entries: "30;1_2" gives 30 minutes and
    // "1_2". It is copied because the erase below removes it.
    const std::string minutes = parts.front();
    parts.erase(parts.begin());
    record_.timedOffer = true;
    record_.storeTimedOfferScheduled = getStoreConfigWithDefaultValues(Economy::Join(parts, ";"));
    const UtcTime now = Now();
    record_.storeTimedOfferStartDate = now;
    // 60LL makes the product 64-bit, so a large number of minutes cannot overflow: 30 gives 1800
    // seconds. AddSeconds holds the end within the allowed dates.
    record_.storeTimedOfferExpirityDate = Economy::AddSeconds(now, 60LL * Economy::ParseInt(minutes));
    resetStore();
}

// One pass over every offer. A pass that leaves no coin pack on sale puts the default packs back
// before the single-item check, so a single-item offer never empties the rest of the store.
void Store::Evaluate() {
    // Must come before checkForOffers, which reads the timedOffer flag that this check sets or
    // clears.
    checkForTimedOffers();
    checkForOffers();
    if (!AnyPackActive()) ActivateDefaultPacks();
    checkForTimedOffersPowerUp();
    checkForOffersPowerUp();
    checkForSingleItemOffers();
}

void Store::setStore() {
    offersInThisSession_.clear();
    // Has to be set before Evaluate, because both coin checks return at once while it is false.
    storeReady_ = true;
    Evaluate();
}

void Store::resetStore() {
    // Old flags must go first: a pack left active from the previous configuration would keep
    // Evaluate from restoring the default packs.
    resetInAppPacks();
    Evaluate();
    saveStoreToMemory();
}

void Store::buyStoreItem(const std::string& itemId) {
    // Only tells the listeners; nothing is granted or recorded here.
    OnProductPurchased(itemId);
}

std::vector<StorePack> Store::getActiveStoreItems() {
    auto collect = [this] {
        std::vector<StorePack> packs;
        for (const StorePack& pack : iAPPacks_)
            if (pack.active) packs.push_back(pack);
        return packs;
    };
    auto packs = collect();
    if (!packs.empty()) return packs;
    // With nothing on sale the default store is restored and saved, so this getter can change
    // state. The second pass is still empty if the catalog has no default packs.
    setDefaultStore();
    return collect();
}

std::optional<StorePackGrant> Store::GrantFor(const std::string& itemSKU) {
    auto grants = GrantsFor(itemSKU);
    if (grants.empty()) return std::nullopt;
    return std::move(grants.front());
}

std::vector<StorePackGrant> Store::GrantsFor(const std::string& itemSKU) {
    std::vector<StorePackGrant> grants;
    for (const StorePack& pack : getActiveStoreItems()) {
        if (pack.storeSKU != itemSKU) continue;
        StorePackGrant grant;
        grant.storeSKU = pack.storeSKU;
        grant.noAds = pack.noAds;
        grant.consumable = pack.type == "consumable";
        // Consumables pay coins and hints. Other packs pay none of these, and their extraAmount is
        // read as a word pot multiplier or a hidden coins capacity depending on the pack's flags.
        if (grant.consumable) {
            grant.hardCurrency = pack.hardCurrency;
            grant.hintAmount = pack.hintAmount;
            grant.hintBoardAmount = pack.hintBoardAmount;
            grant.hintWordAmount = pack.hintWordAmount;
        } else {
            if (pack.wordPotDouble) grant.wordPotMultiplier = pack.extraAmount;
            if (pack.hiddenCoinsCapacity) grant.hiddenCoinsCapacity = pack.extraAmount;
        }
        grants.push_back(std::move(grant));
    }
    return grants;
}

bool Store::isOfferRunning() const {
    // Timed offers count as well, since they also write their configuration to storeActive.
    return record_.storeActive != Default;
}

// The first running end that no other end still in the race comes before; equal ends go to the first.
UtcTime Store::getCloserOfferExpirityDate() const {
    const UtcTime now = Now();
    const std::array<UtcTime, 3> candidates = {record_.storeExpirityDate, record_.storeTimedOfferExpirityDate,
                                               record_.singleItemExpirityDate};
    // An end exactly at now still competes but can no longer be returned, as the loop requires d >
    // now.
    auto inRace = [&](UtcTime d) { return d != Utilities::MinDate() && !(d < now); };
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const UtcTime d = candidates[i];
        if (d == Utilities::MinDate() || !(d > now)) continue;
        bool first = true;
        // With now at 12:00 and ends at 15:00, 13:00 and unset, 15:00 is beaten by 13:00, which is
        // returned. The strict comparison keeps equal ends from ruling each other out.
        for (std::size_t j = 0; j < candidates.size(); ++j)
            if (j != i && inRace(candidates[j]) && candidates[j] < d) first = false;
        if (first) return d;
    }
    // Reached when no candidate wins; the result may then be the minimum date, meaning unset.
    return record_.storeExpirityDate;
}

UtcTime Store::getCloserOfferStartDate() const {
    return record_.storeTimedOfferStartDate < record_.storeStartDate ? record_.storeTimedOfferStartDate
                                                                     : record_.storeStartDate;
}

std::optional<UtcTime> Store::getExpirityDateBySKU(const std::string& itemSKU) const {
    // The single-item offer is asked first because it has its own end, independent of the coin
    // offers.
    if (const StorePack* single = getSingleItemStorePack(); single && single->storeSKU == itemSKU)
        return record_.singleItemExpirityDate;
    const UtcTime timed = record_.storeTimedOfferExpirityDate;
    const UtcTime normal = record_.storeExpirityDate;
    // A timed offer that runs alone has the only end there is: a normal end that is unset, or that passed
    // while the timed offer held the normal offer back, would hide it.
    if (timed != Utilities::MinDate() && (timed < normal || !(normal > Now()))) return timed;
    // At 12:00, with a timed end at 15:00, a normal end at 14:00 is returned, but one at 11:00
    // gives way to the timed end. With neither set the result is the minimum date, not none.
    return normal;
}

const StorePack* Store::getWordPotDoubleStorePack() const {
    // The pointer refers into the catalog, so it is valid only while the store lives and its
    // catalog is not replaced.
    for (const StorePack& pack : iAPPacks_)
        if (pack.wordPotDouble && pack.defaultPack) return &pack;
    return nullptr;
}

std::vector<StorePack> Store::getHiddenCoinsCapacityStorePacks() const {
    std::vector<StorePack> packs;
    for (const StorePack& pack : iAPPacks_)
        if (pack.hiddenCoinsCapacity && pack.defaultPack) packs.push_back(pack);
    return packs;
}

} // namespace Morvane::Zandrel
