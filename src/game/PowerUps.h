#pragma once

#include "game/GameManager.h"

#include <array>
#include <string_view>

namespace Morvane::Zandrel {

class Player;
class Settings;
class SoundManager;
struct PlayerData;

// One row per power-up. Every place that treats the three kinds reads this table, as the player record's
// field table drives its save and load.
struct PowerUp {
    GameManager::PowerUpType type;
    std::string_view reward;    // its name in reward lists and prizes ("hint")
    std::string_view analytics; // its name in the power-up event ("Hint")
    std::string_view spending;  // the reason of the coins paid for it ("powerUp:Hint")
    std::string_view title;     // the text key of its name
    int Settings::*price;       // the base price in coins
    int Settings::*starting;    // the free ones its introduction gives
    int Settings::*firstBoard;  // the level position from which it is introduced
    int (Player::*balance)() const;
    void (Player::*setBalance)(int);
    bool PlayerData::*tutorialCompleted;
    Platform::Event<> GameManager::*used;  // a free one spent
    Platform::Event<> GameManager::*added; // free ones added
    void (GameManager::*display)();        // shows the next one on the board, paying for it
    void (SoundManager::*sound)();         // its button's sound

    int Index() const { return static_cast<int>(type); }
    int Balance(const Player& player) const { return (player.*balance)(); }
    void SetBalance(Player& player, int value) const { (player.*setBalance)(value); }
};

// In the order of GameManager::PowerUpType.
const std::array<PowerUp, 3>& PowerUps();
// The row of a type index, or none outside the table.
const PowerUp* PowerUpAt(int index);
// The row of a type; the first row for a value outside the table.
const PowerUp& PowerUpOf(GameManager::PowerUpType type);
// The row of a reward name, or none for any other reward ("coins").
const PowerUp* PowerUpNamed(std::string_view reward);

} // namespace Morvane::Zandrel
