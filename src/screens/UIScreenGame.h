#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"
#include "screens/UIScreen.h"
#include "services/ads/AdEvents.h"

#include <optional>
#include <string>
#include <vector>

namespace Morvane::Platform {
class Object;
class ParticleSystem;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class LetterTile;
class Level;
class Settings;
class TutorialPopUp;

// What the game screen does once it has shown: the first rule that applies.
enum class AfterShowingStep {
    BoardTutorial,
    Nothing,
    WordPotTutorial,
    HiddenCoinsTutorial,
    HintTutorial,
    HintBoardTutorial,
    HintWordTutorial,
    SideModalTutorial,
    RateUs,
    DailyReward,
    FreeCoins,
    CrossPromotion,
};

// The facts the chain after showing reads, gathered from the player, the level and the ads.
struct AfterShowingFacts {
    bool boardTutorial = false;
    bool hourly = false;
    int position = 0; // the level's global position
    int maxHiddenCoins = 0;
    bool wordPotDone = false, hiddenCoinsDone = false, sideModalDone = false;
    bool powerUpDone[3] = {false, false, false}; // hint, hintBoard, hintWord
    bool sideModalEnabled = false;
    bool rateUsDone = false, rateUsTimePassed = false;
    int boardsPlayed = 0, boardsPlayedToday = 0;
    bool dailyRewardDue = false, rewardAdReady = false;
    int sessions = 1;
    bool freeCoinsDone = false;
    int balance = 0;
};

// Screen "game": the page a board is played on. It sets the letter board and the answer grid up from the
// active board state, writes the title and the line under it, decides which buttons show, reacts to the
// board's and the game manager's events, runs the auto-solve timer, the encouragement and no-solution
// animations, the board tutorials, the chain of introductions and popups after showing, and the
// ask-for-help picture. It never changes the board's model itself.
class UIScreenGame : public UIScreen {
public:
    // Ask-for-help picture, in pixels.
    static constexpr int AskForHelpMaxWidth = 480;
    static constexpr int AskForHelpMaxHeight = 700;
    static constexpr int AskForHelpMargin = 20;
    static constexpr int AskForHelpBackgroundWidth = 600;
    static constexpr int AskForHelpBackgroundHeight = 900;
    static constexpr const char* AskForHelpFileName = "Askforhelp.png";

    // Set in the scene. The three power-up slots carry their BoardPowerUpButton, the two pot places their
    // pot button; the side panel arrives with its step.
    Platform::Handle<Platform::Object> backToLevelsButton, backToNormalLevelsButton;
    Platform::Handle<Platform::UIText> levelText, selectedWordText, encourageText;
    Platform::Handle<Platform::ParticleSystem> encourageTextParticles;
    Platform::Handle<Platform::Object> PowerUpsPanel;
    Platform::Handle<Platform::Object> hintPowerUpButton, hintBoardPowerUpButton, hintWordPowerUpButton;
    Platform::Handle<Platform::Object> askForHelpButton, askForHelpButtonGraphic;
    Platform::Handle<Platform::Object> autoSolveButton, autoSolveButtonGraphic;
    Platform::Handle<Platform::Object> wordPotButton, hiddenCoinPotButton;
    Platform::Handle<Platform::Object> restartLevelButton;
    Platform::Handle<Platform::UIImage> restartLevelImage;
    Platform::Handle<Platform::Object> sideModal;
    Platform::Handle<Platform::Object> popupBoardTutorialObject;
    Platform::Handle<Platform::UIImage> HandBoardTutorialObject;
    Platform::Handle<TutorialPopUp> tutorialPopUp;
    Platform::Handle<Platform::Object> panelCaptureClick;
    // The answer grid and the letter board objects (framed by the ask-for-help picture).
    Platform::Handle<Platform::Object> wordGridObject, letterBoardObject;

    UIScreenGame();
    ~UIScreenGame() override;

    std::string_view ClassName() const override { return "UIScreenGame"; }

    static AfterShowingStep DecideAfterShowing(const AfterShowingFacts& facts, const Settings& settings);
    // The players' ratio as the line shows it: varied by `variation`, the plain ratio when that reaches 100.
    static float ShownRatio(float ratio, float variation);

    void Initialize() override;
    void OnBeforeShowing(const ScreenData& data) override;
    void OnAfterShowing(const ScreenData& data) override;
    void OnBeforeHidding() override;
    void OnBackClicked() override;
    void Update() override;

