/*
 * Drives a Store through its saved record, remote values, triggers and a virtual clock, and checks
 * what is on sale, until when and at what price. A typical case opens a store with NewStore, calls
 * setStore, delivers values with updateValuesFromServer, moves time with Jump and then calls
 * resetStore, which evaluates the offers against the new time. State passes from one store to the
 * next through sto.dat, which some cases damage before opening a store. Failures show up as lines
 * in the fake analytics, counted with Reports.
 */
#include "economy/store/Store.h"

#include "economy/EconomyFixture.h"
#include "game/Utilities.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Morvane::Zandrel::Testing {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// Keeps the order in which the store lists its packs, so the comparisons below check order as well
// as content.
std::vector<std::string> ActiveSkus(Store& store) {
    std::vector<std::string> skus;
    for (const StorePack& pack : store.getActiveStoreItems())
        skus.push_back(pack.storeSKU);
    return skus;
}

// Gives the text form in which the tests deliver dates as remote values. Start() falls on a whole
// second, so the dates built from it come back unchanged.
std::string DateText(Platform::UtcTime date) {
    return Utilities::ConvertDateToString(date);
}

// What a store without offers sells. The last three, packs 8 to 10, are not part of
// getDefaultStore's text, and they disappear from sale while a coin offer runs.
const std::vector<std::string> DefaultSkus = {
    "zandrel_package_of_coins_0_1",   "zandrel_package_of_coins_1_1",   "zandrel_package_of_coins_2_1",
    "zandrel_package_of_coins_3_1",   "zandrel_package_of_coins_4_1",   "zandrel_remove_ads_5_1",
    "zandrel_bundle_offer_6_1",       "zandrel_bundle_offer_7_1",       "zandrel_word_pot_multiplier_8_1",
    "zandrel_coins_pot_capacity_9_1", "zandrel_coins_pot_capacity_10_1"};

class StoreTest : public EconomyFixture {};

TEST_F(StoreTest, ANewRecordIsWrittenWithDefaultsMinimumDatesAndBareFalse) {
    auto store = NewStore();
    const std::string min = "\"00010101000000\"";
    // The comparison covers the whole text, so key order, spacing and the unquoted False are part
    // of the format. The doubled braces are fmt's escape for single ones, and {0} repeats the
    // minimum date.
    EXPECT_EQ(
        SaveText("sto.dat"),
        fmt::format("{{\"storeActive\":\"default\",\"storeScheduled\":\"default\",\"storeStartDate\":{0},"
                    "\"storeExpirityDate\":{0},\"storeTimedOfferScheduled\":\"default\","
                    "\"storeTimedOfferStartDate\":{0},\"storeTimedOfferExpirityDate\":{0},"
                    "\"storePowerUpActive\":\"default\",\"storePowerUpScheduled\":\"default\","
                    "\"storePowerUpStartDate\":{0},\"storePowerUpExpirityDate\":{0},"
                    "\"storePowerUpTimedOfferScheduled\":\"default\",\"storePowerUpTimedOfferStartDate\":{0},"
                    "\"storePowerUpTimedOfferExpirityDate\":{0},\"singleItemActive\":\"default\","
                    "\"singleItemTriggerID\":\"default\",\"singleItemExpirityDate\":{0},"
                    "\"timedOffer\":False,\"timedOfferPowerUp\":False}}",
                    min));
    // These counts come from the shipped assets and change when a pack or a trigger is added
    // there.
    EXPECT_EQ(store->IAPPacks().size(), 19u);
    EXPECT_EQ(store->SingleItemOfferTriggers().size(), 4u);
}

TEST_F(StoreTest, AnyStateReadsBackAndFlagsAreLenient) {
    StoreRecord record;
    // The semicolon, quotes and backslash show that the writer escapes what the reader would
    // otherwise take for the end of the value.
    record.storeActive = "0_2;say \"hi\"\\";
    record.storeExpirityDate = Utilities::MaxDate();
    record.singleItemTriggerID = "";
    record.timedOffer = true;
    ASSERT_TRUE(Platform::WriteFileAtomic(SaveFile("sto.dat"), record.ToText()).Ok());
    StoreRecord expected = record;
    expected.singleItemTriggerID = "default";
    EXPECT_EQ(NewStore()->Record(), expected);

    // Written bare as well as quoted: the file is hand-edited text, not strict JSON.
    const std::pair<std::string, bool> flags[] = {{"True", true},    {"true", true},   {"\"TRUE\"", true},
                                                  {"\"yes\"", true}, {"\"\"", false},  {"False", false},
                                                  {"yes", true},     {"TRUE", true},   {"FALSE", false},
                                                  {"false", false},  {"fAlSe", false}, {"anything", true}};
    for (const auto& [text, value] : flags) {
        std::string file = record.ToText();
        // 17 is the length of "timedOffer":True with its quotes. The quote before the colon keeps
        // the search from stopping at timedOfferPowerUp. A new flag text is put in its place, so
        // the rest of the record stays readable.
        file.replace(file.find("\"timedOffer\":True"), 17, "\"timedOffer\":" + text);
        ASSERT_TRUE(Platform::WriteFileAtomic(SaveFile("sto.dat"), file).Ok());
        EXPECT_EQ(NewStore()->Record().timedOffer, value) << text;
    }
}

