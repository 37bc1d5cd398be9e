/*
 * Simulates a tournament's opponents: it names them, moves their scores on and writes them to
 * disk. A refresh in GetLeaderBoard works in a fixed order: raise the scores, sort, re-deal them
 * among the names, optionally lift the top few over the player, then store and save the outcome.
 * The player is inserted only into the returned copy and is never part of the saved list. Sorting
 * after each step matters, because later steps read an index as a rank.
 */
#include "economy/tournament/Tournament.h"

#include "economy/store/EconomyCommon.h"
#include "economy/tournament/TournamentTierConfig.h"
#include "game/GameManager.h"
#include "game/records/JsonHelper.h"
#include "game/records/PersistenceHelper.h"
#include "platform/core/Files.h"
#include "platform/core/Guard.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <climits>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <system_error>

namespace Morvane::Zandrel {

namespace fs = std::filesystem;
using Platform::Json;
using Leaderboard = Tournament::Leaderboard;

namespace {

// Exclusive upper bound of the opponents' numbers, so they run from 0 to 99998.
constexpr int MaxNumber = 99999;
constexpr int MaxShufflePasses = 500;

// Stable, so entries with equal scores keep the order they had.
void SortByScore(Leaderboard& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.score > b.score; });
}

Leaderboard WithPlayer(Leaderboard list, const std::string& name, int score) {
    // Added last and sorted stably, so on a tie the player ranks below the opponents: 50 against
    // opponents at 50 and 40 comes second.
    list.push_back({name, score});
    SortByScore(list);
    return list;
}

// The percentage of the player's score in single precision, truncated and held within the int range.
int Target(int percentage, int score) {
    // Example: 150 percent of 33 is 49.5, which becomes 49.
    const float t = static_cast<float>(percentage) / 100.0f * static_cast<float>(score);
    // As a float INT_MAX rounds up to 2147483648, so this test catches each value too large for
    // the cast, whose result would otherwise be undefined.
    if (t >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (t <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(t);
}

// Strict on purpose of the caller: one malformed entry throws and the whole file counts as
// damaged. An empty list is accepted.
Leaderboard ReadParticipants(const Json& document) {
    if (!document.is_object()) throw std::invalid_argument("the tournament is not an object");
    const auto it = document.find("participants");
    if (it == document.end() || !it->is_array())
        throw std::invalid_argument("the tournament has no participants");
    Leaderboard participants;
    for (const Json& entry : *it) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("score") || !entry["score"].is_number_integer())
            throw std::invalid_argument("a participant is not a name and a score");
        participants.push_back({entry["name"].get<std::string>(), entry["score"].get<int>()});
    }
    return participants;
}

} // namespace

// Used by LoadTournament: it neither creates opponents nor saves, so the file being loaded is not
// overwritten.
Tournament::Tournament(TournamentContext context) : context_(std::move(context)) {}

Tournament::Tournament(int numberOfPlayers, TournamentContext context) : context_(std::move(context)) {
    // Must be set before ConfigureParticipants, which builds the opponents' names from it.
    botPlayerName =
        context_.text ? context_.text("txt_tournament_player_title") : "txt_tournament_player_title";
    ConfigureParticipants(numberOfPlayers);
    SaveTournament();
}

Platform::Random& Tournament::Rand() const {
    return context_.random ? *context_.random : Platform::Random::General();
}

void Tournament::ConfigureParticipants(int numberOfPlayers) {
    participants.clear();
    // The player takes one of the places, so 20 players means 19 opponents; 1 or fewer leaves the
    // list empty.
    const int count = numberOfPlayers - 1;
    // Each opponent needs its own number below 99999; more could never be named.
    Platform::Check(count < MaxNumber, "too many tournament opponents");
    std::set<int> used;
    for (int i = 0; i < count; ++i) {
        int number = Rand().Range(0, MaxNumber);
        // A number already taken is drawn again, which keeps the names distinct.
        while (!used.insert(number).second)
            number = Rand().Range(0, MaxNumber);
        participants.push_back({botPlayerName + " " + std::to_string(number), Rand().Range(0, 10)});
    }
    SortByScore(participants);
}

