/*
 * Runs the puzzle screen: before a show it prepares the board, title and buttons for the current
 * level, and after it one follow-up is chosen, such as a tutorial, a popup or cross promotion.
 * Events connected in Initialize then drive play. The two tutorial flags and isSolveActive_ decide
 * how an event is answered, with the tutorial flags tested first. solveTimer_ counts seconds
 * towards offering a solve, and a negative value means it is off. Titles and buttons read level_,
 * so FindLevel comes before them, and the timer advances only between OnAfterShowing and
 * OnBeforeHidding.
 */
#include "screens/UIScreenGame.h"

#include "economy/pots/BoardHiddenCoinPotButton.h"
#include "economy/pots/BoardWordPotButton.h"
#include "economy/powerups/BoardPowerUpButton.h"
#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/PowerUps.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Guard.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/TutorialPopUp.h"
#include "popups/rewards/RewardDue.h"
#include "popups/sidepanel/SideModal.h"
#include "popups/themes/Palette.h"
#include "popups/themes/ThemeManagerController.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/board/WordGrid.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/Pack.h"
#include "screens/AskForHelpPicture.h"
#include "screens/Encouragement.h"
#include "screens/ScreenReports.h"
#include "screens/UIScreenController.h"
#include "services/ads/MobileAdsManager.h"
#include "services/ads/VideoAdsButton.h"
#include "services/crosspromo/CrossPromotionController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