TEST_F(StoreTest, AnUnreadableFileIsReplacedByANewRecordAndRunningOffersAreGone) {
    StoreRecord running;
    running.storeActive = "0_2";
    running.storeExpirityDate = Start() + std::chrono::hours{1};
    const std::string good = running.ToText();
    // Each text is a running offer's record with one kind of damage, so a reader that kept the
    // readable fields would bring back storeActive 0_2 and fail the comparison with a blank
    // record.
    const std::string cases[] = {
        [&] {
            auto t = good;
            // 16 characters are the 14 digits and two quotes of the first minimum date; the
            // replacement has 12 digits, two short of a full date.
            t.replace(t.find("\"00010101000000\""), 16, "\"000101010000\"");
            return t;
        }(),
        [&] {
            auto t = good;
            // Removes a whole key with its value and comma, 27 characters, so the text stays well
            // formed and just the missing field is wrong.
            t.replace(t.find("\"storeScheduled\":\"default\","), 27, "");
            return t;
        }(),
        [&] {
            auto t = good;
            // Puts a bare number where a text is expected. The first "default" belongs to
            // storeScheduled, as storeActive holds 0_2 here.
            t.replace(t.find("\"default\""), 9, "7");
            return t;
        }(),
        good.substr(0, good.size() / 2),
        "",
    };
    for (const std::string& text : cases) {
        ASSERT_TRUE(Platform::WriteFileAtomic(SaveFile("sto.dat"), text).Ok());
        // Clears the reports of the previous round; the count of exactly one below depends on it.
        record_->Take();
        auto store = NewStore();
        EXPECT_EQ(store->Record(), StoreRecord{}) << text;
        EXPECT_EQ(Reports("Error:StoreOldBinary:Error"), 1) << text;
        // The blank record must also reach the disk, or the next start would meet the same damage
        // again.
        EXPECT_EQ(SaveText("sto.dat"), StoreRecord{}.ToText());
    }
}

TEST_F(StoreTest, AFileThatCanBeNeitherReadNorDeletedEndsInANewRecordInMemory) {
    // A non-empty folder under the save file's name makes reading, deleting and writing fail
    // alike, so the store has nothing but its in-memory record to work with.
    MakeUndeletable(SaveFile("sto.dat"));
    auto store = NewStore();
    EXPECT_EQ(store->Record(), StoreRecord{});
    EXPECT_GE(Reports("Exception:StoreLoad"), 1);
    // Saving is tried once and then given up, with one report; the check comes before setStore so
    // that it covers opening the store alone.
    EXPECT_EQ(Reports("Exception:StoreSave"), 1);
    store->setStore();
    EXPECT_EQ(ActiveSkus(*store), DefaultSkus);
}

TEST_F(StoreTest, ADamagedFileThatCannotBeReplacedIsReadOnceAndTheStoreStillWorks) {
    ASSERT_TRUE(Platform::WriteFileAtomic(SaveFile("sto.dat"), "{\"storeActive\":").Ok());
    // The flag depends on the file system and on privileges, so the test skips where it cannot be
    // set. The fixture clears it again in TearDown, before the base class cleans up.
    if (!MakeImmutable(SaveFile("sto.dat"))) GTEST_SKIP() << "no immutable files here";
    auto store = NewStore();
    EXPECT_EQ(store->Record(), StoreRecord{});
    // Here the file can be read but not parsed or replaced. Exactly one report proves that the
    // store does not go back to the same file after failing to write a new one.
    EXPECT_EQ(Reports("Error:StoreOldBinary:Error"), 1);
    EXPECT_EQ(Reports("Exception:StoreSave"), 1);
    store->setStore();
    EXPECT_EQ(ActiveSkus(*store), DefaultSkus);
}

TEST_F(StoreTest, PackTextsItemsAndPrices) {
    StorePack pack;
    // The numbers are the last two underscore-separated parts, whatever stands before them: this
    // SKU gives "12_3", pack 12 and version 3. Too few parts or a part that is not a number throws
    // std::invalid_argument.
    pack.storeSKU = "any_prefix_package_of_coins_12_3";
    EXPECT_EQ(pack.getPackAndVersionNumbers(), "12_3");
    EXPECT_EQ(pack.getPackNumber(), 12);
    EXPECT_EQ(pack.getVersionNumber(), 3);
    pack.storeSKU = "nounderscore";
    EXPECT_THROW(pack.getPackAndVersionNumbers(), std::invalid_argument);
    pack.storeSKU = "pack_x_1";
    EXPECT_THROW(pack.getPackNumber(), std::invalid_argument);

    StorePack bundle;
    bundle.noAds = true;
    bundle.hintAmount = 5;
    // Contents are listed as name and amount, with the no-ads flag counted as 1. Amounts left at
    // zero are absent, so an untouched pack has an empty list.
    EXPECT_EQ(bundle.getItemsInPack(), (std::vector<std::pair<std::string, int>>{{"noAds", 1}, {"hint", 5}}));
    EXPECT_TRUE(StorePack{}.getItemsInPack().empty());

    struct Row {
        std::string type;
        bool noAds;
        int coins;
        bool isAds;
    };
    // A nonconsumable pack counts as an ads pack even without the noAds flag. A consumable one
    // needs the flag and no coins: with 100 coins it is not an ads pack, with 0 it is.
    for (const Row& row : {Row{"nonconsumable", false, 0, true}, Row{"consumable", true, 100, false},
                           Row{"consumable", true, 0, true}, Row{"consumable", false, 0, false}}) {
        StorePack p;
        p.type = row.type;
        p.noAds = row.noAds;
        p.hardCurrency = row.coins;
        EXPECT_EQ(p.isAds(), row.isAds) << row.type << row.noAds << row.coins;
    }

    StorePack priced;
    priced.price = "1.99";
    priced.setItemReady(true);
    EXPECT_FLOAT_EQ(priced.localizedPrice, 1.99f);
    EXPECT_TRUE(priced.active);
    priced.price = "1,99";
    // A decimal comma is refused rather than read as 1. The pack also stays active after the
    // failed setItemReady(false), so the flag does not change when the price cannot be read.
    EXPECT_THROW(priced.setItemReady(false), std::invalid_argument);
    EXPECT_TRUE(priced.active);
}

