/*
 * Checks how text tables are read from the assets, answer lookups, write numbers and percentages,
 * and reach the labels on screen. The table tests either put an asset in place and load it by
 * language code, or fill a table entry by entry. The label tests give LocalizationManager a source
 * that returns a table of the test's choice, then raise its language event by hand. That source
 * and the event belong to the class and not to one label, so the label fixture sets the source
 * before each test and clears it afterwards.
 */
#include "game/GameFixture.h"
#include "game/Localization.h"
#include "game/LocalizationManager.h"
#include "game/Utilities.h"
#include "game/records/Settings.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/ui/UIText.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace Morvane::Zandrel;

namespace {

using LocalizationTest = Testing::GameFixture;

TEST_F(LocalizationTest, TextsComeByExactKeyAndMissingOnesSayWhichKey) {
    PutAsset("Locale/Localization_es",
             R"({"Info":[{"key":"txt_play","value":"Jugar"},{"key":"alphabet","value":"abcñ"},
                         {"key":"txt_empty"},{"key":"alphabet","value":"aäåñz"}]})");
    const Localization table = Utilities::LoadLocalization("es");
    EXPECT_EQ(table.getLocalizationEntry("txt_play"), "Jugar");
    // An entry without a value is still an entry and gives empty text, unlike an unknown key.
    // Lookups are case-sensitive, as the next line shows.
    EXPECT_EQ(table.getLocalizationEntry("txt_empty"), "");
    EXPECT_EQ(table.getLocalizationEntry("TXT_PLAY"), "MISSING TEXT: TXT_PLAY");
    // The alphabet goes into a field of its own and not among the entries. That is also why it may
    // appear twice, while a repeated ordinary key makes the load fail.
    EXPECT_EQ(table.getLocalizationEntry("alphabet"), "MISSING TEXT: alphabet");
    // A later alphabet replaces an earlier one, upper-cased beyond ASCII.
    EXPECT_EQ(table.alphabet, "AÄÅÑZ");
}

// Percentages and prices take the language's decimal separator; points that are not between two digits
// stay, and a table without a separator keeps the point.
TEST_F(LocalizationTest, NumbersTakeTheLanguagesDecimalSeparator) {
    Localization german;
    german.addLocalizationEntry("txt_decimal_separator", ",");
    Localization english;
    english.addLocalizationEntry("txt_decimal_separator", ".");
    const Localization none;
    const struct {
        const char* number;
        const char* german;
    } cases[] = {{"93.47", "93,47"},   {"4.99", "4,99"}, {"1299", "1299"},
                 {"v1.2.3", "v1,2,3"}, {"5.", "5."},     {".5", ".5"}};
    // In "v1.2.3" both points stand between digits and both change. "5." and ".5" lack a digit on
    // one side and stay as they are.
    for (const auto& c : cases) {
        EXPECT_EQ(german.LocalDecimals(c.number), c.german) << c.number;
        EXPECT_EQ(english.LocalDecimals(c.number), c.number);
        EXPECT_EQ(none.LocalDecimals(c.number), c.number);
    }
}

// A percentage takes the separator and the table's placing of the sign; a table without one writes "20%".
TEST_F(LocalizationTest, PercentagesFollowTheTablesPattern) {
    Localization french;
    french.addLocalizationEntry("txt_decimal_separator", ",");
    // The %s takes the number after its separator was changed: "93.47" becomes "93,47", then the
    // no-break space and the sign follow.
    french.addLocalizationEntry("txt_percent", "%s\u00a0%");
    Localization broken;
    // A pattern without %s has no place for the number, so it counts as no pattern and "20" still
    // gives "20%".
    broken.addLocalizationEntry("txt_percent", "%");
    const Localization none;
    EXPECT_EQ(french.LocalPercent("93.47"), "93,47\u00a0%");
    EXPECT_EQ(french.LocalPercent("20"), "20\u00a0%");
    EXPECT_EQ(broken.LocalPercent("20"), "20%");
    EXPECT_EQ(none.LocalPercent("93.47"), "93.47%");
}

// Every shipped language names its separator (a comma everywhere but in English) and its percent sign
// (after a no-break space in German, Spanish, French and Swedish, as their style books set it).
TEST_F(LocalizationTest, EveryShippedLanguageNamesItsDecimalSeparator) {
    Morvane::Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
    // These are the game's own codes, in which Swedish is "se" and not "sv".
    for (const char* code : {"en", "de", "es", "fr", "it", "nl", "pl", "pt", "se"}) {
        const Localization table = Utilities::LoadLocalization(code);
        const std::string number = std::string(code) == "en" ? "93.47" : "93,47";
        const bool spaced = std::set<std::string>{"de", "es", "fr", "se"}.contains(code);
        EXPECT_EQ(table.LocalDecimals("93.47"), number) << code;
        EXPECT_EQ(table.LocalPercent("93.47"), number + (spaced ? "\u00a0%" : "%")) << code;
    }
}

