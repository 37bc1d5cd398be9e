#pragma once

#include "platform/scene/SingletonComponent.h"
#include "platform/sdk/analytics/AnalyticsSuite.h"

namespace Morvane::Zandrel {

// Brings the analytics suite up once per run and says whether it may be used now.
class ServerManager : public Platform::SingletonComponent<ServerManager> {
public:
    // Starts the suite's check. Needs the analytics manager, linked to the game's records.
    void StartTheService();
    // True only after the check reported the suite available in this run.
    bool isFirebaseAvailable() const {
        return initializated && dependencyStatus == Platform::SuiteStatus::Available;
    }

    // Delivers the suite's finished check on the main thread.
    void Update() override;

    bool initializated = false;
    Platform::SuiteStatus dependencyStatus = Platform::SuiteStatus::Other;

private:
    void OnCheckDone(std::optional<Platform::SuiteStatus> status);
};

} // namespace Morvane::Zandrel
