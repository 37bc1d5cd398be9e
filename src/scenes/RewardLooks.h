#pragma once

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

// The reward popups under `parent`, each stretched over it: "dailyReward" and "hourlyDailyReward".
// They are built active and hide themselves when they start.
void BuildRewardPopups(Platform::Object& parent);

} // namespace Morvane::Zandrel
