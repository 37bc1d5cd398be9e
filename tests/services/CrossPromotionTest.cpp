// The cross-promotion popup inside the real main scene: when it opens by itself, what the more-games
// button does, the rows, their install buttons and store links, and what "crp.dat" keeps over a restart.
#include "game/Utilities.h"
#include "platform/sdk/Links.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/rewards/RewardsFixture.h"
#include "popups/themes/ButtonThemeContoller.h"
#include "screens/UIScreenMain.h"
#include "services/crosspromo/CrossPromotionController.h"
#include "services/crosspromo/CrossPromotionListItem.h"

#include <fstream>

namespace Morvane::Zandrel {
namespace {

using namespace std::chrono_literals;

// Each test runs in a started game session and drives the popup from outside: boards are reported,
// the clock is moved and the main screen is shown again, since that show is when the popup asks to
// open. Results are read back from the controller, the log, the opened links and the text of
// "crp.dat".
class CrossPromotionTest : public Testing::RewardsFixture {
protected:
    CrossPromotionTest() { dailyRewardDue_ = false; }
    void SetUp() override {
        // Installed before the base starts the session, so a link opened from then on lands in
        // links_.
        Platform::SetLinkOpenerForTesting([this](const std::string& url) {
            links_.push_back(url);
            return true;
        });
        RewardsFixture::SetUp();
        Load();
    }
    // The opener holds a pointer to this fixture, so it must be replaced before the fixture is
    // destroyed. The session ends first, while the opener can still be called.
    void TearDown() override {
        RewardsFixture::TearDown();
        Platform::SetLinkOpenerForTesting({});
    }
    // The game loads the controller at start while the feature is on (new players get it on).
    static void Load() { ASSERT_NE(CrossPromotionController::Info(), nullptr); }
    // Load fails the test when there is no controller, so a test with the feature switched off
    // ends and starts the session itself.
    void Restart(Platform::UtcTime at) {
        EndSession();
        StartSession(at);
        Load();
    }
    static CrossPromotionController& Cp() { return *CrossPromotionController::Info(); }
    static void Boards(int n, bool completed = true) {
        for (int i = 0; i < n; ++i)
            Gm().OnResetBoardUI(completed);
    }
    bool Showing() { return PopupOf("crossPromotion").isShowing; }
    // Shown, or waiting behind the popup that shows (another reward may open first after a day).
    static bool Asked() {
        const auto& list = Controller().PopUpShowList();
        return std::ranges::find(list, "crossPromotion") != list.end();
    }
    // The main screen asks for the popup each time it has been shown.
    void ShowMain() {
        // Main is left first, so that the call below is a fresh show of it.
        Controller().Show("categories", true);
        Frames(2);
        Controller().Show("main", false);
        ASSERT_TRUE(Until([&] { return !Controller().IsAnimating(); }, 60));
        Frames(3);
    }
    void Close() {
        // The check at the end makes a later Showing() speak for a new opening, not for this popup
        // left over.
        Controller().HidePopup("crossPromotion", true);
        Frames(3);
        ASSERT_FALSE(Showing());
    }
    // Reads the whole file; a missing one gives an empty string, so a comparison fails instead of
    // throwing.
    std::string File() const {
        std::ifstream in(folder_ / "crp.dat");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the caller loads it.
        std::ofstream(path) << text;
    }
    std::vector<Platform::Object*> Rows() {
        std::vector<Platform::Object*> rows;
        // A row marked for destruction can still be among the children, and counting it would
        // shift the indexes. The pointers are borrowed from the list.
        for (const auto& child : Named(Card("crossPromotion"), "List").Children())
            if (!child->DestroyPending()) rows.push_back(child.get());
        return rows;
    }
    // The exact text of a save, compared byte for byte, so key order and the lack of spaces
    // matter: Saved("X", 2) gives {"nextTimeShowPopup":"X","numberClicked":2}.
    static std::string Saved(const std::string& date, int clicks) {
        return R"({"nextTimeShowPopup":")" + date + R"(","numberClicked":)" + std::to_string(clicks) + "}";
    }