TEST_F(StoreTest, StartedStoreSellsTheDefaultPacksAndCompletesOffersWithThem) {
    auto store = NewStore();
    EXPECT_EQ(store->getDefaultStore(), "0_1;1_1;2_1;3_1;4_1;5_1;6_1;7_1");
    store->setStore();
    EXPECT_EQ(ActiveSkus(*store), DefaultSkus);
    // An offer naming pack 2 keeps the other pack numbers' default entries, each once.
    store->updateValuesFromServer({{"store_storeScheduled", "2_2"}});
    // The offer's own entry comes first, then the default entries whose pack number it does not
    // name. 2_1 is dropped because 2_2 already covers pack 2, which leaves eight entries, as in
    // the default text.
    EXPECT_EQ(store->Record().storeScheduled, "2_2;0_1;1_1;3_1;4_1;5_1;6_1;7_1");
}

// A catalog whose families use distinct pack numbers, so every kind can be named by an offer.
const char* KindsCatalog = R"({"Info":[
 {"storeSKU":"z_package_of_coins_0_1","defaultPack":true,"type":"consumable","price":"0.99","hardCurrency":500},
 {"storeSKU":"z_package_of_coins_0_2","type":"consumable","price":"0.99","hardCurrency":750},
 {"storeSKU":"z_remove_ads_5_1","defaultPack":true,"type":"nonconsumable","price":"2.99","noAds":true},
 {"storeSKU":"z_remove_ads_5_2","type":"nonconsumable","price":"1.99","noAds":true},
 {"storeSKU":"z_bundle_offer_6_1","defaultPack":true,"type":"consumable","price":"5.99","hardCurrency":1500,"hintAmount":3},
 {"storeSKU":"z_bundle_offer_6_2","type":"consumable","price":"3.99","hardCurrency":1500,"hintAmount":5},
 {"storeSKU":"z_word_pot_multiplier_0_1","defaultPack":true,"type":"nonconsumable","price":"1.99","wordPotDouble":true,"extraAmount":2},
 {"storeSKU":"z_coins_pot_capacity_0_1","defaultPack":true,"type":"nonconsumable","price":"1.99","hiddenCoinsCapacity":true,"extraAmount":500},
 {"storeSKU":"z_coins_pot_capacity_1_2","type":"nonconsumable","price":"0.99","hiddenCoinsCapacity":true,"extraAmount":900}
]})";

TEST_F(StoreTest, EveryKindOfPackIsAddressedAndPutOnSale) {
    PutAsset("ConfigFiles/StorePacks", KindsCatalog);
    auto store = NewStore();
    store->setStore();
    EXPECT_EQ(ActiveSkus(*store),
              (std::vector<std::string>{"z_package_of_coins_0_1", "z_remove_ads_5_1", "z_bundle_offer_6_1",
                                        "z_word_pot_multiplier_0_1", "z_coins_pot_capacity_0_1"}));
    // The catalogue has one extraAmount field for both pot kinds; the pack's flag decides where it
    // goes. Here 2 becomes the word pot multiplier and 500 the hidden coins capacity.
    ASSERT_TRUE(store->GrantFor("z_word_pot_multiplier_0_1"));
    EXPECT_EQ(store->GrantFor("z_word_pot_multiplier_0_1")->wordPotMultiplier, 2);
    EXPECT_EQ(store->GrantFor("z_coins_pot_capacity_0_1")->hiddenCoinsCapacity, 500);

    // Coins, no-ads and bundle packs by their entries; the pots' packs are off sale during a coin offer.
    store->updateValuesFromServer({{"store_timedOffers", "30;0_2;5_2;6_2"}});
    // An offer begins once its start lies before now, and a timed offer starts at its delivery, so
    // one second has to pass.
    Jump(1);
    store->resetStore();
    EXPECT_EQ(ActiveSkus(*store),
              (std::vector<std::string>{"z_package_of_coins_0_2", "z_remove_ads_5_2", "z_bundle_offer_6_2"}));
    const auto bundle = store->GrantFor("z_bundle_offer_6_2");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->hardCurrency, 1500);
    EXPECT_EQ(bundle->hintAmount, 5);
    // 0_2 has taken the place of 0_1, and a pack off sale yields no grant even though the
    // catalogue still lists it.
    EXPECT_FALSE(store->GrantFor("z_package_of_coins_0_1"));

    // A pot pack outside the default assortment goes on sale as a single-item offer, by its whole SKU.
    const std::string end = DateText(Now() + std::chrono::minutes{10});
    store->updateValuesFromServer({{"store_singleItemActive", "z_coins_pot_capacity_1_2"},
                                   {"store_singleItemTriggerID", "remote"},
                                   {"store_singleItemExpirityDate", end}});
    EXPECT_EQ(store->GrantFor("z_coins_pot_capacity_1_2")->hiddenCoinsCapacity, 900);
}

