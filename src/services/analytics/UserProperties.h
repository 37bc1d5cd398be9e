/*
 * Builds the list that AnalyticsManager::submitAllAnalyticsProperties sends, as a snapshot of the
 * player's fields and the settings. Every value is held as text, with a flag telling whether the
 * engine analytics gets it as a number. Being a template, it accepts any player type that has the
 * fields named here.
 */
#pragma once

#include "game/Utilities.h"
#include "game/records/Settings.h"
#include "services/analytics/AnalyticsManager.h"

#include <string>
#include <vector>

namespace Morvane::Zandrel {

// The 18 user properties, in the order they are sent, from the player's fields and the settings.
template <class PlayerData>
std::vector<UserProperty> UserPropertiesOf(const PlayerData& p, const Settings& s) {
    // A balance of 5 becomes {key, "5", true}; ParseInt32 can always read back what std::to_string
    // makes of an int.
    auto number = [](const char* key, int value) { return UserProperty{key, std::to_string(value), true}; };
    auto text = [](const char* key, std::string value) { return UserProperty{key, std::move(value), false}; };
    // The keys are the names the services receive, so renaming one starts a separate property.
    return {
        number("hardCurrencyBalance", p.hardCurrencyBalance),
        number("hintsBalance", p.currentHints),
        number("hintsBoardBalance", p.currentHintsBoard),
        number("hintsWordBalance", p.currentHintsWord),
        text("installSource", p.installSource),
        text("lastConnectionDate", Utilities::ConvertDateToString(p.lastConnectionDate)),
        number("numOfBoardsPlayed", p.numOfBoardsPlayed),
        number("numOfPowerUpsUsed", p.numOfPowerUpsUsed),
        number("numOfPacksUnlocked", p.numOfPacksUnlocked),
        number("numOfPurchases", p.numOfPurchases),
        text("lastPurchaseDate", Utilities::ConvertDateToString(p.lastPurchaseDate)),
        number("bannerAdsWatched", p.bannerAdsWatched),
        number("bannerAdsClicked", p.bannerAdsClicked),
        number("staticAdsWatched", p.staticAdsWatched),
        number("staticAdsClicked", p.staticAdsClicked),
        number("videoAdsWatched", p.videoAdsWatched),
        number("videoAdsClicked", p.videoAdsClicked),
        text("language", s.language),
    };
}

} // namespace Morvane::Zandrel
