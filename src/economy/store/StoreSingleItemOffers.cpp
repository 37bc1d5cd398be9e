/*
 * Picks, starts and ends the offer that shows one pack alone. A look at the triggers compares the
 * player's counters with each trigger's conditions, draws one of those that qualify and writes its
 * ID, pack and end date to the record. checkForSingleItemOffers then works from the record alone,
 * so it handles a new offer and one already stored there in the same way. offersInThisSession_
 * keeps a trigger from being drawn twice in a session.
 */
#include "economy/store/EconomyCommon.h"
#include "economy/store/Store.h"
#include "game/Utilities.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <stdexcept>

namespace Morvane::Zandrel {

using Platform::UtcTime;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Every chain is evaluated, so a malformed number anywhere fails the whole look.
bool Qualifies(const StoreSingleItemOfferTrigger& t, const StoreTriggerCounters& c) {
    // Each row ties a condition chain to the counter it tests; a new condition takes effect only
    // once it has a row here.
    const std::pair<const std::string*, int> chains[] = {{&t.hardCurrencyBalance, c.hardCurrencyBalance},
                                                         {&t.numOfBoardsPlayed, c.numOfBoardsPlayed},
                                                         {&t.numOfSession, c.numOfSession},
                                                         {&t.numOfPacksUnlocked, c.numOfPacksUnlocked},
                                                         {&t.numOfPowerUpsUsed, c.numOfPowerUpsUsed},
                                                         {&t.staticAdsWatched, c.staticAdsWatched},
                                                         {&t.videoAdsWatched, c.videoAdsWatched},
                                                         {&t.numOfPurchases, c.numOfPurchases}};
    bool holds = true;
    // The call stands left of && so that it still runs after an earlier chain has failed.
    for (const auto& [chain, value] : chains)
        if (*chain != "-") holds = Store::checkSingleItemOfferTriggerCondition(*chain, value) && holds;
    return holds;
}

} // namespace

// All conditions must hold and the bounds are exclusive: "lowerthan_150;higherthan_2" accepts 100
// but rejects 150 and 2.
bool Store::checkSingleItemOfferTriggerCondition(const std::string& conditionChain, int valueToCheck) {
    if (conditionChain == "-") return true;
    bool holds = true;
    for (const std::string& condition : Economy::Split(conditionChain, ';')) {
        // A closing ";" may leave an empty piece, which is no condition and must not fail the
        // chain.
        if (condition.empty()) continue;
        const auto parts = Economy::Split(condition, '_');
        if (parts.size() < 2) {
            // A condition without a number fails the chain, but the loop goes on so that later
            // numbers are still parsed.
            holds = false;
            continue;
        }
        const int n = Economy::ParseInt(parts[1]);
        const std::string words = Economy::ToLower(condition);
        if (words.find("lowerthan") != std::string::npos) holds = holds && valueToCheck < n;
        if (words.find("equalsto") != std::string::npos) holds = holds && valueToCheck == n;
        if (words.find("higherthan") != std::string::npos) holds = holds && valueToCheck > n;
    }
    return holds;
}

bool Store::isSingleItemOfferRunning() const {
    const UtcTime end = record_.singleItemExpirityDate;
    // The minimum date stands for no offer, and an offer is over at the exact moment of its end
    // date.
    return record_.singleItemActive != Default && end != Utilities::MinDate() && end > Now();
}

// The pointer leads into iAPPacks_, so changes reach the catalog itself, and it must not be kept
// across a change to that vector. An unknown SKU gives null.
StorePack* Store::FindPack(const std::string& sku) {
    for (StorePack& pack : iAPPacks_)
        if (pack.storeSKU == sku) return &pack;
    return nullptr;
}

const StorePack* Store::getSingleItemStorePack() const {
    if (record_.singleItemActive == Default) return nullptr;
    for (const StorePack& pack : iAPPacks_)
        if (pack.storeSKU == record_.singleItemActive) return &pack;
    return nullptr;
}

std::optional<UtcTime> Store::getSingleItemOfferExpirityDate() const {
    return record_.singleItemExpirityDate;
}

void Store::checkSingleItemOfferTriggers() {
    if (!storeReady_) return;
    if (isSingleItemOfferRunning()) {
        // An offer already running is set up once per session; later looks return here without
        // drawing another.
        if (Contains(offersInThisSession_, record_.singleItemTriggerID)) return;
        offersInThisSession_.push_back(record_.singleItemTriggerID);
        checkForSingleItemOffers();
        return;
    }
    const StoreTriggerCounters counters = context_.counters ? context_.counters() : StoreTriggerCounters{};
    std::vector<const StoreSingleItemOfferTrigger*> qualifying;
    for (const StoreSingleItemOfferTrigger& trigger : triggers_)
        if (!Contains(offersInThisSession_, trigger.triggerID) && Qualifies(trigger, counters))
            qualifying.push_back(&trigger);
    if (qualifying.empty()) return;
    // The draw needs at least one candidate, which the check for an empty list above ensures.
    const StoreSingleItemOfferTrigger& chosen =
        *qualifying[static_cast<std::size_t>(Rand().Range(0, static_cast<int>(qualifying.size())))];
    // Noted before the attempt, so a trigger whose minutes or pack turn out bad is not tried again
    // in this session.
    offersInThisSession_.push_back(chosen.triggerID);
    try {
        record_.singleItemTriggerID = chosen.triggerID;
        record_.singleItemActive = chosen.packSKU;
        // 30 minutes become 1800 seconds; 60LL makes the product 64-bit, so a large minute count
        // does not overflow int.
        record_.singleItemExpirityDate =
            Economy::AddSeconds(Now(), 60LL * Economy::ParseInt(chosen.minutesOfOffer));
        StorePack* pack = FindPack(chosen.packSKU);
        if (!pack)
            throw std::invalid_argument("the offer's pack " + chosen.packSKU + " is not in the catalog");
        pack->active = true;
        saveStoreToMemory();
    } catch (const std::exception& e) {
        Economy::ReportException("StoreSingleItemOffersTrigger", e.what());
        // The record was filled before the pack was looked up, so a failure must undo all three
        // fields; the minimum date also makes the check below return at once.
        record_.singleItemTriggerID.clear();
        record_.singleItemExpirityDate = Utilities::MinDate();
        record_.singleItemActive = std::string(Default);
    }
    checkForSingleItemOffers();
}

void Store::checkForSingleItemOffers() {
    const UtcTime end = record_.singleItemExpirityDate;
    if (end == Utilities::MinDate()) return;
    if (!(end > Now())) {
        // The pack has to be found before singleItemActive goes back to Default, since that field
        // holds its SKU.
        if (StorePack* pack = FindPack(record_.singleItemActive)) pack->active = false;
        record_.singleItemTriggerID.clear();
        record_.singleItemExpirityDate = Utilities::MinDate();
        record_.singleItemActive = std::string(Default);
        resetStore();
        return;
    }
    // Sets the flag again for an offer taken from the record, whose pack may not be active yet;
    // with no such pack in the catalog, the setup call is skipped.
    if (StorePack* pack = FindPack(record_.singleItemActive)) {
        pack->active = true;
        OnSpecialOfferSetup();
    }
}

} // namespace Morvane::Zandrel
