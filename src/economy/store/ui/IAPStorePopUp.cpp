/*
 * Turns the store's active packs into buttons inside the scroll content and tears them down again.
 * SetupStorePopUp filters and sorts the packs, then BuildButton clones a template, fills it by
 * pack kind and records it in two lists: iAPPButtonUIs, which CleanStorePopUp uses for removal,
 * and painted_, which Recolour uses to repaint without a rebuild. Setup only appends to these
 * lists, so a cleanup comes before a second setup; the store's offer-over event runs the pair in
 * that order. Row colours come from the active theme or fixed fallbacks, and the text ink is then
 * picked by contrast.
 */
#include "economy/store/ui/IAPStorePopUp.h"

#include "economy/store/EconomyCommon.h"
#include "economy/store/Store.h"
#include "economy/store/ui/StoreColors.h"
#include "economy/store/ui/StoreUi.h"
#include "game/GameManager.h"
#include "game/ScreenHost.h"
#include "game/records/Player.h"
#include "game/records/Settings.h"
#include "platform/core/Guard.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "services/ads/MobileAdsManager.h"

#include <algorithm>
#include <exception>

namespace Morvane::Zandrel {

using Platform::Object;
using Platform::UIImage;
using Platform::UIText;

namespace {

void SetShown(Object* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class T> void SetShown(const Platform::Handle<T>& ref, bool shown) {
    if (T* target = ref.Get()) SetShown(&target->GetObject(), shown);
}
void SetText(const Platform::Handle<UIText>& ref, std::string_view text) {
    if (UIText* label = ref.Get()) label->SetText(text);
}
void SetColor(const Platform::Handle<UIImage>& ref, glm::vec4 color) {
    if (UIImage* image = ref.Get()) image->color = color;
}
void SetSprite(const Platform::Handle<UIImage>& ref, std::string sprite) {
    if (UIImage* image = ref.Get()) image->SetSprite(std::move(sprite));
}
// The member pointer names which theme colour to read; the fallback counts only while no theme is
// active.
glm::vec4 Themed(glm::vec4 StoreColors::*field, glm::vec4 fallback) {
    const std::optional<StoreColors> colors = StoreColors::Active();
    return colors ? *colors.*field : fallback;
}
// Scales the alpha the colour already has instead of replacing it: 0.5 with a factor of 0.75 gives
// 0.375.
glm::vec4 WithAlpha(glm::vec4 color, float alpha) {
    color.a *= alpha;
    return color;
}
constexpr glm::vec4 Navy{0.f, 42.f / 255.f, 55.f / 255.f, 1.f};
constexpr glm::vec4 Cream{1.f, 250.f / 255.f, 240.f / 255.f, 1.f};
constexpr glm::vec4 Gold{1.f, 201.f / 255.f, 60.f / 255.f, 1.f};

// Squaring the channels roughly undoes display gamma; the weights add up to 1, so white gives 1
// and black 0.
float Brightness(glm::vec4 c) {
    return 0.3f * c.r * c.r + 0.59f * c.g * c.g + 0.11f * c.b * c.b;
}

// Of the card's own two colours, the text takes the one that stands out more from the row's ground: navy
// on the light grounds (offers, the teal of no ads), cream on the dark one.
void Ink(IAPStoreButtonUI& button) {
    const UIImage* background = button.buttonBackground.Get();
    if (!background) return;
    const glm::vec4 navy = Themed(&StoreColors::text, Navy), cream = Themed(&StoreColors::card, Cream);
    // A see-through ground shows the card under it.
    const glm::vec4 c = background->color;
    // Blends by alpha: at 0.74, the ground counts for 74% and the cream card for 26%.
    const float ground = c.a * Brightness(c) + (1.f - c.a) * Brightness(cream);
    const auto contrast = [ground](glm::vec4 ink) {
        const float a = Brightness(ink);
        // The lighter value goes on top, so the ratio is at least 1, and 0.05 keeps the divisor
        // above zero. With the fallback colours, the normal row (brightness about 0.02) gives navy
        // about 1.0 and cream about 14.4, so cream wins; the offer row (about 0.57) gives navy
        // about 8.7 and cream about 1.6, so navy wins.
        return (std::max(a, ground) + 0.05f) / (std::min(a, ground) + 0.05f);
    };
    // A tie goes to cream.
    const bool light = contrast(navy) > contrast(cream);
    const glm::vec4 ink = light ? navy : cream;
    for (const auto* text : {&button.packTitleText, &button.coinsAmountText, &button.priceOldText})
        if (UIText* label = text->Get()) label->color = ink;
    // The bonus line stays distinct from the amount: softened navy on a light ground, gold on a
    // dark one.
    if (UIText* extra = button.coinsExtraAmountText.Get())
        extra->color = light ? WithAlpha(navy, 0.75f) : Themed(&StoreColors::gold, Gold);
    for (const auto& item : button.extraItems)
        if (item && item->itemAmountText) item->itemAmountText->color = ink;
}

std::string Bonus(const StorePack& pack, std::string_view key) {
    return StoreUi::Percent(pack.extraAmount) + " " + StoreUi::Text(key);
}

} // namespace

glm::vec4 IAPStorePopUp::RowColor(Row row) {
    switch (row) {
    case Row::NoAds:
        // The ground's own colour: a wash of it on the card is a tint no theme has.
        return StoreColors::Active() ? Themed(&StoreColors::ground, {}) : BUTTON_BACKGROUND_NOADS_COLOR;
    case Row::Offer:
        return Themed(&StoreColors::gold, BUTTON_BACKGROUND_OFFER_COLOR);
    case Row::Normal:
        break;
    }
    return Themed(&StoreColors::text, BUTTON_BACKGROUND_NORMAL_COLOR);
}

glm::vec4 IAPStorePopUp::GradientColor(bool offer) {
    if (offer) return Themed(&StoreColors::gold, GRADIENT_OFFER_COLOR);
    return StoreColors::Active() ? WithAlpha(Themed(&StoreColors::ground, {}), 0.75f) : GRADIENT_NORMAL_COLOR;
}

void IAPStorePopUp::OnEnable() {
    Subscribe();
}

void IAPStorePopUp::OnDisable() {
    offerOver_.Disconnect();
}

// Called on enable and again at each setup, so a store that did not exist yet on enable is still
// joined; the Connected check keeps one event from running the handler twice.
void IAPStorePopUp::Subscribe() {
    if (offerOver_.Connected()) return;
    if (Store* store = StoreUi::GameStore())
        offerOver_ = store->OnOfferOver.Connect([this] { onOfferOver(); });
}

void IAPStorePopUp::onOfferOver() {
    CleanStorePopUp();
    SetupStorePopUp();
}

void IAPStorePopUp::SetupStorePopUp() {
    try {
        Subscribe();
        Object* parent = iapButtonUIParent.Get();
        Store* store = StoreUi::GameStore();
        if (!parent || !store) return;
        // Empties the whole container, including children that neither list tracks. Templates
        // placed in it would be lost too.
        for (const auto& child : parent->Children())
            child->Destroy();
        std::vector<StorePack> packs = store->getActiveStoreItems();
        // The stable sort keeps the store's own order among packs of equal priority.
        std::ranges::stable_sort(
            packs, [](const StorePack& a, const StorePack& b) { return a.priority > b.priority; });
        float delay = 0.f;
        for (const StorePack& pack : packs) {
            // Skipped packs do not advance the delay, so they leave no gap in the animation.
            if (pack.wordPotDouble || pack.hiddenCoinsCapacity) continue;
            IAPStoreButtonUI* button = BuildButton(pack);
            if (!button) continue;
            Object& object = button->GetObject();
            // Each button starts at zero size and grows for as long as the step between starts, so
            // one finishes as the next begins: at 0.05 the third starts at 0.10 and ends at 0.15.
            object.localScale = glm::vec2(0.f);
            Platform::Tweens::Scale(object, 1.f, delayBetweenEleemnts).SetDelay(delay);
            delay += delayBetweenEleemnts;
        }
        if (Object* view = parent->Parent())
            if (auto* scroll = view->GetComponent<Platform::ScrollView>())
                scroll->SetVerticalNormalizedPosition(1.f);
    } catch (const std::exception& e) {
        // A failure ends the setup here, but buttons built before it stay in place.
        Economy::ReportException("StorePopUpSetup", e.what());
    }
}

IAPStoreButtonUI* IAPStorePopUp::BuildButton(const StorePack& pack) {
    const bool bundle = pack.isBundle;
    // Any bundle that does not hold exactly two items takes the four-item template; with three
    // items, the fourth place keeps the template's look.
    const Platform::Handle<IAPStoreButtonUI>& templ =
        !bundle ? singlePackTemplate
                : (pack.getItemsInPack().size() == 2 ? twoItemBundleTemplate : fourItemBundleTemplate);
    // Without a template the pack gets no button, and the caller moves on to the next one.
    if (!templ) return nullptr;
    Object& object = Object::Instantiate(templ->GetObject(), iapButtonUIParent.Get(), false);
    object.SetActive(true);
    auto* button = object.GetComponent<IAPStoreButtonUI>();
    // A copy keeps no click listeners: each button is bound to its own pack here.
    if (Platform::Button* control = button->button.Get())
        control->onClick.AddListener([self = Platform::Handle<IAPStoreButtonUI>(button)] {
            // The handle is resolved at click time, so a click arriving after the button is gone
            // does nothing.
            if (IAPStoreButtonUI* b = self.Get()) b->OnClicked();
        });
    SetText(button->packTitleText, StoreUi::Title(pack));
    SetText(button->priceText, StoreUi::Price(pack));
    button->SetProductId(pack.storeSKU);
    iAPPButtonUIs.emplace_back(button);
    // Every pack that is not a default one is treated as an offer.
    const bool offer = !pack.defaultPack;
    if (bundle)
        FillBundle(*button, pack, offer);
    else if (pack.noAds)
        FillNoAds(*button, offer);
    else
        FillCoins(*button, pack, offer);
    if (offer) FillOfferPanel(*button, pack);
    // A single no-ads pack keeps its own colour even when it is on offer; a bundle that includes
    // no ads is coloured as an offer or a normal row, matching the fill order above.
    const Row row = pack.noAds && !bundle ? Row::NoAds : (offer ? Row::Offer : Row::Normal);
    painted_.push_back({Platform::Handle<IAPStoreButtonUI>(button), row, bundle});
    Paint(painted_.back());
    return button;
}

void IAPStorePopUp::Paint(const Painted& painted) {
    IAPStoreButtonUI* button = painted.button.Get();
    if (!button) return;
    SetColor(button->buttonBackground, RowColor(painted.row));
    if (painted.bundle) SetColor(button->coinsGradientIcon, GradientColor(painted.row == Row::Offer));
    // Must come after the background is set, because the ink is chosen from the colour the image
    // has now.
    Ink(*button);
}

void IAPStorePopUp::Recolour() {
    // Rows whose button no longer exists are dropped first, so the list holds live buttons only.
    std::erase_if(painted_, [](const Painted& p) { return !p.button.Get(); });
    for (const Painted& painted : painted_)
        Paint(painted);
}

void IAPStorePopUp::FillOfferPanel(IAPStoreButtonUI& button, const StorePack& pack) {
    // Adds to the copy's current height to make room for the panel, so a second call on the same
    // button would add another 40.
    if (auto* layout = button.GetObject().GetComponent<Platform::LayoutElement>())
        layout->preferredHeight += 40.f;
    // An offer without bonus coins (no ads, a bundle) says nothing rather than "0% more".
    SetText(button.specialOfferBadgeText,
            pack.extraAmount > 0 ? Bonus(pack, "txt_more_title") : std::string());
    button.SetSaleText(StoreUi::Text("txt_sale_ending_in_title"));
    // From here the button's own Update writes the countdown; without a date it leaves the label
    // as it is.
    if (Store* store = StoreUi::GameStore()) button.SetSaleTimer(store->getExpirityDateBySKU(pack.storeSKU));
    SetShown(button.specialOfferPanel.Get(), true);
}

void IAPStorePopUp::FillBundle(IAPStoreButtonUI& button, const StorePack& pack, bool offer) {
    if (!offer) {
        // A bundle without bonus coins shows no "0% more" badge.
        const bool bonus = pack.extraAmount > 0;
        SetText(button.badgeText, bonus ? Bonus(pack, "txt_more_title") : std::string());
        SetShown(button.badgeIconBackground, bonus);
    }
    // On an offer the bonus is shown by the offer panel's badge text instead.
    if (offer) SetShown(button.badgeIconBackground, false);
    if (!offer) SetShown(button.specialOfferPanel.Get(), false);
    SetText(button.priceOldText, offer ? StoreUi::OldPrice(pack) : std::string());
    SetSprite(button.packIcon, "Sprites/img_coins_many_5");
    SetText(button.coinsAmountText, std::to_string(pack.hardCurrency));
    std::size_t k = 0;
    for (const auto& [key, amount] : pack.getItemsInPack()) {
        // The catch sits inside the loop and k advances after it, so a failing item is reported
        // and the next one still goes to its own place.
        try {
            Platform::Check(k < button.extraItems.size() && button.extraItems[k],
                            "more bundle items than places");
            IAPStoreButtonSmallItemUI& item = *button.extraItems[k];
            SetSprite(item.itemIcon, "Sprites/img_bundle_item_" + key);
            if (auto* icon = item.itemIcon.Get()) icon->GetObject().SetActive(true);
            SetText(item.itemAmountText, "x" + std::to_string(amount));
        } catch (const std::exception& e) {
            Economy::ReportException("iAPStorePopUpSetup", e.what());
        }
        ++k;
    }
}

void IAPStorePopUp::FillNoAds(IAPStoreButtonUI& button, bool offer) {
    SetSprite(button.packIcon, "Sprites/img_no_ads");
    // Hides the parent of the amount text, and with it everything else grouped under that parent.
    if (UIText* coins = button.coinsAmountText.Get()) SetShown(coins->GetObject().Parent(), false);
    SetShown(button.badgeIconBackground, false);
    SetShown(button.priceOldText, false);
    SetShown(button.coinsExtraAmountText, false);
    if (!offer) SetShown(button.specialOfferPanel.Get(), false);
}

void IAPStorePopUp::FillCoins(IAPStoreButtonUI& button, const StorePack& pack, bool offer) {
    // Sprite names count from one: pack number 0 uses img_coins_many_1.
    SetSprite(button.packIcon, "Sprites/img_coins_many_" + std::to_string(pack.getPackNumber() + 1));
    SetText(button.coinsAmountText, std::to_string(pack.hardCurrency));
    SetShown(button.priceOldText, false);
    if (pack.extraAmount >= 1)
        SetText(button.coinsExtraAmountText, Bonus(pack, "txt_free_title"));
    else
        SetShown(button.coinsExtraAmountText, false);
    // Offers return before the panel is hidden below; BuildButton fills and shows it afterwards.
    if (offer) {
        SetShown(button.badgeIconBackground, false);
        return;
    }
    const bool badge = pack.bestValueBadge || pack.mostPopularBadge;
    SetShown(button.badgeIconBackground, badge);
    // Best value wins when both flags are set.
    if (badge)
        SetText(button.badgeText, StoreUi::Text(pack.bestValueBadge ? "txt_store_badge_best_value_title"
                                                                    : "txt_store_badge_most_popular_title"));
    SetShown(button.specialOfferPanel.Get(), false);
}

void IAPStorePopUp::CleanStorePopUp() {
    try {
        for (const auto& ref : iAPPButtonUIs) {
            if (IAPStoreButtonUI* button = ref.Get()) {
                // Stops the grow-in tween before the object goes, since an offer can end while
                // buttons are still animating.
                Platform::Tweens::Kill(button->GetObject());
                button->GetObject().Destroy();
            }
        }
        iAPPButtonUIs.clear();
        painted_.clear();
    } catch (const std::exception& e) {
        Economy::ReportException("StoreCleanStore", e.what());
    }
}

Object* IAPStorePopUp::getTransformOfStorePackButton(const std::string& productId) const {
    Object* parent = iapButtonUIParent.Get();
    if (!parent) return nullptr;
    for (const auto& child : parent->Children()) {
        // During a rebuild, old buttons can still be listed while awaiting destruction; without
        // this check, one with the same SKU could be returned in place of its successor.
        if (child->DestroyPending()) continue;
        auto* button = child->GetComponent<IAPStoreButtonUI>();
        if (button && button->ProductId() == productId) {
            UIImage* icon = button->packIcon.Get();
            return icon ? &icon->GetObject() : nullptr;
        }
    }
    return nullptr;
}

void IAPStorePopUp::checkFreeHint() {
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasRecords()) return;
    const Player& player = game->PlayerInfo();
    const Settings& settings = game->GameSettings();
    // A balance equal to the price is enough to pay: at a price of 50, 50 coins stop here and 49
    // go on.
    if (player.HardCurrencyBalance() >= settings.hintPrice) return;
    if (player.VideoAdsPowerUpShownToday() >= settings.maxRewardedVideoAdsPowerUpDay) return;
    if (player.CurrentHints() > 0 || player.CurrentHintsBoard() > 0 || player.CurrentHintsWord() > 0) return;
    // Existence is tested first, so Instance() is not called without a manager.
    if (!MobileAdsManager::Exists() || !MobileAdsManager::Instance()->RewardAdReady()) return;
    if (ScreenHost* screens = ScreenHost::Running()) screens->OpenPopup(ScreenHost::freeHintPopUp, false);
}

} // namespace Morvane::Zandrel
