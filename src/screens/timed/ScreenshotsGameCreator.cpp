/*
 * Turns a list of typed words into a square level, registers it with the game manager and starts
 * it there by its id. All checks run before anything is registered, so a refused list leaves no
 * level behind. A second action deletes the saved board states of the debug pack.
 */
#include "screens/timed/ScreenshotsGameCreator.h"

#include "game/GameManager.h"
#include "game/records/Progression.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "puzzle/model/Level.h"

#include <cmath>

namespace Morvane::Zandrel {

void ScreenshotsGameCreator::OnCreateLevelWithValues() {
    if (words.empty()) {
        Platform::Log::Warning("No words added in the inspector");
        return;
    }
    std::vector<std::u16string> boardWords;
    int letters = 0;
    for (const std::string& word : words) {
        // Counted after the conversion to UTF-16, so an accented letter such as "é" is one letter
        // and not its two UTF-8 bytes.
        boardWords.push_back(Platform::Text::ToUpper(Platform::Text::ToU16(word)));
        letters += static_cast<int>(boardWords.back().size());
    }
    // Rounds the root and squares it back: 16 letters give 4 and pass, while 15 also round to 4
    // but 4 * 4 is 16, so they are refused.
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(letters))));
    if (side * side != letters) {
        Platform::Log::Warning("The total length of the words is not a perfectsquare");
        return;
    }
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (!gm || !gm->Initialized()) return;
    const Level* last = gm->GetLastLevelForScreenshots();
    Level level;
    level.SetLevelID(last ? last->LevelID() + 1 : GameManager::DEBUG_PACK_ID * 1000);
    level.SetLevelGlobalPosition(last ? last->LevelGlobalPosition() + 1 : 9900);
    level.SetWidth(side);
    level.SetHeight(side);
    level.SetMetaPoints(letters);
    level.SetMinNumberWords(static_cast<int>(boardWords.size()));
    level.SetMaxNumberWords(static_cast<int>(boardWords.size()));
    level.SetMaxNumberHiddenWords(10);
    level.SetGravity(3);
    level.SetRevealedLetters(amountRevealedLetters);
    level.SetPlayerCompleteRatio(0.99f);
    level.SetMaxNumberHiddenCoins(amountHiddenCoins);
    // Must come before the start below, which names the level only by its id.
    gm->AddLevelForScreenshots(level);
    const int boardSeed = seed == -1 ? Platform::Random::General().Range(0, 999) : seed;
    gm->StartScreenshotPuzzleFromGameScreen(level.LevelID(), boardWords, boardSeed);
}

void ScreenshotsGameCreator::OnDeleteBoardStates() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (!gm || !gm->Initialized()) return;
    gm->GameProgression().deleteBoardStatesOfPack(std::to_string(GameManager::DEBUG_PACK_ID));
}

} // namespace Morvane::Zandrel
