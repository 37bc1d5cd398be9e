#pragma once

#include <string>

namespace Morvane::Zandrel {

// Pays out the pack with that SKU while it is on sale, and nothing otherwise: ads off for a no-ads pack;
// a consumable pack's hints and coins (the coins fly from its button in the store popup); a one-time pack's
// word-pot multiplier or pot capacity, each with its game-manager event; one purchase counted.
// The game manager's answer to Store::OnProductPurchased.
void PayOutStorePack(const std::string& productId);

} // namespace Morvane::Zandrel
