// The tournament played through the main scene: switched off for a new player, then on through the stored
// switch; a whole tournament from its start to its claim, a promotion and a demotion, across restarts and
// with the clock moved.
#include "platform/ui/UIImage.h"
#include "puzzle/board/ObjectPool.h"
#include "screens/HourlyTournamentFixture.h"
#include "screens/TournamentListItem.h"
#include "screens/UIScreenMain.h"
#include "screens/UIScreenTournament.h"

#include <algorithm>

namespace Morvane::Zandrel::Testing {
namespace {

TEST(TournamentTexts, TimeLeftCountsDaysIntoHoursAndPrizePilesFollowThePlace) {
    EXPECT_EQ(UIScreenTournament::TimeLeftText(49h + 5min + 7s), "49:05:07");
    EXPECT_EQ(UIScreenTournament::TimeLeftText(3min), "00:03:00");
    EXPECT_EQ(UIScreenTournament::TimeLeftText(-40s), "00:00:00");
    const std::pair<int, int> piles[] = {{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}, {17, 1}, {0, 1}};
    for (const auto& [place, pile] : piles)
        EXPECT_EQ(TournamentListItem::GetTierPriceImageID(place), pile) << place;
}

// "hh:mm:ss" back to seconds.
long long SecondsOf(const std::string& text) {
    const auto a = text.find(':'), b = text.rfind(':');
    if (a == std::string::npos || a == b) return -1;
    return std::stoll(text.substr(0, a)) * 3600 + std::stoll(text.substr(a + 1, b - a - 1)) * 60 +
           std::stoll(text.substr(b + 1));
}

class TournamentScreenTest : public HourlyTournamentFixture {
protected:
    UIScreenTournament& Screen() { return ScreenOf<UIScreenTournament>("tournament"); }
    UIScreenMain& Home() { return ScreenOf<UIScreenMain>("main"); }
    TournamentController& Record() { return *Gm().TournamentInfo(); }
    Platform::Object& Part(std::string_view path) { return Named(Screen().GetObject(), path); }
    // The rows on show, top first.
    std::vector<TournamentListItem*> Rows() {
        std::vector<TournamentListItem*> rows;
        for (const auto& row : Screen().ItemPool()->UsedObjects())
            if (row && row->ActiveSelf()) rows.push_back(row->GetComponent<TournamentListItem>());
        return rows;
    }
    void OpenFromHome() {
        GoHome();
        Tap(*Home().tournamentButton);
        ASSERT_TRUE(Until([&] { return Current() == "tournament" && !Controller().IsAnimating(); }));
        Seconds(3.5f); // every row has scaled in
    }
    // Plays the tournament to its end: a restart after it finished.
    void RestartAfterTheEnd() { Restart(Record().DateToFinish() + 60s); }
    void ClaimAndWaitForTheNext() {
        Tap(Part("Header/Over/ClaimButton"));
        Frames(1);
        if (Part("Header/Over/ClaimButton").ActiveInHierarchy()) Tap(Part("Header/Over/ClaimButton"));
        ASSERT_TRUE(Until([&] { return Part("Header/Running").ActiveSelf(); }, 200));
        Seconds(3.5f);
    }
};

TEST_F(TournamentScreenTest, ANewPlayerHasNoTournamentAndNoButtonForIt) {
    StartSession(Day + 9h);
    SkipTutorials();
    GoHome();
    EXPECT_EQ(Gm().TournamentInfo(), nullptr);
    EXPECT_EQ(Platform::Prefs::Instance().GetInt("Tournaments", -1), 0);
    EXPECT_FALSE(Home().tournamentButton->ActiveSelf());
    EXPECT_EQ(Screen().ItemPool(), nullptr);
}

TEST_F(TournamentScreenTest, FromStartToClaimWithAPromotionAndADemotionAcrossRestarts) {
    StartWithTournaments(Day + 9h);
    SkipTutorials();
    GoHome();
    ASSERT_TRUE(Home().tournamentButton->ActiveSelf());
    EXPECT_EQ(Home().tournamentTimerText->Text(), ""); // none has started yet

    // Opening it starts the first one: tier 1, fifteen places, three days to go.
    OpenFromHome();
    EXPECT_EQ(Record().currentTier, 1);
    EXPECT_TRUE(Part("Header/Running").ActiveSelf());
    EXPECT_FALSE(Part("Header/Over").ActiveSelf());
    EXPECT_NEAR(SecondsOf(TextOf(Part("Header/Running/Time"), "Text")), 72 * 3600, 10);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 15u);
    const auto you = std::ranges::find_if(
        rows, [&](auto* r) { return r->tournamentPlayerNameField->Text() == Record().PlayerName(); });
    ASSERT_NE(you, rows.end());
    EXPECT_EQ((*you)->tournamentButtonBackground->color, TournamentListItem::PlayerColor);
    EXPECT_EQ(TextOf(Part("Header/Running"), "Place/Number"), std::to_string(you - rows.begin() + 1));
    EXPECT_TRUE(rows[0]->tournamentBadgePositionObject->ActiveSelf());
    EXPECT_FALSE(rows[3]->tournamentBadgePositionObject->ActiveSelf());
    EXPECT_TRUE(rows[3]->tournamentCirclePositionObject->ActiveSelf());
    EXPECT_TRUE(rows[0]->tournamentRewardRibbonObject->ActiveSelf());
    EXPECT_FALSE(rows[3]->tournamentRewardRibbonObject->ActiveSelf());
    EXPECT_EQ(rows[0]->tournamentRewardAmountField->Text(), "x500");
    // A long word for "Player" shrinks within its rect, which ends short of the star.
    for (const auto* row : rows) {
        const auto name = row->tournamentPlayerNameField->GetObject().WorldCorners();
        const Platform::Object* star = row->tournamentProgressPanel->Find("Star");
        ASSERT_NE(star, nullptr);
        EXPECT_LT(std::max(name[0].x, name[2].x),
                  std::min(star->WorldCorners()[0].x, star->WorldCorners()[2].x));
    }
    Shot("tournament_running");

