/*
 * Describes the power-ups as constant rows of names and member pointers, so callers can work on
 * one kind without branching on it. The rows hold no balances; their pointers are applied to
 * whichever player, settings or manager the caller passes. Lookup goes by index, type or reward
 * name.
 */
#include "game/PowerUps.h"

#include "game/SoundManager.h"
#include "game/records/Player.h"
#include "game/records/Settings.h"

#include <algorithm>

namespace Morvane::Zandrel {

const std::array<PowerUp, 3>& PowerUps() {
    using Type = GameManager::PowerUpType;
    // A row's position must equal the numeric value of its type, since PowerUpAt indexes with that
    // value and does not compare the type field. The table is static, so pointers and references
    // to its rows stay valid after the call.
    static const std::array<PowerUp, 3> table{{
        {Type::hint, "hint", "Hint", "powerUp:Hint", "txt_powerup_hint_title", &Settings::hintPrice,
         &Settings::startingHints, &Settings::firstBoardHint, &Player::CurrentHints, &Player::SetCurrentHints,
         &PlayerData::powerUpHintTypeTutorialCompleted, &GameManager::OnHintBalanceUsed,
         &GameManager::OnHintBalanceAdded, &GameManager::DisplayNextHint, &SoundManager::OnBoardPowerUpHint},
        {Type::hintBoard, "hintBoard", "HintBoard", "powerUp:HintBoard", "txt_powerup_hintboard_title",
         &Settings::hintBoardPrice, &Settings::startingHintsBoard, &Settings::firstBoardHintBoard,
         &Player::CurrentHintsBoard, &Player::SetCurrentHintsBoard,
         &PlayerData::powerUpHintBoardTypeTutorialCompleted, &GameManager::OnHintBoardBalanceUsed,
         &GameManager::OnHintBoardBalanceAdded, &GameManager::DisplayNextHintBoard,
         &SoundManager::OnBoardPowerUpHintBoard},
        {Type::hintWord, "hintWord", "HintWord", "powerUp:HintWord", "txt_powerup_hintword_title",
         &Settings::hintWordPrice, &Settings::startingHintsWord, &Settings::firstBoardHintWord,
         &Player::CurrentHintsWord, &Player::SetCurrentHintsWord,
         &PlayerData::powerUpHintWordTypeTutorialCompleted, &GameManager::OnHintWordBalanceUsed,
         &GameManager::OnHintWordBalanceAdded, &GameManager::DisplayNextHintWord,
         &SoundManager::OnBoardPowerUpHintWord},
    }};
    return table;
}

const PowerUp* PowerUpAt(int index) {
    const auto& table = PowerUps();
    // The negative test must come before the cast, which would turn -1 into a huge index. Indexes
    // 0 to 2 give a row; 3 gives null.
    return index >= 0 && index < static_cast<int>(table.size()) ? &table[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

const PowerUp& PowerUpOf(GameManager::PowerUpType type) {
    const PowerUp* row = PowerUpAt(static_cast<int>(type));
    return row ? *row : PowerUps().front();
}

const PowerUp* PowerUpNamed(std::string_view reward) {
    const auto& table = PowerUps();
    // Compares the whole name, case included: "hintBoard" finds the second row, "HintBoard" none.
    const auto* row = std::ranges::find(table, reward, &PowerUp::reward);
    return row == table.end() ? nullptr : row;
}

} // namespace Morvane::Zandrel
