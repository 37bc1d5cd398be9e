// The store as a player meets it: the coin pill opens it, each kind of pack pays out from its button and
// is still there after a restart, a remote offer counts down beside the balance and ends while the store
// is open, a malformed one leaves the default store, and a triggered one-time offer shows itself, comes
// back at the next start, pays and closes when its time is up.
#include "economy/pots/BoardHiddenCoinPotPopUpInAppButton.h"
#include "economy/pots/WordPotPopUpInAppButton.h"
#include "economy/store/ui/IAPStoreButtonUI.h"
#include "economy/store/ui/IAPStoreSpecialOfferPopup.h"
#include "economy/ui/EconomyUiFixture.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "platform/scene/Geometry.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "scenes/Kit.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace Morvane::Zandrel {
namespace {

using Testing::EconomyUiFixture;

std::string Date(Platform::UtcTime t) {
    return Utilities::ConvertDateToString(t, false, 0);
}

const std::vector<std::string> DefaultRows = {"zandrel_remove_ads_5_1",       "zandrel_bundle_offer_6_1",
                                              "zandrel_bundle_offer_7_1",     "zandrel_package_of_coins_0_1",
                                              "zandrel_package_of_coins_1_1", "zandrel_package_of_coins_2_1",
                                              "zandrel_package_of_coins_3_1", "zandrel_package_of_coins_4_1"};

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
    std::vector<std::string> RowSkus() {
        std::vector<std::string> skus;
        for (IAPStoreButtonUI* row : Rows())
            skus.push_back(row->ProductId());
        return skus;
    }
    IAPStoreButtonUI& Row(const std::string& sku) {
        for (IAPStoreButtonUI* row : Rows())
            if (row->ProductId() == sku) return *row;
        throw std::runtime_error("no row " + sku);
    }
    // A tap on the pack's price, after the last purchase has let go of the buy controls.
    void Buy(const std::string& sku) {
        Wait(StoreUi::PurchaseHoldSeconds);
        TapOn(Row(sku).button->GetObject());
    }
    static std::string TextOf(const Platform::Handle<Platform::UIText>& text) { return text->Text(); }
    Platform::Object& SalePanel() { return *CoinPill().Find("SalePanel"); }
    std::string SaleCountdown() { return SalePanel().GetComponentInChildren<Platform::UIText>()->Text(); }
    IAPStoreSpecialOfferPopup& SpecialOffer() {
        return *PopupObject("specialoffer").GetComponentInChildren<IAPStoreSpecialOfferPopup>(true);
    }

    UIScreenGame& Game() { return ScreenOf<UIScreenGame>("game"); }
    BoardWordPotButton& WordPot() { return *Game().wordPotButton->GetComponent<BoardWordPotButton>(); }
    BoardHiddenCoinPotButton& CoinPot() {
        return *Game().hiddenCoinPotButton->GetComponent<BoardHiddenCoinPotButton>();
    }
    // A level of the first pack on the game screen: the pots show and take their packs from the store.
    void PlayFirstLevel(std::size_t index = 0) {
        ShowAndSettle("main");
        Gm().StartLevel(PackAt(0).GetLevels().at(index).LevelID(), false, -1);
        ShowAndSettle("game");
        Wait(1.0);
    }
    void OpenPopup(const char* id) {
        Controller().ShowPopup(id, false);
        ASSERT_TRUE(StepUntil([&] { return PopupShown(id); }, 30)) << id;
        Wait(1.0);
    }
};

TEST_F(StoreUiTest, ThePillOpensTheStoreWithThePacksOnSaleByPriorityAndNoPotPacks) {
    OpenStore();
    EXPECT_EQ(RowSkus(), DefaultRows);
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
    // Titles in the player's language; a bundle without bonus coins has no "0% more" badge.
    EXPECT_EQ(TextOf(Row("zandrel_remove_ads_5_1").packTitleText), "No ads");
    EXPECT_EQ(TextOf(popular.packTitleText), "Coins");
    EXPECT_FALSE(bundle.badgeIconBackground->GetObject().ActiveSelf());
    EXPECT_EQ(TextOf(bundle.badgeText), "");
}

// The pill reads as one button: its coin and its amount open the store as its plus does.
TEST_F(StoreUiTest, ATapOnThePillsCoinOrAmountOpensTheStore) {
    for (const char* part : {"Icon", "Text"}) {
        SCOPED_TRACE(part);
        OpenAndSettle(*CoinPill().Find(part), "store");
        Controller().HidePopup("store", true);
        Frames(2);
    }
}

