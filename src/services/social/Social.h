#pragma once

namespace Morvane::Zandrel {

// Starts the social network once per run and activates the app with it; its initialised state opens the
// analytics manager's social gate. Made by the game manager's last loading step.
class Social {
public:
    Social();
    // How many times this run activated the app with the network.
    static int Activations();
    // The network's game-shown callback: game time stops while the network covers the game.
    static void OnGameShown(bool isGameShown);
    static void ResetForTesting();

private:
    static void OnInitComplete();
    static void ActivateApp();
};

} // namespace Morvane::Zandrel
