// The banner under the screens of the real main scene: the screens that want it make room for it once
// enough boards were played, and take the room back when the ads are removed.
#include "game/Localization.h"
#include "platform/core/Text.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIText.h"
#include "popups/rewards/RewardsFixture.h"
#include "scenes/AdLooks.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <tuple>

namespace Morvane::Zandrel {
namespace {

class BannerTest : public Testing::RewardsFixture {
protected:
    BannerTest() { dailyRewardDue_ = false; }
    void SetUp() override {
        RewardsFixture::SetUp();
        // The game's own ad layer draws the strip, so the picture shows it.
        Platform::LocalAdSdk::SetPresenter(nullptr);
        Platform::Scene scene("Main", runner_->GetEngine().Canvas());
        BuildAdOverlay(scene);
    }
    UIScreen& Main() {
        for (const auto& s : Controller().uiScreens)
            if (s && s->id == "main") return *s;
        throw std::runtime_error("no main screen");
    }
    // Shown again, as a player coming back from the pack list.
    void ShowMain() {
        Controller().Show("categories", true);
        Frames(2);
        Controller().Show("main", false);
        ASSERT_TRUE(Until([&] { return !Controller().IsAnimating(); }, 60));
        Frames(3);
    }
    float Height() { return Main().GetObject().Rect().Size().y; }
    float Top() { return Main().GetObject().WorldCorners()[1].y; }
    Platform::Object* Strip() {
        Platform::Object* overlay = runner_->GetEngine().Canvas().Find("AdOverlay");
        return overlay ? overlay->Find("Banner") : nullptr;
    }
    static MobileAdsManager& Ads() { return *MobileAdsManager::Instance(); }
};

TEST_F(BannerTest, BannerScreensShrinkPastTheBoardThresholdOnceAndGrowBackWhenAdsAreRemoved) {
    const float full = Height();
    const float top = Top();
    const int threshold = SettingsRecord().minBoardsForAds;
    // The ads settings put the banner up at start; until enough boards were played no screen keeps it.
    Ads().ShowBannerAd();
    ASSERT_EQ(Ads().BannerAdState(), MobileAdsManager::AdState::Shown);
    PlayerRecord().SetNumOfBoardsPlayed(threshold);
    ShowMain();
    EXPECT_FALSE(Main().ScreenResized());
    EXPECT_EQ(Height(), full);
    EXPECT_EQ(Ads().BannerAdState(), MobileAdsManager::AdState::Loaded);

    PlayerRecord().SetNumOfBoardsPlayed(threshold + 1);
    ShowMain();
    ASSERT_TRUE(Main().ScreenResized());
    EXPECT_EQ(Main().BannerHeight(), 150); // the local source's standard banner, in canvas units
    EXPECT_EQ(Height(), full - 150.f);
    EXPECT_EQ(Top(), top); // the room is taken at the bottom, where the banner sits
    EXPECT_EQ(Ads().BannerAdState(), MobileAdsManager::AdState::Shown);
    ASSERT_NE(Strip(), nullptr);
    Shot("banner_main");
    ShowMain(); // not shrunk a second time
    EXPECT_EQ(Height(), full - 150.f);
    if (std::getenv("ZANDREL_SHOTS")) {
        Controller().Show("categories", true);
        Frames(3);
        Shot("banner_categories");
        ShowMain();
    }

    // The no-ads purchase: the strip goes and the screen under it takes its room back at once.
    Ads().RemoveAds();
    Frames(2);
    EXPECT_FALSE(Main().ScreenResized());
    EXPECT_EQ(Height(), full);
    EXPECT_EQ(Strip(), nullptr);
    ShowMain();
    EXPECT_EQ(Height(), full);
    Shot("banner_removed_main");
}

TEST_F(BannerTest, ABannerStillLoadingWhenAScreenShowsWaitsForAShowThatMakesRoomForIt) {
    // A player past the threshold comes back, and the banner has not loaded when the home screen shows.
    PlayerRecord().SetNumOfBoardsPlayed(SettingsRecord().minBoardsForAds + 1);
    EndSession();
    sdk_->FailLoads(Platform::AdFormat::Banner, true);
    StartSession(Start + std::chrono::hours(1));
    const float full = Height();
    ASSERT_FALSE(Main().ScreenResized());
    // It arrives while the screen stands at full height: it does not show itself over the screen's foot.
    sdk_->FailLoads(Platform::AdFormat::Banner, false);
    Ads().LoadBannerAd();
    Frames(3);
    EXPECT_EQ(Ads().BannerAdState(), MobileAdsManager::AdState::Loaded);
    EXPECT_EQ(Height(), full);
    ShowMain();
    EXPECT_TRUE(Main().ScreenResized());
    EXPECT_EQ(Height(), full - 150.f);
    EXPECT_EQ(Ads().BannerAdState(), MobileAdsManager::AdState::Shown);
}

// The strip's words follow a language change at once, as every other text does, not at its next show.
TEST_F(BannerTest, TheStripSpeaksTheNewLanguageAfterALanguageChange) {
    PlayerRecord().SetNumOfBoardsPlayed(SettingsRecord().minBoardsForAds + 1);
    Ads().ShowBannerAd();
    ShowMain();
    auto word = [&](const char* path) {
        const Platform::Object* part = Strip() ? Strip()->FindPath(path) : nullptr;
        const auto* text = part ? part->GetComponent<Platform::UIText>() : nullptr;
        return text ? text->Text() : std::string("(none)");
    };
    const std::string before = word("Row/Text");
    ASSERT_TRUE(Gm().ChangeLanguage("fr"));
    Frames(2);
    const Localization& texts = Gm().GameLocalization();
    EXPECT_EQ(word("Row/AdMark/Text"), texts.getLocalizationEntry("txt_ad_mark"));
    EXPECT_EQ(word("Row/Play/Face/Caption"), texts.getLocalizationEntry("txt_ui_play"));
    EXPECT_NE(word("Row/Text"), before);
    EXPECT_NE(word("Row/Text").find(": "), std::string::npos);
}

// The strip's tagline wraps to even lines: no word stands alone on its last line, whatever the text, and
// two lines break after a clause where both hold one, even where the first is the shorter. A clause too
// long for the usual width takes the room up to the Play button.
TEST_F(BannerTest, TheTaglineWrapsToEvenLinesBrokenAfterAClause) {
    PlayerRecord().SetNumOfBoardsPlayed(SettingsRecord().minBoardsForAds + 1);
    Ads().ShowBannerAd();
    ShowMain();
    ASSERT_NE(Strip(), nullptr);
    Platform::Object* line = Strip()->FindPath("Row/Text");
    auto* text = line ? line->GetComponent<Platform::UIText>() : nullptr;
    ASSERT_NE(text, nullptr);
    const Platform::Object* play = Strip()->FindPath("Row/Play");
    ASSERT_NE(play, nullptr);
    // Each tagline, its first line where a clause decides it, and whether it takes more than the usual width.
    for (const auto& [tagline, first, wide] : {
             std::tuple{"Ostrel: Sort the birds, clear the branches", "Ostrel: Sort the birds,", false},
             {"Ostrel: Ordina gli uccelli, libera i rami", "Ostrel: Ordina gli uccelli,", false},
             {"Ostrel: Sort birds. Then clear every branch", "Ostrel: Sort birds.", false},
             {"Brinnow: Fais pousser un potager, case après case", "Brinnow: Fais pousser un potager,", true},
             // A clause that would leave a stub on the last line does not decide it.
             {"Ostrel: Sort the birds and clear the branches, now", "", false},
             {"Brinnow: Grow", "", false},
         }) {
        SCOPED_TRACE(tagline);
        text->SetText(tagline);
        Frames(2);
        std::map<float, float> ends; // each line's end, by its height
        std::map<float, std::string> words;
        for (const Platform::TextRun& run : text->Layout().runs) {
            ends[run.position.y] = std::max(ends[run.position.y], run.position.x + run.width);
            words[run.position.y] += run.text;
        }
        ASSERT_FALSE(ends.empty());
        EXPECT_LE(ends.size(), 2U);
        EXPECT_EQ(line->Rect().Width() > 608.f, wide);
        EXPECT_LT(line->WorldCorners()[2].x, play->WorldCorners()[0].x);
        // An even wrap's last line is more than half its first; a clause's shorter line two fifths of the
        // longer.
        if (ends.size() == 2 && !*first) {
            EXPECT_GT(ends.rbegin()->second, ends.begin()->second / 2.f);
        }
        if (ends.size() == 2 && *first) {
            EXPECT_GT(std::min(ends.begin()->second, ends.rbegin()->second),
                      std::max(ends.begin()->second, ends.rbegin()->second) * 0.4f);
        }
        if (*first) {
            std::string shown = words.begin()->second, wanted = first;
            std::erase(shown, ' ');
            std::erase(wanted, ' ');
            EXPECT_EQ(shown, wanted);
        }
    }
}

// The strip's line joins the game's name and its tagline with the colon as the language sets it: French
// puts a no-break space before it, the others none.
TEST_F(BannerTest, TheTaglineJoinsNameAndLineAsTheLanguageSetsAColon) {
    PlayerRecord().SetNumOfBoardsPlayed(SettingsRecord().minBoardsForAds + 1);
    for (const auto& [language, colon] : {std::pair{"en", ": "}, {"fr", "\u00a0: "}, {"de", ": "}}) {
        SCOPED_TRACE(language);
        SettingsRecord().SetLanguage(language);
        Ads().HideBannerAd();
        Ads().ShowBannerAd();
        ShowMain();
        ASSERT_NE(Strip(), nullptr);
        const auto* text = Strip()->FindPath("Row/Text")->GetComponent<Platform::UIText>();
        ASSERT_NE(text, nullptr);
        const std::string& line = text->Text();
        const auto at = line.find(colon);
        ASSERT_NE(at, std::string::npos) << line;
        std::string key = "txt_ad_tagline_" + line.substr(0, at);
        std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
        // The tagline as the table has it, whatever line break the strip set in it.
        std::string tagline = line.substr(at + std::string_view(colon).size());
        std::ranges::replace(tagline, '\n', ' ');
        EXPECT_EQ(tagline, Gm().GameLocalization().getLocalizationEntry(key));
    }
}

// The table writes a tagline as it reads after the name and a colon, in lower case where the language does
// so (it, pl); the full-screen card, where it stands on a line of its own, begins it with a capital.
TEST_F(BannerTest, TheCardBeginsItsTaglineWithACapitalWhereTheStripJoinsItInLowerCase) {
    for (const char* language : {"it", "pl", "en"}) {
        SCOPED_TRACE(language);
        SettingsRecord().SetLanguage(language);
        ASSERT_TRUE(Until([] { return Ads().RewardAdReady(); }, 120));
        ASSERT_TRUE(Ads().ShowRewardAd({}, {}));
        Frames(3);
        Platform::Object* panel = runner_->GetEngine().Canvas().FindPath("AdOverlay/AdCard/Panel");
        ASSERT_NE(panel, nullptr);
        std::string name = panel->Find("Name")->GetComponent<Platform::UIText>()->Text();
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::string own = Gm().GameLocalization().getLocalizationEntry("txt_ad_tagline_" + name);
        // As the table has it, whatever line break the card set in it.
        std::string shown = panel->Find("Tagline")->GetComponent<Platform::UIText>()->Text();
        std::ranges::replace(shown, '\n', ' ');
        ASSERT_FALSE(own.empty());
        EXPECT_EQ(std::islower(static_cast<unsigned char>(own.front())) != 0,
                  std::string_view(language) != "en")
            << own;
        EXPECT_EQ(shown, Platform::Text::ToUpper(own.substr(0, 1)) + own.substr(1));
        panel->Find("Close")->GetComponent<Platform::Button>()->onClick();
        Frames(3);
    }
}

} // namespace
} // namespace Morvane::Zandrel
