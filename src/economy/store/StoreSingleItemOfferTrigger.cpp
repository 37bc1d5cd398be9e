/*
 * Builds an offer trigger from its JSON object, copying each known key as text and leaving the
 * conditions and minutes unparsed until the trigger is used.
 */
#include "economy/store/StoreSingleItemOfferTrigger.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Morvane::Zandrel {

StoreSingleItemOfferTrigger StoreSingleItemOfferTrigger::FromJson(const Platform::Json& object) {
    if (!object.is_object()) throw std::invalid_argument("an offer trigger is not an object");
    StoreSingleItemOfferTrigger trigger;
    // A missing or null key leaves the member as it was constructed. Numbers must be quoted in the
    // asset: "30" is accepted for minutesOfOffer, while a bare 30 makes get throw.
    auto read = [&](const char* key, std::string& into) {
        const auto it = object.find(key);
        if (it != object.end() && !it->is_null()) into = it->get<std::string>();
    };
    read("triggerID", trigger.triggerID);
    read("hardCurrencyBalance", trigger.hardCurrencyBalance);
    read("numOfSession", trigger.numOfSession);
    read("numOfBoardsPlayed", trigger.numOfBoardsPlayed);
    read("numOfPacksUnlocked", trigger.numOfPacksUnlocked);
    read("numOfPowerUpsUsed", trigger.numOfPowerUpsUsed);
    read("staticAdsWatched", trigger.staticAdsWatched);
    read("videoAdsWatched", trigger.videoAdsWatched);
    read("numOfPurchases", trigger.numOfPurchases);
    read("packSKU", trigger.packSKU);
    read("minutesOfOffer", trigger.minutesOfOffer);
    return trigger;
}

} // namespace Morvane::Zandrel