namespace Morvane::Zandrel {

using Platform::Object;
using Platform::Sequence;
using Platform::Tweens;
using Platform::UIImage;
using Platform::UIText;
using Platform::Text::ReplaceFirst;

namespace {

constexpr glm::vec4 White{1.f};

// The pointing hand's ring, white in the shipped theme, at the given strength.
glm::vec4 HandColor(float alpha) {
    glm::vec4 color = ThemeManagerController::Color(
        &ThemeManagerThemeItemScriptable::mainScreenLevelButtonTextColor, White);
    // Multiplied rather than assigned, so a theme colour's own transparency survives: a theme
    // alpha of 0.8 at strength 0.5 gives 0.4.
    color.a *= alpha;
    return color;
}
glm::vec4 RatioColor() {
    return ThemeManagerController::Color(&ThemeManagerThemeItemScriptable::gameScreenLevelSubtitleTextColor,
                                         White);
}

// Callers that have to cope with an absent manager, such as Initialize and the two back-to-levels
// handlers, test GameManager::Exists() before they come here.
GameManager& Manager() {
    GameManager* gm = GameManager::Instance();
    Platform::Check(gm != nullptr, "the game screen runs with a game manager");
    return *gm;
}

std::string Text(std::string_view key) {
    return Manager().GameLocalization().getLocalizationEntry(key);
}

// Two decimals and the percent sign, as the language writes them.
std::string LocalRatio(float ratio) {
    return Manager().GameLocalization().LocalPercent(fmt::format("{:.2f}", ratio));
}

// An empty handle is skipped, so callers need no check of their own for an object the scene leaves
// out.
void SetShown(const Platform::Handle<Object>& object, bool shown) {
    if (Object* o = object.Get()) o->SetActive(shown);
}

// The member gets a fresh Sequence after the kill, so a later KillSequence on it does not reach
// back to the one already ended.
void KillSequence(Sequence& sequence) {
    sequence.Kill();
    sequence = Sequence();
}

// The power-ups' introductions follow each other among the steps in the order of the power-up table.
AfterShowingStep PowerUpTutorialStep(GameManager::PowerUpType type) {
    using Step = AfterShowingStep;
    // The cast below is plain arithmetic, so the three steps have to stay adjacent and in this
    // order. The values of PowerUpType must run 0, 1, 2 to match: 2 gives HintWordTutorial.
    // RunAfterShowingChain does the same sum backwards.
    static_assert(static_cast<int>(Step::HintBoardTutorial) == static_cast<int>(Step::HintTutorial) + 1 &&
                  static_cast<int>(Step::HintWordTutorial) == static_cast<int>(Step::HintTutorial) + 2);
    return static_cast<Step>(static_cast<int>(Step::HintTutorial) + static_cast<int>(type));
}

} // namespace

UIScreenGame::UIScreenGame() {
    id = std::string(UIScreenController::GameScreenId);
}
UIScreenGame::~UIScreenGame() = default;

// Asks the progression's current level id rather than level_, so the answer does not depend on
// FindLevel having run for the new level.
bool UIScreenGame::IsHourlyLevel() const {
    return Utilities::LevelIDToPackID(Manager().GameProgression().CurrentLevelID()) ==
           GameManager::HOURLY_PACK_ID;
}

// ---- Screen hooks ----

void UIScreenGame::Initialize() {
    UIScreen::Initialize();
    // Negative switches the solve timer off, since Update leaves at once on it. ResetAfterButtons
    // decides again for each board that is shown or reloaded.
    if (!GameManager::Exists() || !GameManager::Instance()->AutoSolver()) solveTimer_ = -1;
    updateCheck_ = false;
    SetShown(popupBoardTutorialObject, false);
    if (UIImage* hand = HandBoardTutorialObject.Get()) hand->GetObject().SetActive(false);
    InitializeBoard();

    // On a panel narrower than 1080 the buttons shrink in proportion: a width of 900 gives a scale
    // of about 0.83. Wider panels are left alone. The restart and power-up buttons are scaled
    // through their parents, the solve and help buttons directly.
    if (Object* panel = PowerUpsPanel.Get(); panel && panel->Size().x < 1080.f) {
        const float scale = panel->Size().x / 1080.f;
        const auto shrink = [scale](Object* o) {
            if (o) Tweens::Scale(*o, scale, 0.01f);
        };
        const auto parentOf = [](const Platform::Handle<Object>& h) { return h ? h->Parent() : nullptr; };
        shrink(parentOf(restartLevelButton));
        shrink(parentOf(hintPowerUpButton));
        shrink(parentOf(hintBoardPowerUpButton));
        shrink(parentOf(hintWordPowerUpButton));
        shrink(autoSolveButton.Get());
        shrink(askForHelpButton.Get());
    }

    // Dropping the old connections first keeps a second Initialize from having each event handled
    // twice.
    connections_.clear();
    connections_.push_back(LetterBoard::OnSelectedWordChanged.Connect(
        [this](const std::u16string& w) { onSelectedWordChanged(w); }));
    connections_.push_back(
        LetterBoard::OnWordFound.Connect([this](const std::u16string& w, const std::vector<LetterTile*>& t,
                                                bool all) { onWordFound(w, t, all); }));
    connections_.push_back(LetterBoard::OnWordPotFound.Connect(
        [this](const std::u16string& w, const std::vector<LetterTile*>& t) { onWordPotFound(w, t); }));
    connections_.push_back(LetterBoard::OnNoSolution.Connect([this] { onNoSolution(); }));
    connections_.push_back(LetterBoard::OnForceBoardComplete.Connect([this] { onForceBoardComplete(); }));
    // These events belong to the manager object, so they can be connected only when it exists. The
    // board's and the video button's events are static and need no such check.
    if (GameManager::Exists()) {
        GameManager& gm = Manager();
        connections_.push_back(gm.OnBoardRelocationFinished.Connect([this] { onBoardRelocationFinished(); }));
        connections_.push_back(gm.OnResetBoardUI.Connect([this](bool completed) { OnResetUI(completed); }));
        connections_.push_back(gm.OnReloadGameScreen.Connect([this] { OnReloadScreen(); }));
        connections_.push_back(gm.OnMainTutorialStart.Connect([this] { onMainTutorialStart(); }));
        connections_.push_back(gm.OnMultiSizeTutorialStart.Connect([this] { onMultiSizeTutorialStart(); }));
    }
    connections_.push_back(VideoAdsButton::OnSolve.Connect([this] { onSolve(); }));
}

void UIScreenGame::OnBeforeShowing(const ScreenData& data) {
    UIScreen::OnBeforeShowing(data);
    // The order matters: the title and the buttons read level_, and ResetAfterButtons reads the
    // active board state to decide whether the solve timer may run.
    SetUpBoard(&Manager());
    FindLevel(&Manager());
    if (IsHourlyLevel())
        WriteHourlyTitle(false);
    else
        WriteNormalTitle(false);
    SetUpButtons(true);
    ResetAfterButtons();
}

void UIScreenGame::OnAfterShowing(const ScreenData& data) {
    UIScreen::OnAfterShowing(data);
    // From here on Update may advance the solve timer, so time spent in the show animation does
    // not count towards a solve offer.
    updateCheck_ = true;
    StartAnimations();
    // The panel goes up when a board is completed, so it has to come down here before the new
    // board can be played and before a tutorial starts.
    SetShown(panelCaptureClick, false);
    RunAfterShowingChain();
}

void UIScreenGame::OnBeforeHidding() {
    UIScreen::OnBeforeHidding();
    updateCheck_ = false;
    // A tutorial board left unfinished is a tutorial no more: the next board's start says afresh.
    isMainTutorial_ = false;
    isMultiSizeTutorial_ = false;
    HideHandAndBubble();
}

void UIScreenGame::Update() {
    // Two separate gates: updateCheck_ is about the screen being shown, a negative solveTimer_
    // about this board having no solve offer pending.
    if (!updateCheck_ || solveTimer_ < 0) return;
    UpdateAutoSolveTimer(Platform::Clock::Instance().DeltaTime());
}

// ---- Show preparation ----

// Home sends a player whose first board is unfinished straight back into it, so that board offers no way
// out: the back key and the back button stay out of play until it is done.
bool UIScreenGame::FirstBoardUnfinished() const {
    // Finished tutorial boards are recorded by their number of cells (see FinishTutorialBoard), so
    // 4 is the board of 2 by 2.
    return !Manager().PlayerInfo().isTutorialBoardCompleted(4);
}

// At most one of the two buttons shows. An hourly level offers the way back to normal levels even
// while the first board is unfinished.
void UIScreenGame::ShowBackButtons(bool hourly) {
    SetShown(backToLevelsButton, !hourly && !FirstBoardUnfinished());
    SetShown(backToNormalLevelsButton, hourly);
}

void UIScreenGame::WriteHourlyTitle(bool reload) {
    // LevelPosition counts from zero, so position 2 is written as 3. A missing level counts as
    // position 0, which on a reload gives the plain title without a number and on a first show
    // gives number 1.
    const int position = level_ ? level_->LevelPosition() : 0;
    std::string title;
    if (reload && position != 0)
        title = ReplaceFirst(Text("txt_hourly_title"), "%s", std::to_string(position + 1));
    else if (reload)
        title = Text("txt_puzzle_title");
    else
        title = Text("txt_puzzle_title") + " " + std::to_string(position + 1);
    if (UIText* text = levelText.Get()) text->SetText(title);
    if (UIText* line = selectedWordText.Get()) line->SetText("");
    ShowBackButtons(true);
}

void UIScreenGame::WriteNormalTitle(bool reload) {
    if (UIText* text = levelText.Get())
        text->SetText(Text("txt_level_title") + " " +
                      std::to_string(level_ ? level_->LevelGlobalPosition() : 0));
    // The ratio is shown varied by up to half a percent either way on a first show, so 40 appears
    // as something from 39.8 to 40.2. A reload shows the plain value, without the extra message
    // line.
    const float plain = level_ ? level_->PlayerCompleteRatio() : 0.f;
    float ratio = plain;
    if (!reload) ratio = ShownRatio(plain, Platform::Random::General().Range(0.995f, 1.005f));
    std::string line = ReplaceFirst(Text("txt_player_complete_ratio_message_title"), "%s", LocalRatio(ratio));
    if (!reload)
        line += "\n" + Text("txt_player_complete_ratio_message_body_" +
                            std::to_string(Platform::Random::General().Range(0, 5)));
    if (UIText* text = selectedWordText.Get()) {
        text->SetText(line);
        text->bestFit = true;
        selectedLineAutoSize_ = true;
        // On a first show the text starts invisible because StartAnimations fades it in once the
        // screen is up. OnReloadScreen has already called StartAnimations by the time it gets
        // here, so the colour is set outright.
        if (reload)
            text->color = RatioColor();
        else
            text->color.a = 0.f;
    }
    ShowBackButtons(false);
}

void UIScreenGame::SetUpButtons(bool withSideModal) {
    GameManager& gm = Manager();
    Player& player = gm.PlayerInfo();
    // Hidden without a level and on boards of at most 2 by 2. One larger side is enough to show
    // it, so a board of 2 by 3 can be restarted.
    SetShown(restartLevelButton, level_ && !(level_->Width() <= 2 && level_->Height() <= 2));
    // A power-up stays hidden until its introduction is completed. powerUpTutorial shows the slot
    // itself at that moment, without waiting for the next pass through here.
    for (const PowerUp& powerUp : PowerUps()) {
        const Platform::Handle<Object>& slot = PowerUpSlot(powerUp.type);
        const bool done = player.isTutorialPowerUpCompleted(powerUp.Index());
        SetShown(slot, done);
        if (done && slot.Get()) SetUpPowerUpButton(*slot);
    }
    SetShown(askForHelpButtonGraphic, false);
    const bool hourly = IsHourlyLevel();
    // Outside hourly levels the coin pot shows once its tutorial is done, or earlier on a level
    // that holds hidden coins, which is also where that tutorial can be chosen.
    const bool coinsActive =
        !hourly && (player.HiddenCoinsTutorialCompleted() || (level_ && level_->MaxNumberHiddenCoins() > 0));
    SetUpHiddenCoinPotButton(coinsActive);
    // The bound is inclusive: with firstBoardWordPot at 12, board 11 has no word pot and board 12
    // has one. Once the tutorial is completed the pot shows on lower boards as well.
    const bool potActive =
        !hourly && (player.WordPotTutorialCompleted() ||
                    (level_ && level_->LevelGlobalPosition() >= gm.GameSettings().firstBoardWordPot));
    SetUpWordPotButton(potActive);
    // A reload passes false and so leaves the side panel's set-up as it was; OnResetUI has already
    // hidden the panel by then.
    if (withSideModal) SetUpSideModal(player.SideModalTutorialCompleted() && gm.SideModalEnabled());
}

void UIScreenGame::ResetAfterButtons() {
    HideEncouragement();
    SetShown(autoSolveButtonGraphic, false);
    isSolveActive_ = false;
    GameManager& gm = Manager();
    const auto& state = gm.ActiveBoardState();
    // Zero starts the count and -1 keeps it off. A solve can be offered only with the solver
    // enabled, on a normal level, and with at least two words on the board. The state is tested
    // before its words are read.
    solveTimer_ = gm.AutoSolver() && !IsHourlyLevel() && state && state->words.size() >= 2 ? 0.f : -1.f;
}

void UIScreenGame::StartAnimations() {
    StartBoardAnimations();
    if (UIText* line = selectedWordText.Get()) Tweens::Fade(*line, 1.f, 0.5f);
}

void UIScreenGame::OnReloadScreen() {
    // Passing true clears what the old board left on screen without laying it out again or
    // starting a guide on its tiles. A guide for the new board starts only at the end, after its
    // layout.
    OnResetUI(true);
    // Another level started from this screen: the tutorial flags of the board it replaces go with it.
    if (tutorialLevelId_ != Manager().GameProgression().CurrentLevelID())
        isMainTutorial_ = isMultiSizeTutorial_ = false;
    SetUpBoard(&Manager());
    StartAnimations();
    FindLevel(&Manager());
    if (UIScreenController* controller = UIScreenController::Instance())
        controller->ChangeOverallBackgroundColor(Manager().IsCurrentLevelHourly());
    if (IsHourlyLevel())
        WriteHourlyTitle(true);
    else
        WriteNormalTitle(true);
    // The title above uses the reload form, and the side panel is left out of the button set-up.
    SetUpButtons(false);
    ResetAfterButtons();
    // A tutorial board reached this way is guided from its start, as after a show.
    if (isMainTutorial_ || isMultiSizeTutorial_) boardTutorial();
}

// ---- Buttons ----

void UIScreenGame::OnResetClicked() {
    Manager().RestartBoard(false);
}

void UIScreenGame::OnSolveClicked() {
    ShowRewardAdForSolve();
}

void UIScreenGame::OnSolveAdPresented() {
    ScreenVideoEvent("solveButton", CurrentLevelIdText());
    StartSolve();
}

void UIScreenGame::OnBackClicked() {
    GameManager& gm = Manager();
    // Leaving is refused while a word is still animating, and on the unfinished first board even
    // if the request comes from the back key instead of the hidden button.
    if (gm.AnimatingWord() || FirstBoardUnfinished()) return;
    OnResetUI(true);
    gm.showInterstitial(std::string(UIScreenController::MainScreenId), false, false, {}, {});
}

void UIScreenGame::OnBackToLevelsClicked() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (gm && (gm->AnimatingWord() || FirstBoardUnfinished())) return;
    // Each failed check below names its reason and throws, so a single catch reports them all. An
    // exception from elsewhere goes out as "Other". After a failure the player stays on this
    // screen.
    std::string reason = "Other";
    try {
        if (!gm) {
            reason = "GameManagerNull";
            throw std::runtime_error("no game manager");
        }
        OnResetUI(true);
        // An hourly level returns to the main screen, with no exit event from here; the pack's
        // level list is for normal levels.
        if (IsHourlyLevel()) {
            gm->showInterstitial(std::string(UIScreenController::MainScreenId), false, false, {}, {});
            return;
        }
        if (!gm->Initialized()) {
            reason = "GameProgressionNull";
            throw std::runtime_error("no progression");
        }
        if (!gm->ActiveBoardState()) {
            reason = "ActiveBoardStateNull";
            throw std::runtime_error("no active board");
        }
        const int levelId = gm->GameProgression().CurrentLevelID();
        // The board's words are joined with semicolons and no trailing one, so CAT and DOG become
        // "CAT;DOG".
        std::string words;
        for (const auto& word : gm->ActiveBoardState()->words)
            words += (words.empty() ? "" : ";") + Platform::Text::ToUtf8(word);
        ScreenLevelEvent("exit", Utilities::LevelIDToString(levelId),
                         level_ ? level_->LevelGlobalPosition() : 0, words);
        // The pack of the level being left travels as the target screen's data, derived from the
        // level id and not from level_, which may be null.
        gm->showInterstitial(std::string(UIScreenController::CategoryLevelsScreenId), false, false, {},
                             {std::any(Utilities::LevelIDToPackID(levelId))});
    } catch (const std::exception& e) {
        ScreenDesign("Error", "UIScreenGame", {reason, e.what()});
    }
}