// Choosing a pack grants it at once: no payment is taken.
TEST_F(StoreUiTest, EachKindOfPackPaysExactlyWhatItHoldsFromItsButtonAndIsStillThereAfterARestart) {
    Player& player = PlayerRecord();
    player.SetHardCurrencyBalance(40);
    const int hints = player.CurrentHints(), board = player.CurrentHintsBoard(),
              word = player.CurrentHintsWord();
    PlayFirstLevel();
    OpenStore();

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

    // The coins fly from the pack's icon to the pill, whose count ends at the balance.
    Wait(3.0);
    EXPECT_EQ(Controller().HardCurrencyBalanceText()->Text(), std::to_string(40 + 1300 + 5000));
    // A SKU that is not on sale pays nothing.
    GameStore().buyStoreItem("zandrel_package_of_coins_1_2");
    EXPECT_EQ(player.HardCurrencyBalance(), 40 + 1300 + 5000);
    Controller().HidePopup("store", true);

    // The two pots' packs, from their popups.
    OpenPopup("pot");
    TapOn(WordPot().wordPotPopupInAppButton[0]->GetObject());
    EXPECT_EQ(player.WordPotMultiplier(), 2);
    Controller().HidePopup("pot", true);
    OpenPopup("hiddencoins");
    TapOn(*CoinPot().hiddenCoinPopupInAppButton[0]->GetObject().Find("BuyButton"));
    EXPECT_EQ(Gm().GetHiddenCoinsPotCapacity(), 510);
    Controller().HidePopup("hiddencoins", true);
    EXPECT_EQ(player.NumOfPurchases(), 5);

    Restart();
    Player& again = PlayerRecord();
    EXPECT_EQ(again.HardCurrencyBalance(), 40 + 1300 + 5000);
    EXPECT_EQ(again.CurrentHints(), hints + 10);
    EXPECT_EQ(again.CurrentHintsBoard(), board + 10);
    EXPECT_EQ(again.CurrentHintsWord(), word + 10);
    EXPECT_FALSE(again.StaticAds());
    EXPECT_FALSE(again.BannerAds());
    EXPECT_EQ(again.WordPotMultiplier(), 2);
    EXPECT_EQ(Gm().GetHiddenCoinsPotCapacity(), 510);
    EXPECT_EQ(again.NumOfPurchases(), 5);
    EXPECT_EQ(Controller().HardCurrencyBalanceText()->Text(), std::to_string(40 + 1300 + 5000));
    // What was bought for good is not offered again; the bigger capacity pack still is.
    PlayFirstLevel();
    EXPECT_FALSE(WordPot().wordPotPopupInAppButton[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(WordPot().wordPotPopupInAppPanel->ActiveSelf());
    EXPECT_FALSE(CoinPot().hiddenCoinPopupInAppButton[0]->GetObject().ActiveSelf());
    EXPECT_TRUE(CoinPot().hiddenCoinPopupInAppButton[1]->GetObject().ActiveSelf());
    EXPECT_EQ(CoinPot().hiddenCoinPotBalanceText->Text(), "0/510");
}

// The stand-in store grants within the tap, so nothing but the buy controls themselves stands between
// a double tap and a second purchase. Each kind of buy control takes the second tap of a double tap
// (0.1 s apart) as nothing; a tap once the purchase has let go buys again.
TEST_F(StoreUiTest, ADoubleTapOnAnyBuyControlIsOnePurchase) {
    Player& player = PlayerRecord();
    player.SetHardCurrencyBalance(99);
    PlayFirstLevel();
    const auto doubleTap = [&](Platform::Object& control) {
        const glm::vec2 at = Centre(control);
        runner_->Tap(at);
        Wait(0.08);
        runner_->Tap(at);
        Frames(1);
    };
    struct Case {
        const char* control;
        std::function<Platform::Object&()> open;
        const char* popup;
        int coins;
    };
    const Case cases[] = {
        {"coin pack row",
         [&]() -> Platform::Object& {
             OpenStore();
             return Row("zandrel_package_of_coins_0_1").button->GetObject();
         },
         "store", 500},
        {"no-ads row",
         [&]() -> Platform::Object& {
             OpenStore();
             return Row("zandrel_remove_ads_5_1").button->GetObject();
         },
         "store", 0},
        {"one-time offer",
         [&]() -> Platform::Object& {
             DeliverRemote({{"store_singleItemActive", "zandrel_package_of_coins_1_2"},
                            {"store_singleItemTriggerID", "remote"},
                            {"store_singleItemExpirityDate", Date(Now() + std::chrono::hours(1))}});
             EXPECT_TRUE(StepUntil([&] { return PopupShown("specialoffer"); }, 60));
             Wait(0.6);
             return SpecialOffer().button->GetObject();
         },
         "specialoffer", -1},
        {"word pot row",
         [&]() -> Platform::Object& {
             OpenPopup("pot");
             return WordPot().wordPotPopupInAppButton[0]->GetObject();
         },
         "pot", 0},
        {"hidden coins row",
         [&]() -> Platform::Object& {
             OpenPopup("hiddencoins");
             return *CoinPot().hiddenCoinPopupInAppButton[0]->GetObject().Find("BuyButton");
         },
         "hiddencoins", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Platform::Object& control = c.open();
        const int purchases = player.NumOfPurchases(), balance = player.HardCurrencyBalance();
        doubleTap(control);
        EXPECT_EQ(player.NumOfPurchases(), purchases + 1);
        if (c.coins >= 0) {
            EXPECT_EQ(player.HardCurrencyBalance(), balance + c.coins);
        }
        const int once = player.HardCurrencyBalance();
        if (c.coins > 0) {
            Wait(StoreUi::PurchaseHoldSeconds);
            TapOn(control);
            EXPECT_EQ(player.NumOfPurchases(), purchases + 2);
            EXPECT_EQ(player.HardCurrencyBalance(), once + c.coins);
        }
        Controller().HidePopup(c.popup, true);
        Wait(StoreUi::PurchaseHoldSeconds);
    }
}

TEST_F(StoreUiTest, ARemoteOfferCountsDownBesideTheBalanceAndEndsWhileTheStoreIsOpen) {
    OpenStore();
    EXPECT_FALSE(SalePanel().ActiveSelf());
    const int coins = PlayerRecord().HardCurrencyBalance();
    DeliverRemote({{"store_storeScheduled", "0_2;2_2"},
                   {"store_saleStartDate", Date(Now() - std::chrono::minutes(1))},
                   {"store_saleExpirityDate", Date(Now() + std::chrono::seconds(125))}});
    Frames(2);
    ASSERT_TRUE(SalePanel().ActiveSelf());
    const std::string first = SaleCountdown();
    EXPECT_TRUE(first == "00:02:04" || first == "00:02:05") << first;
    Wait(3.0);
    const std::string later = SaleCountdown();
    EXPECT_TRUE(later == "00:02:01" || later == "00:02:02") << later;

    // Opened again, the store shows the offer's packs in the offer colour with their countdown.
    Controller().HidePopup("store", true);
    OpenStore();
    IAPStoreButtonUI& offer = Row("zandrel_package_of_coins_0_2");
    using Look = IAPStorePopUp::Row;
    EXPECT_EQ(offer.buttonBackground->color, IAPStorePopUp::RowColor(Look::Offer));
    EXPECT_NE(IAPStorePopUp::RowColor(Look::Offer), IAPStorePopUp::RowColor(Look::Normal));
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
    EXPECT_EQ(RowSkus(), DefaultRows);
    EXPECT_EQ(Row("zandrel_package_of_coins_0_1").buttonBackground->color,
              IAPStorePopUp::RowColor(Look::Normal));
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance(), coins);
}

// A timed offer that ends before an already scheduled sale starts leaves nothing on sale: the countdown
// beside the balance goes instead of standing still at its last second.
TEST_F(StoreUiTest, TheSaleCountdownGoesWhenATimedOfferEndsBeforeTheScheduledSaleStarts) {
    const Platform::RemoteConfig::Values values = {
        {"store_storeScheduled", "0_2"},
        {"store_saleStartDate", Date(Now() + std::chrono::hours(1))},
        {"store_saleExpirityDate", Date(Now() + std::chrono::hours(2))},
        {"store_timedOffers", "1;2_2"}};
    DeliverRemote(values);
    JumpClock(std::chrono::seconds(2));
    DeliverRemote(values); // the next delivery finds the timed offer started
    Frames(2);
    ASSERT_TRUE(GameStore().isTimedOfferRunning());
    ASSERT_TRUE(SalePanel().ActiveSelf());

    JumpClock(std::chrono::seconds(60));
    Frames(3);
    EXPECT_FALSE(GameStore().isOfferRunning());
    EXPECT_FALSE(SalePanel().ActiveSelf()) << SaleCountdown();
}

TEST_F(StoreUiTest, MalformedRemoteOffersLeaveTheDefaultStore) {
    const std::pair<const char*, const char*> offers[] = {
        {"store_storeActive", "0_2;7"}, {"store_storeActive", ";"}, {"store_storeScheduled", "0"}};
    for (const auto& [key, value] : offers) {
        SCOPED_TRACE(value);
        DeliverRemote({{"store_saleStartDate", Date(Now() - std::chrono::minutes(1))},
                       {"store_saleExpirityDate", Date(Now() + std::chrono::hours(1))},
                       {key, value}});
        Frames(2);
        EXPECT_FALSE(GameStore().isOfferRunning());
        EXPECT_FALSE(SalePanel().ActiveSelf());
        OpenStore();
        EXPECT_EQ(RowSkus(), DefaultRows);
        Controller().HidePopup("store", true);
        Frames(2);
    }
    EXPECT_GE(CountLogged("StoreCheckOffers"), 3);
}

TEST_F(StoreUiTest, ATriggeredOneTimeOfferComesBackAtTheNextStartPaysAndCloses) {
    // The starter offer wants a third game start, few coins, more than 25 boards and no purchase.
    Restart();
    Restart();
    Player& player = PlayerRecord();
    ASSERT_EQ(player.NumOfSession(), 3);
    player.SetHardCurrencyBalance(20);
    player.SetNumOfBoardsPlayed(30);
    EXPECT_FALSE(PopupShown("specialoffer"));

    // The look at the triggers that the screens make at their quiet moments.
    GameStore().checkSingleItemOfferTriggers();
    ASSERT_TRUE(StepUntil([&] { return PopupShown("specialoffer"); }, 30));
    const int balance = player.HardCurrencyBalance();
    EXPECT_TRUE(GameStore().isSingleItemOfferRunning());
    EXPECT_TRUE(SalePanel().ActiveSelf());
    Controller().HidePopup("specialoffer", true);

    // Next start: the running offer is announced again and counts down where it stopped.
    JumpClock(std::chrono::minutes(10));
    Restart();
    ASSERT_TRUE(StepUntil([&] { return PopupShown("specialoffer"); }, 60));
    Wait(0.6);
    IAPStoreSpecialOfferPopup& offer = SpecialOffer();
    EXPECT_EQ(offer.ProductId(), "zandrel_bundle_offer_6_2");
    EXPECT_EQ(offer.coinsAmountField->Text(), "1500");
    EXPECT_EQ(offer.badgeText->Text(), "Worth 3000");
    EXPECT_EQ(offer.priceText->Text(), "3.99");
    EXPECT_EQ(offer.priceOldText->Text(), "5.99");
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(offer.extraItems[k]->GetObject().ActiveInHierarchy()) << k;
    EXPECT_EQ(offer.packTimerTitle->Text().rfind("Offer ends in\n00:49:", 0), 0u)
        << offer.packTimerTitle->Text();
    ASSERT_TRUE(SalePanel().ActiveSelf());
    // The default packs stay on sale beside it.
    Controller().HidePopup("specialoffer", true);
    OpenStore();
    EXPECT_EQ(Rows().size(), DefaultRows.size() + 1);
    EXPECT_TRUE(Row("zandrel_bundle_offer_6_2").specialOfferPanel->ActiveSelf());
    // The row on sale holds its old price, apart from the price and the countdown.
    {
        const IAPStoreButtonUI& sale = Row("zandrel_bundle_offer_6_2");
        const auto box = [](const Platform::Object& o) {
            const auto c = o.WorldCorners();
            return Platform::RectF{c[0], c[2]};
        };
        const Platform::RectF row = box(sale.GetObject()), old = box(sale.priceOldText->GetObject());
        EXPECT_TRUE(row.Contains(old.min) && row.Contains(old.max)) << "the old price stands out of its row";
        EXPECT_FALSE(old.Overlaps(box(sale.button->GetObject())));
        EXPECT_FALSE(old.Overlaps(box(*sale.specialOfferPanel)));
    }
    Controller().HidePopup("store", true);
    OpenPopup("specialoffer");

    TapOn(SpecialOffer().button->GetObject());
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance(), balance + 1500);
    EXPECT_FALSE(PlayerRecord().StaticAds());

    JumpClock(std::chrono::minutes(51));
    ASSERT_TRUE(StepUntil([&] { return !PopupShown("specialoffer"); }, 10));
    EXPECT_FALSE(SpecialOffer().SaleTimer().has_value());
    EXPECT_FALSE(GameStore().isSingleItemOfferRunning());
    EXPECT_FALSE(SalePanel().ActiveSelf());
    // Gone from sale: its button pays nothing any more, once the purchase no longer holds the controls.
    Wait(StoreUi::PurchaseHoldSeconds);
    SpecialOffer().OnClicked();
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance(), balance + 1500);
}

