// The settings menu on the main screen, driven by taps: switches that last across a restart and a
// language change in the middle of a level.
#include "game/Localization.h"
#include "game/LocalizationManager.h"
#include "game/records/Progression.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Image.h"
#include "platform/sdk/Links.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/Modal.h"
#include "popups/rewards/RewardsFixture.h"
#include "popups/settings/SettingsMenuLanguageButton.h"
#include "popups/settings/SettingsToggle.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/Vocabulary.h"
#include "scenes/Kit.h"
#include "screens/WorldBox.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace Morvane::Zandrel::Testing {
namespace {

class SettingsMenuTest : public RewardsFixture {
protected:
    void SetUp() override {
        dailyRewardDue_ = false;
        RewardsFixture::SetUp();
    }
    void TearDown() override {
        Platform::SetLinkOpenerForTesting({});
        Platform::SetPlayerNotice({});
        RewardsFixture::TearDown();
    }
    void ShowMain() {
        Controller().Show("main");
        ASSERT_TRUE(Until([&] {
            return Controller().CurrentScreen() && Controller().CurrentScreen()->id == "main" &&
                   !Controller().IsAnimating();
        }));
    }
    Platform::Object& Main() { return *MainScreenObject(); }
    SettingsMenu& Menu() { return *Main().GetComponentInChildren<SettingsMenu>(true); }
    Platform::Object& Row(std::string_view name) {
        return Named(Main(), "SettingsMenu/SettingsPanel/" + std::string(name));
    }
    void ToggleMenu() {
        Tap(Named(Main(), "SettingsButton"));
        Seconds(1.1f);
    }
    std::vector<std::string> FlagLanguages() {
        std::vector<std::string> codes;
        for (const auto& child : Menu().languagesAreaPanel->Children())
            if (auto* b = child->GetComponent<SettingsMenuLanguageButton>()) codes.push_back(b->Language());
        return codes;
    }
    // Every label of the scene that shows a text of the table, in the current language; returns how many.
    int LabelsInLanguage() {
        int checked = 0;
        const Localization& table = Gm().GameLocalization();
        for (auto* label :
             Controller().GetObject().Parent()->GetComponentsInChildren<LocalizationManager>()) {
            const auto* text = label->GetObject().GetComponent<Platform::UIText>();
            if (!text) continue;
            EXPECT_EQ(text->Text(), table.getLocalizationEntry(label->GetObject().Name()))
                << label->GetObject().Path();
            ++checked;
        }
        return checked;
    }
    // The switch at a row's end shows its state both ways: the green track and the knob at the right
    // while on, the grey track and the knob at the left while off.
    bool SwitchShowsOn(std::string_view row) {
        const bool on = Named(Row(row), "Switch/On").ActiveSelf();
        EXPECT_EQ(on, Named(Row(row), "Switch/Knob").anchoredPosition.x > 0.f) << row;
        return on;
    }
    // Where the longest of the rows' labels ends.
    float LongestLabelEnd() {
        float longest = -1e9f;
        for (const char* row : {"Sound", "Notifications", "Language", "Rate", "Contact"}) {
            const auto& text = *Named(Row(row), "Label").GetComponentInChildren<Platform::UIText>();
            longest = std::max(longest, Box(text.GetObject()).min.x + text.Layout().extent.x);
        }
        return longest;
    }
    std::string RowLabel(std::string_view row, std::string_view key) {
        return Named(Row(row), "Label/" + std::string(key)).GetComponent<Platform::UIText>()->Text();
    }
};

TEST_F(SettingsMenuTest, SoundAndNotificationSwitchesLastAcrossARestart) {
    ShowMain();
    Shot("main_screen");
    ToggleMenu();
    EXPECT_TRUE(Menu().settingsMenuVisible);
    EXPECT_FLOAT_EQ(Menu().settingsMenuPanel->anchoredPosition.x, 0.f);
    // Shown, the panel is a whole card standing clear of the screen's left edge, as the gear does.
    const auto screen = Main().WorldCorners();
    const auto card = Named(*Menu().settingsMenuPanel, "Back").WorldCorners();
    EXPECT_GT(card[0].x - screen[0].x, 0.03f * (screen[2].x - screen[0].x));
    EXPECT_FLOAT_EQ(Menu().settingsIcon->GetObject().localRotation, 360.f);
    EXPECT_FALSE(Menu().soundDisable->ActiveSelf());
    EXPECT_TRUE(SwitchShowsOn("Sound"));
    EXPECT_TRUE(SwitchShowsOn("Notifications"));

    Tap(Row("Sound"));
    Tap(Row("Notifications"));
    Shot("settings_menu");
    EXPECT_TRUE(Menu().soundDisable->ActiveSelf());
    EXPECT_TRUE(Menu().notificationDisable->ActiveSelf());
    EXPECT_FALSE(SwitchShowsOn("Sound"));
    EXPECT_FALSE(SwitchShowsOn("Notifications"));
    EXPECT_EQ(SettingsRecord().sound, 0);
    EXPECT_EQ(SettingsRecord().notification, 0);
    ToggleMenu();
    EXPECT_FLOAT_EQ(Menu().settingsMenuPanel->anchoredPosition.x, -Menu().settingsMenuPanel->Size().x);
    EXPECT_FLOAT_EQ(Menu().settingsIcon->GetObject().localRotation, 0.f);
    EndSession();

    StartSession(Start + 2h);
    EXPECT_EQ(SettingsRecord().sound, 0);
    EXPECT_EQ(SettingsRecord().notification, 0);
    ShowMain();
    ToggleMenu();
    EXPECT_TRUE(Menu().soundDisable->ActiveSelf());
    EXPECT_TRUE(Menu().notificationDisable->ActiveSelf());
    EXPECT_FALSE(SwitchShowsOn("Sound"));
    // Switched on again, and so it stays.
    Tap(Row("Sound"));
    EXPECT_EQ(SettingsRecord().sound, 1);
    EXPECT_TRUE(SwitchShowsOn("Sound"));
    EXPECT_FALSE(SwitchShowsOn("Notifications"));
    EndSession();
    StartSession(Start + 3h);
    EXPECT_EQ(SettingsRecord().sound, 1);
    EXPECT_EQ(SettingsRecord().notification, 0);
}

// A row is one button: its round icon, its label and its switch each do what the row does.
TEST_F(SettingsMenuTest, EveryPartOfARowIsTheRowsButton) {
    ShowMain();
    ToggleMenu();
    for (const char* part : {"Icon", "Label", "Switch"}) {
        SCOPED_TRACE(part);
        const bool soundWasOff = Menu().soundDisable->ActiveSelf();
        const bool notificationsWereOff = Menu().notificationDisable->ActiveSelf();
        Tap(Named(Row("Sound"), part));
        Tap(Named(Row("Notifications"), part));
        EXPECT_NE(Menu().soundDisable->ActiveSelf(), soundWasOff);
        EXPECT_NE(Menu().notificationDisable->ActiveSelf(), notificationsWereOff);
    }
    for (const char* part : {"Icon", "Label"}) {
        SCOPED_TRACE(part);
        Tap(Named(Row("Language"), part));
        Seconds(1.1f);
        EXPECT_TRUE(Menu().languageMenuVisible);
        Menu().OnToggleLanguage(true);
        Seconds(0.1f);
        const int rated = CountLogged("MainMenu:Tap:RateUs");
        Tap(Named(Row("Rate"), part));
        EXPECT_EQ(CountLogged("MainMenu:Tap:RateUs"), rated + 1);
        Tap(Named(Row("Contact"), part));
        Seconds(0.6f);
        ASSERT_TRUE(Controller().CurrentPopUp());
        EXPECT_EQ(Controller().CurrentPopUp()->id, "support");
        Controller().HidePopup("support", true);
        Frames(2);
    }
}

TEST_F(SettingsMenuTest, ALanguageChosenMidLevelChangesTextsAndWordsAndKeepsProgress) {
    // Three levels done, the fourth started and left for the main screen.
    for (int level = 1000; level < 1003; ++level)
        Gm().GameProgression().OnBoardStateCompleted(Level::IdText(level));
    Gm().GameProgression().SetCurrentLevelID(1003);
    Gm().StartLevel(1003, false, -1);
    ASSERT_TRUE(Gm().ActiveBoardState());
    const auto englishWords = Gm().ActiveBoardState()->words;
    const int balance = PlayerRecord().HardCurrencyBalance();
    const int completed = Gm().GameProgression().numberOfBoardsComplete();
    ShowMain();

    ToggleMenu();
    EXPECT_EQ(FlagLanguages().size(), 8u);
    EXPECT_EQ(RowLabel("Sound", "txt_sound_title"), "Sound");
    Tap(Row("Language"));
    Seconds(1.1f);
    EXPECT_TRUE(Menu().languageMenuVisible);
    Platform::Object& german = Named(*Menu().languagesAreaPanel, "Flag_de");
    Shot("settings_language");
    Tap(german);
    Frames(3);

    EXPECT_EQ(SettingsRecord().language, "de");
    EXPECT_EQ(Menu().languageIcon->Sprite(), "Sprites/img_flag_de");
    // The tapped flag now stands for the language left behind; still eight flags, none of them German.
    EXPECT_EQ(german.GetComponent<SettingsMenuLanguageButton>()->Language(), "en");
    const auto flags = FlagLanguages();
    EXPECT_EQ(flags.size(), 8u);
    EXPECT_EQ(std::ranges::count(flags, "de"), 0);
    EXPECT_EQ(RowLabel("Sound", "txt_sound_title"), "Ton");
    EXPECT_EQ(RowLabel("Language", "txt_ui_language"), "Sprache");
    EXPECT_GE(LabelsInLanguage(), 8);

    // Closing the menu takes the language panel along.
    ToggleMenu();
    EXPECT_FALSE(Menu().languageMenuVisible);
    EXPECT_FLOAT_EQ(Menu().languageMenuPanel->anchoredPosition.y, 0.f);

    // Back to the level: the same level on a board of German words, nothing else lost.
    Tap(Named(Main(), "LevelButton"));
    ASSERT_TRUE(Until([&] { return Controller().CurrentScreen()->id == "game"; }));
    EXPECT_EQ(Gm().GameProgression().CurrentLevelID(), 1003);
    ASSERT_TRUE(Gm().ActiveBoardState());
    EXPECT_NE(Gm().ActiveBoardState()->words, englishWords);
    for (const auto& word : Gm().ActiveBoardState()->words)
        EXPECT_TRUE(Gm().GameVocabulary()->isWordInDictionary(word));
    EXPECT_EQ(Gm().GameProgression().numberOfBoardsComplete(), completed);
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance(), balance);
    EXPECT_EQ(Gm().GameLocalization().getLocalizationEntry("txt_ui_settings"), "Einstellungen");
    Frames(2);
    EXPECT_GE(LabelsInLanguage(), 1);
}

