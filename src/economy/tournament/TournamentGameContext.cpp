/*
 * Builds the tournaments' context from the running game: its save folder, texts and session count.
 * Fields not assigned here keep the defaults of TournamentContext.
 */
#include "economy/tournament/TournamentController.h"
#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/records/Player.h"
#include "platform/core/Guard.h"

namespace Morvane::Zandrel {

namespace {
GameManager& Game() {
    return Platform::Deref(GameManager::Instance(), "the tournaments need the game manager");
}
} // namespace

TournamentContext TournamentController::GameContext() {
    TournamentContext context;
    context.saveFolder = GameManager::SaveDataPath();
    // Both callbacks look the game manager up at each call, so the context holds no reference to
    // it.
    context.text = [](std::string_view key) { return Game().GameLocalization().getLocalizationEntry(key); };
    context.numOfSession = [] { return Game().PlayerInfo().NumOfSession(); };
    return context;
}

} // namespace Morvane::Zandrel
