// The store as a player meets it: the coin pill opens it, each kind of pack pays out from its button, a
// remote offer counts down beside the balance and ends while the store is open, and a triggered one-time
// offer shows itself, pays and closes when its time is up.
#include "economy/store/ui/IAPStoreButtonUI.h"
#include "economy/store/ui/IAPStoreSpecialOfferPopup.h"
#include "economy/ui/EconomyUiFixture.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "platform/ui/UIText.h"
#include "scenes/Kit.h"

#include <cstdlib>
#include <filesystem>

namespace Morvane::Zandrel {
namespace {

using Testing::EconomyUiFixture;

std::string Date(Platform::UtcTime t) {
    return Utilities::ConvertDateToString(t, false, 0);
}

class StoreUiTest : public EconomyUiFixture {
protected:
    Platform::Object& CoinPill() { return *Controller().HardCurrencyBalanceText()->GetObject().Parent(); }
    IAPStorePopUp& StorePopup() { return *PopupObject("store").GetComponentInChildren<IAPStorePopUp>(true); }
    void OpenStore() { OpenAndSettle(*CoinPill().Find("StoreButton"), "store"); }
    std::vector<IAPStoreButtonUI*> Rows() {
        std::vector<IAPStoreButtonUI*> rows;
        for (const auto& child : StorePopup().iapButtonUIParent->Children())
            if (!child->DestroyPending())
                if (auto* row = child->GetComponent<IAPStoreButtonUI>()) rows.push_back(row);
        return rows;
    }
    IAPStoreButtonUI& Row(const std::string& sku) {
        for (IAPStoreButtonUI* row : Rows())
            if (row->ProductId() == sku) return *row;
        throw std::runtime_error("no row " + sku);
    }
    void Buy(const std::string& sku) { TapOn(Row(sku).button->GetObject()); }
    static std::string TextOf(const Platform::Handle<Platform::UIText>& text) { return text->Text(); }
    Platform::Object& SalePanel() { return *CoinPill().Find("SalePanel"); }
};

TEST_F(StoreUiTest, ThePillOpensTheStoreWithThePacksOnSaleByPriorityAndNoPotPacks) {
    OpenStore();
    std::vector<std::string> skus;
    for (IAPStoreButtonUI* row : Rows())
        skus.push_back(row->ProductId());
    EXPECT_EQ(skus,
              (std::vector<std::string>{"zandrel_remove_ads_5_1", "zandrel_bundle_offer_6_1",
                                        "zandrel_bundle_offer_7_1", "zandrel_package_of_coins_0_1",
                                        "zandrel_package_of_coins_1_1", "zandrel_package_of_coins_2_1",
                                        "zandrel_package_of_coins_3_1", "zandrel_package_of_coins_4_1"}));
    // Grown in one after another, every row at full size once the cascade is over.
    for (IAPStoreButtonUI* row : Rows())
        EXPECT_FLOAT_EQ(row->GetObject().localScale.x, 1.f) << row->ProductId();
    IAPStoreButtonUI& popular = Row("zandrel_package_of_coins_2_1");
    EXPECT_EQ(TextOf(popular.coinsAmountText), "3500");
    EXPECT_EQ(TextOf(popular.priceText), "4.99");
    EXPECT_EQ(TextOf(popular.coinsExtraAmountText), "25% free");
    EXPECT_TRUE(popular.badgeIconBackground->GetObject().ActiveInHierarchy());
    EXPECT_EQ(TextOf(popular.badgeText), "Most popular");
    EXPECT_EQ(TextOf(Row("zandrel_package_of_coins_4_1").badgeText), "Best value");
    EXPECT_FALSE(Row("zandrel_package_of_coins_0_1").coinsExtraAmountText->GetObject().ActiveSelf());
    EXPECT_EQ(Row("zandrel_package_of_coins_0_1").packIcon->Sprite(), "Sprites/img_coins_many_1");
    IAPStoreButtonUI& bundle = Row("zandrel_bundle_offer_6_1");
    ASSERT_EQ(bundle.extraItems.size(), 4u);
    EXPECT_EQ(bundle.extraItems[0]->itemIcon->Sprite(), "Sprites/img_bundle_item_noAds");
    EXPECT_EQ(bundle.extraItems[3]->itemIcon->Sprite(), "Sprites/img_bundle_item_hintWord");
    EXPECT_EQ(TextOf(bundle.extraItems[1]->itemAmountText), "x3");
    EXPECT_FALSE(Row("zandrel_remove_ads_5_1").coinsAmountText->GetObject().Parent()->ActiveSelf());
}

TEST_F(StoreUiTest, EachKindOfPackPaysExactlyWhatItHoldsFromItsButton) {
    Player& player = PlayerRecord();
    player.SetHardCurrencyBalance(40);
    OpenStore();
    const int hints = player.CurrentHints(), board = player.CurrentHintsBoard(),
              word = player.CurrentHintsWord();

    Buy("zandrel_package_of_coins_1_1");
    EXPECT_EQ(player.HardCurrencyBalance(), 40 + 1300);
    EXPECT_EQ(player.NumOfPurchases(), 1);
    EXPECT_TRUE(player.StaticAds());

    Buy("zandrel_bundle_offer_7_1");
    EXPECT_EQ(player.HardCurrencyBalance(), 40 + 1300 + 5000);
    EXPECT_EQ(player.CurrentHints(), hints + 10);
    EXPECT_EQ(player.CurrentHintsBoard(), board + 10);
    EXPECT_EQ(player.CurrentHintsWord(), word + 10);
    EXPECT_TRUE(player.StaticAds());

    Buy("zandrel_remove_ads_5_1");
    EXPECT_EQ(player.HardCurrencyBalance(), 40 + 1300 + 5000);
    EXPECT_FALSE(player.StaticAds());
    EXPECT_FALSE(player.BannerAds());
    EXPECT_EQ(player.NumOfPurchases(), 3);

    // The coins fly from the pack's icon to the pill, whose count ends at the balance.
    Wait(3.0);
    EXPECT_EQ(Controller().HardCurrencyBalanceText()->Text(), std::to_string(40 + 1300 + 5000));
    // A SKU that is not on sale pays nothing.
    GameStore().buyStoreItem("zandrel_package_of_coins_1_2");
    EXPECT_EQ(player.HardCurrencyBalance(), 40 + 1300 + 5000);
}

TEST_F(StoreUiTest, ARemoteOfferCountsDownBesideTheBalanceAndEndsWhileTheStoreIsOpen) {
    OpenStore();
    EXPECT_FALSE(SalePanel().ActiveSelf());
    const int coins = PlayerRecord().HardCurrencyBalance();
    GameStore().updateValuesFromServer({{"store_storeScheduled", "0_2;2_2"},
                                        {"store_saleStartDate", Date(Now() - std::chrono::minutes(1))},
                                        {"store_saleExpirityDate", Date(Now() + std::chrono::seconds(125))}});
    Frames(2);
    ASSERT_TRUE(SalePanel().ActiveSelf());
    const std::string first = SalePanel().GetComponentInChildren<Platform::UIText>()->Text();
    EXPECT_TRUE(first == "00:02:04" || first == "00:02:05") << first;

    // Opened again, the store shows the offer's packs in orange with their countdown.
    Controller().HidePopup("store", true);
    OpenStore();
    IAPStoreButtonUI& offer = Row("zandrel_package_of_coins_0_2");
    EXPECT_EQ(offer.buttonBackground->color, IAPStorePopUp::BUTTON_BACKGROUND_OFFER_COLOR);
    EXPECT_TRUE(offer.specialOfferPanel->ActiveSelf());
    EXPECT_EQ(TextOf(offer.specialOfferBadgeText), "50% more");
    EXPECT_NE(TextOf(offer.specialOfferText).find("Offer ends in 00:0"), std::string::npos);
    EXPECT_EQ(Row("zandrel_package_of_coins_2_2").priceOldText->GetObject().ActiveSelf(), false);
    EXPECT_EQ(Row("zandrel_package_of_coins_1_1").ProductId(), "zandrel_package_of_coins_1_1");

    // The end passes with the store open: the list turns back to the default packs, the panel goes.
    JumpClock(std::chrono::seconds(130));
    Frames(3);
    EXPECT_FALSE(SalePanel().ActiveSelf());
    EXPECT_TRUE(PopupShown("store"));
    EXPECT_THROW(Row("zandrel_package_of_coins_0_2"), std::runtime_error);
    EXPECT_EQ(Row("zandrel_package_of_coins_0_1").buttonBackground->color,
              IAPStorePopUp::BUTTON_BACKGROUND_NORMAL_COLOR);
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance(), coins);
}

TEST_F(StoreUiTest, ATriggeredOneTimeOfferShowsPaysAndClosesWhenItsTimeIsUp) {
    sessions = 3;
    Player& player = PlayerRecord();
    player.SetHardCurrencyBalance(20);
    player.SetNumOfBoardsPlayed(30);
    GameStore().checkSingleItemOfferTriggers();
    ASSERT_TRUE(StepUntil([&] { return PopupShown("specialoffer"); }, 30));
    Wait(0.6);
    auto& offer = *PopupObject("specialoffer").GetComponentInChildren<IAPStoreSpecialOfferPopup>(true);
    EXPECT_EQ(offer.ProductId(), "zandrel_bundle_offer_6_2");
    EXPECT_EQ(offer.coinsAmountField->Text(), "1500");
    EXPECT_EQ(offer.badgeText->Text(), "Worth 3000");
    EXPECT_EQ(offer.priceText->Text(), "3.99");
    EXPECT_EQ(offer.priceOldText->Text(), "5.985");
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(offer.extraItems[k]->GetObject().ActiveInHierarchy()) << k;
    EXPECT_EQ(offer.packTimerTitle->Text(), "Offer ends in\n00:59:59");
    EXPECT_TRUE(SalePanel().ActiveSelf());

    TapOn(offer.button->GetObject());
    EXPECT_EQ(player.HardCurrencyBalance(), 20 + 1500);
    EXPECT_FALSE(player.StaticAds());

    JumpClock(std::chrono::minutes(61));
    ASSERT_TRUE(StepUntil([&] { return !PopupShown("specialoffer"); }, 10));
    EXPECT_FALSE(offer.SaleTimer().has_value());
    EXPECT_FALSE(GameStore().isSingleItemOfferRunning());
    // Gone from sale: its button pays nothing any more.
    offer.OnClicked();
    EXPECT_EQ(player.HardCurrencyBalance(), 20 + 1500);
}

// Every control of the store's popups is large enough to press; with ZANDREL_SHOTS set each popup is
// written there as a picture to look at.
TEST_F(StoreUiTest, EveryStorePopupShowsWithPressableControls) {
    auto shot = [&](const std::string& name) {
        const char* folder = std::getenv("ZANDREL_SHOTS");
        if (!folder) return;
        ASSERT_TRUE(runner_->Screenshot(std::filesystem::path(folder) / (name + ".png")).Ok());
    };
    auto pressable = [&](const char* id) {
        for (Platform::Button* button : PopupObject(id).GetComponentsInChildren<Platform::Button>()) {
            const auto corners = button->GetObject().WorldCorners();
            const glm::vec2 size = corners[2] - corners[0];
            EXPECT_GE(std::min(size.x, size.y), Kit::MinTouch - 0.5f) << button->GetObject().Path();
        }
    };
    GameStore().updateValuesFromServer({{"store_storeScheduled", "0_2;2_2"},
                                        {"store_saleStartDate", Date(Now() - std::chrono::minutes(1))},
                                        {"store_saleExpirityDate", Date(Now() + std::chrono::hours(2))}});
    OpenStore();
    pressable("store");
    shot("store_offer");
    Controller().HidePopup("store", true);
    sessions = 3;
    PlayerRecord().SetHardCurrencyBalance(20);
    PlayerRecord().SetNumOfBoardsPlayed(30);
    GameStore().checkSingleItemOfferTriggers();
    ASSERT_TRUE(StepUntil([&] { return PopupShown("specialoffer"); }, 30));
    Wait(1.0);
    pressable("specialoffer");
    shot("specialoffer");
}

} // namespace
} // namespace Morvane::Zandrel