    // A board played from the tournament counts its words.
    Tap(Part("Header/Running/PlayButton"));
    ASSERT_TRUE(Until([&] { return Current() == "game" && !Controller().IsAnimating(); }));
    const int words = static_cast<int>(Gm().ActiveBoardState()->words.size());
    SolveBoard();
    EXPECT_EQ(Record().playerScore, words);
    // More boards, played the same way.
    Record().UpdatePlayerScore(40);
    const int score = Record().playerScore;

    // The next day: the home button counts down in total hours, the record kept its score. (At a whole
    // number of days left it reads minutes and seconds only, so this is an hour later.)
    Restart(Day + 34h);
    GoHome();
    EXPECT_EQ(Record().playerScore, score);
    EXPECT_NEAR(SecondsOf(Home().tournamentTimerText->Text()), 47 * 3600, 10);
    Shot("main_tournament");

    // Over: the home button asks to collect; the screen shows the win and its prize.
    RestartAfterTheEnd();
    GoHome();
    EXPECT_EQ(Home().tournamentTimerText->Text(), Text("txt_collect_title"));
    OpenFromHome();
    ASSERT_TRUE(Part("Header/Over").ActiveSelf());
    EXPECT_EQ(TextOf(Part("Header/Over"), "Title"), Text("txt_tournament_you_won_title"));
    EXPECT_EQ(TextOf(Part("Header/Over"), "Place/Number"), "1");
    EXPECT_EQ(TextOf(Part("Header/Over"), "Score/Amount"), std::to_string(score));
    EXPECT_EQ(TextOf(Part("Header/Over"), "Prize/Amount"), "x500");
    EXPECT_EQ(Part("Header/Over/Prize/Coins").GetComponent<Platform::UIImage>()->Sprite(),
              "Sprites/img_coins_many_5");
    EXPECT_TRUE(Part("Header/Over/ClaimButton").ActiveSelf());
    EXPECT_FALSE(Part("Header/Over/StartButton").ActiveSelf());
    Shot("tournament_won");

    // Claimed once, however often pressed; the next one starts a tier higher.
    const int coins = PlayerRecord().HardCurrencyBalance();
    ClaimAndWaitForTheNext();
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance() - coins, 500);
    EXPECT_EQ(Record().currentTier, 2);
    EXPECT_EQ(Record().playerScore, 0);
    EXPECT_EQ(Rows().size(), 20u);