void UIScreenGame::OnBackToNormalLevelsClicked() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (gm && gm->AnimatingWord()) return;
    try {
        // Unlike OnBackToLevelsClicked, a failure here does not leave the player in place: the
        // catch opens the main screen.
        if (!gm) {
            ScreenException("BackToNormalLevelNullGM", "no game manager");
            throw std::runtime_error("no game manager");
        }
        if (IsHourlyLevel()) {
            std::string words;
            if (gm->ActiveBoardState())
                for (const auto& word : gm->ActiveBoardState()->words)
                    words += (words.empty() ? "" : ";") + Platform::Text::ToUtf8(word);
            ScreenLevelEvent("exit", CurrentLevelIdText(), level_ ? level_->LevelGlobalPosition() : 0, words);
            gm->StartNormalPuzzleFromGameScreen();
        } else {
            // This button is shown for hourly levels, so a normal level here is reported as an
            // error and the main screen serves as the way out.
            ScreenDesign("Error", "BackToNormalLevel", {level_ ? Utilities::LevelToString(*level_) : ""});
            if (UIScreenController* controller = UIScreenController::Instance())
                controller->Show(UIScreenController::MainScreenId);
        }
    } catch (const std::exception& e) {
        ScreenException("BackToNormalLevelException", e.what());
        if (UIScreenController* controller = UIScreenController::Instance())
            controller->Show(UIScreenController::MainScreenId);
    }
}