// A SKU listed twice in the catalogue pays both of its packs, in catalogue order.
TEST_F(StoreTest, EveryPackOnSaleUnderTheChosenSkuIsPaid) {
    // The SKUs carry no pack or version numbers, yet setStore puts them on sale through
    // defaultPack. z_once stands between the two equal ones, so the result must pick by SKU and
    // not take neighbours.
    PutAsset("ConfigFiles/StorePacks", R"({"Info":[
 {"storeSKU":"z_twice","defaultPack":true,"type":"consumable","price":"0.99","hardCurrency":500},
 {"storeSKU":"z_once","defaultPack":true,"type":"consumable","price":"0.99","hardCurrency":100},
 {"storeSKU":"z_twice","defaultPack":true,"type":"consumable","price":"0.99","hardCurrency":700,"hintAmount":2}
]})");
    auto store = NewStore();
    store->setStore();
    const auto grants = store->GrantsFor("z_twice");
    // Fatal on a wrong count, because the following lines index both grants.
    ASSERT_EQ(grants.size(), 2u);
    EXPECT_EQ(grants[0].hardCurrency, 500);
    EXPECT_EQ(grants[1].hardCurrency, 700);
    EXPECT_EQ(grants[1].hintAmount, 2);
    EXPECT_TRUE(store->GrantsFor("z_none").empty());
}

TEST_F(StoreTest, ANormalOfferWaitsForItsStartRunsAndEnds) {
    auto store = NewStore();
    store->setStore();
    int setups = 0;
    auto connection = store->OnOfferSetup.Connect([&] { ++setups; });
    // The sale runs from one to three hours after Start(). Delivered ahead of time, it must leave
    // the default packs on sale.
    store->updateValuesFromServer({{"store_storeScheduled", "0_2;1_2"},
                                   {"store_saleStartDate", DateText(Now() + std::chrono::hours{1})},
                                   {"store_saleExpirityDate", DateText(Now() + std::chrono::hours{3})}});
    EXPECT_EQ(ActiveSkus(*store), DefaultSkus);
    Jump(3600);
    store->resetStore(); // a start equal to now has not started
    EXPECT_EQ(setups, 0);
    Jump(1);
    store->resetStore();
    // The setup signal marks the moment the sale begins, not the delivery: still 0 at exactly one
    // hour, 1 a second later.
    EXPECT_EQ(setups, 1);
    EXPECT_TRUE(store->isOfferRunning());
    // The order is not that of the offer text: 0_2 and 1_2 are named first but are listed after
    // 4_1. Packs 0_1 and 1_1 are replaced, and packs 8 to 10 are off sale.
    EXPECT_EQ(ActiveSkus(*store),
              (std::vector<std::string>{"zandrel_package_of_coins_2_1", "zandrel_package_of_coins_3_1",
                                        "zandrel_package_of_coins_4_1", "zandrel_package_of_coins_0_2",
                                        "zandrel_package_of_coins_1_2", "zandrel_remove_ads_5_1",
                                        "zandrel_bundle_offer_6_1", "zandrel_bundle_offer_7_1"}));
    EXPECT_EQ(store->getCloserOfferExpirityDate(), Start() + std::chrono::hours{3});
    // Two hours after the start plus one second is one second past the end, so the evaluation
    // takes the sale down and sets its end back to the minimum date.
    Jump(2 * 3600);
    store->resetStore();
    EXPECT_FALSE(store->isOfferRunning());
    EXPECT_EQ(ActiveSkus(*store), DefaultSkus);
    EXPECT_EQ(store->Record().storeExpirityDate, Utilities::MinDate());
}

// Plays a timed offer against a normal one that is already due. The timed offer holds the normal
// one back from its delivery until its end, and the same evaluation that ends it puts the normal
// one on sale.
TEST_F(StoreTest, ARemoteTimedOfferStartsCountsDownEndsAndReleasesTheNormalOffer) {
    {
        auto store = NewStore();
        store->setStore();
        store->updateValuesFromServer({{"store_storeScheduled", "1_2"},
                                       {"store_saleStartDate", DateText(Now() - std::chrono::hours{1})},
                                       {"store_saleExpirityDate", DateText(Now() + std::chrono::hours{5})},
                                       {"store_timedOffers", "30;0_2;4_2"}});
        // The timed offer's start is now, which has not passed: nothing of either offer yet.
        EXPECT_TRUE(store->isTimedOfferRunning());
        EXPECT_EQ(ActiveSkus(*store), DefaultSkus);
    }
    Jump(60);
    // The first store is gone at the end of its block, so what this one knows of the offers comes
    // from sto.dat.
    auto store = NewStore(); // a restart keeps both offers
    store->setStore();
    const std::vector<std::string> timed = {"zandrel_package_of_coins_1_1", "zandrel_package_of_coins_2_1",
                                            "zandrel_package_of_coins_3_1", "zandrel_package_of_coins_0_2",
                                            "zandrel_package_of_coins_4_2", "zandrel_remove_ads_5_1",
                                            "zandrel_bundle_offer_6_1",     "zandrel_bundle_offer_7_1"};
    EXPECT_EQ(ActiveSkus(*store), timed);
    // The end is counted from the delivery, not from the restart a minute later, so closing the
    // game does not prolong an offer.
    const auto end = Start() + std::chrono::minutes{30};
    EXPECT_EQ(store->getCloserOfferExpirityDate(), end);
    EXPECT_EQ(store->getExpirityDateBySKU("zandrel_package_of_coins_0_2"), end);
    EXPECT_EQ(end - Now(), std::chrono::minutes{29}); // what the countdown shows

    store->updateValuesFromServer({{"store_timedOffers", "90;3_2"}}); // a set timed offer is never replaced
    EXPECT_EQ(ActiveSkus(*store), timed);

    Jump(29 * 60);
    // Start and end treat equality differently: a start equal to now has not begun, while an end
    // equal to now is over. At 30 minutes sharp the offer is therefore gone.
    store->resetStore(); // the end equals now: ended
    EXPECT_FALSE(store->isTimedOfferRunning());
    EXPECT_EQ(store->Record().storeTimedOfferScheduled, "default");
    // The normal offer now applies: 1_2 replaces 1_1, and pack 0 is back at its default version.
    EXPECT_EQ(ActiveSkus(*store),
              (std::vector<std::string>{"zandrel_package_of_coins_0_1", "zandrel_package_of_coins_2_1",
                                        "zandrel_package_of_coins_3_1", "zandrel_package_of_coins_4_1",
                                        "zandrel_package_of_coins_1_2", "zandrel_remove_ads_5_1",
                                        "zandrel_bundle_offer_6_1", "zandrel_bundle_offer_7_1"}));
}

