/*
 * Sends game events through the analytics manager and compares the lines that the fixture's record
 * took down for each service: engine, game (design, progression and resource lines), suite and
 * social. Taking the lines empties the record, so a test first drops what its setup produced and
 * then checks one step at a time. Whole lists are compared, so the order in which services are
 * called counts too. Suite lines appear only after a server manager was started and a frame
 * delivered the result of its check.
 */
#include "game/GameFixture.h"
#include "game/records/Player.h"
#include "services/analytics/AnalyticsHooks.h"
#include "services/analytics/ServerManager.h"
#include "services/analytics/UserProperties.h"

#include <gtest/gtest.h>

using namespace Morvane::Zandrel;
using Lines = std::vector<std::string>;

namespace {

class AnalyticsTest : public Testing::GameFixture {
protected:
    // Opens the suite's gate: a linked game and a server manager whose check reported available.
    void OpenSuite(bool newPlayer = false) {
        server_ = &engine_->Canvas().CreateChild("Server").AddComponent<ServerManager>();
        // The game is linked before the service starts, because the player id, the new-player
        // answer and the properties sent when the check succeeds come from this link.
        analytics_->LinkGame({[] { return std::string("player-7"); }, [newPlayer] { return newPlayer; },
                              [] {
                                  return std::vector<UserProperty>{{"numOfPurchases", "3", true}};
                              }});
        server_->StartTheService();
        // The check answers during a frame; until one has run the suite is still shut.
        engine_->Frame(0.016f);
        // Drops the lines that opening the suite produced itself.
        record_->Take();
    }
    // Points to a component on the engine's canvas; null until a test opens the suite or links a
    // game.
    ServerManager* server_ = nullptr;
};

TEST_F(AnalyticsTest, StartingSwitchesStatisticsOnSetsTheUserIdAndReportsTheLoadingStep) {
    engine_->Frame(0.016f);
    EXPECT_EQ(record_->Take(), (Lines{"engine deviceStats true", "game userId engine-user", "game initialize",
                                      "design Initial:Loading:GameManager 1"}));
}

TEST_F(AnalyticsTest, DesignPartsAreTrimmedCutTo64UnitsAndJoined) {
    // One value over the limit of 64 and its expected cut.
    const std::string seventy(70, 'a'), sixtyFour(64, 'a');
    // Each "é" is one unit; the cut counts units, not bytes.
    std::string accents;
    // In UTF-8 this letter takes two bytes, so 64 units are 128 bytes; a cut at 64 bytes would
    // keep only 32 letters.
    for (int i = 0; i < 70; ++i)
        accents += "é";
    std::string accentsCut;
    for (int i = 0; i < 64; ++i)
        accentsCut += "é";
    struct Case {
        std::string event, parameter;
        std::vector<std::string> values;
        std::string expected;
    };
    // Each part is trimmed and cut by itself before the colons go in. A colon inside a value is
    // kept as it is, so "a:b" and "c" give a:b:c, and an empty list of values leaves no colon at
    // the end.
    const Case cases[] = {
        {"Initial", "Loading", {"GameManager"}, "Initial:Loading:GameManager"},
        {" Error ", "\tPlace", {"  spaced out  "}, "Error:Place:spaced out"},
        {"E", "P", {seventy}, "E:P:" + sixtyFour},
        {"E", "P", {accents}, "E:P:" + accentsCut},
        {"E", "P", {"a:b", "c"}, "E:P:a:b:c"},
        {"E", "P", {}, "E:P"},
    };
    for (const auto& c : cases) {
        analytics_->submitGameAnalyticsEventAsString(c.event, c.parameter, c.values);
        // The 1 at the end is the value that goes with a design event whose parts are text.
        EXPECT_EQ(record_->Take(), Lines{"design " + c.expected + " 1"});
    }
    // The number becomes the last part of the name, minus sign included, and the value stays 1.
    analytics_->submitGameAnalyticsEventAsInt(" Levels ", "count", -12);
    EXPECT_EQ(record_->Take(), Lines{"design Levels:count:-12 1"});
}

TEST_F(AnalyticsTest, AFailingDesignEventEndsInOneEngineReport) {
    // From here the game service throws on each event, which sends the manager to its fallback, a
    // report to the engine.
    record_->failGame = true;
    analytics_->submitGameAnalyticsEventAsString("Share", "Help", {"x"});
    EXPECT_EQ(record_->Take(), Lines{"engine Exception {AnalyticsException=\"game service down\"}"});
    // An exception report is itself a design event, so it fails in the same way. The engine hears
    // of the service's failure, not of "boom", and the report of a failure does not start another
    // round.
    analytics_->submitExceptionAnalytics("Exception", "Place", "boom");
    EXPECT_EQ(record_->Take(), Lines{"engine Exception {AnalyticsException=\"game service down\"}"});
    // Now the fallback fails as well. The call must still return normally, as analytics may not
    // stop the game.
    record_->failEngine = true;
    analytics_->submitAnalyticsEventAsString("Share", "Help", {"x"});
    EXPECT_TRUE(record_->Take().empty()) << "a failing fallback is dropped";
}

TEST_F(AnalyticsTest, AFailingSenderIsReportedAndTheOthersStillSend) {
    record_->failEngine = true;
    analytics_->submitAdEvent("Banner", "click");
    // The engine is tried first; its failure is turned into a design event naming the place and
    // the message, and then the ad's own design event goes out as usual.
    EXPECT_EQ(record_->Take(),
              (Lines{"design Exception:AnalyticsTulvexAd:engine down 1", "design Ads:click:Banner 1"}));
}

TEST_F(AnalyticsTest, TheSuiteReceivesNothingUntilItsCheckReportsAvailable) {
    // The social service has its own switch, apart from the suite's check, so it already gets
    // events here.
    record_->socialReady = true;
    analytics_->submitAnalyticsEventAsString("PackCompleted", "PackID", {" 3", "4 "});
    // Values are trimmed, and then the engine and social lines run them together as "34", while
    // the design event keeps them apart as 3:4.
    EXPECT_EQ(record_->Take(),
              (Lines{"engine PackCompleted {PackID=\"34\"}", "design PackCompleted:PackID:3:4 1",
                     "social PackCompleted 1 {PackID=\"34\"}"}));
    OpenSuite();
    analytics_->submitAnalyticsEventAsString("PackCompleted", "PackID", {"3"});
    // The suite comes first among the services, so its line is at the front once the check has
    // passed.
    EXPECT_EQ(record_->Take().front(), "suite PackCompleted {PackID=\"3\"}");
}

TEST_F(AnalyticsTest, EachEventReachesEachServiceAsCatalogued) {
    // The suite and the social service are both open, so a service missing from a case's list was
    // left out by the event itself.
    OpenSuite();
    record_->socialReady = true;
    struct Case {
        std::function<void(AnalyticsManager&)> send;
        Lines expected;
    };
    // The start shared by the level events' parameters. Among those events "exit" gives
    // progression 2, "complete" gives progression 1, and "wordFound" gives none; only "complete"
    // goes on to the social service, with a second event for the level reached.
    const std::string level = "levelID=\"01007\",levelNumber=7,";
    // Lines stand in the order of sending. Some events add a social one by their content: Share
    // from MainMenu adds Invite and from Help adds Request, and LevelsPlayedNew100 adds an
    // unlocked achievement. An empty list means that the call reaches no service, as with the
    // screen event and an ID test without entries.
    const Case cases[] = {
        {[](AnalyticsManager& a) { a.submitLevelEvent("exit", "01007", 7, "", "W"); },
         {"suite Level {" + level + "levelAction=\"exit\",levelWord=\"\",levelWords=\"W\"}",
          "engine Level {" + level + "levelAction=\"exit\",levelWord=\"\",levelWords=\"W\"}",
          "progression 2 01007 7"}},
        {[](AnalyticsManager& a) { a.submitLevelEvent("wordFound", "01007", 7, "CAT", ""); },
         {"suite Level {" + level + "levelAction=\"wordFound\",levelWord=\"CAT\",levelWords=\"\"}",
          "engine Level {" + level + "levelAction=\"wordFound\",levelWord=\"CAT\",levelWords=\"\"}"}},
        {[](AnalyticsManager& a) { a.submitLevelEvent("complete", "01007", 7, "", "W"); },
         {"suite Level {" + level + "levelAction=\"complete\",levelWord=\"\",levelWords=\"W\"}",
          "engine Level {" + level + "levelAction=\"complete\",levelWord=\"\",levelWords=\"W\"}",
          "progression 1 01007 7",
          "social Level 1 {" + level + "levelAction=\"complete\",levelWord=\"\",levelWords=\"W\"}",
          "social fb_mobile_level_achieved 1 {fb_level=\"01007\"}"}},
        {[](AnalyticsManager& a) { a.submitAdEvent("Banner", "click"); },
         {"suite Ads {adsPlacement=\"Banner\",adsAction=\"click\"}",
          "engine Ads {adsPlacement=\"Banner\",adsAction=\"click\"}", "design Ads:click:Banner 1",
          "social Ads 0 {adsPlacement=\"Banner\",adsAction=\"click\"}"}},
        {[](AnalyticsManager& a) { a.submitHiddenCoinsEvent("01007", "lost", 5); },
         {"suite HiddenCoins {levelID=\"01007\",hiddenCoinsAction=\"lost\",hiddenCoinsAmount=5}",
          "engine HiddenCoins {levelID=\"01007\",hiddenCoinsAction=\"lost\",hiddenCoinsAmount=5}",
          "design HiddenCoins:lost:01007 5"}},
        {[](AnalyticsManager& a) { a.submitDailyRewardEvent("hourly", "coins", 50); },
         {"suite HourlyDailyReward "
          "{dailyRewardAction=\"hourly\",dailyRewardType=\"coins\",dailyRewardAmount=50}",
          "engine HourlyDailyReward "
          "{dailyRewardAction=\"hourly\",dailyRewardType=\"coins\",dailyRewardAmount=50}",
          "design HourlyDailyReward:hourly:coins 50",
          "social HourlyDailyReward 50 "
          "{dailyRewardAction=\"hourly\",dailyRewardType=\"coins\",dailyRewardAmount=50}"}},
        {[](AnalyticsManager& a) {
             // Spending 30: the suite puts the direction in the event's name and keeps the value
             // at 30, while the engine and social events are named after the currency and carry
             // -30. The usage is split at the colon, with powerUp as the usage parameter and
             // HintBoard as the item of the resource line.
             a.submitVirtualCurrencyEvent("01007", false, "hardCurrency", "powerUp:HintBoard", 30);
         },
         {"suite spend_virtual_currency "
          "{virtual_currency_name=\"hardCurrency\",value=30,levelID=\"01007\",usage=\"powerUp\"}",
          "engine hardCurrency {levelID=\"01007\",value=-30,usage=\"powerUp\"}",
          "resource sink hardCurrency 30 HintBoard hardCurrency",
          "social hardCurrency -30 {levelID=\"01007\",value=-30,usage=\"powerUp\"}"}},
        {[](AnalyticsManager& a) {
             // This earned currency gets no engine line. Its name has 18 characters, and the last
             // field of the resource line is cut to 16. A usage without a colon serves as both
             // usage and item.
             a.submitVirtualCurrencyEvent("01007", true, "gemsOfTheDeepOcean", "levelPot", 4);
         },
         {"suite earn_virtual_currency "
          "{virtual_currency_name=\"gemsOfTheDeepOcean\",value=4,levelID=\"01007\",usage=\"levelPot\"}",
          "resource source gemsOfTheDeepOcean 4 levelPot gemsOfTheDeepOce",
          "social gemsOfTheDeepOcean 4 {levelID=\"01007\",value=4,usage=\"levelPot\"}"}},
        {[](AnalyticsManager& a) { a.submitAnalyticsEventAsString("Share", "MainMenu", {"x"}); },
         {"suite Share {MainMenu=\"x\"}", "engine Share {MainMenu=\"x\"}", "design Share:MainMenu:x 1",
          "social Share 1 {MainMenu=\"x\"}", "social Invite 1 {number_invited=1}"}},
        {[](AnalyticsManager& a) { a.submitAnalyticsEventAsString("Share", "Help", {"x"}); },
         {"suite Share {Help=\"x\"}", "engine Share {Help=\"x\"}", "design Share:Help:x 1",
          "social Share 1 {Help=\"x\"}", "social Request - {}"}},
        {[](AnalyticsManager& a) { a.submitAnalyticsEventAsInt("LevelsPlayedNew100", "value", 1, true); },
         {"suite LevelsPlayedNew100 {value=1,currency=\"USD\"}", "engine LevelsPlayedNew100 {value=1}",
          "design LevelsPlayedNew100:value:1 1", "social LevelsPlayedNew100 1 {value=1}",
          "social fb_mobile_achievement_unlocked 1 "
          "{fb_description=\"LevelsPlayedNew100\",fb_content_type=\"Progression\"}"}},
        {[](AnalyticsManager& a) {
             // The suite takes the test group as a user property, the other services as an event.
             a.submitIDTest({{"group", "B"}});
         },
         {"suite property group=\"B\"", "design ABTestID:group:B 1", "engine ABTestID {group=\"B\"}",
          "social ABTestID 1 {group=\"B\"}"}},
        {[](AnalyticsManager& a) { a.submitAnalyticsProperty("numOfPurchases", "3", true); },
         {"suite property numOfPurchases=\"3\"", "engine UserProperty {numOfPurchases=3}"}},
        {[](AnalyticsManager& a) { a.submitAdResponseIDAnalytics("banner", "r-1"); },
         {"suite key banner_ad_response_id=r-1"}},
        {[](AnalyticsManager& a) { a.submitAnalyticsScreen("main"); }, {}},
        {[](AnalyticsManager& a) { a.submitIDTest({}); }, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        cases[i].send(*analytics_);
        // Taking the lines empties the record, so a case that sends too much fails by itself and
        // does not disturb the next.
        EXPECT_EQ(record_->Take(), cases[i].expected) << "case " << i;
    }
}

TEST_F(AnalyticsTest, AnIntegerPropertyThatIsNoNumberIsReportedNotThrown) {
    // Marked as an integer, but the text cannot be converted.
    analytics_->submitAnalyticsProperty("numOfPurchases", "three", true);
    const Lines lines = record_->Take();
    // One line only: the bad property itself is not sent on to the engine.
    ASSERT_EQ(lines.size(), 1u);
    // Compares just the start, as what follows is the text of the conversion error.
    EXPECT_EQ(lines[0].rfind("design Exception:AnalyticsTulvexPropertyInt:", 0), 0u) << lines[0];
}

TEST_F(AnalyticsTest, TheEighteenPropertiesComeFromThePlayerAndTheSettings) {
    PlayerData player;
    player.hardCurrencyBalance = 120;
    player.numOfPurchases = 2;
    Settings settings;
    settings.language = "pl";
    const auto properties = UserPropertiesOf(player, settings);
    // An assertion that ends the test, because the checks below index into the list.
    ASSERT_EQ(properties.size(), 18u);
    EXPECT_EQ(properties.front(), (UserProperty{"hardCurrencyBalance", "120", true}));
    // A player without a connection date gives the first day of year 1, written as year, month,
    // day and time without separators.
    EXPECT_EQ(properties[5], (UserProperty{"lastConnectionDate", "00010101000000", false}));
    EXPECT_EQ(properties[9], (UserProperty{"numOfPurchases", "2", true}));
    // Values travel as text; the flag at the end says whether a service should get them as a
    // number.
    EXPECT_EQ(properties.back(), (UserProperty{"language", "pl", false}));
}

// Links the game as OpenSuite does, but leaves starting the service to the test, so that the time
// before the check answers can be looked at too.
class ServerManagerTest : public AnalyticsTest {
protected:
    void Link(bool newPlayer, std::string platform = "android") {
        server_ = &engine_->Canvas().CreateChild("Server").AddComponent<ServerManager>();
        AnalyticsManager::GameLink link{[] { return std::string("player-7"); },
                                        [newPlayer] { return newPlayer; },
                                        [] {
                                            return std::vector<UserProperty>{{"language", "en", false}};
                                        }};
        link.platform = std::move(platform);
        analytics_->LinkGame(std::move(link));
        // Lets the start-up lines come out and drops them, so that the first lines a test sees
        // come from the service.
        engine_->Frame(0.016f);
        record_->Take();
    }
};

TEST_F(ServerManagerTest, AnAvailableCheckOpensTheSuiteSetsANewPlayersIdAndSendsTheProperties) {
    Link(true);
    server_->StartTheService();
    // The check is still pending here. Both calls reach the engine alone, and they are not kept
    // for later: after the frame the suite gets the id and the linked property, but neither of
    // these.
    analytics_->submitTulvexAnalyticsEventAsString("Early", "p", {"v"});
    analytics_->submitAnalyticsProperty("early", "1", false);
    EXPECT_EQ(record_->Take(), (Lines{"engine Early {p=\"v\"}", "engine UserProperty {early=\"1\"}"}));
    EXPECT_FALSE(server_->isFirebaseAvailable());
    engine_->Frame(0.016f);
    EXPECT_TRUE(server_->isFirebaseAvailable());
    // The id goes before the properties.
    EXPECT_EQ(record_->Take(), (Lines{"suite userId player-7", "suite property language=\"en\"",
                                      "engine UserProperty {language=\"en\"}"}));
}

TEST_F(ServerManagerTest, AReturningPlayersIdIsNotSet) {
    Link(false);
    server_->StartTheService();
    engine_->Frame(0.016f);
    // Apart from the missing id, the lines are those of a new player.
    EXPECT_EQ(record_->Take(),
              (Lines{"suite property language=\"en\"", "engine UserProperty {language=\"en\"}"}));
}

TEST_F(ServerManagerTest, AnUnavailableSuiteIsReportedByNameAndSendsNoProperties) {
    Link(true);
    record_->checkResult = Morvane::Platform::SuiteStatus::Missing;
    server_->StartTheService();
    engine_->Frame(0.016f);
    EXPECT_FALSE(server_->isFirebaseAvailable());
    // The status name is added to "Unavailable". No id and no properties follow, although the
    // player is new.
    EXPECT_EQ(record_->Take(), Lines{"design Error:Server:UnavailableMissing 1"});

    record_->checkResult = std::nullopt; // the check itself failed: silence
    // The service can be started again on the same component, and the second result is handled
    // afresh.
    server_->StartTheService();
    engine_->Frame(0.016f);
    EXPECT_TRUE(record_->Take().empty());
}

TEST_F(ServerManagerTest, OnAmazonOnlyTheEngineGetsThePropertiesAndTheSuiteStaysShut) {
    Link(true, "amazon");
    server_->StartTheService();
    // The property is out before any frame has run, and neither it nor the new player's id goes to
    // the suite.
    EXPECT_EQ(record_->Take(), Lines{"engine UserProperty {language=\"en\"}"});
    // A frame would deliver a check's result; here it changes nothing and sends nothing.
    engine_->Frame(0.016f);
    EXPECT_FALSE(server_->isFirebaseAvailable());
    EXPECT_TRUE(record_->Take().empty());
}

} // namespace

namespace {

TEST_F(AnalyticsTest, RecordsReportThroughTheirHooks) {
    engine_->Frame(0.016f);
    record_->Take();
    // The hooks go in at construction, so the language change below is reported without a call to
    // the manager from the test.
    Settings settings(AnalyticsHooks::ForSettings());
    settings.SetLanguage("it");
    // A milestone is sent as an event with the value 1. The suite was not opened, so just the
    // engine and design lines appear.
    AnalyticsHooks::MilestoneReporter()("VideoAdsWatchedNew25");
    // The flag marks the value as an integer, so it is written as 25 without quotes, unlike the
    // language.
    AnalyticsHooks::PropertyReporter()("videoAdsWatched", "25", true);
    EXPECT_EQ(record_->Take(),
              (Lines{"engine UserProperty {language=\"it\"}", "design Player:Language:it 1",
                     "engine VideoAdsWatchedNew25 {value=1}", "design VideoAdsWatchedNew25:value:1 1",
                     "engine UserProperty {videoAdsWatched=25}"}));
}

} // namespace