// ---- Board events ----

void UIScreenGame::HideHandAndBubble() {
    if (UIImage* hand = HandBoardTutorialObject.Get()) hand->GetObject().SetActive(false);
    SetShown(popupBoardTutorialObject, false);
}

void UIScreenGame::onSelectedWordChanged(const std::u16string& word) {
    WriteSelectedWord(word, true);
    // The first change of selection dims the hand to half strength. Its alpha is then at most 0.5,
    // so later changes skip this until PointHand restores full strength.
    if (UIImage* hand = HandBoardTutorialObject.Get();
        hand && hand->GetObject().ActiveInHierarchy() && hand->color.a >= 0.99f)
        hand->color = HandColor(0.5f);
    SetShown(popupBoardTutorialObject, false);
}

void UIScreenGame::onMainTutorialStart() {
    isMainTutorial_ = true;
    // Remembers which level the flag belongs to, so that OnReloadScreen can drop it when a
    // different level has taken the board's place.
    tutorialLevelId_ = Manager().GameProgression().CurrentLevelID();
}

void UIScreenGame::onMultiSizeTutorialStart() {
    isMultiSizeTutorial_ = true;
    tutorialLevelId_ = Manager().GameProgression().CurrentLevelID();
}

void UIScreenGame::FinishTutorialBoard() {
    // The number of cells is the key: a board of 3 by 3 is stored as 9. FirstBoardUnfinished asks
    // for 4 under the same scheme.
    if (level_) Manager().PlayerInfo().setTutorialBoardCompleted(level_->Height() * level_->Width());
    isMainTutorial_ = false;
    isMultiSizeTutorial_ = false;
}

