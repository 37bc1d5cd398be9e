/*
 * Builds store packs from JSON and derives what no single field holds: the pack and version
 * numbers at the end of the SKU, the list of contents and whether a pack counts as an ads pack.
 * The number getters split storeSKU again on each call, so a changed SKU needs no further update.
 * setItemReady is the one method here that changes a pack already built.
 */
#include "economy/store/StorePack.h"

#include "economy/store/EconomyCommon.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Morvane::Zandrel {

namespace {

// The part `fromEnd` places before the end (1 is the last); throws when the SKU is too short.
std::string PartFromEnd(const std::string& sku, std::size_t fromEnd) {
    const auto parts = Economy::Split(sku, '_');
    // Two parts are enough because the callers only ask for 1 or 2. "pack_12_3" has three parts,
    // so 2 gives index 1, "12"; a larger `fromEnd` would need a stricter check.
    if (parts.size() < 2)
        throw std::invalid_argument(fmt::format("the SKU \"{}\" has no pack and version numbers", sku));
    return parts[parts.size() - fromEnd];
}

// A missing or null key leaves `into` untouched, so the member's default survives; a value of the
// wrong kind throws out of get.
template <typename T> void Read(const Platform::Json& object, const char* key, T& into) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    into = it->get<T>();
}

} // namespace

std::string StorePack::getPackAndVersionNumbers() const {
    return PartFromEnd(storeSKU, 2) + "_" + PartFromEnd(storeSKU, 1);
}

int StorePack::getPackNumber() const {
    return Economy::ParseInt(PartFromEnd(storeSKU, 2));
}

int StorePack::getVersionNumber() const {
    return Economy::ParseInt(PartFromEnd(storeSKU, 1));
}

std::vector<std::pair<std::string, int>> StorePack::getItemsInPack() const {
    std::vector<std::pair<std::string, int>> items;
    if (noAds) items.emplace_back("noAds", 1);
    // An amount of zero or below is left out, so listed amounts are positive.
    if (hintAmount > 0) items.emplace_back("hint", hintAmount);
    if (hintBoardAmount > 0) items.emplace_back("hintBoard", hintBoardAmount);
    if (hintWordAmount > 0) items.emplace_back("hintWord", hintWordAmount);
    return items;
}

bool StorePack::isAds() const {
    // A pack that removes ads but also gives coins counts only when its type is "nonconsumable".
    return type == "nonconsumable" || (noAds && hardCurrency == 0);
}

void StorePack::setItemReady(bool activeParam) {
    localizedPrice = Economy::ParseFloat(price);
    active = activeParam;
}

StorePack StorePack::FromJson(const Platform::Json& object) {
    if (!object.is_object()) throw std::invalid_argument("a store pack is not an object");
    StorePack pack;
    Read(object, "storeSKU", pack.storeSKU);
    Read(object, "defaultPack", pack.defaultPack);
    Read(object, "type", pack.type);
    Read(object, "price", pack.price);
    Read(object, "title", pack.title);
    Read(object, "description", pack.description);
    Read(object, "hardCurrency", pack.hardCurrency);
    Read(object, "discount", pack.discount);
    Read(object, "extraAmount", pack.extraAmount);
    Read(object, "isBundle", pack.isBundle);
    Read(object, "noAds", pack.noAds);
    Read(object, "wordPotDouble", pack.wordPotDouble);
    Read(object, "hiddenCoinsCapacity", pack.hiddenCoinsCapacity);
    Read(object, "hintAmount", pack.hintAmount);
    Read(object, "hintBoardAmount", pack.hintBoardAmount);
    Read(object, "hintWordAmount", pack.hintWordAmount);
    Read(object, "value", pack.value);
    Read(object, "mostPopularBadge", pack.mostPopularBadge);
    Read(object, "bestValueBadge", pack.bestValueBadge);
    Read(object, "priority", pack.priority);
    Read(object, "active", pack.active);
    Read(object, "localizedPrice", pack.localizedPrice);
    return pack;
}

} // namespace Morvane::Zandrel
