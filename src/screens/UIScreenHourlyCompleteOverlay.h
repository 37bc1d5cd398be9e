#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Handle.h"
#include "puzzle/model/Level.h"
#include "screens/UIScreen.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Morvane::Platform {
class Object;
class ParticleSystem;
class Slider;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Screen "hourly", after an hourly puzzle: the day's progress through the hourly pack with each puzzle's
// coins, the puzzle's reward (doubled by a rewarded video when one is ready) and the time to the next
// puzzle; then back to "main".
class UIScreenHourlyCompleteOverlay : public UIScreen {
public:
    template <class T> using Ref = Platform::Handle<T>;

    // Set in the scene.
    Ref<Platform::UIText> puzzleTitleText;
    Ref<Platform::UIText> rewardAmountText;
    Ref<Platform::UIImage> rewardIcon; // the coins fly from it
    Ref<Platform::Object> adsButton;   // the "hourly" video button
    Ref<Platform::Slider> dailyRewardSlider;
    Ref<Platform::ParticleSystem> dailyRewardSliderParticleSystem;
    Ref<Platform::UIText> sliderPuzzleCurrentText;
    // Each hourly puzzle's coins, in pack order; the ones still to come are bold.
    std::vector<Ref<Platform::UIText>> hourlyCoinsRewardAmount;
    Ref<Platform::UIText> hourlyEncourageText;
    Ref<Platform::Object> panelContinue; // carries the continue Button

    std::string_view ClassName() const override { return "UIScreenHourlyCompleteOverlay"; }

    void Initialize() override;
    void OnBeforeShowing(const ScreenData& data) override;
    void OnAfterShowing(const ScreenData& data) override;
    void OnBeforeHidding() override;
    void OnBackClicked() override;
    void Update() override;

    // Called from the scene: the end of the bar's show animation, the start of the screen's hide.
    void OnDaySliderInAnimationFinished();
    void OnOutAnimationStarted();

    void OnContinueButtonClicked();
    // A null callback means OnContinueButtonClicked.
    void showPanelContinue(std::function<void()> callback);
    void hidePanelContinue();
    // The "hourly" video was watched.
    void OnDoubleReward();
    // The amounts of the day's puzzles in the active theme's colours, done and to come: a theme change
    // calls it.
    void RecolourAmounts();

    // The coin-pile picture for the finished puzzle at `position` (0-based) of `count`.
    static std::string RewardIconSprite(int position, int count);
    // "hh:mm:ss" of the time left, "00:00:00" once it is over.
    static std::string EncourageTime(std::chrono::duration<double> left);

    // State, for the tests.
    const std::optional<Level>& FinishedLevel() const { return level_; }
    int RewardAmount() const { return rewardAmount_; }
    float SliderFinalValue() const { return sliderFinalValue_; }
    bool Overtime() const { return overtime_; }

private:
    void SetUpLevel();
    void SetUpAmounts(const std::vector<Level>& levels);
    void setHourlyEncourageText();
    void WriteEncourageText();
    void OnAnimationsFinished();
    void RewardAnimation();
    void OnRewardAnimationCompleted();
    bool RewardAdReady() const;
    std::string Text(std::string_view key) const;
    std::string LevelIdText() const;

    std::optional<Level> level_;
    std::size_t amountsShown_ = 0;
    int puzzleCount_ = 0;
    float sliderFinalValue_ = 0;
    bool dailyCompleteReward_ = false;
    int rewardAmount_ = 0;
    std::string hourlyEncourageOriginalString_;
    std::chrono::duration<double> hourlyEncourageNext_{0};
    bool alradyClickedInContinue_ = false;
    float screenTimer_ = -1;
    bool overtime_ = false;
    bool updateCheck_ = false;
    bool rewardAnimationCalled_ = false;
    bool rewardAnimationCompletedCalled_ = false;
    bool doubleRewardCalled_ = false;
    Platform::ScopedConnection doubleReward_;
};

} // namespace Morvane::Zandrel
