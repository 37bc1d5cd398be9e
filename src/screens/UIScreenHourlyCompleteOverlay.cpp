/*
 * Runs the overlay that follows a finished hourly puzzle: it shows the puzzle's reward, fills the
 * bar of the day's puzzles, pays out and then has itself hidden. OnBeforeShowing prepares the
 * content through SetUpLevel; the end of the slide-in starts the bar, and the end of the bar leads
 * either to a continue panel, when a reward ad is ready, or straight to payment. Continue, back
 * and the doubled reward all meet in RewardAnimation, which hands over to
 * OnRewardAnimationCompleted. One-shot flags keep these competing paths from paying or leaving
 * twice, and they must be cleared for each showing. Update meanwhile counts down to the next
 * puzzle and measures how long the player stays.
 */
#include "screens/UIScreenHourlyCompleteOverlay.h"

#include "economy/store/Store.h"
#include "economy/store/ui/StoreUi.h"
#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/SoundManager.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/ThemeManagerController.h"
#include "puzzle/model/Pack.h"
#include "screens/ScreenReports.h"
#include "screens/UIScreenController.h"
#include "services/ads/MobileAdsManager.h"
#include "services/ads/VideoAdsButton.h"

#include <any>
#include <cmath>
#include <fmt/format.h>

namespace Morvane::Zandrel {

using Platform::Object;

namespace {

// Null until the game manager both exists and is initialized, so callers need a single null check
// to cover both states.
GameManager* Manager() {
    return GameManager::Exists() && GameManager::Instance()->Initialized() ? GameManager::Instance()
                                                                           : nullptr;
}
UIScreenController* Controller() {
    return UIScreenController::Exists() ? UIScreenController::Instance() : nullptr;
}
void SetText(const Platform::Handle<Platform::UIText>& text, std::string_view value) {
    if (text) text->SetText(value);
}
// Replaces only the first "%s"; a text without that mark comes back without the number.
std::string WithNumber(std::string text, const std::string& number) {
    return Platform::Text::ReplaceFirst(std::move(text), "%s", number);
}
// Pads to at least two digits without cutting longer values: 7 gives "07", 123 gives "123". A
// negative value would gain a stray zero ("0-5"), so EncourageTime returns before calling it with
// one.
std::string TwoDigits(long long value) {
    return fmt::format("{}{}", value < 10 ? "0" : "", value);
}
std::string AmountText(int amount) {
    return fmt::format("x {0}", amount);
}

constexpr glm::vec4 WhiteColor{1.f, 1.f, 1.f, 1.f};
// Turns the 0 to 255 channels into the 0 to 1 range the text colours use.
constexpr glm::vec4 BlueColor{GameManager::BLUE_COLOR[0] / 255.f, GameManager::BLUE_COLOR[1] / 255.f,
                              GameManager::BLUE_COLOR[2] / 255.f, GameManager::BLUE_COLOR[3] / 255.f};

} // namespace

// Splits the day's puzzles into five groups of rising piles, with the last puzzle getting the
// largest. With 12 puzzles the group size is (12 + 4) / 5 = 3, so positions 0 to 2 give pile 1, 3
// to 5 pile 2, 6 to 8 pile 3, 9 and 10 pile 4, and position 11 returns early with pile 5. The
// position counts from zero.
std::string UIScreenHourlyCompleteOverlay::RewardIconSprite(int position, int count) {
    if (position + 1 >= count) return "Sprites/img_coins_many_5";
    const int group = std::max(1, (count + 4) / 5);
    const int pile = (position / group + 1) % 6;
    return "Sprites/img_coins_many_" + std::to_string(std::clamp(pile, 1, 5));
}

// Hours are not wrapped at 24, so a wait of 100 hours reads 100:00:00. For example 3661.2 seconds
// round up to 3662 and read 01:01:02.
std::string UIScreenHourlyCompleteOverlay::EncourageTime(std::chrono::duration<double> left) {
    // Whole seconds, rounded up: the last second still reads 00:00:01.
    const long long total = static_cast<long long>(std::ceil(left.count()));
    // The countdown keeps falling below zero while the overlay stays open; the text then holds at
    // zero.
    if (total <= 0) return "00:00:00";
    return fmt::format("{0}:{1}:{2}", TwoDigits(total / 3600), TwoDigits((total / 60) % 60),
                       TwoDigits(total % 60));
}

std::string UIScreenHourlyCompleteOverlay::Text(std::string_view key) const {
    return GameManager::LocalizedText(key);
}

std::string UIScreenHourlyCompleteOverlay::LevelIdText() const {
    return level_ ? Utilities::LevelIDToString(level_->LevelID()) : "";
}

bool UIScreenHourlyCompleteOverlay::RewardAdReady() const {
    MobileAdsManager* ads = MobileAdsManager::Instance();
    return ads && ads->RewardAdReady();
}

void UIScreenHourlyCompleteOverlay::Initialize() {
    UIScreen::Initialize();
    updateCheck_ = false;
}

void UIScreenHourlyCompleteOverlay::OnBeforeShowing(const ScreenData& data) {
    overtime_ = false;
    screenTimer_ = 0;
    if (UIScreenController* controller = Controller())
        controller->EnableOverlayBackgroundAndCurtain(GetObject(), true, false, true);
    // The first entry must hold exactly a bool. Missing data or another type, even an int of 1,
    // counts as false, and RewardAnimation then skips the award.
    dailyCompleteReward_ = !data.empty() && data[0].type() == typeid(bool) && std::any_cast<bool>(data[0]);
    UIScreen::OnBeforeShowing(data);
    SetUpLevel();
    // Clears the listeners left by an earlier showing, since showPanelContinue adds one each time.
    hidePanelContinue();
    alradyClickedInContinue_ = false;
    doubleReward_ = VideoAdsButton::OnDoubleHourly.Connect([this] { OnDoubleReward(); });
    rewardAnimationCalled_ = rewardAnimationCompletedCalled_ = doubleRewardCalled_ = false;
    // Set last, so that Update starts counting only after SetUpLevel has run.
    updateCheck_ = true;
}

// The finished puzzle is still the progression's current level: the game manager moves it on only once
// this screen is up.
void UIScreenHourlyCompleteOverlay::SetUpLevel() {
    level_.reset();
    GameManager* gm = Manager();
    Pack* pack = gm ? gm->GetPackInfo(GameManager::HOURLY_PACK_ID) : nullptr;
    if (!pack) return;
    const Level* level = pack->GetLevel(gm->GameProgression().CurrentLevelID());
    if (!level) return;
    // Keeps the level itself rather than looking it up again: the progression moves on while the
    // overlay is up, yet the doubled reward and the reports must still refer to the finished
    // puzzle.
    level_ = *level;
    // Must be set before setHourlyEncourageText, which compares the position with it to recognise
    // the day's last puzzle.
    puzzleCount_ = static_cast<int>(pack->GetLevels().size());
    const int position = level_->LevelPosition();
    SetText(puzzleTitleText, WithNumber(Text("txt_hourly_title"), std::to_string(position + 1)));
    if (rewardIcon) rewardIcon->SetSprite(RewardIconSprite(position, puzzleCount_));
    rewardAmount_ = level_->MetaPoints();
    SetText(rewardAmountText, AmountText(rewardAmount_));
    if (dailyRewardSliderParticleSystem) dailyRewardSliderParticleSystem->GetObject().SetActive(false);
    // Positions start at zero while the bar counts finished puzzles, so position 3 of 12 fills it
    // to 4. The bar starts at 0 and is moved there once the slide-in has ended.
    sliderFinalValue_ = static_cast<float>(position + 1);
    if (Platform::Slider* bar = dailyRewardSlider.Get()) {
        bar->SetMinValue(0);
        bar->SetMaxValue(static_cast<float>(puzzleCount_));
        bar->SetValueWithoutNotify(0);
    }
    SetUpAmounts(pack->GetLevels());
    SetText(sliderPuzzleCurrentText, WithNumber(Text("txt_hourly_title"), std::to_string(position + 1)) +
                                         "/" + std::to_string(puzzleCount_));
    setHourlyEncourageText();
}

void UIScreenHourlyCompleteOverlay::SetUpAmounts(const std::vector<Level>& levels) {
    const int position = level_->LevelPosition();
    // The pack and the row of texts may differ in length; the shorter one sets how many are
    // filled.
    const std::size_t shown = std::min(levels.size(), hourlyCoinsRewardAmount.size());
    for (std::size_t i = 0; i < shown; ++i) {
        Platform::UIText* text = hourlyCoinsRewardAmount[i].Get();
        if (!text) continue;
        // Amounts of puzzles still ahead are bold; the finished one and those before it are not.
        const bool toCome = static_cast<int>(i) > position;
        text->SetText(std::to_string(levels[i].MetaPoints()));
        text->bold = toCome;
    }
    amountsShown_ = shown;
    RecolourAmounts();
}

// Colours by the same split as SetUpAmounts: later puzzles get the reward colour, the rest the
// completed colour. It relies only on stored state and returns when no level is set, so it can be
// run again without rewriting the amounts.
void UIScreenHourlyCompleteOverlay::RecolourAmounts() {
    if (!level_) return;
    const int position = level_->LevelPosition();
    for (std::size_t i = 0; i < std::min(amountsShown_, hourlyCoinsRewardAmount.size()); ++i) {
        Platform::UIText* text = hourlyCoinsRewardAmount[i].Get();
        if (!text) continue;
        using T = ThemeManagerThemeItemScriptable;
        text->color =
            static_cast<int>(i) > position
                ? ThemeManagerController::Color(&T::hourlyCompleteScreenRewardTextColor, BlueColor)
                : ThemeManagerController::Color(&T::hourlyCompleteScreenCompleteTextColor, WhiteColor);
    }
}

void UIScreenHourlyCompleteOverlay::setHourlyEncourageText() {
    const bool last = level_ && level_->LevelPosition() + 1 >= puzzleCount_;
    hourlyEncourageOriginalString_ =
        Text(last ? "txt_hourly_encourage_message_last" : "txt_hourly_encourage_message");
    GameManager* gm = Manager();
    // Taken from the clock once per showing; Update then subtracts frame times from it. Without a
    // manager it starts at zero.
    hourlyEncourageNext_ = gm ? gm->PlayerInfo().NextHourlyPuzzleAt() - Platform::Clock::Instance().UtcNow()
                              : std::chrono::duration<double>(0);
    WriteEncourageText();
}

void UIScreenHourlyCompleteOverlay::WriteEncourageText() {
    SetText(hourlyEncourageText,
            WithNumber(hourlyEncourageOriginalString_, EncourageTime(hourlyEncourageNext_)));
}

void UIScreenHourlyCompleteOverlay::OnAfterShowing(const ScreenData& data) {
    UIScreen::OnAfterShowing(data);
    if (SoundManager::Exists()) SoundManager::Instance()->OnLevelComplete();
}

// Starts the visible sequence once the overlay has slid in. The bar's animation is given the
// sparkles' duration plus 0.7, so sparkles of 2 give 2.7; without a bar the next step follows at
// once.
void UIScreenHourlyCompleteOverlay::OnDaySliderInAnimationFinished() {
    if (!level_) {
        // Nothing to show or pay: the player goes home.
        OnRewardAnimationCompleted();
        return;
    }
    float effect = 0;
    if (Platform::ParticleSystem* sparkles = dailyRewardSliderParticleSystem.Get()) {
        sparkles->GetObject().SetActive(true);
        sparkles->Play();
        effect = sparkles->Duration();
    }
    // The callback holds a handle instead of a bare pointer, so it does nothing if the screen is
    // gone when the animation ends.
    Platform::Handle<UIScreenHourlyCompleteOverlay> self(this);
    auto finished = [self] {
        if (auto* s = self.Get()) s->OnAnimationsFinished();
    };
    if (Platform::Slider* bar = dailyRewardSlider.Get())
        Utilities::SliderSetValuesAndAnimation(*bar, sliderFinalValue_, effect + 0.7f, finished);
    else
        finished();
}

// With an ad ready, payment waits for the player to choose between continuing and doubling.
// Otherwise there is nothing to choose and the reward is paid immediately.
void UIScreenHourlyCompleteOverlay::OnAnimationsFinished() {
    if (RewardAdReady()) {
        showPanelContinue([this] { OnContinueButtonClicked(); });
        if (adsButton) adsButton->SetActive(true);
        return;
    }
    RewardAnimation();
}

// Shares its latch with OnDoubleReward: whichever comes first decides the amount, and later clicks
// are ignored.
void UIScreenHourlyCompleteOverlay::OnContinueButtonClicked() {
    if (alradyClickedInContinue_) return;
    if (adsButton) adsButton->SetActive(false);
    alradyClickedInContinue_ = true;
    RewardAnimation();
}

// Takes the place of the continue click after the ad has granted the double. Both latches are set
// before the tween starts, so a click during the count-up cannot pay early.
void UIScreenHourlyCompleteOverlay::OnDoubleReward() {
    if (alradyClickedInContinue_ || doubleRewardCalled_ || !level_) return;
    alradyClickedInContinue_ = doubleRewardCalled_ = true;
    const int from = rewardAmount_;
    // Doubles the level's own amount, and does so before the tween, so RewardAnimation pays the
    // full sum whatever the text shows. For a level worth 40 the text runs from 40 to 80.
    rewardAmount_ = level_->MetaPoints() * 2;
    // The tween's getter and setter outlive this call, so they share the running number on the
    // heap.
    auto shown = std::make_shared<int>(from);
    Platform::Handle<UIScreenHourlyCompleteOverlay> self(this);
    Platform::Tweens::To(
        *this, [shown] { return *shown; },
        [self, shown](int v) {
            *shown = v;
            if (auto* s = self.Get()) SetText(s->rewardAmountText, AmountText(v));
        },
        rewardAmount_, 1.f)
        .OnComplete([self] {
            auto* s = self.Get();
            if (!s) return;
            // An inactive overlay is reported, but the reward is still paid.
            if (!s->GetObject().ActiveInHierarchy())
                ScreenDesign("Error", "UIScreenHourlyCompleteOverlay", {"OnDoubleReward"});
            s->RewardAnimation();
        });
}

// Pays at most once per showing. When no award is due or there is no manager, it goes directly to
// the closing step; otherwise that step waits for the manager's callback.
void UIScreenHourlyCompleteOverlay::RewardAnimation() {
    if (rewardAnimationCalled_) return;
    rewardAnimationCalled_ = true;
    GameManager* gm = Manager();
    if (!dailyCompleteReward_ || !gm) {
        OnRewardAnimationCompleted();
        return;
    }
    Platform::Handle<UIScreenHourlyCompleteOverlay> self(this);
    Object* origin = rewardIcon ? &rewardIcon->GetObject() : &GetObject();
    gm->OnAwardAfterHourlyLevelComplete(origin, rewardAmount_, 1.f, [self] {
        if (auto* s = self.Get()) s->OnRewardAnimationCompleted();
    });
}

void UIScreenHourlyCompleteOverlay::OnRewardAnimationCompleted() {
    // Lets the hide routine start only once per showing.
    if (rewardAnimationCompletedCalled_) return;
    rewardAnimationCompletedCalled_ = true;
    if (!GetObject().ActiveInHierarchy()) {
        ScreenDesign("Error", "UIScreenHourlyCompleteOverlay", {"OnRewardAnimationCompleted"});
        showPanelContinue({});
    }
    GameManager* gm = Manager();
    if (!gm) return;
    StartRoutine(gm->WaitThenHideCompleteScreen(std::string(UIScreenController::HourlyCompleteScreenId), 1,
                                                false, {}));
}

void UIScreenHourlyCompleteOverlay::showPanelContinue(std::function<void()> callback) {
    Object* panel = panelContinue.Get();
    if (!panel) return;
    if (!panel->ActiveSelf()) panel->SetActive(true);
    if (auto* button = panel->GetComponentInChildren<Platform::Button>(true)) {
        // An empty callback stands for the ordinary continue action.
        if (!callback) callback = [this] { OnContinueButtonClicked(); };
        button->onClick.AddListener(std::move(callback));
    }
}

void UIScreenHourlyCompleteOverlay::hidePanelContinue() {
    if (adsButton) adsButton->SetActive(false);
    Object* panel = panelContinue.Get();
    if (!panel) return;
    if (auto* button = panel->GetComponentInChildren<Platform::Button>(true))
        button->onClick.RemoveAllListeners();
    if (panel->ActiveSelf()) panel->SetActive(false);
}

void UIScreenHourlyCompleteOverlay::OnBackClicked() {
    // Back acts as continue only while the panel is up; during the animations it does nothing, so
    // the sequence cannot be cut short.
    if (Object* panel = panelContinue.Get(); panel && panel->ActiveSelf()) OnContinueButtonClicked();
}

void UIScreenHourlyCompleteOverlay::Update() {
    if (!updateCheck_ || hourlyEncourageOriginalString_.empty()) return;
    const float delta = Platform::Clock::Instance().DeltaTime();
    hourlyEncourageNext_ -= std::chrono::duration<double>(delta);
    WriteEncourageText();
    // OnBeforeHidding sets the timer to -1, which stops the measuring here.
    if (screenTimer_ <= -0.1f) return;
    screenTimer_ += delta;
    // The flag limits this to one report per showing, on the first frame past 15 seconds.
    if (screenTimer_ > 15.f && !overtime_) {
        ScreenDesign("Screen", "LevelCompleteHourlyOvertime",
                     {LevelIdText(), std::to_string(static_cast<int>(screenTimer_))});
        overtime_ = true;
    }
}

void UIScreenHourlyCompleteOverlay::OnBeforeHidding() {
    UIScreen::OnBeforeHidding();
    // Must come before the resets below, because it reports the total stay from the timer and only
    // for players already counted as overtime.
    if (overtime_)
        ScreenDesign("Screen", "LevelCompleteHourlyOvertimeContinue",
                     {LevelIdText(), std::to_string(static_cast<int>(screenTimer_))});
    screenTimer_ = -1;
    overtime_ = false;
    updateCheck_ = false;
    rewardAnimationCalled_ = rewardAnimationCompletedCalled_ = doubleRewardCalled_ = false;
}

void UIScreenHourlyCompleteOverlay::OnOutAnimationStarted() {
    // From here on a granted double no longer reaches this overlay, which is already leaving.
    doubleReward_.Disconnect();
    if (UIScreenController* controller = Controller()) controller->DisableOverlayBackgroundAndCurtain(true);
    // A trigger the store cannot read ends only this look, not the overlay's leaving.
    if (Store* store = StoreUi::GameStore()) {
        try {
            store->checkSingleItemOfferTriggers();
        } catch (const std::exception& e) {
            ScreenException("HourlyScreenOfferTriggers", e.what());
        }
    }
}

} // namespace Morvane::Zandrel
