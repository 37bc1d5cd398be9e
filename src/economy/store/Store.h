#pragma once

#include "economy/store/StorePack.h"
#include "economy/store/StoreSingleItemOfferTrigger.h"
#include "platform/core/Clock.h"
#include "platform/core/Events.h"
#include "platform/core/JsonFwd.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvane::Platform {
class Random;
}

namespace Morvane::Zandrel {

// The player's counters that offer triggers look at, in the order they are evaluated.
struct StoreTriggerCounters {
    int hardCurrencyBalance = 0;
    int numOfBoardsPlayed = 0;
    int numOfSession = 0;
    int numOfPacksUnlocked = 0;
    int numOfPowerUpsUsed = 0;
    int staticAdsWatched = 0;
    int videoAdsWatched = 0;
    int numOfPurchases = 0;
};

// What the store is handed. Unset functions fall back to the engine's clock and general random source,
// zero counters and zero prices.
struct StoreContext {
    std::filesystem::path saveFolder;
    std::function<Platform::UtcTime()> now;
    Platform::Random* random = nullptr;
    std::function<StoreTriggerCounters()> counters;
    // The settings' coin price of a power-up by GameManager::PowerUpType value (hint 0, hintBoard 1,
    // hintWord 2), used while no price offer is in force.
    std::function<int(int type)> settingsPrice;
    // Debug lines ("Item active: ..."); nothing when unset.
    std::function<void(std::string_view)> debug;
};

// The saved part of the store ("sto.dat"), in the file's order. "default" means none; the minimum date
// unset, the maximum date not before further notice.
struct StoreRecord {
    std::string storeActive = "default";
    std::string storeScheduled = "default";
    Platform::UtcTime storeStartDate;
    Platform::UtcTime storeExpirityDate;
    std::string storeTimedOfferScheduled = "default";
    Platform::UtcTime storeTimedOfferStartDate;
    Platform::UtcTime storeTimedOfferExpirityDate;
    std::string storePowerUpActive = "default";
    std::string storePowerUpScheduled = "default";
    Platform::UtcTime storePowerUpStartDate;
    Platform::UtcTime storePowerUpExpirityDate;
    std::string storePowerUpTimedOfferScheduled = "default";
    Platform::UtcTime storePowerUpTimedOfferStartDate;
    Platform::UtcTime storePowerUpTimedOfferExpirityDate;
    std::string singleItemActive = "default";
    std::string singleItemTriggerID = "default";
    Platform::UtcTime singleItemExpirityDate;
    bool timedOffer = false;
    bool timedOfferPowerUp = false;

    StoreRecord();
    bool operator==(const StoreRecord&) const = default;
    // The file's text: the store's own writer, bare True and False.
    std::string ToText() const;
    // Throws when the document lacks a key, holds a text key that is no text, or a date that does not
    // read as "yyyyMMddHHmmss".
    static StoreRecord FromJson(const Platform::Json& document);
};

// What the game pays for a pack on sale (the grant's rules; the game manager applies them).
struct StorePackGrant {
    std::string storeSKU;
    bool noAds = false;
    int hardCurrency = 0;
    int hintAmount = 0;
    int hintBoardAmount = 0;
    int hintWordAmount = 0;
    std::optional<int> wordPotMultiplier;
    int hiddenCoinsCapacity = 0;
    bool consumable = false;
};

// The coin store: its catalog, which packs are on sale, the coin, power-up price and single-item offers
// and their schedules, and the save file "sto.dat". Held by the game manager for the whole run.
class Store {
public:
    static constexpr std::string_view FileName = "sto.dat";
    static constexpr std::string_view StorePacksAsset = "StorePacks";
    static constexpr std::string_view TriggersAsset = "SingleItemOfferTriggers";
    static constexpr std::string_view Default = "default";
    static constexpr int PowerUpTypes = 3;

    // The saved record (or a new one), then the catalog and the triggers from the shipped assets.
    // Throws when an asset is missing or unreadable: there is no store without its catalog.
    static std::unique_ptr<Store> createStore(bool enableIAPParam, StoreContext context);
    // The context of the running game: the game manager's player, settings, save folder and the engine's
    // clock and random source.
    static StoreContext GameContext();

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Events, raised synchronously.
    Platform::Event<const std::string&> OnProductPurchased;
    Platform::Event<> OnOfferOver;
    Platform::Event<> OnOfferSetup;
    Platform::Event<> OnSpecialOfferSetup;

