#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"
#include "screens/GameScreenParts.h"
#include "screens/timed/UIScreenMoney.h"

#include <string>
#include <vector>

namespace Morvane::Platform {
class Object;
class ParticleSystem;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class BoardWordPotButtonMoney;
class LetterTile;
class Level;

// Screen "gameMoney": the timed board. It lays the board out from the active board state, counts the time
// limit down every frame and ends the board through the game manager when the time is up, when the
// player leaves, or once the last word's letters have landed (with the time left when it was found).
// Around the board: restart, the timed word pot, encouragement after a word, and the no-solution pulse.
class UIScreenGameMoney : public GameScreenParts<UIScreenMoney> {
public:
    // Set in the scene.
    Platform::Handle<BoardWordPotButtonMoney> wordPotButton;

    UIScreenGameMoney();
    ~UIScreenGameMoney() override;

    std::string_view ClassName() const override { return "UIScreenGameMoney"; }

    // Whole seconds as minutes and seconds: 600 "10:00", 75 "01:15", 9 "00:09".
    static std::string TimeText(int seconds);

    void Initialize() override;
    void OnBeforeShowing(const ScreenData& data) override;
    void OnAfterShowing(const ScreenData& data) override;
    void OnBeforeHidding() override;
    void Update() override;

    // Bound to the screen's buttons (the back button and the back key).
    void OnBackClicked() override;
    void OnResetClicked();
    void OnAskForHelpClicked();
    void OnSolveClicked();
    void OnSolveAdPresented();

    // Game-manager events.
    void OnResetUI(bool levelCompleted);
    void OnReloadScreen();

    // State, for the tests.
    float RealMoneyTimer() const { return realMoneyTimer_; }
    // The last word was found and its letters are still landing.
    bool WaitingForLanding() const { return waitingForLanding_; }

private:
    void SetUpHeaderAndButtons();
    void StartAnimations();
    void EndBoard();

    void onSelectedWordChanged(const std::u16string& word);
    void onWordFound(bool foundAllWords);
    void onNoSolution();
    void PlayEncouragement();

    Platform::Routine takeScreenShot();

    float realMoneyTimer_ = -1;
    bool waitingForLanding_ = false;
    bool boardEnded_ = false;
};

} // namespace Morvane::Zandrel
