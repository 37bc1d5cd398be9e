/*
 * Draws one card of the daily track and, for today's card, runs the reveal and hands the reward
 * over. SetUp stores the reward and puts the card into one of three states; OnOpenReward then
 * plays a timed reveal of views that SetUp has already filled. OnClaimClicked passes the stored
 * type and amount to the game manager, and OnDobuleReward raises the amount first and then takes
 * the same path. The flags isClaimClicked and doubled guard that path until the next SetUp clears
 * them.
 */
#include "popups/rewards/DailyRewardPopUpItem.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/SoundManager.h"
#include "platform/scene/Object.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/rewards/RewardDraw.h"
#include "popups/themes/Palette.h"
#include "popups/themes/ThemeManagerController.h"

namespace Morvane::Zandrel {

namespace {

using Theme = ThemeManagerThemeItemScriptable;
using Field = glm::vec4 Theme::*;

// Only the alpha differs from Plain: past pictures and gifts still to come are drawn fainter than
// today's.
constexpr glm::vec4 Dimmed{1.f, 1.f, 1.f, 0.7f};
constexpr glm::vec4 Plain{1.f, 1.f, 1.f, 1.f};

void SetShown(Platform::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}
// Switches the whole object that carries the component, not the component alone.
template <class T> void SetShown(const Platform::Handle<T>& handle, bool shown) {
    if (T* t = handle.Get()) SetShown(&t->GetObject(), shown);
}
void Paint(const Platform::Handle<Platform::UIImage>& image, Field field, glm::vec4 fallback) {
    if (Platform::UIImage* i = image.Get()) i->color = ThemeManagerController::Color(field, fallback);
}
void PlayEffect(const Platform::Handle<Platform::ParticleSystem>& effect) {
    if (Platform::ParticleSystem* e = effect.Get()) {
        e->GetObject().SetActive(true);
        e->Play();
    }
}
void Fireworks() {
    if (SoundManager::Exists())
        if (SoundManager* sound = SoundManager::Instance()) sound->OnSpecialEffectFireworks();
}
std::string DayTitle() {
    // The placeholder keeps the card drawable while the game manager is not yet initialised.
    if (!GameManager::Exists() || !GameManager::Instance()->Initialized())
        return "MISSING TEXT: txt_day_title";
    return GameManager::Instance()->GameLocalization().getLocalizationEntry("txt_day_title");
}

} // namespace

// Copies the view references only. Day, state, reward, flags and the reveal sequence start from
// their defaults, so a clone needs its own SetUp. A new view field has to be added both here and
// in RemapReferences.
DailyRewardPopUpItem::DailyRewardPopUpItem(const DailyRewardPopUpItem& other)
    : Platform::Cloneable<DailyRewardPopUpItem>(other), txtDayTitle(other.txtDayTitle),
      txtAmountTitle(other.txtAmountTitle), itemBackground(other.itemBackground),
      itemBackgroundLine1(other.itemBackgroundLine1), itemBackgroundLine2(other.itemBackgroundLine2),
      rewardIcon(other.rewardIcon), hiddenRewardIcon(other.hiddenRewardIcon),
      backgroundBright(other.backgroundBright), openRewardParticleSystem(other.openRewardParticleSystem),
      giveRewardParticleSystem(other.giveRewardParticleSystem) {}

// After the copy the handles are still those of the source card. A field left out here would keep
// the source's handle, and the clone would draw on the wrong card.
void DailyRewardPopUpItem::RemapReferences(const Platform::CloneMap& map) {
    txtDayTitle = map.Map(txtDayTitle);
    txtAmountTitle = map.Map(txtAmountTitle);
    itemBackground = map.Map(itemBackground);
    itemBackgroundLine1 = map.Map(itemBackgroundLine1);
    itemBackgroundLine2 = map.Map(itemBackgroundLine2);
    rewardIcon = map.Map(rewardIcon);
    hiddenRewardIcon = map.Map(hiddenRewardIcon);
    backgroundBright = map.Map(backgroundBright);
    openRewardParticleSystem = map.Map(openRewardParticleSystem);
    giveRewardParticleSystem = map.Map(giveRewardParticleSystem);
}

// The opened flag is tested first, so an empty reward marks a day to come only when opened is
// false.
void DailyRewardPopUpItem::SetUp(int day, bool opened, const std::string& reward, int amount) {
    day_ = day;
    rewardToGive = reward;
    amountToGive = amount;
    isClaimClicked = false;
    doubled = false;
    // The reveal ends with the bright background on, so a card that is set up again has to start
    // with it off.
    SetShown(backgroundBright.Get(), false);
    if (Platform::UIText* title = txtDayTitle.Get()) title->SetText(DayTitle() + " " + std::to_string(day));

    Platform::UIImage* icon = rewardIcon.Get();
    Platform::UIImage* gift = hiddenRewardIcon.Get();
    if (opened) {
        if (icon) {
            icon->SetSprite(RewardDraw::BigPicture(reward));
            icon->color = Dimmed;
        }
        SetShown(rewardIcon, true);
        SetShown(hiddenRewardIcon, false);
        ShowAmount();
        SetShown(txtAmountTitle, true);
        Colour(State::Past);
    } else {
        // Days divisible by the column count get the special gift: with 4 columns these would be
        // days 4, 8, 12 and 16.
        const bool special = day % GameManager::DAILY_REWARD_COLUMNS == 0;
        if (gift) gift->SetSprite(special ? "Sprites/img_gift_special" : "Sprites/img_gift_normal");
        SetShown(hiddenRewardIcon, true);
        SetShown(rewardIcon, false);
        SetShown(txtAmountTitle, false);
        if (!reward.empty()) {
            if (gift) gift->color = Plain;
            // Today's amount and picture are filled in while still hidden, so the reveal only has
            // to switch them on.
            ShowAmount();
            if (icon) {
                icon->SetSprite(RewardDraw::BigPicture(reward));
                icon->color = Plain;
            }
            Colour(State::Today);
        } else {
            if (gift) gift->color = Dimmed;
            Colour(State::Future);
        }
    }
}

// Repeats the state kept by the last Colour call, so no reward data is needed; before any SetUp
// that state is Future.
void DailyRewardPopUpItem::Recolour() {
    Colour(state_);
}

void DailyRewardPopUpItem::ShowAmount() {
    if (Platform::UIText* text = txtAmountTitle.Get()) text->SetText("x" + std::to_string(amountToGive));
}

// Both texts take the same colours in all three states; only the background and its two lines
// depend on the state.
void DailyRewardPopUpItem::Colour(State state) {
    state_ = state;
    if (Platform::UIText* title = txtDayTitle.Get())
        title->color =
            ThemeManagerController::Color(&Theme::dailyRewardPopupItemDayTextColor, Kit::Palette::Navy);
    if (Platform::UIText* text = txtAmountTitle.Get())
        text->color =
            ThemeManagerController::Color(&Theme::dailyRewardPopupItemAmountTextColor, Kit::Palette::Navy);
    switch (state) {
    case State::Past:
        Paint(itemBackground, &Theme::dailyRewardPopupItemOpenBackgroundColor, Kit::Palette::Shade);
        Paint(itemBackgroundLine1, &Theme::dailyRewardPopupItemOpenLine1Color, Kit::Palette::Shade);
        Paint(itemBackgroundLine2, &Theme::dailyRewardPopupItemOpenLine2Color, Kit::Palette::Shade);
        break;
    case State::Today:
        Paint(itemBackground, &Theme::dailyRewardPopupItemCurrentBackgroundColor, Kit::Palette::Green);
        Paint(itemBackgroundLine1, &Theme::dailyRewardPopupItemCurrentLine1Color, Kit::Palette::Shade);
        Paint(itemBackgroundLine2, &Theme::dailyRewardPopupItemCurrentLine2Color, Kit::Palette::Shade);
        break;
    case State::Future:
        Paint(itemBackground, &Theme::dailyRewardPopupItemCloseBackgroundColor,
              Kit::Palette::Teal.Faded(0.2f));
        Paint(itemBackgroundLine1, &Theme::dailyRewardPopupItemCloseLine1Color, Kit::Palette::Shade);
        Paint(itemBackgroundLine2, &Theme::dailyRewardPopupItemCloseLine2Color, Kit::Palette::Shade);
        break;
    }
}

void DailyRewardPopUpItem::OnOpenReward() {
    // Opening again must not leave the callbacks of an earlier reveal running beside the new ones.
    reveal_.Kill();
    PlayEffect(openRewardParticleSystem);
    Fireworks();
    // The callbacks keep a handle and look the card up when they fire, so a card destroyed in the
    // meantime is skipped.
    Platform::Handle<DailyRewardPopUpItem> self(this);
    reveal_ = Platform::Sequence::Create(*this);
    reveal_.InsertCallback(1.f, [self] {
        if (DailyRewardPopUpItem* item = self.Get()) {
            SetShown(item->hiddenRewardIcon, false);
            SetShown(item->rewardIcon, true);
            SetShown(item->txtAmountTitle, true);
        }
    });
    // Times count from the start of the sequence, so this comes 0.75 s after the gift has given
    // way to the picture.
    reveal_.InsertCallback(1.75f, [self] {
        if (DailyRewardPopUpItem* item = self.Get()) {
            PlayEffect(item->giveRewardParticleSystem);
            SetShown(item->backgroundBright.Get(), true);
            Fireworks();
        }
    });
}

void DailyRewardPopUpItem::OnClaimClicked() {
    if (isClaimClicked) return;
    if (!GameManager::Exists() || !GameManager::Instance()->HasRecords()) return;
    // Set only once the records are known to be there, so a tap made too early does not use up the
    // claim.
    isClaimClicked = true;
    // Without a picture the card itself serves as the start object.
    Platform::Object* start = rewardIcon ? &rewardIcon->GetObject() : &GetObject();
    GameManager::Instance()->OnAwardDailyReward(start, rewardToGive, amountToGive, 1.f, false);
}

// The amount has to be raised before the claim, which hands over amountToGive as it stands: 25
// becomes 50 and is claimed at once. If the claim stops for lack of records, the doubled amount
// stays for a later claim, and a second call cannot double it again.
void DailyRewardPopUpItem::OnDobuleReward() {
    if (isClaimClicked || doubled) return;
    doubled = true;
    amountToGive *= 2;
    ShowAmount();
    OnClaimClicked();
}

} // namespace Morvane::Zandrel
