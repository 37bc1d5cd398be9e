/*
 * Decides from a stored due time whether a reward may be given now.
 */
#include "popups/rewards/RewardDue.h"

#include "game/records/Player.h"

namespace Morvane::Zandrel::RewardDue {

bool Due(Platform::UtcTime dueAt, Platform::UtcTime now, std::chrono::seconds period) {
    // Hourly, a due time 90 minutes ahead counts as due; one 50 minutes ahead does not.
    return now >= dueAt || dueAt - now > period;
}

bool Daily(const Player& player, Platform::UtcTime now) {
    return Due(player.NextDailyRewardAt(), now, DailyPeriod);
}

bool Hourly(const Player& player, Platform::UtcTime now) {
    return Due(player.NextHourlyDailyRewardAt(), now, HourlyPeriod);
}

} // namespace Morvane::Zandrel::RewardDue