TEST_F(StoreTest, ATimedOfferWithoutANormalOfferShowsItsOwnEnd) {
    auto store = NewStore();
    store->setStore();
    store->updateValuesFromServer({{"store_timedOffers", "30;0_2"}});
    Jump(60);
    store->resetStore();
    ASSERT_TRUE(store->isTimedOfferRunning());
    // Guards the case itself: with no normal sale the stored normal end is the minimum date, which
    // must not be taken for the end of the timed offer's pack.
    ASSERT_EQ(store->Record().storeExpirityDate, Utilities::MinDate());
    EXPECT_EQ(store->getExpirityDateBySKU("zandrel_package_of_coins_0_2"),
              Start() + std::chrono::minutes{30});
}

// A normal end that has passed while a timed offer held the normal offer back stays stored; the timed
// offer's packs still count down to the timed end.
TEST_F(StoreTest, ATimedOfferShowsItsOwnEndOnceTheNormalEndHasPassed) {
    struct Row {
        const char* what;
        int normalEndMinutes; // from the start, when the delivery comes
        int waitMinutes;      // from the start, when the store popup asks
    };
    // In the first row the sale ended an hour before the delivery. In the second it ends at minute
    // 10 and the popup asks at minute 11. In both the answer must be the timed end, minute 30.
    for (const Row& row : {Row{"a finished sale still in the remote values", -60, 1},
                           Row{"a sale that ends while the timed offer runs", 10, 11}}) {
        // Both rows start from scratch: without the removal the second store would load the first
        // row's offers, and the clock has been moved by the jump below.
        std::filesystem::remove(SaveFile("sto.dat"));
        Platform::Clock::Instance().SetVirtualUtc(Start());
        auto store = NewStore();
        store->setStore();
        store->updateValuesFromServer(
            {{"store_storeScheduled", "1_2"},
             {"store_saleStartDate", DateText(Start() - std::chrono::hours{2})},
             {"store_saleExpirityDate", DateText(Start() + std::chrono::minutes{row.normalEndMinutes})},
             {"store_timedOffers", "30;0_2"}});
        Jump(60LL * row.waitMinutes);
        store->resetStore();
        ASSERT_TRUE(store->isTimedOfferRunning()) << row.what;
        EXPECT_EQ(store->getExpirityDateBySKU("zandrel_package_of_coins_0_2"),
                  Start() + std::chrono::minutes{30})
            << row.what;
    }
}

TEST_F(StoreTest, ATriggeredSpecialOfferIsAnnouncedOncePerRunAndEnds) {
    // The context reads the counters through a function, so a store sees their values at the time
    // of the check.
    counters_ = {100, 30, 3, 0, 0, 0, 0, 0}; // only "starter" qualifies
    const std::string sku = "zandrel_bundle_offer_6_2";
    {
        auto store = NewStore();
        store->setStore();
        int announced = 0;
        auto c = store->OnSpecialOfferSetup.Connect([&] { ++announced; });
        store->checkSingleItemOfferTriggers();
        EXPECT_EQ(announced, 1);
        EXPECT_TRUE(store->isSingleItemOfferRunning());
        ASSERT_NE(store->getSingleItemStorePack(), nullptr);
        EXPECT_EQ(store->getSingleItemStorePack()->storeSKU, sku);
        EXPECT_EQ(store->getExpirityDateBySKU(sku), Start() + std::chrono::minutes{60});
        // The trigger still qualifies here, but it has fired in this run, so there is no second
        // announcement.
        store->checkSingleItemOfferTriggers();
        EXPECT_EQ(announced, 1);
        // The default packs stay on sale beside it, also after a re-evaluation.
        store->resetStore();
        auto skus = ActiveSkus(*store);
        // Unlike a coin offer, the special offer adds its pack to the default ones and removes
        // none: 11 packs become 12, and the pot capacity pack can still be granted.
        EXPECT_EQ(skus.size(), DefaultSkus.size() + 1);
        EXPECT_NE(std::find(skus.begin(), skus.end(), sku), skus.end());
        ASSERT_TRUE(store->GrantFor("zandrel_coins_pot_capacity_10_1"));
        EXPECT_EQ(store->GrantFor("zandrel_coins_pot_capacity_10_1")->hiddenCoinsCapacity, 1500);
    }
    Jump(10 * 60);
    auto store = NewStore(); // next run: announced again at the start and at the first look
    int announced = 0;
    // Connected before setStore, since that call makes the first of the two announcements for the
    // offer loaded from the file. The first check makes the second, and the next check stays
    // silent.
    auto c = store->OnSpecialOfferSetup.Connect([&] { ++announced; });
    store->setStore();
    store->checkSingleItemOfferTriggers();
    store->checkSingleItemOfferTriggers();
    EXPECT_EQ(announced, 2);

    // Ten minutes passed before the restart and fifty now, which lands exactly on the 60-minute
    // end; that already counts as over.
    Jump(50 * 60);
    store->checkSingleItemOfferTriggers(); // "starter" already fired in this run: nothing new starts
    store->resetStore();                   // the countdown's re-evaluation at the end
    EXPECT_FALSE(store->isSingleItemOfferRunning());
    EXPECT_EQ(ActiveSkus(*store), DefaultSkus);
    EXPECT_EQ(store->Record().singleItemTriggerID, "");
    EXPECT_NE(SaveText("sto.dat").find("\"singleItemTriggerID\":\"default\""), std::string::npos);
}

