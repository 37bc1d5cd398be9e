#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Handle.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/Pack.h"
#include "screens/UIScreen.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Morvane::Platform {
class Object;
class ParticleSystem;
class Scrollbar;
class Slider;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Screen "complete": the level title, the pack bar, the carats with the next meta reward and the word pot,
// then one chain of animations that pays the pot, the meta reward and the pack reward (each optionally
// doubled by a rewarded video), shows the old and next pack after a pack completion and hands over to the
// game manager, which shows the next level or "main".
class UIScreenCompleteOverlay : public UIScreen {
public:
    template <class T> using Ref = Platform::Handle<T>;

    // The pack bar's normal fill colour, where the theme has not painted the fill.
    static constexpr glm::vec4 SliderFillColor{0.f, 0.1647059f, 0.2156863f, 0.7058824f};
    // The bar's fill when the pack became complete.
    static constexpr glm::vec4 PackCompleteFillColor{1.f, 0.84f, 0.f, 1.f};

    // Set in the scene.
    Ref<Platform::UIText> categoryLevelText;
    Ref<Platform::ParticleSystem> levelRewardSliderParticleSystem;
    Ref<Platform::UIText> levelRewardSliderText;
    Ref<Platform::Slider> levelRewardSlider; // the image of its fill rect is recoloured
    Ref<Platform::UIImage> jewelBackgroundSliderIcon;
    Ref<Platform::UIImage> jewelCategorySliderIcon;
    Ref<Platform::UIText> jewelSliderText;
    Ref<Platform::UIImage> backgroundImageReward;
    Ref<Platform::Object> backgroundDoubleButtonsRewardPanel;
    Ref<Platform::Object> levelRewardCoinsIcon;
    Ref<Platform::UIImage> levelRewardCoinsLock;
    Ref<Platform::UIText> levelRewardCoinsAmountText;
    Ref<Platform::ParticleSystem> levelRewardParticlesUnlock, levelRewardParticlesFireworks;
    Ref<Platform::UIText> metaPointsBalanceText;
    Ref<Platform::Object> metaRewardPanel;
    Ref<Platform::Scrollbar> metaRewardSlider;
    Ref<Platform::Object> metaRewardCoinsClosedIcon, metaRewardCoinsOpenIcon;
    Ref<Platform::UIText> metaRewardLabelClosedText;
    Ref<Platform::UIText> metaRewardCoinsAmountText;
    Ref<Platform::ParticleSystem> metaRewardParticlesUnlock, metaRewardParticlesFireworks;
    Ref<Platform::Object> potWordsObject;
    Ref<Platform::Object> potAdsButton;
    Ref<Platform::UIText> potWordsFoundText, potRewardAmountText;
    Ref<Platform::Scrollbar> potIconSlider;
    Ref<Platform::UIImage> potRewardCoinsDoubledIcon;
    Ref<Platform::Object> potRewardIconGlow;
    Ref<Platform::Object> panelContinue; // carries the continue Button
    // Carries a PanelAnimation: the scene's jewels animation, whose end calls OnJewelsAnimationFinished.
    Ref<Platform::Object> panelJewels;
    Ref<Platform::UIImage> jewelOldIcon, jewelOldCategoryIcon;
    Ref<Platform::UIText> jewelOldTitleText, jewelOldLevelsText;
    Ref<Platform::UIImage> jewelNewIcon, jewelNewCategoryIcon;
    Ref<Platform::UIText> jewelNewTitleText, jewelNewLevelsText;

    std::string_view ClassName() const override { return "UIScreenCompleteOverlay"; }

    void Initialize() override;
    void OnBeforeShowing(const ScreenData& data) override;
    void OnAfterShowing(const ScreenData& data) override;
    void OnBeforeHidding() override;
    void OnBackClicked() override;
    void Update() override;

    // Called from the scene: the show animation starts the chain and the carats counter, the collect
    // button of the collect-or-double choice, and the end of the jewels panel's animation.
    void CategoryAnimation(float delayAnimation);
    void MetaPointsBalanceAnimation(float animationDuration);
    void OnCollectRewardsClicked();
    void OnJewelsAnimationFinished();

