/*
 * Exercises the tournament code from the parsing of tier tables through opponent scores to the
 * full cycle of start, end, prize and next tier. The tests talk to it through two save files,
 * tour.dat for the opponents and tourController.dat for the player's record, and a fresh load from
 * those files plays the part of a restart. Time moves through Jump, and random behaviour is
 * checked over many seeds or as a range rather than against one fixed outcome. Order matters
 * throughout: assets, damaged files and seeds are put in place before the object that reads them
 * is created.
 */
#include "economy/tournament/Tournament.h"

#include "economy/EconomyFixture.h"
#include "economy/tournament/TournamentController.h"
#include "economy/tournament/TournamentTierConfig.h"
#include "game/Utilities.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace Morvane::Zandrel::Testing {
namespace {

using Board = Tournament::Leaderboard;

// Entries that share a name collapse into one, so a size check on the result also shows that the
// names are distinct.
std::map<std::string, int> ScoresByName(const Board& board) {
    std::map<std::string, int> scores;
    for (const auto& p : board)
        scores[p.name] = p.score;
    return scores;
}

// Places count from 1. A missing name gives -1, so a lower bound such as "at least 4" also fails
// when the player is not on the board.
int PositionOf(const Board& board, const std::string& name) {
    for (std::size_t i = 0; i < board.size(); ++i)
        if (board[i].name == name) return static_cast<int>(i) + 1;
    return -1;
}

// The strict comparison accepts equal scores in either order: 5, 5, 3 counts as sorted.
bool SortedHighestFirst(const Board& board) {
    return std::is_sorted(board.begin(), board.end(),
                          [](const auto& a, const auto& b) { return a.score > b.score; });
}

class TournamentTest : public EconomyFixture {
protected:
    // Opponents with the given scores, saved and read back as a stored tournament.
    std::unique_ptr<Tournament> WithOpponents(const std::vector<int>& scores) {
        // Opponents are named by index, so {10, 8, 5} is stored as O0 with 10, O1 with 8 and O2
        // with 5. An empty list gives a valid file with no participants.
        std::string text = "{\"participants\":[";
        for (std::size_t i = 0; i < scores.size(); ++i)
            text += (i ? "," : "") + fmt::format("{{\"name\":\"O{}\",\"score\":{}}}", i, scores[i]);
        EXPECT_TRUE(Platform::WriteFileAtomic(SaveFile("tour.dat"), text + "]}").Ok());
        return Tournament::LoadTournament("", TourContext());
    }
    // In "controller = Load()" the right side runs first, so the new controller reads the files
    // while the old one still exists.
    std::unique_ptr<TournamentController> Load() {
        return TournamentController::loadTournamentFromMemory("", TourContext());
    }
};

TEST_F(TournamentTest, TierTablesFillPrizesDownwardsAndScoreMissingPlacesAtHalf) {
    // A place without its own entry takes the prize of the nearest listed place above it: 2 gets
    // 100 from place 1, while 4 and 5 get 40 from place 3. Scores do not carry down this way; an
    // unlisted place gets 50.
    const auto a = TournamentTierConfig::Make(1, 5, "1_100;3_40", "");
    EXPECT_EQ(a.GetPrizes(), (std::map<int, int>{{1, 100}, {2, 100}, {3, 40}, {4, 40}, {5, 40}}));
    EXPECT_EQ(a.GetScoreByPosition(3), 50);
    // Place 1 lies above the first listed prize, so it stays out of the map and pays 0. In the
    // score text the later 2_30 replaces 2_120, and the empty entry and the bare "x" are passed
    // over without an exception.
    const auto b = TournamentTierConfig::Make(2, 4, "2_50", "1_150;2_120;3_100;2_30;;x");
    EXPECT_EQ(b.GetPrizes(), (std::map<int, int>{{2, 50}, {3, 50}, {4, 50}}));
    EXPECT_EQ(b.GetPrizeByPosition(1), 0);
    EXPECT_EQ(b.GetScoreByPosition(2), 30);
    EXPECT_EQ(b.GetScoreByPosition(4), 50);
    // With no prize text at all, the places from 2 down are still filled, with 0.
    EXPECT_EQ(TournamentTierConfig::Make(1, 3, "", "").GetPrizes(), (std::map<int, int>{{2, 0}, {3, 0}}));
    // An entry that has the separator but no number after it is an error, unlike the bare "x"
    // above.
    EXPECT_THROW(TournamentTierConfig::Make(1, 3, "1_x", ""), std::invalid_argument);
    // An empty positionsAndScore is acceptable, as the calls to Make show, but this record has no
    // positionsAndPrizes.
    EXPECT_THROW(
        TournamentTierConfig::FromText(R"({"Info":[{"tier":1,"numberOfPlayers":3,"positionsAndScore":""}]})"),
        std::invalid_argument);
    const auto shipped = TournamentTierConfig::loadTournamentTiersFromBundle();
    ASSERT_EQ(shipped.size(), 5u);
    for (const auto& tier : shipped) {
        // Unlisted places score 50 and so do not add to the count; a tier with two places at 100,
        // or none, fails.
        int hundreds = 0;
        for (int p = 1; p <= tier.numberOfPlayers; ++p)
            hundreds += tier.GetScoreByPosition(p) == 100;
        EXPECT_EQ(hundreds, 1) << tier.tier; // the player's own place
    }
}

TEST_F(TournamentTest, ANewTournamentHasNamedOpponentsSortedAndSaved) {
    // The size includes the player, so 10 places mean 9 opponents.
    Tournament tournament(10, TourContext());
    ASSERT_EQ(tournament.participants.size(), 9u);
    std::set<std::string> names;
    for (const auto& p : tournament.participants) {
        ASSERT_EQ(p.name.rfind("Rival ", 0), 0u);
        // The prefix "Rival " is six characters long, and stoi throws if no number follows it.
        EXPECT_LT(std::stoi(p.name.substr(6)), 99999);
        EXPECT_GE(p.score, 0);
        EXPECT_LE(p.score, 9);
        names.insert(p.name);
    }
    EXPECT_EQ(names.size(), 9u);
    EXPECT_TRUE(SortedHighestFirst(tournament.participants));
    const std::string saved = SaveText("tour.dat");
    // With false as the first argument the call is a pure read: a repeat gives the same board, and
    // the file keeps the same text. The board has 10 entries because the player is added to the 9
    // opponents.
    const auto plain = tournament.GetLeaderBoard(false, "You", 4, nullptr, 0, false);
    EXPECT_EQ(tournament.GetLeaderBoard(false, "You", 4, nullptr, 0, false), plain);
    EXPECT_EQ(plain.size(), 10u);
    EXPECT_EQ(SaveText("tour.dat"), saved);
    EXPECT_EQ(Tournament::LoadTournament("", TourContext())->participants, tournament.participants);
}

TEST_F(TournamentTest, ATierStepLiftsOpponentsToTheirShareAndAFewPastThePlayer) {
    // The scores are percentages of the player's score. For a player at 200, places 1 and 2 must
    // reach 240 and 220, and an unlisted place at 50 percent must reach 100, which is the floor
    // checked for each opponent below.
    const auto tier = TournamentTierConfig::Make(1, 10, "", "1_120;2_110;3_100");
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        random_ = Platform::Random(seed);
        Tournament tournament(10, TourContext());
        const auto before = ScoresByName(tournament.participants);
        const auto moved = tournament.GetLeaderBoard(true, "You", 200, &tier, 500, false);
        ASSERT_TRUE(SortedHighestFirst(moved));
        EXPECT_GE(moved[0].score, 240);
        EXPECT_GE(moved[1].score, 220);
        for (const auto& [name, score] : ScoresByName(tournament.participants)) {
            EXPECT_GE(score, std::max(100, before.at(name))) << seed;
        }
        // With true as the last argument some opponents are also put above the player: places 4 to
        // 6 mean that three to five of them are ahead.
        const auto lifted = tournament.GetLeaderBoard(true, "You", 200, &tier, 500, true);
        const int position = PositionOf(lifted, "You");
        EXPECT_GE(position, 4) << seed;
        EXPECT_LE(position, 6) << seed;
        // Nine distinct names are left, so moving scores around has neither lost nor doubled an
        // opponent.
        EXPECT_EQ(ScoresByName(tournament.participants).size(), 9u);
    }
}

