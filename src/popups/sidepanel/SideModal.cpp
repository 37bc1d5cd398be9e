/*
 * Runs a side panel on two tracks. Update polls the due times, the rewarded ad and the tournament,
 * and keeps a ready flag per item so that its banner goes up on the frame the flag turns and not
 * on those after it. Opening and closing rest on isShowing, a pending auto-hide and the slide
 * tween: isShowing changes when a slide is asked for, while the button strip goes inactive when
 * the closing slide ends. A button's tap and its banner's tap share one handler, which closes the
 * panel before it acts.
 */
#include "popups/sidepanel/SideModal.h"

#include "economy/tournament/TournamentController.h"
#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/records/Player.h"
#include "platform/core/Text.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/rewards/RewardDue.h"
#include "screens/UIScreen.h"
#include "screens/UIScreenController.h"
#include "services/ads/MobileAdsManager.h"

#include <fmt/format.h>

namespace Morvane::Zandrel {

namespace {

using Platform::UtcTime;

// Hide schedules under this name and CancelAutoHide cancels by it, so both must use the same one.
constexpr const char* AutoHideName = "SideModalAutoHide";

GameManager* Game() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm && gm->HasRecords() && gm->Initialized() ? gm : nullptr;
}

std::string Text(std::string_view key) {
    return GameManager::LocalizedText(key);
}

UtcTime Now() {
    return Platform::Clock::Instance().UtcNow();
}

UIScreenController* Controller() {
    return UIScreenController::Exists() ? UIScreenController::Instance() : nullptr;
}

TournamentController* CurrentTournament() {
    GameManager* gm = Game();
    return gm ? gm->TournamentInfo() : nullptr;
}

bool TournamentRunning(const TournamentController* t) {
    return t && t->isTournamentActive();
}

// The panel acts for the board in play. Its banner stays tappable for a few seconds after the game screen
// has gone, and a completion screen's chain must not be left halfway (its rewards would go unpaid).
bool OnGameScreen() {
    const UIScreenController* c = Controller();
    const UIScreen* screen = c ? c->CurrentScreen() : nullptr;
    return screen && screen->id == UIScreenController::GameScreenId;
}

// Like the setters below, it touches the object only when the state differs, because the per-frame
// checks call it with the same value over and over.
void SetActive(const Platform::Handle<Platform::Object>& object, bool active) {
    if (Platform::Object* o = object.Get(); o && o->ActiveSelf() != active) o->SetActive(active);
}

// The object that holds a button: the group that is shown or hidden.
Platform::Object* GroupOf(const Platform::Handle<Platform::Button>& button) {
    Platform::Button* b = button.Get();
    return b ? b->GetObject().Parent() : nullptr;
}

bool GroupActive(const Platform::Handle<Platform::Button>& button) {
    Platform::Object* group = GroupOf(button);
    return group && group->ActiveSelf();
}

// Works on the button's parent, so the button goes together with whatever else stands in its
// group. A button without a parent is left alone.
void SetGroup(const Platform::Handle<Platform::Button>& button, bool active) {
    if (Platform::Object* group = GroupOf(button); group && group->ActiveSelf() != active)
        group->SetActive(active);
}

void SetInteractable(const Platform::Handle<Platform::Button>& button, bool interactable) {
    if (Platform::Button* b = button.Get(); b && b->Interactable() != interactable)
        b->SetInteractable(interactable);
}

void Write(const Platform::Handle<Platform::UIText>& field, const std::string& text) {
    if (Platform::UIText* t = field.Get(); t && t->Text() != text) t->SetText(text);
}

void ShowIcons(const Platform::Handle<Platform::Object>& ready,
               const Platform::Handle<Platform::Object>& notReady, bool isReady) {
    SetActive(ready, isReady);
    SetActive(notReady, !isReady);
}

void Banner(const std::string& text, const std::function<void()>& tap) {
    if (UIScreenController* c = Controller())
        c->ShowModal(UIScreenController::topModal, text, SideModal::BannerSeconds, true, ModalStyle::Positive,
                     true, tap);
}

// The cast drops the fraction: with 0.4 seconds left the result is 0, so a countdown can read
// 00:00 shortly before its item is due.
std::chrono::seconds Until(UtcTime at, UtcTime now) {
    return std::chrono::duration_cast<std::chrono::seconds>(at - now);
}

} // namespace

