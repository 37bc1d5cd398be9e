/*
 * Checks Prefs, a single instance for the process, against prefs.json in the platform folder of
 * the current data folder. Setters change memory, Save writes the file and Load replaces memory
 * with what the file holds. The fixture's move to a new folder lets each test begin without the
 * values of the one before.
 */
#include "TempFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

#include <nlohmann/json.hpp>

using namespace Morvane::Platform;

using PrefsTest = TempFolderTest;

TEST_F(PrefsTest, SavedValuesComeBackAsAFlatObject) {
    auto& prefs = Prefs::Instance();
    prefs.SetInt("Tournaments", 1);
    prefs.SetFloat("volume", 0.25f);
    prefs.SetString("language", "de");
    ASSERT_TRUE(prefs.Save());

    const auto text = ReadFile(folder / "platform" / "prefs.json");
    ASSERT_TRUE(text);
    const auto json = nlohmann::json::parse(*text);
    // 0.25 has an exact binary form, so the stored float equals the double written here. A value
    // such as 0.1 would differ after the conversion.
    EXPECT_EQ(json, nlohmann::json({{"Tournaments", 1}, {"volume", 0.25}, {"language", "de"}}));

    prefs.SetInt("Tournaments", 0); // unsaved change, dropped by the reload
    prefs.Load();
    EXPECT_EQ(prefs.GetInt("Tournaments"), 1);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("language"), "de");
}

TEST_F(PrefsTest, MissingKeysAndOtherTypesGiveTheFallback) {
    auto& prefs = Prefs::Instance();
    prefs.SetString("name", "7");
    prefs.SetFloat("ratio", 1.5f);
    // Neither the string "7" is parsed nor 1.5 cut down to 1: a value of another type counts as
    // missing and the fallback comes back.
    EXPECT_EQ(prefs.GetInt("name", -1), -1);
    EXPECT_EQ(prefs.GetInt("ratio", -1), -1);
    EXPECT_EQ(prefs.GetString("ratio", "none"), "none");
    EXPECT_EQ(prefs.GetInt("absent", 4), 4);
    EXPECT_FALSE(prefs.HasKey("absent"));
    prefs.SetInt("count", 3);
    EXPECT_FLOAT_EQ(prefs.GetFloat("count"), 3.0f) << "an integer reads as a float";
    prefs.DeleteKey("count");
    EXPECT_FALSE(prefs.HasKey("count"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("name"));
}

TEST_F(PrefsTest, DamagedFileReadsAsEmptyAndIsReported) {
    // One text cut short, one that is valid JSON but not an object, and one that is not JSON.
    for (const char* damaged : {"{\"language\": \"de\"", "[1, 2]", "\x01\x02garbage"}) {
        ASSERT_TRUE(WriteFileAtomic(folder / "platform" / "prefs.json", damaged));
        const int errors = Log::ErrorCount();
        Prefs::Instance().Load();
        EXPECT_EQ(Log::ErrorCount(), errors + 1) << damaged;
        EXPECT_FALSE(Prefs::Instance().HasKey("language"));
    }
}

TEST_F(PrefsTest, FailedSaveIsReportedAndKeepsTheOldFile) {
    auto& prefs = Prefs::Instance();
    prefs.SetInt("MetaRewards", 1);
    ASSERT_TRUE(prefs.Save());
    // This 0 lives in memory alone. The failed save leaves 1 on disk, and the reload brings it
    // back.
    prefs.SetInt("MetaRewards", 0);
    FailAllWritesForTesting(true);
    EXPECT_FALSE(prefs.Save());
    FailAllWritesForTesting(false);
    prefs.Load();
    EXPECT_EQ(prefs.GetInt("MetaRewards"), 1);
}

TEST_F(PrefsTest, AnotherDataFolderHasItsOwnPreferences) {
    Prefs::Instance().SetString("language", "fr");
    const auto other = folder / "other";
    ASSERT_TRUE(DataFolder::Set(other));
    EXPECT_FALSE(Prefs::Instance().HasKey("language"));
    ASSERT_TRUE(DataFolder::Set(folder));
}