TEST_F(TournamentTest, ReDealtScoresNeverLeaveAnOpponentBelowItsOldScore) {
    // A had 20, so it may be dealt 25 or 21 but not 16. B and C may take any of the three, as 16
    // is above both 15 and 10.
    const Board oldScores = {{"A", 20}, {"B", 15}, {"C", 10}};
    const Board newScores = {{"A", 25}, {"B", 21}, {"C", 16}};
    std::set<int> topScores;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        random_ = Platform::Random(seed);
        // The stored opponents can be empty here because ShufflePlayers is handed both boards.
        auto tournament = WithOpponents({});
        const auto dealt = tournament->ShufflePlayers(newScores, oldScores);
        ASSERT_EQ(dealt.size(), 3u);
        const auto scores = ScoresByName(dealt);
        EXPECT_GE(scores.at("A"), 20);
        EXPECT_GE(scores.at("B"), 15);
        EXPECT_GE(scores.at("C"), 10);
        topScores.insert(scores.at("A"));
    }
    // Both permitted values have to turn up over the 40 seeds; a deal that left the scores in
    // place would give 25 alone.
    EXPECT_EQ(topScores, (std::set<int>{21, 25}));
}

TEST_F(TournamentTest, LightStepsAddSmallGainsAndOvertakingNeedsEnoughOpponents) {
    // Each pair holds the seconds passed to the call and the largest gain per opponent. Three
    // opponents may then gain 15 points together in the first case and 6 in the second.
    for (const auto& [secondsLeft, most] : {std::pair{1000, 5}, std::pair{300, 2}}) {
        auto tournament = WithOpponents({10, 8, 5});
        const auto before = ScoresByName(tournament->participants);
        tournament->GetLeaderBoard(true, "You", 0, nullptr, secondsLeft, false);
        // Scores are re-dealt among the opponents, so only the total gain is bounded per opponent.
        int gained = 0;
        for (const auto& [name, score] : ScoresByName(tournament->participants)) {
            EXPECT_GE(score, before.at(name));
            gained += score - before.at(name);
        }
        EXPECT_LE(gained, 3 * most);
        // The comparison goes by name, so the order of opponents with equal scores does not
        // matter.
        EXPECT_EQ(ScoresByName(Tournament::LoadTournament("", TourContext())->participants),
                  ScoresByName(tournament->participants)); // saved
    }
    // With two opponents and a player at 10, the first is lifted past the player, to between 11
    // and 24, and the second keeps its 3.
    auto two = WithOpponents({5, 3});
    for (int i = 0; i < 10; ++i) {
        const auto result = two->OverWriteTier(two->participants, 10);
        EXPECT_GE(result[0].score, 11);
        EXPECT_LE(result[0].score, 24);
        EXPECT_EQ(result[1].score, 3);
    }
}

