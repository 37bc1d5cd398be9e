#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"
#include "screens/timed/UIScreenMoney.h"
#include "services/ads/AdEvents.h"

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
class UIScreenGameMoney : public UIScreenMoney {
public:
    // Set in the scene.
    Platform::Handle<Platform::UIText> levelText, selectedWordText, encourageText;
    Platform::Handle<Platform::ParticleSystem> encourageTextParticles;
    Platform::Handle<Platform::Object> PowerUpsPanel;
    Platform::Handle<Platform::Object> hintPowerUpButton, hintBoardPowerUpButton, hintWordPowerUpButton;
    Platform::Handle<Platform::Object> askForHelpButton, askForHelpButtonGraphic;
    Platform::Handle<Platform::Object> autoSolveButton, autoSolveButtonGraphic;
    Platform::Handle<BoardWordPotButtonMoney> wordPotButton;
    Platform::Handle<Platform::Object> restartLevelButton;
    Platform::Handle<Platform::UIImage> restartLevelImage;
    Platform::Handle<Platform::Object> panelCaptureClick;
    // Framed by the ask-for-help picture.
    Platform::Handle<Platform::Object> wordGridObject, letterBoardObject;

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
    bool UpdateCheck() const { return updateCheck_; }
    const Level* CurrentLevel() const { return level_; }
    bool NoSolutionAnimating() const { return noSolutionSequence_.IsActive(); }
    // The last word was found and its letters are still landing.
    bool WaitingForLanding() const { return waitingForLanding_; }

private:
    void SetUpBoard();
    void FindLevel();
    void SetUpHeaderAndButtons();
    void StartAnimations();
    void EndBoard();

    void onSelectedWordChanged(const std::u16string& word);
    void onWordFound(bool foundAllWords);
    void onNoSolution();
    void StopNoSolution();
    void PlayEncouragement();

    Platform::Routine takeScreenShot();

    Level* level_ = nullptr;
    Platform::Sequence noSolutionSequence_, encourageSequence_;
    float realMoneyTimer_ = -1;
    bool updateCheck_ = false;
    bool selectedLineAutoSize_ = true;
    bool waitingForLanding_ = false;
    bool boardEnded_ = false;
    std::vector<Platform::ScopedConnection> connections_;
    AdConnection solveGranted_;
};

} // namespace Morvane::Zandrel
