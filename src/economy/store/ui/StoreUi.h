#pragma once

#include "platform/core/Clock.h"

#include <chrono>
#include <string>
#include <string_view>

namespace Morvane::Zandrel {

class Store;
class StorePack;

// What the store's popups, buttons and pots share: the running game's store, texts and number formats.
namespace StoreUi {

// The store of the running game; null before it exists.
Store* GameStore();
// Start-up hands the store over once it has created it (and null when it goes).
void SetGameStore(Store* store);

// A buy control's tap: asks the store for the pack. One tap, one purchase: until a moment after the last
// purchase's grant has landed, taps on every buy control are dropped, as a store's purchase dialog would
// take them. The stand-in store grants within the tap, so the hold runs from there.
void Buy(const std::string& sku);
inline constexpr double PurchaseHoldSeconds = 1.0;

// The current language's text of the key; the key itself without a game manager.
std::string Text(std::string_view key);

// "hh:mm:ss" of whole seconds, the whole days counted into the hours (2 days 1 hour -> "49:00:00");
// the empty text for a negative time left.
std::string Countdown(std::chrono::milliseconds left);
// The time left until `end` on the game's clock; negative once it has passed.
std::chrono::milliseconds Left(Platform::UtcTime end);

// The shown old price: localizedPrice x (discount / 100 + 1), with the decimals of the shown price.
std::string OldPrice(const StorePack& pack);
// A percentage as the player's language writes it ("20%", French "20\u00a0%").
std::string Percent(int percent);
// The pack's title in the player's language: the catalog names its titles by text key.
std::string Title(const StorePack& pack);
// The pack's price as the player's language writes it (the decimal comma where it has one).
std::string Price(const StorePack& pack);

} // namespace StoreUi

} // namespace Morvane::Zandrel