Leaderboard Tournament::GetLeaderBoard(bool refresh, const std::string& currentPlayer, int currentScore,
                                       const TournamentTierConfig* tierConfig, int timeRemainingInSeconds,
                                       bool overwriteTier) {
    // The stored opponents are copied, so a plain query changes and saves nothing.
    if (!refresh) return WithPlayer(participants, currentPlayer, currentScore);
    Leaderboard moved;
    moved.reserve(participants.size());
    if (tierConfig) {
        std::size_t next = 0;
        // One place more than there are opponents, for the player's own.
        const int places = static_cast<int>(participants.size()) + 1;
        for (int p = 1; p <= places && next < participants.size(); ++p) {
            const int percentage = tierConfig->GetScoreByPosition(p);
            // The place at 100 percent stands for the player and uses up no opponent. With a table
            // of 120, 100, 80 and a player score of 50, the two opponents aim for 60 and 40.
            if (percentage == 100) continue;
            const auto& old = participants[next++];
            // The old score is the floor: an opponent at 70 with a target of 60 stays at 70.
            moved.push_back({old.name, std::max(old.score, Target(percentage, currentScore))});
        }
        // A table with more than one place at 100 leaves opponents without a place: they keep their score.
        for (; next < participants.size(); ++next)
            moved.push_back(participants[next]);
    } else {
        // Range excludes its upper bound, so an opponent gains 0 to 2 points in the last five
        // minutes and 0 to 5 before that.
        const int gain = timeRemainingInSeconds <= 300 ? 3 : 6;
        for (const auto& old : participants)
            moved.push_back({old.name, Economy::SaturatingAdd(old.score, Rand().Range(0, gain))});
    }
    SortByScore(moved);
    // Takes the old list as well, so participants must not be replaced until this is done.
    Leaderboard result = ShufflePlayers(moved, participants);
    SortByScore(result);
    if (overwriteTier) {
        result = OverWriteTier(result, currentScore);
        SortByScore(result);
    }
    participants = result;
    SaveTournament();
    return WithPlayer(std::move(result), currentPlayer, currentScore);
}

// Re-deals the new scores so nobody ends below their old score while ranks may change.
Leaderboard Tournament::ShufflePlayers(const Leaderboard& newScores, const Leaderboard& oldScores) {
    const std::size_t n = oldScores.size(), m = newScores.size();
    // For each old entry, the indexes of the new scores that are not below its old score.
    std::map<std::size_t, std::vector<std::size_t>> candidates;
    for (std::size_t i = 0; i < n; ++i) {
        auto& list = candidates[i];
        for (std::size_t j = 0; j < m; ++j)
            if (newScores[j].score >= oldScores[i].score) list.push_back(j);
    }
    std::vector<std::pair<std::size_t, std::size_t>> assignment;
    std::set<std::size_t> assignedOld, takenNew;
    // The indexes are taken by value because the erase below changes the lists they were read
    // from. Removing the new index from all lists keeps a score from being dealt twice.
    auto assign = [&](std::size_t oldIndex, std::size_t newIndex) {
        assignment.emplace_back(oldIndex, newIndex);
        assignedOld.insert(oldIndex);
        takenNew.insert(newIndex);
        for (auto& [key, list] : candidates)
            std::erase(list, newIndex);
    };
    for (int pass = 0; pass < MaxShufflePasses && assignment.size() < m; ++pass) {
        // An entry with a single choice goes first, since a random pick for another could take
        // that choice away. Example: old scores 10 and 9 with new scores 14 and 11 leave both
        // entries two choices; if the first draws 11, the second is forced to 14 and the ranks
        // swap.
        auto forced = std::find_if(candidates.begin(), candidates.end(),
                                   [](const auto& entry) { return entry.second.size() == 1; });
        if (forced != candidates.end()) {
            assign(forced->first, forced->second.front());
        } else {
            auto open = std::find_if(candidates.begin(), candidates.end(),
                                     [](const auto& entry) { return entry.second.size() >= 2; });
            if (open != candidates.end()) {
                const auto& list = open->second;
                const std::size_t pick =
                    list[static_cast<std::size_t>(Rand().Range(0, static_cast<int>(list.size())))];
                // Copied because the map entry it comes from is erased below.
                const std::size_t key = open->first;
                assign(key, pick);
                candidates.erase(key);
            }
        }
        // An entry that ran out of choices takes the score at its own index if that is still free.
        for (const auto& [key, list] : candidates)
            if (list.empty() && !assignedOld.contains(key) && key < m && !takenNew.contains(key))
                assign(key, key);
    }
    // An incomplete deal, such as one that used up its passes, is dropped as a whole; the undealt
    // list is returned, so no opponent goes missing.
    if (assignment.size() != n) return newScores;
    Leaderboard result;
    for (const auto& [oldIndex, newIndex] : assignment)
        result.push_back({oldScores[oldIndex].name,
                          Platform::At(newScores, static_cast<long long>(newIndex), "shuffled score").score});
    return result;
}