TEST_F(LocalizationTest, ATableThatCannotBeReadStopsWithItsName) {
    // In order: no file at all, text that isn't JSON, Info as an object instead of an array, a
    // value that isn't a string, and a key given twice.
    const std::pair<const char*, const char*> cases[] = {
        {"de", nullptr},
        {"fr", "not json"},
        {"it", R"({"Info":{"key":"a"}})"},
        {"nl", R"({"Info":[{"key":"txt_a","value":1}]})"},
        {"pl", R"({"Info":[{"key":"txt_a","value":"x"},{"key":"txt_a","value":"y"}]})"},
    };
    for (const auto& [code, text] : cases) {
        if (text) PutAsset(std::string("Locale/Localization_") + code, text);
        try {
            Utilities::LoadLocalization(code);
            // A table that loads is recorded as a failure without leaving the loop, so the
            // remaining cases still run.
            ADD_FAILURE() << code << " loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("Locale/Localization_") + code),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST_F(LocalizationTest, LoadingCaptionsFollowTheStoredLanguageThenTheSystem) {
    EXPECT_EQ(LoadingCaptionsFor("pt").loading, "carregando\u2026");
    EXPECT_EQ(LoadingCaptionsFor("se").almostDone, "nästan redo!");
    // The function takes a game code and not a system language. "ca" therefore falls back to
    // English here, although Settings maps the system language "ca" to "es".
    EXPECT_EQ(LoadingCaptionsFor("ca").loading, "loading...");
    auto& prefs = Morvane::Platform::Prefs::Instance();
    // With no stored preference, the system's language decides.
    prefs.DeleteKey("language");
    EXPECT_EQ(LoadingCaptionsLanguage(), Settings::getLocaleFromSystem());
    prefs.SetString("language", "de");
    EXPECT_EQ(LoadingCaptionsLanguage(), "de");
    EXPECT_EQ(LoadingCaptionsFor(LoadingCaptionsLanguage()).loading, "lädt...");
}

} // namespace

namespace {

class LocalizationLabelTest : public Testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        english_.addLocalizationEntry("txt_play", "Play");
        german_.addLocalizationEntry("txt_play", "Spielen");
        // The source captures this fixture, so it must be cleared in TearDown before the fixture
        // goes away. The counter tells how often labels asked for the table.
        LocalizationManager::SetTableSource([this]() -> std::optional<const Localization*> {
            ++reads_;
            return current_;
        });
    }
    void TearDown() override {
        LocalizationManager::SetTableSource({});
        GameFixture::TearDown();
    }
    Morvane::Platform::UIText& Label(const std::string& name) {
        // The object's name is the key its label looks up.
        auto& object = engine_->Canvas().CreateChild(name);
        auto& text = object.AddComponent<Morvane::Platform::UIText>("scene text");
        object.AddComponent<LocalizationManager>();
        return text;
    }

    Localization english_, german_;
    // A null pointer stands for having no table; the source then returns an optional that holds
    // null, not an empty one.
    const Localization* current_ = &english_;
    int reads_ = 0;
};

TEST_F(LocalizationLabelTest, LabelsShowTheirKeysTextAndFollowALanguageChangeOnce) {
    auto& play = Label("txt_play");
    auto& unknown = Label("txt_nowhere");
    engine_->Frame(0.016f);
    EXPECT_EQ(play.Text(), "Play");
    EXPECT_EQ(unknown.Text(), "MISSING TEXT: txt_nowhere");

    // Switching the object off and on must not connect its label again. If it did, the language
    // change would refresh it several times and the count below would exceed 2.
    for (int i = 0; i < 3; ++i) {
        play.GetObject().SetActive(false);
        play.GetObject().SetActive(true);
    }
    current_ = &german_;
    reads_ = 0;
    LocalizationManager::OnLanguageChanged()();
    EXPECT_EQ(reads_, 2) << "each label refreshed once";
    EXPECT_EQ(play.Text(), "Spielen");
    EXPECT_EQ(unknown.Text(), "MISSING TEXT: txt_nowhere");

    // A destroyed label is never called again.
    play.GetObject().Destroy();
    // The frame carries out the pending destruction, so only the unknown label is left to ask for
    // the table.
    engine_->Frame(0.016f);
    reads_ = 0;
    LocalizationManager::OnLanguageChanged()();
    EXPECT_EQ(reads_, 1);
}

TEST_F(LocalizationLabelTest, WithoutATableLabelsKeepTheirSceneTextAndReport) {
    current_ = nullptr;
    engine_->Frame(0.016f); // the analytics manager's own start
    record_->Take();
    auto& play = Label("txt_play");
    engine_->Frame(0.016f);
    EXPECT_EQ(play.Text(), "scene text");
    const auto lines = record_->Take();
    // The start without a table leaves exactly two lines, an error and an exception. The later
    // refresh does the same, but its error names the label's key.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "design Error:LocalizationManager:LocalizationNull 1");
    EXPECT_EQ(lines[1].rfind("design Exception:LocalizationManager2:", 0), 0u) << lines[1];

    LocalizationManager::OnLanguageChanged()();
    EXPECT_EQ(play.Text(), "scene text");
    const auto refresh = record_->Take();
    ASSERT_EQ(refresh.size(), 2u);
    EXPECT_EQ(refresh[0], "design Error:LocalizationManager:txt_play 1");
    EXPECT_EQ(refresh[1].rfind("design Exception:LocalizationManager3:", 0), 0u) << refresh[1];
}

} // namespace
