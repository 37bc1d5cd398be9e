/*
 * Runs the timed game screen, from the countdown to the end of the board. Showing sets up board,
 * level and header, and the clock starts once the screen is up. Update then counts down and passes
 * whole seconds to the board. Three routes end the board: the clock running out, the back button,
 * and the last word after its letters have landed. They meet in EndBoard, and the timer, the ended
 * flag and the landing flag together decide which of them may still act.
 */
#include "screens/timed/UIScreenGameMoney.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/SoundManager.h"
#include "game/records/Progression.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/Palette.h"
#include "popups/themes/ThemeManagerController.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/WordGrid.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/Pack.h"
#include "screens/AskForHelpPicture.h"
#include "screens/Encouragement.h"
#include "screens/ScreenReports.h"
#include "screens/timed/BoardWordPotButtonMoney.h"
#include "screens/timed/UIScreenControllerMoney.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsManager.h"

#include <cmath>
#include <fmt/format.h>

namespace Morvane::Zandrel {

using Platform::Object;
using Platform::Sequence;
using Platform::Tweens;
using Platform::UIImage;
using Platform::UIText;

namespace {

// Gives the manager only once it is initialized, so callers need a single null test before using
// settings or localization.
GameManager* Manager() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm && gm->Initialized() ? gm : nullptr;
}

// Without a manager the key itself is returned, so the caller still has a text to show.
std::string Text(std::string_view key) {
    GameManager* gm = Manager();
    return gm ? gm->GameLocalization().getLocalizationEntry(key) : std::string(key);
}

void SetShown(const Platform::Handle<Object>& object, bool shown) {
    if (Object* o = object.Get()) o->SetActive(shown);
}

int TimeLimit() {
    GameManager* gm = Manager();
    return gm ? gm->GameSettings().realMoneyTimeLimit : 0;
}

} // namespace

// The line under the title shows the traced word's look from the first word on.
UIScreenGameMoney::UIScreenGameMoney() {
    selectedLineAutoSize_ = true;
}
UIScreenGameMoney::~UIScreenGameMoney() = default;