std::string SideModal::Countdown(std::chrono::seconds span, bool wholeHours) {
    const long long total = std::max<long long>(span.count(), 0);
    // For 90061 seconds (25 h, 1 min, 1 s) wholeHours gives "25:01:01"; without it 25 % 24 leaves
    // 1 and the text is "01:01:01".
    const long long hours = wholeHours ? total / 3600 : (total / 3600) % 24;
    const long long minutes = (total / 60) % 60;
    const long long seconds = total % 60;
    if (hours >= 1) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

// ---- Start-up ----

void SideModal::TakePositions() {
    // Read once, while the panel still stands closed: a later reading could catch it partly or
    // fully slid out and take that for the closed place. Start and both animations call this, so
    // whichever runs first fixes the positions. With a start of -200 and a strip 300 wide, the
    // open place is 100.
    if (positionsTaken_) return;
    positionsTaken_ = true;
    startingPositionX = GetObject().anchoredPosition.x;
    const Platform::Object* buttons = pnl_buttons.Get();
    finalPositionX = startingPositionX + (buttons ? buttons->Size().x : 0.f);
}

void SideModal::Start() {
    started_ = true;
    // The checks are left as they are: they run from the first time the game screen shows the panel.
    TakePositions();
    SetActive(pnl_buttons, false);
    GameManager* gm = Game();
    if (!gm) return;
    const Player& player = gm->PlayerInfo();
    const UtcTime now = Now();
    // What is ready already raises no banner: banners are for what turns ready while the panel runs.
    if (now >= player.NextHourlyPuzzleAt()) {
        hourlyPuzzleReady = true;
        Write(hourlyButtonTimer, Text("txt_play_title"));
    }
    ShowIcons(hourlyPuzzleIconEnabled, hourlyPuzzleIconDisabled, hourlyPuzzleReady);
    // Setting the flag here is what keeps CheckReward quiet later, since it raises its banner only
    // while the flag is still false.
    if (RewardDue::Daily(player, now) || RewardDue::Hourly(player, now)) {
        hourlyDailyRewardReady = true;
        Write(hourlyDailyRewardButtonTimer, Text("txt_collect_title"));
    }
    ShowIcons(hourlyDailyRewardIconEnabled, hourlyDailyRewardIconDisabled, hourlyDailyRewardReady);
    if (TournamentController* t = CurrentTournament(); TournamentRunning(t)) {
        SetGroup(tournamentButton, true);
        tournamentOverReady = now >= t->DateToFinish();
        if (tournamentOverReady) Write(tournamentButtonTimer, Text("txt_collect_title"));
    } else {
        SetGroup(tournamentButton, false);
    }
}

void SideModal::OnSetupSideModal(bool active) {
    updateCheck = active;
    if (GetObject().ActiveSelf() != active) GetObject().SetActive(active);
}

void SideModal::OnGameScreenShowing() {
    // Without a ready game manager this passes false, so the panel is switched off and not left
    // running on missing records.
    GameManager* gm = Game();
    OnSetupSideModal(gm && gm->PlayerInfo().SideModalTutorialCompleted() && gm->SideModalEnabled());
}

// ---- The per-frame check ----

void SideModal::Update() {
    GameManager* gm = Game();
    // CheckHourlyPuzzle and CheckReward use Game() without a null test, so they may run only
    // behind this guard. The order counts for the badge: the first two can clear it, and the
    // tournament check comes last so that a finished tournament still lights it.
    if (!updateCheck || !gm || !gm->SideModalEnabled()) return;
    const UtcTime now = Now();
    CheckHourlyPuzzle(now);
    CheckReward(now);
    CheckTournament(now);
}

bool SideModal::HourlyPuzzleDue(UtcTime now) const {
    GameManager* gm = Game();
    // While the hourly puzzle itself is being played it does not count as due, so no banner or
    // badge invites the player to the level already open.
    return gm && now >= gm->PlayerInfo().NextHourlyPuzzleAt() && !gm->IsCurrentLevelHourly();
}

bool SideModal::RewardAdReady() const {
    MobileAdsManager* ads = MobileAdsManager::Exists() ? MobileAdsManager::Instance() : nullptr;
    return ads && ads->RewardAdReady();
}

void SideModal::SetBadge(bool active) {
    SetActive(alertIndicator, active);
}

// Each check can clear the shared badge only if the other item, whose flag is passed in, is not
// ready either; otherwise it would put out a badge that item still needs.
void SideModal::BadgeOffUnless(bool otherReady) {
    if (!otherReady) SetBadge(false);
}

// hourlyPuzzleReady remembers the last frame's result. Icons change and the banner goes up only
// where it turns; dropping it when the puzzle is no longer due is what allows a banner for the
// next one.
void SideModal::CheckHourlyPuzzle(UtcTime now) {
    const Player& player = Game()->PlayerInfo();
    if (!HourlyPuzzleDue(now)) {
        if (hourlyPuzzleReady) {
            hourlyPuzzleReady = false;
            ShowIcons(hourlyPuzzleIconEnabled, hourlyPuzzleIconDisabled, false);
        }
        BadgeOffUnless(hourlyDailyRewardReady);
        // Show hides this group during an hourly level, and then there is no timer to keep up. If
        // the due time has passed meanwhile, the negative span is written as 00:00.
        if (GroupActive(hourlyButton)) {
            SetInteractable(hourlyButton, false);
            Write(hourlyButtonTimer, Countdown(Until(player.NextHourlyPuzzleAt(), now), false));
        }
        return;
    }
    if (!hourlyPuzzleReady) {
        hourlyPuzzleReady = true;
        ShowIcons(hourlyPuzzleIconEnabled, hourlyPuzzleIconDisabled, true);
        // The text takes the index plus one: index 4 puts 5 in place of the first "%s".
        const std::string text =
            Platform::Text::ReplaceFirst(Text("txt_notification_hourly_title"), "%s",
                                         std::to_string(player.ActiveHourlyPuzzleIndex() + 1));
        Platform::Handle<SideModal> self(this);
        Banner(text, [self] {
            if (SideModal* panel = self.Get()) panel->OnHourlyPuzzleButtonClicked();
        });
    }
    // Written on every ready frame, so a language chosen meanwhile shows too.
    Write(hourlyButtonTimer, Text("txt_play_title"));
    if (GroupActive(hourlyButton)) SetInteractable(hourlyButton, true);
    SetBadge(true);
}

void SideModal::CheckReward(UtcTime now) {
    if (!RewardAdReady()) {
        // With no ad ready the button's group disappears, but hourlyDailyRewardReady keeps its
        // value, so an ad that comes and goes does not raise the same banner again.
        SetGroup(hourlyDailyRewardButton, false);
        BadgeOffUnless(hourlyPuzzleReady);
        return;
    }
    SetGroup(hourlyDailyRewardButton, true);
    const Player& player = Game()->PlayerInfo();
    // The daily reward takes precedence when both are due, in the banner's text here and in the
    // popup the tap opens.
    const bool daily = RewardDue::Daily(player, now);
    if (daily || RewardDue::Hourly(player, now)) {
        if (!hourlyDailyRewardReady) {
            hourlyDailyRewardReady = true;
            ShowIcons(hourlyDailyRewardIconEnabled, hourlyDailyRewardIconDisabled, true);
            Platform::Handle<SideModal> self(this);
            Banner(Text(daily ? "txt_board_message_daily_reward_ready"
                              : "txt_board_message_hourly_daily_reward_ready"),
                   [self] {
                       if (SideModal* panel = self.Get()) panel->OnHourlyDailyRewardButtonClicked();
                   });
        }
        Write(hourlyDailyRewardButtonTimer, Text("txt_collect_title"));
        SetInteractable(hourlyDailyRewardButton, true);
        SetBadge(true);
        return;
    }
    if (hourlyDailyRewardReady) {
        hourlyDailyRewardReady = false;
        ShowIcons(hourlyDailyRewardIconEnabled, hourlyDailyRewardIconDisabled, false);
    }
    BadgeOffUnless(hourlyPuzzleReady);
    SetInteractable(hourlyDailyRewardButton, false);
    // Counts down to whichever comes first: with the hourly reward 40 minutes away and the daily
    // one 9 hours away, it starts from 40:00.
    const UtcTime next = std::min(player.NextHourlyDailyRewardAt(), player.NextDailyRewardAt());
    Write(hourlyDailyRewardButtonTimer, Countdown(Until(next, now), false));
}

// A tournament can be past its finish and still be active; only then is there something to
// collect. Once it is no longer active the last lines hide its group.
void SideModal::CheckTournament(UtcTime now) {
    TournamentController* t = CurrentTournament();
    const bool running = TournamentRunning(t);
    if (running && now >= t->DateToFinish()) {
        if (!tournamentOverReady) {
            tournamentOverReady = true;
            Platform::Handle<SideModal> self(this);
            Banner(Text("txt_notification_tournament_title"), [self] {
                if (SideModal* panel = self.Get()) panel->OnTournamentButtonClicked();
            });
            // Inside the flag's test, so it is called once when the finish is noticed and not on
            // each frame that follows.
            t->ChekOnFinished();
        }
        Write(tournamentButtonTimer, Text("txt_collect_title"));
        // Starts the next tournament once its start is due.
        if (now >= t->DateToStart()) t->GetTournamentLeaderboard();
        SetBadge(true);
        return;
    }
    // Cleared while no finished tournament is waiting, so the end of the next one raises its
    // banner again.
    tournamentOverReady = false;
    SetGroup(tournamentButton, running);
    if (running) Write(tournamentButtonTimer, Countdown(Until(t->DateToFinish(), now), true));
}

// ---- Opening and closing ----

void SideModal::CancelAutoHide() {
    CancelInvoke(AutoHideName);
}

void SideModal::OnOpenCloseButtonClicked() {
    // isShowing turns when a slide begins, so a tap on the arrow in mid-slide reverses the
    // movement at once and need not wait for its end.
    if (isShowing) {
        CancelAutoHide();
        isShowing = false;
        AnimationHide(false);
        return;
    }
    Show();
    Hide(defaultDuration);
}

void SideModal::Show() {
    // An open panel is left alone here, yet the caller's Hide that follows still restarts the
    // auto-hide time.
    if (isShowing) return;
    isShowing = true;
    GameManager* gm = Game();
    SetGroup(hourlyButton, !(gm && gm->IsCurrentLevelHourly()));
    if (!GetObject().ActiveSelf()) {
        // An inactive panel is first put in its closed place, so that it slides out from the edge
        // and does not appear wherever it last stood.
        AnimationHide(true);
        GetObject().SetActive(true);
    }
    AnimationShow(false);
}

void SideModal::AnimationShow(bool instantAction) {
    TakePositions();
    Platform::Object& panel = GetObject();
    // The running slide is stopped first: an opening and a closing tween would otherwise both
    // drive the same position.
    Platform::Tweens::Kill(panel);
    SetActive(pnl_buttons, true);
    Platform::Handle<SideModal> self(this);
    const auto turnArrow = [self] {
        SideModal* m = self.Get();
        if (Platform::UIImage* arrow = m ? m->arrow_icon.Get() : nullptr)
            Platform::Tweens::Rotate(arrow->GetObject(), 180.f, ArrowSeconds);
    };
    if (instantAction) {
        panel.anchoredPosition.x = finalPositionX;
        turnArrow();
        return;
    }
    Platform::Tweens::AnchorPosX(panel, finalPositionX, SlideSeconds).OnComplete(turnArrow);
}

void SideModal::AnimationHide(bool instantAction) {
    TakePositions();
    Platform::Object& panel = GetObject();
    Platform::Tweens::Kill(panel);
    Platform::Handle<SideModal> self(this);
    // The strip stays active until the closing slide has ended, so its buttons can still be
    // pressed on the way back. StripOut relies on this to tell a closing panel from a closed one.
    const auto closed = [self] {
        SideModal* m = self.Get();
        if (!m) return;
        SetActive(m->pnl_buttons, false);
        if (Platform::UIImage* arrow = m->arrow_icon.Get())
            Platform::Tweens::Rotate(arrow->GetObject(), 0.f, ArrowSeconds);
    };
    if (instantAction) {
        panel.anchoredPosition.x = startingPositionX;
        closed();
        return;
    }
    Platform::Tweens::AnchorPosX(panel, startingPositionX, SlideSeconds).OnComplete(closed);
}

// Does not close the panel now but schedules it. The earlier timer is cancelled first, so one
// started for a previous opening cannot cut this one short.
void SideModal::Hide(float duration) {
    CancelAutoHide();
    Platform::Handle<SideModal> self(this);
    Invoke(AutoHideName, duration, [self] {
        SideModal* m = self.Get();
        if (!m || !m->isShowing) return;
        m->isShowing = false;
        // A finger held on a button: the slide starts when it lifts, unless its tap closes the panel first.
        if (!m->held_) m->AnimationHide(false);
    });
}

void SideModal::InstantHide(bool instantAction) {
    if (!isShowing) return;
    CancelAutoHide();
    isShowing = false;
    AnimationHide(instantAction);
}

// Together with isShowing it gives three states: isShowing means open or opening, a strip out
// without isShowing means still closing, and neither means closed.
bool SideModal::StripOut() const {
    const Platform::Object* strip = pnl_buttons.Get();
    return strip && strip->ActiveSelf();
}

// On an open panel this only records the finger, which the auto-hide callback then looks at. If
// the timer fires during the hold, isShowing is already false, so lifting the finger gets past the
// test below and starts the slide.
void SideModal::OnButtonHeld(bool held) {
    held_ = held;
    if (isShowing || !StripOut()) return;
    // Closing: stopped under the finger, carried on once it lifts.
    if (held)
        Platform::Tweens::Kill(GetObject());
    else
        AnimationHide(false);
}

void SideModal::CloseAtOnce() {
    // A panel already on its way back finishes at once too.
    if (!isShowing && !StripOut()) return;
    CancelAutoHide();
    isShowing = false;
    // The instant hide also turns the strip off, so a finger lifted after this finds StripOut
    // false and starts no second slide.
    AnimationHide(true);
}

// ---- The three buttons ----

void SideModal::OnHourlyPuzzleButtonClicked() {
    CloseAtOnce();
    if (!OnGameScreen()) return;
    GameManager* gm = Game();
    // The due time is tested again because a banner can also lead here, without going through the
    // button and its interactable state.
    if (!gm || Now() < gm->PlayerInfo().NextHourlyPuzzleAt()) return;
    if (gm->PlayerInfo().HourlyPuzzleTutorialCompleted()) {
        gm->StartHourlyPuzzleFromGameScreen();
    } else if (UIScreenController* c = Controller()) {
        // The main screen presents the hourly puzzle's tutorial.
        c->Show(UIScreenController::MainScreenId, false, false);
    }
}

void SideModal::OnHourlyDailyRewardButtonClicked() {
    CloseAtOnce();
    if (!OnGameScreen()) return;
    GameManager* gm = Game();
    UIScreenController* c = Controller();
    // The ad can be lost between the banner and the tap, in which case no popup is opened.
    if (!gm || !c || !RewardAdReady()) return;
    const UtcTime now = Now();
    if (RewardDue::Daily(gm->PlayerInfo(), now))
        c->ShowPopup(UIScreenController::dailyRewardPopUp, false);
    else if (RewardDue::Hourly(gm->PlayerInfo(), now))
        c->ShowPopup(UIScreenController::hourlyDailyRewardPopUp, false);
}

void SideModal::OnTournamentButtonClicked() {
    CloseAtOnce();
    if (!OnGameScreen()) return;
    // An active tournament is enough, finished or not: the same handler serves a look at the
    // standings and the collecting afterwards.
    if (TournamentRunning(CurrentTournament()))
        if (UIScreenController* c = Controller())
            c->Show(UIScreenController::TournamentScreenId, false, false);
}

// Down and up must reach the panel in pairs: while held_ stays true, the auto-hide timer marks the
// panel closed but starts no slide.
void SideModalButtonHold::OnPointerDown(Platform::PointerEvent&) {
    if (SideModal* p = panel.Get()) p->OnButtonHeld(true);
}

void SideModalButtonHold::OnPointerUp(Platform::PointerEvent&) {
    if (SideModal* p = panel.Get()) p->OnButtonHeld(false);
}

} // namespace Morvane::Zandrel
