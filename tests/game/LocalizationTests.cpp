#include "game/GameFixture.h"
#include "game/Localization.h"
#include "game/Utilities.h"
#include "game/records/Settings.h"
#include "platform/core/Prefs.h"

#include <gtest/gtest.h>

using namespace Morvane::Zandrel;

namespace {

using LocalizationTest = Testing::GameFixture;

TEST_F(LocalizationTest, TextsComeByExactKeyAndMissingOnesSayWhichKey) {
    PutAsset("Locale/Localization_es",
             R"({"Info":[{"key":"txt_play","value":"Jugar"},{"key":"alphabet","value":"abcñ"},
                         {"key":"txt_empty"},{"key":"alphabet","value":"aäåñz"}]})");
    const Localization table = Utilities::LoadLocalization("es");
    EXPECT_EQ(table.getLocalizationEntry("txt_play"), "Jugar");
    EXPECT_EQ(table.getLocalizationEntry("txt_empty"), "");
    EXPECT_EQ(table.getLocalizationEntry("TXT_PLAY"), "MISSING TEXT: TXT_PLAY");
    EXPECT_EQ(table.getLocalizationEntry("alphabet"), "MISSING TEXT: alphabet");
    // A later alphabet replaces an earlier one, upper-cased beyond ASCII.
    EXPECT_EQ(table.alphabet, "AÄÅÑZ");
}

TEST_F(LocalizationTest, ATableThatCannotBeReadStopsWithItsName) {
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
    EXPECT_EQ(LoadingCaptionsFor("ca").loading, "loading...");
    auto& prefs = Morvane::Platform::Prefs::Instance();
    prefs.DeleteKey("language");
    EXPECT_EQ(LoadingCaptionsLanguage(), Settings::getLocaleFromSystem());
    prefs.SetString("language", "de");
    EXPECT_EQ(LoadingCaptionsLanguage(), "de");
    EXPECT_EQ(LoadingCaptionsFor(LoadingCaptionsLanguage()).loading, "lädt...");
}

} // namespace
