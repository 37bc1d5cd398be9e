/*
 * Keeps the pointer to the running store and turns pack data into the strings that the store's
 * screens show. Purchases pass through one hold timer shared by all callers of Buy. The text and
 * number functions go through the game manager's localization and fall back to an unlocalized form
 * until the game is initialized.
 */
#include "economy/store/ui/StoreUi.h"

#include "economy/store/Store.h"
#include "economy/store/StorePack.h"
#include "game/GameManager.h"
#include "game/Localization.h"
#include "platform/ui/TapHold.h"

#include <fmt/format.h>

namespace Morvane::Zandrel::StoreUi {

namespace {
// Not owned: it must be set to null before the store is destroyed, or GameStore hands out a
// dangling pointer.
Store* current = nullptr;
Platform::TapHold purchases(PurchaseHoldSeconds);

// Before the tables are loaded, the number as written.
std::string LocalDecimals(std::string number) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->Initialized()) return number;
    return game->GameLocalization().LocalDecimals(std::move(number));
}
} // namespace

Store* GameStore() {
    return current;
}

void SetGameStore(Store* store) {
    current = store;
}

void Buy(const std::string& sku) {
    if (!current || purchases.Holding()) return;
    current->buyStoreItem(sku);
    // Started after the store call returns, so time spent inside that call does not use up the
    // hold.
    purchases.Start();
}

std::string Text(std::string_view key) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->Initialized()) return std::string(key);
    return game->GameLocalization().getLocalizationEntry(key);
}

std::string Countdown(std::chrono::milliseconds left) {
    if (left.count() < 0) return {};
    // The part of a second is dropped: 3725999 ms is 3725 s and reads "01:02:05", and the last 999
    // ms read "00:00:00".
    const long long total = left.count() / 1000;
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, (total / 60) % 60, total % 60);
}

// In milliseconds from the start: an offer's end may be the minimum date, which nanoseconds cannot reach.
std::chrono::milliseconds Left(Platform::UtcTime end) {
    using std::chrono::milliseconds;
    return std::chrono::time_point_cast<milliseconds>(end) -
           std::chrono::time_point_cast<milliseconds>(Platform::Clock::Instance().UtcNowPrecise());
}

// Written with as many decimals as the shown price, so it reads as a price ("1.99" at 50 % off: "2.99",
// not "2.985").
std::string OldPrice(const StorePack& pack) {
    const double old =
        static_cast<double>(pack.localizedPrice) * (static_cast<double>(pack.discount) / 100.0 + 1.0);
    // Counts the digits after the point up to the first other character; a price without a point,
    // such as "5", gives 0 decimals.
    const std::size_t point = pack.price.find('.');
    int decimals = 0;
    if (point != std::string::npos)
        for (std::size_t i = point + 1; i < pack.price.size() && pack.price[i] >= '0' && pack.price[i] <= '9';
             ++i)
            ++decimals;
    return LocalDecimals(fmt::format("{:.{}f}", old, decimals));
}

std::string Title(const StorePack& pack) {
    // A title without the prefix is shown as written.
    return pack.title.starts_with("txt_") ? Text(pack.title) : pack.title;
}

std::string Price(const StorePack& pack) {
    return LocalDecimals(pack.price);
}

std::string Percent(int percent) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->Initialized()) return std::to_string(percent) + "%";
    return game->GameLocalization().LocalPercent(std::to_string(percent));
}

} // namespace Morvane::Zandrel::StoreUi
