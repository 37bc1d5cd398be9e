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

// The traced word's colour, as the theme has it when the line changes.
glm::vec4 BlueColor() {
    const auto& c = GameManager::BLUE_COLOR;
    return ThemeManagerController::Color(&ThemeManagerThemeItemScriptable::gameScreenSelectedWordTextColor,
                                         {c[0] / 255.f, c[1] / 255.f, c[2] / 255.f, c[3] / 255.f});
}

GameManager* Manager() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm && gm->Initialized() ? gm : nullptr;
}

std::string Text(std::string_view key) {
    GameManager* gm = Manager();
    return gm ? gm->GameLocalization().getLocalizationEntry(key) : std::string(key);
}

void SetShown(const Platform::Handle<Object>& object, bool shown) {
    if (Object* o = object.Get()) o->SetActive(shown);
}

void KillSequence(Sequence& sequence) {
    sequence.Kill();
    sequence = Sequence();
}

int TimeLimit() {
    GameManager* gm = Manager();
    return gm ? gm->GameSettings().realMoneyTimeLimit : 0;
}

} // namespace

UIScreenGameMoney::UIScreenGameMoney() = default;
UIScreenGameMoney::~UIScreenGameMoney() = default;

std::string UIScreenGameMoney::TimeText(int seconds) {
    seconds = std::max(0, seconds);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// ---- Hooks ----

void UIScreenGameMoney::Initialize() {
    UIScreenMoney::Initialize();
    updateCheck_ = false;
    if (UIText* line = selectedWordText.Get()) line->SetText("");
    if (LetterBoard* board = LetterBoard::Instance()) board->Initialize();
    if (WordGrid* grid = WordGrid::Instance()) grid->Initialize();
    if (Object* panel = PowerUpsPanel.Get()) {
        const float width = panel->Size().x;
        if (width < 1080.f)
            for (const auto* ref : {&restartLevelButton, &hintPowerUpButton, &hintBoardPowerUpButton,
                                    &hintWordPowerUpButton, &autoSolveButton, &askForHelpButton})
                if (Object* o = ref->Get(); o && o->Parent())
                    Tweens::Scale(*o->Parent(), width / 1080.f, 0.01f);
    }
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
    SetUpBoard();
    FindLevel();
    SetUpHeaderAndButtons();
}

void UIScreenGameMoney::OnAfterShowing(const ScreenData& /*data*/) {
    updateCheck_ = true;
    StartAnimations();
    if (UIText* line = selectedWordText.Get()) Tweens::Fade(*line, 1.f, 0.5f);
    SetShown(panelCaptureClick, false);
    realMoneyTimer_ = static_cast<float>(TimeLimit());
    boardEnded_ = false;
    waitingForLanding_ = false;
}

void UIScreenGameMoney::OnBeforeHidding() {
    realMoneyTimer_ = -1;
    updateCheck_ = false;
}

// ---- Set-up ----

void UIScreenGameMoney::SetUpBoard() {
    GameManager* gm = Manager();
    if (!gm || !gm->ActiveBoardState()) {
        ScreenDesign("Error", "GameScreen", {"ActiveBoardNull"});
        return;
    }
    if (LetterBoard* board = LetterBoard::Instance()) board->Setup(*gm->ActiveBoardState());
    if (WordGrid* grid = WordGrid::Instance()) grid->Setup(*gm->ActiveBoardState());
}

void UIScreenGameMoney::FindLevel() {
    level_ = nullptr;
    GameManager* gm = Manager();
    if (!gm) return;
    const int id = gm->GameProgression().CurrentLevelID();
    if (Pack* pack = gm->GetPackInfo(id / 1000)) level_ = pack->GetLevel(id);
}

void UIScreenGameMoney::SetUpHeaderAndButtons() {
    if (UIScreenControllerMoney* controller = UIScreenControllerMoney::Instance())
        controller->changeOverallBackgroundColor(true);
    if (UIText* text = levelText.Get()) text->SetText(TimeText(TimeLimit()));
    if (UIText* line = selectedWordText.Get()) line->SetText("");
    SetShown(restartLevelButton, level_ && (level_->Width() > 2 || level_->Height() > 2));
    for (const auto* ref : {&hintPowerUpButton, &hintBoardPowerUpButton, &hintWordPowerUpButton,
                            &askForHelpButtonGraphic, &autoSolveButtonGraphic})
        SetShown(*ref, false);
    if (BoardWordPotButtonMoney* pot = wordPotButton.Get()) pot->setUp(level_, true);
    if (UIText* text = encourageText.Get()) text->GetObject().SetActive(false);
    if (auto* fx = encourageTextParticles.Get()) fx->GetObject().SetActive(false);
}

void UIScreenGameMoney::StartAnimations() {
    if (LetterBoard* board = LetterBoard::Instance()) board->StartAnimation();
    if (WordGrid* grid = WordGrid::Instance()) grid->StartAnimation();
}

// ---- Countdown and the board's end ----

void UIScreenGameMoney::Update() {
    if (!updateCheck_ || !GetObject().ActiveInHierarchy()) return;
    if (waitingForLanding_) {
        const WordGrid* grid = WordGrid::Instance();
        if (grid && grid->FlightsInProgress() > 0) return;
        waitingForLanding_ = false;
        EndBoard();
        return;
    }
    if (realMoneyTimer_ < -0.5f) return;
    realMoneyTimer_ -= Platform::Clock::Instance().DeltaTime();
    LetterBoard* board = LetterBoard::Instance();
    if (board) board->SetTimeLeft(realMoneyTimer_ <= 0 ? 0 : static_cast<int>(realMoneyTimer_));
    if (realMoneyTimer_ <= 0) {
        if (UIText* text = levelText.Get()) text->SetText("00:00");
        realMoneyTimer_ = -1;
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
    if (!gm || gm->AnimatingWord() || boardEnded_ || waitingForLanding_) return;
    realMoneyTimer_ = -1;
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
    if (!MobileAdsManager::Exists()) return;
    MobileAdsManager* ads = MobileAdsManager::Instance();
    ads->RewardAdCleanRewardAdGrantedCallbacks();
    solveGranted_ =
        ads->OnRewardAdGranted.Connect([this](const std::string&, double) { OnSolveAdPresented(); });
    ads->ShowRewardAd();
}

void UIScreenGameMoney::OnSolveAdPresented() {
    solveGranted_ = AdConnection();
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitVideoAdDoubleEvent("solveButton", CurrentLevelIdText());
    SetShown(autoSolveButtonGraphic, false);
    if (GameManager* gm = Manager()) gm->RestartBoard(true);
}

// ---- Board events ----

void UIScreenGameMoney::onSelectedWordChanged(const std::u16string& word) {
    UIText* line = selectedWordText.Get();
    if (!line) return;
    if (selectedLineAutoSize_) {
        selectedLineAutoSize_ = false;
        line->bestFit = false;
        line->fontSize = 60;
        line->color = BlueColor();
    }
    line->SetText(Platform::Text::ToUtf8(word));
}

void UIScreenGameMoney::onWordFound(bool foundAllWords) {
    if (!foundAllWords) {
        PlayEncouragement();
        return;
    }
    SetShown(panelCaptureClick, true);
    if (boardEnded_ || realMoneyTimer_ < 0) return;
    // The clock stops with the last word; the board ends once its letters have landed, with the time
    // left now, and the ordinary completion of scene "Main" is dropped.
    if (LetterBoard* board = LetterBoard::Instance()) board->SetTimeLeft(static_cast<int>(realMoneyTimer_));
    realMoneyTimer_ = -1;
    waitingForLanding_ = true;
    if (GameManager* gm = Manager()) gm->HoldBoardCompleteForMoney();
}

void UIScreenGameMoney::onNoSolution() {
    if (UIScreenControllerMoney* controller = UIScreenControllerMoney::Instance()) {
        controller->ShowModal(UIScreenControllerMoney::topModal, Text("txt_board_message_level_restart"),
                              10.f, true, ModalStyle::Positive, false, {});
        controller->ShowPopup(UIScreenControllerMoney::retryPopUp, false);
    }
    UIImage* image = restartLevelImage.Get();
    if (!image) return;
    KillSequence(noSolutionSequence_);
    noSolutionSequence_ = PlayNoSolutionPulse(*this, *image, BlueColor());
}

void UIScreenGameMoney::StopNoSolution() {
    if (!noSolutionSequence_.IsActive()) return;
    KillSequence(noSolutionSequence_);
    if (UIImage* image = restartLevelImage.Get()) ResetNoSolutionPulse(*image);
}

// ---- Game-manager events ----

void UIScreenGameMoney::OnResetUI(bool levelCompleted) {
    SetShown(panelCaptureClick, false);
    StopNoSolution();
    SetShown(autoSolveButtonGraphic, false);
    if (UIText* text = encourageText.Get()) text->GetObject().SetActive(false);
    if (auto* fx = encourageTextParticles.Get()) fx->GetObject().SetActive(false);
    if (levelCompleted) return;
    SetUpBoard();
    StartAnimations();
}

void UIScreenGameMoney::OnReloadScreen() {
    OnResetUI(true);
    SetUpBoard();
    StartAnimations();
    FindLevel();
    SetUpHeaderAndButtons();
    realMoneyTimer_ = static_cast<float>(TimeLimit());
    boardEnded_ = false;
    waitingForLanding_ = false;
}

// ---- Encouragement ----

void UIScreenGameMoney::PlayEncouragement() {
    UIText* text = encourageText.Get();
    if (!text) return;
    KillSequence(encourageSequence_);
    encourageSequence_ = Zandrel::PlayEncouragement(
        *this, *text,
        Text("txt_encourage_message_" + std::to_string(Platform::Random::General().Range(0, 4))),
        encourageTextParticles.Get());
}

// ---- Ask for help ----

Platform::Routine UIScreenGameMoney::takeScreenShot() {
    UIScreenControllerMoney* controller = UIScreenControllerMoney::Instance();
    if (controller) controller->DisableGlobalBackground();
    co_await Platform::WaitForEndOfFrame{};
    std::optional<Platform::Image> capture = GetObject().GetEngine().CaptureFrame();
    if (controller) controller->EnableGlobalBackground();
    GetObject().GetEngine().MarkDirty();
    Object* grid = wordGridObject.Get();
    Object* board = letterBoardObject.Get();
    if (!capture || !grid || !board) {
        ScreenDesign("Error", "AskForHelp", {"NoCapture"});
        co_return;
    }
    const AskForHelpBlocks blocks = MeasureAskForHelpBlocks(GetObject().GetEngine(), *capture, *grid, *board);
    try {
        const GameManager* gm = Manager();
        Platform::Image picture = ComposeAskForHelpPicture(
            CutAskForHelpBlocks(*capture, blocks),
            AskForHelpBackground(gm ? gm->GameSettings().Language() : std::string(), Kit::Palette::Teal));
        if (!Platform::SavePng(picture, GameManager::SaveDataPath() / "Askforhelp.png"))
            ScreenDesign("Error", "AskForHelp", {"WriteFailed"});
    } catch (const std::exception& e) {
        ScreenException("AskForHelp", e.what());
    }
}

} // namespace Morvane::Zandrel