TEST_F(TournamentTest, FromStartToClaimWithPromotionAndDemotionAcrossRestarts) {
    auto controller = Load();
    EXPECT_EQ(controller->PlayerName(), "You");
    EXPECT_FALSE(controller->isTournamentActive());
    // Loading alone starts nothing; the first request for the leaderboard does. Its 15 entries are
    // 14 opponents and the player.
    auto standings = controller->GetTournamentLeaderboard();
    ASSERT_EQ(standings.size(), 15u);
    EXPECT_EQ(controller->currentTier, 1);
    controller->UpdatePlayerScore(5000);

    controller = Load(); // restart
    EXPECT_EQ(controller->playerScore, 5000);
    EXPECT_EQ(controller->ActiveTournament()->participants.size(), 14u);
    // Elapsed time by itself does not mark the tournament as updated; the flag changes after the
    // request that carries out the step.
    Jump(1300);
    EXPECT_FALSE(controller->isTournamentUpdated());
    controller->GetTournamentLeaderboard(); // a light step
    EXPECT_TRUE(controller->isTournamentUpdated());

    // 259200 seconds is the full duration, so with the 1300 already passed the end is behind us.
    Jump(259200);
    controller = Load();
    EXPECT_TRUE(controller->isTournamentOver());
    standings = controller->GetTournamentLeaderboard();
    EXPECT_EQ(PositionOf(standings, "You"), 1);
    EXPECT_EQ(controller->GetPlayerReward(), 500);
    const auto names = ScoresByName(controller->ActiveTournament()->participants);
    // An unclaimed prize holds back the next tournament, however often the board is requested.
    // Claiming it first would let the opponents be replaced.
    Jump(3600);
    controller->GetTournamentLeaderboard(); // a prize waits: the same tournament
    EXPECT_EQ(ScoresByName(controller->ActiveTournament()->participants).size(), names.size());
    EXPECT_EQ(ScoresByName(controller->ActiveTournament()->participants).begin()->first,
              names.begin()->first);

    controller->SetRewardClaimed(true); // the screen pays the prize through the game manager
    controller = Load();                // the next start creates the next tournament, one tier up
    EXPECT_EQ(controller->currentTier, 2);
    EXPECT_EQ(controller->playerScore, 0);
    EXPECT_FALSE(controller->RewardClaimed());
    EXPECT_FALSE(controller->isTournamentOver());
    EXPECT_EQ(controller->ActiveTournament()->participants.size(), 19u);
    // One completion is reported, although the finished tournament was loaded and requested
    // several times.
    EXPECT_EQ(Reports("design Tournament:Complete:1:1"), 1);

    controller->UpdatePlayerScore(50);
    // One second more than the 10800 of secondsToRefresh, so that a tier step is due instead of a
    // light one.
    Jump(10801);
    standings = controller->GetTournamentLeaderboard(); // a tier step: a few opponents overtake
    EXPECT_GE(PositionOf(standings, "You"), 4);
    Jump(259200);
    controller = Load();
    standings = controller->GetTournamentLeaderboard();
    EXPECT_GE(PositionOf(standings, "You"), 4);
    EXPECT_GT(controller->GetPlayerReward(), 0);
    controller->SetRewardClaimed(true);
    // No restart comes between the claim and this request, so the change of tier must also work
    // within a running controller. The last line then checks that the new tier was saved.
    standings = controller->GetTournamentLeaderboard();
    EXPECT_EQ(controller->currentTier, 1); // 4th and below fall from tier 2
    EXPECT_EQ(standings.size(), 15u);
    EXPECT_EQ(Load()->currentTier, 1);
}

