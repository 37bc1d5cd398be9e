#pragma once

#include "platform/core/Events.h"
#include "platform/scene/SingletonComponent.h"

#include <memory>

namespace Morvane::Platform {
class RemoteConfig;
}

namespace Morvane::Zandrel {

// Asks the remote configuration for its values once per run and hands each key group to its owner:
// "idtest_" to analytics, "abtest_" to the game manager, "settings_" to the settings, "store_" to the store.
class RemoteSettingsManager : public Platform::SingletonComponent<RemoteSettingsManager> {
public:
    // Called once by the game manager's initialisation.
    void RemoteSettingsRequest();
    // Applies the values held now (the cache of the last good answer).
    void RemoteSettingsGetCachedValues();
    // Delivers a finished fetch on the main thread.
    void Update() override;

    // The configuration in use; the one built from the deployment values unless a test set another.
    static Platform::RemoteConfig& Config();
    static void SetConfigForTesting(std::shared_ptr<Platform::RemoteConfig> config);

private:
    void RemoteSettingsUpdate();
    Platform::ScopedConnection updated_;
};

} // namespace Morvane::Zandrel