TEST_F(StoreTest, ConditionChains) {
    struct Row {
        std::string chain;
        int value;
        bool holds;
    };
    // The conditions of a chain must hold together, and both bounds are exclusive: 15 lies between
    // 10 and 20, but 10 and 20 themselves fail. A comparison without a number does not hold, "-"
    // sets no condition, and empty parts after the last semicolon are skipped.
    for (const Row& r :
         {Row{"higherthan_10;lowerthan_20", 15, true}, Row{"higherthan_10;lowerthan_20", 10, false},
          Row{"higherthan_10;lowerthan_20", 20, false}, Row{"EqualsTo_3", 3, true}, Row{"", 0, true},
          Row{"lowerthan", 0, false}, Row{"-", 5, true}, Row{"lowerthan_5;;", 4, true}})
        EXPECT_EQ(Store::checkSingleItemOfferTriggerCondition(r.chain, r.value), r.holds)
            << r.chain << r.value;
    // A number that cannot be read throws instead of counting as a failed condition, so the caller
    // has to be ready for it.
    EXPECT_THROW(Store::checkSingleItemOfferTriggerCondition("lowerthan_x", 1), std::invalid_argument);
}

TEST_F(StoreTest, ATriggerWithAMissingPackOrBadLengthStartsNothing) {
    // With "-" in all the conditions the trigger qualifies whatever the counters say, so the check
    // gets as far as looking for the pack, which this catalogue does not have.
    PutAsset("ConfigFiles/SingleItemOfferTriggers", R"({"Info":[
      {"triggerID":"gone","hardCurrencyBalance":"-","numOfSession":"-","numOfBoardsPlayed":"-","numOfPacksUnlocked":"-",
       "numOfPowerUpsUsed":"-","staticAdsWatched":"-","videoAdsWatched":"-","numOfPurchases":"-",
       "packSKU":"no_such_pack_0_1","minutesOfOffer":"60"}]})");
    auto store = NewStore();
    store->setStore();
    const std::string before = SaveText("sto.dat");
    store->checkSingleItemOfferTriggers();
    EXPECT_EQ(Reports("Exception:StoreSingleItemOffersTrigger"), 1);
    EXPECT_FALSE(store->isSingleItemOfferRunning());
    // The failure leaves the saved record as it was; a half-started offer without a pack must not
    // reach the file.
    EXPECT_EQ(SaveText("sto.dat"), before);
    store->checkSingleItemOfferTriggers(); // not tried again in this run
    // The count stays at one, so a trigger is marked as tried even when starting its offer fails.
    // Otherwise each later check would report it again.
    EXPECT_EQ(Reports("Exception:StoreSingleItemOffersTrigger"), 1);
}

TEST_F(StoreTest, MalformedOfferTextsEndInTheDefaultStore) {
    const auto later = DateText(Start() + std::chrono::hours{2});
    struct Row {
        Values values;
        std::string report;
    };
    // The broken parts are an entry without a version, an empty entry between two good ones, a
    // timed offer whose pack lacks its version, and a timed offer with no pack. One bad entry
    // discards the whole offer: the valid 0_2 does not go on sale either.
    const Row rows[] = {
        {{{"store_storeActive", "0_2;bad"}, {"store_saleExpirityDate", later}}, "Exception:StoreCheckOffers"},
        {{{"store_storeActive", "0_2;;1_2"}, {"store_saleExpirityDate", later}},
         "Exception:StoreCheckOffers"},
        {{{"store_timedOffers", "30;7"}}, "Exception:StoreCheckTimedOffers"},
        {{{"store_timedOffers", "30;"}}, "Exception:StoreCheckTimedOffers"},
    };
    for (const Row& row : rows) {
        std::filesystem::remove(SaveFile("sto.dat"));
        record_->Take();
        auto store = NewStore();
        store->setStore();
        store->updateValuesFromServer(row.values);
        // The timed rows need this second: before it their offer has not begun, and the store
        // would show the default packs for that reason alone.
        Jump(1);
        store->resetStore();
        EXPECT_GE(Reports(row.report), 1) << row.report;
        EXPECT_EQ(ActiveSkus(*store), DefaultSkus) << row.report;
        EXPECT_FALSE(store->isOfferRunning());
    }
}