TEST_F(TournamentTest, PromotionTable) {
    struct Row {
        int tier, position, next;
    };
    // The rows sit on the borders between rising, staying and falling. In tier 3, for example,
    // place 3 rises to 4, place 4 stays and place 5 falls to 2. Tier 5 has nothing above it, and
    // an unknown tier or a position of -1 leaves the tier as it is.
    for (const Row& r : {Row{1, 1, 2}, Row{1, 2, 1}, Row{2, 1, 3}, Row{2, 3, 2}, Row{2, 4, 1}, Row{3, 3, 4},
                         Row{3, 4, 3}, Row{3, 5, 2}, Row{4, 3, 5}, Row{4, 5, 4}, Row{4, 6, 3}, Row{5, 1, 5},
                         Row{5, 5, 5}, Row{5, 6, 4}, Row{7, 1, 7}, Row{3, -1, 3}})
        EXPECT_EQ(TournamentController::NextTier(r.tier, r.position), r.next) << r.tier << " " << r.position;
}

TEST_F(TournamentTest, AnEndWithoutPrizeStartsTheNextHalfAnHourAfterTheLastLook) {
    // In these tiers places 2 and 3 pay 0, so a player who is not first ends without a prize to
    // claim. The asset has to be in place before Load.
    std::string tiers = "{\"Info\":[";
    for (int t = 1; t <= 5; ++t)
        tiers += fmt::format("{}{{\"tier\":{},\"numberOfPlayers\":3,\"positionsAndPrizes\":\"1_100;2_0\","
                             "\"positionsAndScore\":\"1_100\"}}",
                             t > 1 ? "," : "", t);
    PutAsset("ConfigFiles/TournamentTiers", tiers + "]}");
    auto controller = Load();
    controller->GetTournamentLeaderboard();
    const auto finish = controller->DateToFinish();
    Jump(259200 + 1);
    ASSERT_GT(controller->GetPlayerPosition(), 1); // level with an opponent, the player ranks below
    controller->ChekOnFinished();
    EXPECT_EQ(controller->DateToStart(), Now() + std::chrono::minutes{30});
    // Ten minutes later another look moves the start to 30 minutes from that moment, so the wait
    // counts from the latest look, not from the end. The finish date stays where it was.
    Jump(600);
    controller->GetTournamentLeaderboard();
    EXPECT_EQ(controller->DateToStart(), Now() + std::chrono::minutes{30});
    EXPECT_EQ(controller->DateToFinish(), finish);
    // 31 minutes is just past the wait, so the load itself creates the next tournament.
    Jump(31 * 60);
    controller = Load(); // the start-up check creates the next one
    EXPECT_GT(controller->DateToFinish(), Now());
    EXPECT_EQ(controller->currentTier, 1);
}