// A one-time offer of a pack without coins or stated value shows neither a "0" coins line nor "Worth 0",
// and its store row no "0% more"; a pack with coins and a value shows both. The old price has the
// decimals of the price (1.99 at 50 % off reads 2.99, not 2.985). It shows as many items as the pack
// holds, none left over from an earlier offer of the same run.
TEST_F(StoreUiTest, AOneTimeOfferShowsOnlyTheCoinsValueBonusAndItemsItHas) {
    struct Case {
        const char* sku;
        bool coinsAndWorth;
        const char* bonus;
        const char* oldPrice;
        int items;
    };
    for (const Case& c : {Case{"zandrel_remove_ads_5_2", false, "", "2.99", 1},
                          Case{"zandrel_bundle_offer_6_2", true, "", "5.99", 4},
                          Case{"zandrel_package_of_coins_1_2", true, "60% more", "2.99", 0},
                          Case{"zandrel_remove_ads_5_2", false, "", "2.99", 1}}) {
        SCOPED_TRACE(c.sku);
        DeliverRemote({{"store_singleItemActive", c.sku},
                       {"store_singleItemTriggerID", "remote"},
                       {"store_singleItemExpirityDate", Date(Now() + std::chrono::hours(1))}});
        ASSERT_TRUE(StepUntil([&] { return PopupShown("specialoffer"); }, 60));
        Wait(0.6);
        IAPStoreSpecialOfferPopup& offer = SpecialOffer();
        EXPECT_EQ(offer.ProductId(), c.sku);
        EXPECT_EQ(offer.coinsAmountField->GetObject().ActiveInHierarchy(), c.coinsAndWorth);
        EXPECT_EQ(offer.coinsIcon->GetObject().ActiveInHierarchy(), c.coinsAndWorth);
        EXPECT_EQ(offer.badgeText->GetObject().ActiveInHierarchy(), c.coinsAndWorth);
        EXPECT_EQ(offer.priceOldText->Text(), c.oldPrice);
        EXPECT_EQ(std::ranges::count_if(offer.extraItems,
                                        [](const auto& item) {
                                            return item->itemIcon->GetObject().ActiveInHierarchy() &&
                                                   !item->itemAmountText->Text().empty();
                                        }),
                  c.items);
        Controller().HidePopup("specialoffer", true);
        OpenStore();
        EXPECT_EQ(TextOf(Row(c.sku).specialOfferBadgeText), c.bonus);
        Controller().HidePopup("store", true);
        Frames(2);
    }
}

