#pragma once

#include "game/GameManager.h"
#include "platform/core/Events.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"
#include "screens/GameScreenParts.h"
#include "screens/UIScreen.h"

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
class UIScreenGame : public GameScreenParts<UIScreen> {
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
    Platform::Handle<Platform::Object> wordPotButton, hiddenCoinPotButton;
    Platform::Handle<Platform::Object> sideModal;
    Platform::Handle<Platform::Object> popupBoardTutorialObject;
    Platform::Handle<Platform::UIImage> HandBoardTutorialObject;
    Platform::Handle<TutorialPopUp> tutorialPopUp;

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
    bool TutorialAnimating() const { return tutorialSequence_.IsActive(); }
    bool SolveAnimating() const { return solveSequence_.IsActive(); }

private:
    // Show preparation and reload.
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
    void onMainTutorialStart();
    void onMultiSizeTutorialStart();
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

    // The chain after showing, the introductions and the board tutorial.
    void RunAfterShowingChain();
    AfterShowingFacts GatherAfterShowingFacts();
    void boardTutorial();
    void wordPotTutorial();
    void hiddenCoinTutorial();
    void powerUpTutorial(GameManager::PowerUpType type);
    void sideModalTutorial();
    void OnSideModalTutorialCompleted();
    void autoSolveTutorial();
    int TutorialHeightIncrement() const;
    void ShowTutorialPopup();

    // Ask for help.
    Platform::Routine takeScreenShot();

    // The power-up buttons and the two pots, set up for the board shown.
    void SetUpPowerUpButton(Platform::Object& slot);
    // The slot that carries the button of the kind.
    const Platform::Handle<Platform::Object>& PowerUpSlot(GameManager::PowerUpType type) const;
    void SetUpWordPotButton(bool active);
    void SetUpHiddenCoinPotButton(bool active);

    // Calls into later steps: each leaves only that call out.
    bool RewardAdReady() const;
    void ShowRewardAdForSolve();
    void SetUpSideModal(bool active); // the side panel arrives with its step
    void HideSideModalAtOnce();       // the side panel arrives with its step
    bool ShowCrossPromotionWhenDue();
    bool TutorialPopupActive() const;

    Platform::Sequence tutorialSequence_, solveSequence_;
    bool isMainTutorial_ = false;
    bool isMultiSizeTutorial_ = false;
    bool isSolveActive_ = false;
    // The level whose start raised the tutorial flags: a level started from this screen without one
    // leaves no board tutorial running.
    int tutorialLevelId_ = -1;
    float solveTimer_ = -1;
    Platform::ScopedConnection sideModalTutorialConnection_;
};

} // namespace Morvane::Zandrel
