#pragma once

#include "platform/core/Clock.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Platform {
class Random;
}

namespace Morvane::Zandrel {

class TournamentTierConfig;

// What the tournaments are handed. Unset functions fall back to the engine's clock and general random
// source, the key itself as text and session 0.
struct TournamentContext {
    std::filesystem::path saveFolder;
    std::function<Platform::UtcTime()> now;
    Platform::Random* random = nullptr;
    // A localised text by key ("txt_tournament_player_title").
    std::function<std::string(std::string_view)> text;
    // The player's count of game starts, sent with a damaged controller record.
    std::function<int()> numOfSession;
};

// The simulated opponents of the running tournament, saved as "tour.dat". The player is not among them:
// the standings insert the player's name and score passed in.
class Tournament {
public:
    static constexpr std::string_view FileName = "tour.dat";

    struct TournamentPlayer {
        std::string name;
        int score = 0;
        void SetScore(int x) { score = x; }
        bool operator==(const TournamentPlayer&) const = default;
    };
    using Leaderboard = std::vector<TournamentPlayer>;

    // A new tournament with numberOfPlayers - 1 opponents, saved.
    Tournament(int numberOfPlayers, TournamentContext context);
    // The tournament saved in `path` (empty: the context's save folder), its backup copy when the file is
    // damaged, or null.
    static std::unique_ptr<Tournament> LoadTournament(const std::filesystem::path& path,
                                                      const TournamentContext& context);

    // The standings with the player inserted, highest score first. With refresh the opponents move on
    // first: towards the tier's percentages of the player's score with a tier record, by a few points
    // without; with overwriteTier a few of the top ones then overtake the player. Saves after a refresh.
    Leaderboard GetLeaderBoard(bool refresh, const std::string& currentPlayer, int currentScore,
                               const TournamentTierConfig* tierConfig, int timeRemainingInSeconds,
                               bool overwriteTier);
    static void PrintLeaderboard(const Leaderboard& leaderboard);

    Leaderboard participants;
    std::string botPlayerName = "Player";

    // Exposed for tests: the re-dealing and the overtaking steps.
    Leaderboard ShufflePlayers(const Leaderboard& newScores, const Leaderboard& oldScores);
    Leaderboard OverWriteTier(const Leaderboard& list, int playerScore);

private:
    explicit Tournament(TournamentContext context);
    void ConfigureParticipants(int numberOfPlayers);
    void SaveTournament() const;
    Platform::Random& Rand() const;

    TournamentContext context_;
};

} // namespace Morvane::Zandrel