TEST_F(TournamentTest, AnOldRecordTakesTheAssetTimingsAndIsSavedAtOnce) {
    // The record has version 1 and timings that differ from the asset's, so the checks can tell
    // which source won: duration, refresh time and highest tier come from the asset, while tier
    // and name stay the player's.
    ASSERT_TRUE(Platform::WriteFileAtomic(
                    SaveFile("tourController.dat"),
                    R"({"tournamentVersion":1,"dateToFinishString":"","dateToStartString":"",)"
                    R"("dateToRefreshString":"","dateLastCheckString":"","tournamentDuration":60,)"
                    R"("secondsToRefreshLastCheck":1,"secondsToRefresh":2,"maxTier":9,)"
                    R"("currentTier":3,"playerName":"Me","playerScore":12,"rewardClaimed":false})")
                    .Ok());
    auto controller = Load();
    EXPECT_EQ(controller->tournamentDuration, 259200);
    EXPECT_EQ(controller->secondsToRefresh, 10800);
    EXPECT_EQ(controller->maxTier, 5);
    EXPECT_EQ(controller->currentTier, 3);
    EXPECT_EQ(controller->PlayerName(), "Me");
    // Nothing asks for a save after Load, so the new version number in the file shows that loading
    // wrote the record back.
    EXPECT_NE(SaveText("tourController.dat").find("\"tournamentVersion\":2"), std::string::npos);
    EXPECT_NE(SaveText("tourController.dat").find("\"dateToStartString\":\"99991231235959\""),
              std::string::npos);
}

TEST_F(TournamentTest, ADamagedRecordIsReplacedByItsCopyAndTheCopyIsRestored) {
    const auto backup = Platform::DataFolder::Root() / "Backup";
    std::filesystem::create_directories(backup);
    {
        // The inner block ends this controller's life before its file is overwritten with damaged
        // text.
        auto controller = Load();
        controller->SetPlayerName("Saved");
        controller->saveTournamentToMemory();
    }
    // The copy is taken while the main file is still good; the next line then cuts the main file
    // off in the middle of its JSON.
    std::filesystem::copy_file(SaveFile("tourController.dat"), backup / "tourController.dat");
    ASSERT_TRUE(Platform::WriteFileAtomic(SaveFile("tourController.dat"), "{\"playerScore\":").Ok());
    EXPECT_EQ(Load()->PlayerName(), "Saved");
    EXPECT_EQ(Reports("design Error:TournamentControllerFromMemory:7:Normal"), 1);
    EXPECT_NE(SaveText("tourController.dat").find("Saved"),
              std::string::npos); // restored into the main folder
}

