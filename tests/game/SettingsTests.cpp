/*
 * Checks the settings record through its whole life: its JSON form, the choice between save,
 * backup and asset at a start, and later changes by setters or remote values. Records get hooks
 * from the fixture that write down each call, so a test can see what was reported and which ad
 * formats were refreshed. What was saved is read back from the file on disk and not from the
 * record in memory. The report sink is shared by the process, so it is replaced before each test
 * and reset afterwards.
 */
#include "game/GameFixture.h"
#include "game/Utilities.h"
#include "game/records/RecordsReport.h"
#include "game/records/Settings.h"
#include "platform/core/Prefs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Morvane::Zandrel;
using Json = nlohmann::ordered_json;

namespace {

// A test passes hooks_ to the record or loader it examines. Records made without them, such as
// those that only prepare a save file, leave no trace in adUpdates_ or events_.
class SettingsTest : public Testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        RecordsReport::SetSinkForTesting(
            [this](const std::string& name, const std::string& place, const std::string&) {
                // Only name and place are kept. The third argument is dropped, so tests don't
                // depend on its wording.
                reports_.push_back(name + ":" + place);
            });
        hooks_.updateAdNetworkHandlers = [this](const std::string& format) { adUpdates_.push_back(format); };
        hooks_.reportProperty = [this](const std::string& n, const std::string& v) {
            events_.push_back(n + "=" + v);
        };
        hooks_.reportEvent = [this](const std::string& e, const std::string& p, const std::string& v) {
            events_.push_back(e + ":" + p + ":" + v);
        };
    }
    void TearDown() override {
        RecordsReport::SetSinkForTesting({});
        GameFixture::TearDown();
    }
    bool Saved() const { return std::filesystem::exists(SaveFile("conf.dat")); }
    Json Stored() const {
        // A missing file reads as JSON null, so a comparison with a stored key fails as an
        // ordinary check instead of throwing.
        return Json::parse(Morvane::Platform::ReadFile(SaveFile("conf.dat")).value_or("null"));
    }
    void Store(const Json& document) const {
        ASSERT_TRUE(Morvane::Platform::WriteFileAtomic(SaveFile("conf.dat"), document.dump()).Ok());
    }

    Settings::Hooks hooks_;
    std::vector<std::string> reports_, adUpdates_, events_;
};

// Changes every value of a settings document by its kind.
Json Altered(Json document) {
    // The document came in by value, so the caller's copy keeps the old values for comparison. An
    // unexpected kind such as null would throw in the last branch.
    for (auto& [key, value] : document.items()) {
        if (value.is_boolean())
            value = !value.get<bool>();
        else if (value.is_number_integer())
            value = value.get<int>() + 7;
        else if (value.is_number_float())
            value = value.get<double>() + 0.5;
        else
            value = value.get<std::string>() + "x";
    }
    return document;
}

TEST_F(SettingsTest, TheTableWritesEveryFieldInOrderAndReadsEachBackIntoItsOwnField) {
    Settings defaults;
    const Json written = defaults.ToJson();
    // A field added to or dropped from the table changes this count, so the number has to be
    // updated together with the table.
    ASSERT_EQ(written.size(), 64u);
    EXPECT_EQ(written.begin().key(), "language");
    // The ordered JSON type keeps the order of writing, which gives the first and last key a
    // meaning. With the plain type the keys would be sorted by name.
    EXPECT_EQ((--written.end()).key(), "realMoneyLevelCompleteScore");
    EXPECT_EQ(written["hintPrice"], 75);
    EXPECT_EQ(written["rewardMultiplierMidTierMin"].dump(), "0.75");
    EXPECT_EQ(written["platform"], "");
    EXPECT_EQ(written["rewardMultiplierLastRewardEnabled"], false);

    // A field read into or written from another field's member would not survive this.
    const Json altered = Altered(written);
    Settings read;
    read.ReadJson(altered);
    EXPECT_EQ(read.ToJson(), altered);
}

TEST_F(SettingsTest, ADocumentKeepsDefaultsForMissingKeysIgnoresStrangersAndRefusesWrongKinds) {
    Settings s;
    s.ReadJson(Json{{"hintPrice", 90}, {"noSuchField", "x"}});
    EXPECT_EQ(s.hintPrice, 90);
    EXPECT_EQ(s.hintWordPrice, 200);
    // In order: text for a number, a fraction for a whole number, a number for text, a value
    // beyond 32 bits, a number for a boolean, and an array where an object belongs.
    for (const Json& bad :
         {Json{{"hintPrice", "90"}}, Json{{"hintPrice", 1.5}}, Json{{"language", 3}},
          Json{{"hintPrice", 5000000000LL}}, Json{{"rewardMultiplierLastRewardEnabled", 1}}, Json::array()}) {
        Settings t;
        EXPECT_THROW(t.ReadJson(bad), std::runtime_error) << bad.dump();
    }
}

