/*
 * Runs the level-complete screen as a chain of steps in which each step starts the next from an
 * animation's or a payout's callback. OnBeforeShowing reads the data and resets the widgets, and
 * CategoryAnimation then starts the chain by filling the pack bar. When a reward is due, the pot
 * is paid first, then the meta reward, then the pack reward, and the jewels panel follows a pack
 * reward. Otherwise the pot may first be offered for doubling, and the screen leaves once it is
 * dealt with. The amounts and currentReward_ are shared by the steps, and a missing scene object
 * shortens a step.
 */
#include "screens/UIScreenCompleteOverlay.h"

#include "economy/rewards/MetaRewardsController.h"
#include "economy/store/Store.h"
#include "economy/store/ui/StoreUi.h"
#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/SoundManager.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "screens/PackColors.h"
#include "screens/ScreenReports.h"
#include "screens/UIScreenController.h"
#include "services/ads/MobileAdsManager.h"
#include "services/ads/VideoAdsButton.h"

#include <any>
#include <fmt/format.h>

namespace Morvane::Zandrel {

using Platform::Object;
using Platform::Tweens;

namespace {

// A missing or empty entry gives the fallback, but an entry of another type makes any_cast throw
// std::bad_any_cast. The sender must therefore store exactly T: a const char* where a std::string
// is read does not convert.
template <class T> T DataAt(const ScreenData& data, std::size_t index, T fallback) {
    if (index >= data.size() || !data[index].has_value()) return fallback;
    return std::any_cast<T>(data[index]);
}

// An unset handle is skipped, which lets the set-up code name scene parts without testing each
// one. For a component the whole object that carries it is switched.
template <class T> void SetShown(const Platform::Handle<T>& handle, bool shown) {
    if (T* target = handle.Get()) {
        if constexpr (std::is_same_v<T, Object>)
            target->SetActive(shown);
        else
            target->GetObject().SetActive(shown);
    }
}
template <class T> Object* ObjectOf(const Platform::Handle<T>& handle) {
    if (T* target = handle.Get()) {
        if constexpr (std::is_same_v<T, Object>)
            return target;
        else
            return &target->GetObject();
    }
    return nullptr;
}
void SetText(const Platform::Handle<Platform::UIText>& text, std::string_view value) {
    if (text) text->SetText(value);
}
// Shows a particle effect's object and plays it.
void ShowEffect(const Platform::Handle<Platform::ParticleSystem>& effect) {
    if (!effect) return;
    effect->GetObject().SetActive(true);
    effect->Play();
}
// A missing effect counts as 0 s, so the pack bar then fills in just the extra 0.7 s that
// CategoryAnimation adds.
float EffectDuration(const Platform::Handle<Platform::ParticleSystem>& effect) {
    return effect ? effect->Duration() : 0.f;
}
GameManager* Manager() {
    return GameManager::Exists() ? GameManager::Instance() : nullptr;
}

} // namespace

std::string UIScreenCompleteOverlay::Text(std::string_view key) const {
    return GameManager::LocalizedText(key);
}

std::string UIScreenCompleteOverlay::LevelIdText() const {
    return level_ ? Utilities::LevelIDToString(level_->LevelID()) : "";
}

// Needs both a reward id and the controller. An id without a controller counts as no meta reward,
// and the chain goes on to the pack reward or the exit.
bool UIScreenCompleteOverlay::MetaRewardToGiveNow() const {
    GameManager* gm = Manager();
    return !metaRewardToGive_.empty() && gm && gm->MetaRewardsInfo();
}

void UIScreenCompleteOverlay::Initialize() {
    UIScreen::Initialize();
    updateCheck_ = false;
}

// Entries by position: 0 pack reward due, 1 words in the pot, 2 pot already doubled, 3 id of the
// meta reward, 4 level id as an int. The level and pack are reset first, so data without a known
// level cannot show those of an earlier showing.
void UIScreenCompleteOverlay::ReadData(const ScreenData& data) {
    givePackReward_ = DataAt(data, 0, false);
    potWordCount_ = DataAt(data, 1, 0);
    potDoubled_ = DataAt(data, 2, false);
    metaRewardToGive_ = DataAt(data, 3, std::string());
    level_.reset();
    pack_.reset();
    if (data.size() > 4 && data[4].has_value()) {
        GameManager* gm = Manager();
        if (const Level* found = gm ? gm->GetLevelInfo(std::any_cast<int>(data[4])) : nullptr)
            level_ = *found;
    }
}

// The reward state is reset before the level is looked at. If the level, the manager or the pack
// is missing, the method returns early with pack_ empty, and CategoryAnimation takes that as the
// sign to leave at once.
void UIScreenCompleteOverlay::OnBeforeShowing(const ScreenData& data) {
    overtime_ = false;
    screenTimer_ = 0;
    UIScreenController* controller = UIScreenController::Exists() ? UIScreenController::Instance() : nullptr;
    if (controller) controller->EnableOverlayBackgroundAndCurtain(GetObject(), true, false, false);

    ReadData(data);
    amountPotReward_ = potWordCount_;
    giveMetaRewardAmount_ = 0;
    currentReward_.clear();
    UIScreen::OnBeforeShowing(data);
    SetShown(panelJewels, false);

    GameManager* gm = Manager();
    if (!level_ || !gm) return;
    const auto found = gm->PackAndLevels().find(Utilities::LevelIDToPackID(level_->LevelID()));
    if (found == gm->PackAndLevels().end()) return;
    pack_ = found->second;

    givePackRewardAmount_ = 0;
    SetText(categoryLevelText, Text("txt_level_title") + " " + std::to_string(level_->LevelGlobalPosition()));
    // Shows the balance as it was before this level's points, so that MetaPointsBalanceAnimation
    // can count up. With a balance of 120 and 20 points the text starts at 100.
    SetText(metaPointsBalanceText, std::to_string(gm->PlayerInfo().CaratsBalance() - level_->MetaPoints()));
    SetShown(backgroundImageReward, false);
    SetShown(levelRewardSliderParticleSystem, false);
    SetUpPackBar();
    SetShown(levelRewardCoinsAmountText, false);
    SetShown(levelRewardParticlesUnlock, false);
    SetShown(levelRewardParticlesFireworks, false);
    SetUpMetaReward();
    SetUpPot();

    // Drops the click listeners of an earlier showing. Without this, showPanelContinue would add a
    // further listener on each visit and one click would run them all.
    hidePanelContinue();
    SetShown(potAdsButton, false);
    alradyClickedInContinue_ = false;
    SubscribeVideoRewards();
}

// Relies on the caller having checked the manager and pack_. The bar starts empty while the text
// already shows the final count: with 7 of 20 levels done it reads "7/20" over a bar at 0, which
// CategoryAnimation later fills to 7.
void UIScreenCompleteOverlay::SetUpPackBar() {
    GameManager& gm = *Manager();
    const int levelCount = static_cast<int>(pack_->GetLevels().size());
    sliderFinalValue_ = static_cast<float>(gm.GetCompletedLevelCount(*pack_));
    if (Platform::Slider* bar = levelRewardSlider.Get()) {
        bar->SetMinValue(0);
        bar->SetMaxValue(static_cast<float>(levelCount));
        // Sets the value without notifying, so listeners of the slider don't take the reset for a
        // change.
        bar->SetValueWithoutNotify(0);
    }
    SetText(levelRewardSliderText, fmt::format("{}/{}", static_cast<int>(sliderFinalValue_), levelCount));
    if (auto color = PackColors::Parse(pack_->PackColor()); color && jewelBackgroundSliderIcon)
        PackColors::Tint(*jewelBackgroundSliderIcon, *color);
    if (Platform::UIImage* category = jewelCategorySliderIcon.Get()) {
        category->SetSprite("Sprites/CategoryImages/" + pack_->ShapeID());
        if (auto color = PackColors::Parse(pack_->CategoryColor())) PackColors::Tint(*category, *color);
    }
    SetText(jewelSliderText, Text("txt_pack_" + std::to_string(pack_->PackID())));
}

// Shows progress toward the reward that is due now or, when none is due, toward the controller's
// current one. Without a controller the panel is hidden and the amount is 0. Like SetUpPackBar, it
// needs a manager to exist.
void UIScreenCompleteOverlay::SetUpMetaReward() {
    GameManager& gm = *Manager();
    MetaRewardsController* meta = gm.MetaRewardsInfo();
    if (!meta) {
        SetShown(metaRewardPanel, false);
        giveMetaRewardAmount_ = 0;
        return;
    }
    SetShown(metaRewardPanel, true);
    const MetaRewardsController::MetaReward* reward =
        metaRewardToGive_.empty() ? (meta->CurrentMetaReward() ? &*meta->CurrentMetaReward() : nullptr)
                                  : meta->getMetaRewardByRewardID(metaRewardToGive_);
    const int prev = meta->getPreviousConditionAmountByMetaReward(reward);
    const int cond = meta->getConditionAmountByMetaReward(reward);
    // The bar covers only the stretch between the previous threshold and this one. With thresholds
    // 100 and 250 and a balance of 175 its size is 150 and its value 75.
    if (metaRewardSlider)
        Utilities::ScrollBarSetValuesAndAnimation(*metaRewardSlider, static_cast<float>(cond - prev),
                                                  static_cast<float>(gm.PlayerInfo().CaratsBalance() - prev),
                                                  true, 0);
    SetShown(metaRewardCoinsClosedIcon, true);
    SetText(metaRewardLabelClosedText, std::to_string(cond));
    if (!metaRewardToGive_.empty() && reward) {
        // The amount is worked out once, with a random source, and kept. The label, the doubling
        // offer and the payout all use the stored number and so agree with each other.
        giveMetaRewardAmount_ =
            gm.PlayerInfo().CheckRewardToGive("metaReward", reward->rewardAmount,
                                              gm.GameSettings().RewardSizing(), Platform::Random::General());
        SetText(metaRewardCoinsAmountText, "x" + std::to_string(giveMetaRewardAmount_));
    } else {
        giveMetaRewardAmount_ = 0;
        SetText(metaRewardCoinsAmountText, "");
    }
    SetShown(metaRewardCoinsOpenIcon, false);
    SetShown(metaRewardParticlesUnlock, false);
    SetShown(metaRewardParticlesFireworks, false);
}

// Before the pot tutorial is completed the pot is hidden, yet its amount is still set to the plain
// word count, so RewardPotAnimation pays it all the same.
void UIScreenCompleteOverlay::SetUpPot() {
    GameManager& gm = *Manager();
    if (!gm.PlayerInfo().WordPotTutorialCompleted()) {
        SetShown(potWordsObject, false);
        amountPotReward_ = potWordCount_;
        return;
    }
    SetShown(potWordsObject, true);
    SetShown(potRewardIconGlow, potWordCount_ >= level_->MaxNumberHiddenWords());
    if (potDoubled_) {
        const int multiplier = gm.PlayerInfo().WordPotMultiplier();
        // A doubled pot is worth at least twice its words. A stored multiplier of 0 or 1 gives a
        // factor of 2, and one of 3 turns 5 words into 15.
        const int factor = multiplier >= 2 ? multiplier : 2;
        amountPotReward_ = potWordCount_ * factor;
        if (potRewardCoinsDoubledIcon)
            potRewardCoinsDoubledIcon->SetSprite("Sprites/img_multiplier_x" + std::to_string(factor));
    } else {
        amountPotReward_ = potWordCount_;
    }
    SetShown(potRewardCoinsDoubledIcon, potDoubled_);
    SetText(potWordsFoundText, "x" + std::to_string(amountPotReward_));
    SetText(potRewardAmountText, "x" + std::to_string(amountPotReward_));
    if (potIconSlider)
        Utilities::ScrollBarSetValuesAndAnimation(*potIconSlider,
                                                  static_cast<float>(level_->MaxNumberHiddenWords()),
                                                  static_cast<float>(amountPotReward_), true, 0);
}

void UIScreenCompleteOverlay::OnAfterShowing(const ScreenData& data) {
    UIScreen::OnAfterShowing(data);
    // The overtime clock starts only here, so the time the screen takes to appear is not counted.
    updateCheck_ = true;
    if (SoundManager::Exists()) SoundManager::Instance()->OnLevelComplete();
}

void UIScreenCompleteOverlay::OnBeforeHidding() {
    UIScreen::OnBeforeHidding();
    // Must come before the resets below, because the event reads both overtime_ and screenTimer_.
    OvertimeContinueEvent();
    overtime_ = false;
    updateCheck_ = false;
    // A negative timer also makes Update return early, until OnBeforeShowing sets it back to 0.
    screenTimer_ = -1;
}

// Back counts as a press of the continue button, and only while its panel is visible. During the
// reward animations it does nothing, so the chain can't be cut short.
void UIScreenCompleteOverlay::OnBackClicked() {
    if (Object* panel = panelContinue.Get(); panel && panel->ActiveSelf()) OnContinueButtonClicked();
}

// Step 2: the pack bar fills, then the rewards follow.
void UIScreenCompleteOverlay::CategoryAnimation(float delayAnimation) {
    // Without a level of a loaded pack there is nothing to show or pay: the screen only leaves.
    if (!pack_) {
        // Clearing the flag takes the exit without a pack reward: OnOutAnimationFinished then
        // leaves the jewels panel, the bar colour and the lock as they are.
        givePackReward_ = false;
        OnJewelsAnimationFinished();
        return;
    }
    // The effect and the bar's fill use the same delay, so they start together.
    Invoke("InvokeCallCategoryAnimation", delayAnimation,
           [this] { ShowEffect(levelRewardSliderParticleSystem); });
    Platform::Slider* bar = levelRewardSlider.Get();
    if (!bar) {
        OnPackBarFull();
        return;
    }
    if (givePackReward_)
        if (Object* fill = bar->fillRect.Get())
            if (auto* image = fill->GetComponent<Platform::UIImage>()) {
                // Remembered before the tween changes it, because OnOutAnimationFinished puts this
                // colour back for the next showing.
                fillColorBeforeGold_ = image->color;
                Tweens::Color(*image, PackCompleteFillColor, 1).SetDelay(delayAnimation);
            }
    // Callbacks hold a handle instead of this and look the screen up when they run. If it is gone
    // by then, Get gives null and the chain ends there.
    Platform::Handle<UIScreenCompleteOverlay> self(this);
    Utilities::SliderSetValuesAndAnimation(
        *bar, sliderFinalValue_, EffectDuration(levelRewardSliderParticleSystem) + 0.7f,
        [self] {
            if (UIScreenCompleteOverlay* s = self.Get()) s->OnPackBarFull();
        },
        delayAnimation);
}

// With a meta or pack reward due, the pot is paid straight away and no doubling is offered.
// Otherwise CheckRewards leads through OnPackRewardAnimationsFinished to DoublePotOffer.
void UIScreenCompleteOverlay::OnPackBarFull() {
    if (MetaRewardToGiveNow() || givePackReward_)
        RewardPotAnimation();
    else
        CheckRewards();
}

void UIScreenCompleteOverlay::MetaPointsBalanceAnimation(float animationDuration) {
    GameManager* gm = Manager();
    SetShown(metaRewardPanel, gm && gm->MetaRewardsInfo());
    if (!gm || !level_) return;
    const int end = gm->PlayerInfo().CaratsBalance();
    // Shared by the getter and the setter, since the tween goes on running after this method has
    // returned. With a balance of 120 and 20 points it moves from 100 to 120.
    auto value = std::make_shared<int>(end - level_->MetaPoints());
    Platform::Handle<Platform::UIText> text = metaPointsBalanceText;
    Tweens::To(
        *this, [value] { return *value; },
        [value, text](int v) {
            *value = v;
            SetText(text, std::to_string(v));
        },
        end, animationDuration);
}

void UIScreenCompleteOverlay::CheckRewards() {
    if (givePackReward_)
        RewardPackAnimation();
    else
        OnPackRewardAnimationsFinished();
}

// Step 4: pays the pot, then goes to the next reward or leaves.
void UIScreenCompleteOverlay::RewardPotAnimation() {
    // The next step is chosen before the payout, in the order meta reward, pack reward, exit. When
    // both rewards are due, the meta reward goes first and OnCaratsRewardAnimationsFinished then
    // starts the pack reward.
    std::function<void()> next;
    Platform::Handle<UIScreenCompleteOverlay> self(this);
    if (MetaRewardToGiveNow())
        next = [self] {
            if (auto* s = self.Get()) s->MetaRewardCenterAnimation();
        };
    else if (givePackReward_)
        next = [self] {
            if (auto* s = self.Get()) s->PackRewardCenterAnimation();
        };
    else
        next = [self] {
            if (auto* s = self.Get()) s->OnJewelsAnimation();
        };
    GameManager* gm = Manager();
    // An empty pot has nothing to pay, so the next step runs directly. Otherwise it is passed to
    // the payout as its callback.
    if (amountPotReward_ <= 0 || !gm) {
        next();
        return;
    }
    Object* origin = potDoubled_ ? ObjectOf(potRewardCoinsDoubledIcon) : ObjectOf(potIconSlider);
    gm->OnAwardPotAfterLevelComplete(Origin(origin), amountPotReward_, 1, std::move(next));
}

// Falls back to the screen's own object, so the payout gets a starting object even if the
// preferred one is not set in the scene.
Object* UIScreenCompleteOverlay::Origin(Object* preferred) const {
    return preferred ? preferred : &GetObject();
}

// Reached in two ways: from CheckRewards when no pack reward is due, which leads to the pot offer,
// or as the callback of the pack payout, which leads to the jewels panel.
void UIScreenCompleteOverlay::OnPackRewardAnimationsFinished() {
    if (!givePackReward_) {
        DoublePotOffer();
        return;
    }
    // Step 10: the chest goes back and the jewels panel follows.
    SetShown(backgroundImageReward, false);
    if (Object* chest = levelRewardCoinsIcon.Get()) PutBack(chest, coinsIconPosition_, {0.8f, 0.8f});
    OnJewelsAnimation();
}

// Both limits are inclusive: with a minimum of 5 words, a pot of 5 qualifies. A pot that is
// already doubled is not offered a second time.
bool UIScreenCompleteOverlay::DoublePotOfferDue() const {
    GameManager* gm = Manager();
    if (!gm || !pack_ || !RewardAdReady() || potDoubled_) return false;
    const Settings& settings = gm->GameSettings();
    if (amountPotReward_ < settings.minWordsForDoublePotOnLevelCompleteScreen) return false;
    // The progression has already moved on; outside the completed pack there is no position to compare.
    Pack pack = *pack_;
    const Level* current = pack.GetLevel(gm->GameProgression().CurrentLevelID());
    return current && current->LevelGlobalPosition() >= settings.minLevelsForDoublePotOnLevelCompleteScreen;
}

// Step 5.
void UIScreenCompleteOverlay::DoublePotOffer() {
    if (!DoublePotOfferDue()) {
        RewardPotAnimation();
        return;
    }
    // The chain pauses here until the player acts. OnContinueButtonClicked pays the pot as it is
    // and OnDoublePotReward pays it doubled; whichever comes first sets the flag that makes the
    // other return.
    showPanelContinue([this] { OnContinueButtonClicked(); });
    SetShown(potAdsButton, true);
}

void UIScreenCompleteOverlay::OnContinueButtonClicked() {
    if (alradyClickedInContinue_) return;
    SetShown(potAdsButton, false);
    // Set before the payout starts, so a second tap or a late video reward can't pay the pot
    // again.
    alradyClickedInContinue_ = true;
    RewardPotAnimation();
}

void UIScreenCompleteOverlay::OnDoublePotReward() {
    if (alradyClickedInContinue_) return;
    alradyClickedInContinue_ = true;
    if (potRewardCoinsDoubledIcon) {
        potRewardCoinsDoubledIcon->SetSprite("Sprites/img_multiplier_x2");
        potRewardCoinsDoubledIcon->GetObject().SetActive(true);
    }
    // Makes RewardPotAnimation pay from the doubled icon and keeps DoublePotOfferDue from offering
    // again.
    potDoubled_ = true;
    amountPotReward_ *= 2;
    const int doubled = amountPotReward_;
    Platform::Handle<Platform::UIText> text = potRewardAmountText;
    Platform::Handle<UIScreenCompleteOverlay> self(this);
    // The tween starts and ends at the doubled amount, so it works as a one-second hold: a pot of
    // 5 reads "x 10" throughout, and only then is it paid.
    Tweens::To(
        *this, [doubled] { return doubled; }, [text](int v) { SetText(text, fmt::format("x {0}", v)); },
        doubled, 1)
        .OnComplete([self] {
            if (auto* s = self.Get()) {
                s->CheckStillActive("OnDoublePotReward");
                s->RewardPotAnimation();
            }
        });
}

// Each call adds one more listener, and only hidePanelContinue removes them. An empty callback
// stands for the normal continue handler, which is how UnlockPackAnimation uses it.
void UIScreenCompleteOverlay::showPanelContinue(std::function<void()> callback) {
    Object* panel = panelContinue.Get();
    if (!panel) return;
    if (!panel->ActiveSelf()) panel->SetActive(true);
    if (auto* button = panel->GetComponentInChildren<Platform::Button>(true)) {
        if (!callback) callback = [this] { OnContinueButtonClicked(); };
        button->onClick.AddListener(std::move(callback));
    }
}

void UIScreenCompleteOverlay::hidePanelContinue() {
    Object* panel = panelContinue.Get();
    if (!panel) return;
    if (auto* button = panel->GetComponentInChildren<Platform::Button>(true))
        button->onClick.RemoveAllListeners();
    if (panel->ActiveSelf()) panel->SetActive(false);
}

// Only reports that a step finished while the screen was inactive. It stops nothing, and the
// caller goes on with the chain.
void UIScreenCompleteOverlay::CheckStillActive(const char* step) {
    if (!GetObject().ActiveInHierarchy()) ScreenDesign("Error", "UIScreenCompleteOverlay", {step});
}

void UIScreenCompleteOverlay::ShowRewardBackground() {
    if (Platform::UIImage* background = backgroundImageReward.Get()) {
        glm::vec4 color = background->color;
        // The image is made transparent before it is activated, so it fades in from nothing and
        // doesn't flash at the opacity left by an earlier reward.
        color.a = 0;
        background->color = color;
        background->GetObject().SetActive(true);
        Tweens::Fade(*background, 0.78f, 1);
    }
    // The two-button panel stays hidden while the reward is presented; OfferOrAward decides later
    // whether to show it.
    SetShown(backgroundDoubleButtonsRewardPanel, false);
}

// Lifts the block one sorting layer above the screen, then moves it to the local origin and
// doubles its scale within the same second. The callback hangs on the scale tween alone. PutBack
// has to follow once the reward is paid, or the block stays enlarged in the centre.
void UIScreenCompleteOverlay::CenterReward(Object& block, glm::vec2& remembered,
                                           std::function<void()> onCentered) {
    ShowRewardBackground();
    block.SetSortingLayer(GetObject().EffectiveSortingLayer() + 1);
    // Taken before the move starts, as this is the place PutBack returns the block to.
    remembered = block.LocalPosition();
    Tweens::Move(block, {0.f, 0.f}, 1);
    Tweens::Scale(block, 2.f, 1).OnComplete(std::move(onCentered));
}

// Undoes CenterReward. The scale comes from the caller because CenterReward remembers only the
// position: 0.8 for the chest, 1 for the meta reward panel.
void UIScreenCompleteOverlay::PutBack(Object* block, glm::vec2 position, glm::vec2 scale) {
    if (!block) return;
    block->SetSortingLayer(std::nullopt);
    block->SetLocalPosition(position);
    block->localScale = scale;
}

// Step 6.
void UIScreenCompleteOverlay::MetaRewardCenterAnimation() {
    // Tells AwardCurrentReward and OnDoubleRewards which reward is in play, so it must be set
    // before the chain reaches OfferOrAward.
    currentReward_ = "metaReward";
    Object* block = metaRewardPanel.Get();
    if (!block) {
        // Without a panel to centre, only the presentation is skipped; the reward itself still
        // goes on to be paid.
        MetaRewardAnimation();
        return;
    }
    Platform::Handle<UIScreenCompleteOverlay> self(this);
    CenterReward(*block, caratsPanelPosition_, [self] {
        if (auto* s = self.Get()) {
            s->CheckStillActive("CaratsRewardCenterAnimation");
            s->UnlockMetaRewardAnimation();
        }
    });
}

void UIScreenCompleteOverlay::UnlockMetaRewardAnimation() {
    if (SoundManager::Exists()) SoundManager::Instance()->OnSpecialEffectFireworks();
    Platform::ParticleSystem* unlock = metaRewardParticlesUnlock.Get();
    Platform::Handle<UIScreenCompleteOverlay> self(this);
    auto open = [self] {
        if (auto* s = self.Get()) {
            SetShown(s->metaRewardCoinsClosedIcon, false);
            SetShown(s->metaRewardCoinsOpenIcon, true);
        }
    };
    auto done = [self] {
        if (auto* s = self.Get()) {
            ShowEffect(s->metaRewardParticlesFireworks);
            s->MetaRewardAnimation();
        }
    };
    // Without the effect both callbacks run at once in the same order, so the icon still opens
    // before the reward is handled.
    if (!unlock) {
        open();
        done();
        return;
    }
    ShowEffect(metaRewardParticlesUnlock);
    const float half = unlock->Duration() / 2;
    // The tween waits half the effect and runs for the other half. With a 2 s effect the icon
    // opens at 1 s, and the fireworks and payout step follow at 2 s.
    Tweens::LocalMove(unlock->GetObject(), {0.f, 0.f}, half).SetDelay(half).OnStart(open).OnComplete(done);
}

// Step 7.
void UIScreenCompleteOverlay::PackRewardCenterAnimation() {
    currentReward_ = "pack";
    GameManager* gm = Manager();
    if (gm && pack_)
        givePackRewardAmount_ = gm->PlayerInfo().CheckRewardToGive(
            "pack", pack_->Reward(), gm->GameSettings().RewardSizing(), Platform::Random::General());
    SetText(levelRewardCoinsAmountText, "x " + std::to_string(givePackRewardAmount_));
    Object* chest = levelRewardCoinsIcon.Get();
    if (!chest) {
        // Without a chest the unlock animation is skipped, and CheckRewards goes straight to the
        // pack payout.
        CheckRewards();
        return;
    }
    Platform::Handle<UIScreenCompleteOverlay> self(this);
    CenterReward(*chest, coinsIconPosition_, [self] {
        if (auto* s = self.Get()) {
            s->CheckStillActive("PackRewardCenterAnimation");
            s->UnlockPackAnimation();
        }
    });
}

// The lock fades while the chest shakes, both for one second. The amount appears after the shake,
// and CheckRewards runs when the unlock effect has finished.
void UIScreenCompleteOverlay::UnlockPackAnimation() {
    if (SoundManager::Exists()) SoundManager::Instance()->OnSpecialEffectFireworks();
    if (Platform::UIImage* lock = levelRewardCoinsLock.Get()) Tweens::Fade(*lock, 0, 1);
    Platform::Handle<UIScreenCompleteOverlay> self(this);
    auto unlocked = [self] {
        UIScreenCompleteOverlay* s = self.Get();
        if (!s) return;
        // If the screen became inactive during the shake, this is reported and the continue panel
        // is shown, but the steps below still run.
        if (!s->GetObject().ActiveInHierarchy()) {
            ScreenDesign("Error", "UIScreenCompleteOverlay", {"UnlockPackAnimation"});
            s->showPanelContinue({});
        }
        SetShown(s->levelRewardCoinsAmountText, true);
        auto finished = [self] {
            if (auto* s2 = self.Get()) {
                ShowEffect(s2->levelRewardParticlesFireworks);
                s2->CheckRewards();
            }
        };
        Platform::ParticleSystem* effect = s->levelRewardParticlesUnlock.Get();
        if (!effect) {
            finished();
            return;
        }
        ShowEffect(s->levelRewardParticlesUnlock);
        Tweens::LocalMove(effect->GetObject(), {0.f, 0.f}, effect->Duration()).OnComplete(finished);
    };
    if (Object* chest = levelRewardCoinsIcon.Get())
        Tweens::ShakePosition(*chest, 1, {5.f, 5.f}, 40, 90, false, true).OnComplete(unlocked);
    else
        unlocked();
}

void UIScreenCompleteOverlay::MetaRewardAnimation() {
    OfferOrAward(giveMetaRewardAmount_);
}
void UIScreenCompleteOverlay::RewardPackAnimation() {
    OfferOrAward(givePackRewardAmount_);
}

// Step 8: a small reward for a poor player may be doubled by a video; otherwise it is paid at once.
void UIScreenCompleteOverlay::OfferOrAward(int amount) {
    GameManager* gm = Manager();
    const int hintPrice = gm ? gm->GameSettings().hintPrice : 0;
    // With a hint price of 100, a reward of 50 and a balance of 30, the video is offered if an ad
    // is ready. A balance or reward of 100 or more is paid at once, and without a manager there is
    // no offer.
    const bool offer = gm && amount < hintPrice && gm->PlayerInfo().HardCurrencyBalance() < hintPrice &&
                       AdsManagerExists() && RewardAdReady();
    if (offer) {
        // The chain waits here until OnCollectRewardsClicked pays the plain amount or
        // OnDoubleRewards pays twice as much.
        SetShown(backgroundDoubleButtonsRewardPanel, true);
        return;
    }
    SetShown(backgroundDoubleButtonsRewardPanel, false);
    AwardCurrentReward();
}

// Pays the reward named by the last centring step. The cleared value set in OnBeforeShowing
// matches neither branch and pays nothing.
void UIScreenCompleteOverlay::AwardCurrentReward() {
    if (currentReward_ == "metaReward")
        AwardMetaReward();
    else if (currentReward_ == "pack")
        AwardPackReward();
}

void UIScreenCompleteOverlay::AwardMetaReward() {
    GameManager* gm = Manager();
    if (!gm) return;
    Platform::Handle<UIScreenCompleteOverlay> self(this);
    gm->OnAwardAfterMetaRewardComplete(Origin(ObjectOf(backgroundImageReward)), metaRewardToGive_,
                                       giveMetaRewardAmount_, 1, [self] {
                                           if (auto* s = self.Get()) s->OnCaratsRewardAnimationsFinished();
                                       });
}

void UIScreenCompleteOverlay::AwardPackReward() {
    GameManager* gm = Manager();
    if (!gm || !pack_) return;
    Platform::Handle<UIScreenCompleteOverlay> self(this);
    gm->OnAwardAfterPackComplete(Origin(ObjectOf(backgroundImageReward)), pack_->PackID(),
                                 givePackRewardAmount_, 1, [self] {
                                     if (auto* s = self.Get()) s->OnPackRewardAnimationsFinished();
                                 });
}

void UIScreenCompleteOverlay::OnCollectRewardsClicked() {
    SetShown(backgroundDoubleButtonsRewardPanel, false);
    AwardCurrentReward();
}

// Changes the stored amount before paying, since the payout reads that field: a pack reward of 25
// is shown and paid as 50. Only the reward in play is doubled.
void UIScreenCompleteOverlay::OnDoubleRewards() {
    SetShown(backgroundDoubleButtonsRewardPanel, false);
    if (currentReward_ == "pack") {
        givePackRewardAmount_ *= 2;
        SetText(levelRewardCoinsAmountText, "x " + std::to_string(givePackRewardAmount_));
    } else if (currentReward_ == "metaReward") {
        giveMetaRewardAmount_ *= 2;
        SetText(metaRewardCoinsAmountText, "x" + std::to_string(giveMetaRewardAmount_));
    }
    AwardCurrentReward();
}

// Step 9.
void UIScreenCompleteOverlay::OnCaratsRewardAnimationsFinished() {
    // The background and panel are reset before the pack reward begins, because CenterReward uses
    // the same background for the chest.
    SetShown(backgroundImageReward, false);
    PutBack(metaRewardPanel.Get(), caratsPanelPosition_, {1.f, 1.f});
    alradyClickedInContinue_ = false;
    if (givePackReward_)
        PackRewardCenterAnimation();
    else
        OnJewelsAnimation();
}

// Only a completed pack shows the jewels panel, one second later; after any other level the screen
// goes straight to leaving.
void UIScreenCompleteOverlay::OnJewelsAnimation() {
    if (givePackReward_)
        Invoke("JewelsAnimationWithDelay", 1, [this] { JewelsAnimationWithDelay(); });
    else
        OnJewelsAnimationFinished();
}

// Fills one side of the jewels panel, the old pack or the new one. Widgets passed as null are
// skipped, and a colour that can't be parsed leaves the present tint alone.
void UIScreenCompleteOverlay::ShowPackSide(const Pack& pack, Platform::UIImage* icon,
                                           Platform::UIImage* category, Platform::UIText* title,
                                           Platform::UIText* levels) {
    if (auto color = PackColors::Parse(pack.PackColor()); color && icon) PackColors::Tint(*icon, *color);
    if (title) title->SetText(Text("txt_pack_" + std::to_string(pack.PackID())));
    if (levels) {
        // Activated again here because JewelsAnimationWithDelay hides the new side's level text
        // when the game is completed.
        levels->GetObject().SetActive(true);
        levels->SetText(Text("txt_levels_title") + " " +
                        std::to_string(pack.GetMinimumGlobalLevelNumberOfPack()) + " - " +
                        std::to_string(pack.GetMaximumGlobalLevelNumberOfPack()));
    }
    if (category) {
        category->SetSprite("Sprites/CategoryImages/" + pack.ShapeID());
        if (auto color = PackColors::Parse(pack.CategoryColor())) PackColors::Tint(*category, *color);
    }
}

// Step 11.
void UIScreenCompleteOverlay::JewelsAnimationWithDelay() {
    GameManager* gm = Manager();
    if (!gm || !pack_) {
        OnJewelsAnimationFinished();
        return;
    }
    ShowPackSide(*pack_, jewelOldIcon.Get(), jewelOldCategoryIcon.Get(), jewelOldTitleText.Get(),
                 jewelOldLevelsText.Get());
    const int current = gm->GameProgression().CurrentLevelID();
    // A current level of -1 means there is no next pack. The new side then takes the finished
    // pack's colour and the game-completed title, and so it does when the pack isn't found.
    const Pack* next = current == -1 ? nullptr : gm->GetPackInfo(Utilities::LevelIDToPackID(current));
    if (next) {
        ShowPackSide(*next, jewelNewIcon.Get(), jewelNewCategoryIcon.Get(), jewelNewTitleText.Get(),
                     jewelNewLevelsText.Get());
    } else {
        if (auto color = PackColors::Parse(pack_->PackColor()); color && jewelNewIcon)
            PackColors::Tint(*jewelNewIcon, *color);
        SetText(jewelNewTitleText, Text("txt_game_completed_title"));
        SetShown(jewelNewLevelsText, false);
    }
    Object* panel = panelJewels.Get();
    if (!panel) {
        OnJewelsAnimationFinished();
        return;
    }
    panel->SetActive(true);
    // Raises the panel above the screen's own layer; OnOutAnimationFinished removes this setting
    // again.
    panel->SetSortingLayer(GetObject().EffectiveSortingLayer() + 1);
    if (auto* animation = panel->GetComponent<Platform::PanelAnimation>())
        animation->Show(false);
    else
        OnJewelsAnimationFinished();
}

void UIScreenCompleteOverlay::OnJewelsAnimationFinished() {
    GameManager* gm = Manager();
    if (!gm) return;
    Platform::Handle<UIScreenCompleteOverlay> self(this);
    // The clean-up in OnOutAnimationFinished is passed as the routine's callback, so the panel,
    // the bar colour and the lock are not reset while the screen is still waiting to hide.
    StartRoutine(gm->WaitThenHideCompleteScreen(std::string(UIScreenController::CompleteScreenId), 1,
                                                givePackReward_, [self] {
                                                    if (auto* s = self.Get()) s->OnOutAnimationFinished();
                                                }));
}

// Step 12: the next screen is up.
void UIScreenCompleteOverlay::OnOutAnimationFinished() {
    if (UIScreenController::Exists())
        UIScreenController::Instance()->DisableOverlayBackgroundAndCurtain(false);
    // Ends the video subscriptions, so a reward event that arrives after this point no longer
    // reaches this screen.
    videoRewards_.clear();
    // Undoes what the pack reward changed, so that the next showing starts with the jewels panel
    // hidden, the bar in its own colour and the lock visible again.
    if (givePackReward_) {
        if (Object* panel = panelJewels.Get()) {
            panel->SetActive(false);
            panel->SetSortingLayer(std::nullopt);
        }
        if (Platform::Slider* bar = levelRewardSlider.Get())
            if (Object* fill = bar->fillRect.Get())
                if (auto* image = fill->GetComponent<Platform::UIImage>())
                    image->color = fillColorBeforeGold_;
        if (Platform::UIImage* lock = levelRewardCoinsLock.Get()) Tweens::Fade(*lock, 1, 0.01f);
    }
    CheckSingleItemOfferTriggers();
}

// Step 13.
void UIScreenCompleteOverlay::Update() {
    if (!updateCheck_ || screenTimer_ <= -0.1f) return;
    // The time keeps counting after the overtime report, because OvertimeContinueEvent sends the
    // total when the screen hides.
    screenTimer_ += Platform::Clock::Instance().DeltaTime();
    if (overtime_) return;
    const bool reward = givePackReward_ || !metaRewardToGive_.empty();
    // A showing with a pack or meta reward has more to play through and gets 35 s; a plain one
    // gets 15 s.
    const float limit = reward ? 35.f : 15.f;
    if (screenTimer_ <= limit) return;
    ScreenDesign("Screen", reward ? "LevelCompleteOvertimeReward" : "LevelCompleteOvertimeNormal",
                 {LevelIdText(), std::to_string(static_cast<int>(screenTimer_))});
    // Limits the report to one per showing, and lets OvertimeContinueEvent know that there is one
    // to follow up.
    overtime_ = true;
}

// Sends the second half of the pair, and only if Update sent the first. A plain showing that is
// left after 22.7 s reports 22, as the seconds are cut to a whole number.
void UIScreenCompleteOverlay::OvertimeContinueEvent() {
    if (!overtime_) return;
    const bool reward = givePackReward_ || !metaRewardToGive_.empty();
    ScreenDesign("Screen",
                 reward ? "LevelCompleteOvertimeRewardContinue" : "LevelCompleteOvertimeNormalContinue",
                 {LevelIdText(), std::to_string(static_cast<int>(screenTimer_))});
}

// The two rewarded-video buttons of this screen pay through their static events; the subscriptions last
// from the set-up until the next screen is up.
void UIScreenCompleteOverlay::SubscribeVideoRewards() {
    // Cleared first, so a repeated set-up doesn't leave two subscriptions that would run each
    // reward handler twice.
    videoRewards_.clear();
    videoRewards_.push_back(
        VideoAdsButton::OnDoublePotLevelComplete.Connect([this] { OnDoublePotReward(); }));
    videoRewards_.push_back(
        VideoAdsButton::OnDoubleRewardsLevelComplete.Connect([this] { OnDoubleRewards(); }));
}
bool UIScreenCompleteOverlay::RewardAdReady() const {
    // The existence test comes first, so Instance is not used when there is no ads manager.
    return AdsManagerExists() && MobileAdsManager::Instance()->RewardAdReady();
}
bool UIScreenCompleteOverlay::AdsManagerExists() const {
    return MobileAdsManager::Exists();
}
// A quiet moment for a one-time offer; a trigger the store cannot read ends only this look.
void UIScreenCompleteOverlay::CheckSingleItemOfferTriggers() {
    Store* store = StoreUi::GameStore();
    if (!store) return;
    try {
        store->checkSingleItemOfferTriggers();
    } catch (const std::exception& e) {
        ScreenException("CompleteScreenOfferTriggers", e.what());
    }
}

} // namespace Morvane::Zandrel
