#pragma once

namespace Morvane::Zandrel {

// Starts the social network once per run and activates the app with it; its initialised state opens the
// analytics manager's social gate. Made by the game manager's last loading step.
class Social {
public:
    Social();
    // The network's game-shown callback: game time stops while the network covers the game.
    static void OnGameShown(bool isGameShown);

private:
    static void OnInitComplete();
};

} // namespace Morvane::Zandrel