TEST_F(SettingsTest, TheAssetGivesANewPlayerTheSystemLanguageAndTheCurrentVersion) {
    // The asset's version 3 is lower than the current one on purpose: the record must end with the
    // current version, not with the asset's.
    PutAsset("ConfigFiles/Settings", R"({"hintPrice": 80, "sound": 0, "settingsVersion": 3})");
    const auto obtained = Settings::ObtainForStart(true, hooks_);
    const Settings& s = *obtained.settings;
    EXPECT_FALSE(obtained.reloadedAfterUpdate);
    EXPECT_EQ(s.hintPrice, 80);
    EXPECT_EQ(s.sound, 0);
    // The asset doesn't name this price, so the default stays.
    EXPECT_EQ(s.hintBoardPrice, 125);
    EXPECT_EQ(s.language, Settings::getLocaleFromSystem());
    EXPECT_EQ(s.settingsVersion, Settings::SETTING_VERSION);
    EXPECT_EQ(Stored()["settingsVersion"], Settings::SETTING_VERSION);
    EXPECT_EQ(Morvane::Platform::Prefs::Instance().GetString("language"), s.language);
    EXPECT_EQ(events_, (std::vector<std::string>{"language=" + s.language, "Player:Language:" + s.language}));
}

TEST_F(SettingsTest, AVersionRiseTakesTheAssetButKeepsLanguageAndNotifications) {
    // The asset and the old save below differ in sound, price and notification, so each result
    // shows which of the two it came from.
    PutAsset("ConfigFiles/Settings", R"({"sound": 1, "hintPrice": 99, "notification": 1})");
    Settings old;
    // One version below the current 34, which is enough to make the start take the asset again.
    old.settingsVersion = 33;
    old.language = "de";
    old.notification = 0;
    old.sound = 0;
    old.hintPrice = 10;
    Store(old.ToJson());

    const auto obtained = Settings::ObtainForStart(false, hooks_);
    const Settings& s = *obtained.settings;
    EXPECT_TRUE(obtained.reloadedAfterUpdate);
    EXPECT_EQ(s.language, "de");
    EXPECT_EQ(s.notification, 0);
    EXPECT_EQ(s.sound, 1);
    EXPECT_EQ(s.hintPrice, 99);
    EXPECT_EQ(s.settingsVersion, 34);
    // The rebuilt record is already on disk, so the next start finds version 34 and does not
    // reload.
    EXPECT_EQ(Stored(), s.ToJson());

    // The next start reads the rebuilt record as it is.
    const auto again = Settings::ObtainForStart(false, hooks_);
    EXPECT_FALSE(again.reloadedAfterUpdate);
    EXPECT_EQ(again.settings->language, "de");
    EXPECT_EQ(again.settings->hintPrice, 99);
}

TEST_F(SettingsTest, UnreadableSavesFallBackToTheAssetWithoutAVersionReload) {
    PutAsset("ConfigFiles/Settings", R"({"hintPrice": 81})");
    // The save is not JSON at all, while the backup is valid JSON with a value of the wrong kind.
    // Both must be turned down before the asset is used.
    ASSERT_TRUE(Morvane::Platform::WriteFileAtomic(SaveFile("conf.dat"), "{broken").Ok());
    std::filesystem::create_directories(SaveFile("Backup"));
    ASSERT_TRUE(Morvane::Platform::WriteFileAtomic(SaveFile("Backup/conf.dat"), R"({"hintPrice":"x"})").Ok());
    const auto obtained = Settings::ObtainForStart(false, hooks_);
    // Taking the asset because no save could be read does not count as a reload after an update,
    // although the version is current here too.
    EXPECT_FALSE(obtained.reloadedAfterUpdate);
    EXPECT_EQ(obtained.settings->hintPrice, 81);
    EXPECT_EQ(obtained.settings->settingsVersion, 34);
    EXPECT_EQ(obtained.settings->language, Settings::getLocaleFromSystem());
}

TEST_F(SettingsTest, AStoredLanguageWithoutTextsReadsAsTheSystemLanguage) {
    Settings old;
    // The version is the current one, so the unknown language is the only thing wrong with this
    // save.
    old.settingsVersion = 34;
    old.language = "xx";
    Store(old.ToJson());
    EXPECT_EQ(Settings::loadSettingsFromMemory("", hooks_)->language, Settings::getLocaleFromSystem());
}

