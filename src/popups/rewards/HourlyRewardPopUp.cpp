/*
 * Leads the player through three panels: the video offer, the gems and the reward. OnEnable shows
 * the first and listens for the two video signals; the first signal opens the gems, a tap draws
 * the reward and starts a timed sequence that ends on the reward panel, and a claim or the second
 * video hands the reward over through the game manager. Three flags limit a showing to one tap,
 * one doubling and one claim. OnDisable undoes what the animations changed, so the next showing
 * finds the gems at rest.
 */
#include "popups/rewards/HourlyRewardPopUp.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/SoundManager.h"
#include "game/records/Settings.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/rewards/RewardDraw.h"
#include "services/ads/VideoAdsButton.h"
#include "services/analytics/AnalyticsManager.h"

namespace Morvane::Zandrel {

namespace {

// Null also while the manager has no records, so one test covers both cases before settings or
// player data are used.
GameManager* Game() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm && gm->HasRecords() ? gm : nullptr;
}

std::string Text(std::string_view key) {
    return GameManager::LocalizedText(key);
}

void SetShown(const Platform::Handle<Platform::Object>& object, bool shown) {
    if (Platform::Object* o = object.Get()) o->SetActive(shown);
}

void Fireworks() {
    if (SoundManager::Exists())
        if (SoundManager* sound = SoundManager::Instance()) sound->OnSpecialEffectFireworks();
}

} // namespace

void HourlyRewardPopUp::OnEnable() {
    if (Platform::UIText* info = txtPanelGemsInfo.Get()) {
        // The info text carries a %s, which takes the localized hour title.
        info->SetText(
            Platform::Text::ReplaceFirst(Text("txt_daily_reward_info"), "%s", Text("txt_hour_title")));
    }
    SetShown(panelHourlyDaily, true);
    SetShown(panelGems, false);
    SetShown(panelReward, false);
    Platform::Handle<HourlyRewardPopUp> self(this);
    proceedConnection_ = VideoAdsButton::OnHourlyDailyReward.Connect([self] {
        if (HourlyRewardPopUp* popup = self.Get()) popup->OnHourlyRewardProceed();
    });
    doubleConnection_ = VideoAdsButton::OnDoubleHourlyDailyReward.Connect([self] {
        if (HourlyRewardPopUp* popup = self.Get()) popup->OnDobuleReward();
    });
    doubled = false;
    isClaimClicked = false;
    gemTapped_ = false;
}

void HourlyRewardPopUp::OnDisable() {
    SetShown(panelHourlyDaily, true);
    SetShown(panelGems, false);
    SetShown(panelReward, false);
    RestoreGems();
    // Once the popup is closed, a late video signal must not move its panels or double a reward.
    proceedConnection_.Disconnect();
    doubleConnection_.Disconnect();
}

// An id outside 1 to 3 falls back to the first gem.
Platform::UIImage* HourlyRewardPopUp::Gem(int id) const {
    switch (id) {
    case 2:
        return gemsIcon2.Get();
    case 3:
        return gemsIcon3.Get();
    default:
        return gemsIcon1.Get();
    }
}

void HourlyRewardPopUp::RestoreGems() {
    clickedSequence.Kill();
    for (int id = 1; id <= 3; ++id) {
        Platform::UIImage* gem = Gem(id);
        if (!gem) continue;
        // Tweens are stopped before the values are reset, or a running one would overwrite them.
        // The fade runs on the image, the move and the scaling on its object, so both are cleared.
        Platform::Tweens::Kill(*gem);
        Platform::Tweens::Kill(gem->GetObject());
        gem->GetObject().SetActive(true);
        gem->color.a = 1.f;
        // Empty until a first tap has recorded a scale; the gem then keeps the scale it has.
        if (const auto& scale = gemRestScale_[static_cast<std::size_t>(id - 1)])
            gem->GetObject().localScale = *scale;
    }
    // The flown gem's position is not stored anywhere; switching the layout back on is what lines
    // the gems up again.
    if (Platform::HorizontalLayout* layout = horizontalLayout.Get()) layout->SetEnabled(true);
}

void HourlyRewardPopUp::OnHourlyRewardProceed() {
    // A repeated signal in the same showing would otherwise bring the gems back over the reward
    // panel.
    proceedConnection_.Disconnect();
    SetShown(panelHourlyDaily, false);
    SetShown(panelReward, false);
    SetShown(panelGems, true);
}

void HourlyRewardPopUp::ShowPictures(const std::string& type) {
    if (type != "coins" && !RewardDraw::IsPowerUp(type)) return;
    if (Platform::UIImage* big = imgBigRewardIcon.Get()) big->SetSprite(RewardDraw::BigPicture(type));
    // The test above lets through just the types that have a small picture, which is what makes
    // the two dereferences below valid.
    const auto small = RewardDraw::SmallPicture(type);
    if (Platform::UIImage* image = imgSmallRewardIcon.Get()) image->SetSprite(*small);
    if (Platform::UIImage* image = imgButtonRewardIcon.Get()) image->SetSprite(*small);
}

void HourlyRewardPopUp::ShowAmount() {
    if (Platform::UIText* text = txtSmallRewardAmount.Get())
        text->SetText("x" + std::to_string(rewardToGive));
}

