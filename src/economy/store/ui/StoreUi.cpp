#include "economy/store/ui/StoreUi.h"

#include "economy/store/StorePack.h"
#include "game/GameManager.h"
#include "game/Localization.h"

#include <fmt/format.h>

namespace Morvane::Zandrel::StoreUi {

namespace {
Store* current = nullptr;
}

Store* GameStore() {
    return current;
}

void SetGameStore(Store* store) {
    current = store;
}

std::string Text(std::string_view key) {
    GameManager* game = GameManager::Instance();
    if (!game || !game->Initialized()) return std::string(key);
    return game->GameLocalization().getLocalizationEntry(key);
}

std::string Countdown(std::chrono::milliseconds left) {
    if (left.count() < 0) return {};
    const long long total = left.count() / 1000;
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, (total / 60) % 60, total % 60);
}

// In milliseconds from the start: an offer's end may be the minimum date, which nanoseconds cannot reach.
std::chrono::milliseconds Left(Platform::UtcTime end) {
    using std::chrono::milliseconds;
    return std::chrono::time_point_cast<milliseconds>(end) -
           std::chrono::time_point_cast<milliseconds>(Platform::Clock::Instance().UtcNowPrecise());
}

std::string OldPrice(const StorePack& pack) {
    const float old = pack.localizedPrice * (static_cast<float>(pack.discount) / 100.f + 1.f);
    return fmt::format("{:.7g}", old);
}

} // namespace Morvane::Zandrel::StoreUi