TEST_F(SettingsTest, AMissingOrMalformedAssetStopsWithItsName) {
    try {
        Settings::loadSettingsFromBundle(hooks_);
        FAIL() << "no error for a missing asset";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("ConfigFiles/Settings"), std::string::npos) << e.what();
    }
    PutAsset("ConfigFiles/Settings", R"({"hintPrice": "many"})");
    try {
        Settings::loadSettingsFromBundle(hooks_);
        FAIL() << "no error for a malformed asset";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("ConfigFiles/Settings"), std::string::npos) << e.what();
        // For a wrong value the message has to name the field as well as the asset.
        EXPECT_NE(std::string(e.what()).find("hintPrice"), std::string::npos) << e.what();
    }
}

TEST_F(SettingsTest, TheLanguageSetterSavesReportsStoresThePreferenceThenRaisesOnce) {
    Settings s(hooks_);
    int raised = 0;
    // The checks run inside the listener, so they prove that the save and the preference were
    // written before the event was raised. After SetLanguage returned, that order could no longer
    // be seen.
    auto connection = s.OnLanguageChanged.Connect([&] {
        ++raised;
        EXPECT_EQ(Stored()["language"], "fr");
        EXPECT_EQ(Morvane::Platform::Prefs::Instance().GetString("language"), "fr");
    });
    s.SetLanguage("fr");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(events_, (std::vector<std::string>{"language=fr", "Player:Language:fr"}));
}

TEST_F(SettingsTest, AutoSolverTableTakesTheFirstPairOfASizeAndSkipsBrokenParts) {
    Settings s;
    s.BuildAutoSolverTable();
    EXPECT_EQ(s.getAutoSolverForSize(49), 240);
    EXPECT_EQ(s.getAutoSolverForSize(0), 60);
    EXPECT_EQ(s.getAutoSolverForSize(100), 3600);
    EXPECT_EQ(s.getAutoSolverForSize(4), 3600);
    // 9 takes 60 from its first pair and the later 90 is ignored. "abc" and "16" are no pairs, the
    // time in "25_x" is not a number, and "36_30_7" counts as 36 with 30.
    s.autoSolverConfig = "9_60;9_90;abc;16;25_x;36_30_7";
    s.BuildAutoSolverTable();
    EXPECT_EQ(s.AutoSolverConfigBySize(), (std::map<int, int>{{9, 60}, {36, 30}}));

    // Also for a record read back from the save on a later start.
    Settings stored;
    stored.settingsVersion = 34;
    Store(stored.ToJson());
    // Nothing here calls BuildAutoSolverTable, so the loader has to build the table itself.
    EXPECT_EQ(Settings::loadSettingsFromMemory("", hooks_)->getAutoSolverForSize(49), 240);
}

TEST_F(SettingsTest, SystemLanguagesMapToTheGamesCodes) {
    // Catalan and Basque go to Spanish, a region such as "-BR" is dropped, and a language without
    // a code of its own, or an empty one, becomes English.
    const std::pair<const char*, const char*> cases[] = {{"ca", "es"}, {"eu", "es"}, {"es", "es"},
                                                         {"sv", "se"}, {"ja", "en"}, {"pt-BR", "pt"},
                                                         {"", "en"},   {"nl", "nl"}};
    for (const auto& [system, code] : cases)
        EXPECT_EQ(Settings::LocaleFromLanguage(system), code) << system;
}

TEST_F(SettingsTest, AdsSwitchesAreOnOnlyAtOne) {
    Settings s;
    // Any number other than 1 means off, even 2. The setter writes only 1 or 0 and saves at once.
    s.bannerAdsEnabled = 2;
    EXPECT_FALSE(s.BannerAdsEnabled());
    s.SetBannerAdsEnabled(true);
    EXPECT_EQ(s.bannerAdsEnabled, 1);
    s.SetBannerAdsEnabled(false);
    EXPECT_EQ(s.bannerAdsEnabled, 0);
    EXPECT_EQ(Stored()["bannerAdsEnabled"], 0);
}

using Values = std::vector<std::pair<std::string, std::string>>;

TEST_F(SettingsTest, RemoteValuesChangeAndSaveOnlyWhenTheyDiffer) {
    Settings s(hooks_);
    // These values equal the defaults, and the empty price is passed over, so no save file may
    // appear. The 90 sent next is read despite the spaces around it.
    s.updateValuesFromServer({{"settings_hintPrice", "75"},
                              {"settings_rewardMultiplierHighTierMax", "2.25"},
                              {"settings_interstitialStaticAdsEnabled", "0"},
                              {"settings_hintPrice", ""}});
    EXPECT_FALSE(Saved());
    s.updateValuesFromServer({{"settings_hintPrice", " 90 "}});
    EXPECT_EQ(s.hintPrice, 90);
    EXPECT_EQ(Stored()["hintPrice"], 90);
    EXPECT_TRUE(adUpdates_.empty());
    EXPECT_TRUE(reports_.empty());
}

