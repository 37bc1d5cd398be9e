#pragma once

#include "platform/core/JsonFwd.h"

#include <map>
#include <string>
#include <vector>

namespace Morvane::Zandrel {

// One tournament tier from "ConfigFiles/TournamentTiers": places, prizes by final position and each
// place's opponent score as a percentage of the player's.
class TournamentTierConfig {
public:
    static constexpr std::string_view AssetName = "TournamentTiers";
    static constexpr int MaxPlayers = 10000;

    int tier = 0;
    int numberOfPlayers = 0;
    std::string positionsAndPrizes;
    std::string positionsAndScore;
    std::map<int, int> positionAndScoreDictionary;
    std::map<int, int> positionAndPrizeDictionary;

    int Tier() const { return tier; }
    void SetTier(int v) { tier = v; }
    int NumberOfPlayers() const { return numberOfPlayers; }
    void SetNumberOfPlayers(int v) { numberOfPlayers = v; }
    const std::map<int, int>& PositionAndScoreDictionary() const { return positionAndScoreDictionary; }
    void SetPositionAndScoreDictionary(std::map<int, int> v) { positionAndScoreDictionary = std::move(v); }
    const std::map<int, int>& PositionAndPrizeDictionary() const { return positionAndPrizeDictionary; }
    void SetPositionAndPrizeDictionary(std::map<int, int> v) { positionAndPrizeDictionary = std::move(v); }

    // Every tier of the shipped asset, in its order, tables built. Throws on a missing asset, a missing
    // table text or a part that is no integer.
    static std::vector<TournamentTierConfig> loadTournamentTiersFromBundle();
    // The same from an {"Info":[...]} text.
    static std::vector<TournamentTierConfig> FromText(std::string_view text);
    // A record from its fields, tables built.
    static TournamentTierConfig Make(int tier, int numberOfPlayers, std::string positionsAndPrizes,
                                     std::string positionsAndScore);

    // 50 for a place the table does not name.
    int GetScoreByPosition(int position) const;
    // 0 for a position without a prize.
    int GetPrizeByPosition(int position) const;
    const std::map<int, int>& GetPrizes() const { return positionAndPrizeDictionary; }

private:
    void SetUpScores();
    void SetUpPrizes();
};

} // namespace Morvane::Zandrel