void UIScreenGame::onWordFound(const std::u16string& /*word*/, const std::vector<LetterTile*>& /*tiles*/,
                               bool foundAllWords) {
    HideHandAndBubble();
    // A finished board is not offered a solve while its last letters are still flying to the grid.
    if (foundAllWords) solveTimer_ = -1;
    // Tutorial and solve boards return before the encouragement and the timer reset at the end. In
    // all three cases the last word raises the click panel, which stays until the next show or
    // reset.
    if (isMainTutorial_ || isMultiSizeTutorial_) {
        if (foundAllWords) {
            SetShown(panelCaptureClick, true);
            FinishTutorialBoard();
        }
        return;
    }
    if (isSolveActive_) {
        if (foundAllWords) {
            SetShown(panelCaptureClick, true);
            isSolveActive_ = false;
        }
        return;
    }
    if (foundAllWords) {
        SetShown(panelCaptureClick, true);
        return;
    }
    PlayEncouragement();
    // A found word counts as progress, so the wait for a solve offer starts over. A timer that is
    // off stays off.
    if (solveTimer_ >= 0) solveTimer_ = 0;
}

void UIScreenGame::onWordPotFound(const std::u16string& /*word*/, const std::vector<LetterTile*>& /*tiles*/) {
    if (isMainTutorial_ || isMultiSizeTutorial_ || isSolveActive_) return;
    // A pot word also restarts the wait, but brings no encouragement and leaves the hand as it is.
    if (solveTimer_ >= 0) solveTimer_ = 0;
}

void UIScreenGame::onForceBoardComplete() {
    HideHandAndBubble();
    SetShown(panelCaptureClick, true);
    // A tutorial board completed this way is recorded like one solved word by word, so its
    // tutorial does not count as still open.
    if (isMainTutorial_ || isMultiSizeTutorial_) FinishTutorialBoard();
    if (isSolveActive_) isSolveActive_ = false;
}

void UIScreenGame::onNoSolution() {
    if (UIScreenController* controller = UIScreenController::Instance()) {
        controller->ShowModal(UIScreenController::topModal, Text("txt_board_message_level_restart"), 10.f,
                              true, ModalStyle::Positive, false, {});
        controller->ShowPopup(UIScreenController::retryPopUp, false);
    }
    // The pulse needs no controller and therefore runs even when the message and the retry popup
    // cannot be shown. OnResetUI stops it.
    PulseNoSolution();
}

// PointHand fixes its path from the cells' positions when it is called, so once the board has
// moved, the old sequence is dropped and the guide built again. With no guide running there is
// nothing to do.
void UIScreenGame::onBoardRelocationFinished() {
    if (isMainTutorial_ || isMultiSizeTutorial_) {
        KillSequence(tutorialSequence_);
        boardTutorial();
    } else if (isSolveActive_) {
        KillSequence(solveSequence_);
        WordGuide();
    }
}

void UIScreenGame::OnResetUI(bool levelCompleted) {
    HideSideModalAtOnce();
    SetShown(panelCaptureClick, false);
    StopNoSolution();
    HideEncouragement();
    // The restarted board is laid out first: its tutorial or word guide singles out the new board's
    // tiles, not those of the board it replaces (whose layout lays every tile open again).
    if (!levelCompleted) {
        SetUpBoard(&Manager());
        StartAnimations();
    }
    // The tutorial flags are tested before the solve flag, as in onWordFound. A restart guides the
    // new board from its first word, while a completed board merely loses its hand.
    if (isMainTutorial_ || isMultiSizeTutorial_) {
        KillSequence(tutorialSequence_);
        if (!levelCompleted)
            boardTutorial();
        else
            HideHandAndBubble();
    } else if (isSolveActive_) {
        KillSequence(solveSequence_);
        if (!levelCompleted)
            WordGuide();
        else if (UIImage* hand = HandBoardTutorialObject.Get())
            hand->GetObject().SetActive(false);
    } else {
        SetShown(autoSolveButtonGraphic, false);
        // A running count of 37 seconds goes back to 0 on a restart. A timer already off stays
        // off, so an offer made on this board is not repeated after a restart. Completion switches
        // it off.
        solveTimer_ = solveTimer_ >= 0 && !levelCompleted ? 0.f : -1.f;
    }
}

// ---- Auto solve and the word guide ----

void UIScreenGame::UpdateAutoSolveTimer(float deltaSeconds) {
    // Nothing is counted while the screen's object is inactive or before a level is known.
    if (!GetObject().ActiveInHierarchy() || !level_) return;
    solveTimer_ += deltaSeconds;
    GameManager& gm = Manager();
    if (solveTimer_ <=
        static_cast<float>(gm.GameSettings().getAutoSolverForSize(level_->Width() * level_->Width())))
        return;
    // At least 60 percent of the cells, rounded down, must show letters: a board of 4 by 4 gives
    // 9.6, so 9 letters are enough.
    const int needed = static_cast<int>(std::floor(level_->Height() * level_->Width() * 0.6));
    WordGrid* grid = WordGrid::Instance();
    const bool offer = grid && grid->numberOfLettersDisplayed() >= needed && !TutorialPopupActive() &&
                       !isMainTutorial_ && !isMultiSizeTutorial_ && RewardAdReady();
    // When a condition fails, the count starts again from zero, so the conditions are tested again
    // only after another full wait and not on each frame.
    if (!offer) {
        solveTimer_ = 0;
        return;
    }
    // Switched off before offering, so the offer is made once. The first time ever it comes with
    // the tutorial popup, which also shows the button.
    solveTimer_ = -1;
    if (gm.PlayerInfo().AutoSolveTutorialCompleted())
        SetShown(autoSolveButtonGraphic, true);
    else
        autoSolveTutorial();
}

void UIScreenGame::onSolve() {
    StartSolve();
}

void UIScreenGame::StartSolve() {
    SetShown(autoSolveButtonGraphic, false);
    solveTimer_ = -1;
    // Set before the restart, because OnResetUI and onBoardRelocationFinished look at this flag to
    // start the word guide. Events raised during the restart would otherwise treat the board as an
    // ordinary one.
    isSolveActive_ = true;
    Manager().RestartBoard(true);
}