void HourlyRewardPopUp::OnRewardClicked(int id) {
    // One gem per showing: the reward is drawn once.
    if (gemTapped_ || isClaimClicked) return;
    gemTapped_ = true;
    GameManager* gm = Game();
    // Without records the list is the single word "default", which has no amount part and so ends
    // as 25 coins below.
    const std::string list = gm ? gm->GameSettings().hourlyDailyRewardConfig : std::string("default");
    rewardType = RewardDraw::Draw(list, RewardDraw::PlayerPowerUpDone, Platform::Random::General());
    // "coins_50" arrives as {"coins", "50"} and gives 50; "coins" alone or "coins_x" gives no
    // amount.
    const auto amount = rewardType.size() >= 2 ? RewardDraw::Amount(rewardType[1]) : std::nullopt;
    if (!amount) {
        if (AnalyticsManager::Exists())
            AnalyticsManager::Instance()->submitExceptionAnalytics(
                "Exception", "HourlyRewardPopUpRewardClicked", "no amount in \"" + rewardType[0] + "\"");
        rewardType = {"coins", "25"};
        rewardToGive = RewardDraw::SizedCoins("hourlyDaily", 25);
    } else if (rewardType[0] == "default") {
        // An entry named "default" stands for the standard 25 coins, whatever amount is written
        // after it.
        rewardType = {"coins", "25"};
        rewardToGive = RewardDraw::SizedCoins("hourlyDaily", 25);
    } else {
        // Coins alone are sized for the player; a power-up count is taken as written, so "hint_2"
        // gives 2.
        rewardToGive = rewardType[0] == "coins" ? RewardDraw::SizedCoins("hourlyDaily", *amount) : *amount;
    }
    ShowPictures(rewardType[0]);
    ShowAmount();

    // Starts at nothing so that the last tween of the sequence can grow it to full size.
    if (Platform::UIImage* big = imgBigRewardIcon.Get()) big->GetObject().localScale = {0.f, 0.f};
    if (Platform::HorizontalLayout* layout = horizontalLayout.Get()) layout->SetEnabled(false);
    Platform::UIImage* tapped = Gem(id);
    for (int other = 1; other <= 3; ++other) {
        Platform::UIImage* gem = Gem(other);
        if (!gem) continue;
        // Taken before the tweens start, as the tapped gem ends 1.2 times larger; RestoreGems puts
        // this value back, so the growth does not add up over showings.
        gemRestScale_[static_cast<std::size_t>(other - 1)] = gem->GetObject().localScale;
        if (gem == tapped) continue;
        Platform::Handle<Platform::Object> object(&gem->GetObject());
        Platform::Tweens::Fade(*gem, 0.f, 0.5f).OnComplete([object] {
            if (Platform::Object* o = object.Get()) o->SetActive(false);
        });
    }
    if (!tapped) return;
    Platform::Object& gem = tapped->GetObject();
    clickedObject = &gem;
    Platform::Tweens::Kill(gem);
    clickedSequence.Kill();
    Platform::Handle<HourlyRewardPopUp> self(this);
    clickedSequence = Platform::Sequence::Create(*this);
    // Move and growth share the first 0.75 s. The effect follows at 1.05 s, the panels change at
    // 1.35 s, and the big picture is full size at 2.05 s (1.35 + 0.7).
    clickedSequence.Insert(0.f, Platform::Tweens::Move(gem, {0.f, 0.f}, 0.75f));
    clickedSequence.Insert(0.f, Platform::Tweens::Scale(gem, gem.localScale * 1.2f, 0.75f));
    clickedSequence.InsertCallback(1.05f, [self] {
        HourlyRewardPopUp* popup = self.Get();
        if (!popup) return;
        if (Platform::ParticleSystem* effect = popup->dailyRewardParticleSystem.Get()) {
            effect->GetObject().SetActive(true);
            effect->Play();
        }
        Fireworks();
    });
    clickedSequence.InsertCallback(1.35f, [self] {
        HourlyRewardPopUp* popup = self.Get();
        if (!popup) return;
        SetShown(popup->panelGems, false);
        SetShown(popup->panelReward, true);
    });
    if (Platform::UIImage* big = imgBigRewardIcon.Get())
        clickedSequence.Insert(1.35f, Platform::Tweens::Scale(big->GetObject(), 1.f, 0.7f));
}

void HourlyRewardPopUp::OnClaimClicked() {
    // The type list is empty until a tap has drawn something, so there is nothing to hand over
    // before that.
    if (isClaimClicked || rewardType.empty()) return;
    GameManager* gm = Game();
    if (!gm) return;
    isClaimClicked = true;
    Platform::Object* start = imgBigRewardIcon ? &imgBigRewardIcon->GetObject() : &GetObject();
    gm->OnAwardDailyReward(start, rewardType[0], rewardToGive, 1.f, true);
}

void HourlyRewardPopUp::OnDobuleReward() {
    if (isClaimClicked || doubled || rewardType.empty()) return;
    doubled = true;
    // Doubled before the claim, which passes on rewardToGive as it stands.
    rewardToGive *= 2;
    ShowAmount();
    OnClaimClicked();
}

} // namespace Morvane::Zandrel
