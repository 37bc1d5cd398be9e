/*
 * Turns a configured reward list into one reward and answers what it is worth and how it looks.
 * Draw splits the list, leaves out the power-ups that the caller's test refuses and picks one
 * entry; the caller then reads its amount, sizes coins and asks for pictures by type. Nothing is
 * stored here: player and settings come from the game manager, with fallbacks while it has no
 * records.
 */
#include "popups/rewards/RewardDraw.h"

#include "game/GameManager.h"
#include "game/PowerUps.h"
#include "game/records/Player.h"
#include "game/records/Settings.h"
#include "platform/core/Random.h"

#include <array>
#include <charconv>

namespace Morvane::Zandrel::RewardDraw {

namespace {

std::optional<int> PowerUpIndex(std::string_view type) {
    const PowerUp* powerUp = PowerUpNamed(type);
    return powerUp ? std::optional<int>(powerUp->Index()) : std::nullopt;
}

GameManager* Game() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm && gm->HasRecords() ? gm : nullptr;
}

} // namespace

// The result has at least one part, even for an empty text, so callers may read the first part
// untested. "a;;b" gives "a", "" and "b".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool IsPowerUp(std::string_view type) {
    return PowerUpIndex(type).has_value();
}

Reward Draw(std::string_view list, const std::function<bool(std::string_view)>& powerUpDone,
            Platform::Random& random) {
    // Drawing again until an entry passes is the same as drawing among the entries that pass, and it
    // ends even when none does.
    std::vector<Reward> drawable;
    for (const std::string& entry : Split(list, ';')) {
        Reward reward = Split(entry, '_');
        // Only power-ups are put to the test, and without a test function they all pass.
        if (IsPowerUp(reward[0]) && powerUpDone && !powerUpDone(reward[0])) continue;
        drawable.push_back(std::move(reward));
    }
    if (drawable.empty()) return {"coins", "25"};
    // Repeats act as weights: "coins_10;coins_10;hint_1" gives coins two times in three, or every
    // time if the hint is refused.
    return drawable[static_cast<std::size_t>(random.Range(0, static_cast<int>(drawable.size())))];
}

std::optional<int> Amount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so "25x" is caught by the end check;
    // a number too large for an int comes back as an error.
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

bool PlayerPowerUpDone(std::string_view type) {
    const auto index = PowerUpIndex(type);
    GameManager* gm = Game();
    if (!index || !gm) return true;
    return gm->PlayerInfo().isTutorialPowerUpCompleted(*index);
}

int SizedCoins(std::string_view kind, int amount) {
    GameManager* gm = Game();
    if (!gm) return amount;
    return gm->PlayerInfo().CheckRewardToGive(kind, amount, gm->GameSettings().RewardSizing(),
                                              Platform::Random::General());
}

std::string BigPicture(std::string_view type) {
    // In the order of the power-up table.
    static constexpr std::array<const char*, 3> gifts{"Sprites/img_powerup_giftbox_clue",
                                                      "Sprites/img_powerup_giftbox_clue2",
                                                      "Sprites/img_powerup_giftbox_clue3"};
    // The index is used unchecked, so a power-up added to the table needs its picture here, in the
    // same place.
    if (const std::optional<int> index = PowerUpIndex(type)) return gifts[static_cast<std::size_t>(*index)];
    return "Sprites/img_coins_many_5";
}

std::optional<std::string> SmallPicture(std::string_view type) {
    if (type == "coins") return "Sprites/icon_coins_110_glowblue";
    if (IsPowerUp(type)) return "Sprites/img_bundle_item_" + std::string(type);
    return std::nullopt;
}

} // namespace Morvane::Zandrel::RewardDraw