TEST_F(StoreTest, AnUnreadableRemoteValueStopsTheDeliveryAtItsKey) {
    auto store = NewStore();
    store->setStore();
    const std::string file = SaveText("sto.dat");
    // Pairs are applied in the order given. The key before the bad one has taken effect, the key
    // after it has not, so the schedule changes while the end stays at the minimum date. The bad
    // values are a date in another notation and a length that is not a number.
    for (const Values& values : {Values{{"store_storeScheduled", "0_2"},
                                        {"store_saleStartDate", "2026-03-02 10:00:00"},
                                        {"store_saleExpirityDate", "20990101000000"}},
                                 Values{{"store_storeScheduled", "0_2"},
                                        {"store_timedOffers", "soon;1_2"},
                                        {"store_saleExpirityDate", "20990101000000"}}}) {
        // The exception reaches the caller, which has to expect a delivery applied in part.
        EXPECT_THROW(store->updateValuesFromServer(values), std::invalid_argument);
        EXPECT_EQ(store->Record().storeScheduled, "0_2;1_1;2_1;3_1;4_1;5_1;6_1;7_1");
        EXPECT_EQ(store->Record().storeExpirityDate, Utilities::MinDate());
        EXPECT_EQ(SaveText("sto.dat"), file); // the final re-evaluation did not run
    }
    // The broken timed offer has no end: the next check ends it.
    Jump(1);
    store->resetStore();
    EXPECT_FALSE(store->isTimedOfferRunning());
    EXPECT_EQ(ActiveSkus(*store), DefaultSkus);
}

TEST_F(StoreTest, RemoteResetsWipeEarlierKeysAndKeepLaterOnes) {
    auto store = NewStore();
    store->setStore();
    const auto start = DateText(Start() - std::chrono::hours{1});
    // The order of the pairs decides the outcome. A reset after the start date sets it to the
    // maximum date, which no clock here reaches, while a reset before it lets the new date stand.
    // The reset acts even with the value "0".
    store->updateValuesFromServer({{"store_saleStartDate", start}, {"store_resetOffers", "0"}});
    EXPECT_EQ(store->Record().storeStartDate, Utilities::MaxDate());
    store->updateValuesFromServer({{"store_resetOffers", "0"}, {"store_saleStartDate", start}});
    EXPECT_EQ(DateText(store->Record().storeStartDate), start);
    // A single pack named by the active configuration is sold alone.
    store->updateValuesFromServer({{"store_storeActive", "3_2"},
                                   {"store_saleExpirityDate", DateText(Start() + std::chrono::hours{1})}});
    // Here the active configuration is set directly and is not completed with the default packs,
    // unlike a scheduled offer, where one entry would bring seven more.
    EXPECT_EQ(ActiveSkus(*store), std::vector<std::string>{"zandrel_package_of_coins_3_2"});
}

TEST_F(StoreTest, PowerUpPricesFollowTheTimedThenTheNormalOffer) {
    auto store = NewStore();
    store->setStore();
    // The enumerators have the values 0, 1 and 2, which the fixture's settings prices map to 75,
    // 125 and 200.
    enum class Kind { hint, hintBoard, hintWord };
    auto prices = [&] {
        return std::vector<int>{store->getPowerUpStorePriceByType(Kind::hint),
                                store->getPowerUpStorePriceByType(Kind::hintBoard),
                                store->getPowerUpStorePriceByType(Kind::hintWord)};
    };
    EXPECT_EQ(prices(), (std::vector<int>{75, 125, 200}));
    store->updateValuesFromServer(
        {{"store_storePowerUpScheduled", "50;90;150"},
         {"store_salePowerUpsStartDate", DateText(Now() - std::chrono::hours{1})},
         {"store_salePowerUpsExpirityDate", DateText(Now() + std::chrono::hours{2})},
         {"store_timedOffersPowerUps", "15;10;20;30"}});
    // The leading 15 is the length in minutes and is cut off; the three prices are stored with a
    // semicolon after each one, the last included.
    EXPECT_EQ(store->Record().storePowerUpTimedOfferScheduled, "10;20;30;");
    // The key appears twice in one delivery, and neither text replaces the timed offer already
    // set: the prices below are still 10, 20 and 30.
    store->updateValuesFromServer(
        {{"store_timedOffersPowerUps", "15;1;2;3"}, {"store_timedOffersPowerUps", "1;2;3"}});
    Jump(1);
    store->resetStore();
    EXPECT_EQ(prices(), (std::vector<int>{10, 20, 30}));
    EXPECT_TRUE(store->Record().timedOfferPowerUp);
    // Now at 15 minutes and one second, the timed prices have ended. The normal ones have been due
    // since an hour before Start() and take over in the same evaluation.
    Jump(15 * 60);
    store->resetStore();
    EXPECT_EQ(prices(), (std::vector<int>{50, 90, 150}));
    // One second past the normal end at two hours, so the settings prices return.
    Jump(2 * 3600);
    store->resetStore();
    EXPECT_EQ(prices(), (std::vector<int>{75, 125, 200}));
}

TEST_F(StoreTest, MalformedPowerUpPricesFallBackToTheSettings) {
    auto store = NewStore();
    store->setStore();
    const auto later = DateText(Start() + std::chrono::hours{1});
    // Prices set directly stay in force only while the timed check is held back by a reset.
    store->updateValuesFromServer({{"store_powerUpsResetOffers", "1"},
                                   {"store_storePowerUpsActive", "50;-90;x"},
                                   {"store_salePowerUpsExpirityDate", later}});
    EXPECT_EQ(store->getPowerUpStorePriceByType(0), 50);
    // A price below zero would pay the player for the power-up: the settings price instead.
    EXPECT_EQ(store->getPowerUpStorePriceByType(1), 125);
    EXPECT_EQ(store->getPowerUpStorePriceByType(2), 200);
    // Prices are judged one by one: the good 50 is used, while -90 and x cost one report apiece
    // and fall back to 125 and 200.
    EXPECT_EQ(Reports("Exception:StorePowerUpTimedOffers"), 2);
    store->updateValuesFromServer({{"store_powerUpsResetOffers", "1"},
                                   {"store_storePowerUpsActive", "50;90"},
                                   {"store_salePowerUpsExpirityDate", later}});
    // Two prices instead of three make the whole text unusable. Type 0 therefore costs 75 from the
    // settings, although its own 50 could be read.
    EXPECT_EQ(Reports("Store:storePowerUpActiveFormatException"), 1);
    EXPECT_EQ(store->getPowerUpStorePriceByType(0), 75);
}