// A double tap on a flag takes its language once: the second tap lands on the same flag, which now stands
// for the language left behind, and must not switch straight back. A later tap on it does.
TEST_F(SettingsMenuTest, ADoubleTapOnAFlagChangesTheLanguageOnce) {
    ShowMain();
    ToggleMenu();
    Tap(Row("Language"));
    Seconds(1.1f);
    Platform::Object& german = Named(*Menu().languagesAreaPanel, "Flag_de");
    const glm::vec2 at = Centre(german);
    runner_->Tap(at);
    Seconds(0.08f);
    runner_->Tap(at);
    Frames(3);
    EXPECT_EQ(SettingsRecord().language, "de");
    EXPECT_EQ(german.GetComponent<SettingsMenuLanguageButton>()->Language(), "en");
    EXPECT_TRUE(Menu().languageMenuVisible);
    Seconds(static_cast<float>(Platform::TapHold::DoubleTapSeconds));
    Tap(german);
    Frames(3);
    EXPECT_EQ(SettingsRecord().language, "en");
}

// The back key puts the topmost panel away, the language sheet first, then the settings panel; the home
// screen hears only the presses after that (two quick ones would quit).
TEST_F(SettingsMenuTest, TheBackKeyClosesTheLanguageSheetThenTheSettingsPanel) {
    ShowMain();
    ToggleMenu();
    Tap(Row("Language"));
    Seconds(1.1f);
    ASSERT_TRUE(Menu().languageMenuVisible);
    runner_->PressKey(Platform::Key::Back);
    Seconds(0.3f);
    EXPECT_FALSE(Menu().languageMenuVisible);
    EXPECT_TRUE(Menu().settingsMenuVisible);
    runner_->PressKey(Platform::Key::Back);
    Seconds(1.1f);
    EXPECT_FALSE(Menu().settingsMenuVisible);
    EXPECT_FLOAT_EQ(Menu().settingsMenuPanel->anchoredPosition.x, -Menu().settingsMenuPanel->Size().x);
    EXPECT_EQ(Controller().CurrentScreen()->id, "main");
}