Leaderboard Tournament::OverWriteTier(const Leaderboard& list, int playerScore) {
    int k = Rand().Range(3, 6);
    // A short list shrinks the count: 2 entries give 1, and an empty list gives -1, so the loop
    // does not run.
    if (k > static_cast<int>(list.size())) k = static_cast<int>(list.size()) - 1;
    Leaderboard result = list;
    for (int i = 0; i < k; ++i) {
        auto& entry = result[static_cast<std::size_t>(i)];
        // Expects the list sorted from the top. Entries already ahead stay as they are; the others
        // land 1 to 14 points above the player, which can upset the order, so the caller sorts
        // again.
        if (entry.score <= playerScore)
            entry.score = Economy::SaturatingAdd(playerScore, Rand().Range(1, 15));
    }
    return result;
}

void Tournament::PrintLeaderboard(const Leaderboard& leaderboard) {
    for (std::size_t i = 0; i < leaderboard.size(); ++i)
        GameManager::debugEvents(
            fmt::format("{} - {}: {}", i + 1, leaderboard[i].name, leaderboard[i].score));
}

// Failures are reported and not thrown, so a new or refreshed tournament carries on in memory when
// the disk refuses the write.
void Tournament::SaveTournament() const {
    try {
        Json document = Json::object();
        Json list = Json::array();
        for (const auto& p : participants)
            list.push_back(Json{{"name", p.name}, {"score", p.score}});
        document["participants"] = std::move(list);
        const auto result = Platform::WriteFileAtomic(context_.saveFolder / FileName,
                                                      PersistenceHelper::RecordText(document));
        if (!result) Economy::ReportException("TournamentSave", result.error);
    } catch (const std::exception& e) {
        Economy::ReportException("TournamentSave", e.what());
    }
}

std::unique_ptr<Tournament> Tournament::LoadTournament(const fs::path& path,
                                                       const TournamentContext& context) {
    const fs::path folder = path.empty() ? context.saveFolder : path;
    const bool fromBackup = folder == PersistenceHelper::BackupPath(context.saveFolder);
    const fs::path file = folder / FileName;
    std::error_code error;
    // The error code overload does not throw; a failed check counts as no file.
    if (!fs::exists(file, error)) return nullptr;
    try {
        const auto text = Platform::ReadFile(file);
        if (!text) throw std::runtime_error("cannot read " + file.string());
        // The constructor is private, so std::make_unique could not call it.
        std::unique_ptr<Tournament> tournament(new Tournament(context));
        tournament->participants = ReadParticipants(JsonHelper::Parse(*text));
        // Saving goes to the context's save folder, which puts the main file back from the backup
        // copy.
        if (fromBackup) tournament->SaveTournament();
        return tournament;
    } catch (const std::exception& e) {
        // Removed so that the next load does not run into the same damaged file.
        if (auto removed = Platform::RemoveFile(file); !removed)
            Economy::ReportException("TournamentFromMemory", removed.error);
        Economy::ReportDesign(
            "Error", "TournamentFromMemory",
            {std::to_string(Economy::EngineSessionCount()), fromBackup ? "Backup" : "Normal", e.what()});
        // The copy is tried once: a damaged copy that cannot be deleted must not be read again and again.
        if (!fromBackup && PersistenceHelper::CheckIfExistBackupFile(context.saveFolder, FileName))
            return LoadTournament(PersistenceHelper::BackupPath(context.saveFolder), context);
        return nullptr;
    }
}

} // namespace Morvane::Zandrel