    void OnContinueButtonClicked();
    // A null callback means OnContinueButtonClicked.
    void showPanelContinue(std::function<void()> callback);
    void hidePanelContinue();
    // The rewarded-video grants: the pot double ("potLevelComplete") and a reward double
    // ("levelCompleteReward").
    void OnDoublePotReward();
    void OnDoubleRewards();
    void OnOutAnimationFinished();

    // State, for the tests.
    float SliderFinalValue() const { return sliderFinalValue_; }
    bool GivePackReward() const { return givePackReward_; }
    int GivePackRewardAmount() const { return givePackRewardAmount_; }
    int AmountPotReward() const { return amountPotReward_; }
    bool PotDoubled() const { return potDoubled_; }
    const std::string& CurrentReward() const { return currentReward_; }
    const std::string& MetaRewardToGive() const { return metaRewardToGive_; }
    int GiveMetaRewardAmount() const { return giveMetaRewardAmount_; }
    bool AlreadyClickedInContinue() const { return alradyClickedInContinue_; }
    float ScreenTimer() const { return screenTimer_; }
    bool Overtime() const { return overtime_; }
    const std::optional<Level>& CompletedLevel() const { return level_; }

private:
    void ReadData(const ScreenData& data);
    void SetUpPackBar();
    void SetUpMetaReward();
    void SetUpPot();
    void ShowPackSide(const Pack& pack, Platform::UIImage* icon, Platform::UIImage* category,
                      Platform::UIText* title, Platform::UIText* levels);
    // A meta reward was reached and the meta-reward record is loaded.
    bool MetaRewardToGiveNow() const;

    // The chain.
    void CheckRewards();
    // The pack bar has filled: the rewards follow.
    void OnPackBarFull();
    void RewardPotAnimation();
    void DoublePotOffer();
    bool DoublePotOfferDue() const;
    void OnPackRewardAnimationsFinished();
    void MetaRewardCenterAnimation();
    void UnlockMetaRewardAnimation();
    void MetaRewardAnimation();
    void PackRewardCenterAnimation();
    void UnlockPackAnimation();
    void RewardPackAnimation();
    void OfferOrAward(int amount);
    void AwardCurrentReward();
    void AwardMetaReward();
    void AwardPackReward();
    void OnCaratsRewardAnimationsFinished();
    void OnJewelsAnimation();
    void JewelsAnimationWithDelay();
    void CenterReward(Platform::Object& block, glm::vec2& remembered, std::function<void()> onCentered);
    void ShowRewardBackground();
    void PutBack(Platform::Object* block, glm::vec2 position, glm::vec2 scale);
    // Reports when a tween ended after the screen went away; the chain goes on regardless.
    void CheckStillActive(const char* step);
    void SubscribeVideoRewards();
    void OvertimeContinueEvent();

    // The store looks at its one-time offer triggers.
    void CheckSingleItemOfferTriggers();
    // Without the ads manager no rewarded video is ready.
    bool RewardAdReady() const;
    bool AdsManagerExists() const;

    Platform::Object* Origin(Platform::Object* preferred) const;
    std::string Text(std::string_view key) const;
    std::string LevelIdText() const;

    float sliderFinalValue_ = 0;
    // What the fill showed before it turned gold, put back for the next pack.
    glm::vec4 fillColorBeforeGold_ = SliderFillColor;
    bool givePackReward_ = false;
    int givePackRewardAmount_ = 0;
    glm::vec2 coinsIconPosition_{0.f};
    glm::vec2 caratsPanelPosition_{0.f};
    int amountPotReward_ = 0;
    bool potDoubled_ = false;
    std::string currentReward_;
    std::string metaRewardToGive_;
    int giveMetaRewardAmount_ = 0;
    bool alradyClickedInContinue_ = false;
    std::optional<Pack> pack_;
    std::optional<Level> level_;
    int potWordCount_ = 0;
    float screenTimer_ = -1;
    bool overtime_ = false;
    bool updateCheck_ = false;
    std::vector<Platform::ScopedConnection> videoRewards_;
};

} // namespace Morvane::Zandrel