// Each flag is named in its own language, and the name follows the flag when a tap swaps it; the screen
// behind the sheet is dimmed while it is up, and a tap on the dimming lowers it.
TEST_F(SettingsMenuTest, TheLanguageSheetNamesItsFlagsAndDimsWhatLiesBehind) {
    ShowMain();
    ToggleMenu();
    Tap(Row("Language"));
    Seconds(1.1f);
    ASSERT_TRUE(Menu().languageMenuVisible);
    const auto name = [&](std::string_view code) {
        return Named(*Menu().languagesAreaPanel, "Flag_" + std::string(code) + "/Name")
            .GetComponent<Platform::UIText>()
            ->Text();
    };
    EXPECT_EQ(name("de"), "Deutsch");
    EXPECT_EQ(name("pl"), "Polski");
    EXPECT_EQ(name("se"), "Svenska");
    Platform::Object& curtain = Named(Menu().GetObject(), "LanguageCurtain");
    ASSERT_TRUE(curtain.ActiveInHierarchy());
    EXPECT_GT(curtain.GetComponent<Platform::UIImage>()->color.a, 0.4f);

    Platform::Object& french = Named(*Menu().languagesAreaPanel, "Flag_fr");
    Tap(french);
    Frames(3);
    EXPECT_EQ(Named(french, "Name").GetComponent<Platform::UIText>()->Text(), "English");

    Tap(curtain);
    Seconds(1.1f);
    EXPECT_FALSE(Menu().languageMenuVisible);
    EXPECT_FALSE(curtain.ActiveSelf());
}

