/*
 * Turns the tournament tier asset into tier records with lookup tables by position. Text goes
 * through FromText, which checks each JSON object and hands its fields to Make; Make checks the
 * player count and builds both tables. An exception in one tier discards the whole list, so
 * callers never get a partial one.
 */
#include "economy/tournament/TournamentTierConfig.h"

#include "economy/store/EconomyCommon.h"
#include "game/records/JsonHelper.h"
#include "game/records/PersistenceHelper.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Morvane::Zandrel {

namespace {

// "position_value" entries; entries without "_" are skipped, a repeated position takes the later value.
std::map<int, int> ReadTable(const std::string& text) {
    std::map<int, int> table;
    for (const std::string& entry : Economy::Split(text, ';')) {
        const auto parts = Economy::Split(entry, '_');
        if (parts.size() < 2) continue;
        // "1_500;3_200" gives {1: 500, 3: 200}; parts after the second are ignored.
        table[Economy::ParseInt(parts[0])] = Economy::ParseInt(parts[1]);
    }
    return table;
}

const std::string& RequireText(const Platform::Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        throw std::invalid_argument(std::string("a tournament tier has no text ") + key);
    // The reference points into the JSON object and is valid only while that object lives; Make
    // takes its strings by value.
    return it->get_ref<const std::string&>();
}

int ReadInt(const Platform::Json& object, const char* key) {
    const auto it = object.find(key);
    // An absent or null number reads as 0, which passes Make's range check.
    return it == object.end() || it->is_null() ? 0 : it->get<int>();
}

} // namespace

TournamentTierConfig TournamentTierConfig::Make(int tier, int numberOfPlayers, std::string positionsAndPrizes,
                                                std::string positionsAndScore) {
    // A place table larger than this is a damaged asset, not a tournament anyone could be shown.
    if (numberOfPlayers < 0 || numberOfPlayers > MaxPlayers)
        throw std::invalid_argument("a tournament tier has an impossible number of players");
    TournamentTierConfig config;
    config.tier = tier;
    config.numberOfPlayers = numberOfPlayers;
    config.positionsAndPrizes = std::move(positionsAndPrizes);
    config.positionsAndScore = std::move(positionsAndScore);
    // Both builders read the fields set above, so they must run last. The plain setters do not
    // rebuild the tables.
    config.SetUpScores();
    config.SetUpPrizes();
    return config;
}

std::vector<TournamentTierConfig> TournamentTierConfig::FromText(std::string_view text) {
    std::vector<TournamentTierConfig> tiers;
    for (const Platform::Json& object : JsonHelper::FromJson(text)) {
        if (!object.is_object()) throw std::invalid_argument("a tournament tier is not an object");
        tiers.push_back(Make(ReadInt(object, "tier"), ReadInt(object, "numberOfPlayers"),
                             RequireText(object, "positionsAndPrizes"),
                             RequireText(object, "positionsAndScore")));
    }
    return tiers;
}

std::vector<TournamentTierConfig> TournamentTierConfig::loadTournamentTiersFromBundle() {
    const auto text = PersistenceHelper::LoadTextAssetFromResources(
        PersistenceHelper::ConfigFilesBundleDataPath, AssetName);
    if (!text) throw std::runtime_error("missing asset ConfigFiles/TournamentTiers");
    return FromText(*text);
}

void TournamentTierConfig::SetUpScores() {
    positionAndScoreDictionary = ReadTable(positionsAndScore);
}

// Every position from 2 down has a prize: the nearest listed one above it.
void TournamentTierConfig::SetUpPrizes() {
    positionAndPrizeDictionary = ReadTable(positionsAndPrizes);
    const auto first = positionAndPrizeDictionary.find(1);
    // Without a listed first place the fill starts at 0, and position 1 itself gets no entry.
    int prize = first == positionAndPrizeDictionary.end() ? 0 : first->second;
    for (int k = 2; k <= numberOfPlayers; ++k) {
        // try_emplace keeps a listed prize and fills only gaps; the prize then carries on
        // downwards. With 5 players, "1_500;3_200" gives 500 to position 2 and 200 to positions 3,
        // 4 and 5. Listed positions beyond the player count stay in the table.
        const auto [it, added] = positionAndPrizeDictionary.try_emplace(k, prize);
        prize = it->second;
    }
}

int TournamentTierConfig::GetScoreByPosition(int position) const {
    const auto it = positionAndScoreDictionary.find(position);
    // Score gaps are not filled from neighbours as prize gaps are, so each unlisted place gets the
    // same percentage.
    return it == positionAndScoreDictionary.end() ? 50 : it->second;
}

int TournamentTierConfig::GetPrizeByPosition(int position) const {
    const auto it = positionAndPrizeDictionary.find(position);
    return it == positionAndPrizeDictionary.end() ? 0 : it->second;
}

} // namespace Morvane::Zandrel