    // Coin offers and the assortment.
    void setStore();
    void resetStore();
    void buyStoreItem(const std::string& itemId);
    std::vector<StorePack> getActiveStoreItems();
    void setDefaultStore();
    std::string getDefaultStore() const;
    void checkForTimedOffers();
    void checkForOffers();
    // Minutes, then coin entries, separated by ";". Throws when the minutes are no integer.
    void setTimedOffers(const std::string& storeConfigParam);
    bool isOfferRunning() const;
    bool isTimedOfferRunning() const { return record_.timedOffer; }
    Platform::UtcTime getCloserOfferExpirityDate() const;
    Platform::UtcTime getCloserOfferStartDate() const;
    std::optional<Platform::UtcTime> getExpirityDateBySKU(const std::string& itemSKU) const;
    const StorePack* getWordPotDoubleStorePack() const;
    std::vector<StorePack> getHiddenCoinsCapacityStorePacks() const;
    // What choosing the SKU pays now: none when it is not on sale.
    std::optional<StorePackGrant> GrantFor(const std::string& itemSKU);
    // One grant per pack on sale under the SKU, in catalogue order; each is paid.
    std::vector<StorePackGrant> GrantsFor(const std::string& itemSKU);

    // Single-item offers.
    void checkSingleItemOfferTriggers();
    bool isSingleItemOfferRunning() const;
    const StorePack* getSingleItemStorePack() const;
    std::optional<Platform::UtcTime> getSingleItemOfferExpirityDate() const;
    const std::string& getSingleItemStore() const { return record_.singleItemActive; }

    // Power-up price offers. `type` is a GameManager::PowerUpType.
    template <typename PowerUpType> int getPowerUpStorePriceByType(PowerUpType type) const {
        return PowerUpPriceByIndex(static_cast<int>(type));
    }
    void checkForTimedOffersPowerUp();
    void checkForOffersPowerUp();
    // Minutes, then three prices, separated by ";". Throws when the minutes are no integer.
    void setPowerUpStoreTimedOffer(const std::string& timedPowerUpStoreConfig);
    void setDefaultPowerUpStore();
    const std::string& getPowerUpStore() const { return record_.storePowerUpActive; }
    bool isPowerUpOfferRunning() const;

    // Remote store settings ("store_" keys in the order received). Throws at a value it cannot use; the
    // keys before it stay applied and the final re-evaluation is not run.
    void updateValuesFromServer(const std::vector<std::pair<std::string, std::string>>& newValues);

    // State.
    const std::vector<StorePack>& IAPPacks() const { return iAPPacks_; }
    const std::vector<StoreSingleItemOfferTrigger>& SingleItemOfferTriggers() const { return triggers_; }
    const StoreRecord& Record() const { return record_; }
    bool EnableIAP() const { return enableIAP_; }
    bool StoreReady() const { return storeReady_; }
    const std::vector<std::string>& SingleItemOffersInThisSession() const { return offersInThisSession_; }

    static bool checkSingleItemOfferTriggerCondition(const std::string& conditionChain, int valueToCheck);

private:
    explicit Store(StoreContext context);

    static std::unique_ptr<Store> loadFromMemory(StoreContext context);
    void saveStoreToMemory() const;
    std::vector<StorePack> LoadStorePacksFromFile() const;
    std::vector<StoreSingleItemOfferTrigger> LoadSingleItemOfferTriggersFromFile() const;

    void Evaluate();
    void resetInAppPacks();
    void ActivateDefaultPacks();
    bool AnyPackActive() const;
    void Activate(const std::string& config);
    std::string getStoreConfigWithDefaultValues(const std::string& storeConfigParam) const;
    void checkForSingleItemOffers();
    StorePack* FindPack(const std::string& sku);
    void resetHardCurrencyStore();
    void resetPowerUpStore();
    int PowerUpPriceByIndex(int type) const;
    int SettingsPrice(int type) const;

    Platform::UtcTime Now() const;
    Platform::Random& Rand() const;
    void Debug(std::string_view line) const;

    StoreContext context_;
    std::vector<StorePack> iAPPacks_;
    std::vector<StoreSingleItemOfferTrigger> triggers_;
    bool enableIAP_ = false;
    bool storeReady_ = false;
    std::vector<std::string> offersInThisSession_;
    StoreRecord record_;
};

} // namespace Morvane::Zandrel