// Only the sheet stays lit: its dim lies over the coin pill as well, so a tap on the pill puts the sheet
// away and leaves the settings panel open, opening nothing. The gear is dimmed with the settings panel it
// opened (its white glyph no brighter than the panel's cream card), yet it closes the whole menu, as it
// does over the settings panel's dim.
TEST_F(SettingsMenuTest, TheLanguageSheetDimsTheCoinPillAndTheGearWhichStillClosesTheMenu) {
    ShowMain();
    ToggleMenu();
    const Platform::UIText* balance = Controller().HardCurrencyBalanceText();
    ASSERT_NE(balance, nullptr);
    Tap(Row("Language"));
    Seconds(1.1f);
    ASSERT_TRUE(Menu().languageMenuVisible);
    const std::optional<Platform::Image> frame = runner_->GetEngine().CaptureFrame();
    ASSERT_TRUE(frame);
    // The brightest pixel over a part, as the sum of its three channels.
    const auto brightest = [&](const Platform::Object& part) {
        const Box box(part);
        const glm::ivec2 a(runner_->GetEngine().CanvasToPixel(box.min));
        const glm::ivec2 b(runner_->GetEngine().CanvasToPixel(box.max));
        const glm::ivec2 low = glm::max(glm::min(a, b), glm::ivec2(0));
        const glm::ivec2 high = glm::min(glm::max(a, b), glm::ivec2(frame->width - 1, frame->height - 1));
        int most = 0;
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) {
                const std::uint32_t c = frame->Pixel(x, y);
                most = std::max(most, static_cast<int>((c >> 24) + ((c >> 16) & 255) + ((c >> 8) & 255)));
            }
        return most;
    };
    EXPECT_LE(brightest(Named(Main(), "SettingsButton/Icon")),
              brightest(Named(*Menu().settingsMenuPanel, "Back")) + 6);
    Tap(*balance->GetObject().Parent());
    Seconds(1.1f);
    EXPECT_FALSE(Menu().languageMenuVisible);
    EXPECT_TRUE(Menu().settingsMenuVisible);
    EXPECT_EQ(Controller().CurrentPopUp(), nullptr);

    Tap(Row("Language"));
    Seconds(1.1f);
    ASSERT_TRUE(Menu().languageMenuVisible);
    ToggleMenu();
    EXPECT_FALSE(Menu().languageMenuVisible);
    EXPECT_FALSE(Menu().settingsMenuVisible);
}

