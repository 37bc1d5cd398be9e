/*
 * Runs the cycle of tournaments around one active Tournament: when it ends, when the next may
 * start, when the opponents move, and the player's score and tier. The record on disk holds dates
 * as strings while the logic works on date values, so strings are parsed after reading and rebuilt
 * just before writing. A load reads the record, then the tier tables, then the opponents, and
 * falls back from the save folder to the backup and then to the bundle. GetTournamentLeaderboard
 * drives the cycle: being asked for the standings is what starts a tournament or moves its
 * opponents.
 */
#include "economy/tournament/TournamentController.h"

#include "economy/store/EconomyCommon.h"
#include "game/GameManager.h"
#include "game/Utilities.h"
#include "game/records/JsonHelper.h"
#include "game/records/PersistenceHelper.h"
#include "platform/core/Files.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

namespace Morvane::Zandrel {

namespace fs = std::filesystem;
using Platform::Json;
using Platform::UtcTime;

namespace {

constexpr long long MinutesToSeconds = 60;

// A missing or null key leaves the target's value, so older records keep the defaults for newer
// fields. A value of the wrong type throws, which makes the loader treat the record as damaged.
template <typename T> void Read(const Json& document, const char* key, T& into) {
    const auto it = document.find(key);
    if (it != document.end() && !it->is_null()) into = it->get<T>();
}

UtcTime DateOf(const std::string& text, UtcTime whenEmpty) {
    return text.empty() ? whenEmpty : Utilities::ConvertStringToDate(text);
}

} // namespace

// The defaults describe a tournament that is over with no start planned: the minimum end date has
// passed, and the maximum start date is never exceeded by the clock.
TournamentController::TournamentController(TournamentContext context)
    : dateToFinish(Utilities::MinDate()), dateToStart(Utilities::MaxDate()),
      dateToRefresh(Utilities::MinDate()), dateLastCheck(Utilities::MinDate()), context_(std::move(context)) {
}

UtcTime TournamentController::Now() const {
    return context_.now ? context_.now() : Platform::Clock::Instance().UtcNow();
}

// Fills the string dates only; setupStringToDates must follow before a date is compared or the
// record is saved.
void TournamentController::ReadRecord(const Json& document) {
    if (!document.is_object()) throw std::invalid_argument("the tournament record is not an object");
    Read(document, "tournamentVersion", tournamentVersion);
    Read(document, "dateToFinishString", dateToFinishString);
    Read(document, "dateToStartString", dateToStartString);
    Read(document, "dateToRefreshString", dateToRefreshString);
    Read(document, "dateLastCheckString", dateLastCheckString);
    Read(document, "tournamentDuration", tournamentDuration);
    Read(document, "secondsToRefreshLastCheck", secondsToRefreshLastCheck);
    Read(document, "secondsToRefresh", secondsToRefresh);
    Read(document, "maxTier", maxTier);
    Read(document, "currentTier", currentTier);
    Read(document, "playerName", playerName);
    Read(document, "playerScore", playerScore);
    Read(document, "rewardClaimed", rewardClaimed);
}

Json TournamentController::RecordJson() const {
    Json document = Json::object();
    document["tournamentVersion"] = tournamentVersion;
    document["dateToFinishString"] = dateToFinishString;
    document["dateToStartString"] = dateToStartString;
    document["dateToRefreshString"] = dateToRefreshString;
    document["dateLastCheckString"] = dateLastCheckString;
    document["tournamentDuration"] = tournamentDuration;
    document["secondsToRefreshLastCheck"] = secondsToRefreshLastCheck;
    document["secondsToRefresh"] = secondsToRefresh;
    document["maxTier"] = maxTier;
    document["currentTier"] = currentTier;
    document["playerName"] = playerName;
    document["playerScore"] = playerScore;
    document["rewardClaimed"] = rewardClaimed;
    return document;
}

// An empty start date becomes the maximum date, meaning no start is planned; the other empty dates
// become the minimum and count as passed.
void TournamentController::setupStringToDates() {
    dateToFinish = DateOf(dateToFinishString, Utilities::MinDate());
    dateToStart = DateOf(dateToStartString, Utilities::MaxDate());
    dateToRefresh = DateOf(dateToRefreshString, Utilities::MinDate());
    dateLastCheck = DateOf(dateLastCheckString, Utilities::MinDate());
}

void TournamentController::setupDatesToString() {
    dateToFinishString = Utilities::ConvertDateToString(dateToFinish);
    dateToStartString = Utilities::ConvertDateToString(dateToStart);
    dateToRefreshString = Utilities::ConvertDateToString(dateToRefresh);
    dateLastCheckString = Utilities::ConvertDateToString(dateLastCheck);
}

void TournamentController::saveTournamentToMemory() {
    try {
        // The date values win over the strings, so saving before setupStringToDates has run would
        // replace the loaded dates with the defaults.
        setupDatesToString();
        const auto result = Platform::WriteFileAtomic(context_.saveFolder / FileName,
                                                      PersistenceHelper::RecordText(RecordJson()));
        if (!result) Economy::ReportException("TournamentControllerSave", result.error);
    } catch (const std::exception& e) {
        Economy::ReportException("TournamentControllerSave", e.what());
    }
}

// Reads the bundled record into a temporary controller and copies just the timing and tier limits.
// The player's score, tier and dates stay, and the new durations count from the next time a date
// is set.
void TournamentController::loadTournamentUpdate() {
    TournamentController asset(context_);
    asset.ReadRecord(
        PersistenceHelper::LoadFromResources(PersistenceHelper::ConfigFilesBundleDataPath, AssetName));
    tournamentDuration = asset.tournamentDuration;
    secondsToRefreshLastCheck = asset.secondsToRefreshLastCheck;
    secondsToRefresh = asset.secondsToRefresh;
    maxTier = asset.maxTier;
}

std::unique_ptr<TournamentController>
TournamentController::loadTournamentFromMemory(const fs::path& path, TournamentContext context) {
    const fs::path folder = path.empty() ? context.saveFolder : path;
    const fs::path backupFolder = PersistenceHelper::BackupPath(context.saveFolder);
    // Keeps the fallback below from calling itself a second time for the backup folder.
    const bool fromBackup = folder == backupFolder;
    const fs::path file = folder / FileName;
    std::error_code error;
    if (!fs::exists(file, error)) return loadTournamentFromBundle(std::move(context));
    try {
        const auto text = Platform::ReadFile(file);
        if (!text) throw std::runtime_error("cannot read " + file.string());
        // The context is copied, not moved, because the handler below still needs it if reading
        // throws.
        std::unique_ptr<TournamentController> controller(new TournamentController(context));
        controller->ReadRecord(JsonHelper::Parse(*text));
        // A record read from the backup is written back to the save folder even if nothing in it
        // changed.
        bool save = fromBackup;
        if (controller->tournamentVersion < GameManager::TOURNAMENT_VERSION) {
            controller->loadTournamentUpdate();
            controller->tournamentVersion = GameManager::TOURNAMENT_VERSION;
            save = true;
        }
        // Dates, tier tables and opponents must all be in place before chekOnStartUp, which
        // compares the dates and looks up the player's prize. The save comes last so that it
        // includes whatever that check changed.
        controller->setupStringToDates();
        controller->tierConfigs_ = TournamentTierConfig::loadTournamentTiersFromBundle();
        controller->activeTournament_ = Tournament::LoadTournament("", controller->context_);
        controller->chekOnStartUp();
        if (save) controller->saveTournamentToMemory();
        return controller;
    } catch (const std::exception& e) {
        // Deleting comes before the fallbacks, so the next start does not meet the same damaged
        // file.
        if (auto removed = Platform::RemoveFile(file); !removed)
            Economy::ReportException("TournamentControllerFromMemory", removed.error);
        const int sessions = context.numOfSession ? context.numOfSession() : 0;
        Economy::ReportDesign("Error", "TournamentControllerFromMemory",
                              {std::to_string(sessions), fromBackup ? "Backup" : "Normal", e.what()});
        // The copy is tried once: a damaged copy that cannot be deleted must not be read again and again.
        if (!fromBackup && PersistenceHelper::CheckIfExistBackupFile(context.saveFolder, FileName))
            return loadTournamentFromMemory(backupFolder, std::move(context));
        return loadTournamentFromBundle(std::move(context));
    }
}

// The starting state when no usable record exists. It creates no opponents itself; without an
// active tournament the first call of GetTournamentLeaderboard does.
std::unique_ptr<TournamentController>
TournamentController::loadTournamentFromBundle(TournamentContext context) {
    std::unique_ptr<TournamentController> controller(new TournamentController(std::move(context)));
    controller->ReadRecord(
        PersistenceHelper::LoadFromResources(PersistenceHelper::ConfigFilesBundleDataPath, AssetName));
    controller->setupStringToDates();
    controller->tierConfigs_ = TournamentTierConfig::loadTournamentTiersFromBundle();
    // Opponents left from a lost record have no end date to belong to: adopting them would show a
    // tournament that is already over, with a prize the player never played for.
    if (!controller->dateToFinishString.empty())
        controller->activeTournament_ = Tournament::LoadTournament("", controller->context_);
    controller->playerName = controller->context_.text
                                 ? controller->context_.text("txt_tournament_player_name")
                                 : "txt_tournament_player_name";
    controller->saveTournamentToMemory();
    return controller;
}

// The pointer leads into tierConfigs_ and is null when no table matches the current tier, which
// callers have to check.
const TournamentTierConfig* TournamentController::CurrentTierConfig() const {
    for (const TournamentTierConfig& config : tierConfigs_)
        if (config.tier == currentTier) return &config;
    return nullptr;
}

const std::map<int, int>* TournamentController::GetRewards() const {
    const TournamentTierConfig* config = CurrentTierConfig();
    return config ? &config->positionAndPrizeDictionary : nullptr;
}

// Needs an active tournament; both callers test for one first. With refresh off, the last three
// arguments have no effect.
Tournament::Leaderboard TournamentController::PlainStandings() const {
    return activeTournament_->GetLeaderBoard(false, playerName, playerScore, nullptr, 0, false);
}

int TournamentController::GetPlayerPosition() const {
    if (!activeTournament_) return -1;
    const auto standings = PlainStandings();
    for (std::size_t i = 0; i < standings.size(); ++i)
        if (standings[i].name == playerName) return static_cast<int>(i) + 1;
    // The player is found by name, counting from 1; -1 means there is no tournament or no such
    // name. A tie with an opponent counts as the lower place.
    return -1;
}

int TournamentController::GetPlayerReward() const {
    if (!activeTournament_) return 0;
    const int position = GetPlayerPosition();
    const auto* rewards = GetRewards();
    if (position < 1 || !rewards) return 0;
    const auto it = rewards->find(position);
    // A place without an entry in the prize table earns 0, which the cycle reads as nothing left
    // to claim.
    return it == rewards->end() ? 0 : it->second;
}

void TournamentController::UpdatePlayerScore(int scoreToAdd) {
    playerScore = Economy::SaturatingAdd(playerScore, scoreToAdd);
    saveTournamentToMemory();
}

bool TournamentController::isTournamentOver() const {
    // Strictly later: at the very second of the end the tournament still runs.
    return Now() > dateToFinish;
}

bool TournamentController::isTournamentUpdated() const {
    const UtcTime now = Now();
    // True while neither the full refresh nor the smaller check is due, so the standings would
    // come back unmoved.
    return now < dateToRefresh && now < dateLastCheck;
}

void TournamentController::SetRewardClaimed(bool value) {
    rewardClaimed = value;
    dateToStart = Economy::AddSeconds(Now(), MinutesToNextStart * MinutesToSeconds);
    saveTournamentToMemory();
}

void TournamentController::ChekOnFinished() {
    // An unclaimed prize stops this, so the start date is left alone until SetRewardClaimed sets
    // it.
    if (!activeTournament_ || !isTournamentOver() || GetPlayerReward() > 0) return;
    dateToStart = Economy::AddSeconds(Now(), MinutesToNextStart * MinutesToSeconds);
    saveTournamentToMemory();
}

int TournamentController::SecondsLeft() const {
    const long long left = (dateToFinish - Now()).count();
    // Clamped before the cast: an end in the past gives 0, and a very distant one gives INT_MAX
    // instead of overflowing.
    return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

int TournamentController::NextTier(int tier, int position) {
    // A player who was not found in the standings keeps the tier.
    if (position < 1) return tier;
    switch (tier) {
    case 1:
        return position == 1 ? 2 : 1;
    case 2:
        return position == 1 ? 3 : position <= 3 ? 2 : 1;
    case 3:
        // Example: from tier 3, places 1 to 3 rise to 4, place 4 stays, and place 5 or lower falls
        // to 2.
        return position <= 3 ? 4 : position == 4 ? 3 : 2;
    case 4:
        return position <= 3 ? 5 : position <= 5 ? 4 : 3;
    case 5:
        // The highest tier of this table: the first five stay and the rest drop to 4.
        return position <= 5 ? 5 : 4;
    default:
        return tier;
    }
}

void TournamentController::createTournament() {
    const UtcTime now = Now();
    dateToFinish = Economy::AddSeconds(now, tournamentDuration);
    // No further start is planned while the new tournament runs.
    dateToStart = Utilities::MaxDate();
    dateToRefresh = Economy::AddSeconds(now, secondsToRefresh);
    dateLastCheck = Economy::AddSeconds(now, secondsToRefreshLastCheck);
    // The finished tournament is settled first: the position depends on the old opponents and the
    // old score, both of which are replaced below.
    if (activeTournament_) {
        const int position = GetPlayerPosition();
        Economy::ReportEvent("Tournament", "Complete",
                             {std::to_string(currentTier), std::to_string(position)});
        currentTier = NextTier(currentTier, position);
    }
    // Looked up after the tier change, so the new opponents match the new tier. Without a table
    // for it, the active tournament stays as it was, possibly null.
    if (const TournamentTierConfig* config = CurrentTierConfig())
        activeTournament_ = std::make_unique<Tournament>(config->numberOfPlayers, context_);
    Economy::ReportEvent("Tournament", "Start", {std::to_string(currentTier)});
    rewardClaimed = false;
    // Reset only after the position has been taken from it.
    playerScore = 0;
    saveTournamentToMemory();
}

void TournamentController::chekOnStartUp() {
    if (!activeTournament_) return;
    // A claimed prize ends the wait at once, whatever the start date says. The new end date then
    // normally makes the next test false.
    if (isTournamentOver() && rewardClaimed) createTournament();
    if (isTournamentOver() && GetPlayerReward() <= 0) {
        // Without a prize the next tournament waits for the start date. That date is set here only
        // while it is still the maximum, so restarting the game does not prolong a wait already
        // running. An unclaimed prize leaves everything as it is.
        if (Now() > dateToStart)
            createTournament();
        else if (dateToStart == Utilities::MaxDate())
            dateToStart = Economy::AddSeconds(Now(), MinutesToNextStart * MinutesToSeconds);
    }
}

Tournament::Leaderboard TournamentController::GetTournamentLeaderboard() {
    if (!activeTournament_) createTournament();
    // Creation fails when the current tier has no table, so the pointer is tested again.
    if (!activeTournament_) return {};
    const TournamentTierConfig* config = CurrentTierConfig();
    const UtcTime now = Now();
    if (isTournamentOver()) {
        // With a prize still open the start date is usually the maximum, so the second test fails
        // and the finished standings stay until the claim.
        if (rewardClaimed || now > dateToStart) {
            createTournament();
            // Read again because createTournament may have moved the player to another tier.
            config = CurrentTierConfig();
        } else if (GetPlayerReward() <= 0) {
            dateToStart = Economy::AddSeconds(now, MinutesToNextStart * MinutesToSeconds);
            saveTournamentToMemory();
        }
        if (!config) return {};
        // For a tournament just created the player's score is 0, so the targets are 0 and the
        // opponents keep their starting scores. The overtaking step is left out.
        return activeTournament_->GetLeaderBoard(true, playerName, playerScore, config, 0, false);
    }
    const int left = SecondsLeft();
    // Tested before the smaller check, and it moves both dates, so a full refresh also counts as
    // that check and the two do not follow each other directly.
    if (now > dateToRefresh) {
        dateToRefresh = Economy::AddSeconds(now, secondsToRefresh);
        dateLastCheck = Economy::AddSeconds(now, secondsToRefreshLastCheck);
        saveTournamentToMemory();
        if (!config) return {};
        return activeTournament_->GetLeaderBoard(true, playerName, playerScore, config, left, true);
    }
    if (now > dateLastCheck) {
        dateLastCheck = Economy::AddSeconds(now, secondsToRefreshLastCheck);
        saveTournamentToMemory();
        if (!config) return {};
        // Passing no tier table selects the small random gains, where the time left sets their
        // size: with 200 seconds left an opponent gains at most 2 points.
        return activeTournament_->GetLeaderBoard(true, playerName, playerScore, nullptr, left, false);
    }
    return PlainStandings();
}

} // namespace Morvane::Zandrel