    // Tier 2 played without a board: the last places pay a little and lead back down.
    Restart(Day + 90h);
    EXPECT_EQ(Record().currentTier, 2);
    RestartAfterTheEnd();
    OpenFromHome();
    ASSERT_TRUE(Part("Header/Over").ActiveSelf());
    const int place = std::stoi(TextOf(Part("Header/Over"), "Place/Number"));
    EXPECT_GT(place, 3);
    const int prize = Record().GetRewards()->at(place);
    EXPECT_EQ(TextOf(Part("Header/Over"), "Prize/Amount"), "x" + std::to_string(prize));
    const int before = PlayerRecord().HardCurrencyBalance();
    ClaimAndWaitForTheNext();
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance() - before, prize);
    EXPECT_EQ(Record().currentTier, 1);
    EXPECT_EQ(Rows().size(), 15u);
}

TEST_F(TournamentScreenTest, ItsTutorialShowsOnlyItsButtonAndATapLeadsIntoIt) {
    StartWithTournaments(Day + 9h);
    SkipTutorials();
    PlayerRecord().SetTournamentTutorialCompleted(false);
    // The next start opens home with the tutorial over it.
    Restart(Day + 10h);
    ASSERT_TRUE(Until([&] { return Current() == "main" && !Controller().IsAnimating(); }));
    Frames(3);
    EXPECT_TRUE(Home().tournamentButton->ActiveSelf());
    EXPECT_FALSE(Home().hourlyButton->ActiveSelf());
    ASSERT_NE(Controller().CurrentPopUp(), nullptr);
    ASSERT_EQ(Controller().CurrentPopUp()->id, "tutorial");
    Seconds(0.5f);
    Tap(*Home().tournamentButton);
    ASSERT_TRUE(Until([&] { return Current() == "tournament" && !Controller().IsAnimating(); }));
    Seconds(3.5f);
    EXPECT_TRUE(PlayerRecord().TournamentTutorialCompleted());
    EXPECT_EQ(Rows().size(), 15u);
    // Back leads home, where every button shows again.
    Tap(Named(Screen().GetObject(), "BackButton"));
    ASSERT_TRUE(Until([&] { return Current() == "main" && !Controller().IsAnimating(); }));
    EXPECT_TRUE(Home().hourlyButton->ActiveSelf());
    EXPECT_TRUE(Home().tournamentButton->ActiveSelf());
}

TEST_F(TournamentScreenTest, AClockSetBackOrFarAheadKeepsTheScreenWhole) {
    StartWithTournaments(Day + 9h);
    SkipTutorials();
    OpenFromHome();
    const auto end = Record().DateToFinish();
    // While shown, a due look at the standings rebuilds the screen once.
    const auto shows = [&] {
        return std::ranges::count_if(record_->lines, [](const std::string& l) {
            return l.find("Showing:UIScreenTournament") != std::string::npos;
        });
    };
    const auto before = shows();
    Jump(21min);
    Frames(5);
    EXPECT_EQ(shows(), before + 1);
    EXPECT_TRUE(Record().isTournamentUpdated());
    EXPECT_EQ(Rows().size(), 15u);

    // Set back two days: the time left only grows, the standings stay.
    Restart(Day + 9h - 48h);
    OpenFromHome();
    EXPECT_TRUE(Part("Header/Running").ActiveSelf());
    EXPECT_NEAR(SecondsOf(TextOf(Part("Header/Running/Time"), "Text")), 120 * 3600, 10);
    EXPECT_EQ(Rows().size(), 15u);
    EXPECT_EQ(Record().DateToFinish(), end);

    // A year ahead: it is over, pays and starts the next.
    Restart(Day + 24h * 365);
    OpenFromHome();
    ASSERT_TRUE(Part("Header/Over").ActiveSelf());
    ClaimAndWaitForTheNext();
    EXPECT_GT(Record().DateToFinish(), Now());
    EXPECT_NEAR(SecondsOf(TextOf(Part("Header/Running/Time"), "Text")), 72 * 3600, 10);
    Shot("tournament_next");
}

} // namespace
} // namespace Morvane::Zandrel::Testing
