// The game manager's answers to the letter board and the answer grid below it.
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"

namespace Morvane::Zandrel {

// Null when the current id is -1 or its pack or level is not loaded, so callers must test the
// result.
Level* GameManager::CurrentLevelInfo() {
    return GetLevelInfo(GameProgression().CurrentLevelID());
}

bool GameManager::IsLevelComplete(int levelID) const {
    return GameProgression().IsLevelComplete(levelID);
}

bool GameManager::IsLevelComplete(const std::string& levelID) const {
    return GameProgression().IsLevelComplete(levelID);
}

int GameManager::WordPotMultiplier() const {
    return PlayerInfo().WordPotMultiplier();
}

bool GameManager::WordPotTutorialCompleted() const {
    return PlayerInfo().WordPotTutorialCompleted();
}

// The stored state goes first, then the board in play restarts. Without a board in play only the
// deletion takes effect, as RestartBoard returns at once.
void GameManager::RestartBoardOf(const std::string& levelText) {
    GameProgression().deleteBoardState(levelText);
    RestartBoard(false);
}

BoardHooks GameManager::BoardHostHooks() {
    BoardHooks hooks;
    // The hooks capture nothing and look the manager up at each call, so they can outlive it: a
    // board then gets null instead of a dangling host.
    hooks.current = []() -> BoardHost* { return Exists() ? Instance() : nullptr; };
    hooks.design = [](std::string_view place, const std::vector<std::string>& values) {
        Design("Error", place, values);
    };
    hooks.debug = [](std::string_view line) { debugEvents(line); };
    hooks.sound = [](BoardSound sound) {
        // Boards may ask for sounds while no sound manager exists, and the request is then dropped
        // silently.
        if (!SoundManager::Exists()) return;
        SoundManager& sounds = *SoundManager::Instance();
        switch (sound) {
        case BoardSound::TileSelect:
            sounds.OnTileSelect();
            break;
        case BoardSound::TileFail:
            sounds.OnTileFail();
            break;
        case BoardSound::WordFail:
            sounds.OnBoardWordFail();
            break;
        case BoardSound::WordFound:
            sounds.OnBoardWordFound();
            break;
        }
    };
    return hooks;
}

} // namespace Morvane::Zandrel
