// The hourly puzzles played through the main scene: the home button's title and countdown, early play
// after a video, the hourly-complete screen with its reward and double, the roll-over at UTC midnight,
// restarts and a clock moved back or far ahead.
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "screens/HourlyTournamentFixture.h"
#include "screens/MainHourlyPuzzleButton.h"
#include "screens/UIScreenGame.h"
#include "screens/UIScreenHourlyCompleteOverlay.h"
#include "screens/UIScreenMain.h"

#include <glm/geometric.hpp>
#include <limits>

namespace Morvane::Zandrel::Testing {
namespace {

using Overlay = UIScreenHourlyCompleteOverlay;

TEST(HourlyTexts, CountdownsAndCoinPiles) {
    EXPECT_EQ(MainHourlyPuzzleButton::CountdownText(40min), "40:00");
    EXPECT_EQ(MainHourlyPuzzleButton::CountdownText(1h + 2min + 3s), "01:02:03");
    EXPECT_EQ(MainHourlyPuzzleButton::CountdownText(59min + 5s), "59:05");
    EXPECT_EQ(MainHourlyPuzzleButton::CountdownText(-3s), "00:00");
    EXPECT_EQ(Overlay::EncourageTime(std::chrono::duration<double>(-4.5)), "00:00:00");
    EXPECT_EQ(Overlay::EncourageTime(std::chrono::duration<double>(0)), "00:00:00");
    EXPECT_EQ(Overlay::EncourageTime(std::chrono::duration<double>(3599.2)), "01:00:00");
    EXPECT_EQ(Overlay::EncourageTime(std::chrono::duration<double>(1805)), "00:30:05");
    // 24 puzzles: five piles of five, the last ones all the big pile; 10 puzzles: two per pile.
    const std::tuple<int, int, int> piles[] = {{0, 24, 1},  {4, 24, 1},  {5, 24, 2}, {14, 24, 3}, {19, 24, 4},
                                               {20, 24, 5}, {23, 24, 5}, {0, 10, 1}, {3, 10, 2},  {9, 10, 5}};
    for (const auto& [position, count, pile] : piles)
        EXPECT_EQ(Overlay::RewardIconSprite(position, count),
                  "Sprites/img_coins_many_" + std::to_string(pile))
            << position << "/" << count;
}

class HourlyPuzzleTest : public HourlyTournamentFixture {
protected:
    UIScreenMain& Home() { return ScreenOf<UIScreenMain>("main"); }
    Overlay& Complete() { return ScreenOf<Overlay>("hourly"); }
    Platform::Object& Button() { return *Home().hourlyButton; }
    std::string Caption() { return TextOf(Button(), "Caption"); }
    bool EarlyMark() { return Named(Button(), "AdsIcon").ActiveSelf(); }
    bool Pressable() { return Button().GetComponent<Platform::Button>()->IsInteractable(); }
    Platform::Object& Part(std::string_view path) { return Named(Complete().GetObject(), path); }
    const Pack& Hourly() { return *Gm().GetPackInfo(GameManager::HOURLY_PACK_ID); }
    int Points(int position) { return Hourly().GetLevels()[static_cast<std::size_t>(position)].MetaPoints(); }
    std::string Numbered(std::string_view key, const std::string& number) {
        std::string text = Text(key);
        text.replace(text.find("%s"), 2, number);
        return text;
    }
    // Taps the home button; with the video mark the video is watched to its end first.
    void PlayFromHome(int expectedPosition) {
        GoHome();
        const bool early = EarlyMark();
        Tap(Button());
        if (early) WatchOpenAd();
        ASSERT_TRUE(Until([&] { return Current() == "game" && !Controller().IsAnimating(); }))
            << Current() << " popup " << (Controller().CurrentPopUp() ? Controller().CurrentPopUp()->id : "");
        ASSERT_TRUE(Gm().ActiveBoardState());
        EXPECT_EQ(Gm().ActiveBoardState()->wordBoardId,
                  Level::IdText(GameManager::HOURLY_PACK_ID * 1000 + expectedPosition));
        SolveBoard();
        ASSERT_EQ(Current(), "hourly");
        // The day card pops in, the bar fills, then the choice waits.
        ASSERT_TRUE(Until([&] { return Part("Continue").ActiveSelf(); }, 200));
    }
    // Continue (or the double's video) pays and leads home.
    void Collect(bool doubled) {
        const int before = PlayerRecord().HardCurrencyBalance();
        const int reward = Complete().FinishedLevel()->MetaPoints() * (doubled ? 2 : 1);
        if (doubled) {
            Tap(Part("Double/Button"));
            WatchOpenAd();
            Seconds(1.2f);
            EXPECT_EQ(TextOf(Complete().GetObject(), "RewardAmount"), "x " + std::to_string(reward));
        } else {
            Tap(Part("Continue/Button"));
        }
        // An interstitial that falls due on the way home is watched too.
        ASSERT_TRUE(Until(
            [&] {
                if (auto close = std::exchange(desk_->close, {})) close(true);
                return Current() == "main" && !Controller().IsAnimating();
            },
            300));
        EXPECT_EQ(PlayerRecord().HardCurrencyBalance() - before, reward);
    }
};

// The puzzle's title ("Zagadka godziny 1" and the like) stands in the middle of the top bar between the back
// button and the coin pill in every language: its letters as far from one as from the other, with air on
// both sides, shrunk by a fifth at most.
TEST_F(HourlyPuzzleTest, ThePuzzleTitleHasTheSameAirBesideTheBackButtonAndTheCoinPillInEveryLanguage) {
    StartSession(Day + 9h);
    SkipTutorials();
    const auto span = [](const Platform::Object& o) {
        const auto corners = o.WorldCorners();
        float least = corners[0].x, most = corners[0].x;
        for (const glm::vec2 corner : corners) {
            least = std::min(least, corner.x);
            most = std::max(most, corner.x);
        }
        return std::pair{least, most};
    };
    // The drawn letters' left and right ends.
    const auto letters = [](const Platform::UIText& text) {
        const Platform::Object& object = text.GetObject();
        float least = std::numeric_limits<float>::max(), most = std::numeric_limits<float>::lowest();
        for (const Platform::TextRun& run : text.Layout().runs) {
            const float start = object.Rect().min.x + run.position.x;
            least = std::min(least, object.LocalToWorld({start, 0.f}).x);
            most = std::max(most, object.LocalToWorld({start + run.width, 0.f}).x);
        }
        return std::pair{least, most};
    };
    for (const char* language : {"en", "de", "es", "fr", "it", "nl", "pl", "pt", "se"}) {
        SettingsRecord().SetLanguage(language);
        GoHome();
        const bool early = EarlyMark();
        Tap(Button());
        if (early) WatchOpenAd();
        ASSERT_TRUE(Until([&] { return Current() == "game" && !Controller().IsAnimating(); })) << language;
        Frames(3);
        auto& game = ScreenOf<UIScreenGame>("game");
        const Platform::UIText& title = *game.levelText;
        EXPECT_GE(title.ShownFontSize() * 5, title.fontSize * 4) << language << ": " << title.Text();
        const auto [left, right] = letters(title);
        const float back = span(*game.backToNormalLevelsButton).second;
        const float pill = span(*Controller().hardCurrencyBalanceText->GetObject().Parent()).first;
        EXPECT_GE(left - back, 36.f) << language << ": " << title.Text();
        EXPECT_NEAR(left - back, pill - right, 2.f) << language << ": " << title.Text();
    }
}

TEST_F(HourlyPuzzleTest, ADayOfPuzzlesWithEarlyPlayAndTheRollOverAtMidnight) {
    StartSession(Day + 9h);
    SkipTutorials();
    GoHome();
    EXPECT_EQ(Caption(), Text("txt_puzzle_title"));
    EXPECT_FALSE(EarlyMark());
    EXPECT_TRUE(Pressable());

    // The first puzzle: its screen shows the day's progress, the coins and the hour to wait.
    PlayFromHome(0);
    EXPECT_EQ(TextOf(Complete().GetObject(), "PuzzleTitle"), Numbered("txt_hourly_title", "1"));
    EXPECT_EQ(TextOf(Complete().GetObject(), "RewardAmount"), "x " + std::to_string(Points(0)));
    EXPECT_EQ(Part("RewardIcon").GetComponent<Platform::UIImage>()->Sprite(), "Sprites/img_coins_many_1");
    EXPECT_EQ(TextOf(Part("DayCard"), "Caption"), Numbered("txt_hourly_title", "1") + "/10");
    auto& bar = *Part("DayCard/DayBar").GetComponent<Platform::Slider>();
    EXPECT_FLOAT_EQ(bar.MaxValue(), 10.f);
    EXPECT_FLOAT_EQ(bar.Value(), 1.f);
    auto& done = *Part("DayCard/Amounts/Amount0").GetComponent<Platform::UIText>();
    auto& next = *Part("DayCard/Amounts/Amount1").GetComponent<Platform::UIText>();
    EXPECT_EQ(done.Text(), std::to_string(Points(0)));
    EXPECT_FALSE(done.bold);
    EXPECT_TRUE(next.bold);
    // Every amount stands on a chip its figure reads on: the dark one still to win on a light chip, the light
    // one won on a dark one, not bare on the card as if its chip were missing.
    const auto light = [](glm::vec4 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    for (const auto* amount : {&done, &next}) {
        const Platform::Object& chip = Part("DayCard/Amounts/" + amount->GetObject().Name() + "Chip");
        EXPECT_TRUE(chip.ActiveSelf()) << chip.Name();
        EXPECT_GT(std::abs(light(chip.GetComponent<Platform::UIImage>()->color) - light(amount->color)), 0.3f)
            << chip.Name();
    }
    const std::string wait = TextOf(Complete().GetObject(), "Encourage");
    EXPECT_EQ(wait.rfind(Numbered("txt_hourly_encourage_message", "00:59:"), 0), 0u) << wait;
    EXPECT_TRUE(Part("Double").ActiveSelf());
    // The double stands apart from the violet ground by its own face, a button of Continue's size beside it.
    const Platform::UIImage& ground = *Controller().globalBackground;
    const auto& face = *Part("Double/Button").GetComponent<Platform::UIImage>();
    EXPECT_GT(glm::distance(glm::vec3(face.color), glm::vec3(ground.color)), 0.4f);
    const auto size = [](const Platform::Object& o) { return o.Rect().Size() * o.localScale; };
    EXPECT_EQ(size(Part("Double/Button")), size(Part("Continue/Button")));
    for (const auto& part : Part("Double").Children())
        EXPECT_TRUE(!part->ActiveInHierarchy() || part->Name() == "Button") << part->Name();
    Shot("hourly_complete");
    Collect(false);

    // Before the hour: the countdown, and early play behind a video.
    EXPECT_EQ(Caption().substr(0, 3), "59:");
    EXPECT_TRUE(EarlyMark());
    EXPECT_TRUE(Pressable());
    Shot("main_hourly_early");
    PlayFromHome(1);
    Collect(true);
    PlayFromHome(2);
    Collect(false);
    // Two early plays per run: then the button waits.
    EXPECT_FALSE(EarlyMark());
    EXPECT_FALSE(Pressable());
    Tap(Button());
    EXPECT_EQ(Current(), "main");
    // A new run may skip twice again.
    Restart(Now());
    GoHome();
    EXPECT_TRUE(EarlyMark());

    // Late in the evening the fourth puzzle is due; played as the day's last, it sends the wait to
    // midnight and the next day starts again from the first.
    Restart(Day + 23h + 30min);
    GoHome();
    EXPECT_EQ(Caption(), Numbered("txt_hourly_title", "4") + "/10");
    PlayerRecord().SetActiveHourlyPuzzleIndex(9);
    PlayFromHome(9);
    const std::string last = TextOf(Complete().GetObject(), "Encourage");
    EXPECT_EQ(last.rfind(Numbered("txt_hourly_encourage_message_last", "00:2"), 0), 0u) << last;
    EXPECT_EQ(Part("RewardIcon").GetComponent<Platform::UIImage>()->Sprite(), "Sprites/img_coins_many_5");
    Collect(false);
    EXPECT_EQ(PlayerRecord().NextHourlyPuzzleAt(), Day + 24h);
    EXPECT_EQ(PlayerRecord().ActiveHourlyPuzzleIndex(), 0);
    // The wait ends on the next day: no early play across midnight.
    EXPECT_FALSE(EarlyMark());
    EXPECT_FALSE(Pressable());
    Jump(std::chrono::duration_cast<std::chrono::seconds>(Day + 24h + 1min - Now()));
    Frames(2);
    EXPECT_EQ(Caption(), Text("txt_puzzle_title"));
    PlayFromHome(0);
    Collect(false);
    EXPECT_FALSE(Logged("Exception"));
}

// Early play is the video's reward: a video closed before it has paid starts nothing, and the one after
// it, watched to the end, starts the puzzle once.
TEST_F(HourlyPuzzleTest, AnEarlyPlayVideoClosedBeforeItsRewardStartsNoPuzzle) {
    StartSession(Day + 9h);
    SkipTutorials();
    PlayerRecord().SetNextHourlyPuzzleAt(Now() + 40min);
    GoHome();
    ASSERT_TRUE(EarlyMark());
    const int games = CountLogged("Screen:Showing:UIScreenGame");
    Tap(Button());
    ASSERT_TRUE(Until([&] { return static_cast<bool>(desk_->close); }, 120));
    std::exchange(desk_->close, {})(false);
    Seconds(1.f);
    EXPECT_EQ(Current(), "main");
    EXPECT_EQ(CountLogged("Screen:Showing:UIScreenGame"), games);
    EXPECT_TRUE(EarlyMark());
    PlayFromHome(PlayerRecord().ActiveHourlyPuzzleIndex());
    EXPECT_EQ(CountLogged("Screen:Showing:UIScreenGame"), games + 1);
}

TEST_F(HourlyPuzzleTest, AButtonMissingItsTextReportsOnceAndRestsUntilEnabledAgain) {
    StartSession(Day + 9h);
    SkipTutorials();
    GoHome();
    auto& hourly = *Button().GetComponent<MainHourlyPuzzleButton>();
    const auto text = hourly.timeText;
    hourly.timeText = {};
    Frames(3);
    EXPECT_TRUE(Logged("HourlyPuzzleBtnTimeText"));
    EXPECT_FALSE(hourly.Enabled());
    hourly.timeText = text;
    text->SetText("");
    hourly.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Caption(), Text("txt_puzzle_title"));
}

TEST_F(HourlyPuzzleTest, AClockSetBackOrFarAheadNeverLocksThePuzzle) {
    StartSession(Day + 9h);
    SkipTutorials();
    PlayFromHome(0);
    Collect(false);

    // Three days back: the hour to wait would have become three days; the next puzzle is open.
    Restart(Day + 9h - 72h);
    GoHome();
    EXPECT_EQ(Caption(), Numbered("txt_hourly_title", "2") + "/10");
    EXPECT_TRUE(Pressable());
    PlayFromHome(1);
    const std::string wait = TextOf(Complete().GetObject(), "Encourage");
    EXPECT_EQ(wait.rfind(Numbered("txt_hourly_encourage_message", "00:59:"), 0), 0u) << wait;
    Collect(false);

    // A year ahead: a new day's first puzzle.
    Restart(Day + 24h * 365 + 9h);
    GoHome();
    EXPECT_EQ(Caption(), Text("txt_puzzle_title"));
    PlayFromHome(0);
    Collect(false);
    EXPECT_EQ(Caption().substr(0, 3), "59:");
}

} // namespace
} // namespace Morvane::Zandrel::Testing