// Besides collecting, this changes the board: tiles of other words are deactivated so the guided
// word stands alone. With no board, no tiles or no word it returns empty and leaves the tiles
// untouched.
std::vector<LetterTile*> UIScreenGame::CollectFirstWordTiles() {
    LetterBoard* board = LetterBoard::Instance();
    if (!board) return {};
    const std::vector<LetterTile*> tiles = board->TutorialTransforms();
    const int wordIndex = board->TutorialGetWordIndex();
    if (tiles.empty() || wordIndex == -1) return {};
    std::vector<LetterTile*> collected;
    for (LetterTile* tile : tiles) {
        if (!tile) continue;
        const bool ofWord = tile->WordIndex() == wordIndex;
        tile->SetActive(ofWord);
        if (ofWord) collected.push_back(tile);
    }
    // The board's order need not be the spelling order, and the hand follows this list: tiles at
    // positions 2, 0, 1 come out as 0, 1, 2.
    std::ranges::stable_sort(collected, {}, &LetterTile::CharPositionInWord);
    return collected;
}

// Returns a looping sequence that the caller has to store, since KillSequence on the member is how
// it is ended. An empty result means there was nothing to point at.
Sequence UIScreenGame::PointHand(const std::vector<LetterTile*>& tiles, float startDelay) {
    UIImage* hand = HandBoardTutorialObject.Get();
    if (!hand || tiles.empty()) return {};
    Object& handObject = hand->GetObject();
    hand->color = HandColor(1.f);
    handObject.SetActive(true);
    // Tutorial and word guide share one hand, so both sequences and any tween still on the hand
    // end first; two at once would pull it in different directions.
    KillSequence(tutorialSequence_);
    KillSequence(solveSequence_);
    Tweens::Kill(handObject);
    Object* firstCell = tiles.front()->GetObject().Parent();
    if (!firstCell || !firstCell->Parent()) return {};
    // The hand moves in under the cells' parent, so the cells' local positions can be used for it
    // directly. It is placed on the first cell before the sequence starts.
    handObject.SetParent(firstCell->Parent(), false);
    handObject.SetAsLastSibling();
    handObject.SetLocalPosition(firstCell->LocalPosition());
    Sequence sequence = Sequence::Create(*this);
    // Each tile takes 0.8 seconds, 0.7 to move and 0.1 to rest, so a word of four letters takes
    // 3.2 seconds a round. The first move starts on its own target, so the hand waits there.
    for (LetterTile* tile : tiles) {
        Object* cell = tile->GetObject().Parent();
        if (!cell) continue;
        sequence.Append(Tweens::LocalMove(handObject, cell->LocalPosition(), 0.7f));
        sequence.AppendInterval(0.1f);
    }
    sequence.SetDelay(startDelay).SetLoops(-1, Platform::LoopType::Restart);
    return sequence;
}

void UIScreenGame::WordGuide() {
    if (UIScreenController* controller = UIScreenController::Instance())
        controller->HideModalForced(UIScreenController::topModal);
    SetShown(autoSolveButtonGraphic, false);
    const auto tiles = CollectFirstWordTiles();
    // The message and the solve button are gone by now even if no word is found; the hand then
    // stays as it was.
    if (tiles.empty()) return;
    solveSequence_ = PointHand(tiles, 0.5f);
}

// ---- Encouragement ----

void UIScreenGame::PlayEncouragement() {
    // Devices with memory at or below the limit go without the encouragement.
    if (Platform::Device::SystemMemoryMB() <= GameManager::MIN_RAM_FOR_SOUNDS_AND_ANIMATIONS_WORD_FOUND)
        return;
    PlayEncouragementText([](std::string_view key) { return Text(key); });
}

// ---- The chain after showing ----

AfterShowingStep UIScreenGame::DecideAfterShowing(const AfterShowingFacts& f, const Settings& settings) {
    using Step = AfterShowingStep;
    // The order of these tests is the priority: the first that holds wins and the rest wait for a
    // later show. The result depends on the arguments and the power-up table alone.
    if (f.boardTutorial) return Step::BoardTutorial;
    if (f.hourly) return Step::Nothing;
    if (f.position >= settings.firstBoardWordPot && !f.wordPotDone) return Step::WordPotTutorial;
    if (f.maxHiddenCoins > 0 && !f.hiddenCoinsDone) return Step::HiddenCoinsTutorial;
    // One introduction per show, in table order. If two power-ups are due, the second waits until
    // the first is marked as done.
    for (const PowerUp& powerUp : PowerUps())
        if (f.position >= settings.*powerUp.firstBoard && !f.powerUpDone[powerUp.Index()])
            return PowerUpTutorialStep(powerUp.type);
    if (f.position >= settings.firstBoardSideModal && !f.sideModalDone && f.sideModalEnabled)
        return Step::SideModalTutorial;
    // The total has to exceed the minimum, so a setting of 20 asks for 21 boards, while three
    // boards on the day are enough.
    if (!f.rateUsDone && f.rateUsTimePassed && f.boardsPlayed > settings.rateUsPopUpMinLevels &&
        f.boardsPlayedToday >= 3)
        return Step::RateUs;
    if (f.dailyRewardDue && f.rewardAdReady && f.sessions >= 2) return Step::DailyReward;
    if (!f.freeCoinsDone && f.balance < settings.freeCoinsMaxBalance &&
        f.sessions < settings.freeCoinsMaxSession)
        return Step::FreeCoins;
    return Step::CrossPromotion;
}

