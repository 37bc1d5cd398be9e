#pragma once

#include "platform/core/Clock.h"

#include <chrono>

namespace Morvane::Zandrel {

class Player;

// When the daily and hourly rewards are due. A due time lies at most one period ahead of the moment it was
// set (the next midnight, one hour later), so one further ahead than that means the clock was set back
// since: the reward is then due at once, rather than after the clock's jump.
namespace RewardDue {

inline constexpr std::chrono::seconds DailyPeriod{24 * 3600};
inline constexpr std::chrono::seconds HourlyPeriod{3600};

bool Due(Platform::UtcTime dueAt, Platform::UtcTime now, std::chrono::seconds period);
bool Daily(const Player& player, Platform::UtcTime now);
bool Hourly(const Player& player, Platform::UtcTime now);

} // namespace RewardDue
} // namespace Morvane::Zandrel