TEST_F(TournamentTest, ADamagedCopyThatCannotBeDeletedIsReadOnce) {
    const auto backup = Platform::DataFolder::Root() / "Backup";
    std::filesystem::create_directories(backup);
    // Both the main file and the copy are unreadable for each record, so there is nothing to
    // restore from. Where files cannot be made immutable the test is skipped, because the copy
    // could then be deleted.
    for (const char* name : {"tourController.dat", "tour.dat"}) {
        ASSERT_TRUE(Platform::WriteFileAtomic(backup / name, "{\"participants\":[{\"name\":1}]").Ok());
        if (!MakeImmutable(backup / name)) GTEST_SKIP() << "no immutable files here";
        ASSERT_TRUE(Platform::WriteFileAtomic(SaveFile(name), "[").Ok());
    }
    EXPECT_EQ(Tournament::LoadTournament("", TourContext()), nullptr);
    // One report for each folder shows that the copy, though still on disk, was not read again.
    // The damaged main file is gone afterwards.
    EXPECT_EQ(Reports("design Error:TournamentFromMemory:1:Normal"), 1);
    EXPECT_EQ(Reports("design Error:TournamentFromMemory:1:Backup"), 1);
    EXPECT_FALSE(std::filesystem::exists(SaveFile("tour.dat")));

    // The load above removed the damaged tour.dat, so it is written again; tourController.dat is
    // still damaged from the loop.
    ASSERT_TRUE(Platform::WriteFileAtomic(SaveFile("tour.dat"), "[").Ok());
    record_->Take();
    auto controller = Load();
    EXPECT_EQ(controller->PlayerName(), "You"); // the asset's record
    EXPECT_FALSE(controller->isTournamentActive());
    EXPECT_EQ(Reports("design Error:TournamentControllerFromMemory:7:Normal"), 1);
    EXPECT_EQ(Reports("design Error:TournamentControllerFromMemory:7:Backup"), 1);
    EXPECT_EQ(controller->GetTournamentLeaderboard().size(), 15u); // and the next request starts one
}

TEST_F(TournamentTest, OpponentsWithoutTheirRecordPayNoPrize) {
    Load()->GetTournamentLeaderboard();
    ASSERT_TRUE(std::filesystem::exists(SaveFile("tour.dat")));
    // The opponents' file stays intact and just the player's record is damaged, so the two no
    // longer belong together.
    ASSERT_TRUE(Platform::WriteFileAtomic(SaveFile("tourController.dat"), "{").Ok());
    auto controller = Load(); // the asset's record: no end date to place the old opponents in
    EXPECT_FALSE(controller->isTournamentActive());
    EXPECT_EQ(controller->GetPlayerReward(), 0);
    EXPECT_FALSE(controller->GetTournamentLeaderboard().empty());
    EXPECT_FALSE(controller->isTournamentOver());
}

TEST_F(TournamentTest, AClockSetBackOrFarAheadBreaksNothing) {
    auto controller = Load();
    controller->GetTournamentLeaderboard();
    controller->UpdatePlayerScore(30);
    // Three years back, the end date lies far in the future: the running tournament goes on with
    // the same number of entries.
    Jump(-3LL * 365 * 24 * 3600);
    EXPECT_FALSE(controller->isTournamentOver());
    EXPECT_EQ(controller->GetTournamentLeaderboard().size(), 15u);
    // Six years forward from there is three years past the real start, well beyond the end.
    Jump(6LL * 365 * 24 * 3600);
    EXPECT_EQ(controller->GetTournamentLeaderboard().size(), 15u); // over: the final placement
    controller->SetRewardClaimed(true);
    // The LL suffix is needed: 200 years are 6,307,200,000 seconds, more than a 32-bit int can
    // hold.
    Jump(200LL * 365 * 24 * 3600); // two centuries ahead
    EXPECT_FALSE(controller->GetTournamentLeaderboard().empty());
    EXPECT_LE(controller->DateToFinish(), Utilities::MaxDate());
    // This is the largest 32-bit int. Another 5 points leave the score there instead of wrapping
    // round to a negative number.
    controller->UpdatePlayerScore(2147483647);
    controller->UpdatePlayerScore(5);
    EXPECT_EQ(controller->playerScore, 2147483647);
    EXPECT_FALSE(controller->GetTournamentLeaderboard().empty());
    // The far-off finish date must come back unchanged from the saved text, and no load in the
    // whole test may have reported an error.
    auto reloaded = Load();
    EXPECT_EQ(reloaded->DateToFinish(), controller->DateToFinish());
    EXPECT_EQ(Reports("TournamentControllerFromMemory"), 0);
}

} // namespace
} // namespace Morvane::Zandrel::Testing