float UIScreenGame::ShownRatio(float ratio, float variation) {
    // The variation must not make a board look completed by everyone: 99.8 times 1.005 is about
    // 100.3, so 99.8 itself is returned. 40 times 1.005 stays below 100 and is shown as 40.2.
    const float varied = ratio * variation;
    return varied >= 100.f ? ratio : varied;
}

AfterShowingFacts UIScreenGame::GatherAfterShowingFacts() {
    GameManager& gm = Manager();
    Player& player = gm.PlayerInfo();
    // Read once, so both time checks below are judged against the same moment.
    const auto now = Platform::Clock::Instance().UtcNow();
    AfterShowingFacts f;
    f.boardTutorial = isMainTutorial_ || isMultiSizeTutorial_;
    // A missing level is treated as hourly, so without a level the chain stops at Nothing unless a
    // board tutorial is due.
    f.hourly = IsHourlyLevel() || !level_;
    f.position = level_ ? level_->LevelGlobalPosition() : 0;
    f.maxHiddenCoins = level_ ? level_->MaxNumberHiddenCoins() : 0;
    f.wordPotDone = player.WordPotTutorialCompleted();
    f.hiddenCoinsDone = player.HiddenCoinsTutorialCompleted();
    f.sideModalDone = player.SideModalTutorialCompleted();
    for (const PowerUp& powerUp : PowerUps())
        f.powerUpDone[powerUp.Index()] = player.isTutorialPowerUpCompleted(powerUp.Index());
    f.sideModalEnabled = gm.SideModalEnabled();
    f.rateUsDone = player.RateUsPopUpCompleted();
    f.rateUsTimePassed = player.NextTimeForRateUsPopUp() < now;
    f.boardsPlayed = player.NumOfBoardsPlayed();
    f.boardsPlayedToday = player.NumOfBoardsPlayedToday();
    f.dailyRewardDue = RewardDue::Daily(player, now);
    f.rewardAdReady = RewardAdReady();
    f.sessions = player.NumOfSession();
    f.freeCoinsDone = player.FreeCoinsPopUpCompleted();
    f.balance = player.HardCurrencyBalance();
    return f;
}

void UIScreenGame::RunAfterShowingChain() {
    using Step = AfterShowingStep;
    // May be null. The popup steps then do nothing, and no other step is tried in their place.
    UIScreenController* controller = UIScreenController::Instance();
    const Step step = DecideAfterShowing(GatherAfterShowingFacts(), Manager().GameSettings());
    switch (step) {
    case Step::BoardTutorial:
        return boardTutorial();
    case Step::Nothing:
        return;
    case Step::WordPotTutorial:
        return wordPotTutorial();
    case Step::HiddenCoinsTutorial:
        return hiddenCoinTutorial();
    case Step::HintTutorial:
    case Step::HintBoardTutorial:
    case Step::HintWordTutorial:
        // Reverses PowerUpTutorialStep: HintWordTutorial lies two after HintTutorial and gives
        // power-up type 2.
        return powerUpTutorial(static_cast<GameManager::PowerUpType>(static_cast<int>(step) -
                                                                     static_cast<int>(Step::HintTutorial)));
    case Step::SideModalTutorial:
        return sideModalTutorial();
    case Step::RateUs:
        if (controller) controller->ShowPopup(UIScreenController::rateusPopUp, false);
        return;
    case Step::DailyReward:
        if (controller) controller->ShowPopup(UIScreenController::dailyRewardPopUp, false);
        return;
    case Step::FreeCoins:
        if (controller) controller->ShowPopup(UIScreenController::freeCoinsPopUp, false);
        return;
    case Step::CrossPromotion:
        ShowCrossPromotionWhenDue();
        return;
    }
}

int UIScreenGame::TutorialHeightIncrement() const {
    return ScreenResized() ? BannerHeight() : 0;
}

// The callers fill the popup in before calling this, since it is shown at once, without its
// animation.
void UIScreenGame::ShowTutorialPopup() {
    if (UIScreenController* controller = UIScreenController::Instance())
        controller->ShowPopup(UIScreenController::tutorialPopUp, true);
}

void UIScreenGame::wordPotTutorial() {
    SetUpWordPotButton(true);
    if (LetterBoard* board = LetterBoard::Instance()) board->SetPotEnabled(true);
    if (TutorialPopUp* popup = tutorialPopUp.Get()) popup->setUpWordPotTutorial(TutorialHeightIncrement());
    ShowTutorialPopup();
}

void UIScreenGame::hiddenCoinTutorial() {
    SetUpHiddenCoinPotButton(true);
    if (TutorialPopUp* popup = tutorialPopUp.Get())
        popup->setUpHiddenCoinsTutorial(TutorialHeightIncrement());
    ShowTutorialPopup();
}

void UIScreenGame::powerUpTutorial(GameManager::PowerUpType type) {
    GameManager& gm = Manager();
    const PowerUp& powerUp = PowerUpOf(type);
    // The starting amount is given before the button is set up, so a set-up that reads the balance
    // finds it in place.
    powerUp.SetBalance(gm.PlayerInfo(), gm.GameSettings().*powerUp.starting);
    if (Object* button = PowerUpSlot(type).Get()) {
        SetUpPowerUpButton(*button);
        // SetUpButtons hid this slot because the introduction was not yet completed, so it has to
        // be shown here for the popup.
        button->SetActive(true);
    }
    if (TutorialPopUp* popup = tutorialPopUp.Get())
        popup->setUpPowerUpTutorial(type, TutorialHeightIncrement());
    ShowTutorialPopup();
}