    // Bound to the screen's buttons.
    void OnResetClicked();
    void OnSolveClicked();
    void OnSolveAdPresented();
    void OnBackToLevelsClicked();
    void OnBackToNormalLevelsClicked();
    void OnAskForHelpClicked();
    // On GameManager::OnReloadGameScreen: another level started from this screen.
    void OnReloadScreen();

    // State, for the tests.
    bool IsMainTutorial() const { return isMainTutorial_; }
    bool IsMultiSizeTutorial() const { return isMultiSizeTutorial_; }
    bool IsSolveActive() const { return isSolveActive_; }
    float SolveTimer() const { return solveTimer_; }
    bool UpdateCheck() const { return updateCheck_; }
    const Level* CurrentLevel() const { return level_; }
    bool NoSolutionAnimating() const { return noSolutionSequence_.IsActive(); }
    bool TutorialAnimating() const { return tutorialSequence_.IsActive(); }
    bool SolveAnimating() const { return solveSequence_.IsActive(); }

private:
    // Show preparation and reload.
    void SetUpBoard();
    void FindLevel();
    void WriteHourlyTitle(bool reload);
    void WriteNormalTitle(bool reload);
    void SetUpButtons(bool withSideModal);
    void ResetAfterButtons();
    void StartAnimations();
    bool FirstBoardUnfinished() const;
    void ShowBackButtons(bool hourly);
    bool IsHourlyLevel() const;

    // Handlers.
    void onSelectedWordChanged(const std::u16string& word);
    void onWordFound(const std::u16string& word, const std::vector<LetterTile*>& tiles, bool foundAllWords);
    void onWordPotFound(const std::u16string& word, const std::vector<LetterTile*>& tiles);
    void onForceBoardComplete();
    void onNoSolution();
    void onBoardRelocationFinished();
    void onMainTutorialStart() { isMainTutorial_ = true; }
    void onMultiSizeTutorialStart() { isMultiSizeTutorial_ = true; }
    void onSolve();
    void OnResetUI(bool levelCompleted);
    void HideHandAndBubble();
    void FinishTutorialBoard();

    // Solve and word guide.
    void StartSolve();
    void WordGuide();
    void UpdateAutoSolveTimer(float deltaSeconds);
    // Tiles of the first word not found, made active and sorted; every other tile made inactive.
    std::vector<LetterTile*> CollectFirstWordTiles();
    Platform::Sequence PointHand(const std::vector<LetterTile*>& tiles, float startDelay);

    // Encouragement and no-solution animations.
    void PlayEncouragement();
    void StopNoSolution();

    // The chain after showing, the introductions and the board tutorial.
    void RunAfterShowingChain();
    AfterShowingFacts GatherAfterShowingFacts();
    void boardTutorial();
    void wordPotTutorial();
    void hiddenCoinTutorial();
    void powerUpTutorial(int type);
    void sideModalTutorial();
    void OnSideModalTutorialCompleted();
    void autoSolveTutorial();
    int TutorialHeightIncrement() const;
    void ShowTutorialPopup();

    // Ask for help.
    Platform::Routine takeScreenShot();

    // The power-up buttons and the two pots, set up for the board shown.
    void SetUpPowerUpButton(Platform::Object& slot);
    void SetUpWordPotButton(bool active);
    void SetUpHiddenCoinPotButton(bool active);

    // Calls into later steps: each leaves only that call out.
    bool RewardAdReady() const;
    void ShowRewardAdForSolve();
    void SetUpSideModal(bool active); // the side panel arrives with its step
    void HideSideModalAtOnce();       // the side panel arrives with its step
    bool ShowCrossPromotionWhenDue();
    bool TutorialPopupActive() const;

    Level* level_ = nullptr;
    Platform::Sequence noSolutionSequence_, tutorialSequence_, solveSequence_, encourageSequence_;
    bool isMainTutorial_ = false;
    bool isMultiSizeTutorial_ = false;
    bool isSolveActive_ = false;
    float solveTimer_ = -1;
    bool updateCheck_ = false;
    bool selectedLineAutoSize_ = false;
    std::vector<Platform::ScopedConnection> connections_;
    AdConnection solveGrant_; // the solve button's wait for its video's reward
    Platform::ScopedConnection sideModalTutorialConnection_;
};

} // namespace Morvane::Zandrel
