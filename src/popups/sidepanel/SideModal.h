#pragma once

#include "platform/core/Clock.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Input.h"

#include <chrono>
#include <string>

namespace Morvane::Platform {
class Button;
class Object;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// The small panel at the edge of the game screen: its arrow slides out three buttons (the hourly puzzle,
// the hourly or daily reward, the tournament), each with a countdown or a ready text, and it slides back
// by itself. Every frame it looks at what has become ready, raises one banner per item that turns ready
// and keeps a badge on the arrow while anything is. It keeps no record: it reads the player's due times,
// the rewarded ad and the tournament, and acts through the screen controller and the game manager.
class SideModal : public Platform::Component {
public:
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float ArrowSeconds = 0.15f;
    static constexpr float BannerSeconds = 5.f;

    // Set in the scene.
    std::string id;
    Platform::Handle<Platform::Object> alertIndicator;
    Platform::Handle<Platform::Object> pnl_buttons;
    Platform::Handle<Platform::UIImage> arrow_icon;
    Platform::Handle<Platform::Button> hourlyButton;
    Platform::Handle<Platform::UIText> hourlyButtonTimer;
    Platform::Handle<Platform::Object> hourlyPuzzleIconEnabled, hourlyPuzzleIconDisabled;
    Platform::Handle<Platform::Button> hourlyDailyRewardButton;
    Platform::Handle<Platform::UIText> hourlyDailyRewardButtonTimer;
    Platform::Handle<Platform::Object> hourlyDailyRewardIconEnabled, hourlyDailyRewardIconDisabled;
    Platform::Handle<Platform::Button> tournamentButton;
    Platform::Handle<Platform::UIText> tournamentButtonTimer;
    Platform::Handle<Platform::Object> tournamentIconEnabled;

    float startingPositionX = 0.f;
    float finalPositionX = 0.f;
    bool isShowing = false;
    float defaultDuration = 5.f;
    bool hourlyPuzzleReady = false;
    bool hourlyDailyRewardReady = false;
    bool tournamentOverReady = false;
    bool updateCheck = false;

    // The game screen: on each show, and when the side-panel tutorial ends.
    void OnSetupSideModal(bool active);
    // Bound to the start of the game screen's show: on while the player has seen the panel's tutorial and
    // the panel's feature switch is on.
    void OnGameScreenShowing();
    // The game screen, when it resets its interface.
    void InstantHide(bool instantAction);
    void OnOpenCloseButtonClicked();
    void OnHourlyPuzzleButtonClicked();
    void OnHourlyDailyRewardButtonClicked();
    void OnTournamentButtonClicked();
    // A finger on one of the three buttons: while it is down the panel stays where it is, so a tap that
    // lands as the panel starts to close still reaches its button.
    void OnButtonHeld(bool held);

    void Show();
    void AnimationShow(bool instantAction);
    void AnimationHide(bool instantAction);
    void Hide(float duration);

    void Start() override;
    void Update() override;

    // "HH:MM:SS" when the hour part is at least 1, else "MM:SS". With wholeHours the hours are all of the
    // span's (48 for two days); otherwise its hour of the day (0 to 23). A negative span reads as zero.
    static std::string Countdown(std::chrono::seconds span, bool wholeHours);

    bool Started() const { return started_; }

private:
    void TakePositions();
    void CheckHourlyPuzzle(Platform::UtcTime now);
    void CheckReward(Platform::UtcTime now);
    void CheckTournament(Platform::UtcTime now);
    bool HourlyPuzzleDue(Platform::UtcTime now) const;
    bool RewardAdReady() const;
    // Closes an open panel at once before a button acts.
    void CloseAtOnce();
    void CancelAutoHide();
    void SetBadge(bool active);
    void BadgeOffUnless(bool otherReady);

    bool StripOut() const;

    bool started_ = false;
    bool positionsTaken_ = false;
    bool held_ = false;
};

// On each of the panel's buttons: tells the panel when a finger goes down on it and comes up.
class SideModalButtonHold : public Platform::Component,
                            public Platform::IPointerDownHandler,
                            public Platform::IPointerUpHandler {
public:
    Platform::Handle<SideModal> panel;

    void OnPointerDown(Platform::PointerEvent& e) override;
    void OnPointerUp(Platform::PointerEvent& e) override;
};

} // namespace Morvane::Zandrel