    std::vector<std::string> links_;
};

TEST_F(CrossPromotionTest, TheFirstRunOpensAfterTenCompletedBoardsThenWaitsADay) {
    // The limit of ten boards belongs to the first session; a later one needs a single board.
    ASSERT_EQ(PlayerRecord().NumOfSession(), 1);
    Boards(9);
    Boards(3, false); // restarts and shuffles do not count
    ShowMain();
    EXPECT_FALSE(Showing());
    // The tenth completed board: 9 + 1, with the three uncompleted ones left out.
    Boards(1);
    ShowMain();
    ASSERT_TRUE(Showing());
    EXPECT_TRUE(Logged("CrossPromotion:Open:Auto"));
    EXPECT_EQ(Cp().nextTimeShowPopup, Now() + 24h);
    // The wait is already on disk while the popup is open, so quitting now would not lose it.
    EXPECT_EQ(File(), Saved(Utilities::ConvertDateToString(Now() + 24h), 0));

    // This game lists the two others, each with its name, picture and the English badge.
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    const std::pair<const char*, const char*> expected[] = {{"Ostrel", "ostrelIcon_2"},
                                                            {"Brinnow", "brinnowIcon_4"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* item = rows[i]->GetComponent<CrossPromotionListItem>();
        EXPECT_EQ(item->elementTitle->Text(), expected[i].first);
        EXPECT_EQ(item->elementImage->Sprite(), std::string("Sprites/CrossPromotion/") + expected[i].second);
        EXPECT_EQ(item->badgeImage->Sprite(), "Sprites/CrossPromotion/Badges/badge_googleplay_en");
    }
    Seconds(0.6f);
    Shot("crosspromo_popup");
    Close();

    // Within the run: nothing until the 24 hours are over, whatever the boards.
    Boards(5);
    // Checks a minute on either side of the limit: 23 h 59 min after the opening, then 24 h 1 min.
    Jump(24h - 60s);
    ShowMain();
    EXPECT_FALSE(Asked());
    Jump(2min);
    ShowMain();
    EXPECT_TRUE(Asked());
}

TEST_F(CrossPromotionTest, ARestartOnTheDayTheWaitEndsMayOpenAtOnceAfterOneBoard) {
    Boards(10);
    ShowMain();
    ASSERT_TRUE(Showing());
    // A copy, taken because loading after the restart resets the controller's value while the file
    // keeps this one.
    const auto until = Cp().nextTimeShowPopup;
    // The next morning, before the 24 hours are over, in a second run.
    Restart(Start + 22h);
    ASSERT_EQ(PlayerRecord().NumOfSession(), 2);
    EXPECT_EQ(Cp().nextTimeShowPopup, Utilities::MinDate());
    EXPECT_EQ(File(), Saved(Utilities::ConvertDateToString(until), 0)); // the reset is not saved
    ShowMain();
    EXPECT_FALSE(Showing());
    Boards(1);
    ShowMain();
    EXPECT_TRUE(Showing());
}

TEST_F(CrossPromotionTest, TheButtonOpensAtAnyTimeAndHoldsTheAutomaticPopupBackToo) {
    Cp().OnOpenButtonClicked();
    // Read right after the click, before any frame runs, so the expected time does not depend on
    // how long the popup takes to appear.
    const auto held = Now() + 24h;
    Frames(5);
    ASSERT_TRUE(Showing());
    EXPECT_TRUE(Logged("CrossPromotion:Open:MoreGamesButton"));
    EXPECT_EQ(Cp().nextTimeShowPopup, held);
    Close();
    // Ten boards would open the popup in a first session, so only the wait started by the button
    // can hold it back here.
    Boards(10);
    ShowMain();
    EXPECT_FALSE(Showing());
}

TEST_F(CrossPromotionTest, TwoTapsOnPromotedGamesSwitchTheAutomaticPopupOffFromTheNextStart) {
    Cp().OnOpenButtonClicked();
    ASSERT_TRUE(Until([&] { return Showing() && Card("crossPromotion").ActiveInHierarchy(); }));
    Seconds(0.5f);
    Tap(*Rows().at(0));
    Tap(*Rows().at(1));
    EXPECT_TRUE(Showing()); // the popup stays open
    ASSERT_EQ(links_.size(), 2u);
    // The referrer is itself a query string, so its = and & are escaped as %3D and %26; unescaped,
    // the store link would split it into parameters of its own.
    EXPECT_EQ(links_[0],
              "market://details?id=com.morvane.ostrel&referrer=utm_source%3Dzandrel%26utm_medium%3D"
              "crosspromo%26utm_campaign%3Dzandrel_crosspromo");
    // The closing & makes the whole id match, not just its beginning.
    EXPECT_NE(links_[1].find("id=com.morvane.brinnow&"), std::string::npos);
    EXPECT_TRUE(Logged("CrossPromotion:zandrel:brinnow"));
    // Each tap is saved at once, and the brace after the 2 rules out a longer number.
    EXPECT_NE(File().find(R"("numberClicked":2})"), std::string::npos);

    // The 24 hours are long over by now, so what holds the popup back is the count of two clicks
    // read at load.
    Restart(Start + 48h);
    EXPECT_EQ(Cp().nextTimeShowPopup, Utilities::MaxDate());
    // Unlike the reset to the earliest date, this change is written to the file during the start.
    EXPECT_EQ(File(), Saved(Utilities::ConvertDateToString(Utilities::MaxDate()), 2));
    Boards(3);
    Jump(24h * 30);
    ShowMain();
    EXPECT_FALSE(Asked());
    Cp().OnOpenButtonClicked();
    Frames(5);
    EXPECT_TRUE(Asked());
}

// A row's Get it free is the ads' orange button with the store's mark, and a tap on it is a tap on its row.
TEST_F(CrossPromotionTest, TheGetItFreeButtonOpensItsGamesStorePage) {
    Cp().OnOpenButtonClicked();
    ASSERT_TRUE(Until([&] { return Showing() && Card("crossPromotion").ActiveInHierarchy(); }));
    Seconds(0.5f);
    Platform::Object& row = *Rows().at(1);
    Platform::Object& install = Named(row, "Badge");
    const auto* theme = install.GetComponent<ButtonThemeContoller>();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->buttonType, ThemeManagerController::ThemeItem::ButtonNeutral);
    EXPECT_EQ(theme->buttonIcon.Get(), row.GetComponent<CrossPromotionListItem>()->badgeImage.Get());
    Tap(install);
    // One link, not two: the tap is not handled once by the button and again by its row.
    ASSERT_EQ(links_.size(), 1u);
    EXPECT_NE(links_[0].find("id=com.morvane.brinnow&"), std::string::npos);
}

// A missing click count reads as 0. A date of the wrong type discards the whole file, so its click
// count of 1 becomes 0, and this is logged; text that is not JSON gives the same defaults without
// a log line.
TEST_F(CrossPromotionTest, TheFileIsReadByEitherNameAndADamagedOneStartsAfresh) {
    struct Case {
        std::string file;
        Platform::UtcTime next;
        int clicks;
        bool reported;
    };
    const Platform::UtcTime later = Start + 24h * 5 + 2h;
    const std::string laterText = Utilities::ConvertDateToString(later);
    for (const Case& c : {
             Case{R"({"nextTimeShowPopupString":")" + laterText + R"(","numberClicked":1})", later, 1, false},
             Case{R"({"nextTimeShowPopup":")" + laterText + R"("})", later, 0, false},
             Case{R"({"nextTimeShowPopup":"20260301090000","numberClicked":1})", Utilities::MinDate(), 1,
                  false},
             Case{R"({"nextTimeShowPopup":12,"numberClicked":1})", Utilities::MinDate(), 0, true},
             Case{"{not json", Utilities::MinDate(), 0, false},
         }) {
        SCOPED_TRACE(c.file);
        // Cleared for each case, or the report of one would still be found in the next.
        record_->lines.clear();
        Write(folder_ / "crp.dat", c.file);
        auto controller = CrossPromotionController::LoadCrossPromotion();
        EXPECT_EQ(controller->nextTimeShowPopup, c.next);
        EXPECT_EQ(controller->numberClicked, c.clicks);
        EXPECT_EQ(Logged("CrossPromoCtrLoad"), c.reported);
    }
    // The next save writes the current name only.
    auto controller = CrossPromotionController::LoadCrossPromotion();
    // The file still holds the last case's broken text, so the count starts at 0 and this click
    // saves 1 with the earliest date.
    controller->OnElementClicked("ostrel");
    EXPECT_EQ(File(), Saved(Utilities::ConvertDateToString(Utilities::MinDate()), 1));
}

TEST_F(CrossPromotionTest, SpanishPlayersSeeTheSpanishStoreBadge) {
    // Set before the popup opens, so the rows are checked as they come up in the new language.
    SettingsRecord().language = "es";
    Cp().OnOpenButtonClicked();
    Frames(5);
    for (Platform::Object* row : Rows())
        EXPECT_EQ(row->GetComponent<CrossPromotionListItem>()->badgeImage->Sprite(),
                  "Sprites/CrossPromotion/Badges/badge_googleplay_es");
}

TEST_F(CrossPromotionTest, WithTheSwitchOffThereIsNoControllerAndTheMoreGamesButtonHides) {
    // Must be set before the next session starts, because the running one loaded its controller
    // during SetUp.
    Platform::Prefs::Instance().SetInt("CrossPromotion", 0);
    EndSession();
    StartSession(Start + 1h);
    EXPECT_EQ(CrossPromotionController::Info(), nullptr);
    // Enough boards for a first session as well, so the count cannot be what keeps the popup away.
    Boards(10);
    ShowMain();
    EXPECT_FALSE(Asked());
    Platform::Object* main = MainScreenObject();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->GetComponent<UIScreenMain>()->socialButton->ActiveSelf());
}

} // namespace
} // namespace Morvane::Zandrel
