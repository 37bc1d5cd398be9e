#pragma once

#include "economy/tournament/Tournament.h"
#include "economy/tournament/TournamentTierConfig.h"
#include "platform/core/JsonFwd.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Morvane::Zandrel {

// Runs the simulated tournaments: one at a time, the player's score in it, when the opponents move on,
// the end, the prize and its claim, promotion and demotion between tiers 1 to 5, and the next start.
// Nothing runs on a timer: every step happens inside a call. Saved as "tourController.dat".
class TournamentController {
public:
    static constexpr std::string_view FileName = "tourController.dat";
    static constexpr std::string_view AssetName = "Tournaments";
    static constexpr int MinutesToNextStart = 30;

    // The saved record (`path` empty: the context's save folder), its backup copy when it is damaged, or
    // a new player's record from the shipped asset. Throws only when the asset itself cannot be read.
    static std::unique_ptr<TournamentController> loadTournamentFromMemory(const std::filesystem::path& path,
                                                                          TournamentContext context);
    // The context of the running game: save folder, the engine's clock and random source, the game
    // manager's texts and player.
    static TournamentContext GameContext();

    Tournament::Leaderboard GetTournamentLeaderboard();
    // Position -> prize of the current tier, or null without a record for it.
    const std::map<int, int>* GetRewards() const;
    int GetPlayerReward() const;
    int GetPlayerPosition() const;
    void UpdatePlayerScore(int scoreToAdd);
    bool isTournamentActive() const { return activeTournament_ != nullptr; }
    bool isTournamentOver() const;
    bool isTournamentUpdated() const;
    void ChekOnFinished();

    bool RewardClaimed() const { return rewardClaimed; }
    // Stores the value, sets the next start 30 minutes from now and saves.
    void SetRewardClaimed(bool value);
    const std::string& PlayerName() const { return playerName; }
    void SetPlayerName(std::string v) { playerName = std::move(v); }
    Platform::UtcTime DateToFinish() const { return dateToFinish; }
    void SetDateToFinish(Platform::UtcTime v) { dateToFinish = v; }
    Platform::UtcTime DateToStart() const { return dateToStart; }
    void SetDateToStart(Platform::UtcTime v) { dateToStart = v; }

    void saveTournamentToMemory();

    // The record's fields, in the file's order.
    int tournamentVersion = 1;
    Platform::UtcTime dateToFinish;
    std::string dateToFinishString;
    Platform::UtcTime dateToStart;
    std::string dateToStartString;
    Platform::UtcTime dateToRefresh;
    std::string dateToRefreshString;
    Platform::UtcTime dateLastCheck;
    std::string dateLastCheckString;
    int tournamentDuration = 0;
    int secondsToRefreshLastCheck = 0;
    int secondsToRefresh = 0;
    int maxTier = 0;
    int currentTier = 0;
    std::string playerName;
    int playerScore = 0;
    bool rewardClaimed = false;

    const std::vector<TournamentTierConfig>& TierConfigs() const { return tierConfigs_; }
    const Tournament* ActiveTournament() const { return activeTournament_.get(); }
    Tournament* ActiveTournament() { return activeTournament_.get(); }
    // The tier the final position leads to from `tier` (tiers 1 to 5; any other tier stays).
    static int NextTier(int tier, int position);

private:
    explicit TournamentController(TournamentContext context);

    static std::unique_ptr<TournamentController> loadTournamentFromBundle(TournamentContext context);
    void loadTournamentUpdate();
    void ReadRecord(const Platform::Json& document);
    Platform::Json RecordJson() const;
    void chekOnStartUp();
    void createTournament();
    void setupStringToDates();
    void setupDatesToString();
    const TournamentTierConfig* CurrentTierConfig() const;
    Tournament::Leaderboard PlainStandings() const;
    int SecondsLeft() const;
    Platform::UtcTime Now() const;

    TournamentContext context_;
    std::vector<TournamentTierConfig> tierConfigs_;
    std::unique_ptr<Tournament> activeTournament_;
};

} // namespace Morvane::Zandrel