// The sheet's card stands as far from the bottom edge as from its sides, and keeps at least as much room
// under its flags' names (its lip takes some of it) as beside the flags.
TEST_F(SettingsMenuTest, TheLanguageSheetKeepsEvenMargins) {
    ShowMain();
    ToggleMenu();
    Tap(Row("Language"));
    Seconds(1.1f);
    Platform::Object& sheet = *Menu().languageMenuPanel;
    const auto outer = Box(sheet), card = Box(Named(sheet, "Back")), flags = Box(*Menu().languagesAreaPanel);
    EXPECT_NEAR(card.min.y - outer.min.y, card.min.x - outer.min.x, 1.f);
    EXPECT_NEAR(outer.max.x - card.max.x, card.min.x - outer.min.x, 1.f);
    EXPECT_GE(flags.min.y - card.min.y, flags.min.x - card.min.x + 20.f);
}

// The settings panel stands over a dimmed home screen: a tap beside the panel puts it away without
// pressing what lies under the dimming, and the gear stays lit and closes it as it opened it.
TEST_F(SettingsMenuTest, TheSettingsPanelDimsTheHomeScreenUntilATapBesideIt) {
    ShowMain();
    ToggleMenu();
    ASSERT_TRUE(Menu().settingsMenuVisible);
    Platform::Object& curtain = Named(Menu().GetObject(), "SettingsCurtain");
    ASSERT_TRUE(curtain.ActiveInHierarchy());
    EXPECT_GT(curtain.GetComponent<Platform::UIImage>()->color.a, 0.4f);
    // Behind the panel, so the panel itself stays bright.
    EXPECT_LT(curtain.SiblingIndex(), Menu().settingsMenuPanel->SiblingIndex());

    Tap(Named(Main(), "LevelButton"));
    Seconds(1.1f);
    EXPECT_FALSE(Menu().settingsMenuVisible);
    EXPECT_FALSE(curtain.ActiveSelf());
    EXPECT_EQ(Controller().CurrentScreen()->id, "main");

    ToggleMenu();
    ASSERT_TRUE(Menu().settingsMenuVisible);
    ToggleMenu();
    EXPECT_FALSE(Menu().settingsMenuVisible);
}

// While the panel slides away its dimming takes no more taps: a tap on the Level button right after
// closing the menu starts the level, where it once only landed on the leaving dimming.
TEST_F(SettingsMenuTest, ATapRightAfterClosingTheMenuReachesTheHomeScreen) {
    ShowMain();
    ToggleMenu();
    ASSERT_TRUE(Menu().settingsMenuVisible);
    Tap(Named(Main(), "SettingsButton"));
    Seconds(0.3f);
    ASSERT_TRUE(Named(Menu().GetObject(), "SettingsCurtain").ActiveSelf()) << "still sliding away";
    Tap(Named(Main(), "LevelButton"));
    Seconds(1.5f);
    EXPECT_EQ(Controller().CurrentScreen()->id, "game");
}

// A longer language widens the panel so its longest label keeps the same room before the panel's edge,
// all labels at one size; put away, the wider panel still hides whole beyond the screen's left edge.
TEST_F(SettingsMenuTest, ThePanelWidensForALongerLanguageAndStillHidesWhole) {
    ShowMain();
    ToggleMenu();
    Platform::Object& panel = *Menu().settingsMenuPanel;
    const float english = panel.Size().x;
    const float englishGap = Box(Named(Row("Notifications"), "Switch")).min.x - LongestLabelEnd();
    EXPECT_GE(englishGap, 30.f);
    Tap(Row("Language"));
    Seconds(1.1f);
    Tap(Named(*Menu().languagesAreaPanel, "Flag_pl"));
    Frames(3);
    ASSERT_EQ(SettingsRecord().language, "pl");
    EXPECT_GT(panel.Size().x, english);

    const float longest = LongestLabelEnd();
    std::vector<int> sizes;
    for (const char* row : {"Sound", "Notifications", "Language", "Rate", "Contact"})
        sizes.push_back(Named(Row(row), "Label").GetComponentInChildren<Platform::UIText>()->ShownFontSize());
    EXPECT_EQ(RowLabel("Notifications", "txt_notifications_title"), "Powiadomienia");
    EXPECT_EQ(std::ranges::count(sizes, sizes.front()), 5) << ::testing::PrintToString(sizes);
    // The longest label ends as far short of the switches as in English.
    EXPECT_NEAR(Box(Named(Row("Notifications"), "Switch")).min.x - longest, englishGap, 4.f);

    ToggleMenu();
    Frames(2);
    EXPECT_FALSE(Menu().settingsMenuVisible);
    EXPECT_LE(Box(panel).max.x, Box(Main()).min.x + 0.5f);
}

