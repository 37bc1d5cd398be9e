/*
 * Connects the store to the running game by filling a StoreContext with functions that ask the
 * game manager. Counters and prices are looked up at each call, so they follow the player and the
 * settings, while the save folder is fixed when the context is made.
 */
#include "economy/store/Store.h"
#include "game/GameManager.h"
#include "game/PowerUps.h"
#include "game/records/Player.h"
#include "game/records/Settings.h"
#include "platform/core/Guard.h"

namespace Morvane::Zandrel {

namespace {
GameManager& Game() {
    return Platform::Deref(GameManager::Instance(), "the store needs the game manager");
}
} // namespace

StoreContext Store::GameContext() {
    StoreContext context;
    context.saveFolder = GameManager::SaveDataPath();
    context.counters = [] {
        const Player& p = Game().PlayerInfo();
        // The values are matched by position and are all ints, so a swapped pair would compile;
        // keep them in the order of the struct's members.
        return StoreTriggerCounters{p.HardCurrencyBalance(), p.NumOfBoardsPlayed(), p.NumOfSession(),
                                    p.NumOfPacksUnlocked(),  p.NumOfPowerUpsUsed(), p.StaticAdsWatched(),
                                    p.VideoAdsWatched(),     p.NumOfPurchases()};
    };
    context.settingsPrice = [](int type) {
        const Settings& s = Game().GameSettings();
        const PowerUp* powerUp = PowerUpAt(type);
        // price is a pointer to a member of Settings; a type without a power-up costs 0.
        return powerUp ? s.*powerUp->price : 0;
    };
    context.debug = [](std::string_view line) { GameManager::debugEvents(line); };
    return context;
}

} // namespace Morvane::Zandrel