// 125 seconds give "02:05", and negative values are raised to "00:00". Minutes are not wrapped
// into hours, so 3600 gives "60:00".
std::string UIScreenGameMoney::TimeText(int seconds) {
    seconds = std::max(0, seconds);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// ---- Hooks ----

void UIScreenGameMoney::Initialize() {
    UIScreenMoney::Initialize();
    updateCheck_ = false;
    InitializeBoard();
    if (Object* panel = PowerUpsPanel.Get()) {
        const float width = panel->Size().x;
        // The buttons are laid out for a panel 1080 wide. A panel of 810 scales each button's
        // parent to 0.75; wider panels leave them as they are.
        if (width < 1080.f)
            for (const auto* ref : {&restartLevelButton, &hintPowerUpButton, &hintBoardPowerUpButton,
                                    &hintWordPowerUpButton, &autoSolveButton, &askForHelpButton})
                if (Object* o = ref->Get(); o && o->Parent())
                    Tweens::Scale(*o->Parent(), width / 1080.f, 0.01f);
    }
    // Drops the connections of an earlier Initialize, which would otherwise handle each event
    // twice.
    connections_.clear();
    connections_.push_back(LetterBoard::OnSelectedWordChanged.Connect(
        [this](const std::u16string& word) { onSelectedWordChanged(word); }));
    connections_.push_back(LetterBoard::OnWordFound.Connect(
        [this](const std::u16string&, const std::vector<LetterTile*>&, bool all) { onWordFound(all); }));
    connections_.push_back(LetterBoard::OnNoSolution.Connect([this] { onNoSolution(); }));
    if (GameManager::Exists()) {
        GameManager* gm = GameManager::Instance();
        connections_.push_back(gm->OnResetBoardUI.Connect([this](bool completed) { OnResetUI(completed); }));
        connections_.push_back(gm->OnReloadGameScreen.Connect([this] { OnReloadScreen(); }));
    }
}

void UIScreenGameMoney::OnBeforeShowing(const ScreenData& /*data*/) {
    SetUpBoard(Manager());
    // Must come before the header set-up, which reads level_ for the restart button and the word
    // pot.
    FindLevel(Manager());
    SetUpHeaderAndButtons();
}

void UIScreenGameMoney::OnAfterShowing(const ScreenData& /*data*/) {
    updateCheck_ = true;
    StartAnimations();
    if (UIText* line = selectedWordText.Get()) Tweens::Fade(*line, 1.f, 0.5f);
    SetShown(panelCaptureClick, false);
    // The full limit is set only now, so the time spent on showing the screen is not taken from
    // the player.
    realMoneyTimer_ = static_cast<float>(TimeLimit());
    boardEnded_ = false;
    waitingForLanding_ = false;
}

void UIScreenGameMoney::OnBeforeHidding() {
    // -1 is the stopped state, which Update and onWordFound both test for.
    realMoneyTimer_ = -1;
    updateCheck_ = false;
}

// ---- Set-up ----

void UIScreenGameMoney::SetUpHeaderAndButtons() {
    if (UIScreenControllerMoney* controller = UIScreenControllerMoney::Instance())
        controller->changeOverallBackgroundColor(true);
    if (UIText* text = levelText.Get()) text->SetText(TimeText(TimeLimit()));
    if (UIText* line = selectedWordText.Get()) line->SetText("");
    // A 2 by 2 board hides the button, while 3 by 2 shows it. Without a level it stays hidden.
    SetShown(restartLevelButton, level_ && (level_->Width() > 2 || level_->Height() > 2));
    for (const auto* ref : {&hintPowerUpButton, &hintBoardPowerUpButton, &hintWordPowerUpButton,
                            &askForHelpButtonGraphic, &autoSolveButtonGraphic})
        SetShown(*ref, false);
    if (BoardWordPotButtonMoney* pot = wordPotButton.Get()) pot->setUp(level_, true);
    HideEncouragement();
}

void UIScreenGameMoney::StartAnimations() {
    StartBoardAnimations();
}

// ---- Countdown and the board's end ----

void UIScreenGameMoney::Update() {
    if (!updateCheck_ || !GetObject().ActiveInHierarchy()) return;
    // Tested before the timer, because the timer is already stopped while the last letters are in
    // flight.
    if (waitingForLanding_) {
        const WordGrid* grid = WordGrid::Instance();
        // A missing grid counts as landed, so the board can still end.
        if (grid && grid->FlightsInProgress() > 0) return;
        waitingForLanding_ = false;
        EndBoard();
        return;
    }
    // A running timer that falls below zero is handled and set to -1 in the same call, so here a
    // value under -0.5 means stopped.
    if (realMoneyTimer_ < -0.5f) return;
    realMoneyTimer_ -= Platform::Clock::Instance().DeltaTime();
    LetterBoard* board = LetterBoard::Instance();
    // Fractions are cut off: 12.9 seconds are passed on as 12, and the label below shows the same
    // number. During the last second it therefore reads "00:00" while the clock still runs.
    if (board) board->SetTimeLeft(realMoneyTimer_ <= 0 ? 0 : static_cast<int>(realMoneyTimer_));
    if (realMoneyTimer_ <= 0) {
        if (UIText* text = levelText.Get()) text->SetText("00:00");
        // Stopped before EndBoard, so the next Update does not count on.
        realMoneyTimer_ = -1;
        // Covers the board against further input; OnResetUI and OnAfterShowing take the cover
        // away.
        SetShown(panelCaptureClick, true);
        if (board) board->RemoveSelectWord();
        EndBoard();
        return;
    }
    if (UIText* text = levelText.Get()) text->SetText(TimeText(static_cast<int>(realMoneyTimer_)));
}

void UIScreenGameMoney::EndBoard() {
    // The clock, the back button and the last word each may end the board; only the first does.
    if (boardEnded_) return;
    boardEnded_ = true;
    if (GameManager* gm = Manager()) gm->BoardCompleteForMoney();
}

void UIScreenGameMoney::OnBackClicked() {
    GameManager* gm = Manager();
    // While the last letters fly, Back must do nothing: it would overwrite the time left that
    // onWordFound has just stored with zero.
    if (!gm || gm->AnimatingWord() || boardEnded_ || waitingForLanding_) return;
    realMoneyTimer_ = -1;
    // Leaving by Back passes on no remaining time, however much was on the clock.
    if (LetterBoard* board = LetterBoard::Instance()) board->SetTimeLeft(0);
    EndBoard();
}

// ---- Buttons ----

void UIScreenGameMoney::OnResetClicked() {
    if (SoundManager::Exists()) SoundManager::Instance()->OnButtonClick();
    if (GameManager* gm = Manager()) gm->RestartBoard(false);
}

void UIScreenGameMoney::OnAskForHelpClicked() {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitAnalyticsEventAsString("Share", "Help", {CurrentLevelIdText()});
    StartRoutine(takeScreenShot());
}

void UIScreenGameMoney::OnSolveClicked() {
    ShowRewardAdThen([this] { OnSolveAdPresented(); });
}

void UIScreenGameMoney::OnSolveAdPresented() {
    solveGrant_.Disconnect();
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitVideoAdDoubleEvent("solveButton", CurrentLevelIdText());
    SetShown(autoSolveButtonGraphic, false);
    if (GameManager* gm = Manager()) gm->RestartBoard(true);
}

// ---- Board events ----

void UIScreenGameMoney::onSelectedWordChanged(const std::u16string& word) {
    WriteSelectedWord(word, false);
}

void UIScreenGameMoney::onWordFound(bool foundAllWords) {
    if (!foundAllWords) {
        PlayEncouragement();
        return;
    }
    SetShown(panelCaptureClick, true);
    // A last word that comes after the clock has stopped must not start a second ending.
    if (boardEnded_ || realMoneyTimer_ < 0) return;
    // The clock stops with the last word; the board ends once its letters have landed, with the time
    // left now, and the ordinary completion of scene "Main" is dropped.
    if (LetterBoard* board = LetterBoard::Instance()) board->SetTimeLeft(static_cast<int>(realMoneyTimer_));
    // Comes after the time is handed over, since -1 overwrites it. Update then waits for the
    // landing instead of counting.
    realMoneyTimer_ = -1;
    waitingForLanding_ = true;
    if (GameManager* gm = Manager()) gm->HoldBoardCompleteForMoney();
}

void UIScreenGameMoney::onNoSolution() {
    if (UIScreenControllerMoney* controller = UIScreenControllerMoney::Instance()) {
        // The banner and the retry popup are separate: the popup goes through the controller's
        // queue and may have to wait behind one already showing.
        controller->ShowModal(UIScreenControllerMoney::topModal, Text("txt_board_message_level_restart"),
                              10.f, true, ModalStyle::Positive, false, {});
        controller->ShowPopup(UIScreenControllerMoney::retryPopUp, false);
    }
    PulseNoSolution();
}

// ---- Game-manager events ----

void UIScreenGameMoney::OnResetUI(bool levelCompleted) {
    // A restart leaves realMoneyTimer_ alone, so the player goes on with the time that was left.
    SetShown(panelCaptureClick, false);
    StopNoSolution();
    SetShown(autoSolveButtonGraphic, false);
    HideEncouragement();
    // After a completed board only the clearing above is wanted; the board is not set up again.
    if (levelCompleted) return;
    SetUpBoard(Manager());
    StartAnimations();
}

void UIScreenGameMoney::OnReloadScreen() {
    // Passing true runs just the clearing part. With false the board would be set up and animated
    // twice.
    OnResetUI(true);
    SetUpBoard(Manager());
    StartAnimations();
    FindLevel(Manager());
    SetUpHeaderAndButtons();
    // A reload, unlike a restart, begins a new run: the full limit is back and both end flags are
    // cleared, without which EndBoard would ignore the new board.
    realMoneyTimer_ = static_cast<float>(TimeLimit());
    boardEnded_ = false;
    waitingForLanding_ = false;
}

// ---- Encouragement ----

void UIScreenGameMoney::PlayEncouragement() {
    PlayEncouragementText([](std::string_view key) { return Text(key); });
}

// ---- Ask for help ----

Platform::Routine UIScreenGameMoney::takeScreenShot() {
    // The language is given as a function, so it is read from the settings when the picture
    // routine calls it.
    return TakeAskForHelpPicture(UIScreenControllerMoney::Instance(), [] {
        const GameManager* gm = Manager();
        return gm ? gm->GameSettings().Language() : std::string();
    });
}

} // namespace Morvane::Zandrel