TEST_F(SettingsMenuTest, ASwitchPlacedAnywhereShowsItsSettingAndFlipsItForGood) {
    ShowMain();
    Platform::Object& place = Kit::Node(Main(), "SoundSwitch", Kit::Anchor::Center, {}, {300.f, 150.f});
    place.SetActive(false);
    place.AddComponent<Platform::UIImage>();
    auto& toggle = place.AddComponent<Platform::Toggle>();
    auto& label = Kit::Label(place, "Label", "", 40);
    auto& sound = place.AddComponent<SettingsToggle>();
    sound.id = "sound";
    sound.toggle = &toggle;
    sound.text = &label;
    place.SetActive(true);
    Frames(1);
    // Sound on: the switch (which is on while the setting is off) shows off.
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(label.Text(), "Sound");
    Tap(place);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(SettingsRecord().sound, 0);
    EXPECT_TRUE(Logged("MainMenu:Tap:Sound"));
    EndSession();
    StartSession(Start + 1h);
    EXPECT_EQ(SettingsRecord().sound, 0);
}

// A desktop that opens no store page and shows no message box (a bare X server): the tap on Rate us says so
// on the home screen, where the top banner never shows.
TEST_F(SettingsMenuTest, RateUsThatNothingOpensSaysSoOnTheHomeScreenWhenNoMessageBoxCan) {
    Platform::SetLinkOpenerForTesting([](const std::string&) { return false; });
    ShowMain();
    auto notice = [&]() -> Modal& {
        for (const auto& modal : Controller().modals)
            if (modal && modal->id == "notice") return *modal.Get();
        throw std::runtime_error("no notice strip");
    };
    for (const bool boxShown : {true, false}) {
        SCOPED_TRACE(boxShown);
        Platform::SetPlayerNotice([boxShown](const std::string&) { return boxShown; });
        if (!Menu().settingsMenuVisible) ToggleMenu();
        Tap(Row("Rate"));
        Seconds(0.5f);
        EXPECT_EQ(notice().isShowing, !boxShown);
    }
    EXPECT_TRUE(notice().GetObject().ActiveInHierarchy());
    EXPECT_EQ(notice().textField->Text(), Gm().GameLocalization().getLocalizationEntry("txt_ui_link_failed"));
    Shot("link_failed_notice");
    // Under the open menu's card, on the screen, hiding none of the menu's rows.
    const Box card(Named(*Menu().settingsMenuPanel, "Back"));
    EXPECT_FALSE(Box(notice().GetObject()).Meets(card));
    EXPECT_TRUE(Box(notice().GetObject()).Inside(Box(Main())));
    Seconds(5.f);
    EXPECT_FALSE(notice().isShowing);
    // With the menu closed it shows at the top again, across where the open card stood.
    ToggleMenu();
    Controller().ShowNotice("notice");
    Seconds(0.5f);
    EXPECT_TRUE(Box(notice().GetObject()).Meets(card));
}

TEST_F(SettingsMenuTest, HidingTheScreenPutsBothPanelsAwayAtOnce) {
    ShowMain();
    ToggleMenu();
    Tap(Row("Language"));
    Seconds(1.1f);
    ASSERT_TRUE(Menu().languageMenuVisible);
    Controller().Show("game");
    Seconds(1.f);
    EXPECT_FALSE(Menu().settingsMenuVisible);
    EXPECT_FALSE(Menu().languageMenuVisible);
    EXPECT_FLOAT_EQ(Menu().languageMenuPanel->anchoredPosition.y, 0.f);
    EXPECT_FLOAT_EQ(Menu().settingsMenuPanel->anchoredPosition.x, -Menu().settingsMenuPanel->Size().x);
    // The flags are built once.
    ShowMain();
    ToggleMenu();
    EXPECT_EQ(FlagLanguages().size(), 8u);
}

} // namespace
} // namespace Morvane::Zandrel::Testing
