#pragma once

#include "platform/scene/Handle.h"
#include "screens/timed/UIScreenMoney.h"

#include <functional>

namespace Morvane::Platform {
class Object;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Screen "completeMoney": how the timed board's score is made up (time left, words, board completed), the
// total counted up, and the way back to scene "Main". The score is only shown.
class UIScreenCompleteOverlayMoney : public UIScreenMoney {
public:
    // The score's parts from the screen data [time left, words found, all words found].
    struct Score {
        int timeLeft = 0, wordsFound = 0;
        bool levelCompleted = false;
        int timePart = 0, wordPart = 0, completionPart = 0;
        int Total() const { return timePart + wordPart + completionPart; }
    };
    static Score ScoreOf(const ScreenData& data, int timeScore, int wordScore, int completeScore);

    // Set in the scene.
    Platform::Handle<Platform::UIText> timeAmountText, timeAmountPerUnitText, timeAmountTotalText;
    Platform::Handle<Platform::UIText> wordAmountText, wordAmountPerUnitText, wordAmountTotalText;
    Platform::Handle<Platform::UIText> levelCompleteAmountTotalText, scoreAmountTotalText;
    Platform::Handle<Platform::Object> panelContinue; // carries the continue button

    std::string_view ClassName() const override { return "UIScreenCompleteOverlayMoney"; }

    void Initialize() override;
    void OnBeforeShowing(const ScreenData& data) override;
    void OnAfterShowing(const ScreenData& data) override;
    void OnBeforeHidding() override;
    void Update() override;

    // Called from the scene: the end of the score card's show animation starts the count-up.
    void OnFinalScoreAnimationFinished();
    void OnContinueButtonClicked();
    void showPanelContinue(std::function<void()> callback = {});

    int FinalScore() const { return finalScore_; }
    bool Overtime() const { return overtime_; }

private:
    void HidePanelContinue();
    Platform::Routine ContinueToMain();

    Score score_;
    int finalScore_ = 0;
    bool alradyClickedInContinue_ = false;
    float screenTimer_ = -1;
    bool overtime_ = false;
    bool updateCheck_ = false;
    bool OnShowPanelContinueCallback_ = false;
    bool OnShowPanelContinueCallbackCalled_ = false;
};

} // namespace Morvane::Zandrel
