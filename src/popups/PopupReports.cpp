/*
 * Forwards popup events to the analytics manager and supplies the level id text that the popups
 * attach to them.
 */
#include "popups/PopupReports.h"

#include "game/GameManager.h"
#include "game/Utilities.h"
#include "game/records/Progression.h"
#include "services/analytics/AnalyticsManager.h"

namespace Morvane::Zandrel {

void PopupDesign(std::string_view eventName, std::string_view parameterName,
                 const std::vector<std::string>& values) {
    if (!AnalyticsManager::Exists()) return;
    AnalyticsManager::Instance()->submitGameAnalyticsEventAsString(eventName, parameterName, values);
}

std::string CurrentLevelIdText() {
    // Stays -1 until the game manager exists and is initialised; existence is tested first, before
    // Instance is used.
    int level = -1;
    if (GameManager::Exists() && GameManager::Instance()->Initialized())
        level = GameManager::Instance()->GameProgression().CurrentLevelID();
    return Utilities::LevelIDToString(level);
}

} // namespace Morvane::Zandrel