void UIScreenGame::sideModalTutorial() {
    // The tab the tutorial points at shows with it.
    SetUpSideModal(true);
    if (TutorialPopUp* popup = tutorialPopUp.Get()) {
        // Connected before the popup is set up and shown, so its completion cannot be missed. The
        // handler ends the connection, and assigning here replaces one left from an earlier
        // showing.
        sideModalTutorialConnection_ =
            popup->OnSideModalTutorialCompleted.Connect([this] { OnSideModalTutorialCompleted(); });
        popup->setUpSideModalTutorial(TutorialHeightIncrement());
    }
    ShowTutorialPopup();
}

void UIScreenGame::OnSideModalTutorialCompleted() {
    sideModalTutorialConnection_.Disconnect();
    SetUpSideModal(true);
}

void UIScreenGame::autoSolveTutorial() {
    SetShown(autoSolveButtonGraphic, true);
    if (TutorialPopUp* popup = tutorialPopUp.Get()) popup->setUpAutoSolveTutorial(TutorialHeightIncrement());
    ShowTutorialPopup();
}

// The solve timer asks this so that no solve is offered over an open tutorial.
bool UIScreenGame::TutorialPopupActive() const {
    TutorialPopUp* popup = tutorialPopUp.Get();
    return popup && popup->GetObject().ActiveInHierarchy();
}

void UIScreenGame::boardTutorial() {
    if (UIScreenController* controller = UIScreenController::Instance())
        controller->HideModalForced(UIScreenController::topModal);
    const auto tiles = CollectFirstWordTiles();
    if (tiles.empty()) return;
    if (Object* bubble = popupBoardTutorialObject.Get()) {
        bubble->SetActive(true);
        if (UIText* text = bubble->GetComponentInChildren<UIText>(true)) {
            const LetterBoard* board = LetterBoard::Instance();
            const std::string word = board ? Platform::Text::ToUtf8(board->TutorialGetWord()) : std::string();
            // The text object's name doubles as the localization key, so renaming it in the scene
            // changes the message looked up. The word to find replaces %s, in colour.
            text->SetText(
                ReplaceFirst(Text(text->GetObject().Name()), "%s", "<color=#dd5a26>" + word + "</color>"));
        }
    }
    // PointHand ends any earlier sequence itself before it builds this one. The hand starts after
    // 0.2 seconds, sooner than the 0.5 of the word guide.
    tutorialSequence_ = PointHand(tiles, 0.2f);
}

// ---- Ask for help ----

void UIScreenGame::OnAskForHelpClicked() {
    ScreenAnalyticsEvent("Share", "Help", {CurrentLevelIdText()});
    StartRoutine(takeScreenShot());
}

Platform::Routine UIScreenGame::takeScreenShot() {
    return TakeAskForHelpPicture(UIScreenController::Instance(),
                                 [] { return Manager().GameSettings().Language(); });
}

// ---- Power-ups and pots ----

const Platform::Handle<Object>& UIScreenGame::PowerUpSlot(GameManager::PowerUpType type) const {
    // In the order of the power-up table.
    static constexpr std::array<Platform::Handle<Object> UIScreenGame::*, 3> slots{
        &UIScreenGame::hintPowerUpButton, &UIScreenGame::hintBoardPowerUpButton,
        &UIScreenGame::hintWordPowerUpButton};
    // The power-up's table index selects the member, so the array has to follow the table's order
    // and needs an entry for each power-up added there.
    return this->*slots[static_cast<std::size_t>(PowerUpOf(type).Index())];
}

void UIScreenGame::SetUpPowerUpButton(Object& slot) {
    if (auto* button = slot.GetComponent<BoardPowerUpButton>()) button->setUp();
}

// The pot places are the pot buttons (the game screen's look makes them so).
void UIScreenGame::SetUpWordPotButton(bool active) {
    if (Object* place = wordPotButton.Get())
        if (auto* pot = place->GetComponent<BoardWordPotButton>()) pot->setUp(level_, active);
}

void UIScreenGame::SetUpHiddenCoinPotButton(bool active) {
    if (Object* place = hiddenCoinPotButton.Get())
        if (auto* pot = place->GetComponent<BoardHiddenCoinPotButton>()) pot->setUp(active);
}

// ---- Calls into later steps ----

// Without the ads manager no rewarded ad is ever ready, so the solve is never
// offered.
bool UIScreenGame::RewardAdReady() const {
    return MobileAdsManager::Exists() && MobileAdsManager::Instance()->RewardAdReady();
}
// The solve starts only once the video has paid; a video closed early leaves the offer standing.
void UIScreenGame::ShowRewardAdForSolve() {
    ShowRewardAdThen([this] { OnSolveAdPresented(); });
}
void UIScreenGame::SetUpSideModal(bool active) {
    if (Object* o = sideModal.Get())
        if (auto* panel = o->GetComponent<SideModal>()) panel->OnSetupSideModal(active);
}
void UIScreenGame::HideSideModalAtOnce() {
    // A panel that is not active itself is skipped, so a reset does not hide it a second time.
    if (Object* o = sideModal.Get(); o && o->ActiveSelf())
        if (auto* panel = o->GetComponent<SideModal>()) panel->InstantHide(true);
}
bool UIScreenGame::ShowCrossPromotionWhenDue() {
    CrossPromotionController* crossPromotion = CrossPromotionController::Info();
    if (crossPromotion) crossPromotion->CheckForCrossPromotion();
    // Tells whether there was a controller to ask, not whether a promotion came up.
    // RunAfterShowingChain ignores the result.
    return crossPromotion != nullptr;
}

} // namespace Morvane::Zandrel
