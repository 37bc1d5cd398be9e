#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Tween.h"
#include "services/ads/AdEvents.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Platform {
class Object;
class ParticleSystem;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class GameManager;
class Level;
class UIScreenController;

// What the main and the timed game screens share, over their own screen bases: the board's set-up and
// its animations, the traced word's line, the encouragement, the no-solution pulse, the solve video and the
// ask-for-help picture. Each screen keeps what it does differently.
template <class Screen> class GameScreenParts : public Screen {
public:
    // Set in the scene.
    Platform::Handle<Platform::UIText> levelText, selectedWordText, encourageText;
    Platform::Handle<Platform::ParticleSystem> encourageTextParticles;
    Platform::Handle<Platform::Object> PowerUpsPanel;
    Platform::Handle<Platform::Object> hintPowerUpButton, hintBoardPowerUpButton, hintWordPowerUpButton;
    Platform::Handle<Platform::Object> askForHelpButton, askForHelpButtonGraphic;
    Platform::Handle<Platform::Object> autoSolveButton, autoSolveButtonGraphic;
    Platform::Handle<Platform::Object> restartLevelButton;
    Platform::Handle<Platform::UIImage> restartLevelImage;
    Platform::Handle<Platform::Object> panelCaptureClick;
    // The answer grid and the letter board objects (framed by the ask-for-help picture).
    Platform::Handle<Platform::Object> wordGridObject, letterBoardObject;

    // State, for the tests.
    bool UpdateCheck() const { return updateCheck_; }
    const Level* CurrentLevel() const { return level_; }
    bool NoSolutionAnimating() const { return noSolutionSequence_.IsActive(); }

protected:
    using Localize = std::function<std::string(std::string_view key)>;

    // Empties the traced word's line and readies the letter board and the answer grid.
    void InitializeBoard();
    // The boards from the active board state; reported when there is none (or no game).
    void SetUpBoard(const GameManager* gm);
    // The current level's record, or none.
    void FindLevel(GameManager* gm);
    void StartBoardAnimations();
    // The traced word on the line under the title. The line first takes the traced word's look after the
    // title's line, and also whenever it best-fits when `restyleBestFit`.
    void WriteSelectedWord(const std::u16string& word, bool restyleBestFit);
    void PlayEncouragementText(const Localize& text);
    void HideEncouragement();
    void PulseNoSolution();
    void StopNoSolution();
    // Shows a rewarded video; `paid` runs once it has paid, and a video closed early pays nothing.
    void ShowRewardAdThen(std::function<void()> paid);
    // Captures the screen without the overall background and writes the ask-for-help picture.
    Platform::Routine TakeAskForHelpPicture(UIScreenController* controller,
                                            std::function<std::string()> language);

    Level* level_ = nullptr;
    Platform::Sequence noSolutionSequence_, encourageSequence_;
    bool updateCheck_ = false;
    bool selectedLineAutoSize_ = false;
    std::vector<Platform::ScopedConnection> connections_;
    AdConnection solveGrant_; // the solve button's wait for its video's reward
};

} // namespace Morvane::Zandrel