TEST_F(SettingsTest, RemoteValuesReachTheirFieldsByKind) {
    Settings s(hooks_);
    // Starting at -1 makes a reported 0 different from no report.
    int notified = -1, notifications = 0;
    auto connection = s.OnNotificationChanged.Connect([&](int v) {
        notified = v;
        ++notifications;
    });
    s.updateValuesFromServer({{"settings_adsEnabled", "FALSE"},
                              {"settings_bannerAdsEnabled", "0"},
                              {"settings_bannersAdsEnabled", "f"},
                              {"settings_interstitialVideoAdsEnabled", "t"},
                              {"settings_notification", "0"},
                              {"settings_language", "de"},
                              {"settings_settingsVersion", "1"},
                              {"settings_rewardMultiplierLowTierMin", "0.25"},
                              {"settings_rewardMultiplierLastRewardEnabled", "true"},
                              {"settings_dailyRewardConfigNormal", "coins_1"},
                              {"settings_realMoneyTimeLimit", "-60"}});
    EXPECT_EQ(s.adsEnabled, 0);
    EXPECT_EQ(s.bannerAdsEnabled, 0);
    EXPECT_EQ(s.interstitialVideoAdsEnabled, 1);
    // One update for each switch that changed, in the order of the values. The second banner key
    // finds the switch already at 0 and adds no further "banner".
    EXPECT_EQ(adUpdates_, (std::vector<std::string>{"all", "banner", "interstitial"}));
    EXPECT_EQ(s.notification, 0);
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(notifications, 1);
    // The language sent by the server is not taken, whereas the settings version is, even when it
    // is lower than the current one.
    EXPECT_EQ(s.language, "en");
    EXPECT_EQ(s.settingsVersion, 1);
    EXPECT_FLOAT_EQ(s.rewardMultiplierLowTierMin, 0.25f);
    EXPECT_TRUE(s.rewardMultiplierLastRewardEnabled);
    EXPECT_EQ(s.dailyRewardConfigNormal, "coins_1");
    // A negative number is accepted for this field, while the next test shows that hintPrice
    // refuses one.
    EXPECT_EQ(s.realMoneyTimeLimit, -60);
    EXPECT_EQ(Stored(), s.ToJson());
    EXPECT_TRUE(reports_.empty());

    // Unchanged values raise nothing again.
    s.updateValuesFromServer({{"settings_adsEnabled", "0"}, {"settings_notification", "0"}});
    EXPECT_EQ(adUpdates_.size(), 3u);
    EXPECT_EQ(notifications, 1);
}

TEST_F(SettingsTest, AValueOfTheWrongKindEndsTheUpdateWithOneReport) {
    const std::pair<const char*, const char*> bad[] = {{"settings_hintPrice", "abc"},
                                                       {"settings_hintPrice", "2.5"},
                                                       {"settings_hintPrice", "99999999999"},
                                                       {"settings_hintPrice", "-5"},
                                                       {"settings_rewardMultiplierHighTierMax", "lots"},
                                                       {"settings_rewardMultiplierHighTierMax", "inf"}};
    for (const auto& [key, value] : bad) {
        // A new record for each case, so the sound sent first is a real change every time and has
        // to be applied again.
        Settings s(hooks_);
        reports_.clear();
        // The bad value stands between two good ones. The sound before it is applied and saved,
        // the bad one leaves its field as it was, and the word price after it is never reached, so
        // it stays at 200.
        s.updateValuesFromServer({{"settings_sound", "0"}, {key, value}, {"settings_hintWordPrice", "1"}});
        EXPECT_EQ(s.sound, 0) << key << "=" << value;
        EXPECT_EQ(s.hintPrice, 75) << value;
        EXPECT_FLOAT_EQ(s.rewardMultiplierHighTierMax, 2.25f) << value;
        EXPECT_EQ(s.hintWordPrice, 200) << value;
        EXPECT_EQ(reports_, std::vector<std::string>{"Exception:SettingsUpdateValuesServer"}) << value;
        EXPECT_EQ(Stored()["sound"], 0);
    }
}

TEST_F(SettingsTest, AnUnknownBooleanTurnsASwitchOffAndIsReported) {
    Settings s(hooks_);
    s.updateValuesFromServer({{"settings_rewardedAdsEnabled", "yes"}});
    // A word that is neither true nor false counts as false. The switch was on, so this is a
    // change and the rewarded ads are refreshed.
    EXPECT_EQ(s.rewardedAdsEnabled, 0);
    EXPECT_EQ(adUpdates_, std::vector<std::string>{"rewarded"});
    // The unknown word becomes part of the reported name, and the comparison with the whole list
    // shows that nothing else was recorded.
    EXPECT_EQ(record_->Take(), std::vector<std::string>{"design Exception:ConvertToBool:yes 1"});
}

} // namespace
