#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Morvane::Zandrel {

// The developer's screenshot tool: a square level made of exactly the typed words, started on the game
// screen; and a clean-up of the boards it made. Its fields are set in the developer's scene.
class ScreenshotsGameCreator : public Platform::Component {
public:
    std::vector<std::string> words;
    int amountRevealedLetters = 0;
    int amountHiddenCoins = 0;
    int seed = -1; // -1: a new random seed each time

    // Builds the level and starts it, or writes why not to the log and changes nothing.
    void OnCreateLevelWithValues();
    // The screenshot boards made so far are forgotten, so the next start generates anew.
    void OnDeleteBoardStates();
};

} // namespace Morvane::Zandrel
