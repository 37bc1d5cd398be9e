/*
 * Fetches remote key-value settings and sorts them by key prefix for four receivers. A request
 * either applies values already received or subscribes and starts a fetch, which Update then polls
 * until the answer raises the event. Both paths, and the cached one, end in RemoteSettingsUpdate.
 * The configuration sits in a static slot shared by the whole class.
 */
#include "game/RemoteSettingsManager.h"

#include "economy/store/Store.h"
#include "game/GameManager.h"
#include "game/records/Settings.h"
#include "platform/sdk/remote/RemoteConfig.h"
#include "services/analytics/AnalyticsManager.h"

#include <array>
#include <exception>
#include <string_view>

namespace Morvane::Zandrel {

namespace {

std::shared_ptr<Platform::RemoteConfig>& ConfigSlot() {
    static std::shared_ptr<Platform::RemoteConfig> config;
    return config;
}

using Group = std::vector<std::pair<std::string, std::string>>;

// Before the store exists the group has no receiver.
void HandStoreValues(const Group& values) {
    if (!GameManager::Exists()) return;
    if (Store* store = GameManager::Instance()->GameStore()) store->updateValuesFromServer(values);
}

} // namespace

Platform::RemoteConfig& RemoteSettingsManager::Config() {
    // Built on first use. Setting a null configuration empties the slot, so the next call builds
    // the deployment one again.
    if (!ConfigSlot()) ConfigSlot() = Platform::HttpRemoteConfig::FromDeployment();
    return *ConfigSlot();
}

void RemoteSettingsManager::SetConfigForTesting(std::shared_ptr<Platform::RemoteConfig> config) {
    ConfigSlot() = std::move(config);
}

void RemoteSettingsManager::RemoteSettingsRequest() {
    auto& config = Config();
    if (config.LastUpdateFromServer()) {
        RemoteSettingsUpdate();
        return;
    }
    // Connected before the fetch starts, so an answer raised during FetchNow is not missed.
    updated_ = config.OnUpdated.Connect([this] { RemoteSettingsUpdate(); });
    config.FetchNow();
}

void RemoteSettingsManager::RemoteSettingsGetCachedValues() {
    RemoteSettingsUpdate();
}

void RemoteSettingsManager::Update() {
    // Reads the slot directly, because Config() would create a configuration merely to poll it.
    if (ConfigSlot()) ConfigSlot()->Poll();
}

void RemoteSettingsManager::RemoteSettingsUpdate() {
    try {
        auto& config = Config();
        // The position here is also the index into groups, and the dispatch below relies on this
        // order.
        static constexpr std::array<std::string_view, 4> prefixes{"idtest_", "abtest_", "settings_",
                                                                  "store_"};
        std::array<Group, 4> groups;
        for (const auto& key : config.Keys()) {
            for (std::size_t i = 0; i < prefixes.size(); ++i) {
                if (!key.starts_with(prefixes[i])) continue;
                const std::string value = config.GetString(key, "");
                // An empty value is dropped, so it never reaches a receiver as a setting.
                if (value.empty()) continue;
                // Only the first group loses its prefix: "idtest_a" is passed on as "a", while
                // "store_a" keeps its full key.
                groups[i].emplace_back(i == 0 ? key.substr(prefixes[i].size()) : key, value);
            }
        }
        if (!groups[0].empty() && AnalyticsManager::Exists())
            AnalyticsManager::Instance()->submitIDTest(groups[0]);
        GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
        if (!groups[1].empty() && gm) gm->ValuesABTestFromServer(groups[1]);
        // The settings belong to the records, so HasRecords is checked before they are touched. A
        // group whose receiver is absent is not kept for later; another update has to deliver it.
        // One try covers the four hand-overs, so an exception in one skips those after it.
        if (!groups[2].empty() && gm && gm->HasRecords())
            gm->GameSettings().updateValuesFromServer(groups[2]);
        if (!groups[3].empty()) HandStoreValues(groups[3]);
    } catch (const std::exception& e) {
        if (AnalyticsManager::Exists())
            AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", "RemoteSettingsUpdate",
                                                                   e.what());
    }
}

} // namespace Morvane::Zandrel
