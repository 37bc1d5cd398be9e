/*
 * Shows the result of a timed board and leads back to the main scene. The score is computed before
 * the screen appears, its parts are written at once, and the total stays at zero until the card's
 * animation ends and a one-second count-up runs. When that completes, the continue panel opens,
 * and its button starts a routine that takes the timed scene down. Several flags, reset at each
 * showing, keep the panel and the click to one use, and a timer reports players who stay long.
 */
#include "screens/timed/UIScreenCompleteOverlayMoney.h"

#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIText.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/WordGrid.h"
#include "screens/ScreenReports.h"
#include "screens/timed/UIScreenControllerMoney.h"

#include <any>

namespace Morvane::Zandrel {

using Platform::UIText;

namespace {

// Reads one entry of the untyped screen data. The pointer form of any_cast gives null on a type
// mismatch instead of throwing, so a short list and a wrong type both end in the fallback. The
// type must match exactly: a long stored where an int is asked for counts as missing.
template <class T> T Entry(const ScreenData& data, std::size_t i, T fallback) {
    if (i >= data.size()) return fallback;
    const T* value = std::any_cast<T>(&data[i]);
    return value ? *value : fallback;
}

void Write(const Platform::Handle<UIText>& text, const std::string& value) {
    if (UIText* t = text.Get()) t->SetText(value);
}

// Seconds on the screen after which the stay is reported, once per showing.
constexpr float OvertimeSeconds = 15.f;

} // namespace

// With 30 seconds left, 12 words, a completed board and scores of 2, 10 and 100, the parts are 60,
// 120 and 100, and Total gives 280. Empty data gives zero throughout.
UIScreenCompleteOverlayMoney::Score UIScreenCompleteOverlayMoney::ScoreOf(const ScreenData& data,
                                                                          int timeScore, int wordScore,
                                                                          int completeScore) {
    Score s;
    s.timeLeft = Entry(data, 0, 0);
    s.wordsFound = Entry(data, 1, 0);
    s.levelCompleted = Entry(data, 2, false);
    s.timePart = s.timeLeft * timeScore;
    s.wordPart = s.wordsFound * wordScore;
    s.completionPart = s.levelCompleted ? completeScore : 0;
    return s;
}

void UIScreenCompleteOverlayMoney::Initialize() {
    UIScreenMoney::Initialize();
    updateCheck_ = false;
}

void UIScreenCompleteOverlayMoney::OnBeforeShowing(const ScreenData& data) {
    overtime_ = false;
    // Zero starts the stay timer; -1 is its stopped state.
    screenTimer_ = 0;
    if (UIScreenControllerMoney* controller = UIScreenControllerMoney::Instance())
        controller->EnableOverlayBackgroundAndCurtain(GetObject(), true, false, false);
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    const bool settings = gm && gm->HasRecords();
    // Without loaded records every multiplier is zero, so the screen still opens, with a total of
    // 0.
    const int timeScore = settings ? gm->GameSettings().realMoneyTimeScore : 0;
    const int wordScore = settings ? gm->GameSettings().realMoneyWordScore : 0;
    const int completeScore = settings ? gm->GameSettings().realMoneyLevelCompleteScore : 0;
    score_ = ScoreOf(data, timeScore, wordScore, completeScore);
    UIScreenMoney::OnBeforeShowing(data);
    Write(timeAmountText, std::to_string(score_.timeLeft));
    Write(timeAmountPerUnitText, "x " + std::to_string(timeScore));
    Write(timeAmountTotalText, std::to_string(score_.timePart));
    Write(wordAmountText, std::to_string(score_.wordsFound));
    Write(wordAmountPerUnitText, "x " + std::to_string(wordScore));
    Write(wordAmountTotalText, std::to_string(score_.wordPart));
    Write(levelCompleteAmountTotalText, std::to_string(score_.completionPart));
    Write(scoreAmountTotalText, "0");
    finalScore_ = score_.Total();
    // Clears a panel left open by an earlier showing together with its listener, so that
    // showPanelContinue finds it closed.
    HidePanelContinue();
    updateCheck_ = true;
    alradyClickedInContinue_ = false;
    OnShowPanelContinueCallback_ = false;
    OnShowPanelContinueCallbackCalled_ = false;
}

void UIScreenCompleteOverlayMoney::OnAfterShowing(const ScreenData& data) {
    UIScreenMoney::OnAfterShowing(data);
    if (SoundManager::Exists()) SoundManager::Instance()->OnLevelComplete();
}

void UIScreenCompleteOverlayMoney::OnBeforeHidding() {
    UIScreenMoney::OnBeforeHidding();
    // Sent only when the overtime report went out, so the two events pair up. It must come before
    // the timer and the flag are reset below.
    if (overtime_)
        ScreenDesign("Screen", "LevelCompleteRealMoneyOvertimeContinue",
                     {std::to_string(static_cast<int>(screenTimer_))});
    screenTimer_ = -1;
    overtime_ = updateCheck_ = false;
    OnShowPanelContinueCallback_ = OnShowPanelContinueCallbackCalled_ = false;
}

void UIScreenCompleteOverlayMoney::Update() {
    if (!updateCheck_ || !GetObject().ActiveInHierarchy()) return;
    // The margin separates the stopped value -1 from a running timer, which starts at 0, without
    // comparing floats for equality.
    if (screenTimer_ > -0.1f) {
        screenTimer_ += Platform::Clock::Instance().DeltaTime();
        if (!overtime_ && screenTimer_ > OvertimeSeconds) {
            ScreenDesign("Screen", "LevelCompleteMoneyOvertime",
                         {std::to_string(static_cast<int>(screenTimer_))});
            overtime_ = true;
        }
    }
    if (OnShowPanelContinueCallback_) showPanelContinue([this] { OnContinueButtonClicked(); });
}

void UIScreenCompleteOverlayMoney::OnFinalScoreAnimationFinished() {
    // Gives back the background taken in OnBeforeShowing, before the numbers start to run.
    if (UIScreenControllerMoney* controller = UIScreenControllerMoney::Instance())
        controller->DisableOverlayBackgroundAndCurtain(false);
    UIText* total = scoreAmountTotalText.Get();
    // The tween runs on after this method returns, so its current value lives on the heap, shared
    // by the getter and the setter.
    auto shown = std::make_shared<int>(0);
    // A handle and not a pointer, since the text may be destroyed while the tween still runs.
    Platform::Handle<UIText> handle(total);
    auto tween = Platform::Tweens::To(
        *this, [shown] { return *shown; },
        [shown, handle](int value) {
            *shown = value;
            if (UIText* t = handle.Get()) t->SetText(std::to_string(value));
        },
        finalScore_, 1.f);
    Platform::Handle<UIScreenCompleteOverlayMoney> self(this);
    tween.OnComplete([self] {
        UIScreenCompleteOverlayMoney* screen = self.Get();
        if (!screen) return;
        if (!screen->GetObject().ActiveInHierarchy()) {
            // Named after this screen and step, so the report is not taken for the hourly screen's.
            ScreenDesign("Error", "UIScreenCompleteOverlayMoney", {"OnFinalScoreAnimationFinished"});
            screen->OnShowPanelContinueCallback_ = true;
        }
        screen->showPanelContinue([self] {
            if (auto* s = self.Get()) s->OnContinueButtonClicked();
        });
    });
}

void UIScreenCompleteOverlayMoney::showPanelContinue(std::function<void()> callback) {
    // One opening per showing; OnBeforeShowing clears the flag again.
    if (OnShowPanelContinueCallbackCalled_) return;
    OnShowPanelContinueCallback_ = false;
    OnShowPanelContinueCallbackCalled_ = true;
    Platform::Object* panel = panelContinue.Get();
    // An open panel already has its listener, and adding another would run the callback twice for
    // one click.
    if (!panel || panel->ActiveSelf()) return;
    panel->SetActive(true);
    if (!callback) callback = [this] { OnContinueButtonClicked(); };
    if (auto* button = panel->GetComponentInChildren<Platform::Button>(true))
        button->onClick.AddListener(std::move(callback));
}

void UIScreenCompleteOverlayMoney::HidePanelContinue() {
    Platform::Object* panel = panelContinue.Get();
    if (!panel || !panel->ActiveSelf()) return;
    // Listeners are added anew at each opening, so the old ones must go or they would pile up.
    if (auto* button = panel->GetComponentInChildren<Platform::Button>(true))
        button->onClick.RemoveAllListeners();
    panel->SetActive(false);
}

void UIScreenCompleteOverlayMoney::OnContinueButtonClicked() {
    // Further clicks during the one-second wait would each start another routine that destroys
    // objects and loads the scene.
    if (alradyClickedInContinue_) return;
    alradyClickedInContinue_ = true;
    StartRoutine(ContinueToMain());
}

Platform::Routine UIScreenCompleteOverlayMoney::ContinueToMain() {
    co_await Platform::WaitForSeconds{1.f};
    // The timed scene's singletons go first, so scene "Main" finds only its own.
    if (LetterBoard* board = LetterBoard::Instance()) board->GetObject().Destroy();
    if (WordGrid* grid = WordGrid::Instance()) grid->GetObject().Destroy();
    if (SoundManager::Exists()) SoundManager::Instance()->GetObject().Destroy();
    if (UIScreenControllerMoney* controller = UIScreenControllerMoney::Instance())
        controller->GetObject().Destroy();
    // Done before the load, so that scene "Main" does not start with the manager still in timed
    // mode.
    if (GameManager::Exists() && GameManager::Instance()->Initialized())
        GameManager::Instance()->LeaveTimedMode();
    Platform::SceneManager::Instance().LoadScene("Main");
}

} // namespace Morvane::Zandrel