// Every control of the economy's popups is large enough to press; with ZANDREL_SHOTS set the game screen
// and each popup are written there as pictures to look at.
TEST_F(StoreUiTest, EveryEconomyPopupShowsWithPressableControls) {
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
    PlayerRecord().SetCurrentHints(2);
    PlayerRecord().SetCurrentHintsBoard(0);
    PlayerRecord().SetCurrentHintsWord(0);
    PlayerRecord().SetHiddenCoinsPotAmount(7);
    // The power-up prices hold when the screen sets its buttons up; the pots take their packs when they
    // first show, so the coin offer (which takes the pot packs off sale) comes after.
    DeliverRemote({{"store_storePowerUpScheduled", "75;90;150"},
                   {"store_salePowerUpsStartDate", Date(Now() - std::chrono::minutes(1))},
                   {"store_salePowerUpsExpirityDate", Date(Now() + std::chrono::hours(2))}});
    PlayFirstLevel(4);
    DeliverRemote({{"store_storeScheduled", "0_2;2_2"},
                   {"store_saleStartDate", Date(Now() - std::chrono::minutes(1))},
                   {"store_saleExpirityDate", Date(Now() + std::chrono::hours(2))}});
    Frames(2);
    shot("game_economy");
    for (const char* id : {"pot", "hiddencoins"}) {
        OpenPopup(id);
        pressable(id);
        shot(std::string("popup_") + id);
        Controller().HidePopup(id, true);
    }
    OpenStore();
    pressable("store");
    shot("store_offer");
    Controller().HidePopup("store", true);
    DeliverRemote({{"store_singleItemActive", "zandrel_bundle_offer_6_2"},
                   {"store_singleItemTriggerID", "remote"},
                   {"store_singleItemExpirityDate", Date(Now() + std::chrono::hours(1))}});
    ASSERT_TRUE(StepUntil([&] { return PopupShown("specialoffer"); }, 30));
    Wait(1.0);
    pressable("specialoffer");
    shot("specialoffer");
}

} // namespace
} // namespace Morvane::Zandrel
