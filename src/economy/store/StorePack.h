#pragma once

#include "platform/core/JsonFwd.h"

#include <map>
#include <string>
#include <vector>

namespace Morvane::Zandrel {

// One pack of the store's catalog, read from "ConfigFiles/StorePacks". The field names are the keys of
// the asset's objects; a key the asset leaves out keeps its zero value.
class StorePack {
public:
    std::string storeSKU;
    bool defaultPack = false;
    std::string type;
    std::string price;
    std::string title;
    std::string description;
    int hardCurrency = 0;
    int discount = 0;
    int extraAmount = 0;
    bool isBundle = false;
    bool noAds = false;
    bool wordPotDouble = false;
    bool hiddenCoinsCapacity = false;
    int hintAmount = 0;
    int hintBoardAmount = 0;
    int hintWordAmount = 0;
    int value = 0;
    bool mostPopularBadge = false;
    bool bestValueBadge = false;
    int priority = 0;
    bool active = false;
    float localizedPrice = 0;

    const std::string& StoreSKU() const { return storeSKU; }
    void SetStoreSKU(std::string v) { storeSKU = std::move(v); }
    bool DefaultPack() const { return defaultPack; }
    void SetDefaultPack(bool v) { defaultPack = v; }
    const std::string& Type() const { return type; }
    void SetType(std::string v) { type = std::move(v); }
    const std::string& Price() const { return price; }
    void SetPrice(std::string v) { price = std::move(v); }
    const std::string& Title() const { return title; }
    void SetTitle(std::string v) { title = std::move(v); }
    const std::string& Description() const { return description; }
    void SetDescription(std::string v) { description = std::move(v); }
    int HardCurrency() const { return hardCurrency; }
    void SetHardCurrency(int v) { hardCurrency = v; }
    int Discount() const { return discount; }
    void SetDiscount(int v) { discount = v; }
    int ExtraAmount() const { return extraAmount; }
    void SetExtraAmount(int v) { extraAmount = v; }
    bool IsBundle() const { return isBundle; }
    void SetIsBundle(bool v) { isBundle = v; }
    bool NoAds() const { return noAds; }
    void SetNoAds(bool v) { noAds = v; }
    bool WordPotDouble() const { return wordPotDouble; }
    void SetWordPotDouble(bool v) { wordPotDouble = v; }
    bool HiddenCoinsCapacity() const { return hiddenCoinsCapacity; }
    void SetHiddenCoinsCapacity(bool v) { hiddenCoinsCapacity = v; }
    int HintAmount() const { return hintAmount; }
    void SetHintAmount(int v) { hintAmount = v; }
    int HintBoardAmount() const { return hintBoardAmount; }
    void SetHintBoardAmount(int v) { hintBoardAmount = v; }
    int HintWordAmount() const { return hintWordAmount; }
    void SetHintWordAmount(int v) { hintWordAmount = v; }
    int Value() const { return value; }
    void SetValue(int v) { value = v; }
    bool MostPopularBadge() const { return mostPopularBadge; }
    void SetMostPopularBadge(bool v) { mostPopularBadge = v; }
    bool BestValueBadge() const { return bestValueBadge; }
    void SetBestValueBadge(bool v) { bestValueBadge = v; }
    int Priority() const { return priority; }
    void SetPriority(int v) { priority = v; }
    bool Active() const { return active; }
    void SetActive(bool v) { active = v; }
    float LocalizedPrice() const { return localizedPrice; }
    void SetLocalizedPrice(float v) { localizedPrice = v; }

    // The last two "_"-parts of the SKU, joined by "_" ("12_3"). Throws when the SKU has fewer parts.
    std::string getPackAndVersionNumbers() const;
    // Throw when the part is missing or not a decimal integer.
    int getPackNumber() const;
    int getVersionNumber() const;
    // "noAds", "hint", "hintBoard", "hintWord" in this order, only those the pack holds; coins are no item.
    std::vector<std::pair<std::string, int>> getItemsInPack() const;
    bool isAds() const;
    // Reads the shown price as a number (point as separator, whatever the locale), then sets `active`.
    // Throws when the price is no decimal number; `active` is then left as it was.
    void setItemReady(bool activeParam);

    // A catalog entry from its asset object; throws when a present key has the wrong kind of value.
    static StorePack FromJson(const Platform::Json& object);
};

} // namespace Morvane::Zandrel