TEST_F(StoreTest, AClockSetBackOrFarAheadBreaksNothing) {
    auto store = NewStore();
    store->setStore();
    counters_ = {100, 30, 3, 0, 0, 0, 0, 0};
    // Five million minutes are about nine and a half years, so this timed offer is still running
    // after an ordinary jump but must be over after the long one below.
    store->updateValuesFromServer({{"store_timedOffers", "5000000;0_2"},
                                   {"store_timedOffersPowerUps", "30;1;2;3"},
                                   {"store_storeScheduled", "1_2"},
                                   {"store_saleStartDate", DateText(Now() - std::chrono::hours{1})},
                                   {"store_saleExpirityDate", DateText(Now() + std::chrono::hours{1})}});
    EXPECT_EQ(store->Record().storeTimedOfferExpirityDate, Start() + std::chrono::minutes{5000000});
    Jump(1);
    store->checkSingleItemOfferTriggers();
    // More than one pack must be on sale before the clock is turned, so that the later checks
    // start from a store with offers in it.
    const auto saleSize = ActiveSkus(*store).size();
    EXPECT_GT(saleSize, 1u);

    // The starts stored a moment ago now lie in the future, and the evaluation must fall back to
    // packs that can be sold.
    Jump(-400LL * 24 * 3600); // a year back: no start has passed, nothing may empty the store
    store->resetStore();
    EXPECT_FALSE(store->getActiveStoreItems().empty());
    // An offer that counts as running must have its pack; code that shows the offer would
    // otherwise have nothing to show.
    EXPECT_FALSE(store->isSingleItemOfferRunning() && store->getSingleItemStorePack() == nullptr);

    // The product is 6,307,200,000 seconds, more than a 32-bit int holds, so the LL suffix has to
    // stay on the first factor.
    Jump(200LL * 365 * 24 * 3600); // two centuries ahead (the clock reaches 2262): everything ends
    store->checkSingleItemOfferTriggers();
    store->resetStore();
    EXPECT_FALSE(store->isSingleItemOfferRunning());
    EXPECT_FALSE(store->isTimedOfferRunning());
    EXPECT_EQ(store->getPowerUpStorePriceByType(1), 125);
    EXPECT_FALSE(store->getActiveStoreItems().empty());
    const StoreRecord saved = store->Record();
    // A second store reads the file and must arrive at the same text, so the far dates survive
    // being written and parsed.
    EXPECT_EQ(NewStore()->Record().ToText(), saved.ToText()); // still a readable file
    EXPECT_EQ(Reports("StoreOldBinary"), 0);
}

TEST_F(StoreTest, ChoosingAPackOnlyRaisesItsSkuAndPaysOnlyWhatIsOnSale) {
    auto store = NewStore();
    store->setStore();
    std::vector<std::string> chosen;
    auto c = store->OnProductPurchased.Connect([&](const std::string& sku) { chosen.push_back(sku); });
    const StoreRecord before = store->Record();
    // Version 2 of the pack is in no running offer. The choice is passed on all the same and the
    // record stays unchanged; whether anything is paid is settled later by GrantFor.
    store->buyStoreItem("zandrel_package_of_coins_2_2");
    EXPECT_EQ(chosen, std::vector<std::string>{"zandrel_package_of_coins_2_2"});
    EXPECT_EQ(store->Record(), before);
    EXPECT_FALSE(store->GrantFor("zandrel_package_of_coins_2_2")); // not on sale: nothing paid
    const auto coins = store->GrantFor("zandrel_package_of_coins_2_1");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->hardCurrency, 3500);
    const auto noAds = store->GrantFor("zandrel_remove_ads_5_1");
    ASSERT_TRUE(noAds);
    EXPECT_TRUE(noAds->noAds);
    EXPECT_EQ(noAds->hardCurrency, 0); // one-time packs pay no coins
}

TEST_F(StoreTest, NearestEndOfTheRunningOffers) {
    auto store = NewStore();
    store->setStore();
    const auto at = [](int minutes) { return DateText(Start() + std::chrono::minutes{minutes}); };
    // The three ends are ten minutes ago, in 60 minutes and in 120 minutes. The nearest end must
    // skip the one already past, or a countdown would start below zero, and so it is 60 and not
    // -10.
    store->updateValuesFromServer({{"store_saleExpirityDate", at(-10)},
                                   {"store_singleItemActive", "zandrel_bundle_offer_6_2"},
                                   {"store_singleItemTriggerID", "r"},
                                   {"store_singleItemExpirityDate", at(60)},
                                   {"store_timedOffers", "120;0_2"}});
    EXPECT_EQ(store->getCloserOfferExpirityDate(), Start() + std::chrono::minutes{60});
    EXPECT_EQ(store->getExpirityDateBySKU("zandrel_bundle_offer_6_2"), Start() + std::chrono::minutes{60});
}

} // namespace
} // namespace Morvane::Zandrel::Testing
