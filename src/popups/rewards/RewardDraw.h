#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Platform {
class Random;
}

namespace Morvane::Zandrel::RewardDraw {

// A drawn reward as the lists write it: {type, amount text}; the amount may be missing.
using Reward = std::vector<std::string>;

// Parts of a text between separators, empty parts kept.
std::vector<std::string> Split(std::string_view text, char separator);

// True for "hint", "hintBoard" and "hintWord".
bool IsPowerUp(std::string_view type);

// One entry of a ";"-list of "type_amount" entries, each as likely as it is frequent. A power-up entry
// is drawn again while `powerUpDone(type)` is false; a list with nothing left to draw gives 25 coins.
Reward Draw(std::string_view list, const std::function<bool(std::string_view)>& powerUpDone,
            Platform::Random& random);

// A whole positive amount; none for anything else.
std::optional<int> Amount(std::string_view text);

// Whether the current player has done the tutorial of a power-up type; true for other types.
bool PlayerPowerUpDone(std::string_view type);

// A coin reward sized by the player's balance ("daily", "hourlyDaily"); the amount as it is without a
// game.
int SizedCoins(std::string_view kind, int amount);

// The reward's picture for a card or a big icon.
std::string BigPicture(std::string_view type);
// The small picture beside an amount; none for a type without one.
std::optional<std::string> SmallPicture(std::string_view type);

} // namespace Morvane::Zandrel::RewardDraw
