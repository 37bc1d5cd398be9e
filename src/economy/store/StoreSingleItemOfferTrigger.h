#pragma once

#include "platform/core/JsonFwd.h"

#include <string>

namespace Morvane::Zandrel {

// When one pack is offered alone for a while: eight condition chains on the player's counters ("-" or
// conditions such as "lowerthan_150;higherthan_2"), the pack's SKU and the offer's length in minutes.
class StoreSingleItemOfferTrigger {
public:
    std::string triggerID;
    std::string hardCurrencyBalance;
    std::string numOfSession;
    std::string numOfBoardsPlayed;
    std::string numOfPacksUnlocked;
    std::string numOfPowerUpsUsed;
    std::string staticAdsWatched;
    std::string videoAdsWatched;
    std::string numOfPurchases;
    std::string packSKU;
    std::string minutesOfOffer;

    const std::string& TriggerID() const { return triggerID; }
    void SetTriggerID(std::string v) { triggerID = std::move(v); }
    const std::string& HardCurrencyBalance() const { return hardCurrencyBalance; }
    void SetHardCurrencyBalance(std::string v) { hardCurrencyBalance = std::move(v); }
    const std::string& NumOfSession() const { return numOfSession; }
    void SetNumOfSession(std::string v) { numOfSession = std::move(v); }
    const std::string& NumOfBoardsPlayed() const { return numOfBoardsPlayed; }
    void SetNumOfBoardsPlayed(std::string v) { numOfBoardsPlayed = std::move(v); }
    const std::string& NumOfPacksUnlocked() const { return numOfPacksUnlocked; }
    void SetNumOfPacksUnlocked(std::string v) { numOfPacksUnlocked = std::move(v); }
    const std::string& NumOfPowerUpsUsed() const { return numOfPowerUpsUsed; }
    void SetNumOfPowerUpsUsed(std::string v) { numOfPowerUpsUsed = std::move(v); }
    const std::string& StaticAdsWatched() const { return staticAdsWatched; }
    void SetStaticAdsWatched(std::string v) { staticAdsWatched = std::move(v); }
    const std::string& VideoAdsWatched() const { return videoAdsWatched; }
    void SetVideoAdsWatched(std::string v) { videoAdsWatched = std::move(v); }
    const std::string& NumOfPurchases() const { return numOfPurchases; }
    void SetNumOfPurchases(std::string v) { numOfPurchases = std::move(v); }
    const std::string& PackSKU() const { return packSKU; }
    void SetPackSKU(std::string v) { packSKU = std::move(v); }
    const std::string& MinutesOfOffer() const { return minutesOfOffer; }
    void SetMinutesOfOffer(std::string v) { minutesOfOffer = std::move(v); }

    // A trigger from its asset object; throws when a present key holds no text.
    static StoreSingleItemOfferTrigger FromJson(const Platform::Json& object);
};

} // namespace Morvane::Zandrel
